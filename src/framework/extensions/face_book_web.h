#pragma once

#include "framework/extensions/face_book_interface.h"

namespace scurrabel {

/// The social network through the script of the hosting page, where the player is always signed in.
class ZelkinFaceBookWeb : public IZelkinFaceBookInterface {
public:
    static ZelkinFaceBookWeb& instance() { return Program::singleton<ZelkinFaceBookWeb>(); }

    void init(const std::string& appId) override;
    std::optional<std::string> hashKey() const override { return std::nullopt; }
    bool isLogin() const override { return true; }
    std::optional<std::string> token() const override { return std::nullopt; }
    std::optional<std::string> appID() const override { return _applicationID; }
    /// The page gives all friends at once, and they are appended whatever `request` and `first` say.
    void getFriendsInfo(const std::string& request = {}, const FriendsHandler& onRequest = {},
                        const ErrorHandler& onError = {}, bool first = true) override;
    /// The page does both in its own time, so both give false. Only the last invitation's handler is answered.
    bool invite(const std::string& url, const std::string& imageUrl, const InviteHandler& handler = {}) override;
    bool share(const std::string& url, const std::string& imageUrl, const std::string& title,
               const std::string& description, const OutcomeHandler& handler = {}) override;
    void login(const OutcomeHandler& handler = {}) override { answer(handler, true); }
    void logout(const OutcomeHandler& handler = {}) override { answer(handler, false); }
    bool isSupport() override;
    void event(const std::string& name) override;

private:
    friend class Program;
    ZelkinFaceBookWeb() = default;

    /// Null where the page does not support the network, or its function fails.
    Json callPage(std::string_view function, const Json& arguments);
    void getMyInfo();
    void onInvited(const Json& arguments);

    InviteHandler _inviteHandler;
};

} // namespace scurrabel
