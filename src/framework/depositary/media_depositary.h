#pragma once

#include "framework/depositary/depositary.h"
#include "runtime/sound.h"

#include <map>
#include <optional>

namespace scurrabel {

/// A store of sounds, from a bundle that maps class names to Ogg Vorbis files.
class ZelkinGameFrameworkAbstractMediaDepositary : public Depositary {
public:
    /// The library is given by its bytes or by its address. With neither, the depositary is complete at once.
    explicit ZelkinGameFrameworkAbstractMediaDepositary(std::string_view name,
                                                        std::optional<std::string_view> library = {},
                                                        std::string path = {});

    /// Loads the library, as the constructor does.
    void ini();
    std::optional<Sound> getMedia(std::string_view className) const;

private:
    void open(std::optional<std::string> bytes);

    std::optional<std::string_view> _library;
    std::string _stPath;
    std::optional<std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>> _clips;
};

} // namespace scurrabel
