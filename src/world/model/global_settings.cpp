/*
 * Answers geometry questions for the world from the stage width and two tables of horizontal
 * lines. The object lines give elements their y and drawing order, both through one search, and
 * the fly lines give flights their target. Both tables run from the top down and the searches take
 * the first row that fits, so the order of the rows matters.
 */
#include "world/model/global_settings.h"

#include "display/glimmet.h"
#include "display/native_stage.h"
#include "framework/addons.h"

namespace scurrabel {

namespace {

constexpr double designWidth = 1364;
constexpr std::array<double, 6> flyLines{10, 130, 250, 370, 490, 610};
constexpr double flyReach = GlobalSettings::fly_section + 10;

struct ObjectLine {
    double y;
    int order;
};

constexpr std::array<ObjectLine, 6> objectLines{{{20, 8}, {140, 4}, {260, 10}, {380, 15}, {500, 35}, {620, 49}}};
constexpr double halfLineSpacing = (objectLines[1].y - objectLines[0].y) / 2;
constexpr int orderOffTheLines = 1;

const ObjectLine* closestLine(const DisplayObject& element, double yOffset) {
    const double y = element.y + yOffset;
    const double margin = halfLineSpacing + element.height() / 2;
    for (std::size_t i = 0; i < objectLines.size(); ++i) {
        // The last line is its own successor, so there only the first test decides, and a y below
        // 620 ends in null.
        const double nextY = objectLines[std::min(i + 1, objectLines.size() - 1)].y;
        if (y <= objectLines[i].y || y <= nextY - margin)
            return &objectLines[i];
    }
    return nullptr;
}

} // namespace

double GlobalSettings::getAbsXoffSet() {
    return std::abs(nativeStage().stageWidth - designWidth) / 2;
}

double GlobalSettings::getDefferenceXOffSet() {
    return (nativeStage().stageWidth - viewScreenWidth) / 2;
}

Rect GlobalSettings::getNativeStageParamsWithOffSet(bool isMinus) {
    const NativeStage& stage = nativeStage();
    const double offset = getDefferenceXOffSet();
    return {stage.x, stage.y, stage.stageWidth + (isMinus ? -offset : offset), stage.stageHeight};
}

Point GlobalSettings::fromLeftEdge(Point point) {
    return {addons().left() + point.x, point.y};
}

NativeStage& GlobalSettings::nativeStage() {
    // Unqualified, the name would find this member and call itself without end.
    return scurrabel::nativeStage();
}

Stage& GlobalSettings::glimmetStage() {
    return nativeStage().glimmet->stage();
}

std::optional<double> GlobalSettings::getCloseY(const DisplayObject& element, double yOffset) {
    const ObjectLine* line = closestLine(element, yOffset);
    return line ? std::optional(line->y) : std::nullopt;
}

int GlobalSettings::getLineOrder(const DisplayObject& element) {
    // This offset cancels the half height in the second test of the search, leaving y <= next line
    // - 60: at y 80 an element still gets order 8.
    const ObjectLine* line = closestLine(element, -element.height() / 2);
    return line ? line->order : orderOffTheLines;
}

std::optional<double> GlobalSettings::getCorrectYlineForFly(double y, FlyDir dir) {
    for (const double line : flyLines) {
        // The reach of 130 is 10 more than the spacing, so a start less than 10 below a line skips
        // it: from 375 the flight goes to 250, from 385 to 370.
        if (dir == FlyDir::Up && line < y && line + flyReach > y)
            return line;
        if (dir == FlyDir::Down && line - flyReach > y)
            return line;
    }
    return std::nullopt;
}

std::array<double, 4> GlobalSettings::getYlinesForLevelElement() {
    return {flyLines[1], flyLines[2], flyLines[3], flyLines[4]};
}

} // namespace scurrabel
