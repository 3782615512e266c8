/*
 * Ends a run on one of two forms built over a common base, which supplies the beating button, the
 * fade-in and the actions both share. The won form unlocks a medal for certain company levels and
 * moves the engine to the next level, or out of the pack after the last. The lost form picks the
 * enemy's picture and, for a survive run, shows the result against the earlier best. Both read the
 * current pack and level from GameEngine, so these must still be those of the finished run when
 * the form opens.
 */
#include "game/forms/result_forms.h"

#include "framework/extensions/social_module.h"
#include "framework/framework.h"
#include "framework/gate/gates_manager.h"
#include "framework/localisation/localisation.h"
#include "game/depositary/depositaries.h"
#include "game/games/game_engine.h"
#include "game/links.h"
#include "runtime/runtime.h"
#include "runtime/tweens.h"

namespace scurrabel {
namespace {

constexpr unsigned levelsPerLocation = 8;
constexpr int locations = 3;
constexpr double fruitKingCount = 500;

struct LevelMedal {
    unsigned level;
    std::string_view medal;
};
// Levels count from 0, so 7, 15 and 23 are the last of three locations with eight levels each.
constexpr LevelMedal levelMedals[] = {{0, GameEngine::MEDAL_BEGINNING},
                                      {7, GameEngine::MEDAL_GOODBYE_GORILLA},
                                      {15, GameEngine::MEDAL_GOODBYE_GHOST},
                                      {23, GameEngine::MEDAL_GOODBYE_SHARK}};

std::string shareText(std::string_view wordId) {
    return replaceFirst(framework().localisation().getTranslationByWordId(wordId), "{score}",
                        concat("'", GameEngine::instance().getTotalScore(), "'"));
}

} // namespace

void GameResultForm::pulse(std::string_view buttonName, int period) {
    Button& button = required(getFormButtonByName(buttonName));
    // The bounds are in the button's own space. Shifting the position by the new pivot keeps the
    // picture where it was at scale 1, while scaling now works from its centre: a width of 101
    // gives a pivot of 50 and an x larger by 50. A second call for the same button would shift it
    // again.
    const Rect picture = button.getBounds(&button);
    button.pivotX = std::floor(picture.width / 2);
    button.pivotY = std::floor(picture.height / 2);
    button.x += button.pivotX;
    button.y += button.pivotY;
    beat(button, period);
}

void GameResultForm::beat(Button& button, int period) {
    // A quick squash over 5 frames; from frame 10 on, height and width spring back with different
    // lengths, 40 and 30 frames.
    tweens().add(button, {{&button.scaleX, 0.7}, {&button.scaleY, 0.6}},
                 {.time = tweenFrames(5), .easing = Easing::OutSine});
    tweens().add(button, {{&button.alpha, 1}, {&button.scaleY, 1}},
                 {.time = tweenFrames(40), .delay = tweenFrames(10), .easing = Easing::OutElastic});
    tweens().add(button, {{&button.scaleX, 1}},
                 {.time = tweenFrames(30), .delay = tweenFrames(10), .easing = Easing::OutElastic});
    // Each beat books the next one. The callback holds a plain reference, so it is valid only
    // while the button lives.
    framework().delay(button, GameEngine::getNewFrames(period), [&button, period] { beat(button, period); });
}

void GameResultForm::fadeIn() {
    alpha = 0;
    tweens().add(*this, {{&alpha, 1}}, {.time = tweenFrames(30)});
}

void GameResultForm::formAction(const std::string& buttonName) {
    if (buttonName == "replay_btn")
        framework().goToForm("level");
    else if (buttonName == "back_btn")
        leaveLevel();
    else if (buttonName == "more_games_btn")
        openMoreGames();
    else
        followStoreButton(buttonName);
}

void GameResultForm::formClosed() {
    tweens().removeAll();
}

void GameCompleteForm::formOpened() {
    hideStoreButtonsOnDevice();
    if (!framework().isIOs())
        hideItems({"facebook", "twitter"});
    pulse("continue_btn", 150);
    fadeIn();
    playEffect("AssetSoundWin");

    const GameEngine& engine = GameEngine::instance();
    // The levels in the table differ, so a win unlocks one of these medals at most, and a survive
    // run none.
    for (const LevelMedal& entry : levelMedals)
        if (engine.current_pack == GameEngine::companyPack && engine.current_level == entry.level)
            GameEngine::unlockMedal(entry.medal);
}

void GameCompleteForm::formAction(const std::string& buttonName) {
    if (buttonName == "continue_btn")
        playOn();
    else if (buttonName == "facebook")
        trace(buttonName, addons().social().sendFacebookMessage(shareText("social"), runtime().setting(GAME_SITE_URL)));
    else if (buttonName == "twitter")
        trace(buttonName,
              addons().social().sendTwitterMessage(shareText("social_mini"), runtime().setting(GAME_SITE_URL)));
    else
        GameResultForm::formAction(buttonName);
}

void GameCompleteForm::playOn() {
    // The first choice starts a gate; a press after it must not skip a level.
    if (ZelkinGameFrameworkGatesManager::instance().active())
        return;
    GameEngine& engine = GameEngine::instance();
    // In a pack of 24 levels, level 22 leads on to 23, and 23 leads out of the pack.
    if (engine.current_level + 1 < engine.getCurrentPack().levels.size()) {
        ++engine.current_level;
        framework().goToForm("level");
    } else {
        framework().goToForm(engine.current_pack == GameEngine::companyPack ? "outro" : "select_type");
    }
}

void GameLostForm::formOpened() {
    const GameEngine& engine = GameEngine::instance();
    const bool company = engine.current_pack == GameEngine::companyPack;
    MovieClip& enemy = required(getFormMovieByName("enemy"));
    enemy.stop();
    // Company level 10 gives 10 / 8 = 1, the second frame; the remainder keeps level 24 and above
    // within the three frames. A survive run shows the last frame, 2.
    enemy.setCurrentFrame(company ? static_cast<int>(engine.current_level / levelsPerLocation) % locations
                                  : locations - 1);
    hideStoreButtonsOnDevice();
    pulse("replay_btn", 250);

    if (company)
        hideItems({"m", "r_bg", "t1_1", "t1_2", "t2_1", "t2_2"});
    else
        showSurviveResult(formParams().at(0), formParams().at(1));
    fadeIn();
    playEffect("AssetSoundLost");
    GameEngine::unlockMedal(GameEngine::MEDAL_OOPS);
}

void GameLostForm::showSurviveResult(double fruits, double previousBest) {
    if (fruits >= fruitKingCount)
        GameEngine::unlockMedal(GameEngine::MEDAL_FRUIT_KING);
    Image& recordMark = required(getFormImageByName("m"));
    recordMark.alpha = 0;
    // A tie counts as a record too. The mark, invisible until now, shrinks from double size as it
    // appears; otherwise it stays invisible.
    if (fruits >= previousBest) {
        recordMark.scaleX = recordMark.scaleY = 2;
        tweens().add(recordMark, {{&recordMark.scaleX, 1}, {&recordMark.scaleY, 1}, {&recordMark.alpha, 1}},
                     {.time = tweenFrames(60), .delay = tweenFrames(30)});
    }
    required(getFormTextFieldByName("t1_2")).setText(toText(fruits));
    required(getFormTextFieldByName("t2_2")).setText(toText(previousBest));
}

} // namespace scurrabel
