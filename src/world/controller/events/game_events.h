#pragma once

#include <string_view>

namespace scurrabel {

/// The events with which the world's managers talk to each other outside the bus. None of them bubbles.
namespace GameEvents {

constexpr std::string_view CHANGE_LEVEL = "change_level";
constexpr std::string_view TEMP_DELAY_FINISHED = "temp_delay_finished";
constexpr std::string_view REMOVE_TRIGGERED_HANDLER = "remove_triggered_handler";
constexpr std::string_view OBJECT_UPDATED = "object_updated";
constexpr std::string_view BRING_TO_FRONT = "bring_to_front";
constexpr std::string_view ACTIVATE_MODE = "activate_mode";
constexpr std::string_view DELAY_MODE = "delay_mode";
/// These two share their text; the dispatcher tells them apart.
constexpr std::string_view HERO_FALLEN = "hero_fallen";
constexpr std::string_view UPDATE_STORAGE = "hero_fallen";
constexpr std::string_view UNIT_GRAVITY_STATE = "unit_gravity_state";
constexpr std::string_view HERO_DEAD = "hero_dead";
constexpr std::string_view FLY_HERO = "fly_hero";
constexpr std::string_view CREATE_NEW_BG = "create_new_bg";
constexpr std::string_view RETURN_TO_MAIN_MENU = "return_to_main_menu";
constexpr std::string_view LEVEL_COMPLETED = "level_completed";
constexpr std::string_view DISABLE_MODES = "disable_modes";
constexpr std::string_view BOSS_CATCH_HERO = "boss_catch_hero";
constexpr std::string_view CREATE_HELP_CLOUD = "create_help_cloud";
constexpr std::string_view REMOVE_HELP_CLOUD = "remove_help_cloud";
constexpr std::string_view CHECK_HELP_CONDITIONS = "check_help_conditions";

} // namespace GameEvents

} // namespace scurrabel
