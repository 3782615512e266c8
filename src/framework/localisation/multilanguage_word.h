#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace scurrabel {

/// A word id with its text in each language that has one.
struct ZelkinGameFrameworkMultilanguageWord {
    using Text = std::optional<std::string>;

    std::string id;
    Text ENG, ESP, ITA, RUS, DEU, FRA, POL, UKR, PRT;

    /// The text by its language id. Both throw `std::out_of_range` for an id outside the nine.
    Text& in(std::string_view language);
    const Text& in(std::string_view language) const;
    /// The text in the framework's current language.
    const Text& value() const;
};

} // namespace scurrabel
