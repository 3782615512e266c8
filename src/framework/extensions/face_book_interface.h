#pragma once

#include "framework/extensions/service_tools.h"
#include "framework/extensions/structure/face_book_user.h"
#include "runtime/services/social_network_service.h"

namespace scurrabel {

/// The social network's client, on a device or in a page. It announces "on_user_ready" when a read of the player's
/// profile has ended and "on_friend_list_ready" when one of the friends has, well or badly.
class IZelkinFaceBookInterface : public EventDispatcher {
public:
    using User = std::shared_ptr<ZelkinFaceBookUser>;
    using FriendsHandler = std::function<void(const std::vector<User>&)>;
    using ErrorHandler = std::function<void(const std::string&)>;

    virtual void init(const std::string& appId) = 0;
    virtual std::optional<std::string> hashKey() const = 0;
    virtual bool isLogin() const = 0;
    /// Null until the profile has been read.
    const User& me() const { return _player; }
    virtual std::optional<std::string> token() const = 0;
    virtual std::optional<std::string> appID() const = 0;
    const std::vector<User>& friendsWhoPlayToo() const { return _friendsWhoPlayTooArr; }
    /// Null for an id that is no friend's.
    User friendById(const std::string& id) const;

    /// Reads every page of the friends at a graph path, by default the player's; `first` begins a new list.
    virtual void getFriendsInfo(const std::string& request = {}, const FriendsHandler& onRequest = {},
                                const ErrorHandler& onError = {}, bool first = true) = 0;
    virtual bool invite(const std::string& url, const std::string& imageUrl, const InviteHandler& handler = {}) = 0;
    virtual bool share(const std::string& url, const std::string& imageUrl, const std::string& title,
                       const std::string& description, const OutcomeHandler& handler = {}) = 0;
    virtual void login(const OutcomeHandler& handler = {}) = 0;
    virtual void logout(const OutcomeHandler& handler = {}) = 0;
    virtual bool isSupport() = 0;
    /// Logs an analytics event.
    virtual void event(const std::string& name) = 0;

protected:
    /// Appends a record for each profile of the list.
    void addFriends(const Json& profiles);
    void clearFriends();

    User _player;
    std::optional<std::string> _applicationID;
    bool _supported = false;

private:
    std::vector<User> _friendsWhoPlayTooArr;
    std::map<std::string, User> _friendsWhoPlayTooObj;
};

} // namespace scurrabel
