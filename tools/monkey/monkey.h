#pragma once

#include "drive/driver.h"
#include "monkey/bests.h"

#include <deque>
#include <random>

namespace scurrabel {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    long frames = 10'000;
    /// A device profile of the driver; by default each start of the game takes the next one.
    std::string device;
    /// "WIDTHxHEIGHT"; by default each start takes 16:9 or 4:3 at random.
    std::string screen;
    /// The mean number of frames between two starts of the game on the same stores.
    long meanLife = 20'000;
    /// Seconds of game time on one screen, without a gate, after which it counts as one that cannot be left.
    double stuckSeconds = 180;
};

struct MonkeyReport {
    long frames = 0;
    int starts = 0;
    long taps = 0, touches = 0, keys = 0, pauses = 0, finishes = 0, savedChanges = 0;
    /// How many times each form came to the top.
    std::map<std::string, int> forms;
    /// What went wrong, and in which frame, counted from 1.
    std::optional<std::string> failure;
    long failedFrame = 0;
};

/// Plays the real game on the headless host with random input, seeded, and checks as it goes that it does not give
/// up, that every position stays finite, that no screen holds it for good, and that no best result is lost or lowered.
class Monkey {
public:
    static constexpr const char* devices[] = {"ios", "ios-slow", "android", "browser"};
    static constexpr const char* screens[] = {"1364x768", "1024x768"};

    explicit Monkey(MonkeyOptions options);

    /// Plays until the frames have run or an invariant fails.
    MonkeyReport run();

    /// The stores, which outlast each start of the game.
    CountingStorage& storage() { return *_storage; }
    /// Runs just after each check of the bests, before they are compared.
    std::function<void()> afterSaving;

private:
    struct Finger {
        Point at;
        int framesLeft;
        bool wanders;
    };

    void start();
    void act();
    void touch(int finger, TouchPhase phase, Point onScreen);
    void tapSomethingVisible();
    void pressFingers();
    void pressKeys();
    void finishRun();
    void check();
    void checkBests();
    void checkScreen();

    bool chance(double perSecond);
    int between(int low, int high);
    Point anywhere();
    /// The same start of the game would replay to this point.
    [[noreturn]] void fail(const std::string& what);

    MonkeyOptions _options;
    std::mt19937_64 _random;
    std::shared_ptr<CountingStorage> _storage = std::make_shared<CountingStorage>();
    std::optional<Driver> _game;
    MonkeyReport _report;
    std::deque<std::string> _lastLog;

    std::map<int, Finger> _fingers;
    std::map<int, int> _heldKeys;
    /// Frames until the device comes back, while it is away.
    std::optional<int> _awayFor;
    bool _inBrowser = false;

    Bests _bests;
    long _changesChecked = -1;
    std::string _screen;
    double _screenSince = 0;
};

} // namespace scurrabel
