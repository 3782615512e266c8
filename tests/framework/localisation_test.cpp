/*
 * Checks which language a game starts with, how a choice spreads, and where a translation is taken
 * from. The forms and the addons keep separate languages: the addons know more of them, so both
 * are compared after a start and after each choice. The last test follows a choice into a wrapped
 * text field.
 */
#include "framework/small_game.h"

#include "framework/localisation/addons_localisation.h"
#include "framework/localisation/localisation.h"
#include "framework/ui/multilanguage_controls.h"

namespace scurrabel {
namespace {

using Language = SmallGame;
using AddonsPhrases = ZelkinGameFrameworkAddonsLocalisation;

TEST_F(Language, ComesFromTheDeviceOnlyAtTheFirstStart) {
    const struct {
        const char *system, *ofForms, *ofAddons;
    } cases[] = {{"es-ES", "ENG", "ESP"}, {"de", "ENG", "DEU"},    {"it", "ENG", "ENG"},   {"pt-BR", "ENG", "ENG"},
                 {"", "ENG", "ENG"},      {"ru-RU", "RUS", "RUS"}, {"uk-UA", "UKR", "UKR"}};
    for (const auto& device : cases) {
        options.device.language = device.system;
        // A fresh store makes every round a first start. With the old one, the language saved in
        // the round before would win.
        options.storage = std::make_shared<MemoryStorage>();
        boot();
        ini();
        EXPECT_EQ(framework().localisation().language(), device.ofForms) << device.system;
        EXPECT_EQ(addons().language(), device.ofAddons) << device.system;
    }
    options.device.language = "fr";
    // The store of the last round, uk-UA, is kept. The forms therefore stay Ukrainian, while the
    // addons follow the device into French.
    launch();
    EXPECT_EQ(framework().localisation().getLanguageName(), "Українська");
    EXPECT_EQ(AddonsPhrases::getTranslationById(3), "Le jeu s’est renouvelé");
    EXPECT_EQ(AddonsPhrases::getTranslationByWordId("ratebox-not-now"), "Plus tard");
    EXPECT_EQ(AddonsPhrases::getTranslationById(11), "");
    EXPECT_EQ(AddonsPhrases::getTranslationByWordId("unknown"), "");
}

TEST_F(Language, EveryChoiceIsAnnouncedAndReachesTheAddons) {
    launch();
    record(framework(), {"framework_change_language"});
    // Codes are accepted in either case and with two or three letters. A language the forms lack
    // becomes ENG, for the addons too. The second choice changes nothing and is announced all the
    // same.
    const std::pair<const char*, const char*> choices[] = {
        {"rus", "RUS"}, {"RU", "RUS"}, {"DEU", "ENG"}, {"uk", "UKR"}};
    for (const auto& [asked, chosen] : choices) {
        takeJournal();
        framework().localisation().setLanguage(asked);
        EXPECT_EQ(framework().localisation().language(), chosen);
        EXPECT_EQ(addons().language(), chosen);
        EXPECT_THAT(journal(), ElementsAre("framework_change_language"));
    }
}

TEST_F(Language, APhraseHoldsOverAWordAndAWordOverItsId) {
    launch();
    auto& words = framework().localisation();
    words.addWord({.id = "Settings", .RUS = "Моё", .POL = "Ustawienia"});
    words.addWord({.id = "Play", .ENG = "", .RUS = "Играть"});
    // An empty translation counts as none, so the id itself is shown.
    EXPECT_EQ(words.getTranslationByWordId("Play"), "Play");
    words.setLanguage("RUS");
    EXPECT_EQ(words.getTranslationByWordId("Play"), "Играть");
    // The built-in phrase hides the added word, but getWordById below still returns that word.
    EXPECT_EQ(words.getTranslationByWordId("Settings"), "Настройки");
    EXPECT_EQ(words.getWordById("Settings").POL, "Ustawienia");
    EXPECT_THROW(words.getTranslationByWordIdAndLanguage("Play", "JPN"), std::out_of_range);
}

TEST_F(Language, AWrappedFieldFollowsItUntilItIsToldNotTo) {
    launch();
    auto& words = framework().localisation();
    words.addWord({.id = "score", .ENG = "{value} of {VaLue}", .RUS = "очки: {value}"});
    // Trailing carriage returns are ignored when the field's text is looked up as a word id.
    const auto field = make<TextField>(100, 20, "score\r\r");
    ZelkinGameMultilanguageTextField wrapper(*field, true);
    // The flag turns the text to capitals. Placeholders match in any case, so a single value fills
    // both.
    EXPECT_EQ(field->text(), "{VALUE} OF {VALUE}");
    wrapper.setValue("3");
    EXPECT_EQ(field->text(), "3 OF 3");
    wrapper.setMultilanguage(false);
    words.setLanguage("RUS");
    EXPECT_EQ(field->text(), "3 OF 3");
    wrapper.setMultilanguage(true);
    // The language is already RUS, but choosing it again is announced and that refreshes the
    // field. The value 3 has been kept.
    words.setLanguage("RUS");
    EXPECT_EQ(field->text(), "ОЧКИ: 3");
    wrapper.dispose();
    words.setLanguage("ENG");
    EXPECT_EQ(field->text(), "ОЧКИ: 3");
}

} // namespace

} // namespace scurrabel
