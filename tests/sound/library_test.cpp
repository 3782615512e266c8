/*
 * Decodes the finished sound library and measures it, so that loudness, loops and lengths are
 * checked on what players hear. `baked` picks sounds by a word in their name and gives each as one
 * list of samples per channel. The tests then compare peaks, which decide about clipping, and mean
 * power in dB, which stands for loudness. Music and effects are weighted with the two volumes
 * below wherever they sound together.
 */
#include "runtime/bundle.h"

#include <gtest/gtest.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <stdexcept>

namespace scurrabel {
namespace {

constexpr std::size_t rate = 44100;
// Whole samples: 44100 / 1000 is cut to 44, so 100 of these are 4400 samples, a little under 100
// ms.
constexpr std::size_t millisecond = rate / 1000;
constexpr double musicVolume = 0.45;
constexpr double effectVolume = 0.5;

using Channel = std::vector<float>;
using Sound = std::vector<Channel>;

// The bytes are taken by value because `fmemopen` wants a buffer it may write to, and they must
// last until `ov_clear`, which also closes the stream.
Sound decode(std::string bytes) {
    OggVorbis_File file;
    if (ov_open(fmemopen(bytes.data(), bytes.size(), "rb"), &file, nullptr, 0) != 0 || ov_info(&file, 0)->rate != rate)
        throw std::runtime_error("not Ogg Vorbis at 44.1 kHz");
    Sound sound(ov_info(&file, 0)->channels);
    float** block = nullptr;
    // The count is per channel. Zero at the end and a negative error both stop the loop. The block
    // belongs to the decoder and is overwritten by the next read, hence the copy.
    for (long count = 0; (count = ov_read_float(&file, &block, rate, nullptr)) > 0;)
        for (std::size_t i = 0; i < sound.size(); ++i)
            sound[i].insert(sound[i].end(), block[i], block[i] + count);
    ov_clear(&file);
    return sound;
}

/// The baked sounds whose names hold this word.
std::map<std::string, Sound> baked(std::string_view word) {
    std::ifstream file(SOUND_LIBRARY, std::ios::binary);
    const Bundle library = Bundle::parse(std::string(std::istreambuf_iterator(file), {})).value();
    std::map<std::string, Sound> sounds;
    for (const std::string& name : library.names())
        if (name.find(word) != std::string::npos)
            sounds[name] = decode(*library.find(name));
    // Without this a misspelt word would let the loops in the tests pass over nothing.
    if (sounds.empty())
        throw std::runtime_error("no such sounds");
    return sounds;
}

// The greatest distance from zero: samples between -0.8 and 0.5 give 0.8. The span must not be
// empty.
double peak(std::span<const float> samples) {
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    return std::max(-*lowest, *highest);
}

double highestPeak(const std::map<std::string, Sound>& sounds) {
    double highest = 0;
    for (const auto& [name, sound] : sounds)
        for (const Channel& channel : sound)
            highest = std::max(highest, peak(channel));
    return highest;
}

/// The mean power in dB.
double level(std::span<const float> samples) {
    double sum = 0;
    for (const double sample : samples)
        sum += sample * sample;
    // A sine at full scale has a mean square of 0.5 and so about -3 dB. Pure silence gives minus
    // infinity.
    return 10 * std::log10(sum / static_cast<double>(samples.size()));
}

// The level of the loudest 4400 samples, found with a window that moves on by a tenth of its
// length. A plain mean over the whole effect would make one with a long tail seem soft.
double loudestMoment(Channel channel) {
    constexpr std::size_t moment = 100 * millisecond;
    // Silence at the end gives even the shortest effect a full window. One that fills only half of
    // it is rated 3 dB lower. The channel is a copy, so the caller's samples stay as they are.
    channel.resize(channel.size() + moment);
    double loudest = -100;
    for (std::size_t start = 0; start + moment < channel.size(); start += moment / 10)
        loudest = std::max(loudest, level(std::span(channel).subspan(start, moment)));
    return loudest;
}

TEST(SoundLibrary, IsSmallAndLeavesRoomForFourEffectsOverATune) {
    EXPECT_LE(std::filesystem::file_size(SOUND_LIBRARY), 2'500'000U);
    // The worst case, with all peaks at the same moment. Music peaking at 0.8 takes 0.36, which
    // leaves 0.64 for four effects at half volume, so each may peak just below 0.32.
    EXPECT_LT(musicVolume * highestPeak(baked("Music")) + 4 * effectVolume * highestPeak(baked("Sound")), 1);
}

TEST(SoundLibrary, TunesLoopWithoutAStepOrAGap) {
    for (const auto& [name, tune] : baked("Music")) {
        SCOPED_TRACE(name);
        for (const Channel& channel : tune) {
            ASSERT_GE(channel.size(), 45 * rate);
            // In a loop the first sample follows the last, and a jump between them would click.
            EXPECT_LT(std::abs(channel.front() - channel.back()), 0.01);
            const std::span samples(channel);
            // Measured against the tune's own mean, so that a soft tune is not taken for a gap.
            const double floor = level(samples) - 25;
            EXPECT_GT(level(samples.last(10 * millisecond)), floor);
            EXPECT_GT(level(samples.first(2 * millisecond)), floor) << "the end does not ring on into the start";
        }
    }
}

TEST(SoundLibrary, EffectsAreShortStartAtOnceAndEndInSilence) {
    const auto effects = baked("Sound");
    for (const auto& [name, effect] : effects) {
        SCOPED_TRACE(name);
        const std::span samples(effect[0]);
        ASSERT_GT(samples.size(), 50 * millisecond);
        EXPECT_LT(samples.size(), 3 * rate);
        // Leading silence would delay the effect after the event that it belongs to.
        EXPECT_GT(peak(samples.first(10 * millisecond)), peak(samples) / 20);
        EXPECT_LT(std::abs(samples.back()), 0.003);
    }
    // The falling gate asks for its second sound half a second later, and a busy channel would drop it.
    EXPECT_LT(effects.at("AssetSound18")[0].size(), 450 * millisecond);
}

TEST(SoundLibrary, EffectsAreHeardOverTheMusicAndTheCommonestAreTheSoftest) {
    // The volumes differ, so the music is shifted to the scale of the effects: 20 * log10(0.45 /
    // 0.5) is about -0.9 dB. Effect levels can then be compared with it directly.
    const double music =
        level(baked("AssetGameMusic").begin()->second[0]) + 20 * std::log10(musicVolume / effectVolume);
    EXPECT_NEAR(level(baked("AssetMenuMusic").begin()->second[0]), music, 3);

    std::map<std::string, double> levels;
    for (const auto& [name, effect] : baked("Sound")) {
        levels[name] = loudestMoment(effect[0]) - music;
        EXPECT_GT(levels[name], -3) << name;
        EXPECT_LT(levels[name], 12) << name;
    }
    // Each frequent sound must lie more than 2 dB below each rarer one: at 3 dB over the music,
    // the rarer ones have to exceed 5.
    for (const char* fruitOrJump : {"AssetSound02", "AssetSound03", "AssetSound08"})
        for (const char* rarer : {"AssetSound01", "AssetSound05", "AssetSound12", "AssetSound13", "AssetSound20",
                                  "AssetSound23", "AssetSound30", "AssetSoundWin"})
            EXPECT_LT(levels.at(fruitOrJump) + 2, levels.at(rarer)) << fruitOrJump << " against " << rarer;
}

} // namespace
} // namespace scurrabel
