/*
 * Turns class names into views and textures by giving each name the asset prefix if it needs one,
 * and then looking it up among the layouts or in the game atlas.
 */
#include "world/controller/managers/screens_manager.h"

#include "framework/depositary/depositary_manager.h"
#include "framework/framework.h"
#include "game/depositary/depositaries.h"
#include "runtime/text.h"
#include "world/model/data/screens_repository.h"

namespace scurrabel {

namespace {

std::string assetName(std::string_view className) {
    // A name that already contains the prefix passes through unchanged, so callers may use either
    // form.
    return concat(contains(className, assetPrefix) ? "" : assetPrefix, className);
}

} // namespace

std::vector<ViewPtr> ScreensManager::getCompletedScreenElements(std::string_view className) {
    return ScreensRepository::getRasteredObject(assetName(className));
}

bool ScreensManager::hasScreenElements(std::string_view className) {
    return !ScreensRepository::getRasteredObject(assetName(className), 1).empty();
}

Textures ScreensManager::getGameElementFrames(std::string_view className) {
    return framework().depositary().getTextures(GameDepositary::NAME, assetName(className));
}

std::shared_ptr<MovieClip> ScreensManager::getGameElementMCByName(std::string_view className) {
    Textures frames = getGameElementFrames(className);
    // Tested before the clip is made, so a clip made here has at least one frame.
    return frames.empty() ? nullptr : make<MovieClip>(std::move(frames));
}

std::shared_ptr<Image> ScreensManager::getGameElementImageByName(std::string_view className) {
    TexturePtr texture = getTextureByName(className);
    return texture ? make<Image>(std::move(texture)) : nullptr;
}

TexturePtr ScreensManager::getTextureByName(std::string_view className) {
    const Textures frames = getGameElementFrames(className);
    // A still picture is the first frame, so the order in which the depositary returns the
    // textures decides which one is shown.
    return frames.empty() ? nullptr : frames.front();
}

} // namespace scurrabel
