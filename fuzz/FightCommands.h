#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

/// The commands whose replies the fight target hands the client. An input begins with one byte that picks the
/// command, '0' for the first, and the rest is the whole body of the reply.
inline constexpr std::array<std::string_view, 9> kFightCommands{
    "pve", "pvp", "pvb", "pvt", "pvpFriend", "pvequick", "pvbQuick", "pvtQuickAll", "getFriendBattleLog"};

inline constexpr std::size_t fightCommandIndex(std::uint8_t selector) {
    return static_cast<std::uint8_t>(selector - '0') % kFightCommands.size();
}

}  // namespace game
