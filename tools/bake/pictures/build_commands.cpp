/*
 * Runs the two build steps that turn the assets into shipped pictures and into layout files. Both
 * load the symbols in the same way, with the levels' sectors added to the drawn art, and stop at
 * the first stage that finds problems. The pictures step then bakes and compares all shipped names
 * with the required list; the layouts step writes the level files and one file for each layout
 * document.
 */
#include "bake/pictures/build_commands.h"

#include "bake/arguments.h"
#include "bake/files.h"
#include "bake/levels/level_check.h"
#include "bake/levels/level_files.h"
#include "bake/pictures/art_check.h"
#include "bake/pictures/picture_bake.h"
#include "framework/depositary/virtual/layout_writer.h"
#include "host/sdl/svg.h"
#include "runtime/bundle.h"

namespace scurrabel {
namespace {

namespace fs = std::filesystem;

/// Every symbol of the game, checked. The levels' sectors join the art here, as SVG text.
SymbolLibrary loadSymbols(const fs::path& assets, std::span<const LevelSource> levels) {
    std::vector<SymbolFile> files = readSymbolFiles(assets / "art");
    // The sectors are made from the art, so a library of the art alone has to exist first. Its
    // problems are raised here, before any sector is built on it.
    const SymbolLibrary art(files, rasteriseSvg);
    failOnProblems(art.problems());
    // Must come before the sectors are made, since laying out a sector expects a checked level.
    checkLevels(levels);
    for (const LevelSource& level : levels)
        files.push_back(sectorSymbols(level, art));

    SymbolLibrary library(files, rasteriseSvg);
    failOnProblems(library.problems());
    // Covers the sectors as well as the art, because it runs on the second library.
    checkSymbols(library, library.symbols());
    return library;
}

std::vector<std::string> soundsIn(const fs::path& path) {
    const std::optional<Bundle> sounds = Bundle::parse(readFile(path));
    if (!sounds)
        throw BakeError(path.string() + ": not a bundle");
    return sounds->names();
}

} // namespace

void runPicturesCommand(std::span<char*> words) {
    const Arguments arguments(words, {"--assets", "--cache", "--sounds", "--out"});
    const fs::path assets = arguments.text("--assets");
    const SymbolLibrary library = loadSymbols(assets, readLevels(assets / "levels"));

    // Collects the three kinds of name that the required list may hold: baked pictures, symbols
    // with a layout, and sounds. The list can be checked only once all three are in.
    std::set<std::string> shipped =
        bakePictures(library, arguments.text("--out"), BakeCache(arguments.text("--cache")));
    for (const SymbolInfo& symbol : library.symbols())
        if (!symbol.layout.empty())
            shipped.insert(symbol.className);
    for (const std::string& sound : soundsIn(arguments.text("--sounds")))
        shipped.insert(sound);
    checkRequired(readFile(assets / "required.txt"), shipped);
}

void runLayoutsCommand(std::span<char*> words) {
    const Arguments arguments(words, {"--assets", "--out"});
    const fs::path assets = arguments.text("--assets"), out = arguments.text("--out");
    const std::vector<LevelSource> levels = readLevels(assets / "levels");
    // Loading also checks, so levels or symbols with faults throw before the first file is
    // written.
    const SymbolLibrary library = loadSymbols(assets, levels);
    writeFile(out / "levels.xml", levelsFile(levels));
    writeFile(out / "packs.xml", packsFileWithStars(readFile(assets / "levels/packs.xml"), levels));
    // Each document gets its file, even if no symbol names it and the list of classes is empty.
    for (const LayoutDocument& document : layoutDocuments) {
        std::vector<std::string> classNames;
        for (const SymbolInfo& symbol : library.symbols())
            if (symbol.layout == document.name)
                classNames.push_back(symbol.className);
        writeFile(out / document.file, withLeanSectors(generateVirtualStructure(library, classNames)));
    }
}

} // namespace scurrabel
