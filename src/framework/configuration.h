#pragma once

#include "framework/classes.h"
#include "runtime/bitmap.h"
#include "runtime/parse.h"

#include <variant>

namespace scurrabel {

class NativeStage;

/// No picture, the path of one, or the picture itself.
using PrerollPicture = std::variant<std::monostate, std::string, Bitmap>;

/// What a game gives to the facade's `ini`.
struct FrameworkConfiguration {
    NativeStage* stage = nullptr;
    /// The beginning of the framework store's name.
    std::string storePrefix;
    PrerollPicture preroll;
    /// Shown in the bars beside the viewport.
    PrerollPicture prerollBorder;
    XmlDocument application;
    XmlDocument formsDescription;
    /// In loading order.
    std::vector<DepositaryClass> depositaries;
    std::vector<GateClass> gates;
    std::vector<FormClass> forms;
    /// Has no effect.
    unsigned adsPosition = 0;
    bool debug = false;
    /// The build's label.
    std::string gameType;
    /// One of the addons' two scale modes.
    std::string scale = "all";
};

} // namespace scurrabel
