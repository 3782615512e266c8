/*
 * Turns class names from level data into platforms whose behaviour comes from constant profiles.
 * `importPlatforms` ties each list of names to one profile, and the `Platform` constructor copies
 * that profile into the fields that the contact and drawing code reads. `create` adds a random
 * picture frame for the profiles that ask for one. A new kind of platform therefore needs a
 * profile and a line in the import, not a class.
 */
#include "world/view/level_elements/platforms/platform.h"

#include "runtime/runtime.h"
#include "world/utils/imports.h"

namespace scurrabel {

namespace {

/// An earth piece reaches down to the ground, but a drop from it is over as soon as from a thin ledge.
constexpr double earthCrust = 40;

// The only top-only profile on which `allowsDrop` is false, because its terrain is `Ground`.
constexpr PlatformProfile floorTile{
    .typeHit = Hit::TopOnly, .typeTerrain = Terrain::Ground, .needToCorrectIndex = true};
// The terrain stays `Default`, so a unit may drop through it.
constexpr PlatformProfile floating{.typeHit = Hit::TopOnly, .needToCorrectIndex = true};
constexpr PlatformProfile earth{
    .typeHit = Hit::TopOnly, .bringType = BringType::Back, .custHeight = earthCrust, .needToCorrectIndex = true};
// Differs from `earth` only in `chIndex`. There, 0 is a set value, not the same as the empty
// optional that `earth` leaves.
constexpr PlatformProfile hindmostEarth{.typeHit = Hit::TopOnly,
                                        .bringType = BringType::Back,
                                        .chIndex = 0,
                                        .custHeight = earthCrust,
                                        .needToCorrectIndex = true};
// Nothing but the drawing order is set: `typeHit` stays `Across`, and the height is the picture's
// own.
constexpr PlatformProfile water{.bringType = BringType::Back};
// `Solid` makes `allowsDrop` false whatever the terrain is.
constexpr PlatformProfile smallObstacle{.typeHit = Hit::Solid,
                                        .animationClassName = GameIDs::ANIMATION_DESTROY_STONE_SMALL};
constexpr PlatformProfile bigStone{
    .typeHit = Hit::Solid, .isBig = true, .animationClassName = GameIDs::ANIMATION_DESTROY_STONE_BIG};
// It counts as big, yet breaks with the same animation as the small obstacles.
constexpr PlatformProfile bigStatue{
    .typeHit = Hit::Solid, .isBig = true, .animationClassName = GameIDs::ANIMATION_DESTROY_STONE_SMALL};
constexpr PlatformProfile falling{.typeHit = Hit::TopOnly, .typeTerrain = Terrain::Falling, .showsRandomFrame = true};
constexpr PlatformProfile treeTop{.showsRandomFrame = true};

} // namespace

// The profile is read only here; later changes to a platform's fields do not touch the constant
// that its siblings were built from.
Platform::Platform(ViewSetup setup, const PlatformProfile& profile)
    : GamePlayObject(std::move(setup)), typeHit(profile.typeHit), typeTerrain(profile.typeTerrain),
      isBig(profile.isBig), _showsRandomFrame(profile.showsRandomFrame) {
    setTypeObject(TypeObject::Platform);
    outOfStageDestroyType = OutOfStage::OnlyLeft;
    bringType = profile.bringType;
    chIndex = profile.chIndex;
    custHeight = profile.custHeight;
    needToCorrectIndex = profile.needToCorrectIndex;
    animationClassName = profile.animationClassName;
    // Derived from the name, so a profile cannot ask for its picture to be replaced without saying
    // by what.
    deleteContentIfAnimation = !animationClassName.empty();
}

// The base `create` must run first: it ends in `setFrame(0)`, which would put the clip back to its
// first frame. The cast rounds down, so a random value of 0.6 over 4 frames gives 2.4 and shows
// frame 2, while `frame()` still returns 0.
void Platform::create(bool addToStage, Sprite* ownContainer) {
    GamePlayObject::create(addToStage, ownContainer);
    // Not through `setFrame`: the update pass would rewind an element that stands on its last frame.
    if (_showsRandomFrame && content)
        content->setCurrentFrame(static_cast<int>(runtime().random() * content->numFrames()));
}

void importPlatforms(Imports& imports) {
    // All names in one list share a profile, so they differ in nothing but their pictures.
    const auto add = [&](const PlatformProfile& profile, std::initializer_list<std::string_view> names) {
        imports.add<Platform>(ViewFamily::Platforms, names, profile);
    };
    add(floorTile,
        {"PlatformFloorLeft", "PlatformFloorMiddle", "PlatformFloorMidCab", "PlatformFloorRight", "PlatformFloorLeftH2",
         "PlatformFloorMidCabH2", "PlatformFloorRightH2", "PlatformFloorLeftH3", "PlatformFloorMidCabH3",
         "PlatformFloorRightH3", "Platform2FloorMiddle", "Platform4FloorMiddle", "Platform8FloorMiddle",
         "Platform2FloorMidCabH2", "Platform4FloorMidCabH2", "Platform8FloorMidCabH2", "Platform2FloorMidCabH3",
         "Platform4FloorMidCabH3", "Platform8FloorMidCabH3"});
    add(floating, {"PlatformFreeShort",     "PlatformFreeSingle",    "PlatformFreeSingleH2",  "PlatformFreeLeft",
                   "PlatformFreeMiddle",    "PlatformFreeRight",     "PlatformFreeLeftH2",    "PlatformFreeMiddleH2",
                   "PlatformFreeRightH2",   "PlatformFreeLeftH3",    "PlatformFreeMiddleH3",  "Platform2FreeMiddle",
                   "Platform4FreeMiddle",   "Platform8FreeMiddle",   "Platform2FreeMiddleH2", "Platform4FreeMiddleH2",
                   "Platform8FreeMiddleH2", "Platform2FreeMiddleH3", "Platform4FreeMiddleH3", "Platform8FreeMiddleH3"});
    // The number in a name does not decide the profile: `PlatformEarthMiddle165` is listed here,
    // but `PlatformEarthMidCab165` belongs to `earth`.
    add(hindmostEarth,
        {"PlatformEarthtLeft165", "PlatformEarthMiddle165", "PlatformEarthtRight165", "PlatformEarthtLeftH2",
         "PlatformEarthMidCabH2", "PlatformEarthtRightH2", "PlatformEarthtLeftH3", "PlatformEarthMidCabH3",
         "PlatformEarthtRightH3", "Platform2EarthMiddle", "Platform4EarthMiddle", "Platform2EarthMidCabH2",
         "Platform4EarthMidCabH2", "Platform2EarthMidCabH3", "Platform4EarthMidCabH3"});
    add(earth, {"PlatformEarthMidCab160", "PlatformEarthMidCab165", "PlatformEarthMiddle120", "PlatformEarthtLeft120",
                "PlatformEarthtRight120"});
    add(water, {"PlatformWater", "Platform2Water", "Platform4Water", "Platform8Water"});
    add(smallObstacle, {"PlatformSmallStone", "PlatformSmallStatue"});
    add(bigStone, {"PlatformBigStone"});
    add(bigStatue, {"PlatformBigStatue"});
    add(falling, {"PlatformFalling"});
    // These keep `Hit::Across` and have no animation name, so only the random frame sets them
    // apart from a default platform.
    add(treeTop, {"PlatformTree", "PlatformTopTreeH1", "PlatformTopTreeH2", "PlatformTopTreeH3"});
}

} // namespace scurrabel
