#pragma once

#include "framework/forms/abstract_form.h"

#include <initializer_list>
#include <stdexcept>

namespace scurrabel {

/// What several of the game's forms do alike.
class GameForm : public ZelkinGameFrameworkAbstractForm {
protected:
    /// What a lookup found of the things that the form cannot do without. Throws `std::runtime_error` for null; the
    /// log names what is missing.
    template <class Pointer>
    auto& required(const Pointer& found) const {
        if (!found)
            throw std::runtime_error("The form '" + formStructure().name + "' lacks a part of its layout");
        return *found;
    }

    /// The items become invisible, and so take no touches.
    void hideItems(std::initializer_list<std::string_view> names);

    /// The buttons "ios" and "google" lead to the game's store pages, which only a browser has a use for.
    void hideStoreButtonsOnDevice();
    static void followStoreButton(std::string_view buttonName);

    /// Goes to where the current pack's levels are chosen.
    static void leaveLevel();
};

} // namespace scurrabel
