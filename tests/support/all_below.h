#pragma once

#include "display/sprite.h"

#include <vector>

namespace scurrabel {

/// Every object of that type below the parent, in drawing order.
template <class T>
std::vector<T*> allBelow(const Sprite& parent) {
    std::vector<T*> found;
    for (const auto& child : parent.children()) {
        if (auto* match = dynamic_cast<T*>(child.get()))
            found.push_back(match);
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            for (T* below : allBelow<T>(*sprite))
                found.push_back(below);
    }
    return found;
}

} // namespace scurrabel
