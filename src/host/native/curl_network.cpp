/*
 * Runs each request on curl handles of its own, without waiting for the network: `start` sets the
 * transfer up, and each `poll` moves it on as far as it will go at that moment. The body gathers
 * in `_received` through curl's callback. A failed set-up does not show in `start`; the first poll
 * reports it as an empty reply.
 */
#include "host/native/curl_network.h"

#include "host/handle.h"

#include <curl/curl.h>

namespace scurrabel {
namespace {

constexpr const char* webProtocols = "http,https";
constexpr long mostRedirects = 5;

class CurlTransfer : public Transfer {
public:
    // Curl is given `this` for its callback, so the object has to stay at one address while it
    // lives.
    CurlTransfer(const UrlRequest& request, std::chrono::milliseconds timeout) : _sizeLimit(request.sizeLimit) {
        set(CURLOPT_URL, request.address.c_str());
        set(CURLOPT_PROTOCOLS_STR, webProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        // Else ending a transfer would wait for a name look-up that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // Curl must copy the form, because the encoded string is a temporary that is gone after
        // this statement.
        if (request.post)
            set(CURLOPT_COPYPOSTFIELDS, encodeForm(request.form).c_str());
        _configured = _configured && curl_multi_add_handle(_multi.get(), _easy.get()) == CURLM_OK;
    }
    // Curl wants the easy handle taken out of the multi handle before either is cleaned up, and
    // the members are freed right after this body.
    ~CurlTransfer() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    std::optional<UrlReply> poll() override {
        int count = 0;
        if (!_configured || curl_multi_perform(_multi.get(), &count) != CURLM_OK)
            return UrlReply{};
        // The multi handle has just this one transfer, so a message means its end and null means
        // that it still runs. The message is read once and the body is moved out below, so polling
        // is over with the first reply.
        const CURLMsg* end = curl_multi_info_read(_multi.get(), &count);
        if (!end)
            return std::nullopt;
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // 204 succeeds with whatever body came. 404 gives no body but keeps its status, and a
        // time-out before any answer leaves the status at 0.
        const bool succeeded = end->data.result == CURLE_OK && status / 100 == 2;
        return UrlReply{succeeded ? std::optional(std::move(_received)) : std::nullopt, static_cast<int>(status)};
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        // After the first failure the remaining options are skipped and the flag stays false, so a
        // request never runs without one of its restrictions.
        _configured = _configured && curl_easy_setopt(_easy.get(), option, value) == CURLE_OK;
    }

    static std::size_t receive(char* bytes, std::size_t /*unit*/, std::size_t count, void* transfer) {
        auto& self = *static_cast<CurlTransfer*>(transfer);
        // With a limit of 100 and 90 bytes received, 10 more are taken, while 11 make curl break
        // off the transfer, which then ends as failed.
        if (self._received.size() + count > self._sizeLimit)
            return CURL_WRITEFUNC_ERROR;
        self._received.append(bytes, count);
        return count;
    }

    Handle<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    Handle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    bool _configured = true;
    std::size_t _sizeLimit;
    std::string _received;
};

} // namespace

std::unique_ptr<Transfer> CurlNetwork::start(const UrlRequest& request) {
    return std::make_unique<CurlTransfer>(request, _timeout);
}

} // namespace scurrabel
