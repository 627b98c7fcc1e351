#include "UI/Dialog/Competition/GvgResult.h"
#include "tests/walk/Walk.h"

namespace game {

TOUR(TeamReport, "GvgResult", "GvgResultInfo", "PvpDetail") {
    playAs("veteran");
    const GvgResult& report = get<GvgResult>();
    report.sendCommand("getGvgbattle", [&report](const Payload& reply) {
        report.showDialog<GvgResult>(reply.at(2).records<GvgRoundRecord>(), reply.at(3).whole());
    });
    settle();
    look("rounds");
    tap("item_list/#2/btn_view");
    look("fighters");
    tap("my_list/#1/img_myTeam");
    look("profile");
    tap("equip_1");
    look("piece");
}

}  // namespace game
