/*
 * Fetches the player's companions and draws the one on show with its values, skills and gear.
 * Records arrive in `takeList`, `shownId_` picks one of them, and `refreshView` redraws everything
 * from that record and the user's data. A head tap changes `shownId_` at once, while a new fighter
 * or piece of gear is booked only after the server agrees; both then end in `refreshView`. During
 * a reload the list is empty, so `find` gives null and actions that go through `require` ask the
 * player to wait.
 */
#include "UI/Partner/PartnerUI.h"

#include <algorithm>

#include "Model/BagRules.h"
#include "Model/ConfigData.h"
#include "Model/PartnerRules.h"
#include "Model/PartnerSheet.h"
#include "Model/Portraits.h"
#include "Model/Skills.h"
#include "Model/User.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Animations.h"
#include "UI/Common/Slots.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Equipment/BagSelect.h"
#include "UI/Dialog/Equipment/EquipDetail.h"
#include "UI/MainBtn.h"
#include "UI/MessageManager.h"
#include "UI/Tutorial.h"

namespace game {
namespace {

constexpr std::string_view kCultivationGuide = "uppartner";
constexpr int kBadgeTag = 7778;
constexpr int kBadgeOrder = 3;
constexpr Int kHeads = std::ssize(kPartnerLevels);

// Each property id is also the number in the name of its label, so an entry added here needs a
// matching `lbl_` widget in the layout. Damage is absent because it is shown as a range in a label
// of its own.
constexpr Int kShownStats[]{kPropStrength,    kPropAgility, kPropIntelligence,  kPropStamina,   kPropArmor,
                            kPropMagicResist, kPropHit,     kPropEvasion,       kPropToughness, kPropCritical,
                            kPropHp,          kPropMp,      kPropPhysicalResist};

}  // namespace

void PartnerUI::create() {
    load("res/ui/partner.json");
    for (const Int etype : kPartnerSlots) {
        Node& slot = ui[numbered("equip_", etype)];
        onTap(slot, [this, etype] { itemImageClicked(etype); });
        // Every slot gets its mark now, hidden, and `badge` finds it later by tag. The mark is a
        // child of the slot, so it is centred in the slot's own coordinates.
        Node& mark = slot.add<Image>("res/ui/icon/icon_26.png").setTag(kBadgeTag).setZOrder(kBadgeOrder);
        addNewSparkle(mark.setPosition(slot.size().centre()).setVisible(false));
    }
    for (Int head = 1; head <= kHeads; ++head) {
        ui.label(numbered("head_lbl_", head)).setText(numbered("Freiges-\nchaltet\nab Lv.", kPartnerLevels[head - 1]));
    }
    showHeads();

    get<Tutorial>().attach(kCultivationGuide, ui["btn_enforce"]);
    onTap("btn_enforce", [this] {
        if (require(shownId_)) showDialog("PartnerEntryEnforce");
        get<Tutorial>().removeGuideIcon(kCultivationGuide);
    });
    onTap("btn_partner_skill", [this] { openSkills(); });
    onTap("btn_rest", [this] { setPartner(); });
    onTap("btn_more_detail", [this] {
        if (require(shownId_)) showDialog("PartnerDetail");
    });
}

// With `lastULv_` back at 0, the next `onShow` sees a different level and loads the companions of
// whoever logs in then.
void PartnerUI::released() {
    partnerlist_.clear();
    wasRequested_ = false;
    shownId_ = lastULv_ = userPartnerMainp_ = batterEquipEtype_ = 0;
}

void PartnerUI::onShow() {
    // The exchange stores the new level and yields the old one. Going from 24 to 25 compares 24
    // with 25 and loads; the next visit compares 25 with 25 and does not.
    if (std::exchange(lastULv_, user().ulv) != user().ulv) getPartnerList();
}

void PartnerUI::getPartnerList() {
    // The heads already drawn stay visible until the reply, but a tap on one finds no record and
    // only asks the player to wait.
    partnerlist_.clear();
    wasRequested_ = true;
    sendCommand("getPartner", [this](const Payload& reply) {
        if (succeeded(reply)) takeList(reply.at(2).records<PartnerRecord>());
    });
}

void PartnerUI::takeList(std::vector<PartnerRecord> records) {
    partnerlist_ = std::move(records);
    if (partnerlist_.empty()) return showHeads();
    // `try_emplace` gives a new companion an empty gear entry and leaves the gear of a known one
    // untouched.
    for (const PartnerRecord& partner : partnerlist_) user().userPartnerEquip.try_emplace(partner.partnerid);
    // A `partnerid` of 0 means that nobody fights. Then, or when the fighter is not in the list,
    // the first companion is shown. A reload therefore drops the player's own choice of head.
    const bool oneFights = user().partnerid != 0 && find(user().partnerid);
    shownId_ = oneFights ? user().partnerid : partnerlist_.front().partnerid;
    refreshView();
}

PartnerRecord* PartnerUI::find(Int partnerid) {
    const auto found = std::ranges::find(partnerlist_, partnerid, &PartnerRecord::partnerid);
    return found == partnerlist_.end() ? nullptr : &*found;
}

PartnerRecord* PartnerUI::require(Int partnerid) {
    PartnerRecord* partner = find(partnerid);
    if (!partner) toast("Wird geladen, bitte warten...");
    return partner;
}

void PartnerUI::onHeadBtnClick(Int partnerid) {
    if (!require(partnerid)) return;
    shownId_ = partnerid;
    refreshView();
    // All companions share one set of slot widgets, but a reported piece concerns the fighter. Its
    // mark is therefore hidden while another companion is on show and comes back with the fighter,
    // as long as the report stands.
    if (batterEquipEtype_ == 0) return;
    if (showsFighter()) {
        badge(batterEquipEtype_).setVisible(true);
    } else {
        for (const Int etype : kPartnerSlots) badge(etype).setVisible(false);
    }
}

void PartnerUI::setPartner() {
    if (!require(shownId_)) return;
    const bool toFight = !showsFighter();
    // The new fighter is fixed at the tap, so changing heads before the reply does no harm. If 7
    // is on show while 3 fights, {7, 1} is sent and 7 stored; a second tap sends {7, 0} and stores
    // 0, for nobody.
    const auto onSet = [this, fighter = toFight ? shownId_ : 0](const Payload&) {
        user().partnerid = fighter;
        refreshView();
    };
    sendCommand("setPartner", onSuccess(onSet), {shownId_, toFight ? 1 : 0});
}

void PartnerUI::openSkills() {
    if (user().ulv < kPartnerMasteryLevel) return toast("Freischaltung ab Lv.25");
    if (require(shownId_)) showDialog("PartnerSkill");
}

void PartnerUI::itemImageClicked(Int etype) {
    badge(etype).setVisible(false);
    batterEquipEtype_ = 0;
    if (!require(shownId_)) return;
    const EquipRecord* worn = user().partnerPiece(shownId_, etype);
    // An empty slot has no details to show and leads straight to the picker. For a worn piece the
    // picker opens from the detail dialog, whose callbacks use the record handed to them and do
    // not hold on to `worn`.
    if (!worn) return openPicker(etype, nullptr);
    EquipDetail& detail = showDialog<EquipDetail>(*worn);
    detail.doSetEquipCallback = [this](const EquipRecord& shown) {
        if (shown.isEquipedByPartner()) openPicker(shown.etype, &shown);
    };
    detail.doSetEquipLock = [this](const EquipRecord&) { refreshView(); };
}

void PartnerUI::openPicker(Int etype, const EquipRecord* worn) {
    // The check is repeated here because the detail dialog may call back much later, when a reload
    // has emptied the list.
    const PartnerRecord* partner = require(shownId_);
    if (!partner) return;
    BagSelect& picker = get<BagSelect>();
    picker.doOpenSelectEquip(worn ? worn->eid : 0, etype, partner->mainp,
                             [this](const EquipRecord& chosen) { doEquip(chosen); });
    picker.setCurEquip(worn);
}

void PartnerUI::doEquip(const EquipRecord& piece, bool showChange) {
    if (!curPartner()) return;
    // Id 0 takes a piece off, so no level limit applies to it.
    if (piece.eid != 0 && !isWearableAt(piece, user().ulv))
        return toast("Kann keine 10 Level höhere Ausrüstung anlegen");
    const Int wearer = piece.isEquiped() ? piece.euser : shownId_;
    // The reply comes after this call has returned, so the handler copies the ids it needs and
    // does not keep the reference to `piece`. The wearer is fixed too: with a piece worn by 3
    // while 5 is on show, the request, the booking and the new values all go to 3.
    const auto onWorn = [this, wearer, eid = piece.eid, etype = piece.etype, showChange](const Payload& reply) {
        get<BagUI>().bookWear(wearer, etype, eid);
        // The record is looked up again because a reload may have replaced or emptied the list
        // since the request. Without one, the piece is still booked in the bag and only the
        // comparison is skipped.
        if (PartnerRecord* partner = find(wearer)) {
            // The exchange keeps the old table for the comparison while the new one takes its
            // place.
            const PropTable before = std::exchange(partner->equipProps, PropTable::parse(reply.at(2).text()));
            if (showChange) get<MessageManager>().showEquipChange(before, partner->equipProps);
        }
        refreshView();
    };
    sendCommand("setPartnerEquip", onSuccess(onWorn), {wearer, piece.eid, piece.etype});
}

void PartnerUI::showPartnerNewEquipTips(Int etype) {
    if (!curPartner() || !created()) return;
    // The slot is remembered even when another companion is on show, so that `onHeadBtnClick` can
    // mark it later. There is room for one slot, and a later report replaces an earlier one.
    batterEquipEtype_ = etype;
    if (showsFighter()) badge(etype).setVisible(true);
    if (!isCurrent()) get<MainBtn>().setNewPartnerEquip(1);
}

// Needs existing widgets and a slot from `kPartnerSlots`, since `create` adds marks to those alone
// and the result is dereferenced unchecked.
Node& PartnerUI::badge(Int etype) const {
    return *ui[numbered("equip_", etype)].childByTag(kBadgeTag);
}

// Both ids are 0 when nothing is on show and nobody fights, which would also count as true.
// Callers therefore make sure first that a companion is on show.
bool PartnerUI::showsFighter() const {
    return shownId_ == user().partnerid;
}

void PartnerUI::refreshView() {
    const PartnerRecord* partner = curPartner();
    if (!partner || !created()) return;
    // Sending the fighter to rest or looking at another companion leaves the stored class as it
    // was.
    if (showsFighter()) userPartnerMainp_ = partner->mainp;
    showHeads();
    showValues(*partner);
    showSkills(*partner);
    showFightState();
    showGear(*partner);
}

// Heads count from 1 and the list from 0. With two companions, heads 1 and 2 take records 0 and 1,
// and the rest show the level that unlocks them. An empty list is fine, which lets `create` call
// this before anything has loaded.
void PartnerUI::showHeads() {
    if (!created()) return;
    for (Int head = 1; head <= kHeads; ++head) {
        const PartnerRecord* partner = head <= std::ssize(partnerlist_) ? &partnerlist_[head - 1] : nullptr;
        const bool isShown = partner && partner->partnerid == shownId_;
        ui.image(numbered("head_back_", head))
            .setImage(isShown ? "res/ui/images/img_120.png" : "res/ui/images/img_121.png");
        ui[numbered("head_lbl_", head)].setVisible(!partner);
        Button& button = ui.button(numbered("btn_head_", head));
        button.setVisible(partner != nullptr);
        if (!partner) continue;
        UICommon::loadExternalTexture(button, getPartnerHead(partner->picindex));
        // Wired anew at each redraw, because a reload can put another companion behind the same
        // head. The handler keeps the id, as the record's address does not survive a reload.
        onTap(button, [this, partnerid = partner->partnerid] { onHeadBtnClick(partnerid); });
    }
}

void PartnerUI::showValues(const PartnerRecord& partner) {
    // Companions have no level of their own here: the sheet and the name line both use the
    // player's.
    const PartnerSheet sheet(partner, user().ulv);
    const auto stat = [&sheet](Int property) { return numberText(sheet.value(property)); };
    for (const Int property : kShownStats) ui.label(numbered("lbl_", property)).setText(stat(property));
    ui.label("lbl_dmg").setText(stat(kPropMinDamage) + "~" + stat(kPropMaxDamage));
    ui.label("lbl_power").setText(numbered("Power: ", sheet.zhanli()));
    ui.label("lbl_name").setText(fmt::format("Lv. {} {} [{}]", user().ulv, partner.name, getJobName(partner.mainp)));
    ui.image("icon_job").setImage(getUserJobIcon(partner.mainp));
}

void PartnerUI::showSkills(const PartnerRecord& partner) {
    for (Int slot = 1; slot <= std::ssize(kSkillSlotLevels); ++slot) {
        const Int sid = partner.skillIn(slot);
        // A slot whose skill id is not in the table has its background hidden and gets no icon.
        const bool known = tables().cfg_skill.contains(sid);
        ui[numbered("skill_img_bac_", slot)].setVisible(known);
        if (known) UICommon::loadExternalTexture(ui.image(numbered("skill_img_", slot)), skillIcon(sid));
    }
}

// The button names the present state, while the hint says what a tap will do through `setPartner`,
// so the two texts read as opposites.
void PartnerUI::showFightState() {
    Button& button = ui.button("btn_rest").setTitle(showsFighter() ? "Kämpfend" : "Ausruhen");
    button.setImage(showsFighter() ? "res/ui/button/btn_103.png" : "res/ui/button/btn_102.png");
    ui.label("lbl_rest_hint")
        .setText(showsFighter() ? "Tippen, um den Helden ruhen zu lassen" : "Tippen, um den Helden kämpfen zu lassen");
}

void PartnerUI::showGear(const PartnerRecord& partner) {
    for (const Int etype : kPartnerSlots) {
        const EquipRecord* worn = user().partnerPiece(partner.partnerid, etype);
        UICommon::setEquipImg(tables(), ui.image(numbered("equip_", etype)), worn);
        ui[numbered("lbl_empty_", etype)].setVisible(!worn);
    }
}

}  // namespace game
