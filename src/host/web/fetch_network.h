#pragma once

#include "runtime/network.h"

namespace scurrabel {

/// HTTP through the browser, which lets a reply from another host through only if that host allows it.
class FetchNetwork : public Network {
public:
    std::unique_ptr<Transfer> start(const UrlRequest& request) override;
};

} // namespace scurrabel
