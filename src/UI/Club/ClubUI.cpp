/*
 * Lists the clubs that a player can join and leads to searching, founding and joining one. The
 * list is drawn from ClubState, so showing the screen sends nothing; refreshClub fetches new
 * records, stores them and draws again. If that fetch finds that the player is a member after all,
 * the screen gives way to the member's one. Joining asks first, then sends the command and leaves
 * the move to ClubActions.
 */
#include "UI/Club/ClubUI.h"

#include "Model/ClubState.h"
#include "Model/Unlocks.h"
#include "Model/User.h"
#include "UI/Club/ClubActions.h"
#include "UI/Club/ClubFetch.h"
#include "UI/Club/ClubLooks.h"
#include "UI/Common/PlayerRow.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Club/ClubRank.h"
#include "UI/Dialog/Club/ClubSet.h"
#include "UI/Dialog/Club/ClubView.h"
#include "UI/HelpText.h"

namespace game {

void ClubUI::create() {
    load("res/ui/club.json");
    onTap("btn_create", [this] { createClub(); });
    onTap("btn_refresh", [this] { refreshClub(); });
    onTap("btn_search", [this] { searchClub(); });
    // Passes 0 where the member's screen passes its club id, as there is no own club here.
    onTap("btn_rank", [this] { get<ClubRank>().fetchAndShow(0); });
    onTap("btn_cvc", [this] { get<ClubView>().fetchAndShow(0); });
    get<HelpText>().openOnTap(ui["btn_help"], "helpClub");
}

void ClubUI::setClubList() {
    const std::vector<ClubBrief>& clubs = get<ClubState>().clubs;
    fillList(ui.list("item_list"), "res/ui/club-item.json", clubs,
             [this](const View& row, const ClubBrief& club) { setItemInfo(row, club); });
    // The rows are replaced before this test, so an empty result also clears the old list.
    if (!clubs.empty()) return;
    toast("Keine gültige Gilde gefunden");
    toast("Bitte steigere Deine Power oder schaue später nach");
}

void ClubUI::setItemInfo(const View& row, const ClubBrief& club) {
    row.label("lbl_name").setText(club.cname);
    row.label("lbl_lv").setText(numbered("Lv.", club.clv));
    row.label("lbl_count").setText(fmt::format("{}/{}", club.count, club.maxcount));
    row.label("lbl_limit").setText(numbered("Power >", club.zhanli));
    showLeagueEmblem(row.image("img_grp"), club.gid);
    // Power equal to the club's limit is enough: with a limit of 5000, a player at 5000 gets the
    // join panel and one at 4999 the other.
    const bool strongEnough = user().zhanli >= club.zhanli;
    row["pnl_join"].setVisible(strongEnough);
    row["pnl_nojoin"].setVisible(!strongEnough);
    // Id and name are copied, because refreshClub replaces the records that club refers to.
    onTap(row["btn_join"], [this, cid = club.cid, name = club.cname] { joinClub(cid, name); });
}

void ClubUI::refreshClub() {
    const auto redraw = [this](const Payload& reply) {
        get<ClubState>().clubs = reply.at(2).records<ClubBrief>();
        setClubList();
    };
    get<ClubFetch>().fetch({.onMember = [this](const Payload&) { switchTo("clubMember"); }, .onNoClub = redraw});
}

void ClubUI::searchClub() {
    showDialog<ClubSet>(ClubSet::Mode::Search);
}

void ClubUI::createClub() {
    // The level in the toast is fixed text, so a change of unlock::kFoundClub needs a change here
    // too.
    if (user().ulv < unlock::kFoundClub) return toast("Freischaltung ab Lv.18");
    showDialog<ClubSet>(ClubSet::Mode::Found);
}

void ClubUI::joinClub(Int cid, const std::string& name) {
    const auto plain = [](const char* text) { return RTE(text, 25, UICommon::White); };
    const TextRun club = RTE(name, 25, clubColor::kBlue);
    const auto joined = [this](const Payload& reply) {
        toast("Erfolgreich beigetreten");
        get<ClubActions>().moveIn(reply);
    };
    confirm("Beitreten", {plain("Teilnehmen"), club, plain("Bist Du sicher, Du willst beitreten "), club, plain("?")},
            [this, cid, joined] { sendCommand("joinClub", onSuccess(joined), {cid}); });
}

}  // namespace game
