/*
 * Binds one button to each league. A tap asks for confirmation, sends the choice with the guild id
 * from onShow and, on success, records the league and shows the guild screen anew.
 */
#include "UI/Dialog/League/InfluenceChoose.h"

#include "Model/ClubState.h"
#include "Model/Ids.h"
#include "Model/LeagueWar.h"
#include "UI/Club/ClubMember.h"

namespace game {

void InfluenceChoose::create() {
    load("res/ui/Influence_Choose.json");
    closeOnTap({"btn_close", "btn_close_1"});
    // Buttons are numbered from 1 in the order of kLeagues, so btn_Influence1 stands for its first
    // entry.
    for (Int choice = 1; const Int gid : kLeagues) {
        onTap(numbered("btn_Influence", choice++), [this, gid] { choose(gid); });
    }
}

void InfluenceChoose::onShow(Int cid) {
    cid_ = cid;
}

void InfluenceChoose::choose(Int gid) {
    confirm("Liga", fmt::format("Bist Du sicher, Du willst beitreten {}?", leagueName(gid)), [this, gid] {
        sendCommand("selectGroup", onSuccess([this, gid](const Payload&) { join(gid); }), {cid_, gid});
    });
}

void InfluenceChoose::join(Int gid) {
    if (auto& membership = get<ClubState>().myclub) membership->gid = gid;
    ClubMember& guildScreen = get<ClubMember>();
    guildScreen.ui["pnl_grp"].setVisible(false);
    guildScreen.onShow();
    toast("Beigetreten!");
    close();
}

}  // namespace game
