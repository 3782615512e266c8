/*
 * Maps language names to ids, and ids to the matching text field of a word. One table joins id,
 * code, own name and member pointer, so lookups for a language need no branch of their own. A name
 * passes through upper-casing and code lookup before it is compared with the enabled ids; a
 * translation takes its field from the table first.
 */
#include "framework/localisation/languages.h"

#include "runtime/runtime.h"

#include <stdexcept>

namespace scurrabel {

using Word = ZelkinGameFrameworkMultilanguageWord;

std::span<const Languages::Language> Languages::knownLanguages() {
    // Static storage keeps the references from `languageById` valid.
    static constexpr Language languages[] = {
        {ENG, EN, "English", &Word::ENG}, {UKR, UK, "Українська", &Word::UKR}, {RUS, RU, "Русский", &Word::RUS},
        {ESP, ES, "Español", &Word::ESP}, {PRT, PR, "Português", &Word::PRT},  {ITA, IT, "Italiano", &Word::ITA},
        {DEU, DE, "Deutsch", &Word::DEU}, {FRA, FR, "Français", &Word::FRA},   {POL, PO, "", &Word::POL}};
    return languages;
}

const Languages::Language& Languages::languageById(std::string_view id) {
    for (const Language& language : knownLanguages())
        if (language.id == id)
            return language;
    throw std::out_of_range(concat("There is no language ", id));
}

std::optional<std::string_view> Languages::getLanguage3Char(std::string_view code) {
    for (const Language& language : knownLanguages())
        if (language.code == code)
            return language.id;
    return std::nullopt;
}

std::string_view Languages::systemLanguage() {
    // A device language "en-US" is cut to "en", raised to "EN" and found as ENG.
    return getLanguage3Char(toUpper(split(runtime().device().language, '-').front())).value_or("");
}

std::optional<std::string> Languages::findEnabled(std::string_view name, const std::vector<std::string>& enabled) {
    const std::string upper = toUpper(name);
    // What is no known code is tried as an id: "de" gives DEU by its code, "deu" by itself.
    const std::string_view id = getLanguage3Char(upper).value_or(upper);
    const auto found = std::find(enabled.begin(), enabled.end(), id);
    return found == enabled.end() ? std::nullopt : std::optional(*found);
}

std::optional<std::string> Languages::translate(std::string_view id, std::string_view language,
                                                std::span<const Word> phrases, const WordTable& words) {
    const auto text = languageById(language).text;
    // An empty text counts as absent, so a phrase without one lets the search go on to the words.
    const auto hasText = [&](const Word& word) { return word.*text && !(word.*text)->empty(); };
    for (const Word& phrase : phrases)
        if (phrase.id == id && hasText(phrase))
            return phrase.*text;
    const auto word = words.find(id);
    return word != words.end() && hasText(word->second) ? word->second.*text : std::nullopt;
}

} // namespace scurrabel
