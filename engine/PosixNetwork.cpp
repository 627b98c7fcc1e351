/*
 * Opens TCP connections and moves them on by polling, without blocking the caller. A numeric host
 * is tried in the constructor; a name is resolved on a thread of its own, whose result `poll`
 * picks up. The addresses are tried one after another until one connects; from then on `poll`
 * reads and then flushes the queue that `send` fills. When no address is left, the peer closes or
 * an error occurs, `end` closes the socket for good.
 */
#include "engine/PosixNetwork.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <future>
#include <thread>

namespace engine {
namespace {

constexpr int kHighestPort = 65535;
constexpr std::size_t kReadChunkBytes = 16 << 10;
/// A peer that floods us cannot hold up the frame.
constexpr std::size_t kMostBytesPerPoll = 256 << 10;
/// A peer that leaves this much unread counts as gone.
constexpr std::size_t kMostQueuedBytes = 16 << 20;

using Addresses = std::shared_ptr<addrinfo>;

Addresses lookUp(const std::string& host, int port, int flags) {
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (port < 1 || port > kHighestPort) return nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return nullptr;
    // The list is freed with its last holder, even when a look-up finishes after its connection is
    // gone.
    return {found, ::freeaddrinfo};
}

/// The system's look-up blocks and cannot be cancelled, so it gets a thread that shares nothing but its result.
std::future<Addresses> lookUpAside(const std::string& host, int port) {
    std::packaged_task<Addresses()> task([host, port] { return lookUp(host, port, 0); });
    std::future<Addresses> result = task.get_future();
    // Destroying the future of a packaged task does not wait for the task, so a connection can be
    // destroyed while its look-up still runs.
    std::thread(std::move(task)).detach();
    return result;
}

bool mustWait() {
    return errno == EAGAIN || errno == EINTR;
}

class PosixConnection final : public Connection {
public:
    PosixConnection(const std::string& host, int port) {
        // With `AI_NUMERICHOST` no name is resolved, so this look-up is fit for the calling
        // thread.
        if (Addresses numeric = lookUp(host, port, AI_NUMERICHOST)) {
            tryAddresses(std::move(numeric));
        } else {
            lookUp_ = lookUpAside(host, port);
        }
    }
    PosixConnection(const PosixConnection&) = delete;
    PosixConnection& operator=(const PosixConnection&) = delete;
    ~PosixConnection() override { closeSocket(); }

    State state() const override { return state_; }

    std::string poll() override {
        if (lookUp_.valid()) {
            if (lookUp_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return "";
            // `get` leaves the future invalid, so this step happens only once.
            tryAddresses(lookUp_.get());
        }
        if (state_ == State::Connecting) {
            // Reading waits for the next poll, so that even a short-lived connection is seen open.
            checkAttempt();
            return "";
        }
        std::string received = read();
        flush();
        return received;
    }

    void send(std::string_view bytes) override {
        if (state_ == State::Ended) return;
        // New bytes go behind those still waiting, which keeps their order. Until the connection
        // is open, `flush` sends nothing and they stay queued.
        queued_ += bytes;
        flush();
        // Checked after the flush, so only bytes that the system has not taken count.
        if (queued_.size() > kMostQueuedBytes) end();
    }

private:
    void tryAddresses(Addresses addresses) {
        addresses_ = std::move(addresses);
        // Points into the list that `addresses_` owns, which must therefore outlive the attempts.
        untried_ = addresses_.get();
        tryNextAddress();
    }

    void tryNextAddress() {
        while (untried_) {
            const addrinfo& address = *untried_;
            // Steps on before the attempt, so that a failed address is not tried again.
            untried_ = address.ai_next;
            closeSocket();
            socket_ = ::socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (socket_ < 0) continue;
            // Even a connection made at once stays `Connecting` until `checkAttempt` confirms it.
            if (::connect(socket_, address.ai_addr, address.ai_addrlen) == 0 || errno == EINPROGRESS) return;
        }
        end();
    }

    void checkAttempt() {
        pollfd watched{.fd = socket_, .events = POLLOUT};
        // The socket becomes ready when the attempt is over, whether it worked or not; `SO_ERROR`
        // then tells which.
        if (::poll(&watched, 1, 0) <= 0) return;
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) {
            state_ = State::Open;
        } else {
            tryNextAddress();
        }
    }

    std::string read() {
        std::string received;
        std::array<char, kReadChunkBytes> chunk;
        // The limit is checked before each chunk, so one poll can pass it by just under a chunk:
        // at most 262143 + 16384 = 278527 bytes.
        while (state_ == State::Open && received.size() < kMostBytesPerPoll) {
            const ssize_t count = ::recv(socket_, chunk.data(), chunk.size(), 0);
            if (count > 0) {
                received.append(chunk.data(), count);
            } else if (count < 0 && mustWait()) {
                break;
            } else {
                // A count of 0 means that the peer has closed its side. What was read before is
                // still returned.
                end();
            }
        }
        return received;
    }

    void flush() {
        while (state_ == State::Open && !queued_.empty()) {
            // Without `MSG_NOSIGNAL`, sending to a peer that has gone would raise SIGPIPE, which
            // by default ends the program.
            const ssize_t count = ::send(socket_, queued_.data(), queued_.size(), MSG_NOSIGNAL);
            if (count >= 0) {
                queued_.erase(0, count);
            } else if (mustWait()) {
                break;
            } else {
                end();
            }
        }
    }

    void end() {
        closeSocket();
        queued_.clear();
        state_ = State::Ended;
    }

    void closeSocket() {
        if (socket_ >= 0) ::close(socket_);
        socket_ = -1;
    }

    State state_ = State::Connecting;
    std::future<Addresses> lookUp_;
    Addresses addresses_;
    const addrinfo* untried_ = nullptr;
    int socket_ = -1;
    std::string queued_;
};

}  // namespace

std::unique_ptr<Connection> PosixNetwork::connect(const std::string& host, int port) {
    return std::make_unique<PosixConnection>(host, port);
}

}  // namespace engine
