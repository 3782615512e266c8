#pragma once

#include "framework/depositary/atlas_depositary.h"
#include "framework/depositary/font_depositary.h"
#include "framework/depositary/media_depositary.h"

namespace scurrabel {

/// The pictures and layouts of the forms.
class GameFormDepositary : public ZelkinGameFrameworkAbstractAtlasDepositary {
public:
    static constexpr std::string_view NAME = "depositary";
    GameFormDepositary();
};

class GameMediaDepositary : public ZelkinGameFrameworkAbstractMediaDepositary {
public:
    static constexpr std::string_view NAME = "depositary_media";
    GameMediaDepositary();
};

/// Registers no bitmap font: all text is set in the host's typeface.
class GameFontDepositary : public ZelkinGameFrameworkAbstractFontDepositary {
public:
    static constexpr std::string_view MAIN_FONT = "Alabama";
};

/// The pictures and layouts of the level world.
class GameDepositary : public ZelkinGameFrameworkAbstractAtlasDepositary {
public:
    static constexpr std::string_view NAME = "depositary_game";
    GameDepositary();
};

/// The frames of a picture of the forms; throws `std::runtime_error` when there are none.
Textures formTextures(std::string_view className);
/// Plays a sound of the game's library, on a channel of its own unless one is named.
void playEffect(std::string_view className, std::string_view channelName = {});

} // namespace scurrabel
