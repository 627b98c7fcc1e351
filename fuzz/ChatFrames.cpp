#include <fuzzer/FuzzedDataProvider.h>

#include "Net/ChatFrame.h"
#include "engine/Socket.h"
#include "fuzz/FuzzedClient.h"

namespace {

using namespace game;
using engine::Connection;
using engine::Socket;

std::vector<std::string> framesOf(std::string_view stream, std::size_t chunkSize) {
    ChatFrameReader reader;
    std::vector<std::string> frames;
    for (std::size_t at = 0; at < stream.size() && !reader.broken(); at += chunkSize) {
        reader.append(stream.substr(at, chunkSize));
        while (const auto frame = reader.next()) frames.push_back(frame->bytes());
    }
    return frames;
}

/// The chat server's end of the line, played by the input.
class FuzzedChatServer {
public:
    explicit FuzzedChatServer(FuzzedClient& game) : game_(game), network_(game.network) {}

    /// Hangs up whatever line there is and lets the client connect again, so that each input meets a new line.
    void startAfresh() {
        network_.accepting = true;
        network_.last().hangUp();
        game_.client().frame(Socket::kPollSeconds);
        game_.client().frame(Socket::kRetrySeconds + Socket::kPollSeconds);
        game_.client().frame(Socket::kPollSeconds);
        network_.peers.erase(network_.peers.begin(), network_.peers.end() - 1);
    }

    /// The low two bits of a step choose what happens, and the others say how much.
    void take(std::uint8_t step, FuzzedDataProvider& input) {
        const unsigned amount = step >> 2;
        switch (step % 4) {
            case 0:
            case 1: network_.last().send(input.ConsumeBytesAsString(std::size_t{1} << (amount % kPieceSizes))); break;
            case 2: network_.last().hangUp(); break;
            default: pause(amount); break;
        }
        game_.client().frame(Socket::kPollSeconds);
    }

private:
    static constexpr unsigned kPieceSizes = 14;

    /// Time passes, in which attempts to connect are accepted or left hanging.
    void pause(unsigned amount) {
        network_.accepting = (amount & 1) != 0;
        ScriptedNetwork::Peer& line = network_.last();
        if (network_.accepting && line.state == Connection::State::Connecting) line.accept();
        game_.client().frame((amount >> 1) * 0.5);
    }

    FuzzedClient& game_;
    ScriptedNetwork& network_;
};

}  // namespace

/// The input is what a chat server sends, and how: its bytes come from the front, in pieces whose sizes, and the
/// hang-ups, hanging attempts and pauses between them, come from the back. Whatever the cuts, the frame reader must
/// see the same frames in the bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string stream = bytesOf(data, size);
    if (framesOf(stream, size + 1) != framesOf(stream, size % 7 + 1)) std::abort();

    FuzzedClient& game = FuzzedClient::instance();
    FuzzedChatServer server(game);
    server.startAfresh();
    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) server.take(input.ConsumeIntegral<std::uint8_t>(), input);
    game.forgetTheLastInput();
    return 0;
}
