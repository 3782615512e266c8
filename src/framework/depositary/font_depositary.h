#pragma once

#include "framework/depositary/depositary.h"

namespace scurrabel {

/// Registers a bitmap font with the text fields, and has done its work when it is made.
class ZelkinGameFrameworkAbstractFontDepositary : public Depositary {
public:
    /// The font's XML and the bytes of its image file; without a description nothing is registered. Throws
    /// `std::runtime_error` when either cannot be read.
    explicit ZelkinGameFrameworkAbstractFontDepositary(std::string_view description = {}, std::string_view image = {});
};

} // namespace scurrabel
