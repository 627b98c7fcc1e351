/*
 * Wins shards by research, either free within a limit set by the VIP level or for gems at a price
 * that depends on the paid researches so far. setCounts loads both counters, successful replies
 * raise them, and refresh shows what is left and the next price. Both ways end in grant, which
 * books the finds and redraws.
 */
#include "UI/Dialog/Elements/ElementResearch.h"

#include <algorithm>

#include "Model/Elements.h"
#include "Model/RewardText.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/GameUI.h"

namespace game {
namespace {

// The label of kElementFire is lbl_info13; the other elements are placed by their distance from
// it.
constexpr Int kFirstShardLabel = 13;

}  // namespace

void ElementResearch::create(const View& panel) {
    ui_ = panel;
    paying_ = false;
    setCounts(0, 0);
    onTap(ui_["btn_norRes"], [this] { norRes(); });
    onTap(ui_["btn_supRes"], [this] { supRes(); });
}

void ElementResearch::setCounts(Int free, Int forGems) {
    timeNor_ = free;
    timeSup_ = forGems;
}

Int ElementResearch::freeLeft() const {
    // The floor matters if more researches are counted than the limit allows: 5 made of 3 gives 0,
    // which norRes recognises, and not -2.
    return std::max<Int>(getTopResTimes(user().vip) - timeNor_, 0);
}

void ElementResearch::refresh() const {
    for (const Int element : kElements) {
        ui_.label(numbered("lbl_info", kFirstShardLabel + element - kElementFire))
            .setText(fmt::format("{} {}", shardName(element), user().getItemCount(shardItem(element))));
    }
    ui_.label("lbl_info17").setText(fmt::format("{}/{}", freeLeft(), getTopResTimes(user().vip)));
    ui_.label("lbm_ug").setText(std::to_string(getResCost(timeSup_)));
}

void ElementResearch::norRes() {
    if (freeLeft() == 0) return toast("Keine weiteren Chancen");
    const auto book = [this](const Payload& reply) {
        // Counted before grant, whose refresh shows the remaining number.
        ++timeNor_;
        grant(reply, UICommon::Green);
    };
    sendCommand("researchElement", onSuccess(book), {kFreeResearch});
}

// Below the top price each research is confirmed anew. At the top price one confirmation is
// enough, and studyMark_ skips the question from then on.
void ElementResearch::supRes() {
    if (paying_) return;
    const Int price = getResCost(timeSup_);
    const bool topPrice = price == kTopResearchPrice;
    if (topPrice && studyMark_) return payAndResearch(price);
    const std::string question = topPrice ? fmt::format("Jede Forschung kostet {} Edelsteine, fortfahren?", price)
                                          : fmt::format("Es kostet {} Edelsteine, sicher fortzufahren?", price);
    confirm("Bestätigen", question, [this, price, topPrice] {
        if (topPrice) studyMark_ = true;
        payAndResearch(price);
    });
}

// The gems leave the local bag before the command is sent. If the server refuses, the user's data
// are loaded again to correct the amount.
void ElementResearch::payAndResearch(Int price) {
    if (user().ug < price) return toast("Nicht ausreichend Edelsteine.");
    paying_ = true;
    get<BagUI>().reduceItem(kItemGems, price);
    get<BagUI>().setNeedRefresh();
    toast(fmt::format("Edelsteine - {} ", price));

    const auto book = [this](const Payload& reply) {
        paying_ = false;
        // The next price follows from this counter, so it must be raised before grant redraws.
        ++timeSup_;
        const bool great = reply.at(3).whole() == 1;
        if (great) toast("Großer Erfolg!", UICommon::Purple);
        grant(reply, great ? UICommon::Purple : UICommon::Green);
    };
    const auto regainGems = [this] {
        paying_ = false;
        get<GameUI>().loadUinfo();
    };
    // Success, failure and a missing answer each release paying_; otherwise supRes would ignore
    // further taps.
    sendCommand("researchElement", onSuccess(book, regainGems), {kGemResearch},
                {.onUnanswered = [this] { paying_ = false; }});
}

void ElementResearch::grant(const Payload& reply, Color color) const {
    const std::vector<ItemStack> found = reply.at(2).records<ItemStack>();
    get<BagUI>().addItemArr(found, false);
    for (const ItemStack& stack : found) {
        const std::string text = rewardText(tables(), stack);
        if (!text.empty()) toast(text, color);
    }
    refresh();
}

}  // namespace game
