#pragma once

#include "runtime/symbols/svg_animation.h"
#include "runtime/symbols/svg_look.h"
#include "runtime/symbols/symbol_library.h"

#include <pugixml.hpp>

#include <list>
#include <set>
#include <string>
#include <vector>

namespace scurrabel {

class SvgDocument;

struct SvgElement {
    const SvgDocument* document = nullptr;
    const SvgElement* parent = nullptr;
    pugi::xml_node node;
    std::string_view tag;
    /// With the declarations of `style` among them, and without those of editors' namespaces.
    SvgAttributes attributes;
    /// Without the animations.
    SvgLook look;
    std::vector<SvgAnimation> animations;
    std::vector<const SvgElement*> children;

    /// Empty unless the element is a symbol.
    std::string_view className;
    std::string_view instanceName;
    /// For how many frames a drawn frame or a button state shows; 0 for any other element.
    int hold = 0;
    /// The sum of the children's `hold`.
    int drawnFrames = 0;
    int totalFrames = 1;
    bool isButton = false;

    SvgAttributes attributesAt(double time) const;
    /// All that the element may refer to, at any time.
    std::vector<std::string> references() const;
    /// Throws a `SymbolError` that says where the element stands.
    [[noreturn]] void fail(const std::string& reason) const;
};

/// One source file, read and checked.
class SvgDocument {
public:
    /// Throws `SymbolError`.
    explicit SvgDocument(SymbolFile file);
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    const std::string& path() const { return _file.path; }
    /// The root comes first.
    const std::list<SvgElement>& elements() const { return _elements; }
    /// The file with only the `kept` elements. The ancestors of each must be among them.
    std::string excerpt(const std::set<const SvgElement*>& kept) const;
    [[noreturn]] void fail(std::ptrdiff_t offset, const std::string& reason) const;

private:
    const SvgElement& read(pugi::xml_node node, const SvgElement* parent, int depth);

    SymbolFile _file;
    pugi::xml_document _xml;
    std::list<SvgElement> _elements;
};

} // namespace scurrabel
