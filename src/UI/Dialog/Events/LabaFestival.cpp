/*
 * Runs a cooking event in which rice and beans become Laba, and sharing Laba brings rewards.
 * Replies carry a full record, which refreshInfo() stores in info_ and draws. cook() and share()
 * test that copy before they send anything, then replace it with the counts from the reply instead
 * of reckoning themselves. onShow() and share() also redraw the top list.
 */
#include "Model/EventOffers.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/HelpText.h"

namespace game {
namespace {

struct LabaRecord {
    Int rice = 0;
    Int beans = 0;
    Int laba = 0;
    Int score = 0;
    Int gemsBought = 0;

    static LabaRecord from(const Value& record) {
        // The values fill the members by position, so this order must match the declarations
        // above.
        return {record["v1"].whole(), record["v2"].whole(), record["v3"].whole(), record["v4"].whole(),
                record["v5"].whole()};
    }
};

std::string getTipStr(Int gemsBought) {
    // The number of tiers reached is also the index of the next one. With two tiers reached, next
    // is 2, the third entry, and the text names the gems still missing for it. Once all are
    // reached there is no such entry, so the return below must come before at(). kLabaBonuses has
    // to run parallel to kFiveTiers.
    const Int next = tiersReached(kFiveTiers, gemsBought);
    if (next == std::ssize(kFiveTiers)) return "Maximum erreicht";
    return fmt::format("Kauf von {} Edelsteinen für Erhalt von Laba*{}.", kFiveTiers.at(next) - gemsBought,
                       kLabaBonuses.at(next));
}

/// Cooks Laba from two ingredients and shares it for rewards and a place on the top list.
class Activity34 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void cook();
    void share();
    void refreshInfo(const Value& record);
    void refreshRank(const Value& topList) const;

    LabaRecord info_;
};

void Activity34::wire() {
    // With all counts at zero, a tap before the first reply ends in a toast and sends nothing.
    info_ = {};
    onTap("btn_cook", [this] { cook(); });
    onTap("btn_share", [this] { share(); });
    get<HelpText>().openOnTap(ui["btn_help"], "helpActivity34");
}

void Activity34::onShow() {
    askState("getAct34Info", [this](const Payload& reply) {
        refreshInfo(reply.at(2));
        showTime(reply.at(5));
        // Rank 0 stands for a player outside the list.
        const Int rank = reply.at(3).whole();
        ui.label("lbl_myrank").setText(rank == 0 ? "Nicht auf der Liste" : std::to_string(rank));
        refreshRank(reply.at(4));
    });
}

void Activity34::cook() {
    if (info_.rice < kRicePerLaba || info_.beans < 1) return toast("Nicht ausreichend Materialien.");
    request("getAct34Reward1", [this](const Payload& reply) {
        toast("Abgeschlossen");
        refreshInfo(reply.at(2));
    });
}

void Activity34::share() {
    if (info_.laba < 1) return toast("Kein Laba");
    request("getAct34Reward2", [this](const Payload& reply) {
        refreshInfo(reply.at(2));
        // The top list is at 5 in this reply but at 4 in that of getAct34Info.
        refreshRank(reply.at(5));
        grant(reply.at(3));
    });
}

void Activity34::refreshInfo(const Value& record) {
    info_ = LabaRecord::from(record);
    ui.label("lbl_times").setText(std::to_string(info_.score));
    ui.label("lbl_total").setText(std::to_string(info_.gemsBought));
    ui.label("lbl_tip").setText(getTipStr(info_.gemsBought));
    ui.label("lbl_num1").setText(numbered("Anzahl: ", info_.rice));
    ui.label("lbl_num2").setText(numbered("Anzahl: ", info_.beans));
    ui.label("lbl_num3").setText(numbered("Mein Laba: ", info_.laba));
}

void Activity34::refreshRank(const Value& topList) const {
    // Ranks count from 1, as do the labels. Every label is rewritten, so a shorter list leaves no
    // old names behind; an empty second place reads "2. N/A".
    for (Int rank = 1; rank <= kLabaTopListSize; ++rank) {
        const Value& player = topList.at(rank);
        ui.label(numbered("lbl_rank", rank))
            .setText(player.present() ? fmt::format("{}.{} {} Mal", rank, player["uname"].text(), player["v4"].whole())
                                      : fmt::format("{}. N/A", rank));
    }
}

}  // namespace

void listLabaFestival(Catalog& catalog) {
    addEvent<Activity34>(catalog, "Activity34");
}

}  // namespace game
