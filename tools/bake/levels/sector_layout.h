#pragma once

#include "bake/levels/legend.h"
#include "bake/levels/level_source.h"
#include "runtime/symbols/symbol_library.h"

namespace scurrabel {

/// A child of a sector's layout, placed by the top left corner of its picture's frame.
struct Piece {
    std::string className;
    std::string name;
    Point place;
};

/// Whether the kit's pieces add up to the run's length.
bool canBuild(const GroundRun& run, const GroundKit& kit);

/// The children of a sector of a checked level, ground first and each kind from the left: the game draws them, and
/// tests them for contact, in that order. Sizes come from the art; a class without a picture throws `BakeError`.
std::vector<Piece> layOutSector(const LevelSource& level, std::size_t sector, const SymbolLibrary& art);

} // namespace scurrabel
