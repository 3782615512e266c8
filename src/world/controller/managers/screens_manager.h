#pragma once

#include "display/movie_clip.h"
#include "world/view/view_object.h"

namespace scurrabel {

/// The world's access to the game atlas and the gameplay layouts. "Asset" is put in front of a name that lacks it, and
/// the frames of a name are all those whose names begin with it.
namespace ScreensManager {

/// New views for the layout's children, in its order and not yet created; empty when there is no such layout.
std::vector<ViewPtr> getCompletedScreenElements(std::string_view className);
/// Whether the layout gives any view, at the cost of building one.
bool hasScreenElements(std::string_view className);

Textures getGameElementFrames(std::string_view className);
/// These three give null for a name without frames.
std::shared_ptr<MovieClip> getGameElementMCByName(std::string_view className);
std::shared_ptr<Image> getGameElementImageByName(std::string_view className);
TexturePtr getTextureByName(std::string_view className);

} // namespace ScreensManager

} // namespace scurrabel
