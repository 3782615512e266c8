/*
 * Holds the tables that give the signs of a level's grid their meaning, one for things and one for
 * ground, with the lookups over them. `isBonus` follows from the table of things, but the two
 * ground predicates name their signs in code, so a new kind of ground needs a change there as well
 * as a row.
 */
#include "bake/levels/legend.h"

namespace scurrabel {
namespace {

constexpr std::string_view marker = "SimpleElementMarkerStart";

// The help markers share one class and differ only in their last value. A row in the air with
// neither fruit nor help counts as a bonus, so adding one changes what `isBonus` accepts.
constexpr Thing things[] = {
    {'o', "apple", "SimpleElementBonusApple", Stance::InAir, 1},
    {'v', "carrot", "SimpleElementBonusCarrot", Stance::InAir, 1},
    {'$', "banana", "SimpleElementBanan", Stance::InAir, 30},
    {'M', "magnet", "SimpleElementBonusMagnet", Stance::InAir},
    {'C', "clones", "SimpleElementClone", Stance::InAir},
    {'T', "trolley", "SimpleElementTrolley", Stance::InAir},
    {'G', "ghost", "SimpleElementGhost", Stance::InAir},
    {'s', "stone", "PlatformSmallStone", Stance::Standing},
    {'S', "big stone", "PlatformBigStone", Stance::Standing},
    {'i', "statue", "PlatformSmallStatue", Stance::Standing},
    {'I', "big statue", "PlatformBigStatue", Stance::Standing},
    {'b', "bush", "SimpleElementSmallBush", Stance::Standing},
    {'B', "big bush", "SimpleElementBigBush", Stance::Standing},
    {'x', "box", "SimpleElementBox", Stance::Standing},
    {'^', "spring", "SimpleElementSpring", Stance::Standing},
    {'@', "rolling stone", "UnitRockBall", Stance::Rolling},
    {Signs::rope, "rope", "SimpleElementRope", Stance::Hanging},
    {'Y', "tree top", "PlatformTopTreeH", Stance::Overhead},
    {'J', "jump help", marker, Stance::InAir, 0, "jumpUp"},
    {'D', "drop help", marker, Stance::InAir, 0, "jumpDown"},
    {'P', "parachute help", marker, Stance::InAir, 0, "parashute"},
    {'1', "strike help", marker, Stance::InAir, 0, "ModeStrike"},
    {'2', "boar help", marker, Stance::InAir, 0, "ModeBorov"},
    {'3', "flight help", marker, Stance::InAir, 0, "ModeFly"},
};

// Where `longest` is left out it is 1, so walls and falling ground have no long middles. Of the
// islands, only location 1 has a whole piece for four columns, `FreeShort`.
constexpr GroundKit kits[] = {
    {Signs::floor, 1, "FloorLeft", "FloorRight", {"FloorMiddle", "FloorMidCab"}, "FloorMiddle", 8},
    {Signs::floor, 2, "FloorLeftH2", "FloorRightH2", {"FloorMidCabH2"}, "FloorMidCabH2", 8},
    {Signs::floor, 3, "FloorLeftH3", "FloorRightH3", {"FloorMidCabH3"}, "FloorMidCabH3", 8},
    {Signs::island, 1, "FreeLeft", "FreeRight", {"FreeMiddle"}, "FreeMiddle", 8, {"FreeSingle", "FreeShort"}},
    {Signs::island, 2, "FreeLeftH2", "FreeRightH2", {"FreeMiddleH2"}, "FreeMiddleH2", 8, {"FreeSingleH2"}},
    {Signs::island, 3, "", "", {"FreeMiddleH3"}, "FreeMiddleH3", 8},
    {Signs::cliff, 1, "EarthtLeft165", "EarthtRight165", {"EarthMiddle165", "EarthMidCab165"}, "EarthMiddle", 4},
    {Signs::cliff, 2, "EarthtLeftH2", "EarthtRightH2", {"EarthMidCabH2"}, "EarthMidCabH2", 4},
    {Signs::cliff, 3, "EarthtLeftH3", "EarthtRightH3", {"EarthMidCabH3"}, "EarthMidCabH3", 4},
    {Signs::wall, 1, "EarthtLeft120", "EarthtRight120", {"EarthMiddle120", "EarthMidCab160"}},
    {Signs::falling, anyLocation, "", "", {"Falling"}},
    {Signs::water, anyLocation, "", "", {"Water"}, "Water", 8},
};

} // namespace

const Thing* findThing(char sign) {
    for (const Thing& thing : things)
        if (thing.sign == sign)
            return &thing;
    return nullptr;
}

// A row with `anyLocation` fits every location, so water is found in all of them. A wall has a row
// for location 1 only, and in location 2 it gives null.
const GroundKit* findKit(char sign, int location) {
    for (const GroundKit& kit : kits)
        if (kit.sign == sign && (kit.location == location || kit.location == anyLocation))
            return &kit;
    return nullptr;
}

// Water has a kit and is still not ground, so finding a kit does not answer this question.
bool isGround(char sign) {
    return sign == Signs::floor || sign == Signs::island || sign == Signs::falling || isRaisedGround(sign);
}

bool isRaisedGround(char sign) {
    return sign == Signs::cliff || sign == Signs::wall;
}

// An apple fails by its fruit of 1 and `J` by its help, while `M` has neither and passes. An
// unknown sign gives false.
bool isBonus(char sign) {
    const Thing* thing = findThing(sign);
    return thing && thing->stance == Stance::InAir && thing->fruit == 0 && thing->help.empty();
}

} // namespace scurrabel
