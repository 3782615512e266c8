/*
 * Tells the framework's depositaries which files hold the game's forms, sounds and pictures, and
 * gives short ways to fetch a picture or play an effect. The constructors pass the sources to
 * their base classes, and the helpers ask the framework for an item by a depositary's NAME and a
 * class name.
 */
#include "game/depositary/depositaries.h"

#include "framework/depositary/depositary_manager.h"
#include "framework/framework.h"
#include "framework/media/sound.h"
#include "runtime/bundle.h"
#include "runtime/runtime.h"

#include <stdexcept>

namespace scurrabel {
namespace {

AtlasSources atlasSources(std::string_view group, int atlases, std::string_view layoutFile) {
    AtlasSources sources;
    try {
        sources.layouts = parseLayouts(runtime().embedded(layoutFile));
    } catch (const std::runtime_error& error) {
        // Reading and parsing errors are thrown again with the file's name in front, since the
        // original text need not say which layout was at fault.
        throw std::runtime_error(concat(layoutFile, " cannot be read. ", error.what()));
    }
    // Files are numbered from 1, so "forms" with 3 atlases ends at "dep/xml/assets_forms_3.xml".
    // Both lists grow together, which keeps a description and its image at the same index.
    for (int number = 1; number <= atlases; ++number) {
        sources.descriptions.emplace_back(concat("dep/xml/assets_", group, "_", number, ".xml"));
        sources.images.emplace_back(concat("dep/png/x2/assets_", group, "_", number, ".png"));
    }
    return sources;
}

} // namespace

GameFormDepositary::GameFormDepositary()
    : ZelkinGameFrameworkAbstractAtlasDepositary(NAME, atlasSources("forms", 3, "form_layouts.json")) {}

GameMediaDepositary::GameMediaDepositary()
    : ZelkinGameFrameworkAbstractMediaDepositary(NAME, std::nullopt, concat("dep/snd/media", Bundle::extension)) {}

GameDepositary::GameDepositary()
    : ZelkinGameFrameworkAbstractAtlasDepositary(NAME, atlasSources("games", 4, "game_layouts.json")) {}

Textures formTextures(std::string_view className) {
    Textures frames = framework().depositary().getTextures(GameFormDepositary::NAME, className);
    // An empty result becomes an error here, so callers can take the first frame without a check.
    if (frames.empty())
        throw std::runtime_error(concat("There is no picture ", className));
    return frames;
}

void playEffect(std::string_view className, std::string_view channelName) {
    framework().sound().play(framework().depositary().getMedia(GameMediaDepositary::NAME, className), channelName);
}

} // namespace scurrabel
