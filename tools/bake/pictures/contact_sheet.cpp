/*
 * Draws symbols side by side on one labelled image, with a cell for each frame. The cells are
 * first posed and measured, then arranged in rows, which settles the size of the sheet before any
 * large bitmap is made. After that the pictures are drawn in parallel, and a single thread adds
 * the marks and copies everything to the sheet. A cell's area ties these steps together, as it
 * gives both the size of its picture and the shift of its drawing.
 */
#include "bake/pictures/contact_sheet.h"

#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/pictures/lettering.h"

#include <algorithm>

namespace scurrabel {
namespace {

constexpr int gap = 8;
constexpr int labelSize = 12;
constexpr int labelHeight = 18;
// Compared with a product of doubles, so a huge sheet cannot overflow an int before it is refused.
constexpr double mostPixels = 200e6;
constexpr Color hintColor = 0xFF00FF;
constexpr Color textBoxColor = 0x00FFFF;

struct Cell {
    // Already set to the cell's frame, so that drawing and marking show the same pose.
    SymbolInstance instance;
    /// The same for all frames of a symbol, in whole pixels around its origin.
    Rect area;
    Bitmap label;
    int x = 0, y = 0;
    Bitmap picture;
};

void outline(Bitmap& target, const Rect& rect, Color color) {
    const int left = static_cast<int>(std::floor(rect.x)), top = static_cast<int>(std::floor(rect.y));
    const int width = static_cast<int>(std::ceil(rect.width)), height = static_cast<int>(std::ceil(rect.height));
    const Bitmap across(width, 1, Pixel::of(color, 200)), down(1, height, Pixel::of(color, 200));
    target.draw(across, left, top);
    // The last row and column lie inside the box: a height of 5 from row 10 puts the lower line on
    // row 14.
    target.draw(across, left, top + height - 1);
    target.draw(down, left, top);
    target.draw(down, left + width - 1, top);
}

// Walks the instance's tree and marks each level in the picture's coordinates. A child's matrix is
// multiplied on the right, so its points pass through its own matrix first and then through its
// parents'.
void mark(Bitmap& target, const SymbolInstance& instance, const Matrix& matrix, bool hints,
          const Lettering& lettering) {
    if (hints && instance.hint())
        outline(target, matrix.apply(*instance.hint()), hintColor);
    if (instance.kind == SymbolKind::TextField) {
        const SymbolText& text = instance.text;
        const Rect box = matrix.apply(instance.bounds());
        // The length of (c, d) is how far the matrix stretches the vertical, so a zoom of 2
        // doubles the font size and a rotation leaves it alone.
        const Bitmap line = lettering.write(text.text, text.fontSize * std::hypot(matrix.c, matrix.d), text.color);
        const double share = text.align == "center" ? 0.5 : (text.align == "right" ? 1 : 0);
        target.draw(line, static_cast<int>(box.x + (box.width - line.width()) * share),
                    static_cast<int>(box.y + (box.height - line.height()) / 2));
        outline(target, box, textBoxColor);
    }
    for (const SymbolInstance& child : instance.children())
        mark(target, child, matrix * child.matrix(), hints, lettering);
}

std::vector<Cell> cellsOf(SymbolInstance instance, const SheetOptions& options, const Lettering& lettering) {
    // The green part alone decides: a background of 336699 has 102 there, below 110, and gets
    // white lettering.
    const Color ink = Pixel::of(options.background).g < 110 ? 0xFFFFFF : 0x000000;
    std::vector<Cell> cells;
    Rect all;
    for (int frame = 0; frame < (options.frame ? 1 : instance.totalFrames()); ++frame) {
        instance.gotoFrame(options.frame.value_or(frame));
        const Rect bounds = instance.bounds().united(instance.drawnBounds());
        // The first frame replaces the default rectangle instead of joining it, so only real
        // bounds count.
        all = frame == 0 ? bounds : all.united(bounds);
        const std::string label = frame == 0 ? instance.className : std::to_string(frame);
        cells.push_back({.instance = instance, .label = lettering.write(label, labelSize, ink)});
    }
    // Rounds outwards after zooming: from -3.4 to 5.2 at zoom 2 is -6.8 to 10.4, which becomes -7
    // to 11, a width of 18. One area for all frames keeps the symbol from shifting between its
    // cells.
    const double left = std::floor(all.x * options.zoom), top = std::floor(all.y * options.zoom);
    for (Cell& cell : cells)
        cell.area = {left, top, std::ceil(all.right() * options.zoom) - left,
                     std::ceil(all.bottom() * options.zoom) - top};
    return cells;
}

/// Places the cells in rows, and gives the size of the sheet.
Point arrange(std::vector<Cell>& cells, int rowWidth) {
    int x = gap, y = gap, right = gap, bottom = gap;
    for (Cell& cell : cells) {
        const int width = std::max(static_cast<int>(cell.area.width), cell.label.width());
        // The first cell of a row is never wrapped, so one wider than the row still gets a place.
        // With cells 100 wide and a row of 250, the third would end at 332 and starts a new row.
        if (x > gap && x + width + gap > rowWidth) {
            x = gap;
            y = bottom;
        }
        cell.x = x;
        cell.y = y;
        x += width + gap;
        right = std::max(right, x);
        // Includes the gap below, so it serves both as the top of the next row and as the height
        // of the sheet.
        bottom = std::max(bottom, y + labelHeight + static_cast<int>(cell.area.height) + gap);
    }
    return {1.0 * right, 1.0 * bottom};
}

} // namespace

Bitmap drawContactSheet(const SymbolLibrary& library, const std::vector<SymbolInfo>& symbols,
                        const SheetOptions& options) {
    const Lettering lettering(options.font);
    std::vector<Cell> cells;
    for (const SymbolInfo& symbol : symbols)
        for (Cell& cell : cellsOf(*library.create(symbol.className), options, lettering))
            cells.push_back(std::move(cell));
    const Point size = arrange(cells, options.width);
    if (size.x * size.y > mostPixels)
        throw BakeError("the sheet would be too large: choose fewer symbols or a smaller zoom");

    const auto matrixOf = [&](const Cell& cell) {
        // The area is already zoomed, so its corner is subtracted unscaled; that corner lands on
        // pixel 0, 0 of the cell's picture.
        return Matrix{options.zoom, 0, 0, options.zoom, -cell.area.x, -cell.area.y};
    };
    // Each job writes only to its own cell, while the sheet, which all cells share, is filled
    // afterwards on one thread.
    runInParallel(cells.size(), [&](std::size_t index) {
        Cell& cell = cells[index];
        cell.picture = Bitmap(static_cast<int>(cell.area.width), static_cast<int>(cell.area.height));
        cell.instance.draw(cell.picture, matrixOf(cell));
    });

    Bitmap sheet(static_cast<int>(size.x), static_cast<int>(size.y), Pixel::of(options.background));
    for (Cell& cell : cells) {
        // Must follow the drawing, so that the marks lie on top, and precede the copy to the
        // sheet, or they would be missing there.
        mark(cell.picture, cell.instance, matrixOf(cell), options.hints, lettering);
        sheet.draw(cell.label, cell.x, cell.y);
        sheet.draw(cell.picture, cell.x, cell.y + labelHeight);
    }
    return sheet;
}

} // namespace scurrabel
