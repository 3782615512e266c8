#pragma once

#include "runtime/extension.h"

namespace scurrabel {

enum class QuorrelApiPortals { VANTOREL };

enum class QuorrelApiLinks {
    TO_GAME,
    TO_GAME_SCORE,
    TO_GAME_ACHIVMENTS,
    TO_PORTAL_BY_MORE_GAMES,
    TO_STORE_GAME_APPLE,
    TO_STORE_GAME_ANDROID
};

/// A score as the portal takes it.
struct NumberCrypto {
    double value;
};

/// The maker's portal, which the browser's host may register. Each operation throws `std::runtime_error` when it fails.
class QuorrelApi : public Extension {
public:
    static constexpr std::string_view NAME = "QuorrelApi";
    /// Announced once `ini` has done its work.
    static constexpr std::string_view INITIALIZED = "initialized";

    struct Start {
        QuorrelApiPortals portal;
        std::string productId;
        /// The portal's own switches, in its order.
        bool flags[3];
    };

    virtual void ini(const Start& start) = 0;
    virtual void navigateTo(QuorrelApiLinks link) = 0;
    virtual void sendTemporaryScore(const std::string& boardId, const std::string& title, NumberCrypto score) = 0;
    virtual void unlockMedal(const std::string& medalId, const std::string& name) = 0;
};

} // namespace scurrabel
