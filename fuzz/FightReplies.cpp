#include <map>
#include <optional>

#include "Model/Tower.h"
#include "UI/AlertManager.h"
#include "UI/Battle/BattleLoop.h"
#include "UI/Battle/MapBosses.h"
#include "UI/Battle/QuickBattle.h"
#include "UI/Dialog/Battle/PvfResult.h"
#include "UI/DialogManager.h"
#include "UI/Tower/TowerSweep.h"
#include "fuzz/FightCommands.h"
#include "fuzz/FuzzedClient.h"

namespace {

using namespace game;

constexpr Int kRival = 1001;
constexpr Int kFriend = 10001;
constexpr Int kFloor = 1001;
constexpr Int kBossMap = 1;
constexpr Int kDuelLog = 7;

/// The loop has its ordinary fight out. For another one it gives that up, and the given-up request then fails.
void askTheLoopFor(FuzzedClient& game, const FightRequest& request) {
    if (request.type == FightType::Ordinary) return;
    game.get<BattleLoop>().queue(request);
    game.get<BattleLoop>().resume();
    game.server.answerWith("pve", {});
}

void askForAQuickBattle(FuzzedClient& game) {
    game.get<QuickBattle>().offer();
    game.tap("btn_yes");
}

void askToSweepABoss(FuzzedClient& game) {
    game.user().pvb = 1;
    game.user().umid = std::max<Int>(game.user().umid, 2);
    game.get<MapBosses>().challenge(kBossMap);
}

void askToSweepTheTower(FuzzedClient& game) {
    TowerRecord record;
    record.maxtid[0] = kFloor + 1;
    game.get<TowerSweep>().offer(record);
}

/// How the client comes to send each command: the loop asks for the fights, and the player for the others.
struct Request {
    std::optional<FightRequest> fight;
    void (*ask)(FuzzedClient&) = nullptr;
};
const std::map<std::string_view, Request> kRequests{
    {"pve", {FightRequest{}}},
    {"pvp", {FightRequest{FightType::Arena, kRival}}},
    {"pvb", {FightRequest{FightType::Boss, kBossMap}}},
    {"pvt", {FightRequest{FightType::Tower, kFloor}}},
    {"pvpFriend", {FightRequest{FightType::Friend, kFriend}}},
    {"pvequick", {.ask = askForAQuickBattle}},
    {"pvbQuick", {.ask = askToSweepABoss}},
    {"pvtQuickAll", {.ask = askToSweepTheTower}},
    {"getFriendBattleLog", {.ask = [](FuzzedClient& game) { game.get<PvfResult>().getFriendBattleLog(kDuelLog); }}},
};

/// Plays the fight that a reply may have started, and a little beyond, for rests and report pages.
void playOn(FuzzedClient& game) {
    constexpr int kMostTicks = 12;
    constexpr int kTicksBeyond = 2;
    game.client().frame(0);
    int beyond = 0;
    for (int tick = 0; tick < kMostTicks && beyond < kTicksBeyond; ++tick) {
        if (!game.get<BattleLoop>().isPlaying()) ++beyond;
        game.client().frame(1);
    }
}

}  // namespace

/// The first byte picks the command, and the rest is the whole body of its reply. That is read, played, credited and
/// drawn. Then the loop must have its ordinary fight out again: `answerWith` throws at the next input when it has not.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzedClient& game = FuzzedClient::instance();
    const std::string command(kFightCommands[fightCommandIndex(data[0])]);
    game.server.hold(command);
    const Request& request = kRequests.at(command);
    if (request.fight) {
        askTheLoopFor(game, *request.fight);
    } else {
        request.ask(game);
    }
    game.server.answerWith(command, {true, bytesOf(data + 1, size - 1)});
    playOn(game);
    if (size % 16 == 0) game.app().director().draw();

    if (request.fight && game.server.sent("pve").empty()) game.get<BattleLoop>().resume();
    game.get<AlertManager>().closeAlert();
    game.get<DialogManager>().doCleanup();
    game.user().userEquips.clear();
    game.forgetTheLastInput();
    return 0;
}
