#pragma once

#include "framework/configuration.h"

namespace scurrabel {

class DisplayObject;
class Sprite;

/// The picture and the progress bar that cover the screen while the depositaries load, and the artwork in the bars
/// beside the viewport.
class Preroll : public Owner {
public:
    /// `countStep` is called once for the picture and once for the border: when it is shown, or known not to be.
    Preroll(const Rect& viewPort, bool noBorder, std::function<void()> countStep)
        : _viewPort(viewPort), _noBorder(noBorder), _countStep(std::move(countStep)) {}

    void show(const PrerollPicture& picture, const PrerollPicture& border);
    /// The border stays. Whatever is still loading is not shown any more.
    void clear();

private:
    using Draw = void (Preroll::*)(const Bitmap&);

    void obtain(const PrerollPicture& source, Draw draw);
    void finishStep(const Bitmap* bitmap, Draw draw);
    void drawPicture(const Bitmap& bitmap);
    void drawBorder(const Bitmap& bitmap);
    void showBar();
    void moveBar(double progress);

    Rect _viewPort;
    bool _noBorder;
    std::function<void()> _countStep;
    std::shared_ptr<DisplayObject> _bmpPreloader;
    std::shared_ptr<Sprite> _mcPreloader;
    bool _cleared = false;
};

} // namespace scurrabel
