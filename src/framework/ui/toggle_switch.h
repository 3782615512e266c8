#pragma once

#include "display/button.h"

namespace scurrabel {

/// Shows one of two pictures, from the second frame after it was made. A tap flips it and announces `Event::CHANGE`.
class ZelkinGameToggleSwitche2 : public Sprite {
public:
    /// Throws `std::invalid_argument` for a null texture.
    ZelkinGameToggleSwitche2(const TexturePtr& on, const TexturePtr& off, bool selected);

    bool selected() const { return _isSelected; }
    /// Starts and stops taking taps.
    void iniEvents();
    void clearEvents();

    void dispose() override;
    /// Always disposes the switch.
    void removeFromParent(bool dispose = false) override;

private:
    void build(const TexturePtr& on, const TexturePtr& off);
    void showState();

    bool _isSelected;
    /// On, then off; empty until they are built.
    std::vector<std::shared_ptr<Button>> _buttons;
};

} // namespace scurrabel
