/*
 * Turns touches and the up and down keys into finger actions for the engine manager. A press lives
 * in _press from its start to its end; countFrame() ages it on each frame, and followSwipe()
 * watches how far it moves. Whichever recognises an action first sets touchEndFlag, so that one
 * press gives a single Click or Down. A Hold may follow, and the end sends Release.
 */
#include "world/controller/game_world_controller.h"

#include "display/native_stage.h"
#include "runtime/runtime.h"
#include "world/controller/managers/engine_manager.h"
#include "world/controller/managers/levels_manager.h"

namespace scurrabel {

namespace {

// A press is a tap after a fifteenth of a second and a hold after half of one; a swipe is a twentieth of an inch long.
constexpr double tapsPerSecond = 15;
// At 60 frames a second the limits are 4 and 30 frames, so the tap goes out on the 5th counted
// frame and the hold on the 31st.
constexpr double holdsPerSecond = 2;
constexpr double swipesPerInch = 20;

void send(FingerAction action) {
    EngineManager::getInstance().touchedWorld(action);
}

} // namespace

GameWorldController::GameWorldController()
    : _tapFrames(nativeStage().frameRate / tapsPerSecond), _holdFrames(nativeStage().frameRate / holdsPerSecond) {
    nativeStage().addEventListener(Event::ENTER_FRAME, *this, [this] { countFrame(); });
}

void GameWorldController::onTouchHandler(const TouchEvent& event) {
    if (event.touches.empty())
        return;
    // Only the first touch counts; further fingers are ignored.
    const Touch& touch = event.touches.front();
    switch (touch.phase) {
    case TouchPhase::Began: _press = Press{.pStart = touch.location}; break;
    case TouchPhase::Moved: followSwipe(touch.location); break;
    case TouchPhase::Ended: endPress(); break;
    case TouchPhase::Stationary: break;
    }
}

void GameWorldController::onKeyDownHandler(const KeyboardEvent& event) {
    // A key that is held down may repeat its event, and a repeat would start the press anew.
    if (_isKeyPressed)
        return;
    if (event.keyCode == KeyboardEvent::UP) {
        _isKeyPressed = true;
        _press = Press{};
    } else if (event.keyCode == KeyboardEvent::DOWN) {
        _isKeyPressed = true;
        send(FingerAction::Down);
    }
}

void GameWorldController::onKeyUpHandler(const KeyboardEvent& event) {
    if (event.keyCode == KeyboardEvent::UP)
        endPress();
    _isKeyPressed = false;
}

void GameWorldController::createLevel(const LevelModel& levelModel) {
    LevelsManager::getInstance().createLevel(levelModel);
}

void GameWorldController::destroyLevel(const LevelModel&) {
    // A press left over from the old level would go on counting and send its actions into the next
    // one.
    _press.reset();
    LevelsManager::getInstance().destroyLevel();
}

void GameWorldController::countFrame() {
    if (!_press)
        return;
    ++_press->delayEndPoint;
    if (!_press->touchEndFlag) {
        if (_press->delayEndPoint > _tapFrames) {
            _press->touchEndFlag = true;
            send(FingerAction::Click);
        }
    } else if (!_press->holdFlag && _press->delayEndPoint > _holdFrames) {
        _press->holdFlag = true;
        send(FingerAction::Hold);
    }
}

void GameWorldController::followSwipe(Point location) {
    if (!_press || _press->touchEndFlag)
        return;
    // Stage y grows downwards, so positive travel is a swipe down. At 320 dots per inch it takes
    // more than 16 pixels; the same distance upwards counts as a Click.
    const double travel = location.y - _press->pStart.y;
    if (std::abs(travel) > runtime().device().screenDpi / swipesPerInch) {
        _press->touchEndFlag = true;
        send(travel > 0 ? FingerAction::Down : FingerAction::Click);
    }
}

void GameWorldController::endPress() {
    // The press is cleared before anything is sent. One too short to have been recognised gives
    // its Click here, so a quick tap sends Click and then Release.
    const auto press = std::exchange(_press, std::nullopt);
    if (press && !press->touchEndFlag)
        send(FingerAction::Click);
    send(FingerAction::Release);
}

} // namespace scurrabel
