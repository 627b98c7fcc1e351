/*
 * Holds the whole mailbox in one list and shows a page of the part that belongs to the chosen tab.
 * Fetching, changing the tab and turning the page all lead to refreshMail(), which filters,
 * corrects the page number and rebuilds the rows. Deleting and claiming instead take out the
 * single row, found by mail id, and fetch again when the page has become empty.
 */
#include "UI/Dialog/Social/Mail.h"

#include <algorithm>
#include <span>

#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/ChoiceButton.h"
#include "UI/Common/Resize.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Battle/PvfResult.h"
#include "UI/Dialog/Competition/GvgResult.h"
#include "UI/Dialog/Social/FriendMail.h"
#include "UI/GameUI.h"
#include "UI/MainUI.h"
#include "engine/Clock.h"

namespace game {
namespace {

constexpr Int kMailsPerPage = 10;
constexpr double kRoomAroundText = 41;
constexpr double kLowestGrownRow = 175;

// Mail types without a glyph of their own are told apart by whether they carry a reward.
const char* glyphOf(const MailRecord& mail) {
    switch (mail.mtype) {
        case kMailTeamBattle: return "flag";
        case kMailTitle: return "medal";
        case kMailMessage: return "mail";
        case kMailDuel: return "swords";
        default: return mail.hasReward() ? "gift" : "scroll";
    }
}

// Text that fits leaves the row as it is. Otherwise the row grows to the text's height plus 41,
// but to no less than 175: a text of 120 gives 175, one of 200 gives 241.
void showRowText(const View& row, const TextRuns& runs) {
    Node& panel = row["pnl_content"];
    const double height = UICommon::createRichText(panel, runs).size().height;
    if (height <= panel.size().height) return;
    setHeightFromTop(row.nativeUI(), std::max(height + kRoomAroundText, kLowestGrownRow));
    // The upper edge is read before the panel is resized. Placing the lower edge at top minus
    // height keeps the upper one in place, so the panel grows downwards.
    const double top = panel.boxInParent().top();
    setHeightFromTop(panel, height);
    setSpan(panel, top - height, height);
}

}  // namespace

void Mail::create() {
    load("res/ui/mail.json");
    mails_.clear();
    onTap("btn_1", [this] { selectTab(Tab::System); });
    onTap("btn_2", [this] { selectTab(Tab::Players); });
    onTap("btn_3", [this] { showDialog<FriendMail>(); });
    onTap("btn_pre", [this] { turnPage(-1); });
    onTap("btn_next", [this] { turnPage(1); });
    onTap("btn_close", [this] {
        close();
        get<MainUI>().refreshUinfoDisplay();
    });
}

void Mail::onShow() {
    // The reply comes later; until then selectTab() shows the mails still held from the last time.
    getMail();
    selectTab(Tab::System);
}

void Mail::getMail() {
    sendCommand("getMail", onSuccess([this](const Payload& reply) {
                    mails_ = reply.at(2).records<MailRecord>();
                    user().mail = std::ssize(mails_);
                    if (mails_.empty()) toast("Keine Nachricht im Briefkasten.");
                    refreshMail();
                }));
}

void Mail::selectTab(Tab tab) {
    tab_ = tab;
    curPage_ = 1;
    setChosen(ui.button("btn_1"), tab == Tab::System);
    setChosen(ui.button("btn_2"), tab == Tab::Players);
    refreshMail();
}

void Mail::turnPage(Int step) {
    curPage_ += step;
    // Corrects the page number, so the toasts below judge the page really shown. They appear on
    // reaching the first or last page as well as on trying to go beyond it.
    refreshMail();
    if (step < 0 && curPage_ <= 1) toast("Bereits erste Seite.");
    if (step > 0 && curPage_ == curAllPage_) toast("Letzte Seite");
}

void Mail::refreshMail() {
    const std::vector<MailRecord> mails = mailsOfTab();
    // Rounds up: 23 mails make (23 + 9) / 10 = 3 pages, 20 make 2, and none make 0.
    curAllPage_ = (std::ssize(mails) + kMailsPerPage - 1) / kMailsPerPage;
    // The upper bound is applied last, so that an empty tab ends at page 0 of 0; the other order
    // would give page 1. It also moves the player back when the last page has gone: with 20 mails
    // left, page 3 becomes 2.
    curPage_ = std::min(std::max(curPage_, Int{1}), curAllPage_);
    ui.label("lbl_msg").setText(fmt::format("{}/{}", curPage_, curAllPage_));
    ui["pnl_empty"].setVisible(mails.empty());

    // Page 0 would give a start of -10, hence the separate case for no mails. On page 3 of 23
    // mails the start is 20, and the three remaining ones are shown.
    const auto rest = std::span(mails).subspan(mails.empty() ? 0 : (curPage_ - 1) * kMailsPerPage);
    rows_.clear();
    fillList(ui.list("maillist"), "res/ui/mail-item.json", rest.first(std::min(std::ssize(rest), kMailsPerPage)),
             std::bind_front(&Mail::setItemInfo, this));
}

std::vector<MailRecord> Mail::mailsOfTab() const {
    // Relies on the order of the type numbers: a tab covers the range from its first to its last
    // type, both included. A mail whose type lies in neither range appears in neither tab.
    const auto [first, last] =
        tab_ == Tab::System ? std::pair(kMailNotice, kMailTitle) : std::pair(kMailMessage, kMailDuel);
    std::vector<MailRecord> mails;
    for (const MailRecord& mail : mails_) {
        if (mail.mtype >= first && mail.mtype <= last) mails.push_back(mail);
    }
    return mails;
}

void Mail::setItemInfo(const View& row, const MailRecord& mail) {
    // Remembers the row under the mail's id, so that forget() can remove it without rebuilding the
    // page.
    rows_[mail.mid] = row.nativeUI();
    row.image("img_kind").setImage(fmt::format("res/ui/glyph/{}.png", glyphOf(mail)));
    showRowText(row, mailText(tables(), mail, get<engine::Clock>().wallTime()));

    const auto offer = [&](std::string_view button, bool shown, Callback handler) {
        onTap(row[button].setVisible(shown), std::move(handler));
    };
    // Claiming and deleting exclude each other, so a mail with a reward still to be claimed offers
    // no delete button.
    offer("btn_getreward", mail.claimable(), [this, mid = mail.mid] { claim(mid); });
    offer("btn_del", !mail.claimable(), [this, mid = mail.mid] { discard(mid); });
    offer("btn_view", mail.mtype == kMailTeamBattle || mail.mtype == kMailDuel, [this, mail] { view(mail); });
    offer("btn_friend", mail.mtype == kMailMessage,
          [this, sender = MailRecipient{mail.count, mail.mtitle}] { showDialog<FriendMail>(sender); });
}

void Mail::view(const MailRecord& mail) {
    if (mail.mtype == kMailDuel) return get<PvfResult>().getFriendBattleLog(mail.count);
    sendCommand("getGvgbattle", onSuccess([this](const Payload& reply) {
                    close();
                    showDialog<GvgResult>(reply.at(2).records<GvgRoundRecord>(), reply.at(3).whole());
                }),
                {mail.count});
}

void Mail::discard(Int mid) {
    // Handles the reply without onSuccess(), because its text is shown after a failure too. The
    // mail is forgotten on success alone.
    sendCommand("delMail",
                [this, mid](const Payload& reply) {
                    if (succeeded(reply)) forget(mid);
                    toast(reply.at(2).text());
                },
                {mid});
}

void Mail::claim(Int mid) {
    sendCommand("getMailReward", onSuccess([this, mid](const Payload& reply) {
                    forget(mid);
                    credit(reply);
                }),
                {mid});
}

// Each amount has its fixed place in the reply, and an amount of 0 is passed over without a toast.
// Currencies go to the user's totals through GameUI, items to the bag.
void Mail::credit(const Payload& reply) {
    if (const Int gems = reply.at(2).whole(); gems > 0) {
        toast(numbered("Du erhälst: Edelsteine*", gems));
        get<GameUI>().addUserUg(gems);
    }
    if (const Int gold = reply.at(3).whole(); gold > 0) {
        toast(numbered("Du erhälst: Gold*", gold));
        get<GameUI>().addUserCoin(gold);
        playEffect(sound::kChangeEquip);
    }
    if (const Int essence = reply.at(4).whole(); essence > 0) {
        toast(numbered("Du erhälst: Essenz*", essence));
        get<GameUI>().addUserJinghua(essence);
    }
    get<BagUI>().grantRewards(reply.at(6).records<ItemStack>());
    get<BagUI>().setNeedRefresh();
}

/// The other rows stay where they are; only an emptied page is fetched anew.
void Mail::forget(Int mid) {
    std::erase_if(mails_, [mid](const MailRecord& mail) { return mail.mid == mid; });
    // The row is missing if the player turned the page or changed the tab before the reply came.
    // The mail is then gone from the list, and the rows on display stay untouched.
    const auto row = rows_.extract(mid);
    if (!row) return;
    row.mapped()->remove();
    if (rows_.empty()) getMail();
}

}  // namespace game
