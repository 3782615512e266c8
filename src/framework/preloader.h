#pragma once

#include "display/sprite.h"
#include "framework/classes.h"
#include "framework/portal.h"

namespace scurrabel {

/// The program's entry. Put on the native stage, it waits for the program's package and, in a browser, for the
/// partner's page or the portal; then it makes the game's main class its child.
class Preloader : public Sprite {
public:
    static constexpr std::string_view mainClassName = "ScurrabelMobile";
    static constexpr std::string_view partnerId = "wendle";

    /// Without a class of the name `mainClassName` the stage stays empty.
    explicit Preloader(std::vector<MainClass> classes);

    /// `partnerId` on the partner's page, else empty.
    static std::string& parthner();
    static bool onPartnerPage() { return parthner() == partnerId; }
    /// Null unless the game was started through the portal.
    static QuorrelApi* quorrelApi();
    /// Asks for a full-screen advertisement, and keeps the music silent until that has been answered.
    static void showMidRoll();

private:
    void begin();
    void beginOnPartnerPage();
    void reportProgress();
    void beginInPortal();
    void waitForPackage();
    void startWhenLoaded();
    void startGame();

    std::vector<MainClass> _classes;
    bool _started = false;
};

} // namespace scurrabel
