/*
 * Builds the level map's buttons from the current pack: the index of a level names its marker on
 * the map, and the button takes its place from that marker. A press arrives as an event that
 * carries the index. The handler makes it the current level first and only then sends its own
 * event, so a listener already reads the new choice.
 */
#include "game/games/selectlevel/select_level_engine.h"

#include "framework/depositary/virtual/virtual_display_object.h"
#include "game/games/game_engine.h"
#include "game/games/selectlevel/select_level_item.h"
#include "runtime/text.h"

#include <stdexcept>

namespace scurrabel {

GameSelectLevelEngine::GameSelectLevelEngine(Sprite& container, const VirtualDisplayObject& map) {
    GameEngine& engine = GameEngine::instance();
    const std::vector<LevelStructure>& levels = engine.getCurrentPack().levels;
    for (unsigned index = 0; index < levels.size(); ++index) {
        const VirtualDisplayObject* marker = map.getChildrenByName(concat("marker", index));
        if (!marker)
            throw std::runtime_error(concat("The level map has no marker", index));
        _items.push_back(
            container.addChild(make<GameSelectLevelItem>(engine.current_pack, index, *marker, levels[index])));
        _items.back()->addEventListener(GameSelectLevelItem::SELECT, *this, [this, &engine](const Event& event) {
            engine.current_level = event.dataAs<GameSelectLevelItem::Selection>().index;
            dispatchEventWith(SELECT_LEVEL);
        });
    }
}

void GameSelectLevelEngine::dispose() {
    retire();
    // The list is emptied before the loop, so a second call finds no buttons to remove.
    for (const auto& item : std::exchange(_items, {}))
        item->removeFromParent(true);
}

} // namespace scurrabel
