#include "standin/HttpFront.h"

#include <fmt/core.h>
#include <httplib.h>

#include <mutex>
#include <thread>

#include "standin/Server.h"

namespace standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kLongestBody = 1 << 20;
constexpr int kPayloadTooLarge = 413;

/// The library's default also lets two programs share a port, which would split the players between two ledgers.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

std::string_view queryOf(const httplib::Request& request) {
    const std::size_t mark = request.target.find('?');
    return mark == std::string::npos ? std::string_view() : std::string_view(request.target).substr(mark + 1);
}

/// The library refuses a form of more than 8 KB when it reads the body itself, and an error report can be longer.
std::optional<std::string> readBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    std::string body;
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) return body;
    if (request.is_multipart_form_data()) return std::nullopt;
    const bool whole = reader([&body](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= kLongestBody;
    });
    return whole ? std::optional(std::move(body)) : std::nullopt;
}

}  // namespace

struct HttpFront::Listener {
    httplib::Server http;
    std::mutex turn;
    std::thread thread;
};

HttpFront::HttpFront(int port) : listener_(std::make_unique<Listener>()) {
    httplib::Server& http = listener_->http;
    http.set_socket_options(reuseAddressOnly);
    http.set_tcp_nodelay(true);
    // An idle connection would hold one of the few threads and delay the shutdown.
    http.set_keep_alive_max_count(1);
    const int bound = port == 0 ? http.bind_to_any_port(kLoopback) : http.bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
    port_ = bound;
    url_ = fmt::format("http://{}:{}", kLoopback, bound);
}

HttpFront::~HttpFront() {
    stop();
}

void HttpFront::start(Server& server) {
    httplib::Server& http = listener_->http;
    const auto answer = [this, &server](const httplib::Request& request, httplib::Response& response,
                                        std::string_view body) {
        exclusively(
            [&] { response.set_content(server.handle(request.path, queryOf(request), body), "application/json"); });
    };
    http.Get(".*",
             [answer](const httplib::Request& request, httplib::Response& response) { answer(request, response, ""); });
    http.Post(".*", [answer](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& reader) {
        if (const auto body = readBody(request, reader)) {
            answer(request, response, *body);
        } else {
            response.status = kPayloadTooLarge;
        }
    });
    listener_->thread = std::thread([&http] { http.listen_after_bind(); });
    // A stop before the loop runs would be lost.
    while (!http.is_running()) std::this_thread::yield();
}

void HttpFront::stop() {
    if (!listener_->thread.joinable()) return;
    listener_->http.stop();
    listener_->thread.join();
}

void HttpFront::exclusively(const std::function<void()>& work) {
    const std::lock_guard lock(listener_->turn);
    work();
}

}  // namespace standin
