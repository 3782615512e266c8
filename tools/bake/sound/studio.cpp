/*
 * Runs command-line audio programs as child processes and passes data between them through files
 * in a private temporary folder. ABC text becomes MIDI first; from there it is either rendered to
 * float samples or listed as text events to find its length. Samples travel as headerless data, so
 * rate, channel count and sample type must agree on both sides of each exchange. File names in the
 * folder are fixed, so a later call overwrites an earlier one's files, and calls on one object
 * must not overlap.
 */
#include "bake/sound/studio.h"

#include "bake/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace scurrabel {
namespace {

// Handed to the synthesiser, the reverb and the encoder alike, because none of the raw files
// between them states its rate.
const std::string rate = std::to_string(bakedSampleRate);

// Must equal the ticks per quarter note in abc2midi's files, since `duration` divides by it.
constexpr long ticksPerBeat = 480;
/// abc2midi ends each track a few ticks late, by less than this sixteenth note.
constexpr long tickGrid = ticksPerBeat / 4;

constexpr double reverbTailSeconds = 1.5;
/// sox clips at full scale, so what it gets is kept well below.
constexpr double reverbInputPeak = 0.25;

// The caller supplies the channel count, as the file holds nothing but 32-bit floats. Leftover
// bytes too few for a whole float are dropped.
Audio readSamples(const std::filesystem::path& file, std::size_t channels) {
    const std::string bytes = readFile(file);
    Audio audio{channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::copy_n(bytes.data(), audio.samples.size() * sizeof(float), reinterpret_cast<char*>(audio.samples.data()));
    return audio;
}

template <typename Sample>
void writeSamples(const std::filesystem::path& file, const std::vector<Sample>& samples) {
    writeFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sample)});
}

} // namespace

Studio::Studio(std::filesystem::path soundFont) : _soundFont(std::move(soundFont)) {
    // mkdtemp replaces the X's in place, so this has to be a writable string; afterwards it holds
    // the real folder name.
    std::string pattern = std::filesystem::temp_directory_path() / "scurrabel-sound-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    _folder = pattern;
}

Studio::~Studio() {
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

Audio Studio::perform(const std::string& abc) const {
    // FluidSynth would quietly take another bank instead.
    if (!std::filesystem::is_regular_file(_soundFont))
        throw BakeError("the sound bank " + _soundFont.string() + " is missing");
    const std::string output = _folder / "performance.raw";
    // The empty configuration file keeps a user's own FluidSynth settings out of the bake. Raw
    // float output is what `readSamples` expects.
    run({"fluidsynth",   "-niq",
         "-f",           "/dev/null",
         "-o",           "synth.dynamic-sample-loading=1",
         "-o",           "synth.reverb.room-size=0.55",
         "-o",           "synth.reverb.damp=0.35",
         "--chorus=0",   "-r",
         rate,           "-T",
         "raw",          "-O",
         "float",        "-F",
         output,         _soundFont,
         transcribe(abc)});
    return readSamples(output, 2);
}

double Studio::duration(const std::string& abc) const {
    std::vector<long> ends;
    std::set<long> tempos;
    std::istringstream events(run({"mftext", transcribe(abc)}));
    for (std::string event; std::getline(events, event);) {
        // mftext puts the event's time after the first equals sign and a tempo's value after the
        // last, hence `find` below for one and `rfind` for the other.
        const auto numberAfter = [&](std::size_t equals) { return std::stol(event.substr(equals + 1)); };
        if (event.ends_with("Meta event, end of track"))
            ends.push_back(numberAfter(event.find('=')) / tickGrid * tickGrid);
        else if (event.find("Tempo, microseconds") != std::string::npos)
            tempos.insert(numberAfter(event.rfind('=')));
    }
    // A set, so the same tempo stated twice still counts as one; no tempo at all is refused too.
    if (tempos.size() != 1)
        throw BakeError("a tune must keep one tempo");
    // The first of several tracks holds the tempo and no voice.
    if (ends.empty() || (ends.size() > 1 && std::set(ends.begin() + 1, ends.end()).size() != 1))
        throw BakeError("the voices do not end together");
    // Ticks to beats to seconds: an end at 1925 was cut to 1920, which is 4 beats, and at 500000
    // microseconds a beat that gives 2 seconds.
    return static_cast<double>(ends.back()) / ticksPerBeat * static_cast<double>(*tempos.begin()) / 1e6;
}

Audio Studio::reverberate(Audio dry, double room) const {
    const std::string input = _folder / "dry.f32", output = _folder / "wet.f32";
    dry.amplify(reverbInputPeak / dry.peak());
    // sox ends its output with its input, so silence is appended for the echo to ring out in.
    // Adding frames as samples is right for mono alone.
    dry.samples.resize(dry.samples.size() + framesIn(reverbTailSeconds));
    writeSamples(input, dry.samples);
    const std::string size = std::to_string(room), damping = "60", stereoDepth = "0", delay = "8", wetGain = "-3";
    // `-R` makes sox use the same random numbers in each run. The room size serves twice, as the
    // reverberance and as the room scale.
    run({"sox", "-R", "-r", rate, "-c", "1", input, output, "reverb", size, damping, size, stereoDepth, delay,
         wetGain});
    return readSamples(output, 1);
}

std::string Studio::encode(const Audio& audio, int quality) const {
    const std::string input = _folder / "master.raw", output = _folder / "master.ogg";
    std::vector<std::int16_t> words;
    // Clamping comes first because a louder sample would not fit 16 bits. Full scale maps to 32767
    // and -32767.
    for (const float sample : audio.samples)
        words.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX)));
    // oggenc takes raw input as 16-bit words unless told otherwise.
    writeSamples(input, words);
    // A fixed serial number replaces oggenc's random one, so equal samples give equal bytes.
    run({"oggenc", "--quiet", "--raw", "--raw-rate", rate, "--raw-chan", std::to_string(audio.channels), "--serial",
         "1", "--quality", std::to_string(quality), "--output", output, input});
    return readFile(output);
}

std::string Studio::transcribe(const std::string& abc) const {
    const std::string input = _folder / "tune.abc";
    std::string output = _folder / "tune.mid";
    writeFile(input, abc);
    // abc2midi carries on after a wrong note or a short bar, and exits with success.
    std::istringstream messages(run({"abc2midi", input, "-o", output}));
    for (std::string message; std::getline(messages, message);)
        if (message.starts_with("Error") || message.starts_with("Warning"))
            throw BakeError(message);
    if (!std::filesystem::exists(output))
        throw BakeError("there is no tune in it");
    return output;
}

std::string Studio::run(std::vector<std::string> command) const {
    // These point into the strings of `command`, which must stay unchanged until the spawn; it is
    // taken by value because the call wants writable characters.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = _folder / "log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Has to follow the opening of the log, so that errors land in the same file as normal output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error code and does not report through errno.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

    int status = 0;
    // A non-zero status covers a failing exit code as well as death by a signal. The log is read
    // after the wait, when it is complete.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw BakeError(command[0] + " failed: " + readFile(log));
    return readFile(log);
}

} // namespace scurrabel
