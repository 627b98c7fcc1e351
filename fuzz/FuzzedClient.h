#pragma once

#include <cstdint>
#include <string>

#include "Net/Config.h"
#include "tests/support/GameTest.h"
#include "tools/drive/HeadlessClient.h"

namespace game {

/// One client, on its battle screen, that meets every input of a fuzzing run. Trapped errors are no findings.
class FuzzedClient final : public GameTest {
public:
    /// It is never destroyed, since the process ends in the middle of its life.
    static FuzzedClient& instance() {
        static auto* const client = new FuzzedClient;
        return *client;
    }

    void forgetTheLastInput() {
        server.forgetSent();
        audio.effects.clear();
    }

private:
    FuzzedClient() {
        enterGame();
        get<Config>().isTest = false;
        switchTo("battleUI");
    }
    void TestBody() override {}
};

inline std::string bytesOf(const std::uint8_t* data, std::size_t size) {
    return {data, data + size};
}

}  // namespace game
