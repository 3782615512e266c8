#pragma once

#include "runtime/event_dispatcher.h"

namespace scurrabel {

/// What the world's managers tell each other outside the bus. It never bubbles.
struct GameEvents : Event {
    static constexpr std::string_view CHANGE_LEVEL = "change_level";
    static constexpr std::string_view TEMP_DELAY_FINISHED = "temp_delay_finished";
    static constexpr std::string_view REMOVE_TRIGGERED_HANDLER = "remove_triggered_handler";
    static constexpr std::string_view OBJECT_UPDATED = "object_updated";
    static constexpr std::string_view BRING_TO_FRONT = "bring_to_front";
    static constexpr std::string_view ACTIVATE_MODE = "activate_mode";
    static constexpr std::string_view DELAY_MODE = "delay_mode";
    /// These two share their text; the dispatcher tells them apart.
    static constexpr std::string_view HERO_FALLEN = "hero_fallen";
    static constexpr std::string_view UPDATE_STORAGE = "hero_fallen";
    static constexpr std::string_view UNIT_GRAVITY_STATE = "unit_gravity_state";
    static constexpr std::string_view HERO_DEAD = "hero_dead";
    static constexpr std::string_view FLY_HERO = "fly_hero";
    static constexpr std::string_view CREATE_NEW_BG = "create_new_bg";
    static constexpr std::string_view RETURN_TO_MAIN_MENU = "return_to_main_menu";
    static constexpr std::string_view LEVEL_COMPLETED = "level_completed";
    static constexpr std::string_view DISABLE_MODES = "disable_modes";
    static constexpr std::string_view BOSS_CATCH_HERO = "boss_catch_hero";
    static constexpr std::string_view CREATE_HELP_CLOUD = "create_help_cloud";
    static constexpr std::string_view REMOVE_HELP_CLOUD = "remove_help_cloud";
    static constexpr std::string_view CHECK_HELP_CONDITIONS = "check_help_conditions";

    explicit GameEvents(std::string_view type, std::any data = {}) : Event(type, false, std::move(data)) {}
};

} // namespace scurrabel
