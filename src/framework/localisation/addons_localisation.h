#pragma once

#include "framework/localisation/languages.h"

namespace scurrabel {

/// The phrases that the service modules show outside the forms. Their language is the device's until the player
/// changes the framework's.
class ZelkinGameFrameworkAddonsLocalisation : public Languages {
public:
    static void ini() { setLanguage(systemLanguage()); }

    static const std::string& language();
    /// Takes an id or a code; one that is not enabled selects English.
    static void setLanguage(std::string_view name);
    /// The enabled languages.
    static std::vector<std::string>& languages();

    static WordTable& user_texts();
    static void iniExternalTranslation(WordTable table) { user_texts() = std::move(table); }

    /// The phrase of that number, counted from 1; empty when there is none.
    static std::string getTranslationById(int number);
    /// The phrase of that name, else the word, else the empty text.
    static std::string getTranslationByWordId(std::string_view name);
    /// Ends with the name itself. Throws `std::out_of_range` for a language outside the nine.
    static std::string getTranslationByWordIdAndLanguage(std::string_view name, std::string_view language);
};

} // namespace scurrabel
