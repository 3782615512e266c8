#pragma once

#include "bake/sound/audio.h"
#include "bake/sound/recipe.h"
#include "bake/sound/studio.h"

namespace scurrabel {

/// A recipe's layers mixed in mono, in its room, at no particular level. Throws when a layer is silent.
Audio synthesise(const SoundRecipe& recipe, const Studio& studio);

} // namespace scurrabel
