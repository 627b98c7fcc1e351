/*
 * Replays a recorded fight, one tick at a time. The constructor prepares the screen and a
 * FighterPanel for the roles found in the log; after that playTick reads the action under the
 * cursor turn_, entry_ and action_, writes its line, animates it, changes the gauges and moves the
 * cursor on. The log is a private copy, so its names can be altered. Check finished() before
 * playTick, because a tick past the last turn throws.
 */
#include "UI/Battle/FightPlayback.h"

#include <stdexcept>

#include "Model/BattleLines.h"
#include "Model/ConfigData.h"
#include "Model/Portraits.h"
#include "Model/User.h"
#include "UI/Battle/BattleUI.h"

namespace game {
namespace {

using Effect = BattleAction::Effect;
using Kind = BattleAction::Kind;

struct Seat {
    Int role;
    const char* panel;
};
constexpr Seat kSeats[] = {{kRolePlayer, "pnl_player"},
                           {kRolePartner, "pnl_hire"},
                           {kRoleFirstEnemy, "pnl_enemy1"},
                           {kRoleFirstEnemy + 1, "pnl_enemy2"},
                           {kRoleFirstEnemy + 2, "pnl_enemy3"}};

constexpr double kMonsterScale = 0.75;

/// Where the feet of a side's fighters stand: x is the distance from the middle of the arena.
constexpr Vec2 kLonePlace{160, 70};
constexpr Vec2 kGroupPlaces[] = {{104, 70}, {248, 12}, {248, 186}};

// Group places are indexed by the distance from the side's first role, which must stay below
// three. With the middle at 320, a lone player stands at x 160 and a lone enemy at 480, while the
// second of several enemies takes place 1, at 568, 12.
Vec2 placeOf(const BattleLog& log, Int role, double middle) {
    const bool own = isOwnRole(role);
    const bool alone = (own ? log.own : log.enemies).size() == 1;
    const Vec2 place = alone ? kLonePlace : kGroupPlaces[role - (own ? kRolePlayer : kRoleFirstEnemy)];
    return {own ? middle - place.x : middle + place.x, place.y};
}

}  // namespace

FightPlayback::FightPlayback(Context& context, const FightRecord& record)
    : UiModule(context), screen_(get<BattleUI>().ui), type_(record.type), log_(record.log) {
    if (log_.own.empty()) throw std::runtime_error("the fight has no player");
    log_.own.front().name = user().uname;
    styleEnemies();
    setUpFighters();
    get<BattleUI>().appendText(encounterRuns(log_));
    // Comes after the panels and the encounter line, which are made from the unmarked names; the
    // action lines get the marked ones.
    for (FighterRecord& enemy : log_.enemies) enemy.name = markedName(enemy);
}

void FightPlayback::setUpFighters() {
    screen_["img_stat"].setVisible(false);
    for (const auto& [role, panel] : kSeats) {
        // Applies to empty seats too, so nobody from the last fight stays visible. Stopping the
        // actions keeps a leftover movement from shifting the new position.
        screen_[panel].setVisible(false).stopActions();
        if (!log_.hasFighter(role)) continue;
        screen_[panel].setPosition(placeOf(log_, role, screen_["Image_17"].size().centre().x));
        fighters_.try_emplace(role, screen_.part(panel), role, log_.fighter(role), portraitOf(role));
    }
}

/// The first enemy faces the player at full size unless it is an ordinary monster.
void FightPlayback::styleEnemies() const {
    const char* backing = isDuel(type_) ? "res/ui/images/img_127.png" : "res/ui/images/img_128.png";
    for (const auto& [role, panel] : kSeats) {
        if (!isOwnRole(role)) screen_.part(panel).image("img_back").setImage(backing);
    }
    const View first = screen_.part("pnl_enemy1");
    first.nativeUI().setScale(type_ == FightType::Ordinary ? kMonsterScale : 1);
    first["bar_mp"].setVisible(isDuel(type_));
}

std::string FightPlayback::portraitOf(Int role) const {
    const FighterRecord& record = log_.fighter(role);
    if (role == kRolePlayer) return getUserHeadImg(user().ujob, user().usex);
    // A rival's companion has no class to choose a portrait by.
    if (role == kRolePartner || (isDuel(type_) && record.job == 0)) return getPartnerHead(record.picindex);
    return isDuel(type_) ? getUserHeadImg(record.job, record.sex) : fmt::format("res/monster/{}.png", record.picindex);
}

// When an entry is used up, advance() leaves action_ at 0, so the loop ends without looking at an
// action that may lie past the end of the log. An entry of a Use, two Buffs and another Use takes
// two ticks: three actions, then one.
void FightPlayback::playTick() {
    do {
        play(currentAction());
        advance();
    } while (action_ > 0 && currentAction().kind == Kind::Buff);
    if (!finished()) ++playCount_;
}

const BattleAction& FightPlayback::currentAction() const {
    // The order matters, as each test makes the next index valid. action_ needs no test, because
    // advance() keeps it inside the entry.
    if (finished() || log_.turns[turn_].empty() || log_.turns[turn_][entry_].empty()) {
        throw std::runtime_error("the fight has a turn without an action");
    }
    return log_.turns[turn_][entry_][action_];
}

void FightPlayback::advance() {
    if (++action_ < log_.turns[turn_][entry_].size()) return;
    action_ = 0;
    if (++entry_ < log_.turns[turn_].size()) return;
    entry_ = 0;
    ++turn_;
}

void FightPlayback::play(const BattleAction& action) {
    // For a Buff, skill holds the buff and target its new value, not a role.
    if (action.kind == Kind::Buff) return fighter(action.actor).setBuff(tables(), action.skill, action.target);
    const TextRuns line = actionLine(tables(), log_, action, static_cast<Int>(turn_) + 1);
    if (!line.empty()) get<BattleUI>().appendText(line);
    if (action.kind == Kind::Use) {
        animateUse(action);
        takeManaCost(action);
    }
    applyEffect(action);
}

void FightPlayback::animateUse(const BattleAction& action) {
    fighter(action.target).flash();
    fighter(action.actor).lunge();
    if (action.target == action.actor) return;
    fighter(action.target).recoil();
    if (!action.isNormalAttack()) fighter(action.actor).announceSkill(skillCaption(tables(), action));
}

/// A skill that hits several targets comes as several actions, so only the first of a turn costs mana.
void FightPlayback::takeManaCost(const BattleAction& action) {
    const bool pays = action.actor == kRolePlayer || (action.actor == kRoleFirstEnemy && type_ == FightType::Arena);
    // paidTurns_ holds turn_ + 1, so the 0 of a role without an entry still lets turn 0 pay. A
    // second action in turn 0 finds 1, which is above 0, and costs nothing. A normal attack marks
    // the turn as well, because the exchange runs before that test.
    if (!pays || std::exchange(paidTurns_[action.actor], turn_ + 1) > turn_ || action.isNormalAttack()) return;
    fighter(action.actor).changeMp(-tables().cfg_skill.orBlank(action.skill).mp);
}

void FightPlayback::applyEffect(const BattleAction& action) {
    FighterPanel& target = fighter(action.target);
    switch (action.effect) {
        case Effect::None: break;
        case Effect::Heal: target.changeHp(action.amount); break;
        case Effect::ManaGain: fighter(action.actor).changeMp(action.amount); break;
        case Effect::ManaLoss: fighter(action.actor).changeMp(-action.amount); break;
        default: target.changeHp(-action.amount);
    }
    target.showDamageTips(action);
}

FighterPanel& FightPlayback::fighter(Int role) {
    const auto found = fighters_.find(role);
    if (found == fighters_.end()) throw std::runtime_error(fmt::format("no panel shows role {}", role));
    return found->second;
}

}  // namespace game
