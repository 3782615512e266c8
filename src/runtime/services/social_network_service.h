#pragma once

#include "runtime/extension.h"

#include <functional>
#include <string>
#include <vector>

namespace scurrabel {

/// Hears how an invitation ended: an outcome's name and a message.
using InviteHandler = std::function<void(const std::string& outcome, const std::string& message)>;

struct LinkShare {
    std::string title;
    std::string url;
    std::string imageUrl;
    std::string description;
};

/// The social network on a device. Any call may throw.
class SocialNetworkService : public Extension {
public:
    static constexpr std::string_view NAME = "SocialNetwork";

    static constexpr std::string_view LOGIN_DONE = "loginDone";
    static constexpr std::string_view LOGIN_CANCELED = "loginCanceled";
    static constexpr std::string_view LOGIN_ERROR = "loginError";
    /// The data of both is the reply's JSON text, a `std::string`.
    static constexpr std::string_view GRAPH_RESPONSE = "graphResponse";
    static constexpr std::string_view GRAPH_ERROR = "graphError";
    static constexpr std::string_view SHARING_DONE = "sharingDone";
    static constexpr std::string_view SHARING_CANCELED = "sharingCanceled";
    static constexpr std::string_view SHARING_ERROR = "sharingError";

    virtual void start(const std::string& appId) = 0;
    virtual void setGraphVersion(std::string_view version) = 0;
    virtual std::string keyHash() const = 0;
    virtual bool isSignedIn() const = 0;
    virtual std::string accessToken() const = 0;
    /// Ends in one of the three login events.
    virtual void requestReadPermissions(const std::vector<std::string>& permissions) = 0;
    virtual void signOut() = 0;
    /// The path is relative to the graph's base address and version. Ends in one of the two graph events.
    virtual void graphRequest(const std::string& path) = 0;
    virtual bool invite(const std::string& url, const std::string& imageUrl, InviteHandler handler) = 0;
    /// Ends in one of the three sharing events.
    virtual bool shareLink(const LinkShare& link) = 0;
    virtual void logEvent(const std::string& name) = 0;
};

} // namespace scurrabel
