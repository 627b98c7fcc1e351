/*
 * Keeps the life, mana and buffs of one fighter and draws them on their panel. Changes go through
 * a Gauge, which limits the value before the bars are redrawn from it. Movements, skill names and
 * numbers are started as actions and run on by themselves; the added labels remove themselves at
 * the end. The panel node can have served an earlier fighter, so the constructor resets what that
 * one left behind.
 */
#include "UI/Battle/FighterPanel.h"

#include <algorithm>

#include "Model/Colors.h"
#include "Model/ConfigData.h"
#include "UI/Battle/ArenaMotions.h"
#include "UI/Common/Animations.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

using Effect = BattleAction::Effect;

constexpr double kFull = 100;
constexpr double kLunge = 15;
constexpr double kRecoil = 5;
constexpr double kTrailStay = 0.1;
constexpr double kFadeSeconds = 0.5;

constexpr FrameAnimation kHitFlash{"p102", "p102_", 1, 3, 18};
constexpr Vec2 kHitFlashAnchor{0.5, 0.48};
constexpr int kHitFlashTag = 102;

constexpr Color kFallenShade{110, 110, 110};

constexpr double kSkillFontSize = 24;
constexpr double kSkillOutline = 3;
constexpr double kSkillAbovePanel = 12;
/// Keeps the name inside the arena and below the announcement of the next fight.
constexpr double kHighestSkill = 318;
constexpr double kSkillDrift = 50;
constexpr double kSkillStay = 0.5;
constexpr double kSkillDriftSeconds = 0.3;
constexpr double kSkillLinger = 0.2;
constexpr int kSkillOrder = 100;

constexpr Vec2 kNumberRise{0, 50};
constexpr double kNumberRiseSeconds = 1;
constexpr double kNumberStay = 0.5;

constexpr double kBuffFontSize = 20;
constexpr double kBuffCorner = 12;
constexpr double kBuffMargin = 8;
constexpr Int kHarmfulBuff = 1;
constexpr Int kHelpfulBuff = 2;

struct FloatingNumber {
    std::string text;
    const char* font;
};

// A Critical of 250 gives a yellow "-250" and a plain hit of 250 a red one. An effect without its
// own case and with amount 0 gives an empty text, which showDamageTips takes as nothing to show.
FloatingNumber numberOf(const BattleAction& action) {
    const std::string amount = std::to_string(action.amount);
    switch (action.effect) {
        case Effect::Critical: return {"-" + amount, "res/ui/bmtfont.proj/battleyellow.fnt"};
        case Effect::Heal: return {"+" + amount, "res/ui/bmtfont.proj/battlegreen.fnt"};
        case Effect::ManaGain: return {"+" + amount, "res/ui/bmtfont.proj/battleblue.fnt"};
        case Effect::ManaLoss: return {"-" + amount, "res/ui/bmtfont.proj/battleblue.fnt"};
        case Effect::Miss: return {"MISS", "res/ui/bmtfont.proj/battlered.fnt"};
        default: return {action.amount > 0 ? "-" + amount : "", "res/ui/bmtfont.proj/battlered.fnt"};
    }
}

}  // namespace

// Takes losses as negative amounts. At 80 of 100, a change of -120 ends at 0 and one of +50 at
// 100.
void FighterPanel::Gauge::change(Int amount) {
    current = std::max(Int{0}, std::min(current + amount, maximum));
}

double FighterPanel::Gauge::percent() const {
    // A fighter without mana has a maximum of 0, which must not become a divisor. kFull is a
    // double and comes first, so 1 of 3 gives 33.3 and not an integer result.
    return maximum > 0 ? kFull * current / maximum : 0;
}

FighterPanel::FighterPanel(View panel, Int role, const FighterRecord& fighter, const std::string& portrait)
    : panel_(std::move(panel)), own_(isOwnRole(role)), hp_{fighter.hp}, mp_{fighter.mp} {
    panel_.nativeUI().setVisible(true);
    panel_.label("lbl_name")
        .setText(own_ ? fmt::format("{} Lv.{}", fighter.name, fighter.lv)
                      : fmt::format("Lv.{} {}", fighter.lv, fighter.name));
    UICommon::loadExternalTexture(panel_.image("img_icon"), portrait);
    panel_.label("text_hp").setText(fmt::format("{0}/{0}", fighter.hp));
    // Ends a trail still running from an earlier fight, which would otherwise fade and set this
    // bar later.
    panel_["Bar_before_hp"].setVisible(false).stopActions();
    for (const char* bar : {"bar_hp", "Bar_before_hp", "bar_mp"}) panel_.bar(bar).setPercent(kFull);
    showFallen(false);
    panel_["img_boss"].setVisible(fighter.isboss);
    panel_["pnl_buff"].removeChildren();
}

void FighterPanel::changeHp(Int amount) {
    hp_.change(amount);
    drawHp();
}

void FighterPanel::changeMp(Int amount) {
    mp_.change(amount);
    panel_.bar("bar_mp").setPercent(mp_.percent());
}

/// The bar behind keeps the earlier share for a moment, which shows the loss.
void FighterPanel::drawHp() const {
    panel_.bar("bar_hp").setPercent(hp_.percent());
    panel_.label("text_hp").setText(fmt::format("{}/{}", hp_.current, hp_.maximum));
    // Asked after each change, so healing above 0 also takes the fallen look away again.
    showFallen(hp_.current <= 0);

    const Handle<LoadingBar> trail = panel_.bar("Bar_before_hp");
    // Runs about 0.6 seconds after drawHp has returned, so the bar's handle and the share are
    // captured by value.
    const auto catchUp = [trail, percent = hp_.percent()] { trail->setPercent(percent).setVisible(false); };
    // A new hit cancels the catch-up of the one before. Falling from 100 to 80 and then to 60
    // within 0.6 seconds leaves the trail at 100 until the second catch-up sets 60. The opacity
    // must be restored because the fade may have been cut short or completed.
    trail->setVisible(true).setOpacity(Node::kOpaque).stopActions();
    trail->run(action::sequence({action::delay(kTrailStay), action::fadeOut(kFadeSeconds), action::call(catchUp)}));
}

void FighterPanel::showFallen(bool fallen) const {
    panel_["img_dead"].setVisible(fallen);
    panel_["img_icon"].setColor(fallen ? kFallenShade : engine::kWhite);
}

// The strip is rebuilt from buffs_ on each call. A value of 0 is stored and erased at once, so the
// map holds just the buffs in force.
void FighterPanel::setBuff(const ConfigData& tables, Int buff, Int value) {
    buffs_[buff] = value;
    if (value == 0) buffs_.erase(buff);

    Node& strip = panel_["pnl_buff"];
    strip.removeChildren();
    if (buffs_.empty()) return;
    Image& ground = strip.add<Image>("res/ui/battle/buffs.png").setSlice({kBuffCorner, 0, kBuffCorner, 0});
    RichText& text = ground.add<RichText>(0, buffRuns(tables));
    const engine::Size room = strip.size();
    ground.setSize({text.size().width + 2 * kBuffMargin, room.height});
    text.setAnchor({0.5, 0.5}).setPosition(ground.size().centre());
    // Serves as anchor and position alike: 0 ties the ground to the left end of the strip, 1 to
    // the right end for an enemy.
    const double edge = own_ ? 0 : 1;
    ground.setAnchor({edge, 0.5}).setPosition({edge * room.width, room.height / 2});
    // Shrinks a ground wider than the strip and does not enlarge a narrow one: 200 in a strip of
    // 150 gives 0.75.
    ground.setScale(std::min(1.0, room.width / ground.size().width));
}

TextRuns FighterPanel::buffRuns(const ConfigData& tables) const {
    TextRuns runs{RTE("[", kBuffFontSize, UICommon::White)};
    for (const auto& [buff, value] : buffs_) {
        const BuffRow& row = tables.cfg_buff.orBlank(buff);
        if (row.debuff != kHarmfulBuff && row.debuff != kHelpfulBuff) continue;
        // The opening bracket is the first run, so a size above 1 means that a buff is already
        // written and a space is due. Counting runs instead of buffs keeps skipped rows from
        // leaving spaces.
        runs.push_back(RTE(fmt::format("{}{}{}", runs.size() > 1 ? " " : "", row.bname, value), kBuffFontSize,
                           row.debuff == kHarmfulBuff ? UICommon::Red : UICommon::Green));
    }
    runs.push_back(RTE("]", kBuffFontSize, UICommon::White));
    return runs;
}

void FighterPanel::lunge() const {
    panel_.nativeUI().run(swaying(facing() * kLunge));
}

void FighterPanel::recoil() const {
    panel_.nativeUI().run(swaying(-facing() * kRecoil));
}

void FighterPanel::flash() const {
    Node& portrait = panel_["img_icon"];
    // The tag finds a flash that is still on the portrait. Such a call just removes it, so two do
    // not overlap.
    if (Node* earlier = portrait.childByTag(kHitFlashTag)) return earlier->remove();
    Node& sprite = UICommon::createAnimation(portrait, kHitFlash, 1);
    sprite.setTag(kHitFlashTag).setAnchor(kHitFlashAnchor).setScale(panel_.nativeUI().scale());
}

// The label belongs to the panel's parent, so the actor's lunge does not carry it along. With the
// panel at y 186, a height of 200 and a scale of 0.75, the name would be at 348 and is held at
// 318. It is gone after one second.
void FighterPanel::announceSkill(const std::string& name) const {
    Node& panel = panel_.nativeUI();
    const Vec2 drift{facing() * kSkillDrift, 0};
    const double top = panel.position().y + panel.size().height * panel.scale().y;
    UICommon::createLabel(*panel.parent(), name, kSkillFontSize, kSkillOutline)
        .setZOrder(kSkillOrder)
        .setPosition({panel.position().x, std::min(top + kSkillAbovePanel, kHighestSkill)})
        .run(action::sequence({action::delay(kSkillStay), action::moveBy(kSkillDriftSeconds, drift),
                               action::delay(kSkillLinger), action::removeSelf()}));
}

void FighterPanel::showDamageTips(const BattleAction& action) const {
    const auto [text, font] = numberOf(action);
    if (text.empty()) return;
    Node& bar = panel_["bar_hp"];
    Node& number = bar.add<engine::BitmapLabel>(font, text);
    number.setAnchor({0.5, 0}).setPosition({bar.size().width / 2, bar.size().height});
    number.run(action::sequence({action::moveBy(kNumberRiseSeconds, kNumberRise), action::delay(kNumberStay),
                                 action::fadeOut(kFadeSeconds), action::removeSelf()}));
}

}  // namespace game
