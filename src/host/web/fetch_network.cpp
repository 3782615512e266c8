/*
 * Runs HTTP requests through the page's script: starting a transfer returns a handle, which is
 * polled until it has ended.
 */
#include "host/web/fetch_network.h"

#include "host/web/page.h"

namespace scurrabel {
namespace {

class FetchTransfer : public Transfer {
public:
    // A null body marks a request that isn't a post, which keeps it apart from a post with an
    // empty form.
    explicit FetchTransfer(const UrlRequest& request)
        : _transfer(page().call<JsValue>("startTransfer", request.address,
                                         request.post ? JsValue(encodeForm(request.form)) : JsValue::null(),
                                         request.sizeLimit)) {}
    // Runs for ended transfers too, not just for those abandoned midway.
    ~FetchTransfer() override { _transfer.call<void>("cancel"); }

    std::optional<UrlReply> poll() override {
        if (!_transfer["ended"].as<bool>())
            return std::nullopt;
        return UrlReply{bytesOf(_transfer["bytes"]), _transfer["status"].as<int>()};
    }

private:
    JsValue _transfer;
};

} // namespace

std::unique_ptr<Transfer> FetchNetwork::start(const UrlRequest& request) {
    return std::make_unique<FetchTransfer>(request);
}

} // namespace scurrabel
