#pragma once

#include <string>

#include "base/Module.h"
#include "base/Numbers.h"
#include "engine/NativeBridge.h"

namespace game {

struct Order;

/// Analytics events for the native layer; a desktop sends none. A failed event is reported and holds nothing up.
class TalkingData : public Module {
public:
    using Module::Module;

    void setAccount(const std::string& accountId);
    void setGameServer(const std::string& serverName);
    void setLevel(Int level);
    void doChargeRequest(const Order& order, const std::string& platformType);

private:
    void doLogger(const std::string& event, const engine::NativeArguments& arguments, const std::string& signature);
};

}  // namespace game
