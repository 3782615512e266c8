#pragma once

#include "runtime/event_dispatcher.h"

namespace scurrabel {

class Sprite;
struct FormStructure;

/// The events of the facade's bus.
struct ZelkinGameFrameworkEvent : Event {
    /// The depositaries are ready and the first form is about to open.
    static constexpr std::string_view FRAMEWORK_INI = "framework_ini";
    static constexpr std::string_view FRAMEWORK_CHANGE_LANGUAGE = "framework_change_language";
    static constexpr std::string_view FRAMEWORK_FORM_MANAGER_READY = "framework_form_manager_ready";
    static constexpr std::string_view FRAMEWORK_DEPOSITARY_READY = "framework_depositary_ready";
    /// With `DepositaryProgress`.
    static constexpr std::string_view FRAMEWORK_DEPOSITARY_PROGRESS = "framework_depositary_progress";
    /// With `ContainersReady`.
    static constexpr std::string_view GLIMMET_CONTAINERS_READY = "framework_form_containers_ready";
    static constexpr std::string_view GLIMMET_ACTIVE = "glimmet_active";
    /// Not the text of the addons' event of the same name.
    static constexpr std::string_view GLIMMET_DIACTIVATE = "glimmet_diactivate";
    static constexpr std::string_view GATE_START = "game_gate_start";
    static constexpr std::string_view GATE_CLOSE = "game_gate_close";
    static constexpr std::string_view GATE_FINISH = "game_gate_finish";
    /// With `FormOpen` and `FormClose` on the bus, then without data on the form itself.
    static constexpr std::string_view FORM_OPEN = "game_form_open";
    static constexpr std::string_view FORM_CLOSE = "game_form_close";
    /// With `FormAction`, on the form only.
    static constexpr std::string_view FORM_ACTION = "game_form_action";

    using Event::Event;
};

struct DepositaryProgress {
    /// The share of the queued depositaries that has loaded, from 0 to 1.
    double progress;
};

struct ContainersReady {
    std::shared_ptr<Sprite> form;
    std::shared_ptr<Sprite> gate;
};

struct FormOpen {
    std::shared_ptr<const FormStructure> structure;
};

struct FormClose {
    std::string name;
    std::shared_ptr<const FormStructure> structure;
    /// What was given to the form's `close`.
    std::any value;
};

struct FormAction {
    /// The name of the button.
    std::string value;
};

} // namespace scurrabel
