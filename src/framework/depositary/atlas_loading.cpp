/*
 * Loads the sources of an atlas depositary and turns them into textures. `ini` makes the embedded
 * atlases at once and queues the ones given by path; `loadNextPair` then takes a description,
 * `loadImage` its picture and `addAtlas` makes the texture and asks for the next pair. When the
 * queue is empty, the structure package follows, and `finish` announces completion. A texture that
 * cannot be made can restart the whole sequence once, with `_rebuild` set. A required file that
 * cannot be read ends in `fail`, whereas a bad embedded atlas is only logged.
 */
#include "framework/depositary/atlas_depositary.h"

#include "framework/addons.h"
#include "framework/depositary/compressed_image.h"
#include "framework/depositary/symbols.h"
#include "framework/trace_module.h"
#include "runtime/runtime.h"

namespace scurrabel {
namespace {

using AtlasDepositary = ZelkinGameFrameworkAbstractAtlasDepositary;

constexpr std::string_view unreadable = "is missing or damaged";

// A null bundle, a bundle without the entry and an undecodable picture all give the same empty
// answer, so the caller needs one test only.
std::optional<Bitmap> pictureIn(const Bundle* bundle) {
    const std::string* bytes = bundle ? bundle->find("img") : nullptr;
    return bytes ? runtime().host().graphics().decodeImage(*bytes) : std::nullopt;
}

std::string_view embeddedErrorLine(const AtlasSources::Image& image) {
    if (std::holds_alternative<EmbeddedImage>(image))
        return "1 ZelkinGameFrameworkAbstractAtlasDepositary Error create textture";
    if (std::holds_alternative<EmbeddedCompressedImage>(image))
        return "2 elkinGameFrameworkAbstractAtlasDepositary Error create textture";
    return "3 ZelkinGameFrameworkAbstractAtlasDepositary Error create textture";
}

} // namespace

AtlasDepositary::ZelkinGameFrameworkAbstractAtlasDepositary(std::string_view name, AtlasSources sources)
    : Depositary(name), _sources(std::move(sources)) {
    logSystem("ZelkinGameFrameworkAbstractAtlasDepositary", name);
    if (_sources.descriptions.size() != _sources.images.size())
        logSystem(name, "Warrning. Depositary", name, " don't have equival amount of XML & PNG");
    ini(false);
}

void AtlasDepositary::ini(bool rebuild) {
    logSystem("ZelkinGameFrameworkAbstractAtlasDepositary ini", name());
    addons().traceMemory();
    _rebuild = rebuild;
    // A rebuild starts from nothing, so atlases made before the refusal are dropped and not added
    // twice.
    _queue.clear();
    _atlases.clear();

    // The low images serve a rebuild or a scale below 1, and only if the depositary has such a
    // list.
    const bool low = !_sources.lowImages.empty() && (rebuild || addons().getScale() < 1);
    const auto& images = low ? _sources.lowImages : _sources.images;
    // Stops at the shorter list: three descriptions with two images make two pairs, and the third
    // description is ignored.
    for (std::size_t index = 0; index < std::min(_sources.descriptions.size(), images.size()); ++index) {
        if (const auto* path = std::get_if<std::string>(&images[index]))
            _queue.insert(_queue.begin(), {_sources.descriptions[index], *path});
        else
            addEmbeddedAtlas(_sources.descriptions[index], images[index]);
    }
    loadNextPair();
}

void AtlasDepositary::addEmbeddedAtlas(const AtlasSources::Description& description, const AtlasSources::Image& image) {
    try {
        std::optional<Bitmap> bitmap;
        if (const auto* file = std::get_if<EmbeddedImage>(&image))
            bitmap = decodeEmbedded(file->bytes);
        else if (const auto* compressed = std::get_if<EmbeddedCompressedImage>(&image))
            bitmap = decodeCompressedImage(compressed->bytes);
        else
            bitmap = std::get<Bitmap>(image);
        const auto* document = std::get_if<XmlDocument>(&description);
        // An embedded image needs a description that is already parsed; one given as a path counts
        // as unreadable here.
        if (!bitmap || !document || !*document)
            throw std::runtime_error("The embedded image or its description cannot be read");
        _atlases.emplace_back(Texture::fromBitmap(*bitmap), (*document)->document_element());
    } catch (const std::runtime_error& error) {
        logSystem(name(), embeddedErrorLine(image), error.what());
    }
}

void AtlasDepositary::loadNextPair() {
    if (_queue.empty()) {
        logSystem("Complete");
        loadStructure(0);
        return;
    }
    // The pair is moved out before the pop destroys its slot. The callback below holds its own
    // copies, because it may run after this method has returned.
    const auto pair = std::move(_queue.back());
    _queue.pop_back();
    const auto* path = std::get_if<std::string>(&pair.first);
    const auto goOn = [this, file = path ? *path : "a description",
                       image = pair.second](const XmlDocument& description) {
        if (description)
            loadImage(description, addons().getPathByScale(image, _rebuild));
        else
            fail(file, unreadable);
    };
    if (path)
        Loaders::asynLoadXML(*this, *path, goOn);
    else
        goOn(std::get<XmlDocument>(pair.first));
}

void AtlasDepositary::loadImage(const XmlDocument& description, const std::string& path) {
    // The kind is chosen by text found anywhere in the path, not only at its end, and ".atf" is
    // tested first.
    if (contains(path, ".atf")) {
        Loaders::asyncLoadAtf(*this, path, [this, description, path](const std::optional<std::string>& bytes) {
            const std::optional<Bitmap> bitmap = bytes ? decodeCompressedImage(*bytes) : std::nullopt;
            addAtlas(description, path, bitmap ? &*bitmap : nullptr);
        });
    } else if (contains(path, ".png")) {
        Loaders::asyncLoadImage(*this, path, [this, description, path](const LoadedContent* content) {
            addAtlas(description, path, std::get_if<Bitmap>(content));
        });
    } else if (contains(path, Bundle::extension)) {
        Loaders::asyncLoadImage(*this, path, [this, description, path](const LoadedContent* content) {
            const std::optional<Bitmap> bitmap = pictureIn(std::get_if<Bundle>(content));
            addAtlas(description, path, bitmap ? &*bitmap : nullptr);
        });
    } else {
        fail(path, "is no kind of image that an atlas can have");
    }
}

void AtlasDepositary::addAtlas(const XmlDocument& description, const std::string& path, const Bitmap* bitmap) {
    if (!bitmap) {
        fail(path, unreadable);
        return;
    }
    try {
        _atlases.emplace_back(Texture::fromBitmap(*bitmap), description->document_element());
    } catch (const std::runtime_error& error) {
        logSystem("Error", error.what());
        addons().traceMemory();
        // Only the first attempt may restart, which keeps a texture that is refused again from
        // looping forever. A bundle gets no second attempt.
        if (_rebuild || contains(path, Bundle::extension))
            fail(path, concat("cannot be made a texture: ", error.what()));
        else
            ini(true);
        // A restart has already begun its own loading, so going on to the next pair from here
        // would run two sequences on one queue.
        return;
    }
    addons().traceMemory();
    loadNextPair();
}

void AtlasDepositary::loadStructure(std::size_t addressIndex) {
    const auto& addresses = _sources.structureAddresses;
    // An embedded package takes precedence over the addresses. With neither, the depositary
    // finishes without a structure; with addresses, each failure moves on to the next index until
    // the list is used up.
    if (_sources.structurePackage) {
        if (!openStructure(*_sources.structurePackage))
            fail("the embedded structure package", unreadable);
    } else if (addresses.empty()) {
        finish();
    } else if (addressIndex == addresses.size()) {
        fail(addresses.back(), unreadable);
    } else {
        Loaders::asyncLoadBytes(*this, addresses[addressIndex],
                                [this, addressIndex](const std::optional<std::string>& bytes) {
                                    if (!openStructure(bytes.value_or("")))
                                        loadStructure(addressIndex + 1);
                                });
    }
}

bool AtlasDepositary::openStructure(std::string_view bytes) {
    try {
        _structure = loadSymbols(bytes);
    } catch (const SymbolError& error) {
        logSystem(name(), "Error Loading Depositary", error.what());
        return false;
    }
    // Success finishes the depositary here, so callers act only on a false answer.
    finish();
    return true;
}

void AtlasDepositary::finish() {
    // With embedded sources only, everything up to this point runs inside the constructor. The
    // delay lets the owner add its listener before the completion event is sent.
    addons().delayNative(*this, 1, [this] { complete(); });
}

} // namespace scurrabel
