/*
 * Starts the program by putting a preloader on the native stage, with the main class registered
 * under the preloader's own name for it.
 */
#include "game/start.h"

#include "display/native_stage.h"
#include "framework/preloader.h"
#include "game/scurrabel_mobile.h"

namespace scurrabel {

void startGame() {
    nativeStage().addChild(make<Preloader>(std::vector{MainClass::of<ScurrabelMobile>(Preloader::mainClassName)}));
}

} // namespace scurrabel
