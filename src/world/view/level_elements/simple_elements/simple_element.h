#pragma once

#include "world/utils/world_sounds.h"
#include "world/view/level_elements/level_element.h"

namespace scurrabel {

/// What taking a pick-up gives.
enum class Reward { None, Fruit, Banana, Magnet, Clones, Trolley, Ghost };

/// All that tells one class of simple element from another, apart from its picture.
struct SimpleElementProfile {
    SimpleElementType seType = SimpleElementType::None;
    Reward reward = Reward::None;
    SimpleElementAction actionUnit = SimpleElementAction::None;
    std::optional<double> shiftXHero;
    std::optional<Sfx> contactSound;
    /// What replaces the picture at the first contact.
    std::string_view animationClassName;
    BringType bringType = BringType::None;
    Layer contType = Layer::GamePlay1;
    bool playContent = false;
    bool stopOnEndOfContentFrame = false;
    std::optional<double> contentFPS;
    /// No layout gives it a picture: it fetches its own, and stands on its centre.
    bool isMadeInCode = false;
};

/// A small thing that is not ground: a pick-up, a spring, a bush, a box, a rope, or just a picture. It takes no
/// touches.
class SimpleElement : public GamePlayObject {
public:
    static constexpr std::string_view SHIELD = "SimpleElementShield";

    explicit SimpleElement(ViewSetup setup, const SimpleElementProfile& profile = {});

    void create(bool addToStage = false, Sprite* ownContainer = nullptr) override;

    /// Clones take nothing but fruit; the banana is a bonus.
    bool isFruit() const { return reward == Reward::Fruit; }
    bool isBonus() const { return reward != Reward::None && !isFruit(); }

    SimpleElementType seType;
    Reward reward;
    SimpleElementAction actionUnit;
    /// How far the first contact pushes the hero; negative is backwards.
    std::optional<double> shiftXHero;
    /// Heard at the first contact.
    std::optional<Sfx> contactSound;

    /// It has been taken or touched, which happens once only.
    bool isHited = false;
    /// The magnet pulls it.
    bool isMoving = false;
    /// How far below a rope's top the hero's feet were when it took hold.
    double heroYpos = 0;
};

/// The place where a help cloud comes up. Its id holds "marker_start", and ends in "_" and the name of the help.
class SimpleElementMarkerStart : public SimpleElement {
public:
    using SimpleElement::SimpleElement;

    /// Its help has been shown or given up.
    bool isChecked = false;
};

} // namespace scurrabel
