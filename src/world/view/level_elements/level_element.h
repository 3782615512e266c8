#pragma once

#include "world/model/records.h"
#include "world/view/composite_view.h"

namespace scurrabel {

/// Anything that stands in a level. The update pass plays its clip by these fields.
class LevelElement : public CompositeView {
public:
    LevelElement* asLevelElement() final { return this; }
    void create(bool addToStage = false, Sprite* ownContainer = nullptr) override;
    void destroy(bool removeFromStage = false) override;

    int frame() const { return _frame; }
    /// A frame beyond the clip is kept but not shown.
    void setFrame(int frame);

    bool playContent = false;
    /// At its last frame a clip stops, or else destroys the element, or else goes back to `returnFrame`.
    bool stopOnEndOfContentFrame = false;
    bool removeOnEndContentFrame = false;

    /// The size in the model.
    double widthStart = unsetNumber;
    double heightStart = unsetNumber;
    /// The unrotated size at `create`.
    double widthMax = unsetNumber;
    double heightMax = unsetNumber;

    /// Where a sector's child is on the screen, as of the last update pass or scan.
    double globalX = unsetNumber;
    double globalY = unsetNumber;
    double localX = unsetNumber;

    /// The animation attached last, which may have ended. It is destroyed with the element.
    std::shared_ptr<LevelElement> animLe;
    /// The element's animation takes the place of its picture.
    bool deleteContentIfAnimation = false;
    /// In a sector, the element is drawn in the order of the line that it stands on.
    bool needToCorrectIndex = false;

protected:
    explicit LevelElement(ViewSetup setup = {}) : CompositeView(std::move(setup)) {}

private:
    int _frame = 0;
};

/// A level element with a team and a start point.
class GamePlayObject : public LevelElement {
public:
    explicit GamePlayObject(ViewSetup setup = {}) : LevelElement(std::move(setup)) {}

    int team = 0;
    Point pStartCoord;
};

} // namespace scurrabel
