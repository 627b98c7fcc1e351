/*
 * Words and colours servers and their groups for display, with lookOf as the one source for both
 * the mark and the colour of a state.
 */
#include "Model/ServerLabels.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr Int kIdsPerNetwork = 1000;
constexpr Int kIntranetFrom = 900000;
constexpr Int kInternetLastId = 1000;
constexpr Int kTestBase = 2000;

struct StateLook {
    const char* mark;
    engine::Color color;
};

StateLook lookOf(Int state) {
    switch (state) {
        case kServerNormal: return {"(Normal)", {0, 255, 0}};
        case kServerBusy: return {"(Heiß)", {255, 153, 0}};
        case kServerFull: return {"(Voll)", {255, 0, 0}};
        case kServerQueue: return {"(Schlange)", {0, 204, 255}};
        case kServerNew: return {"(NEU)", {255, 255, 0}};
        default: return {"(Wartung)", {153, 153, 153}};
    }
}

std::string rangeLabel(std::string_view prefix, Int first, Int last) {
    return fmt::format("{} {}-{} Server", prefix, serverNumberOf(first), serverNumberOf(last));
}

}  // namespace

std::string serverLabel(const ServerEntry& server) {
    return server.name + lookOf(server.state).mark;
}

engine::Color serverColor(const ServerEntry& server) {
    return lookOf(server.state).color;
}

// Ids count from 1, so with a gap of 100 the ids 1 to 100 fall into group 0 and 101 starts group
// 1.
Int serverGroupOf(Int id, Int gap) {
    return floorOf(static_cast<double>(id - 1) / static_cast<double>(gap));
}

std::string serverGroupLabel(Int group, Int gap) {
    const Int base = group * gap;
    // The two special ranges read 0-0 and must be tested before the general label. With a gap of
    // 1000, group 2 has base 2000 and is the test range, while group 0 ends at 1000 and is the
    // internet one.
    if (base == kTestBase) return rangeLabel("Test", 0, 0);
    if (base + gap == kInternetLastId) return rangeLabel("Internet", 0, 0);
    return rangeLabel(base + gap >= kIntranetFrom ? "Intranet" : "", base + 1, base + gap);
}

Int serverNumberOf(Int id) {
    return id % kIdsPerNetwork;
}

}  // namespace game
