#pragma once

#include "framework/localisation/multilanguage_word.h"

#include <functional>
#include <map>
#include <span>
#include <vector>

namespace scurrabel {

/// The language ids and two-letter codes, and the rules that the framework's and the addons' localisation share.
class Languages {
public:
    static constexpr std::string_view ENG = "ENG", ESP = "ESP", ITA = "ITA", RUS = "RUS", DEU = "DEU", UKR = "UKR",
                                      POL = "POL", PRT = "PRT", FRA = "FRA";
    static constexpr std::string_view EN = "EN", ES = "ES", IT = "IT", RU = "RU", DE = "DE", UK = "UK", PO = "PO",
                                      PR = "PR", FR = "FR";

    /// Words by their ids.
    using WordTable = std::map<std::string, ZelkinGameFrameworkMultilanguageWord, std::less<>>;

    struct Language {
        std::string_view id;
        std::string_view code;
        /// What the language calls itself.
        std::string_view name;
        ZelkinGameFrameworkMultilanguageWord::Text ZelkinGameFrameworkMultilanguageWord::*text;
    };

    static std::span<const Language> knownLanguages();
    /// Throws `std::out_of_range` for an id outside the nine.
    static const Language& languageById(std::string_view id);
    /// The id of a two-letter code in upper case.
    static std::optional<std::string_view> getLanguage3Char(std::string_view code);

protected:
    /// The id of the device's language; empty for one that has none.
    static std::string_view systemLanguage();
    /// The enabled language that an id or a code names, in any letter case.
    static std::optional<std::string> findEnabled(std::string_view name, const std::vector<std::string>& enabled);
    /// The text of the phrase of that name, else of the word; nothing where both are absent or empty.
    static std::optional<std::string> translate(std::string_view id, std::string_view language,
                                                std::span<const ZelkinGameFrameworkMultilanguageWord> phrases,
                                                const WordTable& words);
};

} // namespace scurrabel
