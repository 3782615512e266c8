#pragma once

#include "runtime/owner.h"

#include <functional>
#include <string>
#include <vector>

namespace scurrabel {

class Depositary;
class DisplayObject;
class ZelkinGameFrameworkAbstractForm;
class ZelkinGameFrameworkAbstractGate;

/// A class that data or the framework can ask for by name.
template <class Base>
struct NamedClass {
    std::string name;
    std::function<std::shared_ptr<Base>()> create;

    ///     FormClass::of<GameMainMenuForm>("com.vantorel.game.forms.GameMainMenuForm")
    ///     GateClass::of<GameGate>()
    template <class T>
    static NamedClass of(std::string_view name = T::NAME) {
        return {std::string(name), [] { return make<T>(); }};
    }
};

/// A depositary class's name only appears in the log.
using DepositaryClass = NamedClass<Depositary>;
using FormClass = NamedClass<ZelkinGameFrameworkAbstractForm>;
using GateClass = NamedClass<ZelkinGameFrameworkAbstractGate>;
using MainClass = NamedClass<DisplayObject>;

/// The last class of that name, or null.
template <class Base>
const NamedClass<Base>* findClass(const std::vector<NamedClass<Base>>& classes, std::string_view name) {
    for (auto entry = classes.rbegin(); entry != classes.rend(); ++entry)
        if (entry->name == name)
            return &*entry;
    return nullptr;
}

} // namespace scurrabel
