/*
 * Keeps the forms' language and answers lookups in it. The constructor reads and writes the
 * framework store, so the store must be open before the first `instance` call, or the saved choice
 * is not seen. `setLanguage` updates the language before it sends the event, so listeners already
 * read the new one.
 */
#include "framework/localisation/localisation.h"

#include "framework/framework.h"
#include "framework/localisation/phrases.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

constexpr std::string_view storeKey = "language";

} // namespace

ZelkinGameFrameworkLocalisation::ZelkinGameFrameworkLocalisation() {
    const Json& stored = framework().getLocalStore(storeKey);
    // A missing or non-string value becomes empty and leads to the device's language.
    const std::string name = stored.is_string() ? stored.get<std::string>() : "";
    choose(name.empty() ? systemLanguage() : name);
}

void ZelkinGameFrameworkLocalisation::choose(std::string_view name) {
    // `at(0)` is evaluated even when the name is found, so an empty list throws here in either
    // case.
    _language = findEnabled(name, languages).value_or(languages.at(0));
    framework().setLocalStore(storeKey, _language);
}

void ZelkinGameFrameworkLocalisation::setLanguage(std::string_view name) {
    // The name may be a view of the language that is about to change.
    const std::string requested(name);
    choose(requested);
    framework().log("LANGUAGE", requested, _language);
    framework().dispatchEventWith(ZelkinGameFrameworkEvent::FRAMEWORK_CHANGE_LANGUAGE);
}

std::string ZelkinGameFrameworkLocalisation::getTranslationByWordId(std::string_view id) const {
    return getTranslationByWordIdAndLanguage(id, _language);
}

std::string ZelkinGameFrameworkLocalisation::getTranslationByWordIdAndLanguage(std::string_view id,
                                                                               std::string_view language) const {
    return translate(id, language, frameworkPhrases(), user_texts).value_or(std::string(id));
}

ZelkinGameFrameworkMultilanguageWord ZelkinGameFrameworkLocalisation::getWordById(std::string_view id) const {
    ZelkinGameFrameworkMultilanguageWord word{.id = std::string(id)};
    // An unknown id such as "Play" fills all nine texts with "Play".
    for (const Language& language : knownLanguages())
        word.in(language.id) = getTranslationByWordIdAndLanguage(id, language.id);
    return word;
}

} // namespace scurrabel
