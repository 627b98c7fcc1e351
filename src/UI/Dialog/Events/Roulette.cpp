/*
 * Runs a roulette that offers free spins until they are used up and then paid ones, along with a
 * dialog that trades medals for items. A spin leads from the tap to a request, then to an
 * animation aimed at the prize the server names; the prize is booked and the state asked for again
 * only when the pointer rests. Meanwhile `spinning_` keeps the button from being tapped, and
 * `restAngle_` carries the pointer's position over to the next spin.
 */
#include <algorithm>

#include "Model/EventGames.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/MessageManager.h"
#include "engine/Random.h"

namespace game {
namespace {

constexpr Int kFullTurn = 360;
// Whole degrees: six prizes, for example, give sectors of 60.
constexpr Int kSectorDegrees = kFullTurn / std::ssize(kRoulettePrizes);
constexpr Int kTurnsPerSpin = 7;
constexpr double kSpinSeconds = 6;

struct Mode {
    const char* command;
    Int gems;
    const char* button;
    // Captions in the order of the sectors. They do not decide what is won, which comes from the
    // reply.
    std::array<const char*, kRoulettePrizes.size()> prizes;
};

constexpr Mode kFree{
    "getAct13Free",
    0,
    "res/ui/img_activity/btn_15_01.png",
    {"Gold*200,000", "Juweltasche*1", "Boss Ticket*1", "Gr. Juweltasche*1", "Artefaktstück*1", "Rep*50"}};
constexpr Mode kDeluxe{
    "getAct13Vip",
    kDeluxeSpinGems,
    "res/ui/img_activity/btn_15_02.png",
    {"Gold*500.000", "Große Juwel Tasche*5", "Boss Ticket*2", "Gr. Juweltasche*2", "Art. Stück*2", "Rep*200"}};

/// A rotation of the pointer somewhere in the prize's sector. A prize that is not on the wheel stops at the top.
Int stopAngle(Int itemid, engine::Random& random) {
    constexpr Int kHalfSector = kSectorDegrees / 2;
    // Gold lies around the top, where the angle wraps. With sectors of 60 degrees, half of the
    // spins stop in -30 to 0 and the others in -360 to -330, the same as 0 to 30, so that the
    // result never becomes positive here.
    if (itemid == kItemGold) {
        const Int start = random.between(0, 1) == 0 ? -kHalfSector : -kFullTurn;
        return start + random.between(0, kHalfSector);
    }
    const auto sector = std::ranges::find(kRoulettePrizes, itemid);
    // The third prize, index 2, has its centre at -120 when a sector is 60 degrees, and so stops
    // between -150 and -90.
    const Int centre = sector == kRoulettePrizes.end() ? 0 : -kSectorDegrees * (sector - kRoulettePrizes.begin());
    return centre + random.between(-kHalfSector, kHalfSector);
}

/// Trades the roulette's medals for items.
class MedalExchange : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(Callback onClosing = {}) { onClosing_ = std::move(onClosing); }

private:
    void create() override;
    void exchange(Int medals) const;

    Callback onClosing_;
};

void MedalExchange::create() {
    load("res/ui/medal_exchang.json");
    onTap("btn_close", [this] {
        if (onClosing_) onClosing_();
        close();
    });
    Int row = 0;
    // The price itself goes to the server, not the number of the button.
    for (const Int medals : kMedalPrices) onTap(numbered("btn_th", ++row), [this, medals] { exchange(medals); });
}

void MedalExchange::exchange(Int medals) const {
    const auto book = [this](const Payload& reply) { get<RewardGrant>().grant(ItemStack::from(reply.at(2).at(1))); };
    sendCommand("Act13changexz", onSuccess(book), {medals});
}

/// The roulette: free spins first, then deluxe spins for gems.
class Activity13 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void draw(const Payload& state);
    void offerSpin();
    void spin(const Mode& mode);
    void payForSpin(Int gems) const;
    void turnTo(const ItemStack& prize);
    void setSpinning(bool spinning);
    void refreshSpinButton() const;

    bool deluxe_ = false;
    bool spinsUsedUp_ = false;
    /// From the tap until the pointer rests.
    bool spinning_ = false;
    Int restAngle_ = 0;
};

void Activity13::wire() {
    deluxe_ = spinsUsedUp_ = spinning_ = false;
    restAngle_ = 0;
    onTap("btn_type", [this] { offerSpin(); });
    // Closing the exchange asks for the state again, so that the medal count follows what was
    // traded there.
    onTap("btn_get", [this] { showDialog<MedalExchange>([this] { onShow(); }); });
}

// After a spin `spinning_` is already false while the button is still locked; either draw or the
// last callback brings the button up to date.
void Activity13::onShow() {
    request(
        "getAct13Info", [this](const Payload& reply) { draw(reply); }, {}, [this] { refreshSpinButton(); });
}

void Activity13::draw(const Payload& state) {
    const Int freeAllowed = state.at(5).whole();
    // Clamped so that a count above the allowance shows as none left: 3 allowed and 4 used gives
    // 0, not -1.
    const Int freeLeft = std::max<Int>(0, freeAllowed - state.at(2).whole());
    const Int deluxeLeft = std::max<Int>(0, kDeluxeSpins - state.at(3).whole());
    deluxe_ = freeLeft == 0;
    spinsUsedUp_ = deluxe_ && deluxeLeft == 0;

    showTime(state.at(6), "Label_55");
    ui.label("lbl_msg").setText(fmt::format("Gratis: {}/{}   Deluxe: {}/{}\nMedaillen: {}", freeLeft, freeAllowed,
                                            deluxeLeft, kDeluxeSpins, state.at(4).whole()));
    const Mode& mode = deluxe_ ? kDeluxe : kFree;
    Int sector = 0;
    for (const char* prize : mode.prizes) ui.label(numbered("lbl_th", ++sector)).setText(prize);
    ui.button("btn_type").setImage(mode.button);
    refreshSpinButton();
}

void Activity13::offerSpin() {
    if (!deluxe_) return spin(kFree);
    // The price in this text is written out by hand, whereas payForSpin charges kDeluxeSpinGems;
    // the two have to be changed together.
    confirm("Deluxe Roulette", "Deluxe Roulette kostet 100 Edelsteine", [this] { spin(kDeluxe); });
}

void Activity13::spin(const Mode& mode) {
    // Locks the button before the request goes out, so that a second tap cannot start another
    // spin. Each path that ends without a turn has to unlock it again.
    setSpinning(true);
    const auto onSpun = [this, gems = mode.gems](const Payload& reply) {
        if (reply.at(2).empty()) return setSpinning(false);
        // Gems are taken only once the reply holds a prize, and before the pointer starts to turn.
        if (gems > 0) payForSpin(gems);
        turnTo(ItemStack::from(reply.at(2).at(1)));
    };
    request(mode.command, onSpun, {}, [this] { setSpinning(false); });
}

void Activity13::payForSpin(Int gems) const {
    // Limits the deduction to what the player holds: with 60 gems and a price of 100, it takes 60.
    get<BagUI>().reduceItem(kItemGems, std::min(gems, user().ug));
    get<MessageManager>().showMessageNode(ui["btn_type"], fmt::format("Edelstein - {}", gems), kNoticeYellow);
}

void Activity13::turnTo(const ItemStack& prize) {
    const Int stop = stopAngle(prize.itemid, get<engine::Random>());
    // The rotation is relative, so the old rest angle is taken out. From -30 to a stop at -120 it
    // turns by -2520 - 120 + 30 = -2610, which ends at -2640: seven full turns and -120.
    const auto degrees = static_cast<double>(-kTurnsPerSpin * kFullTurn + stop - restAngle_);
    restAngle_ = stop;
    // Runs seconds later, hence the copy of the prize.
    const auto atRest = [this, prize] {
        get<RewardGrant>().grant(prize);
        spinning_ = false;  // The button waits for the new state, which may change the mode.
        onShow();
    };
    ui["img_dir"].run(action::sequence({action::rotateBy(kSpinSeconds, degrees, ease::sineOut), action::call(atRest)}));
}

void Activity13::setSpinning(bool spinning) {
    spinning_ = spinning;
    refreshSpinButton();
}

void Activity13::refreshSpinButton() const {
    // A running spin only takes away the touch; used-up spins disable the button as well.
    ui["btn_type"].setTouchable(!spinning_ && !spinsUsedUp_).setEnabled(!spinsUsedUp_);
}

}  // namespace

void listRoulette(Catalog& catalog) {
    addEvent<Activity13>(catalog, "Activity13");
    catalog.add<MedalExchange>("Activity13-exchang");
}

}  // namespace game
