/*
 * Carries out the artists' two commands on symbols picked by class name, prefix, file or folder.
 * Both first build a selection, which loads the whole art library, gathers the matching symbols
 * and notes the problems of what was asked for. One command then checks those symbols, the other
 * draws them on a sheet and writes it as PNG. Each must raise the selection's problems itself,
 * since building the selection only collects them.
 */
#include "bake/pictures/art_commands.h"

#include "bake/arguments.h"
#include "bake/files.h"
#include "bake/pictures/art_check.h"
#include "bake/pictures/contact_sheet.h"
#include "bake/pictures/png.h"
#include "host/sdl/svg.h"
#include "runtime/symbols/svg_values.h"

#include <algorithm>
#include <iostream>

namespace scurrabel {
namespace {

namespace fs = std::filesystem;

/// The art folder of the checkout that holds the working directory, unless another is named.
fs::path artFolder(const Arguments& arguments) {
    if (arguments.has("--art"))
        return arguments.text("--art");
    // The climb ends at the file system's root, which has no relative path; the root itself is not
    // searched.
    for (fs::path folder = fs::current_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (fs::is_directory(folder / "assets/art"))
            return folder / "assets/art";
    throw BakeError("no assets/art here or above: name the folder with --art");
}

/// The symbols that the words of a command ask for, and the faults of the files that they name.
struct Selection {
    SymbolLibrary library;
    std::vector<SymbolInfo> symbols;
    std::vector<std::string> problems;

    // Without any words the art folder itself is the one word, which selects everything. The
    // library must be loaded before the words are read, because both ways of adding symbols search
    // it.
    explicit Selection(const Arguments& arguments) {
        const fs::path art = artFolder(arguments);
        library = SymbolLibrary::fromFolder(art, rasteriseSvg);
        for (const std::string& word : arguments.rest.empty() ? std::vector{art.string()} : arguments.rest) {
            // A word that begins with "Asset" is never taken for a path; a file of such a name
            // needs something in front, such as "./".
            if (word.starts_with("Asset"))
                addClasses(word);
            else
                addFiles(fs::exists(word) ? fs::path(word) : art / word, art);
        }
        // Problems in files that were asked for are already in the list and will fail the command.
        // The others are only printed, so a broken file elsewhere does not stop work on these.
        for (const std::string& problem : library.problems())
            if (std::find(problems.begin(), problems.end(), problem) == problems.end())
                std::cerr << "left out: " << problem << '\n';
    }

    void addClasses(const std::string& word) {
        const std::size_t before = symbols.size();
        // A word that is no class name counts as a prefix even without a star. A symbol that two
        // words match is listed twice.
        const bool isPrefix = word.ends_with('*') || !library.find(word);
        for (const SymbolInfo& symbol : library.symbols())
            if (isPrefix ? symbol.className.starts_with(word.substr(0, word.find('*'))) : symbol.className == word)
                symbols.push_back(symbol);
        // Comparing with the earlier size shows whether this word added anything, whatever the
        // words before it did.
        if (symbols.size() == before)
            problems.push_back("there is no symbol " + word);
    }

    void addFiles(const fs::path& path, const fs::path& art) {
        const std::string name = fs::relative(path, art).generic_string();
        if (!fs::exists(path) || name.starts_with(".."))
            throw BakeError(path.string() + " is no file or folder of " + art.string());
        // The art folder itself is "." and gives an empty prefix, which fits every file. The slash
        // after a folder keeps "cats" from also matching "cats2/a.svg".
        const std::string prefix = name == "." ? "" : name + (fs::is_directory(path) ? "/" : "");
        for (const SymbolInfo& symbol : library.symbols())
            if (symbol.file.starts_with(prefix))
                symbols.push_back(symbol);
        for (const std::string& problem : library.problems())
            if (problem.starts_with(prefix))
                problems.push_back(problem);
    }
};

} // namespace

void runCheckCommand(std::span<char*> words) {
    Selection selection(Arguments(words, {"--art"}));
    try {
        checkSymbols(selection.library, selection.symbols);
    } catch (const BakeError& error) {
        // The check's message joins the files' problems, so that one failure reports both.
        selection.problems.emplace_back(error.what());
    }
    failOnProblems(selection.problems);
    std::cout << selection.symbols.size() << " symbols are sound\n";
}

void runSheetCommand(std::span<char*> words) {
    const Arguments arguments(words, {"--art", "--out", "--zoom", "--background", "--frame", "--width"}, {"--hints"});
    SheetOptions options{
        .zoom = arguments.number("--zoom", 1), .hints = arguments.has("--hints"), .font = SCURRABEL_FONT};
    if (options.zoom <= 0)
        throw BakeError("--zoom must be above 0");
    options.width = static_cast<int>(arguments.number("--width", options.width));
    // Set only on request, since the sheet tells one frame from all frames by whether this holds a
    // value.
    if (arguments.has("--frame"))
        options.frame = static_cast<int>(arguments.number("--frame", 0));
    if (arguments.has("--background")) {
        const std::string& color = arguments.text("--background");
        options.background = parseSvgColor(color.starts_with('#') ? color : "#" + color);
    }

    const std::string& out = arguments.text("--out");
    const Selection selection(arguments);
    // Raised before anything is drawn, so a faulty selection leaves the output file untouched.
    failOnProblems(selection.problems);
    const Bitmap sheet = drawContactSheet(selection.library, selection.symbols, options);
    writeFile(out, encodePng(sheet));
    std::cout << out << ": " << selection.symbols.size() << " symbols, " << sheet.width() << " x " << sheet.height()
              << '\n';
}

} // namespace scurrabel
