/*
 * Sells a growth fund for gems and pays it back through claims by level. onShow() fetches the
 * state, readState() stores it, and the purchase line and the list are drawn from bought_,
 * allreward_ and info_. Claims go through sendClaim(), which marks the row in info_ once the
 * server agrees, so a single claim redraws without another query. A purchase and a collective
 * claim call onShow() again instead.
 */
#include <ranges>

#include "Model/EventLadders.h"
#include "Model/User.h"
#include "UI/Common/RefillList.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/Dialog/Events/EventWidgets.h"

namespace game {
namespace {

constexpr Int kNotBought = 0;
constexpr Int kBought = 1;
/// The gift for the purchase itself is claimed like a row of level 0.
constexpr Int kPurchaseGift = 0;
constexpr const char* kRowLayout = "res/ui/activity24_item.json";

// Names the field of info_ that records a claim: row 3 gives "v3", the purchase gift "ts".
// isClaimed() and sendClaim() both use it, so they can't disagree about the key.
std::string claimField(Int row) {
    return row == kPurchaseGift ? "ts" : numbered("v", row);
}

/// Shows the text in place of the button, or without a text the button.
void offerUnless(Node& button, Label& label, const std::string& text) {
    button.setVisible(text.empty());
    label.setText(text).setVisible(!text.empty());
}

/// One investment, paid back in gems at every fifth level.
class Activity24 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void readState(const Payload& reply);
    void showPurchase() const;
    void setItemInfo(const View& view, Int row);
    void buy();
    void claimOne(Int row);
    void claimAll();
    void sendClaim(Int row, Callback onClaimed = {});

    // Rows count from 1, and the upper bound of iota is exclusive, hence the + 1. Twenty rewards
    // give rows 1 to 20.
    auto rows() const { return std::views::iota(Int{1}, allreward_.size() + 1); }
    bool isClaimed(Int row) const { return info_[claimField(row)].whole() != 0; }
    bool isReached(Int row) const { return user().ulv >= fundRowLevel(row); }
    // Also toasts when the fund is missing, so it belongs at the start of a tap and not in drawing
    // code.
    bool ownsFund() const { return passes({{bought_, "Bitte kaufe erst Wachstumsfonds."}}); }

    bool bought_ = false;
    /// The gems by level.
    Value allreward_;
    Value info_;
};

void Activity24::wire() {
    bought_ = false;
    allreward_ = info_ = {};
    onTap("btn_buy", [this] { buy(); });
    onTap("btn_get", [this] { claimOne(kPurchaseGift); });
    onTap("btn_allget", [this] { claimAll(); });
}

void Activity24::onShow() {
    // Sent without askState(), because readState() sorts out refusals itself. hasState_ therefore
    // stays false in this dialog, and onTapWithState() would ignore its taps.
    sendCommand("getAct24Info", [this](const Payload& reply) {
        readState(reply);
        // Runs whatever readState() decided and draws from the fields as they then stand.
        fillList(ui.list("list_item"), kRowLayout, rows(),
                 [this](const View& view, Int row) { setItemInfo(view, row); });
    });
}

void Activity24::readState(const Payload& reply) {
    // A refusal begins with the same 0 as a fund that is not bought; only its message tells it apart.
    if (reply.at(2).isText()) return toast(reply.at(2).text());
    const Int state = reply.at(1).whole();
    // Any other state leaves the stored fields and the view as they were.
    if (state != kBought && state != kNotBought) return;
    bought_ = state == kBought;
    allreward_ = reply.at(2);
    info_ = reply.at(3);
    showPurchase();
}

void Activity24::showPurchase() const {
    ui.button("btn_buy").setTitle(bought_ ? "Gekauft" : "Kaufen");
    const char* status = !bought_ ? "Unvollständ." : isClaimed(kPurchaseGift) ? "Beansprucht" : "";
    offerUnless(ui["btn_get"], ui.label("lbl_have"), status);
}

void Activity24::setItemInfo(const View& view, Int row) {
    constexpr double kSize = 20;
    constexpr Color kGemPurple{192, 0, 192};
    const std::string level = std::to_string(fundRowLevel(row));
    // The rewards are keyed by level, the claims by row number.
    const Value& gems = allreward_[level];
    if (gems.absent()) return;
    view.label("lb_lvgift").setText(fmt::format("Lv.{} Wachstumskapital", level));
    showRunsApart(view["pnl_gift"],
                  {RTE("Erreiche", kSize, UICommon::White), RTE(level, kSize, UICommon::Green),
                   RTE("beanspruchen", kSize, UICommon::White), RTE(gems.text() + " Edelsteine", kSize, kGemPurple)});
    // Claimed is tested before reached, so a claimed row keeps its mark whatever the player's
    // level.
    const char* status = isClaimed(row) ? "Beansprucht" : isReached(row) ? "" : "Höherer Level erforderlich!";
    // Before the purchase each row shows its button, and a tap on it leads to the toast of
    // ownsFund().
    offerUnless(view["btn_getgift"], view.label("lbl_got"), bought_ ? status : "");
    onTap(view["btn_getgift"], [this, row] { claimOne(row); });
}

void Activity24::buy() {
    // With Test::Never the command goes out whatever the local gem count, and a refusal is left to
    // the server. AfterHandling means that onPaid has already sent the new query when the gems
    // fall.
    constexpr GemStep kInvestment{.title = "Wachstumskapital kaufen",
                                  .question = "Investiere {} Edelsteine, um Wachstumskapital zu erhalten.",
                                  .test = GemStep::Test::Never,
                                  .deduct = GemStep::Deduct::AfterHandling,
                                  .receipt = "Edelstein - {}",
                                  .receiptColor = kNoticeYellow};
    if (bought_) return toast("Du hast die Wachstumsfonds gekauft.");
    payGems(kInvestment, {.cost = kGrowthFundPrice,
                          .command = "getAct24Buy",
                          .receiptOver = "btn_buy",
                          .onPaid = [this](const Payload&) { onShow(); }});
}

void Activity24::claimOne(Int row) {
    if (!ownsFund()) return;
    sendClaim(row, [this, row] {
        // The purchase gift is not a list row, so its own line is all that needs redrawing.
        if (row == kPurchaseGift) return showPurchase();
        refillList(ui.list("list_item"), kRowLayout, rows(),
                   [this](const View& view, Int it) { setItemInfo(view, it); });
    });
}

void Activity24::claimAll() {
    if (!ownsFund()) return;
    if (!isClaimed(kPurchaseGift)) claimOne(kPurchaseGift);
    bool anySent = false;
    for (const Int row : rows()) {
        if (!isReached(row) || isClaimed(row)) continue;
        // No callback here: the onShow() after the loop redraws the list for all the claims
        // together.
        sendClaim(row);
        anySent = true;
    }
    if (!anySent) return toast("Du hast alle erhältlichen Fonds erhalten.");
    onShow();
}

void Activity24::sendClaim(Int row, Callback onClaimed) {
    const auto book = [this, row, onClaimed = std::move(onClaimed)](const Payload& reply) {
        // Marked before the callback, which redraws from info_ and would otherwise offer the row
        // again.
        info_.set(claimField(row), 1);
        if (onClaimed) onClaimed();
        grantByBag(reply.at(2));
    };
    // The server is told the level, not the row number, and 0 for the purchase gift.
    request("getAct24Reward", book, {row == kPurchaseGift ? 0 : fundRowLevel(row)});
}

}  // namespace

void listGrowthFund(Catalog& catalog) {
    addEvent<Activity24>(catalog, "Activity24");
}

}  // namespace game
