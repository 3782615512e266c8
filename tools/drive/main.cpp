/*
 * Runs the game from the command line: reads options, builds one driver, and then does the
 * commands from standard input one by one, with a line of JSON on standard output for each. The
 * first error is answered as JSON too, and ends the program with a failure status.
 */
#include "drive/driver.h"
#include "host/native/folder_storage.h"
#include "host/native/machine.h"
#include "runtime/parse.h"
#include "runtime/text.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>

namespace scurrabel {
namespace {

using Arguments = std::map<std::string, std::string>;

Arguments readArguments(std::span<char*> words) {
    // The defaults also serve as the list of known options: a word that is no key here brings up
    // the usage text.
    Arguments arguments{{"--device", "ios"}, {"--screen", "1364x768"}, {"--lang", "en"},
                        {"--data", ""},      {"--seed", "1"},          {"--layouts", ""}};
    // Options come in pairs, as in "--seed 7". One without a value is refused, and of a repeated
    // option the last value counts.
    for (std::size_t at = 0; at < words.size(); at += 2) {
        if (!arguments.contains(words[at]) || at + 1 == words.size())
            throw DriverError("usage: scurrabel-drive [--device ios|ios-slow|android|browser] [--screen WxH] "
                              "[--lang CODE] [--data DIR] [--seed N] [--layouts FILE] < script");
        arguments[words[at]] = words[at + 1];
    }
    return arguments;
}

std::string readLayouts(const std::string& file) {
    if (file.empty())
        return {};
    std::optional<std::string> text = readWholeFile(file);
    if (!text)
        throw DriverError("the layouts cannot be read from " + file);
    return std::move(*text);
}

void answer(const Json& value) {
    // Flushed each time, so that a program that talks through pipes can wait for an answer before
    // it sends the next command.
    std::cout << writeJson(value) << '\n' << std::flush;
}

void drive(const Arguments& arguments) {
    const double seed = toNumber(arguments.at("--seed"));
    // The negation refuses NaN as well. The upper bound keeps the cast below within 64 bits; a
    // fraction is cut off, so 1.9 becomes 1.
    if (!(seed >= 0 && seed < 0x1p64))
        throw DriverError("the seed is not a count");
    HeadlessOptions options{.device = deviceWithScreen(arguments.at("--device"), arguments.at("--screen")),
                            .seed = static_cast<std::uint64_t>(seed)};
    options.device.language = arguments.at("--lang");
    // The log goes to standard error, which keeps standard output to the JSON answers.
    options.log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    if (const std::string& folder = arguments.at("--data"); !folder.empty())
        options.storage = std::make_shared<FolderStorage>(folder);

    Driver driver(std::move(options), readLayouts(arguments.at("--layouts")));
    for (std::string line; std::getline(std::cin, line);)
        if (Driver::isCommand(line))
            answer(driver.run(line));
}

} // namespace
} // namespace scurrabel

int main(int count, char** words) {
    try {
        scurrabel::drive(scurrabel::readArguments({words + 1, words + count}));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        scurrabel::answer({{"error", error.what()}});
        return EXIT_FAILURE;
    }
}
