/*
 * Builds the two tables of built-in phrases, each once at its first use, and returns references
 * that stay valid for later calls. The addons' table is written out in full; the framework's
 * copies its first four entries, changes three Ukrainian texts and adds one phrase of its own.
 * Positions carry meaning: `getTranslationById` counts through the addons' table, and the copy and
 * its changes go by index. So new addon phrases belong at the end.
 */
#include "framework/localisation/phrases.h"

namespace scurrabel {

using Phrases = std::vector<ZelkinGameFrameworkMultilanguageWord>;

// Entries name their fields in the order in which the struct declares them, as designated
// initialisers require. A language left out stays without a value; no phrase here has Polish, so a
// Polish lookup by name goes on to the registered words.
const Phrases& addonsPhrases() {
    static const Phrases phrases{
        {.id = "new-game-title",
         .ENG = "New Games",
         .ESP = "Nuevos Juegos",
         .ITA = "Новые Игры",
         .RUS = "Новые Игры",
         .DEU = "Neue Spiele",
         .FRA = "Nouveaux Jeux",
         .UKR = "Нові Ігри",
         .PRT = "Новые Игры"},
        {.id = "new-game-body",
         .ENG = "Hey guys! We've got new games.",
         .ESP = "¡He, chicos! Tenemos nuevos juegos",
         .ITA = "Хей Ребята! У нас появились новые игры",
         .RUS = "Хей Ребята! У нас появились новые игры",
         .DEU = "Hallo, Spieler! Wir haben neue Spiele!",
         .FRA = "Hé, les gars! Nous avons les nouveaux jeux",
         .UKR = "Агов, гравці ! У нас з'явилися нові ігри",
         .PRT = "Хей Ребята! У нас появились новые игры"},
        {.id = "new-version-title",
         .ENG = "Game is Updated.",
         .ESP = "El juego fue renovado",
         .ITA = "Игра Обновилась",
         .RUS = "Игра Обновилась",
         .DEU = "Das Spiel ist aktualisiert",
         .FRA = "Le jeu s’est renouvelé",
         .UKR = "Гра Поновилась",
         .PRT = "Гра Обновилась"},
        {.id = "new-version-body",
         .ENG = "You have an old version of the game. We recommend you to update the game.",
         .ESP = "Tenéis la versión anterior del juego. Recomendamos renovarlo.",
         .ITA = "У вас предыдущая версия игры. Рекомендуем обновить игру.",
         .RUS = "У вас предыдущая версия игры. Рекомендуем обновить игру.",
         .DEU = "Sie haben eine alte Version des Spieles. Wir empfehlen ihnen das Spiel zu aktualisieren.",
         .FRA = "Vous aves la version précédente de jeu. Nous recommandons de le renouveler.",
         .UKR = "У вас попередня версія гри. Рекомендуємо поновити гру.",
         .PRT = "У вас предыдущая версия игры. Рекомендуем обновить игру."},
        {.id = "ratebox-title",
         .ENG = "Game Rating",
         .ESP = "Valoración del juego",
         .ITA = "Game Rating",
         .RUS = "Оценка Игры",
         .DEU = "Rating des Spiels",
         .FRA = "Appréciation du jeu",
         .UKR = "Оцінка гри",
         .PRT = "Game Rating"},
        {.id = "ratebox-message",
         .ENG = "Like this game? Please rate it with 5 stars :)",
         .ESP = "Si el juego te ha gustado, valóralo con 5 estrellas- por favor :)",
         .ITA = "Like this game? Please rate it with 5 stars :)",
         .RUS = "Если тебе понравилась игра, пожалуйста оцени игру на 5 звезд :)",
         .DEU = "Wenn du dieses Spiel gern hattest, bitte bewerte es mit 5 Sternen :)",
         .FRA = "Si tu as aimé le jeu, évalue le avec 5 étoiles, s’il te plait :)",
         .UKR = "Якщо тобі сподобалась гра, оціни її на 5 зірочок, будь ласка :)",
         .PRT = "Like this game? Please rate it with 5 stars :)"},
        {.id = "ratebox-rate-now",
         .ENG = "Rate Now",
         .ESP = "Valorar ahora",
         .ITA = "Rate Now",
         .RUS = "Оценить сейчас",
         .DEU = "Jetzt bewerten",
         .FRA = "Evaluer maintenant",
         .UKR = "Оцінити зараз",
         .PRT = "Rate Now"},
        {.id = "ratebox-not-now",
         .ENG = "Not now",
         .ESP = "Luego",
         .ITA = "Not now",
         .RUS = "Позже",
         .DEU = "Später",
         .FRA = "Plus tard",
         .UKR = "Не зараз",
         .PRT = "Not now"},
        {.id = "ratebox-dont-ask-again",
         .ENG = "Don't Ask Again",
         .ESP = "No preguntar mas",
         .ITA = "Don't Ask Again",
         .RUS = "Не спрашивать больше",
         .DEU = "Nicht mehr fragen",
         .FRA = "Ne demander plus",
         .UKR = "Більше не запитувати",
         .PRT = "Don't Ask Again"},
        {.id = "default"}};
    return phrases;
}

// This table has only five phrases. An id such as "ratebox-title" is not among them, so the
// framework's lookup tries the registered words and then returns the id itself.
const Phrases& frameworkPhrases() {
    // The lambda lets the table be changed while it is built and still end up const; it runs once.
    static const Phrases phrases = [] {
        // The four notices are the addons', but their Ukrainian is spelt with the Latin i.
        Phrases all(addonsPhrases().begin(), addonsPhrases().begin() + 4);
        // Indexes 0, 1 and 3 are new-game-title, new-game-body and new-version-body. Index 2,
        // new-version-title, is left as copied, since its Ukrainian text has no letter i. Moving
        // the addons' first four entries would put these texts on the wrong phrases.
        all[0].UKR = "Новi iгри";
        all[1].UKR = "Агов, гравцi ! У нас з'явилися новi iгри";
        all[3].UKR = "У вас попередня версiя гри. Рекомендуємо поновити гру.";
        // The id must match `W_SETTINGS` exactly, since ids are compared with their letter case.
        all.push_back({.id = "Settings",
                       .ENG = "Settings",
                       .ESP = "Ajustes",
                       .ITA = "Settings",
                       .RUS = "Настройки",
                       .DEU = "Einstellungen",
                       .FRA = "Configuration",
                       .UKR = "Налаштування",
                       .PRT = "Settings"});
        return all;
    }();
    return phrases;
}

} // namespace scurrabel
