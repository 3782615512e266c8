#pragma once

#include "runtime/event_dispatcher.h"

namespace scurrabel {

class GameSelectLevelItem;
class Sprite;
class VirtualDisplayObject;

/// Puts a button for each level of the current pack on its marker of the map.
class GameSelectLevelEngine : public EventDispatcher {
public:
    /// A level was chosen, and is the current level now.
    static constexpr std::string_view SELECT_LEVEL = "select_level";

    /// Throws `std::runtime_error` when the map lacks a level's marker.
    GameSelectLevelEngine(Sprite& container, const VirtualDisplayObject& map);
    void dispose();

private:
    std::vector<std::shared_ptr<GameSelectLevelItem>> _items;
};

} // namespace scurrabel
