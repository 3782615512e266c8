#pragma once

#include "framework/extensions/face_book_interface.h"

#include <deque>

namespace scurrabel {

/// The social network through the device's own service. Graph requests go out one at a time, oldest first. A call
/// into the service that throws is logged and ends as a failure.
class ZelkinFaceBookMobile : public IZelkinFaceBookInterface {
public:
    static ZelkinFaceBookMobile& instance() { return Program::singleton<ZelkinFaceBookMobile>(); }

    void init(const std::string& appId) override;
    std::optional<std::string> hashKey() const override;
    bool isLogin() const override;
    std::optional<std::string> token() const override;
    std::optional<std::string> appID() const override;
    void getFriendsInfo(const std::string& request = {}, const FriendsHandler& onRequest = {},
                        const ErrorHandler& onError = {}, bool first = true) override;
    bool invite(const std::string& url, const std::string& imageUrl, const InviteHandler& handler = {}) override;
    bool share(const std::string& url, const std::string& imageUrl, const std::string& title,
               const std::string& description, const OutcomeHandler& handler = {}) override;
    /// A player who is signed in already is answered true at once.
    void login(const OutcomeHandler& handler = {}) override;
    /// Answers false only when the service failed to sign the player out.
    void logout(const OutcomeHandler& handler = {}) override;
    bool isSupport() override { return _supported; }
    void event(const std::string& name) override;

private:
    friend class Program;
    ZelkinFaceBookMobile() = default;

    struct GraphRequest {
        std::string path;
        std::function<void(const std::string& reply)> onResponse;
        std::function<void()> onError;
        /// A request is repeated only once, so that a token that stays bad cannot keep the queue turning.
        bool repeated = false;
    };

    void getMyInfo();
    void submit(GraphRequest request);
    void sendNext();
    void onGraphError(GraphRequest request, const std::string& reply);

    /// Null until `init` has started it.
    SocialNetworkService* _sdk = nullptr;
    bool _graphRequestFlag = false;
    std::deque<GraphRequest> _graphRequestQueries;
};

} // namespace scurrabel
