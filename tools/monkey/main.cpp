/*
 * The command line of the random player: reads pairs of option and value, runs one `Monkey` to its
 * end and prints what it did and how fast. The exit status is `EXIT_SUCCESS` without a failure,
 * `EXIT_FAILURE` for a failed run, and 2 for an exception that reaches `main`, such as the one for
 * a bad option. A failure is printed with a command line made from the same options, cut at the
 * failing frame.
 */
#include "monkey/monkey.h"
#include "runtime/parse.h"
#include "runtime/text.h"

#include <chrono>
#include <cstdio>
#include <span>

namespace scurrabel {
namespace {

constexpr const char* usage =
    "usage: scurrabel-monkey [--seed N] [--frames N] [--device ios|ios-slow|android|browser] [--screen WxH]";

double count(std::string_view text, double atMost) {
    const double value = toNumber(text);
    // Written as one condition that must hold, so that a NaN is refused too: every comparison with
    // it is false.
    if (!(value >= 0 && value <= atMost && value == std::floor(value)))
        throw std::invalid_argument(concat("'", text, "' is not a count"));
    return value;
}

MonkeyOptions readOptions(std::span<char*> words) {
    MonkeyOptions options;
    for (std::size_t at = 0; at < words.size(); at += 2) {
        // In `--seed 5 --frames` the last option is met at 2 of 3 words and has no value.
        if (at + 1 >= words.size())
            throw std::invalid_argument(usage);
        const std::string_view name = words[at];
        const std::string_view value = words[at + 1];
        // A double holds each whole number up to 2 to the 53rd exactly, so a seed in that range
        // survives the way through `count`.
        if (name == "--seed")
            options.seed = static_cast<std::uint64_t>(count(value, 0x1p53));
        else if (name == "--frames")
            options.frames = static_cast<long>(count(value, 1e12));
        else if (name == "--device")
            options.device = value;
        else if (name == "--screen")
            options.screen = value;
        else
            throw std::invalid_argument(usage);
    }
    return options;
}

void print(const MonkeyOptions& options, const MonkeyReport& report, double seconds) {
    std::string forms;
    for (const auto& [name, times] : report.forms)
        forms += concat(" ", name.empty() ? "(none)" : name, "=", times);
    std::printf("seed %llu: %ld frames in %.1f s (%.0f a second), %d starts\n",
                static_cast<unsigned long long>(options.seed), report.frames, seconds, report.frames / seconds,
                report.starts);
    std::printf("  %ld taps, %ld touches, %ld keys, %ld pauses, %ld runs finished, %ld saves checked\n", report.taps,
                report.touches, report.keys, report.pauses, report.finishes, report.savedChanges);
    std::printf("  forms:%s\n", forms.c_str());
    if (report.failure)
        std::printf("FAILED in frame %ld: %s\n  replay: scurrabel-monkey --seed %llu --frames %ld%s%s%s%s\n",
                    report.failedFrame, report.failure->c_str(), static_cast<unsigned long long>(options.seed),
                    report.failedFrame, options.device.empty() ? "" : " --device ", options.device.c_str(),
                    options.screen.empty() ? "" : " --screen ", options.screen.c_str());
    else
        std::printf("  no failure\n");
}

} // namespace
} // namespace scurrabel

int main(int count, char** words) {
    using namespace scurrabel;
    try {
        const MonkeyOptions options = readOptions({words + 1, words + count});
        // The result is dropped. If the call throws on these names, the exit status is 2; thrown
        // from within `run`, the same error would count as a failure of the game.
        if (!options.device.empty())
            deviceWithScreen(options.device, options.screen.empty() ? Monkey::screens[0] : options.screen);
        const auto begun = std::chrono::steady_clock::now();
        Monkey monkey(options);
        const MonkeyReport report = monkey.run();
        print(options, report, std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
        return report.failure ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
