#pragma once

#include "bake/sound/audio.h"

#include <filesystem>
#include <string>
#include <vector>

namespace scurrabel {

/// The outside programs that make one sound, and a temporary folder for their files.
/// Each call throws `BakeError` with the program's own complaint.
class Studio {
public:
    explicit Studio(std::filesystem::path soundFont);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    /// A tune in ABC notation, in stereo, with all that rings on after its last beat.
    Audio perform(const std::string& abc) const;
    /// Seconds to the end of a tune's last bar. It must keep one tempo, and all its voices must end together.
    double duration(const std::string& abc) const;
    /// A mono sound in a room whose echo lasts from 0 to 100.
    Audio reverberate(Audio dry, double room) const;
    /// Ogg Vorbis, of a quality from 0 to 10.
    std::string encode(const Audio& audio, int quality) const;

private:
    /// Returns the path of the MIDI file.
    std::string transcribe(const std::string& abc) const;
    /// Runs a program from the PATH, without a shell, and returns all it printed.
    std::string run(std::vector<std::string> command) const;

    std::filesystem::path _soundFont;
    std::filesystem::path _folder;
};

} // namespace scurrabel
