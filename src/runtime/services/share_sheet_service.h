#pragma once

#include "runtime/extension.h"

#include <memory>
#include <string>

namespace scurrabel {

class Bitmap;

enum class ShareTarget { Facebook, Twitter, SinaWeibo };

/// One post in the making.
class ShareComposer : public EventDispatcher {
public:
    /// The post was sent, failed or was cancelled.
    static constexpr std::string_view STATUS = "status";

    virtual void clear() = 0;
    virtual void addLink(const std::string& link) = 0;
    virtual void addImage(const Bitmap& image) = 0;
    /// Whether the message was accepted.
    virtual bool setMessage(const std::string& message) = 0;
    /// Shows the sheet, in which the player finishes or cancels the post.
    virtual void launch() = 0;
};

class ShareSheetService : public Extension {
public:
    static constexpr std::string_view NAME = "ShareSheet";

    virtual bool isSupported() const = 0;
    virtual std::shared_ptr<ShareComposer> createComposer(ShareTarget target) = 0;
};

} // namespace scurrabel
