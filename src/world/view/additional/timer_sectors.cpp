/*
 * Steps a clip through its frames while a mode button charges. `createSectors` fetches the clip
 * and divides the time among its frames, `createTimer` reveals it, and the tick advances it while
 * `inProcess` is set. Without a clip, the later calls leave the display alone.
 */
#include "world/view/additional/timer_sectors.h"

#include "world/controller/managers/screens_manager.h"

namespace scurrabel {

TimerSectors::TimerSectors(ViewSetup setup) : GamePlayObject(std::move(setup)) {
    touchable = false;
}

void TimerSectors::createSectors(double time) {
    dropClip();
    _clip = ScreensManager::getGameElementMCByName("AssetModeRecharge");
    if (!_clip)
        return;
    // A charge of 6 seconds over 24 frames gives each frame 0.25 seconds.
    _frameTime = _frameTimeLeft = time / _clip->numFrames();
    container->addChild(_clip);
}

void TimerSectors::createTimer() {
    if (_clip)
        _clip->visible = true;
}

void TimerSectors::cleanTimer() {
    inProcess = false;
    if (!_clip)
        return;
    _clip->setCurrentFrame(0);
    _clip->visible = false;
}

void TimerSectors::destroy(bool removeFromStage) {
    dropClip();
    GamePlayObject::destroy(removeFromStage);
}

void TimerSectors::tickTimer(double delta) {
    if (!inProcess || !_clip)
        return;
    // The last frame is cleared on the tick after it appears, so it does not last a whole
    // `_frameTime`.
    if (_clip->currentFrame() == _clip->numFrames() - 1) {
        cleanTimer();
        return;
    }
    _frameTimeLeft -= delta;
    if (_frameTimeLeft <= 0) {
        _clip->setCurrentFrame(_clip->currentFrame() + 1);
        // The overshoot is dropped and a tick moves at most one frame, so long ticks stretch the
        // charge.
        _frameTimeLeft = _frameTime;
    }
}

void TimerSectors::dropClip() {
    if (const auto clip = std::exchange(_clip, nullptr))
        clip->removeFromParent(true);
}

} // namespace scurrabel
