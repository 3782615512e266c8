/*
 * Reads SVG sources into one shared store, looks symbols up in it and writes chosen ones out again
 * as a bundle. Each file is parsed and checked on its own before its elements and symbols join the
 * store, which is filled first and constant from then on. Instances made by `create` share that
 * store, so they outlive the library. For a bundle, a walk over children, references and ancestors
 * decides which elements of each document go along.
 */
#include "runtime/symbols/symbol_library.h"

#include "runtime/bundle.h"
#include "runtime/symbols/figure_poser.h"
#include "runtime/symbols/symbol_sources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace scurrabel {
namespace {

constexpr double highestDensity = 8;

SymbolInfo infoOf(const SvgElement& symbol) {
    const SvgAttributes& own = symbol.attributes;
    const SvgAttributes& file = symbol.document->elements().front().attributes;
    SymbolInfo info{.className = std::string(symbol.className), .file = symbol.document->path()};
    info.layout = svgText(own, "data-layout");
    // The atlas of the file is a default only for symbols without a layout; one with a layout has
    // just the atlas that it names itself. The layout must therefore be read first.
    info.atlas = svgText(own, "data-atlas", info.layout.empty() ? svgText(file, "data-atlas") : "");
    try {
        info.density = svgNumber(own, "data-density", svgNumber(file, "data-density", 1));
    } catch (const SvgFault& fault) {
        symbol.fail(fault.what());
    }
    if (info.density <= 0 || info.density > highestDensity)
        symbol.fail("data-density is out of range");
    return info;
}

/// Adds all of the file or, when it throws, none of it.
void addFile(SymbolSources& sources, const SymbolFile& file) {
    auto document = std::make_unique<const SvgDocument>(file);
    // Everything is gathered in local maps, since any element may still fail. The merges come
    // after the last check, and the document is stored with them because both maps point into it.
    decltype(sources.elements) elements;
    decltype(sources.symbols) symbols;
    for (const SvgElement& element : document->elements()) {
        const std::string id(svgText(element.attributes, "id"));
        if (!id.empty() && !elements.emplace(file.path + "#" + id, &element).second)
            element.fail("the id " + id + " is used twice");
        if (element.className.empty())
            continue;
        // This finds only symbols of files added earlier; an id repeated within the file has
        // already failed above.
        if (const auto other = sources.symbols.find(id); other != sources.symbols.end())
            element.fail(id + " is also in " + other->second.info.file);
        symbols[id] = {infoOf(element), &element};
    }
    sources.elements.merge(elements);
    sources.symbols.merge(symbols);
    sources.documents.push_back(std::move(document));
}

/// Collects what some symbols need: all inside them, all that they refer to, and the ancestors of both.
class Dependencies {
public:
    explicit Dependencies(const SymbolSources& sources) : _sources(sources) {}

    // Takes an element with all its descendants, and does the same for whatever they refer to.
    // `_whole` lets each element through once, so references in a circle come to an end.
    void addWhole(const SvgElement& first) {
        for (_waiting.push_back(&first); !_waiting.empty();) {
            const SvgElement* element = _waiting.back();
            _waiting.pop_back();
            if (!_whole.insert(element).second)
                continue;
            _waiting.insert(_waiting.end(), element->children.begin(), element->children.end());
            // Ancestors are kept with their references but without their other children. The climb
            // stops at the first element already kept, because its ancestors were kept with it. It
            // moves `element`, so the children must be queued before.
            for (; element && _kept[element->document].insert(element).second; element = element->parent)
                for (const std::string& reference : element->references())
                    if (const auto target = _sources.elements.find(reference); target != _sources.elements.end())
                        _waiting.push_back(target->second);
        }
    }

    Bundle bundle() const {
        Bundle bundle;
        for (const auto& [document, elements] : _kept)
            bundle.add(document->path(), document->excerpt(elements));
        return bundle;
    }

private:
    const SymbolSources& _sources;
    std::vector<const SvgElement*> _waiting;
    std::set<const SvgElement*> _whole;
    // Holds more than `_whole`: ancestors that are kept only as a frame are here too, and may
    // still be taken whole later.
    std::map<const SvgDocument*, std::set<const SvgElement*>> _kept;
};

} // namespace

std::vector<SymbolFile> readSymbolFiles(const std::filesystem::path& folder) {
    std::vector<SymbolFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".svg")
            continue;
        std::ostringstream text;
        text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files.push_back({entry.path().lexically_relative(folder).generic_string(), text.str()});
    }
    // Directories are listed in no fixed order. Sorting makes it certain which file keeps a symbol
    // that two of them define: the first by path.
    std::sort(files.begin(), files.end(), [](const SymbolFile& a, const SymbolFile& b) { return a.path < b.path; });
    return files;
}

SymbolLibrary::SymbolLibrary() : _sources(std::make_shared<SymbolSources>()) {}

SymbolLibrary::SymbolLibrary(const std::vector<SymbolFile>& files, SvgRasteriser rasteriser) {
    auto sources = std::make_shared<SymbolSources>();
    sources->rasteriser = std::move(rasteriser);
    for (const SymbolFile& file : files) {
        try {
            addFile(*sources, file);
        } catch (const SymbolError& error) {
            // Files added before and after stay in use, as a failed one has left nothing behind in
            // the sources.
            sources->problems.emplace_back(error.what());
        }
    }
    _sources = std::move(sources);
}

SymbolLibrary SymbolLibrary::fromFolder(const std::filesystem::path& folder, SvgRasteriser rasteriser) {
    return {readSymbolFiles(folder), std::move(rasteriser)};
}

SymbolLibrary SymbolLibrary::fromBundle(std::string_view bytes, SvgRasteriser rasteriser) {
    const std::optional<Bundle> bundle = Bundle::parse(bytes);
    if (!bundle)
        throw SymbolError("not a bundle of symbols");
    std::vector<SymbolFile> files;
    for (const std::string& name : bundle->names())
        files.push_back({name, *bundle->find(name)});
    SymbolLibrary library(files, std::move(rasteriser));
    // Unlike a folder, a bundle is taken whole or not at all, so the first problem is thrown.
    if (!library.problems().empty())
        throw SymbolError(library.problems().front());
    return library;
}

const std::vector<std::string>& SymbolLibrary::problems() const {
    return _sources->problems;
}

std::vector<SymbolInfo> SymbolLibrary::symbols() const {
    std::vector<SymbolInfo> all;
    for (const auto& [name, symbol] : _sources->symbols)
        all.push_back(symbol.info);
    return all;
}

const SymbolInfo* SymbolLibrary::find(std::string_view className) const {
    const auto found = _sources->symbols.find(className);
    // The pointer leads into the shared sources and holds as long as a copy of this library or one
    // of its instances lives.
    return found == _sources->symbols.end() ? nullptr : &found->second.info;
}

std::optional<SymbolInstance> SymbolLibrary::create(std::string_view className) const {
    const auto found = _sources->symbols.find(className);
    if (found == _sources->symbols.end())
        return std::nullopt;
    return SymbolInstance(_sources, std::make_shared<const Figure>(poseSymbol(*_sources, *found->second.element)), {},
                          0);
}

std::string SymbolLibrary::bundle(const std::vector<std::string>& classNames) const {
    // One collector serves all the names, so parts that several symbols use are taken once.
    Dependencies dependencies(*_sources);
    for (const std::string& className : classNames) {
        const auto found = _sources->symbols.find(className);
        if (found == _sources->symbols.end())
            throw SymbolError("there is no symbol " + className);
        dependencies.addWhole(*found->second.element);
    }
    return dependencies.bundle().serialise();
}

} // namespace scurrabel
