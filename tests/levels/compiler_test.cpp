/*
 * Compiles small hand-written levels and compares the resulting pieces or failure messages with
 * fixed text. Drafts built around a middle sector go through LevelSource::parse and then either to
 * layOutSector, whose pieces are flattened into strings, or to checkLevels, whose failure must
 * quote the right line and column. A sweep over printable signs checks the layout's class names
 * against both the art library and the import table. The last test reads the embedded levels.xml
 * instead. The expected line numbers depend on how many lines the shared strings have.
 */
#include "bake/levels/level_check.h"
#include "bake/levels/sector_layout.h"
#include "host/embedded_files.h"
#include "runtime/parse.h"
#include "runtime/text.h"
#include "support/art.h"
#include "world/utils/imports.h"

#include <gmock/gmock.h>

namespace scurrabel {
namespace {

using testing::HasSubstr;

const std::string header =
    "idea: A test.\nlocation: 1\nmodes: boar\npursuer: start 1 rest 2 move 3 step 0.5\nstars: 1 2 3\n";
const std::string air = "................................\n";
const std::string flat = "================================\n";
// Built from flat during static initialisation, so it must stay below it in the file.
const std::string start = "sector Start\n..ooo...........................\n" + flat;
const std::string finish = "sector Finish\n" + flat;

/// The rows begin in line 11.
std::string draftAround(const std::string& rows) {
    return header + "draft\n" + start + "sector Middle\n" + rows + finish;
}

const SymbolLibrary& art() {
    // Loaded from the folder on the first call and then shared by the tests, since the drawings do
    // not change between them.
    static const SymbolLibrary library = SymbolLibrary::fromFolder(SOURCE_DIR "/assets/art", rasteriseSvg);
    return library;
}

std::vector<std::string> piecesOf(const LevelSource& level, std::size_t sector) {
    std::vector<std::string> pieces;
    // The first five characters of the class name are cut off to keep the expectations short; a
    // name shorter than that would make substr throw.
    for (const Piece& piece : layOutSector(level, sector, art()))
        pieces.push_back(join(" ", piece.className.substr(5), piece.name, piece.place.x, piece.place.y));
    return pieces;
}

TEST(LevelCompiler, ChoosesPiecesAndJoinsGroundAcrossBorders) {
    // A column is 64 units wide: the platform in column 6 lands at x 384, and the water in columns
    // 9 to 11 ends at 768, where the left edge piece of the next ground begins.
    const LevelSource level = LevelSource::parse(1, draftAround("......--........................\n"
                                                                "..J...........................s.\n"
                                                                "=========~~~====================\n"));
    // The numbers in the names run on through ground and things alike, from ground0 to thing10,
    // but do not follow the order of the list. The last ground piece is a middle one because the
    // next sector goes on with ground.
    EXPECT_THAT(piecesOf(level, 1),
                testing::ElementsAre("Platform4FloorMiddle fllor3 0 620", "PlatformFreeSingle ground2 384 500",
                                     "Platform2Water ground0 512 690", "PlatformFloorRight fllor4 512 620",
                                     "PlatformWater ground1 768 690", "PlatformFloorLeft fllor5 768 620",
                                     "Platform8FloorMiddle fllor6 832 620", "PlatformFloorMidCab fllor7 1856 620",
                                     "PlatformFloorMiddle fllor8 1920 620",
                                     "SimpleElementMarkerStart marker_start9_jumpUp 144 592",
                                     "PlatformSmallStone thing10 1904 572"));
    // A sector is 32 columns or 2048 units wide, so the third floor piece lies beyond the end of
    // this last sector.
    EXPECT_THAT(piecesOf(level, 2),
                testing::ElementsAre("Platform8FloorMiddle fllor0 0 620", "Platform8FloorMiddle fllor1 1024 620",
                                     "Platform8FloorMiddle fllor2 2048 620", "PlatformTree finish3 1600 330"));
}

TEST(LevelCompiler, LiftsASpringIntoTheCellThatTheHeroLooksAt) {
    const LevelSource level = LevelSource::parse(1, draftAround("....^...........................\n"
                                                                "..------........................\n" +
                                                                air + flat));
    // Things follow the ground in the list, so the last piece is the spring. The leading space in
    // the suffix keeps an x such as 1244 from matching.
    EXPECT_THAT(piecesOf(level, 1).back(), testing::EndsWith(" 244 480"));
}

TEST(LevelCompiler, NamesOnlyClassesThatHaveCodeAndPictures) {
    for (int location = 1; location <= locationCount; ++location) {
        for (char sign = '!'; sign <= '~'; ++sign) {
            // A sign that is neither a thing nor a kit of this location has nothing to lay out.
            if (!findThing(sign) && !findKit(sign, location))
                continue;
            LevelSource level{.location = location};
            // The longest run exceeds the 16 columns that one Platform8FloorMiddle spans, so it
            // has to be put together from several pieces.
            for (const std::size_t length : {2, 4, 16, 18}) {
                level.sectors = {SectorGrid::flat("")};
                // Water replaces part of the floor row, while other signs go into row 2, above the
                // floor. The run starts in column 4 and so leaves plain cells on both sides.
                level.sectors[0].rows[sign == Signs::water ? SectorGrid::floorRow : 2].replace(4, length, length, sign);
                for (const Piece& piece : layOutSector(level, 0, art()))
                    EXPECT_TRUE(art().find(piece.className) && Imports::get().findForLayout(piece.className))
                        << piece.className;
            }
        }
    }
}

TEST(LevelCompiler, ReportsMistakesWithTheirLines) {
    const std::string pond = "==~~============================\n";
    // Lines count from 1 and columns from 0: the '?' after three dots is in column 3. The cases
    // without "draft" reach checks on the number of sectors and on repeated ones.
    const std::pair<std::string, std::string> cases[] = {
        {draftAround("...?............................\n" + flat), "level_01.txt:11: column 3: '?' means nothing"},
        {draftAround("....\n" + flat), ":11: the row has 4 columns"},
        {draftAround("..s.............................\n" + pond), ":11: column 2: the stone floats"},
        {draftAround("....|...........................\n" + flat), ":11: column 4: the rope floats"},
        {draftAround("....----........................\n" + flat), ":11: column 4: ground lies between two lines"},
        {draftAround("..---...........................\n" + air + flat), ":11: column 2: no pieces make this run"},
        {draftAround("..####..........................\n" + air + air + air + pond),
         ":11: column 2: raised ground floats"},
        {draftAround("..1.............................\n" + flat), ":11: column 2: the level does not have this mode"},
        {draftAround("..2.............................\n" + flat), ":11: column 2: no button has charged"},
        {header + "draft\nsector A\n.ooo.....s......................\n" + flat, ":8: column 9: a level starts with"},
        {header + "draft\n" + start + "sector B\n====================~~==========\n",
         ":11: column 20: a level ends with"},
        {header + "draft\n" + finish, ":5: there is only 0 fruit"},
        {header + start + finish, ":1: there are 2 sectors, not 9"},
        {header + start + start, ":9: the sector is the same as level_01.txt:6"},
        {"location: 4\n" + finish, ":1: the location is 1, 2 or 3"},
    };
    // Parsing happens inside the lambda, so a mistake counts whether parse or checkLevels reports
    // it.
    for (const auto& entry : cases)
        EXPECT_THAT(failureOf([&] { checkLevels(std::array{LevelSource::parse(1, entry.first)}); }),
                    HasSubstr(entry.second));
}

TEST(LevelsFile, KeepsTheValuesOfTheOpeningLevels) {
    const XmlDocument file = parseXml(embeddedFiles().at("levels.xml"));
    std::vector<std::string> entries;
    for (const pugi::xml_node level : file->document_element()) {
        entries.emplace_back();
        // The second path is needed because the enable values lie deeper than the direct children
        // that the first one reads.
        for (const pugi::xpath_node value : level.select_nodes("*/text() | modes/mode/enable/text()"))
            entries.back() += concat(value.node().value(), " ");
    }
    ASSERT_EQ(entries.size(), 25u);
    // The count above covers the whole file; the values are compared for the first five levels
    // alone.
    entries.resize(5);
    EXPECT_THAT(entries, testing::ElementsAre("Level_0 1 3 0 1 8 5 5 0.3 1 1 1 ", "Level_1 1 1 1 1 999 999 0 0 0 0 0 ",
                                              "Level_2 1 1 1 1 999 999 0 0 0 0 0 ", "Level_3 1 1 1 1 0 5 5 0.25 1 0 0 ",
                                              "Level_4 1 1 1 1 2 8 5 0.4 1 0 0 "));
}

} // namespace
} // namespace scurrabel
