/*
 * Plays sounds through the real SdlAudio with SDL's disk driver, which writes the mixed samples to
 * a file instead of a device. Each test makes sine clips with tone, keeps the mixer going with
 * playOut or awaitOutput, and measures what output returns. output closes the mixer, so it has to
 * come last.
 */
#include "drive/driver.h"
#include "framework/framework.h"
#include "framework/media/music.h"
#include "host/native/machine.h"
#include "host/sdl/sdl_audio.h"
#include "support/temporary_folder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace scurrabel {
namespace {

// Matches one frame of the output file, two interleaved 16-bit samples, so that output can copy
// the bytes straight in.
struct StereoSample {
    std::int16_t left, right;
};

/// The real mixer, writing what it would play into a file.
class Mixer : public testing::Test {
protected:
    Mixer() {
        // SDL reads these variables when it opens its audio, so they must be set before the mixer
        // is created.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder.path / "output.raw").c_str(), 1);
        audio.emplace(std::launch::async);
    }

    /// A quarter of a second of a sine, a whole number of waves long.
    std::shared_ptr<AudioClip> tone(int hertz) {
        const std::string file = folder.path / "tone.ogg";
        // At 200 Hz a quarter of a second holds 50 waves in 11025 samples per side, so repeats
        // join smoothly. The volume of 0.5 gives a peak of about 16384, from which the tests
        // derive their levels, and -D keeps dither noise out.
        const std::string command =
            "sox -D -n -r 44100 -c 2 -C 10 '" + file + "' synth 0.25 sine " + std::to_string(hertz) + " vol 0.5";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return audio->load("tone", readWholeFile(file).value_or(""));
    }

    void playOut(const Voice& voice) {
        while (!voice.finished()) {
            audio->update();
            SDL_Delay(5);
        }
    }

    /// Returns once the mixer has written some more.
    void awaitOutput() {
        const auto size = [this] { return std::filesystem::file_size(folder.path / "output.raw"); };
        // Goes on while a clip is still being decoded, even if the file has grown, since that may
        // be nothing but silence.
        for (const auto before = size(); size() == before || audio->isDecoding(); SDL_Delay(2))
            audio->update();
    }

    /// Closes the mixer, and gives its output from the first sound to the last.
    std::vector<StereoSample> output() {
        audio.reset();
        const std::string bytes = readWholeFile(folder.path / "output.raw").value_or("");
        std::vector<StereoSample> samples(bytes.size() / sizeof(StereoSample));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(StereoSample));
        const auto sounds = [](StereoSample sample) { return sample.left != 0 || sample.right != 0; };
        // Cuts the silent tail first, then the silent start. If every sample is zero, this first
        // erase already empties the list.
        samples.erase(std::find_if(samples.rbegin(), samples.rend(), sounds).base(), samples.end());
        samples.erase(samples.begin(), std::find_if(samples.begin(), samples.end(), sounds));
        return samples;
    }

    // Declared before audio, so that the mixer is destroyed first and still has its folder when it
    // closes the file.
    TemporaryFolder folder;
    std::optional<SdlAudio> audio;
};

TEST_F(Mixer, LoopsWithoutAGapAtTheGivenVolumeAndPan) {
    playOut(*tone(200)->play(0, 3, {.volume = 0.5, .pan = -0.5}));

    const std::vector<StereoSample> samples = output();
    EXPECT_NEAR(samples.size(), 3 * 11025, 3);
    int left = 0, right = 0, steepest = 0;
    for (std::size_t at = 1; at < samples.size(); ++at) {
        left = std::max<int>(left, samples[at].left);
        right = std::max<int>(right, samples[at].right);
        steepest = std::max(steepest, std::abs(samples[at].left - samples[at - 1].left));
    }
    // Half of the peak of 16384 is 8192, and the pan of -0.5 halves the right side again to 4096.
    // A gap or click at a loop's seam would show as a step far above the sine's own.
    EXPECT_NEAR(left, 8192, 200);
    EXPECT_NEAR(right, 4096, 200);
    EXPECT_LT(steepest, 500) << "the sine's own steepest step is 233";
}

TEST_F(Mixer, CrossFadesTheGamesMusic) {
    {
        // The block ends the game before output closes the mixer that its music plays on.
        Driver game;
        game.until("main_menu");
        // One tune on each side, so that the output shows both.
        for (const double pan : {-1, 1}) {
            framework().music().play(Sound(toText(pan), tone(200)), 0, pan, 1, 10);
            for (int tick = 0; tick < 25; ++tick) {
                // Waiting for output before every two frames keeps the game's clock in step with
                // the mixer, so the fade is spread over many written pieces.
                awaitOutput();
                game.frames(2);
            }
        }
    }

    const std::vector<StereoSample> samples = output();
    // One peak per 441 samples, or 10 ms, which at 200 Hz is two full waves, so each window
    // contains a crest.
    std::vector<std::pair<int, int>> peaks(samples.size() / 441);
    for (std::size_t at = 0; at < peaks.size() * 441; ++at) {
        auto& [left, right] = peaks[at / 441];
        left = std::max<int>(left, samples[at].left);
        right = std::max<int>(right, samples[at].right);
    }
    constexpr int full = static_cast<int>(0.45 * 16384);
    const auto halfway = [](int peak) { return peak > full / 3 && peak < full * 2 / 3; };
    // Some window must have both sides between a third and two thirds of full, about 2457 to 4914,
    // which shows that the two tunes overlap while fading.
    EXPECT_TRUE(std::any_of(peaks.begin(), peaks.end(), [&](auto p) { return halfway(p.first) && halfway(p.second); }));
    // Pairs compare by their first member, so this finds the loudest left peak.
    EXPECT_NEAR(std::max_element(peaks.begin(), peaks.end())->first, full, 200);
    EXPECT_EQ(peaks.back().first, 0);
    EXPECT_NEAR(peaks.back().second, full, 200);
}

TEST_F(Mixer, StartsFromAPosition) {
    playOut(*tone(200)->play(150, 0, {}));
    // Starting 150 ms into a clip of 250 ms leaves 100 ms, or 4410 samples.
    EXPECT_NEAR(output().size(), 4410, 3);
}

} // namespace
} // namespace scurrabel
