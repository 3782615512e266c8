#pragma once

#include "bake/levels/level_source.h"
#include "runtime/symbols/symbol_library.h"
#include "solve/inputs.h"
#include "solve/rewinder.h"
#include "world/model/game_ids.h"

#include <functional>

namespace scurrabel {

/// The sources of the pictures, which give a level's pieces their sizes.
struct Art {
    explicit Art(const std::filesystem::path& folder);

    std::vector<SymbolFile> files;
    SymbolLibrary library;
};

/// As the driver's options of the same names.
struct GameOptions {
    std::string device = "ios";
    std::string screen = "1364x768";
    int seed = 1;
};

/// A run that has ended, or whose end can no longer be turned away, has one of the last four.
enum class Fate { Running, Won, Drowned, KnockedOut, Caught };

struct Place {
    /// Counted from 0.
    std::size_t sector = 0;
    /// Of the hero's centre, in that sector.
    Point point;
};

/// What can be seen of a run in one frame.
struct Sight {
    Fate fate = Fate::Running;
    int frame = 0;
    Place place;
    /// How far the hero has come, in pixels.
    double progress = 0;
    double pursuerGap = 0;
    int fruit = 0;
    int steps = 0;
    int clones = 0;

    ModeId mode = ModeId::None;
    /// A bit for each charged button, by `buttonModes`.
    unsigned ready = 0;
    bool isAirborne = false, isRising = false, isOnRope = false, hasMagnet = false;
    /// The parachute is open, or opens in the next frame.
    bool isGliding = false;
    bool canDrop = false;
    /// The speed with which the present arc began, and how far it has come.
    double arcSpeed = 0, arcTime = 0;
};

/// The real game in one level that is compiled from its source, with checkpoints. One to a process: see `Rewinder`.
class Game {
public:
    using Checkpoint = Rewinder::Checkpoint;

    Game(const LevelSource& level, const Art& art, const GameOptions& options);

    /// The driver's command that opens the level.
    const std::string& opening() const { return _opening; }
    int frameRate() const { return _frameRate; }
    Sight look() const;

    void act(Action action);
    /// Fewer, if the run ends.
    void run(int frames);
    /// Goes on from the present frame to `lastFrame` or the end of the run, and gives what is seen there.
    Sight play(const Inputs& inputs, int lastFrame, const std::function<void(const Sight&)>& onFrame = {});
    /// Throws `DriverError` unless the form of that name comes up.
    void await(std::string_view form);

    Checkpoint save() { return _rewinder.save(); }
    void restore(const Checkpoint& checkpoint) { _rewinder.restore(checkpoint); }
    void restart() { restore(_start); }

private:
    struct Session;

    Session* open(const GameOptions& options);

    std::string _opening;
    std::string _layouts;
    std::string _levels;
    /// In rewound memory, and never deleted.
    Session* _session;
    int _frameRate;
    Rewinder _rewinder;
    Checkpoint _start = _rewinder.save();
};

} // namespace scurrabel
