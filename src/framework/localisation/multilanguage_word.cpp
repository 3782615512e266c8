/*
 * Picks a word's text field by language id, through the member pointers of the language table.
 */
#include "framework/localisation/multilanguage_word.h"

#include "framework/localisation/localisation.h"

namespace scurrabel {

using Word = ZelkinGameFrameworkMultilanguageWord;

Word::Text& Word::in(std::string_view language) {
    return this->*Languages::languageById(language).text;
}

const Word::Text& Word::in(std::string_view language) const {
    return this->*Languages::languageById(language).text;
}

const Word::Text& Word::value() const {
    // Follows the singleton's language, so a later call may return another field.
    return in(ZelkinGameFrameworkLocalisation::instance().language());
}

} // namespace scurrabel
