#pragma once

namespace scurrabel {

/// Puts the game's entry on the native stage. The game begins once the host has said that its package is loaded.
void startGame();

} // namespace scurrabel
