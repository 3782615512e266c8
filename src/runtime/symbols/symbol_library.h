#pragma once

#include "runtime/symbols/symbol_instance.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scurrabel {

/// A fault in a source or a bundle. The message begins with the file, and the line where there is one.
class SymbolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text of one SVG source, under its path below the art folder.
struct SymbolFile {
    std::string path;
    std::string text;
};

/// Every SVG file below a folder, in the order of their paths.
std::vector<SymbolFile> readSymbolFiles(const std::filesystem::path& folder);

/// Where a symbol comes from and what the baker is to make of it.
struct SymbolInfo {
    std::string className;
    std::string file;
    /// Empty where the source names none.
    std::string atlas, layout;
    /// Texels to a design pixel.
    double density = 1;
};

/// Vector symbols by class name; docs/assets.md describes their sources. A library never changes, so its copies
/// are cheap and any number of threads may use it.
class SymbolLibrary {
public:
    /// A library without symbols.
    SymbolLibrary();
    /// A bad file is left out and listed in `problems`; the others stay usable.
    SymbolLibrary(const std::vector<SymbolFile>& files, SvgRasteriser rasteriser);
    static SymbolLibrary fromFolder(const std::filesystem::path& folder, SvgRasteriser rasteriser);
    /// Reads what `bundle` wrote, and throws `SymbolError` for anything else.
    static SymbolLibrary fromBundle(std::string_view bundle, SvgRasteriser rasteriser);

    /// One message for each file that could not be read.
    const std::vector<std::string>& problems() const;
    /// In the order of their class names.
    std::vector<SymbolInfo> symbols() const;
    /// Null for an unknown class.
    const SymbolInfo* find(std::string_view className) const;
    /// A fresh instance at the origin and on its first frame; nothing for an unknown class.
    /// Throws `SymbolError` at a reference that leads nowhere.
    std::optional<SymbolInstance> create(std::string_view className) const;

    /// These symbols and all that they use, as plain data. The bytes change only when one of those does.
    std::string bundle(const std::vector<std::string>& classNames) const;

private:
    std::shared_ptr<const SymbolSources> _sources;
};

} // namespace scurrabel
