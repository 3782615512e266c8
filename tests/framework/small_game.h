#pragma once

#include "framework/configuration.h"
#include "framework/framework.h"
#include "host/headless/simulation.h"

#include <gmock/gmock.h>

namespace scurrabel {

using Names = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

/// A PNG file of one colour.
std::string pngFile(int width, int height, Color color = 0xFF0000);
/// An atlas description whose regions are all 40 x 20.
std::string atlasFile(const Names& regions);

/// What has happened in this run, in order: the hooks of the forms, and the events given to `record`.
Names& journal();
Names takeJournal();
void record(EventDispatcher& dispatcher, std::initializer_list<std::string_view> types, const std::string& prefix = "");

/// A game of a few forms, two atlas depositaries and a sound library. Tests change `options` and `configuration`
/// before they launch it.
class SmallGame : public testing::Test {
protected:
    SmallGame();

    /// A new program with the framework not yet started; the stores of an earlier one stay.
    void boot();
    void ini();
    /// Starts the framework, and runs until the first form is open and its gate has gone.
    void runToMenu();
    void launch() {
        boot();
        runToMenu();
    }
    void awaitGate();

    int timesLogged(std::string_view text) const { return game->host.timesLogged(text); }
    static Names openForms();
    static ZelkinGameFrameworkAbstractForm& topForm();
    void press(std::string_view buttonName);

    HeadlessOptions options;
    FrameworkConfiguration configuration;
    std::optional<Simulation> game;
};

} // namespace scurrabel
