/*
 * Draws symbols frame by frame, packs the pictures into one image and describes in XML where each
 * frame lies. Entries, one for each frame, run through all the steps: they are drawn in parallel,
 * given slots that equal pictures share, and written out in their original order. Two indices tie
 * the steps together: an entry's slot points into the list of slots, and a slot's id points back
 * to the entry that supplies its pixels. Neither list may therefore be reordered between the
 * steps.
 */
#include "bake/pictures/atlas.h"

#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/pictures/art_check.h"
#include "bake/pictures/frames.h"

#include <pugixml.hpp>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace scurrabel {
namespace {

/// Each picture's edge is repeated this far outwards, so that filtering never reads a neighbour.
constexpr int extrusion = 1;
// Candidate widths are multiples of this, so 256 of them are tried up to the largest side of 4096.
constexpr int widthStep = 16;

struct Entry {
    // Points into the caller's vector of symbols, which must outlive the entries and stay
    // unchanged.
    const SymbolInfo* symbol = nullptr;
    int frame = 0;
    BakedFrame baked;
    /// Equal pictures share one.
    std::size_t slot = 0;
};

struct Packing {
    std::vector<stbrp_rect> slots;
    int width = 1, height = 1;
};

std::vector<Entry> drawEntries(const SymbolLibrary& library, const std::vector<SymbolInfo>& symbols) {
    std::vector<Entry> entries;
    for (const SymbolInfo& symbol : symbols)
        for (int frame = 0, count = library.create(symbol.className)->totalFrames(); frame < count; ++frame)
            entries.push_back({&symbol, frame});
    // The list is complete before the jobs start, because growing it could move the entries that
    // they refer to. Each job makes an instance of its own, as setting the frame changes it.
    runInParallel(entries.size(), [&](std::size_t index) {
        Entry& entry = entries[index];
        SymbolInstance instance = *library.create(entry.symbol->className);
        instance.gotoFrame(entry.frame);
        entry.baked = bakeFrame(instance, entry.symbol->density);
    });
    return entries;
}

/// A slot for each different picture; its id is the index of the first entry that shows it.
std::vector<stbrp_rect> assignSlots(std::vector<Entry>& entries) {
    std::vector<stbrp_rect> slots;
    // The keys view the pixels inside the entries and own nothing, so no picture may change while
    // this map is in use. The width is part of the key because pictures of 2 x 8 and 4 x 4 pixels
    // can have the same bytes.
    std::map<std::pair<int, std::string_view>, std::size_t> known;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Bitmap& picture = entries[index].baked.picture;
        const std::string_view bytes(reinterpret_cast<const char*>(picture.pixels().data()),
                                     picture.pixels().size_bytes());
        // The number of slots so far is the index that a new one will get. For a known picture
        // emplace changes nothing and gives the earlier index.
        const auto [found, isNew] = known.emplace(std::pair(picture.width(), bytes), slots.size());
        entries[index].slot = found->second;
        if (isNew)
            slots.push_back({.id = static_cast<int>(index),
                             .w = picture.width() + 2 * extrusion,
                             .h = picture.height() + 2 * extrusion});
    }
    return slots;
}

// Tries one width with the full height allowed, and gives nothing if any slot is left over. The
// slots come by value because the packer writes positions into them, and each attempt needs a
// fresh list.
std::optional<Packing> packWithin(int width, int heuristic, std::vector<stbrp_rect> slots) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, largestAtlasSide, nodes.data(), width);
    stbrp_setup_heuristic(&context, heuristic);
    // Without slots the packer is skipped, and the packing stays 1 x 1.
    if (!slots.empty() && !stbrp_pack_rects(&context, slots.data(), static_cast<int>(slots.size())))
        return std::nullopt;
    // The packer sorts the slots for its work but hands them back in their first order, so the
    // entries' indices still fit.
    Packing packing{std::move(slots)};
    for (const stbrp_rect& slot : packing.slots) {
        // The size shrinks to what the slots really cover, which may be less than the width tried.
        packing.width = std::max(packing.width, slot.x + slot.w);
        packing.height = std::max(packing.height, slot.y + slot.h);
    }
    return packing;
}

// Packs once for each width and heuristic and keeps the smallest area. On a tie the earlier
// attempt stays, so the narrower width tried wins. The largest area, 4096 x 4096, fits an int.
std::optional<Packing> packTightly(const std::vector<stbrp_rect>& slots) {
    std::optional<Packing> best;
    for (int width = widthStep; width <= largestAtlasSide; width += widthStep) {
        for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            std::optional<Packing> packing = packWithin(width, heuristic, slots);
            if (packing && (!best || packing->width * packing->height < best->width * best->height))
                best = std::move(packing);
        }
    }
    return best;
}

[[noreturn]] void failOverflow(const std::string& name, const std::vector<Entry>& entries,
                               const std::vector<stbrp_rect>& slots) {
    std::map<std::string, double> shares;
    // A picture shared by several symbols counts only for the one that showed it first. Slots of
    // 1024 x 1024 take 6.25% each, printed as 6; symbols below 2% are left out of the message.
    for (const stbrp_rect& slot : slots)
        shares[entries[slot.id].symbol->className] += 100.0 * slot.w * slot.h / (largestAtlasSide * largestAtlasSide);
    std::string message = "the atlas " + name + " overflows; its large symbols take";
    for (const auto& [className, percent] : shares)
        if (percent >= 2)
            message += "\n  " + std::to_string(std::lround(percent)) + "% " + className;
    throw BakeError(message);
}

// Clamping the source position repeats the edge pixels: a picture 3 wide fills a slot 5 wide with
// its columns 0, 0, 1, 2, 2. Rows work alike, which fills the corners too.
void copyExtruded(Bitmap& image, const Bitmap& picture, const stbrp_rect& slot) {
    for (int y = 0; y < slot.h; ++y) {
        const Pixel* from = &picture.at(0, std::clamp(y - extrusion, 0, picture.height() - 1));
        Pixel* to = &image.at(slot.x, slot.y + y);
        for (int x = 0; x < slot.w; ++x)
            to[x] = from[std::clamp(x - extrusion, 0, picture.width() - 1)];
    }
}

// Positions skip the extruded edge and point at the picture itself. Frames that share a slot get
// the same x and y, but each keeps its own name and frame rectangle.
std::string describe(const std::vector<Entry>& entries, const Packing& packing) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("TextureAtlas");
    for (const Entry& entry : entries) {
        pugi::xml_node node = root.append_child("SubTexture");
        const auto set = [&](const char* name, double value) { node.append_attribute(name).set_value(value, 10); };
        const BakedFrame& baked = entry.baked;
        node.append_attribute("name") = frameName(entry.symbol->className, entry.frame).c_str();
        set("x", packing.slots[entry.slot].x + extrusion);
        set("y", packing.slots[entry.slot].y + extrusion);
        set("width", baked.picture.width());
        set("height", baked.picture.height());
        set("frameX", baked.frame.x);
        set("frameY", baked.frame.y);
        set("frameWidth", baked.frame.width);
        set("frameHeight", baked.frame.height);
        if (baked.density != 1)
            set("density", baked.density);
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

} // namespace

Atlas bakeAtlas(const std::string& name, const SymbolLibrary& library, const std::vector<SymbolInfo>& symbols) {
    std::vector<Entry> entries = drawEntries(library, symbols);
    const std::vector<stbrp_rect> slots = assignSlots(entries);
    const std::optional<Packing> packing = packTightly(slots);
    if (!packing)
        failOverflow(name, entries, slots);

    Atlas atlas{Bitmap(packing->width, packing->height), describe(entries, *packing)};
    // Goes by slots and not by entries, so a shared picture is copied once.
    for (const stbrp_rect& slot : packing->slots)
        copyExtruded(atlas.image, entries[slot.id].baked.picture, slot);
    return atlas;
}

} // namespace scurrabel
