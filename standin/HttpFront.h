#pragma once

#include <functional>
#include <memory>
#include <string>

namespace standin {

class Server;

/// Carries HTTP requests from loopback to a Server, one at a time, on threads of its own.
class HttpFront {
public:
    /// Takes the port at once, so that the address is known before the Server is made. Port 0 picks a free one.
    /// Throws when the port cannot be had.
    explicit HttpFront(int port);
    ~HttpFront();

    /// "http://127.0.0.1:PORT"
    const std::string& url() const { return url_; }
    int port() const { return port_; }

    /// Returns once requests are being answered. The server must live until `stop`.
    void start(Server& server);
    /// Waits for the requests under way.
    void stop();

    /// The way for another thread to touch the server: runs `work` between two requests.
    void exclusively(const std::function<void()>& work);

private:
    struct Listener;

    std::unique_ptr<Listener> listener_;
    int port_ = 0;
    std::string url_;
};

}  // namespace standin
