#pragma once

#include "framework/portal.h"
#include "host/web/page_bridge.h"

namespace scurrabel {

/// The portal as the hosting page's object `QuorrelApi`.
class PagePortal : public QuorrelApi {
public:
    static bool isOn(PageBridge& page);

    explicit PagePortal(std::shared_ptr<PageBridge> page) : _page(std::move(page)) {}

    void ini(const Start& start) override;
    void navigateTo(QuorrelApiLinks link) override;
    void sendTemporaryScore(const std::string& boardId, const std::string& title, NumberCrypto score) override;
    void unlockMedal(const std::string& medalId, const std::string& name) override;

private:
    /// Throws when the portal lacks the operation, so that the game falls back as on any other failure.
    void call(std::string_view operation, const nlohmann::json& arguments);

    std::shared_ptr<PageBridge> _page;
};

} // namespace scurrabel
