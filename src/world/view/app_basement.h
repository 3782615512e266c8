#pragma once

#include "world/view/component_view.h"

namespace scurrabel {

class AppBasementController;
class AppBasementModel;
class GameWorldController;
struct KeyboardEvent;
struct LevelModel;

/// The root of one level's world. It starts the world when it reaches the stage, owns the five layers, runs the world
/// update in its tick, and routes touches and keys. The world before it must have been cleared by then.
class AppBasement : public ComponentView {
public:
    AppBasement();

    /// Builds the layers and starts `GameEngine`'s current level; called back by the facade.
    void prepareGame();
    void startGame(GameMode gameMode, int lvl = 1);
    void createLevel(const LevelModel& levelModel);
    void destroyLevel(const LevelModel& levelModel);
    void pauseGame();
    void resumeGame();
    /// Stops the clock and destroys the root.
    void clearLevel();

    /// Restarts the countdown at whose end the root announces `GameEvents::TEMP_DELAY_FINISHED`.
    void setTimeDelay(double seconds);

    /// Null while the root has no layers.
    Sprite* layer(Layer code);

    void create(bool = false, Sprite* = nullptr) override {}
    void destroy(bool removeFromStage = false) override;

    /// Keys are ignored until the level has been built.
    bool isGameStarted = false;

private:
    void onInit() override;
    void tickTimer(double delta) override;
    void createLayers();
    void listenToInput();
    void onKeyDown(const KeyboardEvent& event);
    void clearRoot();

    std::shared_ptr<AppBasementModel> _model;
    std::shared_ptr<AppBasementController> _controller;
    std::shared_ptr<GameWorldController> _worldController;
    std::array<std::shared_ptr<Sprite>, static_cast<std::size_t>(Layer::Root)> _layers;
    std::optional<double> _delayLeft;
};

} // namespace scurrabel
