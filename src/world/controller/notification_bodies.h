#pragma once

#include "runtime/geometry.h"
#include "world/model/game_ids.h"
#include "world/view/view_object.h"

#include <any>
#include <variant>

namespace scurrabel {

class Sector;

// A class is given by its name in `Imports`. Bodies refer to texts and views without owning them, so that a send
// allocates nothing: what a delayed notification refers to must outlast its delay.

struct CreateUnitBody {
    std::string_view cl;
    std::optional<Point> p;
    std::optional<ControlBy> controlBy;
    std::optional<double> moveXSpeed;
};

struct CreateHelpBody {
    std::string_view cl;
    /// The frame of the picture to show.
    int fr = 0;
    std::optional<Point> p;
};

struct AnimationElementBody {
    LevelElement* le = nullptr;
    /// When empty, the element's own `animationClassName`.
    std::string_view animClass;
    /// The animation takes the place of the element's picture.
    bool removeContent = false;
    /// The animation's offset from the element.
    Point pCoorect;
    bool bringToFront = false;
    ElemContainer containerType = ElemContainer::InMainContainer;
};

/// Whether a mode button may be used in this level, and the seconds that it takes to charge.
struct ModeButtonValue {
    bool enable = false;
    double cd = 0;
};

/// The seconds left of what a widget stands for. It makes the widget blink, and does not reach its `update`.
struct TimeLeftValue {
    double h = 0;
};

/// What a HUD widget is told; the plain number is a count.
using PlayInterfaceValue = std::variant<int, ModeButtonValue, TimeLeftValue>;

struct CreatePlayInterfaceBody {
    std::string_view cl;
    Point p;
    /// The widget is filled from its layout.
    bool isComposite = false;
    PlayInterfaceValue value;
};

struct UpdatePlayInterfaceBody {
    /// The widget's class name.
    std::string_view cid;
    PlayInterfaceValue value;
};

struct RunResultBody {
    bool isWin = false;
    int dist = 0;
    int gold = 0;
};

struct AddCompositeBody {
    CompositeView* c = nullptr;
    bool ownCont = false;
};

/// Opens a popup, or a menu at `p`.
struct PopUpBody {
    /// The layout's class name, with its "Asset".
    std::string_view popUp;
    std::any params;
    Point p;
};

using NotificationBody =
    std::variant<std::monostate, double, int, std::string_view, ModeId, GameMode, ViewClass, Sector*, CreateUnitBody,
                 CreateHelpBody, AnimationElementBody, CreatePlayInterfaceBody, UpdatePlayInterfaceBody, RunResultBody,
                 AddCompositeBody, PopUpBody>;

} // namespace scurrabel
