#pragma once

#include "display/texture.h"

#include <pugixml.hpp>

#include <map>

namespace scurrabel {

/// The named regions of one texture.
class TextureAtlas {
public:
    /// `description` is the element that holds the "SubTexture" elements; an empty node gives no regions.
    TextureAtlas(TexturePtr texture, pugi::xml_node description);

    const TexturePtr& texture() const { return _texture; }
    /// Null when no region has exactly that name.
    TexturePtr getTexture(std::string_view name) const;
    /// The regions whose names begin with the prefix, in name order.
    Textures getTextures(std::string_view prefix) const;

private:
    TexturePtr _texture;
    std::map<std::string, TexturePtr, std::less<>> _regions;
};

} // namespace scurrabel
