/*
 * Serves HTTP to the program under test from the same thread, without ever blocking. Each `serve`
 * accepts waiting clients and moves every connection one step on: read what has come, answer once
 * the request is whole, send what the socket takes. Large messages thus need several calls, and
 * tests alternate `serve` with frames of the program. A test sets `answer` to choose replies and
 * reads `requests` to see what was asked.
 */
#pragma once

#include "runtime/text.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <list>
#include <stdexcept>

namespace scurrabel {

/// A small HTTP server on this machine. It works only inside `serve`, so a client that blocked would wait for ever.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;
        std::string body;
    };

    struct Reply {
        // What happens once `raw` is sent: the connection is closed, kept open in silence, or fed
        // with blanks without end.
        enum class Then { Close, Hang, SendForEver };

        /// The bytes on the wire.
        std::string raw;
        Then then = Then::Close;
    };

    static Reply reply(std::string_view body, int status = 200) {
        return {concat("HTTP/1.1 ", status, " X\r\nContent-Length: ", body.size(), "\r\n\r\n", body)};
    }

    LoopbackServer() {
        // Keeps curl from sending loopback requests through a proxy named in the environment.
        setenv("no_proxy", "127.0.0.1", 1);
        // The port is left at zero, so the system picks a free one; `getsockname` then tells
        // which, for `address`.
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof place;
        auto* generic = reinterpret_cast<sockaddr*>(&place);
        if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
            getsockname(_listener, generic, &size) != 0)
            throw std::runtime_error("no port to listen on");
        address = concat("http://127.0.0.1:", ntohs(place.sin_port));
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        // The listener may already be down. Then this closes -1, which merely fails.
        goDown();
        for (const Connection& connection : _connections)
            close(connection.socket);
    }

    /// Refuses connections from now on.
    void goDown() { close(std::exchange(_listener, -1)); }

    void serve() {
        // The listener does not block, so the loop ends when nobody waits. After `goDown` it ends
        // at once, while open connections are still served.
        for (int socket = 0; (socket = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
            _connections.push_back({socket});
        // The socket is closed inside the condition, just before its entry goes.
        _connections.remove_if(
            [this](Connection& connection) { return !advance(connection) && close(connection.socket) == 0; });
    }

    std::string address;
    std::function<Reply(const Request&)> answer = [](const Request&) { return reply("", 404); };
    std::vector<Request> requests;

private:
    static constexpr std::size_t chunk = 1 << 16;

    struct Connection {
        int socket;
        std::string received;
        std::optional<Reply> reply;
    };

    // Nothing until the head and the announced body are there: with `Content-Length: 5` and `abc`
    // received, 3 < 5 means wait. Without that field in the head, the request counts as whole when
    // the head ends.
    static std::optional<Request> wholeRequest(const std::string& text) {
        constexpr std::string_view lengthField = "Content-Length: ";
        const std::size_t headEnd = text.find("\r\n\r\n");
        if (headEnd == std::string::npos)
            return std::nullopt;
        const std::string body = text.substr(headEnd + 4);
        if (const std::size_t at = text.find(lengthField);
            at < headEnd && body.size() < std::stoul(text.substr(at + lengthField.size())))
            return std::nullopt;
        const auto words = split(text, ' ');
        return Request{std::string(words[0]), std::string(words[1]), body};
    }

    /// Whether the connection stays open.
    bool advance(Connection& connection) {
        std::string bytes(chunk, '\0');
        const ssize_t count = recv(connection.socket, bytes.data(), bytes.size(), 0);
        // Zero means that the client has closed. A negative count mostly means no data yet and
        // adds nothing.
        if (count == 0)
            return false;
        connection.received.append(bytes, 0, std::max<ssize_t>(count, 0));
        // Only the first whole request on a connection is answered; its reply is kept across calls
        // until it is sent.
        if (!connection.reply) {
            const auto request = wholeRequest(connection.received);
            if (!request)
                return true;
            requests.push_back(*request);
            connection.reply = answer(*request);
        }
        auto& [unsent, then] = *connection.reply;
        if (unsent.empty() && then == Reply::Then::SendForEver)
            unsent.assign(chunk, ' ');
        // Only what the socket took is removed, and the rest waits for the next call. MSG_NOSIGNAL
        // turns a client that has gone into an error instead of a signal that ends the process.
        unsent.erase(0, std::max<ssize_t>(send(connection.socket, unsent.data(), unsent.size(), MSG_NOSIGNAL), 0));
        return !unsent.empty() || then != Reply::Then::Close;
    }

    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::list<Connection> _connections;
};

} // namespace scurrabel
