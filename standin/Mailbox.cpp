/*
 * Keeps a character's mail as JSON in the state "mail", beside the counter "lastMid". Sending and
 * taking both read the whole list, change that copy and write it back through `store`; until then
 * the character's list is unchanged.
 */
#include "standin/Mailbox.h"

#include <algorithm>

#include "standin/Calendar.h"
#include "standin/Duels.h"
#include "standin/Reply.h"

namespace standin {
namespace {

constexpr std::size_t kMailboxSize = 100;

// Sets only "list", which leaves "lastMid" alone, and keeps the count in `owner.mail` in step with
// it.
void store(Character& owner, const std::vector<MailRecord>& mails) {
    owner.states["mail"].set("list", toValue(mails));
    owner.mail = std::ssize(mails);
}

}  // namespace

std::vector<MailRecord> mailOf(const Character& owner) {
    // Uses `find` because the character is const and may not have had any mail yet.
    const auto state = owner.states.find("mail");
    return state == owner.states.end() ? std::vector<MailRecord>() : state->second["list"].records<MailRecord>();
}

void sendMail(Character& recipient, MailRecord mail) {
    std::vector<MailRecord> mails = mailOf(recipient);
    if (mails.size() >= kMailboxSize) {
        // The list is newest first, so the search runs from its end. When every mail has something
        // to claim, none is removed and the mailbox grows beyond its size.
        const auto oldest = std::ranges::find(mails.rbegin(), mails.rend(), false, &MailRecord::claimable);
        // `std::next(...).base()` is the forward iterator to the element that the reverse iterator
        // points at.
        if (oldest != mails.rend()) mails.erase(std::next(oldest).base());
    }
    // The counter only rises, so the id of a deleted mail is not given out again.
    mail.mid = addTo(recipient.states["mail"], "lastMid", 1);
    mails.insert(mails.begin(), std::move(mail));
    store(recipient, mails);
}

MailRecord takeMail(Character& owner, Int mid) {
    std::vector<MailRecord> mails = mailOf(owner);
    const auto found = std::ranges::find(mails, mid, &MailRecord::mid);
    require(found != mails.end(), "Diese Nachricht gibt es nicht mehr.");
    // The mail must be moved out before `erase` invalidates the iterator.
    MailRecord mail = std::move(*found);
    mails.erase(found);
    store(owner, mails);
    return mail;
}

void sendWelcomeMail(Character& newcomer) {
    sendMail(newcomer, {.mcontent = "Willkommen! Dieses Geschenk soll Dir den Aufbruch erleichtern.",
                        .ug = 50,
                        .itemid = kItemSmallGemBag,
                        .count = 1});
}

void giveSampleMail(Character& owner, Int now) {
    const MailRecord samples[] = {
        {.mcontent = "Die Wartung ist beendet. Danke für Deine Geduld!"},
        {.mtype = kMailTeamBattle, .mcontent = "Der Bericht Deines letzten Teamkampfs liegt vor.", .count = 1},
        {.mtype = kMailTitle, .count = 5},
        {.mcontent = "Dein Lohn aus der Arena.",
         .ucoin = 25'000,
         .ug = 80,
         .us = 400,
         .itemid = kItemHonor,
         .count = 120},
        {.mtype = kMailDuel,
         .mcontent = "Eisenbart hat Dir die Aufzeichnung eures Duells geschickt.",
         .count = kSampleDuel},
        {.mtype = kMailMessage,
         .mtitle = "Sigrun",
         .mcontent = "Schön, dass Du wieder da bist! Heute Abend ein Duell?",
         .ts = now - 95 * kMinute,
         .count = 10001},
    };
    // Each mail goes on top, so the last sample ends up first in the list.
    for (const MailRecord& mail : samples) sendMail(owner, mail);
}

}  // namespace standin
