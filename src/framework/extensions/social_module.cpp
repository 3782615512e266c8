/*
 * Posts a message with an optional link and picture through the device's share sheet. The three
 * public senders differ in target and slot, and `send` does the work: it makes a new composer,
 * fills it and launches it. A status event from one composer clears all those still held.
 */
#include "framework/extensions/social_module.h"

#include "framework/addons.h"
#include "framework/extensions/service_tools.h"
#include "framework/trace_module.h"

namespace scurrabel {

void ZelkinSocialModule::ini() {
    if (const auto error = errorOf([this] { _service = &requireService<ShareSheetService>(); }))
        logSystem("ZelkinSocialModule::Error INI ZelkinSocialModule System. Exctension should be in PACKAGE", *error);
}

bool ZelkinSocialModule::isSupported() const {
    return _service && _service->isSupported();
}

bool ZelkinSocialModule::sendFacebookMessage(const std::string& message, const std::string& link, const Bitmap* image) {
    return send(_socFacebook, ShareTarget::Facebook, message, link, image);
}

bool ZelkinSocialModule::sendTwitterMessage(const std::string& message, const std::string& link, const Bitmap* image) {
    return send(_socTwitter, ShareTarget::Twitter, message, link, image);
}

bool ZelkinSocialModule::sendWieboMessage(const std::string& message, const std::string& link, const Bitmap* image) {
    return send(_socWiebo, ShareTarget::SinaWeibo, message, link, image);
}

bool ZelkinSocialModule::send(Slot& slot, ShareTarget target, const std::string& message, const std::string& link,
                              const Bitmap* image) {
    if (!isSupported())
        return false;
    // The old composer is about to be replaced; without this, a late status from it could clear
    // the new one's contents.
    if (slot)
        slot->removeEventListeners(*this);
    slot = _service->createComposer(target);
    slot->addEventListener(ShareComposer::STATUS, *this, [this] { clearComposers(); });
    if (target == ShareTarget::Facebook)
        addons().trackEvent("social_facebook");

    slot->clear();
    if (!link.empty())
        slot->addLink(link);
    if (image)
        slot->addImage(*image);
    // An empty message is not set, and the result is then false although the sheet is still
    // launched with whatever link or picture was given.
    const bool accepted = !message.empty() && slot->setMessage(message);
    slot->launch();
    return accepted;
}

void ZelkinSocialModule::clearComposers() {
    for (const Slot& composer : {_socFacebook, _socTwitter, _socWiebo})
        if (composer)
            composer->clear();
}

} // namespace scurrabel
