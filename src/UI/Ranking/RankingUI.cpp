/*
 * Shows one row for the leader of each leaderboard, with a banner, a name and the figure that the
 * board ranks by. `getRank` asks the server, merges the reply into `best_` and has `refreshUI`
 * rebuild the list from it. A row's portrait opens the player's profile, and its button opens the
 * whole board.
 */
#include "UI/Ranking/RankingUI.h"

#include "Model/Portraits.h"
#include "UI/Common/PlayerRow.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Competition/PvpRank.h"

namespace game {
namespace {

// Added to a category to get its banner's image number: category 3 would use img_265.jpg.
constexpr Int kCategoryToBanner = 262;
constexpr double kLabelSize = 19;
constexpr double kNameSize = 18;
constexpr double kFigureSize = 22;

std::string figureOf(const LeaderboardEntry& entry, RankedBy rankedBy) {
    if (rankedBy == RankedBy::GuildLevel) return numbered("Gildenlevel: ", entry.clv);
    if (rankedBy == RankedBy::Experience) return numbered("Erf: ", entry.player.exp);
    return numbered("Power: ", entry.player.zhanli);
}

}  // namespace

void RankingUI::create() {
    load("res/ui/ranking.json");
    // Fields outlive the widgets, and a category missing from the reply keeps its entry, so
    // leaders from an earlier login could otherwise show up again.
    best_.clear();
    getRank();
}

void RankingUI::getRank() {
    sendCommand("TopTop", onSuccess([this](const Payload& reply) {
                    for (const Leaderboard& board : kLeaderboards) {
                        const Value& list = reply.at(2).at(board.category);
                        // A list that is present but empty clears the old leader, and one with
                        // entries puts its first in place.
                        if (list.present()) best_.erase(board.category);
                        if (!list.empty()) best_[board.category] = LeaderboardEntry::from(list.elements().front());
                    }
                    refreshUI();
                }));
}

void RankingUI::refreshUI() const {
    ListView& list = ui.list("scv_rankList");
    list.removeChildren();
    // Rows follow the order of `kLeaderboards`, not that of the map, and a board without a leader
    // gets no row.
    for (const Leaderboard& board : kLeaderboards) {
        const auto best = best_.find(board.category);
        if (best != best_.end()) setItemInfo(addLayout(list, "res/ui/ranking_item.json"), best->second, board);
    }
}

void RankingUI::setItemInfo(const View& row, const LeaderboardEntry& best, const Leaderboard& board) const {
    const PlayerBrief& player = best.player;
    UICommon::loadExternalTexture(row.image("img_item"), getUserHeadImg(player.ujob, player.sex));
    showLeagueEmblem(row.image("img_grp"), player.gid);
    row.image("Image_21").setImage(fmt::format("res/ui/images/img_{}.jpg", kCategoryToBanner + board.category));
    const std::string& name = board.rankedBy == RankedBy::GuildLevel ? player.cname : player.uname;
    showText(row["pnl_name"],
             {RTE(std::string(board.champion), kLabelSize, UICommon::Yellow), RTE(name, kNameSize, UICommon::White)});
    showText(row["pnl_zhanli"], {RTE(figureOf(best, board.rankedBy), kFigureSize, UICommon::Gold)});
    // Handlers copy the id and the board, because `best` refers to an entry that the next reply
    // may erase.
    onTap(row["img_item"], [this, uid = player.uid] { openProfile(*this, uid); });
    onTap(row["btn_type"], [this, board] { showDialog<PvpRank>(board); });
}

}  // namespace game
