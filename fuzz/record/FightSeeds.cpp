#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/Clock.h"
#include "fuzz/FightCommands.h"
#include "standin/Calendar.h"
#include "tests/standin/Visitor.h"

namespace {

using namespace standin;

/// Keeps replies of a stand-in as seeds of the fight target, each behind the byte that picks its command.
class Recorder {
public:
    Recorder(std::filesystem::path folder, const Visitor& player) : folder_(std::move(folder)), player_(player) {}

    /// Returns the reply's payload.
    Value operator()(const std::string& seed, const std::string& command, const Value::List& params = {}) const {
        const std::string reply = player_.reply(command, params);
        const auto index = std::ranges::find(game::kFightCommands, command) - game::kFightCommands.begin();
        std::ofstream(folder_ / (seed + ".json"), std::ios::binary) << static_cast<char>('0' + index) << reply;
        return Value::parse(reply).at(2);
    }

private:
    std::filesystem::path folder_;
    const Visitor& player_;
};

}  // namespace

/// Records the seeds of the fight target into the folder given: the stand-in's own replies to the veteran, the same
/// requests that the target has the client send, and some refusals.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: record-fight-seeds FOLDER\n";
        return 2;
    }
    engine::VirtualClock clock{1'800'000'000};
    engine::Resources resources{{}};
    Server server{clock, resources, {.tables = shippedTables()}};
    const Visitor veteran(server, "veteran");
    const Recorder record(argv[1], veteran);
    const Int map = veteran.ledger().umid;

    record("fight", "pve", {map});
    record("locked-map", "pve", {map + 1});
    record("boss", "pvb", {map});
    record("arena", "pvp", {1001});
    record("tower", "pvt", {1001});
    const Value duel = record("duel", "pvpFriend", {10001});
    record("duel-log", "getFriendBattleLog", {duel.at(2)["logid"].whole()});
    // Two hours of fights would fill a large bag, and the report would outgrow an input.
    Character& ledger = veteran.ledger();
    ledger.bag -= ledger.freeBagSlots() - 2;
    record("quick", "pvequick", {map});
    record("boss-sweep", "pvbQuick", {1});
    record("tower-sweep", "pvtQuickAll");
    record("tower-swept", "pvtQuickAll");
    clock.advance(3 * kHour);
    veteran.send("login");
    record("away", "pve", {map});
    return 0;
}
