#pragma once

#include <array>
#include <string_view>

namespace scurrabel {

/// How a thing is placed in the cell of its sign.
enum class Stance { InAir, Standing, Rolling, Hanging, Overhead };

/// What a sign in a level's grid stands for, unless it is ground.
struct Thing {
    char sign;
    std::string_view label;
    std::string_view className;
    Stance stance;
    int fruit = 0;
    /// Of a help marker: the name of its cloud.
    std::string_view help;
};

/// The pieces of one kind of ground in one location. Ends are one column wide, and middles two.
struct GroundKit {
    char sign;
    int location;
    /// Empty where the middles are finished at both ends.
    std::string_view left, right;
    /// Pieces of one middle, which take turns; the second may be empty.
    std::array<std::string_view, 2> middles;
    /// What follows the 2, 4 or 8 in the name of a long middle.
    std::string_view longMiddle;
    int longest = 1;
    /// Whole runs of two and of four columns, where there are such pieces.
    std::array<std::string_view, 2> wholes;
};

/// A mode that has a button.
struct ButtonMode {
    std::string_view word;
    std::string_view id;
};

namespace Signs {
inline constexpr char empty = '.';
inline constexpr char floor = '=';
inline constexpr char water = '~';
inline constexpr char island = '-';
inline constexpr char cliff = '#';
inline constexpr char wall = '%';
inline constexpr char falling = '_';
inline constexpr char rope = '|';
} // namespace Signs

inline constexpr int anyLocation = 0;
inline constexpr int locationCount = 3;
/// In the order of their keys.
inline constexpr std::array<ButtonMode, 3> buttonModes{
    {{"strike", "ModeStrike"}, {"boar", "ModeBorov"}, {"fly", "ModeFly"}}};

/// Both give null for a sign that is something else.
const Thing* findThing(char sign);
const GroundKit* findKit(char sign, int location);

/// Whether the sign is something to stand on.
bool isGround(char sign);
/// Whether the sign is ground that is drawn down to what lies below it.
bool isRaisedGround(char sign);
/// Whether the sign is a magnet, clones, a trolley or a ghost.
bool isBonus(char sign);

} // namespace scurrabel
