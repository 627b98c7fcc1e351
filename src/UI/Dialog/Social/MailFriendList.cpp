/*
 * Picks the recipient for the mail composer from the friends or, for a club's leader, the whole
 * club. Drawing registers the checkboxes with a tick group and stores the matching recipients in
 * offered_. choose() turns the ticked position back into a recipient and passes it to FriendMail.
 */
#include "UI/Dialog/Social/MailFriendList.h"

#include "Model/ClubState.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Competition/PvpDetail.h"
#include "UI/Dialog/Social/FriendRows.h"

namespace game {

void MailFriendList::create() {
    load("res/ui/mail-list.json");
    closeOnTap({"btn_close"});
    onTap("btn_ok", [this] { choose(); });
    friends_.clear();
}

void MailFriendList::onShow() {
    // Shows the friends from the previous visit until the reply replaces them.
    draw();
    sendCommand("friendList", onSuccess([this](const Payload& reply) {
                    showFriendCount(ui.label("lbl_mailfriend"), reply.at(2).size(), reply.at(3).whole());
                    friends_ = reply.at(2).records<FriendRecord>();
                    draw();
                }));
}

void MailFriendList::draw() {
    // Both must start anew together, because a tick is a position in offered_; entries left from
    // an earlier drawing would shift the positions.
    choice_.reset(1);
    offered_.clear();
    offerClub();
    fillList(ui.list("list_friend"), "res/ui/mail-list-item.json", friends_,
             [this](const View& row, const FriendRecord& player) {
                 showFriend(row, "lb_name", player);
                 row["lb_name"].setColor(UICommon::BlueE);
                 showOnlineState(row.label("lb_status"), player);
                 onTap(row["img_header"], [this, uid = player.uid] { showDialog<PvpDetail>(uid); });
                 offer(row.checkBox("checkbox"), {player.uid, player.uname});
             });
}

void MailFriendList::offerClub() {
    const std::optional<MembershipRecord>& myclub = get<ClubState>().myclub;
    const bool leads = myclub && myclub->isLeader();
    // This box belongs to the dialog and not to a row, so it outlasts a redraw and has to be
    // unticked by hand.
    CheckBox& box = ui.checkBox("cbx").setSelected(false);
    setTickable(box, leads);
    if (leads) offer(box, {myclub->cid, "Alle Gildenmitglieder", /*isClub=*/true});
}

void MailFriendList::offer(CheckBox& box, MailRecipient recipient) {
    // The size before the insertion is the position the recipient is about to get: 0 for the
    // first, 1 for the second. Swapping the two lines would make each tick point one too far.
    choice_.add(box, std::ssize(offered_));
    offered_.push_back(std::move(recipient));
}

void MailFriendList::choose() {
    close();
    if (!get<FriendMail>().created()) return;
    // With nothing ticked the loop does not run, and the composer keeps the recipient it had.
    for (const Int position : choice_.ticked()) get<FriendMail>().setRecipient(offered_.at(position));
}

}  // namespace game
