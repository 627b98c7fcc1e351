/*
 * Shows the two sides of a clash as lists with their sizes, the attack bonus and the league
 * emblems. Both sides go through the same listing function, and a Camp holds what differs between
 * them: the list widget, the background and the name colour.
 */
#include "UI/Dialog/League/InfluenceClashInfo.h"

#include <algorithm>

#include "Model/Ids.h"
#include "UI/Common/PlayerRow.h"
#include "UI/Common/Widgets.h"
#include "UI/HelpText.h"
#include "UI/League/FighterCard.h"

namespace game {
namespace {

struct Camp {
    const char* list;
    const char* ground;
    Color nameColor;
};

constexpr Camp kAttack{"list_attack", "res/ui/images/img_201.png", UICommon::Red};
constexpr Camp kDefence{"list_defend", "res/ui/images/img_200.png", {0, 225, 225}};

void listCamp(const Page& page, const Camp& camp, const std::vector<FighterCard>& fighters) {
    fillList(page.ui.list(camp.list), "res/ui/Influence_GrpClash_head.json", fighters,
             [&](const View& row, const FighterCard& fighter) {
                 row.image("img_bg").setImage(camp.ground);
                 row.label("lb_name").setText(fighter.name).setColor(camp.nameColor);
                 row.label("lb_fight").setText(fighter.strength);
                 UICommon::loadExternalTexture(row.image("img"), fighter.picture);
                 // The uid is copied because the handler outlives the fighter cards. The page is
                 // held by reference and has to outlive its rows.
                 page.onTap(row["img"], [&page, uid = fighter.uid] { openProfile(page, uid); });
             });
}

}  // namespace

void InfluenceClashInfo::create() {
    load("res/ui/Influence_GrpClash_Info.json");
    closeOnTap({"btn_close", "btn_close_1"});
    get<HelpText>().openOnTap(ui["btn_help"], "InfluenceGrpClashInfoHelp");
}

void InfluenceClashInfo::onShow(const ClashInfo& war) {
    // Built once, as both the count and the list below need it.
    const std::vector<FighterCard> defenders = defenderCards(war);
    drawEmblems(war.map.gid);
    ui.label("lb_attack").setText(fmt::format("Angreifer: ({})", war.attackers.size()));
    ui.label("lb_defend").setText(fmt::format("Verteidiger: ({})", defenders.size()));
    ui.label("lb_buff").setText(attackBonusText(war.map));
    listCamp(*this, kAttack, attackerCards(war));
    listCamp(*this, kDefence, defenders);
}

// Puts the holder's emblem first and keeps the others in order: leagues 1, 2, 3 with holder 3
// appear as 3, 1, 2. If the holder is none of the leagues, nothing moves, the front differs from
// it, and each place is drawn with 0 in place of a league.
void InfluenceClashInfo::drawEmblems(Int holder) const {
    auto holderFirst = kLeagues;
    std::ranges::stable_partition(holderFirst, [holder](Int gid) { return gid == holder; });
    const bool held = holderFirst.front() == holder;
    for (Int place = 1; const Int gid : holderFirst) {
        showLeagueEmblem(ui.image(numbered("img_", place++)), held ? gid : 0);
    }
}

}  // namespace game
