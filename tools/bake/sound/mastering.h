#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/studio.h"

#include <string>

namespace scurrabel {

/// A tune in ABC notation as a seamless stereo loop in Ogg Vorbis, as loud as every other tune.
std::string masterTune(const std::string& abc, const Studio& studio);
/// A recipe as a mono effect in Ogg Vorbis, which starts at once and is as loud as the recipe asks.
std::string masterEffect(const SoundRecipe& recipe, const Studio& studio);

} // namespace scurrabel
