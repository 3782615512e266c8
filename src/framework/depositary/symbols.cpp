/*
 * Reads packages of vector symbols and draws single symbols into bitmaps. The program's own
 * package is held by a shared `ProgramSymbols`, whose constructor reports an unreadable package to
 * the host as a failed start.
 */
#include "framework/depositary/symbols.h"

#include "framework/trace_module.h"
#include "runtime/runtime.h"

namespace scurrabel {
namespace {

constexpr std::string_view programSymbolsPath = "dep/symbols.pack";

struct ProgramSymbols {
    ProgramSymbols() {
        try {
            library = loadSymbols(runtime().host().readFile(std::string(programSymbolsPath)).value_or(""));
        } catch (const SymbolError& error) {
            // Dialogs and banners draw from it long after the start, and could not be shown without it.
            runtime().host().fail(
                concat("The game cannot start: ", programSymbolsPath, " cannot be read, ", error.what()));
        }
    }

    SymbolLibrary library;
};

} // namespace

const SymbolLibrary& programSymbols() {
    return Program::singleton<ProgramSymbols>().library;
}

SymbolLibrary loadSymbols(std::string_view bundle) {
    // The callback keeps a reference to the host's graphics, which must live as long as the
    // callback is used.
    return SymbolLibrary::fromBundle(
        bundle, [&graphics = runtime().host().graphics()](std::string_view svg, int width, int height) {
            return graphics.rasteriseSvg(svg, width, height);
        });
}

Bitmap rasterise(const SymbolInstance& symbol) {
    const std::optional<Rect> hint = symbol.hint();
    const Rect area = hint ? *hint : symbol.bounds(SymbolInstance::Strokes::Excluded);
    // Fractions are cut and each side is at least 1: an area of 40.7 by 0.3 gives 40 by 1 pixels.
    Bitmap bitmap(std::max(1, static_cast<int>(area.width)), std::max(1, static_cast<int>(area.height)));
    // The shift puts the area's corner on pixel 0, 0; an area that starts at x = -12 is drawn 12
    // to the right.
    symbol.draw(bitmap, Matrix::translation(-area.x, -area.y));
    if (!hint) {
        const Rect visible = bitmap.visibleBounds();
        bitmap = visible.empty() ? Bitmap(1, 1) : bitmap.cropped(visible);
    }
    bitmap.bleed();
    return bitmap;
}

} // namespace scurrabel
