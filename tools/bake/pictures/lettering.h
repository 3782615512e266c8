#pragma once

#include "runtime/bitmap.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>

namespace scurrabel {

/// Writes the labels of the tools' pictures.
class Lettering {
public:
    /// Throws `BakeError` for a font that cannot be opened.
    explicit Lettering(const std::filesystem::path& file);

    Bitmap write(const std::string& text, double size, Color color) const;

private:
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> _font;
};

} // namespace scurrabel
