#pragma once

#include <string>

#include "base/Numbers.h"

namespace game {

class Value;

// `state` of a server; any other value means maintenance.
inline constexpr Int kServerNormal = 1;
inline constexpr Int kServerBusy = 2;
inline constexpr Int kServerFull = 3;
inline constexpr Int kServerQueue = 4;
inline constexpr Int kServerNew = 5;

/// One game server of the server list.
struct ServerEntry {
    Int index = 0;
    std::string name;
    Int state = 0;
    std::string url;         ///< Where its commands go.
    std::string chatserver;  ///< Host and port, joined by a colon.

    static ServerEntry from(const Value& record);
};

}  // namespace game
