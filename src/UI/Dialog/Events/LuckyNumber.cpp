/*
 * Runs a card game in which a pick reveals numbers and, once enough picks are lucky, a reward has
 * to be claimed before picking goes on. The server's record, kept in record_, and the thresholds
 * decide through claimable() which of the two modes holds. A pick goes from pick() through
 * reveal() and a timed endReveal(), a claim through claim(), and both end in showRecord(), which
 * redraws from the new record. In between, marks and touch are switched off and on so that no
 * second tap interferes with a running step.
 */
#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/EventGames.h"
#include "Model/PlayerBrief.h"
#include "Model/Portraits.h"
#include "Model/User.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Events/EventDialog.h"
#include "UI/Dialog/Events/EventWidgets.h"

namespace game {
namespace {

constexpr Int kRewardCard = 5;
constexpr Int kLeaders = 3;
constexpr Int kLastPhase = 2;
constexpr Int kSexIconBase = 285;
// Two half flips and a further 0.8 seconds pass before endReveal() turns the cards back to their
// resting look.
constexpr double kRevealSeconds = 2 * kHalfFlipSeconds + 0.8;
constexpr std::array kPhaseColors{UICommon::Green, UICommon::Purple, UICommon::Gold};

constexpr const char* kPickableImage = "res/ui/img_activity/images_22_02.png";
constexpr const char* kPickedImage = "res/ui/img_activity/images_22_03.png";
constexpr const char* kLockedImage = "res/ui/img_activity/images_22_07.png";
// The phase is added to this number: phase 0 shows images_22_04, phase 1 images_22_05 and phase 2
// images_22_06.
constexpr Int kFirstRewardImage = 4;

constexpr GemStep kPaidPick{.title = "Lucky number",
                            .question = "Spend {} Gems to pick a number.",
                            .test = GemStep::Test::Never,
                            .deduct = GemStep::Deduct::AfterHandling,
                            .receipt = "-{} Gems",
                            .receiptColor = kNoticeYellow,
                            .floatingSize = 30};

/// Six cards hide numbers. Lucky picks count toward three phase rewards, each of which must be claimed from the
/// fifth card before the next pick.
class Activity19 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override;
    void pick(Int number);
    void reveal(Int picked, const Payload& reply);
    void endReveal();
    void claim();

    void showLeader(Int rank, const Value& entry, const ItemStack& prize) const;
    void showRecord(const LuckyRecord& record);
    void colorPhases(Int claimed) const;
    void showCards() const;
    std::string cardImage(Int number) const;
    void showMarks(bool shown) const;
    void setCardsTouchable(bool touchable) const;
    void setPickable(bool pickable) const;

    Button& card(Int number) const { return ui.button(numbered("btn", number)); }
    bool claimable() const { return record_.claimable(thresholds_); }
    // Held at zero so that the tests for exactly 0 still send the player to the paid way when the
    // record counts more used picks than are granted: 3 granted and 4 used give 0, not -1.
    Int freePicksLeft() const { return std::max<Int>(0, freePicks_ - record_.freeUsed); }

    LuckyRecord record_;
    LuckyThresholds thresholds_{};
    Int freePicks_ = 0;
};

void Activity19::wire() {
    for (Int number = 1; number <= kLuckyCards; ++number) {
        // The choice is made at the moment of the tap, so the fifth card serves both as a card to
        // pick and as the one to claim from. Which cards react at all is up to showCards() and
        // setCardsTouchable().
        onTapWithState(numbered("btn", number), [this, number] { claimable() ? claim() : pick(number); });
    }
}

void Activity19::onShow() {
    setCardsTouchable(true);
    // Has to be known before the reply arrives, since showRecord() works out the remaining free
    // picks from it.
    freePicks_ = freeLuckyPicks(user().vip);
    askState("getAct19Info", [this](const Payload& reply) {
        ui.label("lbl_lucknum").setText(fmt::format("Lucky Number-{}", reply.at(2).text()));
        for (Int rank = 1; rank <= kLeaders; ++rank) {
            showLeader(rank, reply.at(5).at(rank), ItemStack::from(reply.at(6).at(rank)));
        }
        showTime(reply.at(4), "lbl_rang_time");
        // Must come before showRecord(), which needs the thresholds for the target and, through
        // claimable(), for the look of the cards.
        thresholds_ = {reply.at(7).at(1).whole(), reply.at(7).at(2).whole(), reply.at(7).at(3).whole()};
        showRecord(LuckyRecord::from(reply.at(3)));
        showMarks(!claimable());
    });
}

void Activity19::pick(Int number) {
    // One order describes the pick for both ways. payGems() takes it whole, while the free way
    // below passes its parts to request() and has to call onSending itself to block further taps.
    const GemOrder order{.cost = kLuckyPickGems,
                         .command = "getAct19One",
                         .params = {number},
                         .receiptOver = numbered("Img_luck", number),
                         .onSending = [this] { setPickable(false); },
                         .onPaid = [this, number](const Payload& reply) { reveal(number, reply); },
                         .onFailed = [this] { setPickable(true); }};
    if (freePicksLeft() == 0) return payGems(kPaidPick, order);
    order.onSending();
    request(order.command, order.onPaid, order.params, order.onFailed);
}

void Activity19::reveal(Int picked, const Payload& reply) {
    // The new record goes in first, as all that follows asks claimable() about the result of this
    // pick. It also resets the card images, so the picked image can only be set afterwards.
    showRecord(LuckyRecord::from(reply.at(5)));
    grantByBag(reply.at(4));
    // Needed although sending has already locked the cards: if a reward is now due, showRecord()
    // has just made the fifth card touchable, and it must stay shut until the flip is over.
    setPickable(false);
    ui["btn_close"].setTouchable(false);
    card(picked).setImage(kPickedImage);
    for (Int number = 1; number <= kLuckyCards; ++number) {
        card(number).run(cardFlip([this, number, face = reply.at(2).at(number).text()] {
            // Faces are shown only if the pick did not complete a phase; otherwise the cards keep
            // their locked look. The fifth card gets its reward image again because, if it was the
            // picked one, the picked image has covered it.
            if (!claimable()) card(number).setTitle(face);
            if (claimable() && number == kRewardCard) card(number).setImage(cardImage(number));
        }));
    }
    // The timer hangs on the picked card alone, so endReveal() runs once and not for each card.
    card(picked).run(action::sequence({action::delay(kRevealSeconds), action::call([this] { endReveal(); })}));
}

void Activity19::endReveal() {
    // Has to come before showCards(). With a reward due this locks all cards, and showCards() then
    // opens the fifth; the other way round, nothing could be tapped to claim.
    setPickable(!claimable());
    showCards();
    ui["btn_close"].setTouchable(true);
}

void Activity19::claim() {
    // The phase is captured now because showRecord() replaces record_ before it is compared.
    const auto onClaimed = [this, phase = record_.phase](const Payload& reply) {
        showRecord(LuckyRecord::from(reply.at(3)));
        grantByBag(reply.at(2));
        // Lights all phase labels after the last reward, whatever phase the new record names; a
        // record back at phase 0 would have just painted them white.
        if (phase == kLastPhase) colorPhases(std::ssize(kPhaseColors));
        setCardsTouchable(true);
    };
    request("getact19LevelReward", onClaimed, {}, [this] {
        // After a failure the reward is still due, so the marks shown on sending are hidden again.
        showMarks(!claimable());
        setCardsTouchable(true);
    });
    showMarks(true);
}

void Activity19::showLeader(Int rank, const Value& entry, const ItemStack& prize) const {
    ui[numbered("pnl_player", rank)].setVisible(entry.present());
    // A rank nobody holds ends here with its panel hidden, before any field of the entry is read.
    if (entry.absent()) return;
    const PlayerBrief player = PlayerBrief::from(entry);
    UICommon::loadExternalTexture(ui.image(numbered("img_player", rank)), getUserHeadImg(player.ujob, player.sex));
    // The image number falls as the sex value rises: a value of 1 gives img_284.png.
    UICommon::loadExternalTexture(ui.image(numbered("Img_playersex", rank)),
                                  fmt::format("res/ui/images/img_{}.png", kSexIconBase - player.sex));
    ui.label(numbered("lbl_playername", rank)).setText(player.uname);
    ui.label(numbered("lbl_playernum", rank)).setText(entry["v6"].text());
    ui.label(numbered("lbl_gift", rank)).setText(fmt::format("{}{}", tables().itemName(prize.itemid), prize.count));
}

void Activity19::showRecord(const LuckyRecord& record) {
    // Stored first, since showCards() and freePicksLeft() read the member and not the parameter.
    record_ = record;
    colorPhases(record.phase);
    showCards();
    ui.label("lbl_Freenum")
        .setText(fmt::format("Free Chances: {}/{} (VIP Grants: {})", freePicksLeft(), freePicks_,
                             freePicks_ - kBasicLuckyPicks));
    ui.label("lbl_state").setText(freePicksLeft() == 0 ? "(Costs 50 Gems)" : "(Free this time)");
    ui.label("lbl_nobilitynum").setText(fmt::format("Attempts: {}", record.attempts));
    const Int target = record.target(thresholds_);
    ui.label("lbl_num").setText(fmt::format("({}/{})", record.position(thresholds_), target));
    ui.label("Label_84_2").setText(fmt::format(", collect {}", target));
}

void Activity19::colorPhases(Int claimed) const {
    Int phase = 0;
    for (const Color reached : kPhaseColors) {
        Label& label = ui.label(numbered("lbl_phase", ++phase));
        // Only 0 clears the labels. With 2, the first two take their colors and the third keeps
        // the one it had.
        if (claimed == 0) label.setColor(UICommon::White);
        if (claimed >= phase) label.setColor(reached);
    }
}

void Activity19::showCards() const {
    for (Int number = 1; number <= kLuckyCards; ++number) {
        card(number).setTitle("").setImage(cardImage(number));
        // Touch is changed only while a reward is due. Otherwise it is left as it was, which is
        // why claim() and endReveal() reopen the cards themselves.
        if (claimable()) card(number).setTouchable(number == kRewardCard);
    }
    if (claimable()) showMarks(false);
}

std::string Activity19::cardImage(Int number) const {
    if (!claimable()) return kPickableImage;
    if (number != kRewardCard) return kLockedImage;
    return fmt::format("res/ui/img_activity/images_22_0{}.png", kFirstRewardImage + record_.phase);
}

void Activity19::showMarks(bool shown) const {
    for (Int number = 1; number <= kLuckyCards; ++number) ui[numbered("Img_luck", number)].setVisible(shown);
}

void Activity19::setCardsTouchable(bool touchable) const {
    for (Int number = 1; number <= kLuckyCards; ++number) card(number).setTouchable(touchable);
}

void Activity19::setPickable(bool pickable) const {
    showMarks(pickable);
    setCardsTouchable(pickable);
}

}  // namespace

void listLuckyNumber(Catalog& catalog) {
    addEvent<Activity19>(catalog, "Activity19");
}

}  // namespace game
