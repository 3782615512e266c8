#pragma once

#include "framework/localisation/languages.h"
#include "runtime/program.h"

namespace scurrabel {

/// The language of the forms. It comes from the device at the first start and from the framework store after that.
class ZelkinGameFrameworkLocalisation : public Languages {
public:
    static constexpr std::string_view W_SETTINGS = "Settings";

    static ZelkinGameFrameworkLocalisation& instance() { return Program::singleton<ZelkinGameFrameworkLocalisation>(); }

    const std::string& language() const { return _language; }
    /// Takes an id or a code; one that is not enabled selects the first that is. The choice is stored and announced
    /// even when nothing has changed.
    void setLanguage(std::string_view name);
    std::string_view language_2char() const { return languageById(_language).code; }
    std::string getLanguageName() const { return std::string(languageById(_language).name); }

    /// Replaces a word of the same id.
    void addWord(const ZelkinGameFrameworkMultilanguageWord& word) { user_texts[word.id] = word; }
    void iniExternalTranslation(WordTable table) { user_texts = std::move(table); }

    /// The built-in phrase, else the registered word, else the id itself.
    std::string getTranslationByWordId(std::string_view id) const;
    /// Throws `std::out_of_range` for a language outside the nine.
    std::string getTranslationByWordIdAndLanguage(std::string_view id, std::string_view language) const;
    ZelkinGameFrameworkMultilanguageWord getWordById(std::string_view id) const;

    /// The enabled languages; never empty.
    std::vector<std::string> languages{"ENG", "UKR", "RUS"};
    WordTable user_texts;

private:
    friend class Program;
    ZelkinGameFrameworkLocalisation();

    void choose(std::string_view name);

    std::string _language;
};

} // namespace scurrabel
