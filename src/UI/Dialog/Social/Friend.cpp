/*
 * Runs the friend book's three tabs from one state: lists already fetched are shown at once, and a
 * fetch follows if the last one is old enough. Replies store their records in the state and draw
 * through showTab(), which itself fetches nothing. Answers to requests are remembered by player id
 * until the requests are fetched again, so redrawn rows still show them.
 */
#include "UI/Dialog/Social/Friend.h"

#include "Model/TimeFormats.h"
#include "UI/Battle/BattleUI.h"
#include "UI/Common/ChoiceButton.h"
#include "UI/Common/PlayerRow.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Battle/PvfResult.h"
#include "UI/Dialog/Competition/PvpDetail.h"
#include "UI/Dialog/Social/FriendMail.h"
#include "UI/Dialog/Social/FriendRows.h"
#include "engine/Clock.h"

namespace game {
namespace {

constexpr double kRefetchSeconds = 5;
constexpr Color kTypingColor{0, 255, 51};
constexpr std::pair<FriendTab, const char*> kTabButtons[] = {
    {FriendTab::Friends, "btn_list"}, {FriendTab::Requests, "btn_req"}, {FriendTab::Search, "btn_sear"}};

}  // namespace

// One way to answer a friend request: the button in the row, the command it sends, the toast on
// success and the text that then replaces the buttons. gainsFriend marks the answer that makes the
// friend list outdated.
struct Friend::Answer {
    const char* button;
    const char* command;
    const char* toast;
    const char* verdict;
    bool gainsFriend;
};

// Returns true on the first call and again once the pause is over. A turn taken at 100 blocks
// calls up to and including 105. The pause starts with the request, not with the reply, so a
// failed fetch also has to wait it out.
bool Friend::FetchedList::takeTurn(double now) {
    if (freshUntil && now <= *freshUntil) return false;
    freshUntil = now + kRefetchSeconds;
    return true;
}

void Friend::create() {
    load("res/ui/friend.json");
    state_ = {};
    closeOnTap({"btn_close"});
    for (const auto& [tab, button] : kTabButtons) onTap(button, [this, tab = tab] { selectTab(tab); });
    onTap("btn_search", [this] { searchFriend(); });
    ui.field("text_uid").setEventHandler([this](TextField::Event event) {
        using enum TextField::Event;
        // Finishing the input searches right away, like the button. Other events colour the text
        // as being typed, until Detached turns it white again.
        if (event == Done) return searchFriend();
        ui.field("text_uid").setTextColor(event == Detached ? UICommon::White : kTypingColor);
    });
}

void Friend::onShow(std::optional<FriendTab> tab, Dialog* parent) {
    state_.parent = parent;
    // Without a tab, the one kept in the state is reopened. The parent is replaced on each call,
    // so a later opening without one does not close an earlier parent.
    selectTab(tab.value_or(state_.tab));
}

// Draws first and fetches second, so the known records are visible while the reply is on its way.
// The tab is compared before takeTurn() is called, because that call uses up the turn; the other
// order would start the pause of a list that is not being fetched.
void Friend::selectTab(FriendTab tab) {
    showTab(tab);
    const double now = get<engine::Clock>().steadyTime();
    if (tab == FriendTab::Friends && state_.friends.takeTurn(now)) getFriendList();
    if (tab == FriendTab::Requests && state_.requests.takeTurn(now)) getFriendReqList();
}

void Friend::showTab(FriendTab tab) {
    state_.tab = tab;
    for (const auto& [each, button] : kTabButtons) setChosen(ui.button(button), each == tab);
    ui["lbl_count"].setVisible(tab != FriendTab::Requests);
    ui["lbl_timer"].setVisible(tab == FriendTab::Requests);
    ui["pnl_search"].setVisible(tab == FriendTab::Search);

    ListView& list = ui.list("item_list");
    list.setVisible(tab != FriendTab::Search);
    if (tab == FriendTab::Friends) {
        fillList(list, "res/ui/friend-item.json", state_.friends.records,
                 std::bind_front(&Friend::fillFriendRow, this));
    } else if (tab == FriendTab::Requests) {
        fillList(list, "res/ui/friend-req-item.json", state_.requests.records,
                 std::bind_front(&Friend::fillRequestRow, this));
    }
    // Has to come after the list's visibility and rows are set, as it reads both. The search tab
    // hides the list, so rows left over or missing there do not matter.
    ui["pnl_empty"].setVisible(list.visible() && list.children().empty());
}

void Friend::getFriendList() {
    sendCommand("friendList", onSuccess([this](const Payload& reply) {
                    state_.friends.records = reply.at(2).records<FriendRecord>();
                    showFriendCount(ui.label("lbl_count"), reply.at(2).size(), reply.at(3).whole());
                    showTab(FriendTab::Friends);
                }));
}

void Friend::getFriendReqList() {
    sendCommand("friendReqlist", onSuccess([this](const Payload& reply) {
                    state_.requests.records = reply.at(2).records<FriendRecord>();
                    // The verdicts belong to the previous list. Were they kept, a new request from
                    // a player answered before would show the old verdict instead of its buttons.
                    state_.verdicts.clear();
                    showTab(FriendTab::Requests);
                }));
}

void Friend::searchFriend() {
    const Int uid = toint(ui.field("text_uid").value());
    // Ids below kFirstHumanUid are turned down here, without a question to the server.
    if (uid < kFirstHumanUid) return toast("Korrekte ID eingeben");
    sendCommand("findFriend", onSuccess([this, uid](const Payload&) {
                    // The reply may come after the dialog has left the screen, and then no details
                    // are opened.
                    if (attached()) showSubDialog<PvpDetail>(this, uid);
                }),
                {uid});
}

// Friends.

void Friend::fillFriendRow(const View& row, const FriendRecord& player) {
    showFriend(row, "lbl_name", player);
    showLeagueEmblem(row.image("img_grp1"), player.gid);
    showOnlineState(row.label("lb_status"), player);
    onTap(row["img_header"], [this, uid = player.uid] { showDialog<PvpDetail>(uid, PvpDetail::Origin::Friend); });
    // The handlers take copies of the record or its id, because the next fetch replaces the list
    // the reference points into.
    onTap(row["btn_mail"], [this, player] { showDialog<FriendMail>(MailRecipient{player.uid, player.uname}); });
    onTap(row["btn_del"], [this, player] { askToRemove(player); });

    Button& duel = row.button("btn_pk");
    // The same button serves two purposes: with pk at 0 it starts a duel, otherwise it opens the
    // battle log named by logid. Title and image are set in both cases to match.
    if (player.pk == 0) {
        duel.setTitle("PK").setImage("res/ui/button/btn_150.png");
        onTap(duel, [this, player] { startDuel(player); });
    } else {
        duel.setTitle("Notiz").setImage("res/ui/button/btn_184.png");
        onTap(duel, [this, logid = player.logid] { get<PvfResult>().getFriendBattleLog(logid); });
    }
}

void Friend::startDuel(const FriendRecord& player) {
    switchTo<BattleUI>().addPkFriend(player.uid, player.uname);
    close();
    // A duel leaves the whole stack of dialogs behind; the parent is null if the book was opened
    // on its own.
    if (state_.parent) state_.parent->close();
}

void Friend::askToRemove(const FriendRecord& player) {
    const TextRuns question{RTE("Bist Du sicher, dass ", 25, UICommon::White),
                            RTE(fmt::format("  {}  ", player.uname), 30, UICommon::Green),
                            RTE("Bist du sicher die Freundschaft dem Spieler aufzukündigen?", 25, UICommon::White)};
    confirm("Löschen", question, [this, uid = player.uid] {
        sendCommand("delFriend", onSuccess([this](const Payload&) {
                        toast("Fertiggestellt!");
                        // Fetches without asking takeTurn(), so the removed friend disappears even
                        // if the list was loaded a moment ago.
                        getFriendList();
                    }),
                    {uid});
    });
}

// Requests.

void Friend::fillRequestRow(const View& row, const FriendRecord& player) {
    static constexpr Answer kAnswers[] = {{"btn_receive", "addFriend", "Akzeptiert", "Akzeptiert", true},
                                          {"btn_del", "delReqFriend", "Verweigert", "Abgelehnt", false}};
    showFriend(row, "lbl_name", player);
    showLeagueEmblem(row.image("img_grp2"), player.gid);
    row.label("lbl_time").setText("Zeit " + timeFormatMin(static_cast<double>(player.tsleft)));
    // A redrawn row may belong to a request already answered, so its verdict is looked up again
    // here.
    showVerdict(row, player.uid);
    onTap(row["img_header"], [this, uid = player.uid] { showDialog<PvpDetail>(uid); });
    for (const Answer& answer : kAnswers) {
        onTap(row[answer.button], [this, row, uid = player.uid, answer] { answerRequest(row, uid, answer); });
    }
}

void Friend::answerRequest(const View& row, Int uid, const Answer& answer) {
    // The verdict is stored under the player's id before the row is touched. The row may be gone
    // when the reply arrives; it is then skipped, and a later redraw finds the verdict in the
    // state.
    sendCommand(answer.command, onSuccess([this, row, uid, answer](const Payload&) {
                    toast(answer.toast);
                    state_.verdicts[uid] = answer.verdict;
                    // Ends the pause early, so the next visit to the friends tab fetches the list
                    // with the new friend even within the 5 seconds.
                    if (answer.gainsFriend) state_.friends.freshUntil.reset();
                    if (row) showVerdict(row, uid);
                }),
                {uid});
}

// Shows either the buttons or the verdict, never both. A missing entry in the map means that the
// request is still open.
void Friend::showVerdict(const View& row, Int uid) const {
    const auto verdict = state_.verdicts.find(uid);
    const bool answered = verdict != state_.verdicts.end();
    row["pnl_op"].setVisible(!answered);
    row["pnl_state"].setVisible(answered);
    if (answered) row.label("lbl_state").setText(verdict->second);
}

}  // namespace game
