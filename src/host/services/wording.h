#pragma once

#include <string>
#include <string_view>

namespace scurrabel {

/// A text of the stand-ins, in the game's three languages.
struct Wording {
    std::string_view english;
    std::string_view ukrainian;
    std::string_view russian;

    /// In the language that the forms speak now.
    std::string text() const;
};

} // namespace scurrabel
