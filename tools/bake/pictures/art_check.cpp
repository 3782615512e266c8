/*
 * Checks symbols against the ways in which their pictures are found by name. For each symbol the
 * destination is checked first, then the names in its layout, then clashes with other symbols in
 * the atlases, and last each frame is posed. A symbol's check stops at its first fault, which is
 * thrown, and the parallel runner gathers these from all symbols. The required list is checked
 * apart from this, against the names that were shipped.
 */
#include "bake/pictures/art_check.h"

#include "bake/files.h"
#include "bake/parallel.h"
#include "runtime/symbols/svg_values.h"

#include <algorithm>

namespace scurrabel {
namespace {

[[noreturn]] void fail(const SymbolInfo& symbol, const std::string& reason) {
    throw BakeError(symbol.file + ": " + symbol.className + " " + reason);
}

// Gives the size of atlasNames for a name that is not in it, such as "none" or "runtime";
// isInAtlas relies on that.
std::size_t atlasRank(const SymbolInfo& symbol) {
    return std::find(atlasNames.begin(), atlasNames.end(), symbol.atlas) - atlasNames.begin();
}

void checkDestination(const SymbolInfo& symbol) {
    const auto isNamed = [&](const LayoutDocument& document) { return document.name == symbol.layout; };
    if (!symbol.layout.empty() && std::none_of(layoutDocuments.begin(), layoutDocuments.end(), isNamed))
        fail(symbol, "names the unknown layout document \"" + symbol.layout + "\"");
    if (symbol.atlas.empty() && symbol.layout.empty())
        fail(symbol, "needs data-atlas or data-layout");
    // An empty atlas gets this far only when there is a layout, so a symbol may have a layout
    // alone.
    if (!symbol.atlas.empty() && symbol.atlas != "none" && symbol.atlas != runtimeAtlas && !isInAtlas(symbol))
        fail(symbol, "names the unknown atlas \"" + symbol.atlas + "\"");
}

/// Each depositary is asked on its own, and the first of its atlases with any frame of a prefix gives the whole
/// answer, in name order.
void checkLookup(const SymbolInfo& symbol, int frames, const std::vector<SymbolInfo>& all) {
    // The depositary is the part before the underscore: "forms_2" belongs to "forms". An atlas
    // name without one stands for itself.
    const auto depositaryOf = [](const SymbolInfo& info) { return info.atlas.substr(0, info.atlas.find('_')); };
    for (const SymbolInfo& other : all) {
        if (other.className == symbol.className || !other.className.starts_with(symbol.className) || !isInAtlas(other))
            continue;
        const bool foundEarlier = atlasRank(other) < atlasRank(symbol) && depositaryOf(other) == depositaryOf(symbol);
        // Frame names are compared as text. If "Cat" has 3 frames, its last is "Cat0002"; a class
        // "Cat0" begins with "Cat00000", which sorts before that and clashes, while "CatBig0000"
        // sorts after it, since letters follow digits.
        const bool sortsEarlier =
            other.atlas == symbol.atlas && frameName(other.className, 0) <= frameName(symbol.className, frames - 1);
        if (foundEarlier || sortsEarlier)
            fail(symbol,
                 "would be looked up with the frames of " + other.className + " (" + other.atlas + ") before its own");
    }
}

/// A layout's pictures are fetched by class name; a child without a name is only there for the editor.
void checkLayoutChildren(const SymbolLibrary& library, const SymbolInfo& layout, const SymbolInstance& parent) {
    for (const SymbolInstance& child : parent.children()) {
        const SymbolInfo* picture = library.find(child.className);
        if (child.name.find("instance") != std::string::npos ||
            (picture && (isInAtlas(*picture) || picture->atlas == runtimeAtlas)))
            continue;
        // A child that gets here is not accepted as a whole, so its own children are checked in
        // its place. One with a picture outside the atlases passes only under the name "form".
        if (picture && child.name != "form")
            fail(layout, "names " + child.className + " as \"" + child.name + "\", which is in no atlas");
        checkLayoutChildren(library, layout, child);
    }
}

// Walks the tree just for the calls to children() and keeps nothing, so that each nested child is
// reached in the frame that is set.
void readAllChildren(const SymbolInstance& instance) {
    for (const SymbolInstance& child : instance.children())
        readAllChildren(child);
}

void checkSymbol(const SymbolLibrary& library, const SymbolInfo& symbol, const std::vector<SymbolInfo>& all) {
    checkDestination(symbol);
    SymbolInstance instance = *library.create(symbol.className);
    if (!symbol.layout.empty())
        checkLayoutChildren(library, symbol, instance);
    if (isInAtlas(symbol))
        checkLookup(symbol, instance.totalFrames(), all);
    for (int frame = 0; frame < instance.totalFrames(); ++frame) {
        instance.gotoFrame(frame);
        readAllChildren(instance);
        // The hint is read after the frame is set, because one good frame says nothing of the
        // next. A missing hint is treated as an empty one.
        if (isInAtlas(symbol) && instance.hint().value_or(Rect{}).empty())
            fail(symbol, "is in an atlas, but has no hint on frame " + std::to_string(frame));
    }
}

} // namespace

bool isInAtlas(const SymbolInfo& symbol) {
    return atlasRank(symbol) < atlasNames.size();
}

// Adding 10000 and dropping the leading digit pads with zeros: frame 7 becomes "10007", then
// "0007". This holds for frames 0 to 9999.
std::string frameName(const std::string& className, int frame) {
    return className + std::to_string(10000 + frame).substr(1);
}

void checkSymbols(const SymbolLibrary& library, const std::vector<SymbolInfo>& symbols) {
    // Taken once before the jobs start, and only read by them. It holds the whole library even
    // when few symbols are checked, as a clash can come from a symbol outside the selection.
    const std::vector<SymbolInfo> all = library.symbols();
    runInParallel(symbols.size(), [&](std::size_t index) { checkSymbol(library, symbols[index], all); });
}

void checkRequired(std::string_view list, const std::set<std::string>& shipped) {
    std::vector<std::string> problems;
    // Without a "#" the find gives npos, and substr then keeps the whole line.
    for (const std::string_view line : splitSvgList(list, '\n'))
        for (const std::string_view name : splitSvgList(line.substr(0, line.find('#')), ' '))
            if (!shipped.contains(std::string(name)))
                problems.push_back("required.txt: " + std::string(name) + " is no baked picture, layout or sound");
    failOnProblems(problems);
}

} // namespace scurrabel
