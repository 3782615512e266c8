#pragma once

#include "world/view/play_interface/play_interface.h"

namespace scurrabel {

class Icon;
class TimerSectors;

/// A mode's button: an icon under a dial. `PlayInterfaceManager` charges it.
class PlayInterfaceMode : public PlayInterface {
public:
    PlayInterfaceMode(ViewSetup setup, ModeId mode, std::string_view iconClass);

    PlayInterfaceMode* asModeButton() override { return this; }
    void create(bool addToStage = false, Sprite* ownContainer = nullptr) override;
    /// Takes a `ModeButtonValue`.
    void update(const PlayInterfaceValue& value) override;
    void destroy(bool removeFromStage = false) override;

    /// Empties the dial and stops it.
    void restart();
    /// A disabled button does not charge.
    void startTimer();
    void stopTimer();
    bool isReady() const;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    const ModeId mode;

private:
    std::string_view _iconClass;
    std::shared_ptr<Icon> _icon;
    std::shared_ptr<TimerSectors> _dial;
    bool _enabled = false;
};

} // namespace scurrabel
