#pragma once

#include "runtime/geometry.h"
#include "runtime/program.h"
#include "world/model/game_ids.h"

namespace scurrabel {

class DisplayObject;
class NativeStage;
class Stage;

/// The world's fixed geometry, and the two values that each level start sets.
class GlobalSettings {
public:
    static GlobalSettings& getInstance() { return Program::singleton<GlobalSettings>(); }

    /// The world's design area. A sector is twice as wide.
    static constexpr double viewScreenWidth = 1024;
    static constexpr double viewScreenHeight = 768;
    /// The hero flies only to lines between these two, and counts as under the floor below the second.
    static constexpr double limit_top_y = 30;
    static constexpr double limit_bot_y = 650;
    /// The spacing of the fly lines.
    static constexpr double fly_section = 120;

    static constexpr double getScreenXOffSet() { return 170; }
    static double getAbsXoffSet();
    static double getDefferenceXOffSet();
    static Rect getNativeStageParamsWithOffSet(bool isMinus = true);

    /// The place of a point whose x counts from the visible left edge.
    static Point fromLeftEdge(Point point);

    static NativeStage& nativeStage();
    static Stage& glimmetStage();

    /// The object line nearest to the element's y plus the offset; nothing below the lowest line.
    static std::optional<double> getCloseY(const DisplayObject& element, double yOffset);
    /// The child index, among a sector's ordering sprites, at which an element on that line is drawn.
    static int getLineOrder(const DisplayObject& element);
    /// The fly line that a flight from `y` leads to, if there is one that way.
    static std::optional<double> getCorrectYlineForFly(double y, FlyDir dir);
    /// The fly lines on which copies of an element may start: all but the outer two.
    static std::array<double, 4> getYlinesForLevelElement();

    /// The hero's start point.
    Point pUnitStart;
    GameMode currentGameMode = GameMode::Company;

private:
    friend class Program;
    GlobalSettings() = default;
};

} // namespace scurrabel
