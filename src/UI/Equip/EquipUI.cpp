/*
 * Draws the worn gear, the stats, the elements and the senior medal, and sends gear changes to the
 * server. A tap on a slot leads to the piece's detail or, for an empty slot, straight to the
 * picker; the chosen piece then goes through setEquip. Its reply updates the bag, the properties
 * and the player's record before refreshUI redraws. The model in user() is the shared state, and
 * the show methods only read it.
 */
#include "UI/Equip/EquipUI.h"

#include "Model/ConfigData.h"
#include "Model/Portraits.h"
#include "Model/Unlocks.h"
#include "Model/User.h"
#include "UI/AlertManager.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Animations.h"
#include "UI/Common/CharacterSheet.h"
#include "UI/Common/Slots.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Equipment/BagSelect.h"
#include "UI/Dialog/Equipment/EquipDetail.h"
#include "UI/Dialog/Senior/SeniorMission.h"
#include "UI/GameUI.h"
#include "UI/MainBtn.h"
#include "UI/MessageManager.h"
#include "UI/Tutorial.h"

namespace game {
namespace {

constexpr double kRetrySeconds = 1;

// marker() finds a slot's badge by this tag, so no other child of a slot may carry it.
constexpr int kMarkerTag = 7778;
constexpr int kMarkerOrder = 3;
constexpr Vec2 kMarkerPlace{12, 92};
constexpr int kSeniorLightTag = 9999;
constexpr FrameAnimation kSeniorLight{"senior", "Light_", 3, 10, 15};

// Each number is also the suffix of a "lbl_" widget, so a property added here needs a matching
// label in the layout.
constexpr Int kShownStats[]{kPropStrength, kPropAgility,     kPropIntelligence, kPropStamina,
                            kPropArmor,    kPropMagicResist, kPropHit,          kPropEvasion,
                            kPropCritical, kPropHp,          kPropMp,           kPropPhysicalResist};

struct ElementLabel {
    Int element;
    std::string_view name;
    Color color;
};
constexpr ElementLabel kElementLabels[]{{kElementFire, "Feuer", UICommon::Red},
                                        {kElementEarth, "Erde", UICommon::Gold},
                                        {kElementWind, "Wind", UICommon::Purple},
                                        {kElementWater, "Wasser", UICommon::Blue3}};

// The numbers of pictures.
constexpr Int kNoMedal = 389;
constexpr Int kDarkStar = 387;
constexpr Int kLitStar = 388;

std::string picture(Int number) {
    return fmt::format("res/ui/images/img_{}.png", number);
}

}  // namespace

void EquipUI::create() {
    load("res/ui/equip.json");
    for (const Int etype : kSlots) {
        Node& slot = ui[numbered("equip_", etype)];
        onTap(slot, [this, etype] { openSlot(etype); });
        // Each slot gets its badge once, hidden; afterwards only its visibility changes.
        Node& badge = slot.add<Image>("res/ui/icon/icon_26.png").setTag(kMarkerTag).setZOrder(kMarkerOrder);
        addNewSparkle(badge.setPosition(kMarkerPlace).setVisible(false));
    }
    onTap("btn_more_detail", [this] { showDialog("PlayerDetail"); });
    onTap("btn_ele", [this] { showDialog("PowerEle"); });
    onTap("pnl_senior", [this] { openSenior(); });
    // The label of the class's main attribute turns green. The lookup may come back empty, in
    // which case nothing is coloured.
    if (Node* mainStat = ui.find(numbered("lbl_", mainAttributeOf(user().ujob)))) mainStat->setColor(UICommon::Green);
    ui.image("img_job").setImage(getUserImg(user().ujob, user().usex));
}

// Both failure paths end in a new call with the same onLoaded: a refusal with text through the
// alert's confirmation, an unanswered request through retryAfterAlert. So onLoaded runs after a
// reply has been taken in, not after a failed try.
void EquipUI::getEquip(Callback onLoaded) {
    // The game's entry waits for the sheet, so no failure may end the attempt.
    const Callback retry = [this, onLoaded] { getEquip(onLoaded); };
    const auto onReply = [this, onLoaded, retry](const Payload& reply) {
        // Only a refusal that carries a text counts as one here; whatever else arrives is read as
        // a sheet.
        if (!succeeded(reply) && reply.at(2).isText()) {
            return get<AlertManager>().insist("Ausrüstung laden", reply.at(2).text(), retry);
        }
        user().copyEquipSheet(EquipSheet::from(reply.at(2)));
        // The redraw also recomputes the properties, so onLoaded already finds them up to date.
        refreshUI();
        if (onLoaded) onLoaded();
    };
    sendCommand("getEquip", onReply, {}, {.onUnanswered = [this, retry] { retryAfterAlert(retry); }});
}

/// The channel's own alert names the failure, where there is one.
void EquipUI::retryAfterAlert(const Callback& retry) {
    // Looks once a second whether an alert still waits for its answer and sets the timer again
    // while one does. With no alert up, the retry starts after a single second. The lambda holds
    // its own copy of the callback, because the reference would not last until the timer fires.
    after(kRetrySeconds, [this, retry] { get<AlertManager>().waitsForAnswer() ? retryAfterAlert(retry) : retry(); });
}

void EquipUI::doEquip(const EquipRecord& piece, bool showChange) {
    setEquip(piece.eid, piece.etype, showChange);
}

void EquipUI::takeOff(Int etype) {
    // An eid of 0 asks for an empty slot.
    setEquip(0, etype, true);
}

void EquipUI::setEquip(Int eid, Int etype, bool showChange) {
    // The old properties are copied when the request is made, since onEquipProps replaces them
    // when the reply arrives and showEquipChange needs both sets.
    const auto onWorn = [=, this, before = user().userEquipProps](const Payload& reply) {
        get<BagUI>().bookWear(kWornByPlayer, etype, eid);
        user().onEquipProps(reply.at(2).text());
        get<GameUI>().onLoadUinfo(reply.at(3));
        if (showChange) get<MessageManager>().showEquipChange(before, user().userEquipProps);
        // Comes last, so that the screen is drawn from a model that has taken in the whole reply.
        refreshUI();
    };
    sendCommand("setEquip", onSuccess(onWorn), {eid, etype});
}

void EquipUI::showNewEquipTips(Int etype) {
    // marker() needs the slot's widget, so a type without one ends here.
    if (!ui.find(numbered("equip_", etype))) return;
    marker(etype).setVisible(true);
    // While this screen is open the badge is in view; from any other screen the main bar has to
    // point to it.
    if (!isCurrent()) get<MainBtn>().setNewEquip(1);
}

Node& EquipUI::marker(Int etype) const {
    return *ui[numbered("equip_", etype)].childByTag(kMarkerTag);
}

void EquipUI::openSlot(Int etype) {
    // Opening the slot counts as having seen the hint, whether or not the gear is then changed.
    marker(etype).setVisible(false);
    const EquipRecord* worn = user().wornPiece(etype);
    // With nothing worn there is no detail to show, so the picker opens at once.
    if (!worn) return openPicker(etype, nullptr);
    EquipDetail& detail = showDialog<EquipDetail>(*worn);
    detail.doSetEquipCallback = [this](const EquipRecord& shown) {
        // Only a piece that is being worn leads on to the picker, which then offers a replacement
        // for it.
        if (shown.isEquiped()) openPicker(shown.etype, &shown);
    };
    detail.doSetEquipLock = [this](const EquipRecord&) { refreshUI(); };
}

void EquipUI::openPicker(Int etype, const EquipRecord* worn) {
    BagSelect& picker = get<BagSelect>();
    // An empty slot is passed as eid 0, the same value setEquip sends to take a piece off.
    picker.doOpenSelectEquip(worn ? worn->eid : 0, etype, user().ujob,
                             [this](const EquipRecord& chosen) { doEquip(chosen); });
    picker.setCurEquip(worn);
}

// A player who already has a senior class sees the medal without a request. Otherwise the tutorial
// may take the tap for itself; if it does not, the server's state decides between the missions,
// the choice of class and a toast with the server's text.
void EquipUI::openSenior() {
    if (user().senior != 0) {
        showDialog<SeniorMission>(SeniorMission::Mode::Medal);
        return;
    }
    if (get<Tutorial>().followOn(ui["pnl_senior"], "senior")) return;
    sendCommand("getUserSeniorTask1", [this](const Payload& reply) {
        constexpr Int kMissionsOpen = 1;
        switch (reply.at(1).whole()) {
            case kMissionsOpen:
                showDialog<SeniorMission>(SeniorMission::Mode::Missions, SeniorTaskRecord::from(reply.at(2)));
                return;
            case kSeniorChoiceOpen: return showDialog("Senior");
            default: toast(reply.at(2).text());
        }
    });
}

void EquipUI::refreshUI() {
    // Stands before the check for widgets because the properties must be recomputed even if the
    // screen has not been created yet.
    const AttributeSheet sheet = user().refreshProps();
    if (!created()) return;
    showSlots();
    showStats(sheet);
    showElements();
    showIdentity();
    showSenior();
}

void EquipUI::showSlots() {
    for (const Int etype : kSlots) {
        UICommon::setEquipImg(tables(), ui.image(numbered("equip_", etype)), user().wornPiece(etype));
        ui[numbered("lbl_empty_", etype)].setVisible(!user().wornPiece(etype));
    }
    // The weapon's badge also serves as the hint for enchanting. This block only switches it on;
    // openSlot switches it off, and the next redraw lights it again as long as the tutorial step
    // is unseen.
    if (user().wornPiece(kSlotWeapon) && user().ulv > unlock::kEnchanting && get<Tutorial>().isUnseen("enchant")) {
        marker(kSlotWeapon).setVisible(true);
    }
}

void EquipUI::showStats(const AttributeSheet& sheet) {
    const auto stat = [&sheet](Int property) { return numberText(sheet.value(property)); };
    ui.label("lbl_dmg").setText(stat(kPropMinDamage) + "-" + stat(kPropMaxDamage));
    for (const Int property : kShownStats) ui.label(numbered("lbl_", property)).setText(stat(property));
}

void EquipUI::showElements() {
    // Exactly one of the two labels shows; at the unlock level itself it is the open one.
    ui["lbl_ele"].setVisible(user().ulv >= unlock::kElements);
    ui["lbl_ele_locked"].setVisible(user().ulv < unlock::kElements);
    for (const auto& [element, name, color] : kElementLabels) {
        // An element without an entry is shown as Lv.0.
        const Int level = entryOrZero(user().elementLevel, element);
        ui.label(numbered("lbl_ele", element)).setText(fmt::format("{} Lv.{}", name, level)).setColor(color);
    }
}

void EquipUI::showIdentity() {
    const User& player = user();
    ui.label("lbl_power").setText(numbered("Power: ", player.zhanli));
    ui.label("lbl_name").setText(fmt::format("Lv.{} {}", player.ulv, player.uname));
    ui.label("lb_job").setText(player.getJobName());
    ui.image("icon_job").setImage(classIcon(player.ujob, player.senior));
    showTitle(tables(), ui, player.uCheng);
}

void EquipUI::showSenior() {
    const User& player = user();
    Node& panel = ui["pnl_senior"].setVisible(player.ulv >= unlock::kSenior);
    // The old light goes first, or each redraw would stack another animation on the panel.
    panel.removeChildByTag(kSeniorLightTag);
    if (panel.visible() && player.seniorstar > 0)
        UICommon::createAnimation(panel, kSeniorLight).setTag(kSeniorLightTag);

    const std::string medal = seniorImage(player.senior);
    // An empty path means there is no medal for this class, and the placeholder picture stands in.
    ui.image("img_senior").setImage(medal.empty() ? picture(kNoMedal) : medal);
    for (Int star = 1; star <= kMaxSeniorStar; ++star) {
        // With seniorstar at 2, stars 1 and 2 are lit and the rest are dark.
        ui.image(numbered("img_star", star)).setImage(picture(star <= player.seniorstar ? kLitStar : kDarkStar));
    }
    get<Tutorial>().hintOn(panel, "senior", player.senior == 0);
}

}  // namespace game
