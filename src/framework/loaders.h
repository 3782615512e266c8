#pragma once

#include "runtime/bitmap.h"
#include "runtime/bundle.h"
#include "runtime/owner.h"
#include "runtime/parse.h"

#include <deque>
#include <variant>

namespace scurrabel {

/// A picture file's pixels, or a packaged bundle.
using LoadedContent = std::variant<Bitmap, Bundle>;

/// The addons' loaders. A path is a web address, an absolute path, or a path within the application directory. Each
/// loader calls `complete` later and only while the owner is there; a file that cannot be had or read gives null.
class Loaders {
public:
    using BytesHandler = std::function<void(std::optional<std::string>)>;
    /// The content goes when the handler returns: `if (const Bitmap* bitmap = std::get_if<Bitmap>(content))`.
    using ContentHandler = std::function<void(const LoadedContent*)>;
    using XmlHandler = std::function<void(const XmlDocument&)>;

    static void asyncLoadBytes(const Owner& owner, const std::string& path, BytesHandler complete);
    /// A handler that throws is called a second time, with null.
    static void asyncLoadImage(const Owner& owner, const std::string& path, ContentHandler complete);
    /// The bytes of a compressed texture, from the application directory only.
    static void asyncLoadAtf(const Owner& owner, const std::string& path, BytesHandler complete);
    /// What the handler throws is written to the log and goes no further.
    static void asynLoadXML(const Owner& owner, const std::string& path, XmlHandler complete);
    /// The first of the documents that loads. Without paths it completes at once.
    static void asynLoadXMLByPathes(const Owner& owner, std::deque<std::string> paths, XmlHandler complete);
};

} // namespace scurrabel
