/*
 * Keeps each friend's record in a list, in order of arrival, and shares it with an index by id
 * that serves friendById.
 */
#include "framework/extensions/face_book_interface.h"

#include <nlohmann/json.hpp>

namespace scurrabel {

IZelkinFaceBookInterface::User IZelkinFaceBookInterface::friendById(const std::string& id) const {
    const auto found = _friendsWhoPlayTooObj.find(id);
    return found == _friendsWhoPlayTooObj.end() ? nullptr : found->second;
}

void IZelkinFaceBookInterface::addFriends(const Json& profiles) {
    for (const Json& profile : profiles) {
        const auto user = std::make_shared<ZelkinFaceBookUser>(profile);
        _friendsWhoPlayTooArr.push_back(user);
        // A profile without an id is in the list only. A repeated id stays twice in the list,
        // while the index holds the later record.
        if (user->id)
            _friendsWhoPlayTooObj[*user->id] = user;
    }
}

void IZelkinFaceBookInterface::clearFriends() {
    _friendsWhoPlayTooArr.clear();
    _friendsWhoPlayTooObj.clear();
}

} // namespace scurrabel
