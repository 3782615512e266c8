#pragma once

#include "world/controller/app_value.h"

#include <string>

namespace scurrabel {

struct PlayInterfaceModel : IModel {
    explicit PlayInterfaceModel(std::string_view classId = {}) : classId(classId) {}

    /// The widget's class name, which it takes as its id.
    std::string classId;
};

} // namespace scurrabel
