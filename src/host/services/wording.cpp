/*
 * Picks the translation for the language in force at the time of the call, with English for every
 * language but Ukrainian and Russian.
 */
#include "host/services/wording.h"

#include "framework/localisation/localisation.h"

namespace scurrabel {

std::string Wording::text() const {
    const auto* localisation = Program::existing<ZelkinGameFrameworkLocalisation>();
    // Wording can be asked for before the localisation exists, so that case counts as English.
    const std::string_view language = localisation ? std::string_view(localisation->language()) : Languages::ENG;
    return std::string(language == Languages::UKR ? ukrainian : language == Languages::RUS ? russian : english);
}

} // namespace scurrabel
