/*
 * Reads sound recipes line by line: a `sound` line opens a recipe, and each later line adds a
 * layer to the latest one. A layer's settings are looked up in a table that pairs a name with a
 * member of `SoundLayer` and a range, and the member's type picks the `assign` that parses the
 * value. Errors are thrown without a position deep inside and get their line number in
 * `parseSoundRecipes`. The sweeps read here are later evaluated between their points.
 */
#include "bake/sound/recipe.h"

#include "bake/files.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>
#include <variant>

namespace scurrabel {
namespace {

using Source = SoundLayer::Source;
using Formants = std::array<Sweep, 3>;

// The type of the member decides how a value is written: one number, a list of points, a rate and
// a depth, or a list of vowels. The range applies to every number in the value.
struct Setting {
    std::variant<double SoundLayer::*, Sweep SoundLayer::*, Wobble SoundLayer::*, Formants SoundLayer::*> member;
    double lowest = 0, highest = 0;
};

const std::map<std::string, Source> sources{
    {"sine", Source::Sine},   {"triangle", Source::Triangle}, {"square", Source::Square}, {"saw", Source::Saw},
    {"noise", Source::Noise}, {"crackle", Source::Crackle},   {"play", Source::Play},     {"drum", Source::Drum},
};

// A new setting needs a field in `SoundLayer` and a row here. `vowel` has no range because its
// letters are looked up instead of parsed as numbers.
const std::map<std::string, Setting> settings{
    {"program", {&SoundLayer::program, 0, 127}},
    {"step", {&SoundLayer::step, 0.02, 2}},
    {"at", {&SoundLayer::at, 0, 10}},
    {"length", {&SoundLayer::length, 0.01, 10}},
    {"gain", {&SoundLayer::gain, -60, 20}},
    {"repeat", {&SoundLayer::repeat, 1, 100}},
    {"every", {&SoundLayer::every, 0, 2}},
    {"scatter", {&SoundLayer::scatter, 0, 24}},
    {"pitch", {&SoundLayer::pitch, 1, 10000}},
    {"bend", {&SoundLayer::bend, -36, 36}},
    {"vibrato", {&SoundLayer::vibrato, 0, 100}},
    {"rough", {&SoundLayer::rough, 0, 12}},
    {"lowpass", {&SoundLayer::lowpass, 20, 20000}},
    {"band", {&SoundLayer::band, 20, 20000}},
    {"q", {&SoundLayer::q, 0.1, 50}},
    {"vowel", {&SoundLayer::vowel}},
    {"throat", {&SoundLayer::throat, 0.25, 4}},
    {"drive", {&SoundLayer::drive, 0, 50}},
    {"level", {&SoundLayer::level, 0, 1}},
    {"tremolo", {&SoundLayer::tremolo, 0, 100}},
    {"attack", {&SoundLayer::attack, 0.0001, 10}},
    {"fade", {&SoundLayer::fade, 0, 120}},
};

const std::map<std::string, std::array<double, 3>> vowels{
    {"a", {760, 1200, 2600}}, {"e", {520, 1850, 2550}}, {"i", {330, 2250, 3000}},
    {"o", {500, 860, 2500}},  {"u", {330, 740, 2350}},
};

template <typename Value>
const Value& lookUp(const std::map<std::string, Value>& table, const std::string& name, const std::string& kind) {
    const auto entry = table.find(name);
    if (entry == table.end())
        throw BakeError("unknown " + kind + " '" + name + "'");
    return entry->second;
}

std::vector<std::string> listItems(const std::string& list) {
    std::vector<std::string> items;
    // The added comma makes a trailing one count: "1," gives "1" and an empty item, which the
    // parsers then refuse. An empty list likewise gives one empty item, so `pitch=` is an error
    // and not an empty sweep.
    std::istringstream stream(list + ',');
    for (std::string item; std::getline(stream, item, ',');)
        items.push_back(item);
    return items;
}

/// A decimal number, or a note such as A4 for its frequency.
double parseNumber(const std::string& text, double lowest, double highest) {
    constexpr std::string_view scale = "C-D-EF-G-A-B";
    double number = 0;
    if (text.size() == 2 && text[0] >= 'A' && text[0] <= 'G' && text[1] >= '0' && text[1] <= '9') {
        // The place in `scale` counts semitones from C, with dashes for the black keys. C4 is 0 -
        // 9 = -9 semitones from A4, so 440 * 2^(-9/12), about 261.6 Hz.
        const double semitones = static_cast<double>(scale.find(text[0])) - static_cast<double>(scale.find('A'));
        number = 440 * std::exp2(text[1] - '4' + semitones / 12);
    } else if (std::istringstream stream(text); !(stream >> number) || !stream.eof()) {
        throw BakeError("'" + text + "' is not a number");
    }
    // Notes are held to the range too: A9 is 14080 Hz, too high for `pitch` but fine for
    // `lowpass`.
    if (number < lowest || number > highest) {
        std::ostringstream reason;
        reason << text << " is not between " << lowest << " and " << highest;
        throw BakeError(reason.str());
    }
    return number;
}

void assign(double& target, const std::string& text, const Setting& setting) {
    target = parseNumber(text, setting.lowest, setting.highest);
}

void assign(Sweep& target, const std::string& text, const Setting& setting) {
    // Emptying first replaces the default point, such as the 0 of `bend`, and lets a repeated
    // setting override the earlier one.
    target = {};
    for (const std::string& item : listItems(text))
        assign(target.points.emplace_back(), item, setting);
}

void assign(Wobble& target, const std::string& text, const Setting& setting) {
    const std::vector<std::string> items = listItems(text);
    if (items.size() != 2)
        throw BakeError("'" + text + "' is not a rate and a depth");
    assign(target.hertz, items[0], setting);
    assign(target.depth, items[1], setting);
}

// Each vowel adds one point to all three sweeps: `a,o` moves them from 760 to 500, 1200 to 860 and
// 2600 to 2500.
void assign(Formants& target, const std::string& text, const Setting&) {
    target = {};
    for (const std::string& item : listItems(text))
        for (std::size_t i = 0; i < target.size(); ++i)
            target[i].points.push_back(lookUp(vowels, item, "vowel")[i]);
}

std::pair<std::string, std::string> splitSetting(const std::string& word) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos)
        throw BakeError("'" + word + "' is not of the form name=value");
    return {word.substr(0, equals), word.substr(equals + 1)};
}

SoundRecipe parseHeading(std::istream& words) {
    SoundRecipe recipe;
    if (!(words >> recipe.name) || !recipe.name.starts_with("Asset"))
        throw BakeError("a sound needs a name that begins with Asset");
    for (std::string word; words >> word;) {
        const auto [name, value] = splitSetting(word);
        if (name == "loudness")
            recipe.loudness = parseNumber(value, -40, -12);
        else if (name == "room")
            recipe.room = parseNumber(value, 0, 100);
        else
            throw BakeError("unknown setting '" + name + "'");
    }
    return recipe;
}

// What follows the source depends on it: `play` takes quoted notes, which may hold spaces, and
// `drum` takes its key as a bare number. The rest are name=value words in any order.
SoundLayer parseLayer(int line, Source source, std::istream& words) {
    SoundLayer layer{.line = line, .source = source};
    std::string word;
    if (source == Source::Play)
        words >> std::quoted(layer.notes);
    if (source == Source::Drum) {
        words >> word;
        layer.program = parseNumber(word, 35, 81);
    }
    while (words >> word) {
        const auto named = splitSetting(word);
        const Setting& setting = lookUp(settings, named.first, "setting");
        // The lambda is compiled once for each member type, so a type added to the variant needs
        // an `assign` of its own.
        std::visit([&](auto member) { assign(layer.*member, named.second, setting); }, setting.member);
    }
    // The table allows no length below 0.01, so 0 can only mean that none was given.
    if (layer.length == 0)
        throw BakeError("a layer needs a length");
    // `crackle` needs a pitch like the tones do, while `noise`, `play` and `drum` refuse one.
    const bool needsPitch = !layer.isSampled() && source != Source::Noise;
    if (needsPitch != static_cast<bool>(layer.pitch))
        throw BakeError(needsPitch ? "this source needs a pitch" : "this source takes no pitch");
    return layer;
}

// Needs at least one point and a progress from 0 to 1. With three points, 0.25 gives place 0.5,
// halfway between the first two. At 1 the place is the last point itself, and the `min` keeps its
// neighbour inside the list.
template <typename Blend>
double interpolate(const std::vector<double>& points, double progress, Blend blend) {
    const double place = progress * static_cast<double>(points.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return blend(points[before], points[std::min(before + 1, points.size() - 1)], place - std::floor(place));
}

} // namespace

double Sweep::at(double progress) const {
    return interpolate(points, progress,
                       [](double from, double to, double share) { return from + (to - from) * share; });
}

double Sweep::hertzAt(double progress) const {
    // Halfway from 100 to 400 Hz is 200, an octave from either, where a straight line would give
    // 250. The points must be above zero, which the ranges of the frequency settings ensure.
    return interpolate(points, progress,
                       [](double from, double to, double share) { return from * std::pow(to / from, share); });
}

std::vector<SoundRecipe> parseSoundRecipes(std::string_view text) {
    std::vector<SoundRecipe> recipes;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // A `#` cuts the line wherever it stands, so quoted notes cannot contain one. Blank lines
        // are skipped below but have already been counted.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string first;
        if (!(words >> first))
            continue;
        try {
            if (first == "sound")
                recipes.push_back(parseHeading(words));
            else if (recipes.empty())
                throw BakeError("a layer comes before the first sound");
            else
                recipes.back().layers.push_back(parseLayer(number, lookUp(sources, first, "source"), words));
        } catch (const BakeError& error) {
            throw BakeError("line " + std::to_string(number) + ": " + error.what());
        }
        // This comes after parsing, when a recipe is sure to exist, and takes in the heading.
        // Since comments are cut off and blank lines skipped, neither adds words to the text.
        recipes.back().text += line + '\n';
    }
    for (const SoundRecipe& recipe : recipes)
        if (recipe.layers.empty())
            throw BakeError(recipe.name + " has no layers");
    return recipes;
}

} // namespace scurrabel
