#include "Net/ChatFrame.h"
#include "engine/Socket.h"
#include "fuzz/FuzzedClient.h"

namespace {

std::vector<std::string> framesOf(std::string_view stream, std::size_t chunkSize) {
    game::ChatFrameReader reader;
    std::vector<std::string> frames;
    for (std::size_t at = 0; at < stream.size() && !reader.broken(); at += chunkSize) {
        reader.append(stream.substr(at, chunkSize));
        while (const auto frame = reader.next()) frames.push_back(frame->bytes());
    }
    return frames;
}

}  // namespace

/// The input is what a chat server sends. It must give the same frames however it is cut, and they go to the client.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    const std::string stream = bytesOf(data, size);
    const std::vector<std::string> frames = framesOf(stream, size + 1);
    if (frames != framesOf(stream, size % 7 + 1)) std::abort();

    FuzzedClient& game = FuzzedClient::instance();
    for (const std::string& frame : frames) game.network.last().send(frame);
    game.client().frame(engine::Socket::kPollSeconds);
    game.forgetTheLastInput();
    return 0;
}
