/*
 * Shows a leaderboard of players or guilds, one row for each entry. The Leaderboard passed to
 * onShow names the command, the titles and what is ranked; the reply to that command goes through
 * showList to showEntry. command_ ties replies to the list on show, so a late answer to another
 * board's command is dropped.
 */
#include "UI/Dialog/Competition/PvpRank.h"

#include "UI/Common/PlayerRow.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

constexpr Int kMedals = 3;
// Added to the rank it gives the image number: ranks 1 to 3 use img_178.png to img_180.png.
constexpr Int kRankToMedal = 177;
constexpr double kNameSize = 22;
constexpr double kDetailSize = 19;

TextRuns guildText(const LeaderboardEntry& guild, Int rank) {
    return {RTE(guild.player.cname + "  ", kNameSize, UICommon::White),
            RTE(fmt::format("[ID:{}]\n", guild.cid), kDetailSize, UICommon::White1),
            RTE(numbered("Rang: ", rank), kDetailSize, UICommon::Gold),
            RTE(fmt::format("Level: {}\n", guild.clv), kDetailSize, UICommon::White1),
            RTE(fmt::format("Gildenmeister: {}\n", guild.player.uname), kDetailSize, UICommon::Yellow)};
}

// Only the experience ranking shows EXP; the other player rankings, the arena included, show
// zhanli.
TextRuns playerText(const PlayerBrief& player, RankedBy rankedBy, Int rank) {
    const std::string figure =
        rankedBy == RankedBy::Experience ? numbered(" EXP", player.exp) : numbered(" Macht: ", player.zhanli);
    return {RTE(taggedName(player) + "\n", kNameSize, UICommon::White),
            RTE(numbered("Rang: ", rank), kDetailSize, UICommon::Gold),
            RTE(figure + "\n", kDetailSize, UICommon::White1),
            RTE(player.sig.empty() ? "Keine Nachricht übrig." : player.sig, kDetailSize, UICommon::Yellow)};
}

}  // namespace

void PvpRank::create() {
    load("res/ui/pvp-rank.json");
    closeOnTap({"btn_close"});
}

void PvpRank::onShow(const Leaderboard& board) {
    // Rows of another board must not stand under the new title while the request runs. The same
    // board keeps its rows until the reply replaces them.
    if (command_ != board.command) ui["pvp_rank_list"].removeChildren();
    command_ = board.command;
    ui.label("lbl_title").setText(std::string(board.title));
    ui.label("Label_30").setText(std::string(board.subtitle));
    // Stays hidden until a reply brings an own rank, so that a board without one does not show the
    // rank from the board before.
    ui["lb_rank"].setVisible(false);

    // The board is copied into the handler, since the reply comes after onShow has returned.
    const ReplyHandler show = onSuccess([this, board](const Payload& reply) { showList(board, reply); });
    sendCommand(std::string(board.command), [this, command = board.command, show](const Payload& reply) {
        if (command == command_) show(reply);
    });
}

void PvpRank::showList(const Leaderboard& board, const Payload& reply) const {
    if (board.hasOwnRank) ui.label("lb_rank").setText(numbered("Mein Rang: ", reply.at(3).whole())).setVisible(true);
    Int position = 0;
    // The callback holds position by reference and raises it before use, so the first row built
    // gets 1. It must not be kept beyond this call.
    fillList(
        ui.list("pvp_rank_list"), "res/ui/pvp_item.json", reply.at(2).records<LeaderboardEntry>(),
        [&](const View& row, const LeaderboardEntry& entry) { showEntry(row, entry, board.rankedBy, ++position); });
}

void PvpRank::showEntry(const View& row, const LeaderboardEntry& entry, RankedBy rankedBy, Int position) const {
    const bool isGuild = rankedBy == RankedBy::GuildLevel;
    // Arena entries carry their own rank; for the other rankings the place in the reply is the
    // rank.
    const Int rank = rankedBy == RankedBy::ArenaRank ? entry.player.index : position;
    bindPlayerHead(*this, row, entry.player, this);
    row["lbl_head_lv"].setVisible(!isGuild);
    showText(row["pnl_info1"], isGuild ? guildText(entry, rank) : playerText(entry.player, rankedBy, rank));
    UICommon::setVisible(row["btn_attack"], false);

    // The lower bound matters for arena entries, whose index comes from the reply: a rank of 0
    // gets no medal, just like a rank of 4.
    const bool hasMedal = rank >= 1 && rank <= kMedals;
    row["img_rank_back"].setVisible(hasMedal);
    if (hasMedal) row.image("img_rank").setImage(fmt::format("res/ui/images/img_{}.png", kRankToMedal + rank));
}

}  // namespace game
