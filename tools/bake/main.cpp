/*
 * Runs the bake command named by the first word of the command line and turns its outcome into an
 * exit status. The handler gets just the words after that name and reports failure by throwing.
 * The status is 0 when the handler returns, 1 after a standard exception, whose message goes to
 * the error stream, and 2 with the usage when no name matched.
 */
#include "bake/pictures/art_commands.h"
#include "bake/pictures/build_commands.h"
#include "bake/sound/sound_commands.h"

#include <exception>
#include <iostream>
#include <span>
#include <string_view>

namespace {

using namespace scurrabel;

struct Command {
    std::string_view name;
    std::string_view usage;
    void (*run)(std::span<char*> words);
};

constexpr Command commands[] = {
    {"check", "[--art FOLDER] [SYMBOL | PREFIX* | FILE | FOLDER]...", runCheckCommand},
    {"sheet",
     "--out PNG [--art FOLDER] [--zoom N] [--background RRGGBB] [--hints] [--frame N] [--width PIXELS] "
     "[SYMBOL | PREFIX* | FILE | FOLDER]...",
     runSheetCommand},
    {"pictures", "--assets FOLDER --cache FOLDER --sounds BUNDLE --out FOLDER", runPicturesCommand},
    {"layouts", "--assets FOLDER --out FOLDER", runLayoutsCommand},
    {"sounds", "--sources FOLDER --cache FOLDER --out BUNDLE", runSoundsCommand},
    {"unpack", "--bundle BUNDLE --name NAME --out FILE", runUnpackCommand},
};

} // namespace

int main(int argc, char** argv) try {
    const std::span<char*> words(argv, argc);
    for (const Command& command : commands) {
        // The size is tested first, since without a command word there is no words[1] to compare.
        if (words.size() > 1 && command.name == words[1]) {
            command.run(words.subspan(2));
            return 0;
        }
    }
    for (const Command& command : commands)
        std::cerr << "scurrabel-bake " << command.name << ' ' << command.usage << '\n';
    return 2;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
