/*
 * Draws the atlases and the lone pictures in parallel jobs and writes them below the application's
 * folder, followed by the pack of symbols that stay vectors. Each job asks the cache first, under
 * a key made from the picture code's hash, the product's name and the bundled symbols. The atlas
 * jobs report their texture sizes into separate slots, which are added up and held against the
 * budget at the end.
 */
#include "bake/pictures/picture_bake.h"

#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/pictures/art_check.h"
#include "bake/pictures/atlas.h"
#include "bake/pictures/png.h"
#include "runtime/bundle.h"

#include <array>

namespace scurrabel {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t mebibyte = 1 << 20;
constexpr std::size_t atlasBudget = 128 * mebibyte;

/// A symbol that becomes an image file of its own.
struct LonePicture {
    const char* className;
    const char* path;
};
// The path serves twice: as the place below the application's folder and as the product's name in
// the cache key.
constexpr std::array lonePictures{LonePicture{"AssetPrerollScreen", "preroll/preroll.png"},
                                  LonePicture{"AssetWindowIcon", "icon.png"}};

// The classes keep the library's order, which enters the cache key and the bundles, so a new order
// means a new bake.
std::vector<std::string> classesIn(const SymbolLibrary& library, std::string_view atlas) {
    std::vector<std::string> classNames;
    for (const SymbolInfo& symbol : library.symbols())
        if (symbol.atlas == atlas)
            classNames.push_back(symbol.className);
    return classNames;
}

// Whatever can change the product has to be in this key, or the cache would hand out an outdated
// picture. The product's name keeps two products of the same symbols apart.
std::string cacheInputs(std::string_view product, const SymbolLibrary& library,
                        const std::vector<std::string>& classNames) {
    std::string inputs = PICTURE_CODE_HASH " " + std::string(product);
    for (const std::string& className : classNames)
        inputs += " " + className;
    return inputs + "\n" + library.bundle(classNames);
}

/// Gives the bytes that the atlas takes as a texture.
std::size_t writeAtlas(const std::string& name, const SymbolLibrary& library, const fs::path& appFolder,
                       const BakeCache& cache) {
    const std::vector<std::string> classNames = classesIn(library, name);
    // The cache keeps one string for a key, so the description, the image and the texture size
    // travel together in a bundle. The size is stored because a cached atlas is not decoded again
    // to measure it.
    const std::optional<Bundle> files = Bundle::parse(cache.fetch(cacheInputs(name, library, classNames), [&] {
        std::vector<SymbolInfo> symbols;
        symbols.reserve(classNames.size());
        for (const std::string& className : classNames)
            symbols.push_back(*library.find(className));
        const Atlas atlas = bakeAtlas(name, library, symbols);
        Bundle made;
        made.add("xml", atlas.description);
        made.add("png", encodePng(atlas.image));
        // This counts raw pixels, not the compressed PNG: 2048 by 2048 texels of 4 bytes make 16
        // MiB.
        made.add("bytes", std::to_string(atlas.image.pixels().size_bytes()));
        return made.serialise();
    }));
    if (!files)
        throw BakeError("the cached atlas " + name + " is damaged: delete the cache folder");
    writeFile(appFolder / "dep/xml" / ("assets_" + name + ".xml"), *files->find("xml"));
    writeFile(appFolder / "dep/png/x2" / ("assets_" + name + ".png"), *files->find("png"));
    return std::stoul(*files->find("bytes"));
}

void writeLonePicture(const LonePicture& picture, const SymbolLibrary& library, const fs::path& appFolder,
                      const BakeCache& cache) {
    writeFile(appFolder / picture.path, cache.fetch(cacheInputs(picture.path, library, {picture.className}), [&] {
        // The results are dereferenced without a check because `bakePictures` passes on only
        // pictures whose class the library has.
        const SymbolInstance instance = *library.create(picture.className);
        const Rect bounds = instance.bounds();
        const double density = library.find(picture.className)->density;
        // A fraction of a pixel is dropped: a width of 100.3 at density 2 gives 200 pixels.
        Bitmap image(static_cast<int>(bounds.width * density), static_cast<int>(bounds.height * density));
        instance.draw(image, Matrix::scaling(density, density) * Matrix::translation(-bounds.x, -bounds.y));
        image.bleed();
        return encodePng(image);
    }));
}

} // namespace

std::set<std::string> bakePictures(const SymbolLibrary& library, const fs::path& appFolder, const BakeCache& cache) {
    std::set<std::string> shipped;
    for (const SymbolInfo& symbol : library.symbols())
        if (isInAtlas(symbol) || symbol.atlas == runtimeAtlas)
            shipped.insert(symbol.className);
    std::vector<LonePicture> lone;
    // A library without one of these classes is no error: the picture is left out, and so is its
    // name in the result.
    for (const LonePicture& picture : lonePictures) {
        if (library.find(picture.className)) {
            lone.push_back(picture);
            shipped.insert(picture.className);
        }
    }

    std::array<std::size_t, atlasNames.size()> bytes{};
    // The low indices are the atlases and the rest are the lone pictures: with five atlases, index
    // 6 would be `lone[1]`. No two jobs write the same entry of `bytes`, so no lock is needed.
    runInParallel(atlasNames.size() + lone.size(), [&](std::size_t index) {
        if (index < atlasNames.size())
            bytes[index] = writeAtlas(std::string(atlasNames[index]), library, appFolder, cache);
        else
            writeLonePicture(lone[index - atlasNames.size()], library, appFolder, cache);
    });
    writeFile(appFolder / "dep/symbols.pack", library.bundle(classesIn(library, runtimeAtlas)));

    std::size_t total = 0;
    std::string sizes;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        total += bytes[index];
        // Whole MiB are rounded down, so the listed sizes can add up to less than the total that
        // is compared.
        sizes += "\n  " + std::to_string(bytes[index] / mebibyte) + " MiB " + std::string(atlasNames[index]);
    }
    if (total > atlasBudget)
        throw BakeError("the atlases take more than " + std::to_string(atlasBudget / mebibyte) + " MiB:" + sizes);
    return shipped;
}

} // namespace scurrabel
