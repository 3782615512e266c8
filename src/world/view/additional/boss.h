#pragma once

#include "world/view/level_elements/level_element.h"

namespace scurrabel {

/// The pursuer, hung from its bottom centre. Its clip never plays: `BossManager` picks the frame, and moves it.
class Boss : public GamePlayObject {
public:
    static constexpr std::string_view NAME = "Boss";
    /// From the pursuer to its smoke.
    static constexpr Point smokeOffset{-450, -400};

    explicit Boss(ViewSetup setup = {NAME, make<LevelElementModel>()});

    void create(bool addToStage = false, Sprite* ownContainer = nullptr) override;

    /// A burst is under way.
    bool mustMove = false;
};

} // namespace scurrabel
