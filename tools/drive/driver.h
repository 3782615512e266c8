#pragma once

#include "host/headless/simulation.h"

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>

namespace scurrabel {

/// A command that cannot be done.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The `deviceProfile` of that name with a screen of "WIDTHxHEIGHT" pixels. Throws `DriverError`.
DeviceInfo deviceWithScreen(std::string_view name, std::string_view screen);

/// The real game on the headless host, played by the commands of docs/driver.md.
class Driver {
public:
    /// The game's own compiled-in files stand behind those of the options. `layouts` is a layout document whose
    /// entries replace the gameplay layouts of the same name. `prepare` runs just before the game starts.
    explicit Driver(HeadlessOptions options = {}, std::string_view layouts = {},
                    const std::function<void()>& prepare = {});

    /// Does one command and answers with the state after it. Throws `DriverError`.
    nlohmann::json run(std::string_view command);
    /// Does each command of a script, and answers as the last one does.
    nlohmann::json runScript(std::string_view script);
    /// Whether the line of a script is neither blank nor a comment.
    static bool isCommand(std::string_view line);

    /// What is listed as having happened is what has happened since the last call.
    nlohmann::json state();
    /// Empty while no form is open.
    static std::string topForm();
    static bool gateRuns();

    void frames(int count);
    void until(std::string_view form, int limit = defaultLimit);
    /// Gives the point that was touched.
    Point press(std::string_view name);
    /// Returns in the frame in which the world has been built.
    void level(unsigned pack, unsigned index);

    Simulation& simulation() { return _simulation; }

private:
    static constexpr int defaultLimit = 2000;

    HeadlessOptions complete(HeadlessOptions options, std::string_view layouts);
    void await(std::string_view what, int limit, const std::function<bool()>& condition);
    void throwIfFailed() const;

    /// Before the simulation, whose host refers to it.
    std::string _layouts;
    /// The achievements reported since the last `state`.
    std::vector<std::string> _medals;
    Simulation _simulation;
};

} // namespace scurrabel
