#pragma once

#include "runtime/network.h"

#include <chrono>

namespace scurrabel {

/// HTTP and HTTPS only, also after a redirect, with certificates verified.
class CurlNetwork : public Network {
public:
    /// A request that has not ended after `timeout` fails.
    explicit CurlNetwork(std::chrono::milliseconds timeout = std::chrono::seconds(20)) : _timeout(timeout) {}

    std::unique_ptr<Transfer> start(const UrlRequest& request) override;

private:
    std::chrono::milliseconds _timeout;
};

} // namespace scurrabel
