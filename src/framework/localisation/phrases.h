#pragma once

#include "framework/localisation/multilanguage_word.h"

#include <vector>

namespace scurrabel {

/// The built-in dictionaries. The addons' phrases are numbered from 1 in this order.
const std::vector<ZelkinGameFrameworkMultilanguageWord>& addonsPhrases();
const std::vector<ZelkinGameFrameworkMultilanguageWord>& frameworkPhrases();

} // namespace scurrabel
