#pragma once

#include "drive/driver.h"
#include "framework/forms/abstract_form.h"
#include "framework/forms/form_manager.h"
#include "game/games/game_engine.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace scurrabel {

/// The real game at its main menu, with stores that outlast a restart.
class Shell : public testing::Test {
protected:
    void start(std::string_view device = "ios", const std::function<void()>& prepare = {}) {
        game.reset();
        game.emplace(HeadlessOptions{.device = deviceProfile(device).value(), .storage = disk ? disk : storage}, "",
                     prepare);
        arriveAt("main_menu");
    }

    void TearDown() override {
        for (const std::string& line : host().logLines)
            EXPECT_THAT(line, testing::Not(testing::ContainsRegex(
                                  "not exist on form|Structure|Textures is not|Media is not|iniFormElement")));
    }

    /// Also waits until the form's buttons have come to rest.
    void arriveAt(std::string_view form) {
        game->until(form);
        game->frames(GameEngine::getNewFrames(60));
    }

    void go(std::string_view button, std::string_view form) {
        game->press(button);
        game->frames(GameEngine::getNewFrames(20));
        arriveAt(form);
    }

    /// Ends a run as the world does, however far it has got.
    void finish(unsigned pack, unsigned level, bool won, double fruits, double milliseconds = 1000) {
        game->level(pack, level);
        game->until("level");
        GameEngine::instance().completeLevel(won, milliseconds, fruits);
        arriveAt(won ? "complete" : "lost");
    }

    HeadlessHost& host() { return game->simulation().host; }
    static GameEngine& engine() { return GameEngine::instance(); }
    static ZelkinGameFrameworkAbstractForm& form() {
        return *ZelkinGameFrameworkFormManager::instance().formsArray().back();
    }

    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    /// When set, the stores are kept here instead.
    std::shared_ptr<Storage> disk;
    std::optional<Driver> game;
};

} // namespace scurrabel
