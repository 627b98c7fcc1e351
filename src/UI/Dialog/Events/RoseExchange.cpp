/*
 * Lists fixed trades of roses for rewards and carries out the one the player confirms. Opening
 * asks the server for the time and the rose count, then fills the list. A tap leads through a
 * confirmation to the request, and the reply lowers the local count by the cost instead of
 * fetching it again.
 */
#include "Model/EventOffers.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Events/EventDialog.h"

namespace game {
namespace {

struct Row {
    Int cost;
    const char* reward;
};

// The texts are for display only; what is granted comes from the reply. Each must stay beside the
// cost it belongs to.
constexpr Row kRows[] = {{kRoseCosts[0], "Essenz*2000 Runestück*2000 Exp-Karte Glückskarte"},
                         {kRoseCosts[1], "Runenstück*1000 Goldkarte*1"},
                         {kRoseCosts[2], "Lv4 Rune*1 für aktuelle Klasse Essenz*200"},
                         {kRoseCosts[3], "Aktuelle Klasse Lv3 Rune*1 Essenz*100"},
                         {kRoseCosts[4], "Gd. Hammer*2 Ein Typ Scherben*1888"},
                         {kRoseCosts[5], "Gr. Juweltasche*1"},
                         {kRoseCosts[6], "S. Hammer"}};

/// Exchanges roses; the cost names the row to the server.
class Activity36 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    // With the count at 0, a row that costs anything is refused until the state has arrived.
    void wire() override { roses_ = 0; }
    void setItemInfo(const View& view, const Row& row);
    void getReward(Int cost);
    void setRoses(Int roses);

    Int roses_ = 0;
};

void Activity36::onShow() {
    askState("getAct36Info", [this](const Payload& reply) {
        showTime(reply.at(3));
        setRoses(reply.at(2)["v8"].whole());
        fillList(ui.list("list_reward"), "res/ui/activity36-item.json", kRows,
                 [this](const View& view, const Row& row) { setItemInfo(view, row); });
    });
}

void Activity36::setItemInfo(const View& view, const Row& row) {
    view.label("lbl_cost").setText(numbered("Rose*", row.cost));
    view.label("lbl_des").setText(row.reward);
    onTap(view["btn_exchange"], [this, cost = row.cost] {
        confirm("Bestätigung", fmt::format("Austauschkosten {} Rosen, wirklich fortfahren?", cost),
                [this, cost] { getReward(cost); });
    });
}

void Activity36::getReward(Int cost) {
    // Checked after the confirmation, against the count of that moment. An equal count is enough:
    // 50 roses pay a cost of 50 and leave 0.
    if (roses_ < cost) return toast("Nicht ausreichend Rosen");
    const auto onExchanged = [this, cost](const Payload& reply) {
        setRoses(roses_ - cost);
        grant(reply.at(2));
    };
    request("getAct36Reward", onExchanged, {cost});
}

void Activity36::setRoses(Int roses) {
    roses_ = roses;
    ui.label("lbl_num").setText(std::to_string(roses));
}

}  // namespace

void listRoseExchange(Catalog& catalog) {
    addEvent<Activity36>(catalog, "Activity36");
}

}  // namespace game
