/*
 * Collects the tunes and recipes of a folder as one list of sources, masters them in parallel
 * through the cache, and bundles the results under their names. Tunes and effects differ only in
 * the function bound to each source, so the baking loop treats them alike. Failures in parsing or
 * mastering are rethrown with the file's name.
 */
#include "bake/sound/sound_library.h"

#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/sound/mastering.h"

#include <functional>
#include <set>

namespace scurrabel {
namespace {

namespace fs = std::filesystem;

/// Raise the number whenever the code of this folder would make another sound of the same source.
constexpr std::string_view bakerVersion = "sound 1\n";

// `text` stands for the sound in the cache key, so it must hold everything from the source that
// `master` depends on.
struct SoundSource {
    fs::path file;
    std::string name;
    std::string text;
    std::function<std::string(const Studio&)> master;
};

template <typename Work>
auto blaming(const fs::path& file, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw BakeError(file.string() + ": " + error.what());
    }
}

std::vector<SoundSource> readSources(const fs::path& folder) {
    std::vector<SoundSource> sources;
    // A directory is listed in no fixed order; the set sorts the paths, so the bundle's order
    // stays the same between runs.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (file.extension() == ".abc") {
            const std::string abc = readFile(file);
            sources.push_back({file, file.stem(), abc, std::bind_front(masterTune, abc)});
        } else if (file.extension() == ".sfx") {
            for (const SoundRecipe& recipe : blaming(file, [&] { return parseSoundRecipes(readFile(file)); }))
                sources.push_back({file, recipe.name, recipe.text, std::bind_front(masterEffect, recipe)});
        }
    }
    // The views point into `sources`, which must not change while the set is in use.
    std::set<std::string_view> names;
    for (const SoundSource& source : sources)
        if (!names.insert(source.name).second)
            throw BakeError(source.file.string() + ": there is another sound named " + source.name);
    return sources;
}

} // namespace

Bundle bakeSoundLibrary(const fs::path& folder, const BakeCache& cache) {
    const std::vector<SoundSource> sources = readSources(folder);
    std::vector<std::string> sounds(sources.size());
    runInParallel(sources.size(), [&](std::size_t index) {
        const SoundSource& source = sources[index];
        sounds[index] = cache.fetch(std::string(bakerVersion) + SCURRABEL_SOUND_BANK + source.text, [&] {
            // Each job builds its own `Studio`, so the threads share none.
            return blaming(source.file, [&] { return source.master(Studio(SCURRABEL_SOUND_BANK)); });
        });
    });
    Bundle library;
    for (std::size_t index = 0; index < sources.size(); ++index)
        library.add(sources[index].name, std::move(sounds[index]));
    return library;
}

} // namespace scurrabel
