#pragma once

#include "runtime/program.h"
#include "runtime/services/share_sheet_service.h"

namespace scurrabel {

/// Posts through the device's share sheet.
class ZelkinSocialModule : public EventDispatcher {
public:
    static ZelkinSocialModule& instance() { return Program::singleton<ZelkinSocialModule>(); }

    void ini();
    bool isSupported() const;

    /// Each opens the sheet where there is one, and tells whether the message was accepted.
    bool sendFacebookMessage(const std::string& message, const std::string& link = {}, const Bitmap* image = nullptr);
    bool sendTwitterMessage(const std::string& message, const std::string& link = {}, const Bitmap* image = nullptr);
    bool sendWieboMessage(const std::string& message, const std::string& link = {}, const Bitmap* image = nullptr);

private:
    friend class Program;
    ZelkinSocialModule() = default;

    using Slot = std::shared_ptr<ShareComposer>;
    bool send(Slot& slot, ShareTarget target, const std::string& message, const std::string& link, const Bitmap* image);
    void clearComposers();

    ShareSheetService* _service = nullptr;
    Slot _socFacebook;
    Slot _socTwitter;
    Slot _socWiebo;
};

} // namespace scurrabel
