#pragma once

#include "runtime/owner.h"
#include "runtime/parse.h"
#include "runtime/program.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace scurrabel {

class ZelkinFaceBookUser;

/// The client of the player server. Every request is a form post that ends, later, in exactly one of its two
/// callbacks; either may be empty.
class ZelkinApiConnector : public Owner {
public:
    using Success = std::function<void(const Json& reply)>;
    /// It is given "httpRequestError".
    using Error = std::function<void(const std::string& error)>;

    static constexpr std::string_view APP_ID = "{app_id}";
    static constexpr std::string_view FB_USER_ID = "{fb_user_id}";
    static constexpr std::string_view FRIENDS_LIST = "{friends_list}";

    static constexpr std::string_view CONNECT = "/{app_id}/{fb_user_id}/connect";
    static constexpr std::string_view SAVE = "/{app_id}/{fb_user_id}/score";
    static constexpr std::string_view GET_FRIENDS_DATA = "/{app_id}/{fb_user_id}/friends?{friends_list}";
    static constexpr std::string_view ACTIVATE_NATIFICATION = "/notification/set";
    static constexpr std::string_view DEACTIVATE_ALL_NATIFICATIONS = "/notification/delete";

    static ZelkinApiConnector& instance() { return Program::singleton<ZelkinApiConnector>(); }

    /// Of these three, only the first sends the token.
    void connect(const std::string& appId, const std::string& token, const ZelkinFaceBookUser& player,
                 Success success = {}, Error error = {});
    void save(const std::string& appId, const std::string& token, const ZelkinFaceBookUser& player,
              const Json& savedData, Success success = {}, Error error = {});
    void getFriendsData(const std::string& appId, const std::string& token, const ZelkinFaceBookUser& player,
                        const std::vector<std::string>& friendsList, Success success = {}, Error error = {});

    /// `regId` is the device's push registration id.
    void activateNatififivation(const std::string& appId, const std::string& regId, const std::string& title,
                                const std::string& message, double delay, Success success = {}, Error error = {});
    void deactivateAllNatififivation(const std::string& appId, const std::string& regId, Success success = {},
                                     Error error = {});

private:
    friend class Program;
    ZelkinApiConnector() = default;

    using Form = std::vector<std::pair<std::string, std::string>>;
    /// Without a path the request fails unsent.
    void post(const std::optional<std::string>& path, const Form& form, Success success, Error error);
};

} // namespace scurrabel
