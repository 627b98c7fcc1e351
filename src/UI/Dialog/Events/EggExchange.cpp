/*
 * Trades eggs for gifts and hands out packs for opened eggs, both through one command. Two
 * counters from the server decide which taps are let through, and each successful reply brings new
 * counters along with the gifts. The display is therefore refreshed from that reply, without
 * asking for the state again.
 */
#include "Model/EventOffers.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/Dialog/Events/EventWidgets.h"

namespace game {
namespace {

// Sent in place of an egg count to claim the packs.
constexpr Int kClaimPacks = 0;
constexpr double kFontSize = 20;

/// Exchanges eggs, and gives a pack for every ten that were opened.
class Activity29 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void getGift(Int eggs);
    void refreshGift(const Value& record);

    // Both start at 0, so the pack button sends nothing until a reply has raised the counter.
    Int eggs_ = 0;
    Int opened_ = 0;
};

void Activity29::wire() {
    // The number of eggs serves as button suffix, as price to check and as argument of the
    // command.
    for (const Int eggs : kEggExchanges) {
        onTapWithState(numbered("btn_gift_", eggs), [this, eggs] {
            if (passes({{eggs_ >= eggs, "Mehr Eier Erforderlich!"}})) getGift(eggs);
        });
    }
    onTapWithState("btn_gift", [this] {
        if (passes({{opened_ >= kEggsPerPack, "Kein Pack zu beanspruchen!"}})) getGift(kClaimPacks);
    });
}

void Activity29::onShow() {
    askState("getAct29Info", [this](const Payload& reply) {
        refreshGift(reply.at(2));
        showTime(reply.at(3), "lb_time");
    });
}

void Activity29::getGift(Int eggs) {
    const auto onGranted = [this](const Payload& reply) {
        grant(reply.at(2));
        refreshGift(reply.at(3));
    };
    request("getAct29Reward", onGranted, {eggs});
}

void Activity29::refreshGift(const Value& record) {
    using namespace UICommon;
    // The first counter pays for exchanges and the second counts towards packs; the checks in wire
    // read the stored values at the time of the tap.
    eggs_ = record["v1"].whole();
    opened_ = record["v2"].whole();
    ui.label("lb_egg").setText(fmt::format("Eier geöffnet: {}", eggs_));
    const TextRuns packs{RTE("Geöffnete Eier: ", kFontSize, White), RTE(std::to_string(opened_), kFontSize, Gold),
                         RTE("Du erhälst: ", kFontSize, White),
                         RTE(std::to_string(opened_ / kEggsPerPack), kFontSize, Green),
                         RTE("Weihnachtspaket(e).", kFontSize, White)};
    showRunsApart(ui["pnl_now"], packs).setAlign(engine::Align::Centre);
}

}  // namespace

void listEggExchange(Catalog& catalog) {
    addEvent<Activity29>(catalog, "Activity29");
}

}  // namespace game
