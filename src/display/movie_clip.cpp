/*
 * Steps through textures as time is handed in, carrying the unfinished part of a frame over to the
 * next call.
 */
#include "display/movie_clip.h"

#include <stdexcept>

namespace scurrabel {

// The base is built before `frames` is moved from. An empty list hands it null, which makes it
// throw.
MovieClip::MovieClip(Textures frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), _frames(std::move(frames)) {
    setFps(fps);
}

void MovieClip::setCurrentFrame(int frame) {
    _currentFrame = std::clamp(frame, 0, numFrames() - 1);
    _progress = 0;
    setTexture(_frames[_currentFrame]);
}

void MovieClip::setFps(double fps) {
    if (!(fps > 0))
        throw std::invalid_argument("A clip's frame rate must be positive");
    _fps = fps;
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::advanceTime(double seconds) {
    if (!_playing)
        return;
    // Five sixtieths of a second must make a twelfth.
    constexpr double slack = 1e-9;
    const double progress = _progress + seconds * _fps;
    const double steps = std::floor(progress + slack);
    if (steps == 0) {
        _progress = progress;
        return;
    }
    // From frame 3 of 4, two steps reach 5: a looping clip shows 5 % 4 = 1, any other stays on 3.
    const int reached = _currentFrame + static_cast<int>(steps);
    setCurrentFrame(loop ? reached % numFrames() : reached);
    // Must follow `setCurrentFrame`, which resets the progress to 0.
    _progress = progress - steps;
    if (reached < numFrames())
        return;
    // Settled before the event, so a listener can call `play` and have it last.
    _playing = loop;
    dispatchEventWith(Event::COMPLETE);
}

} // namespace scurrabel
