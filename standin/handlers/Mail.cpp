/*
 * Lets players collect, delete and send mail. Claiming and deleting both go through takeMail,
 * which removes the message from the caller's box and hands it over. Messages to one player and to
 * a whole guild share one writer, which reads the text from the second parameter.
 */
#include <algorithm>

#include "standin/Call.h"
#include "standin/Mailbox.h"

namespace standin {
namespace {

Value claim(Call& call) {
    const MailRecord mail = takeMail(call.me, call.whole(1));
    require(mail.claimable(), "Diese Nachricht enthält keine Belohnung.");
    // For a title mail, count carries the title's id. One already owned is not entered twice.
    if (mail.mtype == kMailTitle && std::ranges::count(call.me.titles, mail.count) == 0) {
        call.me.titles.push_back(mail.count);
    }
    call.grantAll({{kItemGems, mail.ug}, {kItemGold, mail.ucoin}, {kItemEssence, mail.us}});
    return ok(mail.ug, mail.ucoin, mail.us, 0, call.grantAll(mail.items()));
}

Value discard(Call& call) {
    // Taking the mail is itself the deletion, so no further step follows. One with a reward still
    // in it is refused.
    require(!takeMail(call.me, call.whole(1)).claimable(), "Hole zuerst die Belohnung ab.");
    return ok("Nachricht gelöscht.");
}

void write(Call& call, Int recipient) {
    require(call.text(2).size() <= kLongestMailBytes, "Die Nachricht ist zu lang.");
    // In a player's message, count holds the sender's uid and the title the sender's name.
    sendMail(call.editPlayer(recipient), {.mtype = kMailMessage,
                                          .mtitle = call.me.uname,
                                          .mcontent = call.text(2),
                                          .ts = call.now,
                                          .count = call.me.uid});
}

Value writeToPlayer(Call& call) {
    write(call, call.whole(1));
    return ok();
}

Value writeToClub(Call& call) {
    // The test for 0 matters: without it a caller with no guild could send 0 and write to all
    // players who have none.
    require(call.me.cid != 0 && call.me.cid == call.whole(1), "Du gehörst nicht zu dieser Gilde.");
    for (const Character* player : call.players()) {
        if (player->cid == call.me.cid && player->uid != call.me.uid) write(call, player->uid);
    }
    return ok("Gesendet");
}

}  // namespace

void addMail(Router& router) {
    router.add("getMail", [](Call& call) { return ok(mailOf(call.me)); });
    router.add("getMailReward", claim);
    router.add("delMail", discard);
    router.add("mailToFriend", writeToPlayer);
    router.add("mailToMember", writeToClub);
}

}  // namespace standin
