#pragma once

#include "world/view/level_elements/level_element.h"

namespace scurrabel {

/// All that tells one class of platform from another, apart from its picture.
struct PlatformProfile {
    Hit typeHit = Hit::Across;
    Terrain typeTerrain = Terrain::Default;
    BringType bringType = BringType::None;
    std::optional<int> chIndex;
    /// 0 for the picture's height.
    double custHeight = 0;
    bool needToCorrectIndex = false;
    bool isBig = false;
    /// What replaces the picture when the platform is smashed.
    std::string_view animationClassName;
    bool showsRandomFrame = false;
};

/// A piece of level geometry: ground, a ledge, water, an obstacle or a tree top. The contact rules read its flags.
class Platform : public GamePlayObject {
public:
    Platform(ViewSetup setup, const PlatformProfile& profile);

    void create(bool addToStage = false, Sprite* ownContainer = nullptr) override;

    bool allowsDrop() const { return typeTerrain != Terrain::Ground && typeHit != Hit::Solid; }

    Hit typeHit;
    Terrain typeTerrain;
    bool isBig;
    bool isBroken = false;

    /// A unit has come down on it.
    bool isTouched = false;
    bool needFallDown = false;
    /// Seconds until a falling platform sinks. From the moment that this is set, the platform carries nobody.
    std::optional<double> delayFall;
    /// The hero units that have visited a falling platform in this tick. It moves on the last one's visit.
    int indexCheck = 0;

private:
    bool _showsRandomFrame;
};

} // namespace scurrabel
