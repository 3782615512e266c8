#pragma once

#include "world/model/game_ids.h"

namespace scurrabel {

class Unit;

/// Notes the key in the unit, and starts the clip that its mode has for that key. Without one the clip stays as it is.
void setHeroAnimation(Unit& unit, AnimKey animId);

/// The puff in which a hero unit appears or changes.
void createConversionAnimation(Unit& unit);
/// These two stay behind in the level.
void createHitAnimation(Unit& unit);
void createSplashAnimation(Unit& unit);

} // namespace scurrabel
