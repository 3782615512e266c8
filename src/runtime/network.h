#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scurrabel {

struct UrlRequest {
    /// An http or https address, or the path of a file: absolute, or within the application directory.
    std::string address;
    bool post = false;
    /// Names and values, sent URL-encoded as the body of a post.
    std::vector<std::pair<std::string, std::string>> form;
    /// A remote reply that is longer fails the load.
    std::size_t sizeLimit = std::size_t{4} << 20;
};

struct UrlReply {
    /// Absent when the load failed, an HTTP error status included.
    std::optional<std::string> bytes;
    /// The HTTP status; 0 when there was none.
    int status = 0;
};

/// A request under way; destroying it cancels it.
class Transfer {
public:
    virtual ~Transfer() = default;
    /// Never blocks. Gives the reply once the transfer has ended, well or badly, which a time-out ensures.
    virtual std::optional<UrlReply> poll() = 0;
};

/// The host's HTTP client. It is only given requests that pass `isWebAddress`.
class Network {
public:
    virtual ~Network() = default;
    virtual std::unique_ptr<Transfer> start(const UrlRequest& request) = 0;
};

/// Whether the address is http or https, names a host and holds no blank or control character.
bool isWebAddress(std::string_view address);
/// Escapes everything but letters, digits and "-._~".
std::string percentEncode(std::string_view text);
std::string encodeForm(const std::vector<std::pair<std::string, std::string>>& form);

} // namespace scurrabel
