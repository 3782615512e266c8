#pragma once

#include "world/view/view_object.h"

#include <cstdint>

namespace scurrabel {

/// The screen builder, which turns the children of a gameplay layout into views.
namespace ScreensRepository {

/// New views in the order of the layout's children; empty when there is no layout of that full name. A child whose
/// class or pictures are missing is logged and skipped. The builder stops after `limit` views.
std::vector<ViewPtr> getRasteredObject(std::string_view className, std::size_t limit = SIZE_MAX);

enum class ChildKind { Skipped, TextField, Button, Element };

/// What the builder makes of a layout's child. It needs no running program.
ChildKind kindOfChild(std::string_view instanceName, std::string_view className);

} // namespace ScreensRepository

} // namespace scurrabel
