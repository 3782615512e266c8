/*
 * Lets the player change music, sound effects, language and star rating, each taking effect at
 * once through the framework or GameEngine. The switches are built in code and placed at markers
 * of the layout, while the stars are clips of the layout that get listeners. Hovering or touching
 * previews a rating, and only a touch that ends without being cancelled stores it. The texts set
 * in code are written again after each change of language.
 */
#include "game/forms/settings_form.h"

#include "framework/extensions/rate_box_module.h"
#include "framework/framework.h"
#include "framework/localisation/localisation.h"
#include "framework/media/music.h"
#include "framework/media/sound.h"
#include "framework/preloader.h"
#include "framework/ui/toggle_switch.h"
#include "game/depositary/depositaries.h"
#include "game/games/game_engine.h"
#include "game/links.h"

#include <algorithm>

namespace scurrabel {
namespace {

/// A player who gives this many stars is asked to say so in public.
constexpr unsigned goodRating = 4;

} // namespace

void GameSettingsForm::formOpened() {
    addSwitch("m1", framework().music().music(), [](bool on) { framework().music().setMusic(on); });
    addSwitch("m2", framework().sound().sound(), [](bool on) { framework().sound().setSound(on); });
    writeOwnTexts();
    framework().addEventListener(ZelkinGameFrameworkEvent::FRAMEWORK_CHANGE_LANGUAGE, *this,
                                 [this] { writeOwnTexts(); });
}

void GameSettingsForm::formSetUp() {
    // Star numbers start at 1, but the first star lies at index 0 of _stars; onStarTouch() relies
    // on this order.
    for (unsigned number = 1; number <= GameEngine::mostStars; ++number) {
        MovieClip& star = required(getFormMovieByName(concat("star", number)));
        star.touchable = star.useHandCursor = true;
        star.stop();
        star.addEventListener<TouchEvent>(TouchEvent::TOUCH, *this,
                                          [this, number](const TouchEvent& event) { onStarTouch(event, number); });
        star.addEventListener(TouchEvent::HOVER, *this, [this, number] { showRating(number); });
        // Drops the preview and returns to the stored rating.
        star.addEventListener(TouchEvent::HOVER_OUT, *this, [this] { showRating(GameEngine::instance().rating()); });
        _stars.push_back(share(star));
    }
    showRating(GameEngine::instance().rating());
}

void GameSettingsForm::formAction(const std::string& buttonName) {
    if (buttonName == "language_btn")
        selectNextLanguage();
    else if (buttonName == "credits_btn")
        framework().goToForm("credits");
    else if (buttonName == "close_btn")
        close();
}

void GameSettingsForm::addSwitch(std::string_view markerName, bool on, std::function<void(bool)> apply) {
    const Textures pictures = formTextures("AssetToggleSwitch");
    const auto toggle = gameContainer().addChild(make<ZelkinGameToggleSwitche2>(pictures.at(0), pictures.at(1), on));
    toggle->name = markerName;
    // Without such a marker the switch is still added, but stays at its default position.
    if (const VirtualDisplayObject* marker = required(virtualTemplate()).getChildrenByName(markerName))
        toggle->moveTo({marker->x(), marker->y()});
    // The listener captures a reference: a shared pointer held by the toggle's own listener would
    // keep the toggle alive for good.
    toggle->addEventListener(Event::CHANGE, *this, [&toggle = *toggle, apply = std::move(apply)] {
        // The click comes first, so that switching the effects off silences it and switching them on lets it be heard.
        playEffect("AssetSoundClick");
        apply(toggle.selected());
    });
}

void GameSettingsForm::writeOwnTexts() {
    required(getFormButtonByName("language_btn")).setText(framework().localisation().getLanguageName());
    required(getFormTextFieldByName("ver"))
        .setText(concat("ver:", framework().getAppProperty("versionNumber"), " (", addons().game_type, ")"));
}

void GameSettingsForm::selectNextLanguage() {
    ZelkinGameFrameworkLocalisation& localisation = framework().localisation();
    const std::vector<std::string>& languages = localisation.languages;
    const std::size_t current =
        std::find(languages.begin(), languages.end(), localisation.language()) - languages.begin();
    // Wraps from the last language to the first: with three, index 2 gives 3 % 3 = 0. A current
    // language that is not in the list counts as index 3 and gives 4 % 3 = 1. The list must not be
    // empty, as its size is the divisor.
    localisation.setLanguage(languages[(current + 1) % languages.size()]);
}

void GameSettingsForm::showRating(unsigned stars) {
    // A rating of 3 lights indices 0 to 2; 0 lights none.
    for (unsigned index = 0; index < _stars.size(); ++index)
        _stars[index]->setCurrentFrame(index < stars ? 1 : 0);
}

void GameSettingsForm::onStarTouch(const TouchEvent& event, unsigned stars) {
    GameEngine& engine = GameEngine::instance();
    const Touch* ended = event.getTouch(*_stars[stars - 1], TouchPhase::Ended);
    if (ended && !ended->cancelled) {
        engine.setRating(stars);
        if (stars >= goodRating)
            askForReview();
    }
    // Until the touch ends, the stars up to the touched one are shown. After that the stored
    // rating counts, which for a cancelled touch is still the old one.
    showRating(ended ? engine.rating() : stars);
}

void GameSettingsForm::askForReview() {
    if (framework().isDeviceRuntime())
        addons().ratebox().rate();
    else if (!Preloader::onPartnerPage())
        openPortalLink(QuorrelApiLinks::TO_GAME);
}

} // namespace scurrabel
