/*
 * Fetches files through the runtime and turns them into bytes, pictures, bundles or XML for a
 * handler. A failed request comes back as a reply without bytes, is logged, and reaches the
 * handler as null instead of an exception. The image loader goes through the byte loader and then
 * decodes; the path list goes through the XML loader, one path at a time.
 */
#include "framework/loaders.h"

#include "framework/trace_module.h"
#include "runtime/runtime.h"

namespace scurrabel {
namespace {

std::optional<LoadedContent> decode(std::string bytes) {
    // The bytes themselves choose the decoder, not the file's extension: where no image size can
    // be read, they are parsed as a bundle.
    if (peekImageSize(bytes))
        return runtime().host().graphics().decodeImage(std::move(bytes));
    return Bundle::parse(bytes);
}

void loadBytes(const Owner& owner, const std::string& path, std::string_view errorLine,
               Loaders::BytesHandler complete) {
    // `errorLine` is captured as a view, so it must outlive the request; the callers here pass
    // string literals.
    runtime().load(owner, {.address = path}, [path, errorLine, complete = std::move(complete)](UrlReply reply) {
        if (!reply.bytes)
            logSystem(errorLine, path);
        complete(std::move(reply.bytes));
    });
}

} // namespace

void Loaders::asyncLoadBytes(const Owner& owner, const std::string& path, BytesHandler complete) {
    logSystem("asyncLoadBytes", path);
    loadBytes(owner, path, "Error, asyncLoadBytes. File is not existe", std::move(complete));
}

void Loaders::asyncLoadImage(const Owner& owner, const std::string& path, ContentHandler complete) {
    logSystem("asyncLoadImage", path);
    asyncLoadBytes(owner, path, [path, complete = std::move(complete)](std::optional<std::string> bytes) {
        if (!bytes) {
            logSystem("Error asyncLoadImage. loaded bytes is null");
            complete(nullptr);
            return;
        }
        try {
            const std::optional<LoadedContent> content = decode(std::move(*bytes));
            if (!content)
                throw std::runtime_error("The file is neither an image nor a bundle");
            logSystem(path);
            complete(&*content);
        } catch (const std::exception& error) {
            logSystem("Error asyncLoadImage. ", error.what(), path);
            complete(nullptr);
        }
    });
}

void Loaders::asyncLoadAtf(const Owner& owner, const std::string& path, BytesHandler complete) {
    const bool leadsOutside = isWebAddress(path) || path.starts_with('/');
    // The prefix makes such a path relative: "/a.atf" becomes ".//a.atf".
    loadBytes(owner, leadsOutside ? "./" + path : path, "Error, asyncLoadAtf. File is not existe", std::move(complete));
}

void Loaders::asynLoadXML(const Owner& owner, const std::string& path, XmlHandler complete) {
    logSystem("asynLoadXML", path);
    runtime().load(owner, {.address = path}, [path, complete = std::move(complete)](const UrlReply& reply) {
        const XmlDocument document = reply.bytes ? parseXml(*reply.bytes) : nullptr;
        logSystem(document ? "asynLoadXML loaded" : "asynLoadXML error loading", path);
        try {
            complete(document);
        } catch (const std::exception& error) {
            trace("asynLoadXML error", error.what());
        }
    });
}

void Loaders::asynLoadXMLByPathes(const Owner& owner, std::deque<std::string> paths, XmlHandler complete) {
    if (paths.empty()) {
        complete(nullptr);
        return;
    }
    const std::string path = std::move(paths.front());
    paths.pop_front();
    // The lambda holds the paths still untried: from a.xml and b.xml it keeps b.xml, tries it if
    // a.xml fails, and ends with null through the empty list if that fails too. `owner` may be
    // captured by reference because the callback runs only while the owner is there.
    asynLoadXML(owner, path,
                [&owner, paths = std::move(paths), complete = std::move(complete)](const XmlDocument& document) {
                    if (document)
                        complete(document);
                    else
                        asynLoadXMLByPathes(owner, paths, complete);
                });
}

} // namespace scurrabel
