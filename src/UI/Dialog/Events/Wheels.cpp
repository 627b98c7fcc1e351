/*
 * Runs a journey around a ring of countries, where each trip lands on a country named by the
 * server and milestones of reached countries unlock gifts. onShow and both kinds of reply end in
 * refreshinfo, which derives the gift states and free trips that the two buttons rely on. A trip's
 * result is applied only after its animation, during which both buttons are disabled.
 */
#include "Model/EventOffers.h"
#include "Model/User.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/Dialog/Events/EventWidgets.h"
#include "engine/Random.h"

namespace game {
namespace {

// Twelve steps of 0.2 seconds make the ring run for about 2.4 seconds before it lands.
constexpr Int kSpinSteps = 12;
constexpr double kSpinStepSeconds = 0.2;
// Fading out and in takes 0.1 seconds each, which together fill one 0.2 second step.
constexpr double kPassingFadeSeconds = 0.1;
constexpr double kLandingFadeSeconds = 0.2;
// Countries count from 1, so this matches none and lightRing hides the whole ring.
constexpr Int kNoCountry = 0;

struct WheelRules {
    const char* infoCommand;
    const char* travelCommand;
    const char* giftCommand;
    GemStep::Ask ask = GemStep::Ask::UntilConfirmed;
    const char* question = "Diese Reise kostet {} Edelsteine, fortfahren?";
};

constexpr WheelRules kWorldTour{"getAct20004Info", "getAct20004Reward", "getAct20004Gift"};
constexpr WheelRules kVoyage{"getAct32Info", "getAct32Reward", "getAct32Gift", GemStep::Ask::Always,
                             "Kostet {} Edelsteine, sicher?"};
constexpr WheelRules kSpringTour{"getAct32Info", "getAct32Reward", "getAct32Gift"};

/// A journey around a ring of countries, with a gift for every three of them reached.
class Wheel : public EventFamily<WheelRules> {
public:
    using EventFamily::EventFamily;
    void onShow() override;

private:
    void wire() override;
    void getReward();
    void spin(const Payload& reply);
    void getGift();
    void refreshinfo(const Value& countries, const Value& record);
    /// Returns how many countries have been reached.
    Int setFoot(const Value& countries) const;
    void lightRing(Int country, double fadeSeconds = 0) const;
    void enableButtons(bool enabled) const;

    Int freeLeft_ = 0;
    // Index 0 is milestone 1.
    std::array<TierState, kMilestones> giftState_{};
};

void Wheel::wire() {
    onTapWithState("btn_go", [this] { getReward(); });
    onTapWithState("btn_get", [this] { getGift(); });
}

void Wheel::onShow() {
    askState(rules.infoCommand, [this](const Payload& reply) {
        lightRing(kNoCountry);
        refreshinfo(reply.at(2), reply.at(3));
        showTime(reply.at(4));
    });
}

void Wheel::getReward() {
    const auto onTravelled = [this](const Payload& reply) { spin(reply); };
    // Free trips are used up first and skip the payment question.
    if (freeLeft_ > 0) return request(rules.travelCommand, onTravelled);
    payGems({.ask = rules.ask,
             .title = "Reise bestätigen",
             .question = rules.question,
             .deduct = GemStep::Deduct::OnSending,
             .receipt = "Edelstein - {}"},
            {.cost = kTravelPrice, .command = rules.travelCommand, .onPaid = onTravelled});
}

void Wheel::spin(const Payload& reply) {
    enableButtons(false);
    // The countries passed on the way are random and only for show; the landing place is already
    // in the reply.
    const auto pass = [this](Int) { lightRing(get<engine::Random>().between(1, kCountries), kPassingFadeSeconds); };
    // Holds its own copy of the reply, which must last until the final step.
    const auto land = [this, reply] {
        lightRing(reply.at(2).whole(), kLandingFadeSeconds);
        grant(reply.at(3));
        refreshinfo(reply.at(4), reply.at(5));
        // Comes last, so a new trip or gift can't be started before the gift states and free trips
        // are up to date.
        enableButtons(true);
    };
    get<Scheduler>().schedulePreGlobalWithTime(pass, kSpinStepSeconds, kSpinSteps, land);
}

void Wheel::getGift() {
    const auto claimable = std::ranges::find(giftState_, TierState::Claimable);
    if (claimable == giftState_.end()) return toast("Keine Belohnung");
    const auto onGranted = [this](const Payload& reply) {
        grant(reply.at(2));
        refreshinfo(reply.at(3), reply.at(4));
    };
    // The search stops at the lowest claimable milestone, and its index becomes the field name:
    // index 1 is sent as "v2".
    request(rules.giftCommand, onGranted, {numbered("v", claimable - giftState_.begin() + 1)});
}

void Wheel::refreshinfo(const Value& countries, const Value& record) {
    const Int reached = setFoot(countries);
    for (Int milestone = 1; milestone <= kMilestones; ++milestone) {
        TierState& state = giftState_.at(milestone - 1);
        state = record[numbered("v", milestone)].whole() == 0 ? TierState::Claimable : TierState::Claimed;
        // Overrides the flag, since an unclaimed gift also has flag 0 before it is earned. At
        // three countries per milestone, 5 reached countries leave milestone 2 Unreached.
        if (reached < milestone * kCountriesPerMilestone) state = TierState::Unreached;
        ui.image(numbered("Img_type", milestone)).setImage(tierBadge(state));
    }
    const Int allowance = freeTravels(user().vip);
    // More trips than the allowance, say 5 taken of 3, give 0 and not -2, so the next trip is a
    // paid one.
    freeLeft_ = std::max(allowance - record["num"].whole(), Int{0});
    ui.label("lbl_msg1").setText(fmt::format("Länder angekommen: {}", reached));
    ui.label("lbl_msg2").setText(fmt::format("Freie Reisen: {} {}", freeLeft_, allowance));
}

Int Wheel::setFoot(const Value& countries) const {
    Int reached = 0;
    for (Int country = 1; country <= kCountries; ++country) {
        const bool visited = countries.at(country).num() > 0;
        ui[numbered("img_", country)].setVisible(visited);
        if (visited) ++reached;
    }
    return reached;
}

void Wheel::lightRing(Int country, double fadeSeconds) const {
    for (Int number = 1; number <= kCountries; ++number) {
        Node& ring = ui[numbered("img_cir_", number)];
        // A fade may still be running from the previous step; without stopping it and restoring
        // the opacity, a ring could reappear half faded.
        ring.stopActions();
        ring.setOpacity(Node::kOpaque).setVisible(number == country);
        if (number == country) ring.run(action::sequence({action::fadeOut(fadeSeconds), action::fadeIn(fadeSeconds)}));
    }
}

void Wheel::enableButtons(bool enabled) const {
    for (const char* button : {"btn_go", "btn_get"}) ui[button].setEnabled(enabled);
}

}  // namespace

// Activity32 and Activity42 share their commands and differ only in how the payment is confirmed.
void listWheels(Catalog& catalog) {
    addEvent<Wheel>(catalog, "ActLevel_4", kWorldTour);
    addEvent<Wheel>(catalog, "Activity32", kVoyage);
    addEvent<Wheel>(catalog, "Activity42", kSpringTour);
}

}  // namespace game
