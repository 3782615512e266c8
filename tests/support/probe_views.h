#pragma once

#include "display/texture.h"
#include "world/controller/notification.h"
#include "world/view/level_elements/level_element.h"

#include <functional>

namespace scurrabel {

/// A level element with a plain clip of 40 by 20, whose reactions a test can set.
class ProbeElement : public LevelElement {
public:
    explicit ProbeElement(const Textures& frames = plainFrames(1)) { content = make<MovieClip>(frames); }

    static Textures plainFrames(int count) {
        return Textures(count, Texture::fromBitmap(Bitmap(40, 20, Pixel::of(0xFFFFFF))));
    }

    void handleNotification(const Notification& notification) override {
        if (onNotification)
            onNotification(notification);
    }

    void destroy(bool removeFromStage = false) override {
        ++timesDestroyed;
        LevelElement::destroy(removeFromStage);
    }

    std::function<void(const Notification&)> onNotification;
    int timesDestroyed = 0;
};

/// A probe that has been set up and then created on the stage.
inline std::shared_ptr<ProbeElement> showProbe(int frames = 1, const std::function<void(ProbeElement&)>& setUp = {}) {
    auto probe = make<ProbeElement>(ProbeElement::plainFrames(frames));
    if (setUp)
        setUp(*probe);
    probe->create(true);
    return probe;
}

} // namespace scurrabel
