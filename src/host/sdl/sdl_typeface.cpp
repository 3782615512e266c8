/*
 * Measures and draws lines of text with SDL_ttf, from a font file held in memory. The constructor
 * reads the file, checks its table directory and opens it; after a failure `_font` stays null and
 * each method falls back to a plain answer. One font object serves all sizes, so `atSize` must
 * come before each measurement or drawing.
 */
#include "host/sdl/sdl_typeface.h"

#include "host/sdl/surface.h"
#include "runtime/host.h"
#include "runtime/text.h"

#include <SDL_ttf.h>

namespace scurrabel {
namespace {

constexpr const char* fontFile = "fonts/Comfortaa-Bold.ttf";

/// Whether each table that the font's directory lists lies within the file, which a file cut short fails. The
/// renderer reads tables only as it needs them, and would otherwise open such a file and draw nothing later.
bool isWhole(std::string_view font) {
    constexpr std::size_t directory = 12, entry = 16;
    const auto number = [&](std::size_t at, int bytes) {
        std::size_t value = 0;
        for (int index = 0; index < bytes; ++index)
            value = value << 8 | static_cast<std::uint8_t>(font[at + index]);
        return value;
    };
    if (font.size() < directory)
        return false;
    // Numbers in the file have their highest byte first. With 2 tables the directory ends at byte
    // 12 + 2 * 16 = 44.
    const std::size_t tables = number(4, 2);
    if (font.size() < directory + tables * entry)
        return false;
    for (std::size_t table = 0; table < tables; ++table) {
        const std::size_t at = directory + table * entry;
        // Within an entry, the table's offset stands at byte 8 and its length at byte 12.
        if (number(at + 8, 4) + number(at + 12, 4) > font.size())
            return false;
    }
    return true;
}

class SdlTypeface : public Typeface {
public:
    explicit SdlTypeface(Host& host) : _file(host.readFile(fontFile).value_or("")) {
        TTF_Init();
        // SDL reads from `_file` without copying it, so the string must stay unchanged while the
        // font is open. The 1 lets SDL_ttf close the stream.
        if (isWhole(_file))
            _font.reset(TTF_OpenFontRW(SDL_RWFromConstMem(_file.data(), static_cast<int>(_file.size())), 1, _size));
        if (_font)
            TTF_SetFontHinting(_font.get(), TTF_HINTING_LIGHT);
        else
            host.fail(concat("The font ", fontFile, " could not be loaded"));
    }
    ~SdlTypeface() override {
        // The font must be closed before the library shuts down; left to the member's own
        // destructor, it would be closed after `TTF_Quit`.
        _font.reset();
        TTF_Quit();
    }

    int lineHeight(int size) override { return _font ? TTF_FontHeight(atSize(size)) : size; }

    int width(const std::string& line, int size) override {
        int width = 0;
        if (_font)
            TTF_SizeUTF8(atSize(size), line.c_str(), &width, nullptr);
        return width;
    }

    Bitmap render(const std::string& line, int size) override {
        // SDL_ttf gives no surface for a line without width, which becomes an empty bitmap.
        return _font ? toBitmap(Surface(TTF_RenderUTF8_Blended(atSize(size), line.c_str(), {255, 255, 255, 255})))
                     : Bitmap();
    }

private:
    TTF_Font* atSize(int size) {
        // Stores the new size and compares the old one, so the font is only changed when the size
        // differs.
        if (std::exchange(_size, size) != size)
            TTF_SetFontSize(_font.get(), size);
        return _font.get();
    }

    std::string _file;
    int _size = 12;
    Handle<TTF_Font, TTF_CloseFont> _font;
};

} // namespace

std::unique_ptr<Typeface> openTypeface(Host& host) {
    return std::make_unique<SdlTypeface>(host);
}

} // namespace scurrabel
