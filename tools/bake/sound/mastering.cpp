#include "bake/sound/mastering.h"

#include "bake/files.h"
#include "bake/sound/synthesis.h"

namespace scurrabel {
namespace {

// The game plays a tune at 0.45 and effects at 0.5. With these peaks four effects over a tune reach 0.9 of full
// scale, and the rest is left for the overshoot of the encoding.
constexpr double tuneCeiling = 0.4;
constexpr double effectCeiling = 0.36;

constexpr double tuneLoudness = -22;
/// An effect is judged by its loudest moment, of about the length over which the ear sums.
constexpr double effectMomentSeconds = 0.2;

constexpr int tuneQuality = 3;
constexpr int effectQuality = 6;

} // namespace

std::string masterTune(const std::string& abc, const Studio& studio) {
    const double seconds = studio.duration(abc);
    Audio audio = studio.perform(abc);
    if (seconds == 0 || audio.peak() == 0)
        throw BakeError("the tune is silent");
    audio.wrap(framesIn(seconds));
    audio.amplify(gainOf(tuneLoudness - audio.loudness(seconds)));
    audio.limit(tuneCeiling, true);
    return studio.encode(audio, tuneQuality);
}

std::string masterEffect(const SoundRecipe& recipe, const Studio& studio) {
    Audio audio = synthesise(recipe, studio);
    audio.trim();
    audio.amplify(gainOf(recipe.loudness - audio.loudness(effectMomentSeconds)));
    audio.limit(effectCeiling, false);
    return studio.encode(audio, effectQuality);
}

} // namespace scurrabel
