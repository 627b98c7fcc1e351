#include "UI/AlertManager.h"
#include "UI/Battle/BattleLoop.h"
#include "UI/DialogManager.h"
#include "fuzz/FuzzedClient.h"

/// The input is the whole body of the reply to a fight request. It is read, played, credited and drawn, and then the
/// loop must ask again: `answerWith` throws at the next input when it has not.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    constexpr int kMostTicks = 12;
    FuzzedClient& game = FuzzedClient::instance();
    game.server.answerWith("pve", {true, bytesOf(data, size)});
    game.client().frame(0);
    for (int tick = 0; tick < kMostTicks && game.get<BattleLoop>().isPlaying(); ++tick) game.client().frame(1);
    if (size % 16 == 0) game.app().director().draw();

    if (game.server.sent("pve").empty()) game.get<BattleLoop>().resume();
    game.get<AlertManager>().closeAlert();
    game.get<DialogManager>().doCleanup();
    game.user().userEquips.clear();
    game.forgetTheLastInput();
    return 0;
}
