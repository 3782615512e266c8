/*
 * Sorts the words after a command into named values and the rest, in one pass from left to right,
 * and turns a value into a number only when asked.
 */
#include "bake/arguments.h"

#include "bake/files.h"
#include "runtime/symbols/svg_values.h"

namespace scurrabel {

// An option takes the next word whatever it looks like, so a listed "--shift" followed by "-5"
// gets -5. When an option is repeated, the last value wins.
Arguments::Arguments(std::span<char*> words, const std::set<std::string>& options, const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string word = words[i];
        if (flags.contains(word))
            _values[word] = "";
        else if (options.contains(word) && i + 1 < words.size())
            _values[word] = words[++i];
        else if (word.starts_with('-'))
            throw BakeError(word + (options.contains(word) ? " needs a value" : " is not an option of this command"));
        else
            rest.push_back(word);
    }
}

const std::string& Arguments::text(const std::string& name) const {
    if (!has(name))
        throw BakeError(name + " is needed");
    return _values.at(name);
}

double Arguments::number(const std::string& name, double fallback) const {
    return has(name) ? parseSvgNumber(text(name)) : fallback;
}

} // namespace scurrabel
