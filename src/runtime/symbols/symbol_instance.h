#pragma once

#include "runtime/bitmap.h"
#include "runtime/geometry.h"
#include "runtime/text_filter.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scurrabel {

struct Figure;
struct SymbolSources;

/// Draws flat SVG text (filled paths and gradients) into a bitmap of the given size. Called from several threads.
using SvgRasteriser = std::function<Bitmap(std::string_view svg, int width, int height)>;

/// The class names of instances that have no symbol of their own.
inline constexpr std::string_view plainClipClass = "PlainClip";
inline constexpr std::string_view textFieldClass = "TextField";

enum class SymbolKind { Clip, Button, TextField };

struct SymbolText {
    std::string text;
    std::string fontName;
    double fontSize = 0;
    Color color = 0;
    /// "left", "center" or "right".
    std::string align;
    std::vector<TextFilter> filters;
};

/// One use of a vector symbol, or a named part of one. It is a value that keeps its library alive: changing a child
/// changes that copy and not its parent. Going to a frame throws `SymbolError` at a fault in that frame.
class SymbolInstance {
public:
    enum class State { Up, Down };
    enum class Strokes { Excluded, Included };

    SymbolKind kind = SymbolKind::Clip;
    std::string className;
    /// "instance" and a number where the source gives no name.
    std::string name;
    /// The place in the parent, with the rotation in degrees. Drawing and `bounds` do not depend on it.
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
    /// What the source does to a child beyond placing it: its opacity, and the bounds of the clip paths around
    /// it in the parent's coordinates. The parent's `draw` applies both, the child's own neither.
    double alpha = 1;
    std::optional<Rect> window;
    /// The custom parameters of the symbol, and over them those of the instance.
    std::map<std::string, std::string> params;
    /// Of a text field only.
    SymbolText text;

    /// A button has two frames: up, then down.
    int totalFrames() const;
    /// Counted from 0.
    int currentFrame() const;
    /// Counted from 0, and kept within the frames that there are.
    void gotoFrame(int frame);
    void setState(State state) { gotoFrame(state == State::Down ? 1 : 0); }

    /// The instances on the current frame from the bottom up, the hint among them. Plain shapes are not listed.
    std::vector<SymbolInstance> children() const;
    std::optional<SymbolInstance> childByName(std::string_view childName) const;

    /// The rectangle of the current frame's hint, in the instance's own coordinates.
    std::optional<Rect> hint() const;
    /// The hint, unless the picture may overhang it.
    std::optional<Rect> cut() const;
    /// In the instance's own coordinates. A hint stands for the whole picture, and a text field measures as its box.
    Rect bounds(Strokes strokes = Strokes::Included) const;
    /// The size in the parent, with strokes and scale but without the rotation.
    double width() const { return bounds().width * std::abs(scaleX); }
    double height() const { return bounds().height * std::abs(scaleY); }
    /// Holds all that `draw` touches, which may be less than a hint or, with an overhang, more.
    Rect drawnBounds() const;
    /// From the instance's own coordinates to its parent's.
    Matrix matrix() const;

    /// Lays the current frame over `target`, through a map from the instance's own coordinates to pixels.
    /// Hints and text fields are never drawn.
    void draw(Bitmap& target, const Matrix& toPixels) const;

    /// Only the plain shapes between child `index - 1` and child `index`, for one who shows the children apart.
    SymbolInstance shapesBelow(std::size_t index) const;

private:
    friend class SymbolLibrary;

    SymbolInstance(std::shared_ptr<const SymbolSources> sources, std::shared_ptr<const Figure> figure,
                   const Matrix& place, std::size_t number);

    std::shared_ptr<const SymbolSources> _sources;
    std::shared_ptr<const Figure> _figure;
};

} // namespace scurrabel
