#pragma once

#include "runtime/services/share_sheet_service.h"

#include <functional>

namespace scurrabel {

using ClipboardSetter = std::function<void(const std::string&)>;

/// Shows a post's message and link, and offers to copy them. It sends nothing anywhere.
class LocalShareSheet : public ShareSheetService {
public:
    explicit LocalShareSheet(ClipboardSetter setClipboard) : _setClipboard(std::move(setClipboard)) {}

    bool isSupported() const override { return true; }
    std::shared_ptr<ShareComposer> createComposer(ShareTarget target) override;

private:
    ClipboardSetter _setClipboard;
};

} // namespace scurrabel
