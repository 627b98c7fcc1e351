/*
 * Accepts TCP connections on the loopback address and carries bytes between their sockets and the
 * seats of a ChatRoom. The constructor already binds and listens, so the port is known before
 * `start` launches the thread. That thread sleeps in `poll` and hands each round of work to the
 * caller's `exclusively`, so the room is not held while nothing happens. A round accepts, then
 * reads, then writes. `stop` wakes the thread through an event descriptor and waits for it to end.
 */
#include "standin/ChatFront.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <list>
#include <stdexcept>
#include <thread>

#include "standin/ChatRoom.h"

namespace standin {
namespace {

constexpr std::size_t kReadChunkBytes = 4096;
/// A client that leaves this much unread counts as gone.
constexpr std::size_t kMostUnsentBytes = 1 << 20;

// Owns one descriptor. A copy would close the same number twice, so there is neither copy nor
// move, and clients are built in place in a list.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }
    operator int() const { return number_; }

private:
    int number_;
};

void switchOn(int socket, int level, int option) {
    const int yes = 1;
    ::setsockopt(socket, level, option, &yes, sizeof yes);
}

bool bindToLoopback(int socket, int port) {
    // The cast below would cut a larger number down: 70000 would become 4464. Refusing it lets the
    // constructor fall back to port 0, for which the system picks a free port.
    if (port > UINT16_MAX) return false;
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
    return ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// Must be asked right after the failed call, before anything else can change `errno`. Both values
// leave the connection alive for a later round.
bool mustWait() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

class ChatFront::Loop {
public:
    explicit Loop(int preferredPort) {
        switchOn(listener_, SOL_SOCKET, SO_REUSEADDR);
        const bool bound = bindToLoopback(listener_, preferredPort) || bindToLoopback(listener_, 0);
        if (!bound || ::listen(listener_, SOMAXCONN) != 0) throw std::runtime_error("cannot listen for the chat");
    }

    int port() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    void start(ChatRoom& room, Exclusively exclusively) {
        // Waiting happens outside `exclusively` and serving inside it. The clients are cleared on
        // this thread, which closes their sockets.
        thread_ = std::thread([this, &room, exclusively = std::move(exclusively)] {
            while (awaitWork()) exclusively([&] { serve(room); });
            clients_.clear();
        });
    }

    void stop() {
        // Lets the destructor follow an explicit `stop`, or a front that was never started.
        if (!thread_.joinable()) return;
        ::eventfd_write(stopSignal_, 1);
        // This waits for a round in progress, so a caller that holds what `exclusively` waits for
        // would block forever.
        thread_.join();
    }

private:
    struct Client {
        Client(int accepted, Int id) : socket(accepted), seat(id) {}

        Descriptor socket;
        Int seat;
        bool hasUnsent = false;
    };

    /// False once the loop is to end.
    bool awaitWork() const {
        // The stop signal has to stay in front, because the result below looks at the first entry.
        std::vector<pollfd> watched{{.fd = stopSignal_, .events = POLLIN}, {.fd = listener_, .events = POLLIN}};
        for (const Client& client : clients_) {
            // An idle socket is nearly always writable, so asking for POLLOUT without unsent bytes
            // would make the loop spin.
            watched.push_back({.fd = client.socket, .events = short(client.hasUnsent ? POLLIN | POLLOUT : POLLIN)});
        }
        ::poll(watched.data(), watched.size(), -1);
        return watched.front().revents == 0;
    }

    void serve(ChatRoom& room) {
        if (const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC); socket >= 0) {
            switchOn(socket, IPPROTO_TCP, TCP_NODELAY);
            clients_.emplace_back(socket, room.join());
        }
        // Everyone is read before anyone is written to, so a post reaches clients earlier in the
        // list in the same round. In a single pass it would sit in their outboxes until the next
        // event.
        for (const auto step : {read, write}) {
            clients_.remove_if([&](Client& client) {
                const bool gone = !step(client, room);
                if (gone) room.leave(client.seat);
                return gone;
            });
        }
    }

    // Each is false when the connection is over.

    static bool read(Client& client, ChatRoom& room) {
        std::array<char, kReadChunkBytes> chunk;
        const ssize_t count = ::recv(client.socket, chunk.data(), chunk.size(), 0);
        if (count <= 0) return count < 0 && mustWait();
        return room.receive(client.seat, std::string_view(chunk.data(), count));
    }

    static bool write(Client& client, ChatRoom& room) {
        std::string& unsent = room.outbox(client.seat);
        // Without MSG_NOSIGNAL, writing to a connection closed by the peer would raise SIGPIPE and
        // by default end the process.
        const ssize_t count = unsent.empty() ? 0 : ::send(client.socket, unsent.data(), unsent.size(), MSG_NOSIGNAL);
        if (count < 0 && !mustWait()) return false;
        if (count > 0) unsent.erase(0, count);
        client.hasUnsent = !unsent.empty();
        return unsent.size() <= kMostUnsentBytes;
    }

    Descriptor listener_{::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
    Descriptor stopSignal_{::eventfd(0, EFD_CLOEXEC)};
    std::list<Client> clients_;
    std::thread thread_;
};

ChatFront::ChatFront(int preferredPort) : loop_(std::make_unique<Loop>(preferredPort)) {}

ChatFront::~ChatFront() {
    stop();
}

int ChatFront::port() const {
    return loop_->port();
}

std::string ChatFront::address() const {
    return fmt::format("127.0.0.1:{}", port());
}

void ChatFront::start(ChatRoom& room, Exclusively exclusively) {
    loop_->start(room, std::move(exclusively));
}

void ChatFront::stop() {
    loop_->stop();
}

}  // namespace standin
