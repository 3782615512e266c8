/*
 * Looks up phrases in a language kept apart from the one the forms use. The static methods share
 * one `State` from the program's singletons, so a change to the language, the enabled list or the
 * word table shows in the next lookup. Word lookups try the built-in phrases before the registered
 * words; lookup by number sees only the phrases.
 */
#include "framework/localisation/addons_localisation.h"

#include "framework/localisation/phrases.h"
#include "runtime/program.h"

namespace scurrabel {
namespace {

struct State {
    std::string language = "ENG";
    std::vector<std::string> enabled{"ENG", "ESP", "UKR", "RUS", "DEU", "FRA"};
    Languages::WordTable words;
};

State& state() {
    return Program::singleton<State>();
}

} // namespace

const std::string& ZelkinGameFrameworkAddonsLocalisation::language() {
    return state().language;
}

void ZelkinGameFrameworkAddonsLocalisation::setLanguage(std::string_view name) {
    // "fr" selects FRA, while "ITA" is not in the initial list and gives ENG.
    state().language = findEnabled(name, languages()).value_or(std::string(ENG));
}

std::vector<std::string>& ZelkinGameFrameworkAddonsLocalisation::languages() {
    return state().enabled;
}

Languages::WordTable& ZelkinGameFrameworkAddonsLocalisation::user_texts() {
    return state().words;
}

std::string ZelkinGameFrameworkAddonsLocalisation::getTranslationById(int number) {
    if (number < 1 || number > std::ssize(addonsPhrases()))
        return "";
    // Number 1 is index 0; number 10, "default", has no text and gives the empty string.
    return addonsPhrases()[number - 1].in(language()).value_or("");
}

std::string ZelkinGameFrameworkAddonsLocalisation::getTranslationByWordId(std::string_view name) {
    return translate(name, language(), addonsPhrases(), user_texts()).value_or("");
}

std::string ZelkinGameFrameworkAddonsLocalisation::getTranslationByWordIdAndLanguage(std::string_view name,
                                                                                     std::string_view language) {
    return translate(name, language, addonsPhrases(), user_texts()).value_or(std::string(name));
}

} // namespace scurrabel
