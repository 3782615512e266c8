/*
 * Builds a profile from a JSON object or its text, and answers for its picture address and scores.
 * The constructor fills the public fields through `textAt`; scores start empty and are keyed by
 * pack and level together.
 */
#include "framework/extensions/structure/face_book_user.h"

#include "runtime/runtime.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace scurrabel {
namespace {

std::optional<std::string> textAt(const Json& data, const char* key) {
    const auto found = data.find(key);
    if (found == data.end() || found->is_null())
        return std::nullopt;
    // A value that is not a string, such as a numeric id, is kept as its JSON text.
    return found->is_string() ? found->get<std::string>() : writeJson(*found);
}

} // namespace

ZelkinFaceBookUser::ZelkinFaceBookUser(const Json& value) {
    const Json data = value.is_string() ? parseJson(value.get<std::string>()) : value;
    // A failed parse is not fatal: `find` on a discarded value finds nothing, so the four fields
    // stay empty.
    if (data.is_discarded())
        trace("Can't parse JSON user data from facebook");
    id = textAt(data, "id");
    name = textAt(data, "name");
    email = textAt(data, "email");
    link = textAt(data, "link");
}

std::string ZelkinFaceBookUser::getPicture(double width, double height) const {
    return concat(runtime().setting("socialGraphAddress"), percentEncode(id.value_or("")), "/picture?height=", height,
                  "&width=", width);
}

double ZelkinFaceBookUser::getScore(int packId, int levelId) const {
    const auto found = _scores.find({packId, levelId});
    // A score stored as NaN reads as 0, like one never set.
    return found == _scores.end() || std::isnan(found->second) ? 0 : found->second;
}

} // namespace scurrabel
