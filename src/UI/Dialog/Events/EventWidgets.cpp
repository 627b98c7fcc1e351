/*
 * Draws the parts that several event pages share: reward pictures and captions, spaced text runs,
 * tier badges and the card flip. The functions keep no state of their own. What must be found
 * again, the glow, is marked by a tag on the picture node itself.
 */
#include "UI/Dialog/Events/EventWidgets.h"

#include "Model/ConfigData.h"
#include "UI/Common/Animations.h"
#include "UI/Common/Slots.h"
#include "UI/Common/Widgets.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

// Must stay unused by other children of a picture, since setArtifactGlow() finds and removes the
// glow by it.
constexpr int kGlowTag = 10000;
constexpr Vec2 kOnEdge{0.01, 1};
constexpr engine::Size kRunGap{6, 1};

std::string picturePath(const ConfigData& tables, const ItemStack& reward) {
    if (!reward.preview) return itemIcon(tables, reward.itemid);
    const EquipRow* row = tables.cfg_equip.find(reward.preview->eid);
    return row ? fmt::format("res/equip/{}.png", row->picindex) : "";
}

}  // namespace

std::string rewardCaption(const ConfigData& tables, const ItemStack& reward) {
    return fmt::format("{}*{}", tables.cfg_item.orBlank(reward.itemid).name, reward.count);
}

void showRewardPicture(const ConfigData& tables, Image& picture, const ItemStack& reward) {
    UICommon::loadExternalTexture(picture, picturePath(tables, reward));
    // Called for plain items too, so a picture that is used again loses the glow of its last
    // reward.
    setArtifactGlow(picture, reward.preview && reward.preview->advp > 0);
}

RichText& showRunsApart(Node& panel, const TextRuns& runs) {
    RichText& text = showText(panel, {});
    for (const TextRun& run : runs) {
        // Comparing addresses finds the first run, so three runs get two gaps. Without runs the
        // loop body, and with it front(), is not reached.
        if (&run != &runs.front()) {
            const engine::NodePtr gap = panel.director().make<Node>();
            gap->setSize(kRunGap);
            text.appendWidget(gap);
        }
        text.append({run});
    }
    text.setAnchor({0, 0.5}).setPosition({0, panel.size().centre().y});
    return text;
}

std::string tierBadge(TierState state) {
    if (state == TierState::Claimed) return "res/ui/img_activity/images_23_07.png";
    if (state == TierState::Claimable) return "res/ui/img_activity/images_23_06.png";
    return "res/ui/img_activity/images_23_05.png";
}

void setArtifactGlow(Node& picture, bool glowing) {
    if (!glowing) return picture.removeChildByTag(kGlowTag);
    if (!picture.childByTag(kGlowTag)) UICommon::createAnimation(picture, kArtifactGlow).setTag(kGlowTag);
}

engine::Action cardFlip(std::function<void()> showFace) {
    // The face changes at a hundredth of the width, where the swap is hardly seen. Both halves
    // together take 0.6 seconds, and the card ends at scale 1 whatever it had before.
    return action::sequence({action::scaleTo(kHalfFlipSeconds, kOnEdge), action::call(std::move(showFace)),
                             action::scaleTo(kHalfFlipSeconds, 1.0)});
}

}  // namespace game
