/*
 * Decodes an embedded image and its XML into a bitmap font inside the constructor, so the
 * depositary manager can go straight on to the next class.
 */
#include "framework/depositary/font_depositary.h"

#include "display/bitmap_font.h"

namespace scurrabel {

ZelkinGameFrameworkAbstractFontDepositary::ZelkinGameFrameworkAbstractFontDepositary(std::string_view description,
                                                                                     std::string_view image)
    : Depositary("") {
    if (!description.empty())
        registerBitmapFont(
            BitmapFont(*Texture::fromBitmap(decodeEmbedded(image)), parseEmbedded(description)->document_element()));
    complete();
}

} // namespace scurrabel
