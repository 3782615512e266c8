#pragma once

#include "display/native_stage.h"
#include "support/test_world.h"
#include "world/controller/managers/engine_manager.h"
#include "world/controller/managers/levels_manager.h"
#include "world/controller/managers/units_manager.h"
#include "world/utils/world_sounds.h"
#include "world/view/additional/boss.h"
#include "world/view/sector.h"

namespace scurrabel {

/// From one sector's left edge to the next one's.
constexpr double sectorPitch = 2045;
/// The y of a hero that stands on the floor.
constexpr double onFloor = 617.5;

/// A floor of whole pieces that begins at `from` and reaches at least to `to`.
inline Layout floorBetween(double from, double to) {
    Layout floor;
    for (double x = from; x < to; x += 128)
        floor.push_back({"PlatformFloorMiddle", x, 620});
    return floor;
}

inline Layout operator+(Layout layout, const Layout& more) {
    layout.insert(layout.end(), more.begin(), more.end());
    return layout;
}

/// A level of so many sectors, whose pieces are placed by their distance from its start.
inline WorldOptions course(const Layout& pieces, int sectors = 3) {
    // A sector without pieces would end the level.
    WorldOptions options{.sectors = std::vector<Layout>(sectors, {{"PlatformTopTreeH1", 0, 0}})};
    for (Placed piece : pieces) {
        const int index = std::min(static_cast<int>(piece.x / sectorPitch), sectors - 1);
        piece.x -= index * sectorPitch;
        options.sectors[index].push_back(piece);
    }
    return options;
}

inline WorldOptions flatCourse(const Layout& pieces = {}, int sectors = 3) {
    return course(floorBetween(0, sectors * sectorPitch) + pieces, sectors);
}

/// The mode buttons charge within half a second.
inline WorldOptions quickCharge(WorldOptions options) {
    options.files["modes.xml"] = replaceAll(std::string(embeddedFiles().at("modes.xml")), "13.64", "0");
    return options;
}

inline WorldOptions onDevice(std::string device, WorldOptions options) {
    options.device = std::move(device);
    return options;
}

/// A level in play, seen and worked as a player would. It starts when the gate has opened.
class TestRun : public TestWorld {
public:
    static constexpr Point playfield{800, 300};

    explicit TestRun(const WorldOptions& options) : TestWorld(options) {
        settle();
        host.audio().played.clear();
    }

    static EngineManager& engine() { return EngineManager::getInstance(); }
    static LevelsManager& levels() { return LevelsManager::getInstance(); }
    static Unit& hero() { return *engine().unitByUser(); }
    static ComponentView& pursuer() {
        return *StorageObjects::getInstance().getAdditionalElementByClassName(Boss::NAME);
    }
    static PlayInterface* widget(std::string_view className) {
        return StorageObjects::getInstance().getPlayInterfaceByClassName(className);
    }

    static int clones() {
        int count = 0;
        UnitsManager::forEachHeroUnit([&](const Unit& unit) { count += !unit.isUsers(); });
        return count;
    }

    /// The hero's distance from the start of a company level.
    static double place() {
        const Sector& sector = *levels().arrSectors().front();
        return hero().x - sector.x + (sector.record->currentSectorNum - 1) * sectorPitch;
    }

    /// Stops early when the run has ended.
    void runTo(double distance) {
        until([&] { return !engine().isLevelStarted || place() >= distance; }, 20'000);
    }

    /// How many frames pass until the condition holds; -1 if it never comes to that.
    int framesUntil(const std::function<bool()>& condition, int limit = 2000) {
        const long start = frame();
        return until(condition, limit) ? static_cast<int>(frame() - start) : -1;
    }

    /// The form that follows the level: "complete" or "lost", or "level" for a run that does not end.
    std::string result(int limit = 3000) {
        until([] { return topForm() != "level"; }, limit);
        return topForm();
    }

    void click() {
        touch(TouchPhase::Began, playfield);
        touch(TouchPhase::Ended, playfield);
    }

    void swipe(double down) {
        touch(TouchPhase::Began, playfield);
        touch(TouchPhase::Moved, playfield + Point{0, down});
        touch(TouchPhase::Ended, playfield + Point{0, down});
    }

    void stroke(int keyCode) {
        key(keyCode, true);
        key(keyCode, false);
    }

    /// Waits for the mode's button, and presses its key.
    void startMode(ModeId mode) {
        until([&] { return engine().isModeReady(mode); });
        stroke(mode == ModeId::Strike ? '1' : mode == ModeId::Borov ? '2' : '3');
    }

    /// Since the gate opened.
    int timesHeard(Sfx effect) {
        const int number = static_cast<int>(effect);
        const std::string name = concat("AssetSound", number / 10, number % 10);
        const auto& played = host.audio().played;
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&](const auto& voice) { return voice->name == name; }));
    }
};

} // namespace scurrabel
