/*
 * Pads an effect's number to two digits, so Banana plays "AssetSound01" and Bush "AssetSound35".
 */
#include "world/utils/world_sounds.h"

#include "game/depositary/depositaries.h"
#include "runtime/text.h"

namespace scurrabel {

void playSound(Sfx effect) {
    const int number = static_cast<int>(effect);
    playEffect(concat("AssetSound", number / 10, number % 10));
}

} // namespace scurrabel
