/*
 * Paints a level into one bitmap, with a fixed number of sectors to a row. `drawLevel` makes a
 * painter for a single call of `paint`, which lays down the skies, then the sectors with their
 * captions, and last the sights of a run. All of it lands through `stamp`, which turns a sector
 * and a point in it into pixels. Each symbol class is rendered once and kept.
 */
#include "solve/level_picture.h"

#include "bake/levels/sector_layout.h"
#include "bake/pictures/lettering.h"
#include "runtime/text.h"

#include <algorithm>

namespace scurrabel {
namespace {

constexpr int pictureWidth = 1980;
constexpr double screenHeight = 768;
constexpr int captionHeight = 34;
constexpr int columnsPerNumber = 4;
constexpr Color paper = 0x20242C, ink = 0xFFFFFF, faintInk = 0xA0A8B8;
constexpr std::array<Color, locationCount> skies{0xBFE6F5, 0x59608F, 0xCFF0F0};

// The mode decides first; only a sight without one shows whether it glides.
Color colorOf(const Sight& sight) {
    switch (sight.mode) {
    case ModeId::Strike: return 0xFF7A00;
    case ModeId::Borov: return 0x5A2D0C;
    case ModeId::Fly: return 0x00A050;
    case ModeId::Trolley: return 0x000000;
    case ModeId::Ghost: return 0xFFFFFF;
    case ModeId::None: break;
    }
    return sight.isGliding ? 0x0050FF : 0xFF00C8;
}

class LevelPainter {
public:
    // Members are initialized in the order of their declaration: the row height needs the zoom,
    // and the picture needs the row height. At 3 sectors per row each gets 660 pixels of width,
    // and 7 sectors take (7 - 1) / 3 + 1 = 3 rows.
    LevelPainter(const LevelSource& level, const SymbolLibrary& art, int sectorsPerRow)
        : _level(level), _art(art), _sectorsPerRow(sectorsPerRow),
          _zoom(1.0 * pictureWidth / (sectorsPerRow * SectorGrid::pitch)),
          _rowHeight(captionHeight + static_cast<int>(screenHeight * _zoom)),
          _picture(pictureWidth, _rowHeight * ((static_cast<int>(level.sectors.size()) - 1) / sectorsPerRow + 1),
                   Pixel::of(paper)) {}

    Bitmap paint(std::span<const Sight> path) {
        const Bitmap sky(pictureWidth / _sectorsPerRow, _rowHeight - captionHeight,
                         Pixel::of(skies[_level.location - 1]));
        // All skies come first, or one sector's sky would cover pieces that reach over from its
        // neighbour.
        for (std::size_t sector = 0; sector < _level.sectors.size(); ++sector)
            stamp(sky, {sector, {}});
        for (std::size_t sector = 0; sector < _level.sectors.size(); ++sector)
            paintSector(sector);
        for (const Sight& sight : path)
            stamp(Bitmap(3, 3, Pixel::of(colorOf(sight))), sight.place, {-1, -1});
        if (!path.empty() && path.back().fate != Fate::Won)
            stamp(_lettering.write("X", 40, 0xFF0000), path.back().place, {-14, -24});
        // The picture is moved out, so a painter can paint only once.
        return std::move(_picture);
    }

private:
    /// A picture at the painter's zoom, and where it begins from its frame's corner, in pixels.
    struct Stamp {
        Bitmap bitmap;
        Point offset;
    };

    // The place is scaled, but the offset is in pixels already. At 3 sectors per row, index 4 is
    // row 1, column 1. Height 0 lies just below the caption, so a negative offset reaches into the
    // caption strip.
    void stamp(const Bitmap& bitmap, const Place& place, Point offset = {}) {
        const int index = static_cast<int>(place.sector), row = index / _sectorsPerRow;
        const Point corner{1.0 * (index % _sectorsPerRow) * SectorGrid::pitch, 0};
        const Point at = (corner + place.point) * _zoom + offset;
        _picture.draw(bitmap, static_cast<int>(at.x), static_cast<int>(at.y) + row * _rowHeight + captionHeight);
    }

    // The reference stays good while other classes are added, as a map does not move its entries.
    const Stamp& stampOf(const std::string& className) {
        const auto [entry, isNew] = _stamps.try_emplace(className);
        if (isNew) {
            const SymbolInstance symbol = *_art.create(className);
            // A drawing may reach beyond its frame, so the bitmap covers both. With the frame at x
            // 10, the drawing from x 4 and a zoom of 0.5, the offset is -3 pixels.
            const Rect frame = *symbol.hint(), area = frame.united(symbol.drawnBounds());
            entry->second = {
                Bitmap(static_cast<int>(area.width * _zoom) + 2, static_cast<int>(area.height * _zoom) + 2),
                Point{area.x - frame.x, area.y - frame.y} * _zoom};
            symbol.draw(entry->second.bitmap, Matrix::scaling(_zoom, _zoom) * Matrix::translation(-area.x, -area.y));
        }
        return entry->second;
    }

    void paintSector(std::size_t sector) {
        // As in the game: water at the back, then the ground from the top down, then all else.
        const auto depthOf = [](const Piece& piece) {
            const bool isGround = piece.name.starts_with("ground") || piece.name.starts_with("fllor");
            return contains(piece.className, "Water") ? 0 : (isGround ? piece.place.y : screenHeight);
        };
        std::vector<Piece> pieces = layOutSector(_level, sector, _art);
        // Stable, since all pieces but water and ground share one depth and must keep their layout
        // order.
        std::stable_sort(pieces.begin(), pieces.end(), [&](auto& a, auto& b) { return depthOf(a) < depthOf(b); });
        for (const Piece& piece : pieces) {
            const Stamp& picture = stampOf(piece.className);
            stamp(picture.bitmap, {sector, piece.place}, picture.offset);
            // The label is what follows the last underscore, "3" for "marker_3". Without one,
            // `npos` + 1 is 0 and the whole name is written.
            if (piece.name.starts_with("marker"))
                stamp(_lettering.write(piece.name.substr(piece.name.rfind('_') + 1), 14, 0xC00000),
                      {sector, piece.place}, {0, -24});
        }

        const Bitmap caption(pictureWidth / _sectorsPerRow, captionHeight, Pixel::of(paper));
        const std::string title = concat(sector + 1, ". ", _level.sectors[sector].title);
        // Drawn after the pieces, to cover those that reach up into the strip.
        stamp(caption, {sector, {}}, {0, -captionHeight});
        stamp(_lettering.write(title, 14, ink), {sector, {}}, {4, 2 - captionHeight});
        stamp(Bitmap(1, _rowHeight, Pixel::of(paper, 120)), {sector, {}}, {0, -captionHeight});
        for (int column = 0; column < SectorGrid::columnCount; column += columnsPerNumber)
            stamp(_lettering.write(toText(column), 11, faintInk), {sector, {1.0 * column * SectorGrid::columnWidth, 0}},
                  {4, -13});
    }

    const LevelSource& _level;
    const SymbolLibrary& _art;
    const int _sectorsPerRow;
    const double _zoom;
    const int _rowHeight;
    const Lettering _lettering{SCURRABEL_FONT};
    std::map<std::string, Stamp> _stamps;
    Bitmap _picture;
};

} // namespace

Bitmap drawLevel(const LevelSource& level, const SymbolLibrary& art, std::span<const Sight> path, int sectorsPerRow) {
    return LevelPainter(level, art, sectorsPerRow).paint(path);
}

} // namespace scurrabel
