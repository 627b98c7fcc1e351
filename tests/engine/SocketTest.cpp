/*
 * Tests the reconnecting Socket against a scripted network and a virtual clock, and the POSIX
 * connection beneath it against a real listener on the loopback address. The first part runs
 * without waiting, as time moves by clock.advance. The second polls in real time through
 * pollUntil, which also gathers the received bytes, so its tests wait on a condition and not on a
 * fixed delay.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "engine/Clock.h"
#include "engine/PosixNetwork.h"
#include "engine/Socket.h"
#include "tests/support/ScriptedNetwork.h"

namespace engine {
namespace {

using Events = std::vector<SocketEvent>;
using Kind = SocketEvent::Kind;
using State = Connection::State;

TEST(Socket, KeepsConnectingUntilItIsClosed) {
    VirtualClock clock(0);
    game::ScriptedNetwork network;
    network.accepting = false;
    Socket socket(network, clock, "chat", 9000);
    const auto pollAfter = [&](double seconds) {
        clock.advance(seconds);
        return socket.poll();
    };

    // An attempt without an answer is given up after 3 seconds, and the next one starts 5 seconds
    // later.
    EXPECT_EQ(pollAfter(2.9), Events{});
    EXPECT_EQ(pollAfter(0.1), (Events{{Kind::Closed}, {Kind::ConnectFailure}}));
    EXPECT_TRUE(network.last().closedByClient);
    network.accepting = true;
    EXPECT_EQ(pollAfter(4.9), Events{});
    EXPECT_EQ(pollAfter(0.1), Events{{Kind::Connected}});
    EXPECT_EQ(pollAfter(60), Events{});

    socket.send("hello");
    EXPECT_EQ(network.last().received, "hello");
    network.last().send("bye");
    network.last().hangUp();
    // Data sent before the hang-up must be delivered ahead of the events that report the end.
    EXPECT_EQ(pollAfter(0.05), (Events{{Kind::Data, "bye"}, {Kind::Closed}, {Kind::ConnectionLost}}));

    EXPECT_EQ(socket.close(), Events{{Kind::Closed}});
    EXPECT_EQ(pollAfter(60), Events{});
    // One peer for each attempt: the minute after close brought no third.
    EXPECT_EQ(network.peers.size(), 2);
}

class PosixNetworkTest : public testing::Test {
protected:
    PosixNetworkTest() {
        // The port stays 0, so the system picks a free one, which getsockname then reads back. The
        // socket is bound but does not listen yet; a test that wants connections has to call
        // listen.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~PosixNetworkTest() override { ::close(listener); }

    // Checks the condition before each poll and gives up after 20 seconds, so a stuck connection
    // fails the test instead of hanging it.
    bool pollUntil(const std::function<bool()>& done) {
        const SystemClock clock;
        for (const double deadline = clock.steadyTime() + 20; !done(); ::usleep(200)) {
            if (clock.steadyTime() > deadline) return false;
            received += connection->poll();
        }
        return true;
    }
    bool reaches(State state) {
        return pollUntil([&] { return connection->state() == state; });
    }

    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::unique_ptr<Connection> connection;
    std::string received;
};

TEST_F(PosixNetworkTest, CarriesMoreThanOneWriteTakesAndSurvivesAHangUp) {
    ::listen(listener, 1);
    // The network object is a temporary, so the connection has to work without it.
    connection = PosixNetwork().connect("localhost", port);
    ASSERT_TRUE(reaches(State::Open));
    // Non-blocking, because the reads below share one thread with the polls that send the data.
    const int peer = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);

    // 8 MiB is more than one write takes; the tail shows that the last bytes arrive as well.
    const std::string large = std::string(8 << 20, 'x') + "end";
    connection->send(large);
    std::string arrived;
    std::string chunk(1 << 20, '\0');
    EXPECT_TRUE(pollUntil([&] {
        // A read with nothing to fetch returns -1, which counts as 0 bytes.
        arrived.append(chunk.data(), std::max<ssize_t>(0, ::read(peer, chunk.data(), chunk.size())));
        return arrived.size() == large.size();
    }));
    // Compared as a bool so that a failure does not print megabytes.
    EXPECT_TRUE(arrived == large);

    EXPECT_EQ(::write(peer, "bye", 3), 3);
    EXPECT_TRUE(pollUntil([&] { return received == "bye"; }));
    ::close(peer);
    // The first write after the peer has closed may still succeed; later ones fail, and that must
    // end the connection and not the process.
    for (int i = 0; i < 3; ++i) connection->send("into the void");
    EXPECT_TRUE(reaches(State::Ended));
}

TEST_F(PosixNetworkTest, ARefusedOrImpossibleAddressEndsTheAttempt) {
    // The bound port refuses because nobody listens on it, 0 is no port to connect to, and 70000
    // does not fit into 16 bits.
    for (const int tried : {port, 0, 70000}) {
        connection = PosixNetwork().connect("127.0.0.1", tried);
        EXPECT_TRUE(reaches(State::Ended)) << tried;
    }
}

}  // namespace
}  // namespace engine
