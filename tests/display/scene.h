/*
 * Sets up a GPU list with an empty root sprite, started and run for one frame, so that a test can
 * add objects and simulate input at once.
 */
#pragma once

#include "display/glimmet.h"
#include "display/native_stage.h"
#include "display/texture.h"
#include "host/headless/simulation.h"

#include <gtest/gtest.h>

namespace scurrabel {

/// A running GPU list of 200 by 100 on a screen of twice that size.
class Scene : public testing::Test {
protected:
    Scene() {
        glimmet.stage().stageWidth = 200;
        glimmet.stage().stageHeight = 100;
        glimmet.multitouchEnabled = true;
        glimmet.start();
        simulation.frames();
    }

    static TexturePtr plain(int width, int height, Color color = 0xFFFFFF) {
        return Texture::fromBitmap(Bitmap(width, height, Pixel::of(color)));
    }

    // Declared before the GPU list, so it is built first and outlives it.
    Simulation simulation{{.device = {.screenWidth = 400, .screenHeight = 200}}};
    std::shared_ptr<Sprite> root = make<Sprite>();
    Glimmet glimmet{[this] { return root; }, nativeStage()};
};

} // namespace scurrabel
