/*
 * Holds two commands: one bakes a folder of sound sources into a bundle file, and the other writes
 * a single entry of a bundle to a file.
 */
#include "bake/sound/sound_commands.h"

#include "bake/arguments.h"
#include "bake/files.h"
#include "bake/sound/sound_library.h"

namespace scurrabel {

void runSoundsCommand(std::span<char*> words) {
    const Arguments arguments(words, {"--sources", "--cache", "--out"});
    const std::string& out = arguments.text("--out");
    // The whole library is baked before the file is written, so a failed bake leaves an earlier
    // one untouched.
    writeFile(out, bakeSoundLibrary(arguments.text("--sources"), BakeCache(arguments.text("--cache"))).serialise());
}

void runUnpackCommand(std::span<char*> words) {
    const Arguments arguments(words, {"--bundle", "--name", "--out"});
    const std::string& path = arguments.text("--bundle");
    const std::optional<Bundle> bundle = Bundle::parse(readFile(path));
    if (!bundle)
        throw BakeError(path + ": is not a bundle");
    // The entry points into `bundle`, which must outlive the write.
    const std::string* entry = bundle->find(arguments.text("--name"));
    if (!entry)
        throw BakeError(path + ": holds no " + arguments.text("--name"));
    writeFile(arguments.text("--out"), *entry);
}

} // namespace scurrabel
