#pragma once

#include "display/movie_clip.h"
#include "display/sprite.h"
#include "world/view/view_object.h"

#include <map>

namespace scurrabel {

/// A view made of a content clip and an inner container above it. A subclass sets the fields in its constructor, and
/// `create` acts on them.
class AbstractGameObject : public Sprite, public IViewObject {
public:
    DisplayObject& display() final { return *this; }
    void create(bool addToStage = false, Sprite* ownContainer = nullptr) override;
    void destroy(bool removeFromStage = false) override;
    /// With `doAfterOut`, this is called in place of destroying an element that has left the stage.
    virtual void doAfterOutFunc() {}

    /// Given by the screen builder or fetched by `create`; null when there are no such frames. It never plays by
    /// itself: the update pass steps it.
    std::shared_ptr<MovieClip> content;
    bool needGetContent = false;
    double contentFPS;
    /// How much of a frame has gathered while the clip is slower than the world.
    double frameStep = 0;
    int startFrame = 0;
    int endFrame = 0;
    /// Where a looping clip starts again.
    int returnFrame = 0;

    /// Asks the next update pass for the view's animation or, when it has none, to play its own clip.
    bool mustCreateAnimation = false;
    std::string_view animationClassName;

    /// New at every `create`.
    std::shared_ptr<Sprite> container;
    /// Views that are destroyed with this one.
    std::map<std::string, ViewPtr> dicChields;
    std::any params;

    /// The collision size. What is still 0 at `create` becomes the display size.
    double custWidth = 0;
    double custHeight = 0;

    /// Where `create` moves the view in its parent: first by `bringType`, then to `chIndex`.
    BringType bringType = BringType::None;
    std::optional<int> chIndex;
    bool needBringToFront = false;

    OutOfStage outOfStageDestroyType = OutOfStage::None;
    bool doAfterOut = false;
    /// Set by `create` with `addToStage` and never cleared, so that a sector does not create a child twice.
    bool isOnStage = false;
    bool createAfterAddedToStage = false;

protected:
    AbstractGameObject();

    virtual void createContent();
    virtual void addContent();
    /// The view has reached the stage for the first time.
    virtual void onInit();
    /// Disposes the clip and forgets it.
    void dropContent();

    /// `create` puts the pivot at the centre.
    bool needCentering = false;
    /// `create` moves the view right and down by half its size.
    bool correctPos = false;

private:
    void dropContainer();
    void takePlaceInParent();
};

} // namespace scurrabel
