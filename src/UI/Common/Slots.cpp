/*
 * Draws the frame, icon, captions, glows, sockets and lock of a slot, for an equipment piece, an
 * item or rune, or a player. The extras are children of the slot that are found again by tag, so a
 * slot can be reused without the caller tracking what was on it. The equipment and item entry
 * points each remove the extras that the other adds and refresh their own. The small setters take
 * the old child away before adding a new one, except for glows, which keep running.
 */
#include "UI/Common/Slots.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/EquipRecord.h"
#include "Model/Formulas.h"
#include "Model/PlayerBrief.h"
#include "Model/Portraits.h"
#include "Model/Quality.h"
#include "UI/Common/Animations.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

// Extras that show together need different tags. The count and the player name share one, as do
// the item name and the player level, so writing one replaces the other.
constexpr int kCountTag = 100;
constexpr int kNameTag = 101;
constexpr int kRuneGlowTag = 789;
constexpr int kTierTag = 9994;
constexpr int kSecondGlowTag = 9995;
constexpr int kSocketsTag = 9996;
constexpr int kLevelTag = 9997;
constexpr int kUpLevelTag = 9998;
constexpr int kFirstGlowTag = 9999;
constexpr int kSingleGlowTag = 10000;
constexpr int kLockTag = 10001;

/// A label on a slot. With a width, a longer text shrinks.
struct Caption {
    int tag;
    double fontSize;
    Vec2 position;
    Vec2 anchor{0.5, 0.5};
    double width = 0;
    double height = 28;
};
constexpr Caption kLevel{kLevelTag, 25, {52, 0}};
constexpr Caption kUpLevel{kUpLevelTag, 25, {95, 95}, {1, 1}};
constexpr Caption kTier{kTierTag, 25, {8, 95}, {0, 1}};
constexpr Caption kCount{kCountTag, 25, {90, 10}, {1, 0}, 84};
constexpr Caption kItemName{kNameTag, 18, {52, -16}, {0.5, 0.5}, 108, 36};
constexpr Caption kPlayerName{kCountTag, 25, {52, -20}, {0.5, 0.5}, 124};
constexpr Caption kPlayerLevel{kNameTag, 25, {52, 10}};
constexpr int kCaptionOrder = 2;

constexpr Vec2 kSocketsCentre{53, 20};
constexpr double kSocketSpacing = 18;
constexpr Int kSocketIcon = 28;
constexpr double kLockInset = 10;
constexpr Int kGlowingRuneGrade = 4;
constexpr const char* kBlankIcon = "res/equip/0.png";

// The label is replaced rather than changed, so a size forced on an earlier long text does not
// carry over. Empty text just removes the caption.
void setCaption(Node& slot, const Caption& caption, const std::string& text) {
    slot.removeChildByTag(caption.tag);
    if (text.empty()) return;
    Label& label = UICommon::createLabel(slot, text, caption.fontSize).setBold(true);
    if (caption.width > 0 && label.size().width > caption.width) label.setSize({caption.width, caption.height});
    label.setTag(caption.tag).setZOrder(kCaptionOrder).setAnchor(caption.anchor).setPosition(caption.position);
}

/// A glow that is there already goes on without a jump.
void setGlow(Node& slot, int tag, const FrameAnimation& glow, bool wanted) {
    if (!wanted) return slot.removeChildByTag(tag);
    if (!slot.childByTag(tag)) UICommon::createAnimation(slot, glow).setTag(tag);
}

void setIcon(Node& slot, const std::string& path) {
    auto* icon = dynamic_cast<Image*>(slot.find("item"));
    if (!icon) throw std::logic_error("the slot " + slot.name() + " has no image named item");
    // An empty path has to become the blank icon here, because loadExternalTexture ignores empty
    // paths and the slot would keep its previous picture.
    UICommon::loadExternalTexture(*icon, path.empty() ? kBlankIcon : path);
}

void setSockets(Node& slot, const std::vector<Int>& gems) {
    slot.removeChildByTag(kSocketsTag);
    if (gems.empty()) return;
    Node& strip = slot.add<Node>().setTag(kSocketsTag).setZOrder(1).setPosition(kSocketsCentre);
    const auto addIcon = [&strip](Int number, Vec2 place) {
        strip.add<Image>(fmt::format("res/ui/icon/icon_{}.png", number)).setPosition(place);
    };
    // Centres the row on the strip's origin: three gems start at (1 - 3) * 18 / 2 = -18 and go on
    // at 0 and 18.
    Vec2 place{(1 - static_cast<double>(gems.size())) * kSocketSpacing / 2, 0};
    for (const Int gem : gems) {
        // Each entry gets the bare socket first and a gem is laid over it, so an entry of 0 shows
        // as an open socket.
        addIcon(kSocketIcon, place);
        if (gem != 0) addIcon(kSocketIcon + gemKind(gem), place);
        place.x += kSocketSpacing;
    }
}

void setLock(Node& slot, bool locked) {
    slot.removeChildByTag(kLockTag);
    if (!locked) return;
    Node& badge = slot.add<Image>("res/ui/images/img_340.png").setTag(kLockTag).setZOrder(1);
    badge.setAnchor({0, 1}).setPosition({kLockInset, slot.size().height - kLockInset});
}

/// A blank record clears them all.
void setEquipDecorations(Node& slot, const EquipRecord& piece, UICommon::EquipMode mode) {
    // A piece with isAdv2Equip gets the first two glows. The third test excludes it, so that the
    // single glow is not added on top.
    setGlow(slot, kFirstGlowTag, kDoubleArtifactGlow, piece.isAdv2Equip());
    setGlow(slot, kSecondGlowTag, kArtifactGlow, piece.isAdv2Equip());
    setGlow(slot, kSingleGlowTag, kArtifactGlow, piece.isAdvEquip() && !piece.isAdv2Equip());
    setCaption(slot, kUpLevel, piece.uplv > 0 ? numbered("+", piece.uplv) : "");
    setCaption(slot, kTier, mode == UICommon::EquipMode::Tunshi && piece.advlv > 0 ? numbered("T", piece.advlv) : "");
    setSockets(slot, piece.gems());
    setLock(slot, piece.lock == 1);
}

void clearEquipDecorations(Node& slot) {
    setCaption(slot, kLevel, "");
    setEquipDecorations(slot, {}, UICommon::EquipMode::Normal);
}

}  // namespace

void UICommon::setEquipImg(const ConfigData& tables, Image& slot, const EquipRecord* piece, EmptyLook empty,
                           EquipMode mode) {
    // These tags are not touched by the equipment setters below, so what an item or rune left
    // under them has to go here.
    for (const int tag : {kCountTag, kNameTag, kRuneGlowTag}) slot.removeChildByTag(tag);
    slot.setImage(qualityFrame(piece ? piece->star : kQualityWhite));
    if (!piece) {
        clearEquipDecorations(slot);
        return setIcon(slot, empty == EmptyLook::Blank ? kBlankIcon : "res/ui/icon/icon_18.png");
    }
    const EquipRow* row = tables.cfg_equip.find(piece->ceid);
    // A ceid that is not in the table gives the blank icon and no level, while the frame and
    // decorations still come from the record.
    setIcon(slot, row ? fmt::format("res/equip/{}.png", row->picindex) : "");
    setCaption(slot, kLevel, row ? numbered("Lv", levelStep(row->lv)) : "");
    setEquipDecorations(slot, *piece, mode);
}

void UICommon::setItemImg(const ConfigData& tables, Image& slot, Int itemid, Int count, ItemName name, Int quality) {
    const ItemRow& item = tables.cfg_item.orBlank(itemid);
    const bool isRune = item.type == kItemTypeRune;
    clearEquipDecorations(slot);
    slot.setImage(qualityFrame(isRune ? runeGrade(itemid) : quality));
    setIcon(slot, itemIcon(tables, itemid));
    // Grade 4 and above glow. Passing false for the rest also removes the glow of an earlier rune.
    setGlow(slot, kRuneGlowTag, kArtifactGlow, isRune && runeGrade(itemid) >= kGlowingRuneGrade);
    setCaption(slot, kCount, itemid != 0 && count > 0 ? numbered("x", count) : "");
    setCaption(slot, kItemName, name == ItemName::Shown ? item.name : "");
}

// Unlike setItemImg, which hides a count of 0, this writes the caption for 0 too.
void UICommon::setItemCount(Node& slot, Int count) {
    setCaption(slot, kCount, numbered("x", count));
}

void UICommon::setUserItemImg(Image& slot, const PlayerBrief& player) {
    setIcon(slot, getUserHeadImg(player.ujob, player.sex));
    setCaption(slot, kPlayerName, player.uname);
    setCaption(slot, kPlayerLevel, numbered("Lv.", player.ulv));
}

std::string itemIcon(const ConfigData& tables, Int itemid) {
    const ItemRow* item = tables.cfg_item.find(itemid);
    if (!item) return {};
    // A rune of job 2 and grade 3 gives res/skill/1203.png.
    if (item->type == kItemTypeRune) return fmt::format("res/skill/1{}0{}.png", runeJob(itemid), runeGrade(itemid));
    return fmt::format("res/item/{}.png", item->imgs);
}

}  // namespace game
