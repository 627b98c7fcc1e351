/*
 * Runs the monster fight on the club member's screen: opening, joining, inspiring and the
 * countdown. Replies write their results into the records of ClubState, and drawMonster then
 * derives the panels, the hp bar and the damage from those records. Two fields carry state between
 * redraws: time_, which countDown lowers between reloads, and temphp_, against which the next hp
 * is compared. forgetMonster clears both, so that nothing of an old fight shows in the next one.
 */
#include "Model/ClubRules.h"
#include "Model/ClubState.h"
#include "Model/TimeFormats.h"
#include "UI/Club/ClubActions.h"
#include "UI/Club/ClubFetch.h"
#include "UI/Club/ClubLooks.h"
#include "UI/Club/ClubMember.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Club/ClubBoss.h"
#include "UI/GameUI.h"

namespace game {
namespace {

// The records are reloaded ten seconds after each full five minutes.
constexpr Int kReloadInterval = 300;
constexpr Int kReloadLag = 10;

constexpr ClubAction kInspire{.command = "encourageAtk",
                              .title = "Inspirieren",
                              .question = "Investiere 20 Edelsteine für Inspiration, bist Du sicher?"};

// The figure is a child of the bar. It rises for one second, waits half a second, fades for
// another half and removes itself, so the caller has nothing to clean up.
void showDamageTips(Node& bar, Int amount) {
    constexpr Vec2 kStart{480, 40};
    constexpr Vec2 kRise{0, 50};
    constexpr int kInFront = 10;
    Node& figure = bar.add<engine::BitmapLabel>("res/ui/bmtfont.proj/battlered.fnt", numbered("-", amount));
    figure.setAnchor({1, 0}).setPosition(kStart).setZOrder(kInFront);
    figure.run(
        action::sequence({action::moveBy(1, kRise), action::delay(0.5), action::fadeOut(0.5), action::removeSelf()}));
}

TextRuns inspirationText(Int inspirations) {
    constexpr double kSize = 20;
    return {RTE("ATK +20%: 20 Edelsteine\n", kSize, clubColor::kBlue), RTE("Totaler Bonus: ", kSize, UICommon::White),
            RTE(fmt::format("Attacke +{}%\n", kInspirationPercent * inspirations), kSize, clubColor::kMagenta)};
}

// With a free chance left the price reads 0; otherwise it is computed from buyboss.
std::string openingQuestion(const ClubRecord& club) {
    const std::string price =
        club.freeboss > 0 ? "0 Edelsteine" : fmt::format("Brauchen{}Edelst.", clubBossPrice(club.buyboss));
    return fmt::format(
        "Du hast 2 Chancen pro Woche, Monsterinvasion kostenlos zu aktivieren. Die Aktivierung kosten diesmal {}, "
        "wirklich fortfahren? (Freie Chancen übrig: {})",
        price, club.freeboss);
}

}  // namespace

void ClubMember::wireMonster() {
    onTap("btn_openboss", [this] { openBoss(); });
    onTap("btn_joinboss", [this] { joinBoss(); });
    onTap("btn_addatk", [this] { buyInspiration(); });
    onTap("btn_view", [this] { viewBoss(); });
    // Ticks once a second on the screen's own node, to match time_, which counts seconds.
    scheduleNode(
        ui.nativeUI(), [this] { countDown(); }, 1);
}

void ClubMember::forgetMonster() {
    time_ = 0;
    temphp_ = 0;
}

void ClubMember::drawMonster() {
    const ClubRecord& club = *get<ClubState>().sysclub;
    const MembershipRecord& member = *get<ClubState>().myclub;
    ui.label("lbl_boss").setText(fmt::format("Lv.{} Monster", club.bosslv));
    ui.label("lbl_bossexp").setText(numbered("EXP(Contrib): ", clubBossReward(club.bosslv)));
    ui.bar("bar_bosshp").setPercent(static_cast<double>(percentOf(club.bosstemphp, club.bosshp)));
    time_ = club.bossleft;
    drawCountdown();
    // A temphp_ of 0 means there is no earlier hp to compare with, so the first redraw reports no
    // damage. A fall from 1000 to 940 gives 60; a rise gives a negative number, which the test
    // further down drops.
    const Int damage = temphp_ == 0 ? 0 : temphp_ - club.bosstemphp;
    temphp_ = club.bosstemphp;

    const bool running = club.bosshp != 0;
    // Exactly one of the three panels shows: open without a monster, join while one runs, and view
    // once bossts is set as well.
    const bool joined = running && member.bossts != 0;
    ui["text_time"].setVisible(running);
    ui["pnl_openboss"].setVisible(!running);
    ui["pnl_joinboss"].setVisible(running && !joined);
    ui["pnl_view"].setVisible(joined);
    if (!joined) return;
    if (damage > 0) showDamageTips(ui["bar_bosshp"], damage);
    showText(ui["pnl_addatk"], inspirationText(member.buff));
}

void ClubMember::drawCountdown() const {
    ui.label("text_time").setText(timeFormatNumber(static_cast<double>(time_)));
}

void ClubMember::countDown() {
    if (!get<ClubState>().isMember()) return forgetMonster();
    // Drawn before the decrement, so the label also settles on 0 in the tick after the last one.
    drawCountdown();
    if (time_ <= 0) return;
    --time_;
    // True at 290, 590, 890 and so on, and at 0, when the fight is over. The reload ends in
    // drawMonster, which sets time_ from the record again and so corrects any drift.
    if (time_ == 0 || (time_ + kReloadLag) % kReloadInterval == 0) get<ClubFetch>().reloadInfo(redraw());
}

void ClubMember::openBoss() {
    const ClubState& club = get<ClubState>();
    if (!club.isMember()) return;
    const auto opened = [this](const Payload& reply) {
        // The club can be gone by the time the reply comes, so the record is replaced only if
        // there still is one.
        if (auto& sysclub = get<ClubState>().sysclub) sysclub = ClubRecord::from(reply.at(2));
        get<GameUI>().loadUinfo();
        refreshUI();
    };
    const std::string question = openingQuestion(*club.sysclub);
    get<ClubActions>().perform({.command = "openBoss", .title = "Monsterinvasion", .question = question},
                               {{club.clubId()}, opened});
}

void ClubMember::joinBoss() {
    const auto joined = [this](const Payload& reply) {
        ClubState& club = get<ClubState>();
        if (!club.isMember()) return;
        club.myclub = MembershipRecord::from(reply.at(2));
        // Takes the player's score off the local hp without waiting for a reload. With 1000 hp and
        // a score of 60 the next redraw finds 940 and floats the 60 as damage.
        club.sysclub->bosstemphp -= club.myclub->tempscore;
    };
    get<ClubActions>().perform({"joinBoss"}, {{get<ClubState>().clubId()}, joined, redraw()});
}

void ClubMember::buyInspiration() {
    const ClubState& club = get<ClubState>();
    if (club.myclub && club.myclub->buff >= kMaxInspirations) return toast("Keine weiteren Chancen");
    const auto inspired = [this](const Payload& reply) {
        // The reply carries the new total of inspirations, which is assigned and not added, and
        // the price, which is taken off the gems below.
        if (auto& myclub = get<ClubState>().myclub) myclub->buff = reply.at(2).whole();
        get<GameUI>().addUserUg(-reply.at(3).whole());
        refreshUI();
    };
    get<ClubActions>().perform(kInspire, {{club.clubId()}, inspired});
}

void ClubMember::viewBoss() const {
    withMembers([this](const Payload& reply) { showDialog<ClubBoss>(reply.at(2).records<ClubMemberRecord>()); });
}

}  // namespace game
