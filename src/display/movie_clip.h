#pragma once

#include "display/animation_clock.h"
#include "display/image.h"

namespace scurrabel {

/// An image that shows one of a list of frames, each at its own size. On an animation clock it plays by itself, and
/// announces `Event::COMPLETE` whenever its last frame has had its time.
class MovieClip : public Image, public Animatable {
public:
    /// Throws `std::invalid_argument` without frames or for a rate that is not positive.
    explicit MovieClip(Textures frames, double fps = 12);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    /// Counted from 0.
    int currentFrame() const { return _currentFrame; }
    /// A number beyond either end shows the frame at that end.
    void setCurrentFrame(int frame);

    double fps() const { return _fps; }
    void setFps(double fps);

    bool isPlaying() const { return _playing; }
    void play() { _playing = true; }
    void pause() { _playing = false; }
    /// Pauses on the first frame.
    void stop();

    void advanceTime(double seconds) override;

    bool loop = true;

private:
    Textures _frames;
    double _fps = 0;
    int _currentFrame = 0;
    /// How much of the current frame's time has passed, from 0 to 1.
    double _progress = 0;
    bool _playing = true;
};

} // namespace scurrabel
