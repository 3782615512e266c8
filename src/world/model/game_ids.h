#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace scurrabel {

enum class GameMode { Company, Survive };
enum class LevelState { None, Playing, Finished };

/// Which live list of `StorageObjects` holds a view; none does for `None` and `Shell`.
enum class TypeObject { None, Unit, Platform, Shell, Additional, PlayInterface };
enum class ElementFamily { Platform, SimpleElements };

enum class ModeId { Strike, Borov, Fly, Trolley, Ghost, None };
enum class FingerAction { Click, Right, Down, Hold, Release, None };

/// What a unit is asked to show; its mode decides which clip that is.
enum class AnimKey {
    Walk,
    Jump,
    JumpDown,
    Strike,
    Parashute,
    Fly,
    DeadLeftSmallPl,
    DeadLeftBigPl,
    DeadDown,
    Hold,
    Crash,
    ConvStrike,
    OnRope
};

/// A unit scrolls with its sector, or holds its place on the screen.
enum class UnitMode { InLevel, Hold };
enum class UnitState { Basic, Jump, Strike, DownJump, DownParachute, FreeFall };
enum class ControlBy { Ai, User };
enum class UnitBehavior { None, Stay, MoveLeft, MoveRight, Patrol, Jump, Atack };
enum class FlyDir { None, Up, Down };

enum class Hit { Across, TopOnly, Solid, Slowing = 4 };
enum class Terrain { Default, Ground, Falling };
enum class SimpleElementType { None, Taking, Anim, Rotate };
enum class SimpleElementAction { None, BigJump };

enum class SpeedLevel { Default, Up, Down };
enum class BackGroundType { Far = 1, Near, Static };
enum class TileDir { Top, Bottom, Left, Right };

/// The world's display layers. `Root` is the world root itself.
enum class Layer { GamePlay1, GamePlay2, Interface, BgFar, BgNear, Root };
enum class BringType { None, Front, Back };
/// Past which margins of the stage an element is destroyed.
enum class OutOfStage { All, OnlyLeft, None };

/// How a composite's children reach the screen.
enum class AddElementsMode {
    /// Through `createComposite`.
    Itself,
    /// Each as it comes near the screen.
    Gradually,
    /// All when the composite registers.
    Immediately
};

/// Where an element's animation is put.
enum class ElemContainer {
    /// In the current sector.
    InLevel,
    /// Beside the element, in its parent.
    InMainContainer,
    /// In the element's inner container.
    OwnObjContainer
};

/// The world's ids that are texts, because data files, layouts or the atlas name them.
namespace GameIDs {

using Id = std::string_view;

constexpr Id LEVEL_ELEMENT_BALL = "LevelElementBall";

constexpr Id PLAY_INTERFACE_FRUITS = "PlayInterfaceFruits";
constexpr Id PLAY_INTERFACE_STEPS = "PlayInterfaceSteps";
constexpr Id PLAY_INTERFACE_MODE_BAR = "PlayInterfaceModeBar";
constexpr Id PLAY_INTERFACE_MAGNET = "PlayInterfaceMagnet";
constexpr Id PLAY_INTERFACE_MODE_GHOST = "PlayInterfaceModeGhost";
constexpr Id PLAY_INTERFACE_BLACKSCREEN = "PlayInterfaceBlackScreen";

constexpr Id MODE_STRIKE = "ModeStrike";
constexpr Id MODE_BOROV = "ModeBorov";
constexpr Id MODE_FLY = "ModeFly";
constexpr Id MODE_TROLLEY = "ModeTrolley";
constexpr Id MODE_GHOST = "ModeGhost";
constexpr Id MODE_NONE = "ModeNone";

constexpr Id HERO_ANIMATION_WALK = "AssetUnitHeroWalk";
constexpr Id HERO_ANIMATION_JUMP = "AssetUnitHeroJump";
constexpr Id HERO_ANIMATION_DOWN_JUMP = "AssetUnitHeroDownJump";
constexpr Id HERO_ANIMATION_STRIKE = "AssetUnitHeroStrike";
constexpr Id HERO_ANIMATION_PARASHUTE = "AssetUnitHeroParashute";
constexpr Id HERO_ANIMATION_DEAD_LEFT_SMALLPL = "AssetUnitHeroDeadLeftSmallPl";
constexpr Id HERO_ANIMATION_DEAD_LEFT_BIGPL = "AssetUnitHeroDeadLeftBigPl";
constexpr Id HERO_ANIMATION_DEAD_DOWN = "AssetUnitHeroDeadDown";
constexpr Id HERO_ANIMATION_BOROV_WALK = "AssetUnitHeroBorovWalk";
constexpr Id HERO_ANIMATION_BOROV_JUMP = "AssetUnitHeroBorovJump";
constexpr Id HERO_ANIMATION_BOROV_JUMP_DOWN = "AssetUnitHeroBorovJumpDown";
constexpr Id HERO_ANIMATION_FLY = "AssetUnitHeroFly";
constexpr Id HERO_ANIMATION_TROLLEY = "AssetUnitHeroTrolley";
constexpr Id HERO_ANIMATION_WITH_TROLLEY_JUMP = "AssetUnitHeroWithTrolleyJump";
constexpr Id HERO_ANIMATION_TROLLEY_CRASH = "AssetUnitHeroCrashTrolley";
constexpr Id HERO_ANIMATION_CONV_STRIKE = "AssetUnitHeroConvStrike";
constexpr Id HERO_ANIMATION_HERO_ON_ROPE = "AssetUnitHeroOnRope";
constexpr Id HERO_ANIMATION_BOROV_PARSHUTE = "AssetUnitHeroBorovParashute";
constexpr Id HERO_ANIMATION_TROLLEY_PARSHUTE = "AssetUnitHeroForParashuteTrolley";

constexpr Id LEVEL_EXPLOSION_BOMB = "LevelExplosionBomb";
constexpr Id ANIMATION_DESTROY_STONE_BIG = "AnimationDestroyBigStone";
constexpr Id ANIMATION_DESTROY_STONE_SMALL = "AnimationDestroySmallStone";
constexpr Id ANIMATION_DESTROY_POST = "AnimationDestroyPost";
constexpr Id ANIMATION_DESTROY_BARREL = "AnimationDestroyBarrel";
constexpr Id ANIMATION_DESTROY_BOX = "AnimationDestroyBox";
constexpr Id ANIMATION_BUSH = "AnimationBush";
constexpr Id ANIMATION_CONVERSION = "AnimationConversion";
constexpr Id ANIMATION_WATER_SPLASH = "AnimationWaterSplash";
constexpr Id ANIMATION_HERO_HIT = "AnimationHitHero";
constexpr Id ANIMATION_SMOKE_BOSS = "AnimationSmokeBoss";
constexpr Id PARTICLE_ROCKET = "particle_rocket";

constexpr Id MENU_GAME = "AssetMenuGame";
constexpr Id POPUP_HELP = "AssetPopUpHelp";
constexpr Id POPUP_FAIL = "AssetPopUpFail";
constexpr Id POPUP_WIN = "AssetPopUpWin";
constexpr Id POPUP_CHOOSE_MODE = "AssetPopUpChooseMode";

constexpr Id BUTTON_CLOSE = "buttonClose";
constexpr Id BUTTON_RESTART = "buttonRestart";
constexpr Id BUTTON_LEVEL_UP = "buttonLevelUp";
constexpr Id BUTTON_LEVEL_DOWN = "buttonLevelDown";
constexpr Id BUTTON_RETURN = "buttonReturn";
constexpr Id BUTTON_COMPANY = "buttonCompany";
constexpr Id BUTTON_SURVIVE = "buttonSurvive";

constexpr Id TOUCH_ACTION_SET_TILE_STATE = "set_tile_state";

constexpr Id MARKER_START = "marker_start";
constexpr Id MARKER_END = "marker_end";

constexpr Id HELP_NAME_JUMP_UP = "jumpUp";
constexpr Id HELP_NAME_JUMP_DOWN = "jumpDown";
constexpr Id HELP_NAME_JUMP_PARASHUTE = "parashute";
constexpr Id HELP_NAME_JUMP_MODE_STRIKE = MODE_STRIKE;
constexpr Id HELP_NAME_JUMP_MODE_BOROV = MODE_BOROV;
constexpr Id HELP_NAME_JUMP_MODE_FLY = MODE_FLY;

/// A HUD widget's id without its prefix: "PlayInterfaceModeFly" gives "ModeFly". Any other id stays as it is.
constexpr Id getCorrectPlInterfaceId(Id id) {
    constexpr Id prefix = "PlayInterface";
    return id.find(prefix) == Id::npos ? id : id.substr(prefix.size());
}

} // namespace GameIDs

/// What the names of pictures and layouts have in front of a view's class name.
constexpr std::string_view assetPrefix = "Asset";

constexpr std::string_view withoutAssetPrefix(std::string_view name) {
    return name.starts_with(assetPrefix) ? name.substr(assetPrefix.size()) : name;
}

/// The five modes, without `None`.
constexpr std::array allModes{ModeId::Strike, ModeId::Borov, ModeId::Fly, ModeId::Trolley, ModeId::Ghost};

constexpr std::string_view modeName(ModeId mode) {
    constexpr std::array names{GameIDs::MODE_STRIKE,  GameIDs::MODE_BOROV, GameIDs::MODE_FLY,
                               GameIDs::MODE_TROLLEY, GameIDs::MODE_GHOST, GameIDs::MODE_NONE};
    return names[static_cast<std::size_t>(mode)];
}

/// The class name of the HUD widget that shows a mode. No widget has the trolley's, or that of `None`.
constexpr std::string_view modeWidgetName(ModeId mode) {
    constexpr std::array<std::string_view, 6> names{
        "PlayInterfaceModeStrike",  "PlayInterfaceModeBorov",           "PlayInterfaceModeFly",
        "PlayInterfaceModeTrolley", GameIDs::PLAY_INTERFACE_MODE_GHOST, "PlayInterface"};
    return names[static_cast<std::size_t>(mode)];
}

/// The mode that a mode's name or its widget's name stands for; nothing for any other text.
constexpr std::optional<ModeId> toModeId(std::string_view id) {
    for (const ModeId mode : allModes)
        if (modeName(mode) == GameIDs::getCorrectPlInterfaceId(id))
            return mode;
    return std::nullopt;
}

} // namespace scurrabel
