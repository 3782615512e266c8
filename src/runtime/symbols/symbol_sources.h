#pragma once

#include "runtime/symbols/svg_document.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace scurrabel {

/// The files of a library, shared by it and its instances.
struct SymbolSources {
    struct Symbol {
        SymbolInfo info;
        const SvgElement* element = nullptr;
    };

    SvgRasteriser rasteriser;
    std::vector<std::unique_ptr<const SvgDocument>> documents;
    /// Every element that has an id, under its `svgReference`.
    std::unordered_map<std::string, const SvgElement*> elements;
    std::map<std::string, Symbol, std::less<>> symbols;
    std::vector<std::string> problems;
};

} // namespace scurrabel
