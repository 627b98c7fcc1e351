/*
 * Runs an event dialog around one server record that is kept in info_. Opening the dialog asks for
 * the record, and lighting or redeeming sends a command whose reply brings both a grant and the
 * next record, which book() handles in one place. The buttons choose what to do from info_ alone,
 * so refresh() replaces it before it redraws the labels.
 */
#include "Model/EventOffers.h"
#include "UI/Dialog/Events/EventDialog.h"

namespace game {
namespace {

constexpr GemStep kPaidLight{.ask = GemStep::Ask::UntilSent,
                             .title = "Licht",
                             .question = "{} Edelsteine zum Anstellen des Lichtes, fortfahren?",
                             .deduct = GemStep::Deduct::AfterHandling,
                             .receipt = "Edelsteine - {}",
                             .receiptColor = kNoticeYellow};

struct LanternRecord {
    Int chances = 0;
    Int wicks = 0;
    Int prayerPoints = 0;

    // The braces fill the fields in the order they are declared, so moving a field without moving
    // its key here would mix up the counts.
    static LanternRecord from(const Value& record) {
        return {record["v1"].whole(), record["v2"].whole(), record["v3"].whole()};
    }
};

/// Turns on a light for a free chance, else a wick, else gems. Its prayer points buy a further reward.
class Activity37 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void lightUp();
    void getAward();
    void book(const Payload& reply);
    void refresh(const Value& record);

    LanternRecord info_;
};

void Activity37::wire() {
    onTapWithState("btn_light", [this] { lightUp(); });
    onTapWithState("btn_get", [this] { getAward(); });
}

void Activity37::onShow() {
    askState("getAct37Info", [this](const Payload& reply) {
        showTime(reply.at(3));
        refresh(reply.at(2));
    });
}

void Activity37::lightUp() {
    const bool free = info_.chances > 0;
    // Settled before anything is sent and captured by value, because book() has already replaced
    // info_ when the toast is due. With one wick left, the new record may show none.
    const bool byWick = !free && info_.wicks > 0;
    const auto onLit = [this, byWick](const Payload& reply) {
        book(reply);
        if (byWick) toast("Wick -1", kNoticeYellow);
    };
    // All ways of paying send the same command without a parameter, so the request does not say
    // which one the dialog assumed.
    if (free || byWick) return request("getAct37Reward1", onLit);
    payGems(kPaidLight, {.cost = kLightPrice, .command = "getAct37Reward1", .onPaid = onLit});
}

void Activity37::getAward() {
    if (info_.prayerPoints < kPrayerRewardPoints) return toast("Unzureichende Gebetspunkte");
    // The 100 in this question is plain text and does not follow kPrayerRewardPoints.
    confirm("Anspruch", "Belohnung kostet 100 Gebetspunkte, wirklich fortfahren?",
            [this] { request("getAct37Reward2", [this](const Payload& reply) { book(reply); }); });
}

void Activity37::book(const Payload& reply) {
    grant(reply.at(3));
    refresh(reply.at(2));
}

void Activity37::refresh(const Value& record) {
    info_ = LanternRecord::from(record);
    const bool free = info_.chances > 0;
    ui.label("lb_free").setText(fmt::format("{} Stück", info_.wicks));
    ui.image("img_cost")
        .setImage(free ? "res/ui/img_activity/images_37_05.png" : "res/ui/img_activity/images_37_04.png");
    ui.label("lb_cost").setText(free ? fmt::format("{} Chance", info_.chances)
                                     : fmt::format("{} Edelsteine", kLightPrice));
    ui.label("lb_pBr").setText(fmt::format("{}/{}", info_.prayerPoints, kPrayerRewardPoints));
    ui.bar("pbr").setPercent(static_cast<double>(info_.prayerPoints));
}

}  // namespace

void listLightFestival(Catalog& catalog) {
    addEvent<Activity37>(catalog, "Activity37");
}

}  // namespace game
