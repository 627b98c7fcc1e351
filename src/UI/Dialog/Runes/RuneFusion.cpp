/*
 * Fuses runes of one grade into a better one, or breaks those of the top grade into pieces.
 * fuWenList_ holds the rune's id for each socket, 0 for an empty one, and a socketed rune is out
 * of the bag; setSocket moves it between the two. Sockets are filled singly by equipFuwen or
 * together by putUpgrade. askToFuse then leads through fuse to settle, which returns the socketed
 * runes, books the outcome and shows it. Changes to the sockets are followed by refreshUpgrade,
 * which redraws them and the outlook.
 */
#include "UI/Dialog/Runes/RuneFusion.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/Skills.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Slots.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Equipment/ItemSelect.h"
#include "UI/Dialog/Runes/RuneExchange.h"
#include "UI/Dialog/Runes/RuneLooks.h"
#include "UI/Dialog/Runes/SkillUpgrade.h"

namespace game {
namespace {

constexpr Int kFirstHaloGrade = 3;
constexpr double kResultStay = 2;
constexpr const char* kResultPanels[] = {"pnl_success", "pnl_fail"};
/// By the number of runes.
constexpr std::array<Color, kRuneSockets + 1> kChanceColors{UICommon::Red,   UICommon::Red,   UICommon::Red,
                                                            UICommon::BlueE, UICommon::BlueE, UICommon::Green};

}  // namespace

void RuneFusion::create(const View& panel) {
    ui_ = panel;
    fuWenList_ = {};
    fusing_ = false;
    for (Int index = 0; index < kRuneSockets; ++index) {
        onTap(ui_[numbered("img_", index + 1)], [this, index] { equipFuwen(index); });
    }
    for (Int grade = 1; grade <= kTopGrade; ++grade) {
        onTap(ui_[numbered("btn_", grade)], [this, grade] { putUpgrade(grade); });
    }
    onTap(ui_["btn_ronghe"], [this] { askToFuse(); });
    for (const char* result : kResultPanels) onTap(ui_[result], [this] { hideResult(); });
    spinHalo(ui_["img_success"]);
}

void RuneFusion::reset() {
    // Emptied first, as the redraw reads fuWenList_.
    emptySockets();
    refreshUpgrade();
}

std::vector<Int> RuneFusion::socketed() const {
    std::vector<Int> runes(fuWenList_.begin(), fuWenList_.end());
    // Drops the empty sockets and keeps the order: 0, 31, 0, 32 becomes 31, 32.
    std::erase(runes, 0);
    return runes;
}

Int RuneFusion::socketedGrade() const {
    const std::vector<Int> runes = socketed();
    // The first rune speaks for the rest, as equipFuwen admits no second grade. 0 means that the
    // sockets are empty and do not bind the grade yet.
    return runes.empty() ? 0 : runeGrade(runes.front());
}

void RuneFusion::setSocket(Int& socket, Int rune) {
    BagUI& bag = get<BagUI>();
    // The old rune goes back before the new one is looked up. If the last copy of a rune sits in
    // this socket, setting the same rune again still finds one in the bag.
    bag.addItem(socket, 1);
    // A rune that the bag lacks, or an id below the raised skills, leaves the socket empty.
    socket = rune >= kFirstRaisedSkill && bag.getItemCount(rune) > 0 ? rune : 0;
    bag.reduceItem(socket, 1);
    bag.setNeedRefresh();
}

void RuneFusion::emptySockets() {
    for (Int& socket : fuWenList_) setSocket(socket, 0);
}

void RuneFusion::putUpgrade(Int grade) {
    const auto fill = [this, grade](const Payload& reply) {
        const Value& runes = reply.at(2);
        if (runes.empty()) return toast("Du hast keine solche Rune.");
        // Nothing would give back the runes that entered a closed workshop.
        if (!ui_.nativeUI().shown()) return;
        // The reply may name runes that sit in the sockets now, and setSocket takes just what the
        // bag holds, so they have to be back there first.
        emptySockets();
        // The runes in the reply count from 1, the sockets from 0.
        for (Int index = 0; index < kRuneSockets; ++index) setSocket(fuWenList_[index], runes.at(index + 1).whole());
        refreshUpgrade(grade);
    };
    sendCommand("getFuwenByLevel", onSuccess(fill), {grade});
}

void RuneFusion::equipFuwen(Int index) {
    // Reads the sockets at each call, so the same test serves the picker's list and, later, the
    // rune picked from it.
    const auto fits = [this](Int itemid) {
        const Int grade = socketedGrade();
        return itemid >= kFirstRaisedSkill && (grade == 0 || runeGrade(itemid) == grade);
    };
    const auto put = [this, index, fits](Int rune) {
        // A grade button's reply may have filled the sockets while the picker was open.
        if (rune != 0 && !fits(rune)) return;
        setSocket(fuWenList_[index], rune);
        refreshUpgrade();
    };
    // A tap on a filled socket takes its rune out; the picker opens for an empty one.
    if (fuWenList_[index] != 0) return put(0);
    showSubDialog<ItemSelect>(&get<SkillUpgrade>(), fits, put);
}

void RuneFusion::askToFuse() {
    if (fusing_) return;
    const std::vector<Int> runes = socketed();
    if (runes.empty()) return toast("Bitte setze Runen ein bevor Du verschmilzt.");
    // Asks just if the skill of at least one rune is not learned yet, since fusing uses the rune
    // up.
    if (std::ranges::all_of(runes, [this](Int rune) { return isRuneLearned(rune, user().allSkill); }))
        return fuse(runes);
    confirm("Fusionieren", "Fähigkeiten einiger Runen zum Verschmelzen wurden noch nicht erlernt, wirklich fortfahren?",
            [this, runes] { fuse(runes); });
}

void RuneFusion::fuse(const std::vector<Int>& runes) {
    fusing_ = true;
    // Reads the status itself instead of using onSuccess, because a failed fusion is settled as
    // well: it costs the runes and yields pieces. A status of 0 or less is a refusal, which leaves
    // sockets and bag alone.
    const auto onReply = [this, runes](const Payload& reply) {
        fusing_ = false;
        if (reply.at(1).whole() <= 0) return toast(reply.at(2).text());
        settle(runes, reply);
    };
    // The flag has to fall without a reply too, or askToFuse would turn away later taps.
    sendCommand("upgradeFuwen1", onReply, {joinWholes(runes)}, {.onUnanswered = [this] { fusing_ = false; }});
}

/// The sockets may have changed since the request, so everything goes back before the fused runes are taken.
void RuneFusion::settle(const std::vector<Int>& runes, const Payload& reply) {
    reset();
    // Takes one copy for each entry, so a rune that was fused twice leaves the bag twice.
    for (const Int rune : runes) get<BagUI>().reduceItem(rune, 1);
    get<BagUI>().addItemArr(reply.at(2).records<ItemStack>(), false);
    get<RuneExchange>().setPieces(reply.at(3).whole());
    // The booking above does not depend on the workshop being open, the result panel does.
    if (ui_.nativeUI().shown()) showResult(succeeded(reply), ItemStack::from(reply.at(2).at(1)));
}

void RuneFusion::refreshUpgrade(Int gradeButton) const {
    hideResult();
    for (Int index = 0; index < kRuneSockets; ++index) {
        const Int rune = fuWenList_[index];
        const View socket = ui_.part(numbered("socket_", index + 1));
        socket.image(numbered("img_", index + 1))
            .setImage(rune != 0 ? itemIcon(tables(), rune) : "res/ui/images/img_321.png");
        socket.label("lb_name").setText(tables().cfg_skill.orBlank(rune).sname);
    }
    for (Int grade = 1; grade <= kTopGrade; ++grade) {
        setGradeChosen(ui_.button(numbered("btn_", grade)), grade == gradeButton);
    }
    showOutlook();
}

void RuneFusion::showOutlook() const {
    const Int count = std::ssize(socketed());
    Label& outlook = ui_.label("lb_ronghe");
    // Top runes have no chance of success to show, so their label tells the pieces they yield.
    if (socketedGrade() == kTopGrade) {
        outlook.setText(fmt::format("Stücke generiert: {}", count * kPiecesPerTopRune)).setColor(UICommon::Red);
    } else {
        // The count also picks the colour, which is why kChanceColors has an entry for 0 runes as
        // well.
        outlook.setText(fmt::format("Erfolg: {}%", count * kFusionPercentPerRune)).setColor(kChanceColors[count]);
    }
}

void RuneFusion::showResult(bool fused, const ItemStack& gained) const {
    // Breaking runes of the top grade yields pieces, whichever status the server gives it.
    const bool newRune = fused && gained.itemid != kItemRuneShard;
    if (newRune) {
        UICommon::loadExternalTexture(ui_.image("img_ronghe"), itemIcon(tables(), gained.itemid));
        ui_.label("lb_success").setText(tables().itemName(gained.itemid)).setColor(skillColor(gained.itemid));
        ui_["img_success"].setVisible(skillGrade(gained.itemid) >= kFirstHaloGrade);
    } else {
        ui_.label("lb_fail").setText(fmt::format("Du erhälst: Runenstück*{}", gained.count));
    }
    // The sockets give way to the result; hideResult brings them back, after 2 seconds or at a
    // tap.
    ui_["pnl_sockets"].setVisible(false);
    Node& panel = ui_[newRune ? "pnl_success" : "pnl_fail"].setVisible(true);
    panel.run(action::sequence({action::delay(kResultStay), action::call([this] { hideResult(); })}));
}

void RuneFusion::hideResult() const {
    // Stopping the actions keeps the timer of a result tapped away from closing the next one too
    // early.
    for (const char* result : kResultPanels) ui_[result].setVisible(false).stopActions();
    ui_["pnl_sockets"].setVisible(true);
}

}  // namespace game
