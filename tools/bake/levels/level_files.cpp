/*
 * Turns levels into the files that the game loads: an SVG of sector layouts, levels.xml and a
 * packs file with star thresholds. The sector symbols are built from the pieces of `layOutSector`,
 * and `withLeanSectors` later knows them by the same name prefix. The functions share no state,
 * and each returns its result as text for the caller to write.
 */
#include "bake/levels/level_files.h"

#include "bake/files.h"
#include "bake/levels/sector_layout.h"
#include "runtime/parse.h"
#include "runtime/text.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <sstream>

namespace scurrabel {
namespace {

constexpr std::string_view sectorPrefix = "AssetSector_";

// Appends without looking for a field of the same name. pugixml copies the text, so the temporary
// may go at the end of the statement.
template <class Value>
void addField(pugi::xml_node parent, const char* name, const Value& value) {
    parent.append_child(name).text() = toText(value).c_str();
}

std::string textOf(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

} // namespace

// The level must have passed `checkLevels`, since the layout uses the ground kits without a test
// for null. Sectors count from 1 in the ids: the first of level 7 is AssetSector_7_1, while the
// file is level_07.svg.
SymbolFile sectorSymbols(const LevelSource& level, const SymbolLibrary& art) {
    std::string svg = "<svg>\n";
    for (std::size_t index = 0; index < level.sectors.size(); ++index) {
        svg += concat("<g id='", sectorPrefix, level.number, "_", index + 1, "' data-layout='games'>\n");
        for (const Piece& piece : layOutSector(level, index, art)) {
            const SymbolInfo* picture = art.find(piece.className);
            if (!picture)
                throw BakeError(level.at(level.sectors[index].titleLine, "the art has no picture " + piece.className));
            svg += concat("<use href='", picture->file, "#", piece.className, "' data-name='", piece.name,
                          "' transform='translate(", piece.place.x, " ", piece.place.y, ")'/>\n");
        }
        svg += "</g>\n";
    }
    return {LevelSource::nameOf(level.number) + ".svg", svg + "</svg>\n"};
}

// Goes two steps down: the sector's own children stay, and only their child lists are emptied.
// Other layouts are left whole.
std::string withLeanSectors(std::string_view layouts) {
    Json document = parseJson(layouts);
    for (const auto& layout : document.items())
        if (layout.key().starts_with(sectorPrefix))
            for (Json& child : layout.value()["ch"])
                child["ch"].clear();
    return writeJson(document);
}

std::string levelsFile(std::span<const LevelSource> levels) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Levels");
    for (const LevelSource& level : levels) {
        pugi::xml_node entry = root.append_child("level");
        addField(entry, "id", concat("Level_", level.number));
        addField(entry, "helpPage", 1);
        addField(entry, "locationNum", level.location);
        // The far background stands still in the survive run.
        addField(entry, "bgFarMove", level.number == surviveLevel ? 0 : 1);
        addField(entry, "bgNearMove", 1);
        addField(entry, "timeToStartPursuer", level.pursuer.start);
        addField(entry, "timeOutPursuer", level.pursuer.rest);
        addField(entry, "timeMovePursuer", level.pursuer.move);
        addField(entry, "pursuerStep", level.pursuer.step);
        pugi::xml_node modes = entry.append_child("modes");
        // `modes` runs parallel to `buttonModes`, so the two must keep the same order and length.
        for (std::size_t index = 0; index < buttonModes.size(); ++index) {
            const pugi::xml_node mode = modes.append_child("mode");
            addField(mode, "id", buttonModes[index].id);
            addField(mode, "enable", level.modes[index] ? 1 : 0);
        }
    }
    return textOf(document);
}

// Expects packs without stars, as a field that is already there would not be replaced.
std::string packsFileWithStars(std::string_view packs, std::span<const LevelSource> levels) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(packs.data(), packs.size()); !parsed)
        throw BakeError(concat("packs.xml: ", parsed.description()));
    for (const LevelSource& level : levels) {
        // XPath counts from 1, so the survive run's 0 would match nothing.
        if (level.number == surviveLevel)
            continue;
        // Finds the level by its position in the pack, not by an id: level 7 is the seventh
        // `level` element.
        const std::string path = concat("/packs/pack[1]/levels/level[", level.number, "]");
        const pugi::xml_node entry = document.select_node(path.c_str()).node();
        if (!entry)
            throw BakeError(concat("packs.xml: the first pack has no level ", level.number));
        addField(entry, "stars", join(" ", level.stars[0], level.stars[1], level.stars[2]));
    }
    return textOf(document);
}

} // namespace scurrabel
