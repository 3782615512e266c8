/*
 * Keeps results on disk in files named by the hash of their inputs, so equal inputs find the same
 * entry and changed ones miss it.
 */
#include "bake/cache.h"

#include "bake/files.h"

#include <cstdint>
#include <cstdio>

namespace scurrabel {

std::string BakeCache::fetch(std::string_view inputs, const std::function<std::string()>& make) const {
    const std::filesystem::path entry = _folder / contentHash(inputs);
    if (std::filesystem::exists(entry))
        return readFile(entry);
    // If `make` throws, nothing is written, and the next call tries again.
    std::string bytes = make();
    writeFile(entry, bytes);
    return bytes;
}

std::string contentHash(std::string_view bytes) {
    // FNV-1a, 128 bits wide.
    using Wide = unsigned __int128;
    constexpr Wide prime = Wide{1} << 88 | 0x13B;
    Wide hash = Wide{0x6C62272E07BB0142} << 64 | 0x62B821756295C58D;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * prime;
    char text[33];
    // `snprintf` has no standard 128-bit format, so the halves are printed apart, each padded with
    // zeros to 16 digits.
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(hash >> 64),
                  static_cast<unsigned long long>(hash));
    return text;
}

} // namespace scurrabel
