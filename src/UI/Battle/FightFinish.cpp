/*
 * Closes a fight: settles it, writes the result block into the battle text and starts what the
 * type of fight calls for. finish runs these steps in order. settle is where spoils and chest are
 * credited, and only for a victory. followUp then branches on the type, so an ordinary fight
 * passes through it without effect. The record is only read; what changes is the user and the
 * state of other modules.
 */
#include "UI/Battle/FightFinish.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/RewardReport.h"
#include "Model/User.h"
#include "UI/Arena/PvpUI.h"
#include "UI/Battle/ArenaMotions.h"
#include "UI/Battle/BattleUI.h"
#include "UI/Battle/FightRewards.h"
#include "UI/Battle/Map.h"
#include "UI/Dialog/Battle/BossFall.h"
#include "UI/Dialog/Battle/PvfResult.h"
#include "UI/DialogManager.h"
#include "UI/GameUI.h"
#include "UI/MainUI.h"
#include "UI/Tower/SkyTower.h"
#include "UI/Tutorial.h"

namespace game {
namespace {

constexpr Color kGreenInk{16, 140, 16};
constexpr Color kOrangeInk{214, 104, 0};

/// The bright green and orange of the qualities cannot be read on parchment.
Color qualityInk(Int quality) {
    if (quality == kQualityGreen) return kGreenInk;
    return quality == kQualityOrange ? kOrangeInk : starToColor(quality);
}

constexpr RewardWording kOnParchment{.plain = engine::kBlack,
                                     .keptPrefix = "Du erhälst:",
                                     .soldSeparator = "\n",
                                     .soldGold = "Gold erhalten:{}",
                                     .soldEssence = "Essenz erhalten:{}",
                                     .gold = UICommon::Purple2,
                                     .essence = UICommon::Blue2,
                                     .chestContent = engine::kBlack,
                                     .qualityColor = qualityInk};

}  // namespace

void FightFinish::finish(const FightRecord& record, Int target) const {
    // Shown after a lost boss fight too, as only the type is checked.
    if (record.type == FightType::Boss) get<DialogManager>().showDialogAutoClose<BossFall>(record.log, record.chest);
    get<BattleUI>().appendText(settle(record));
    followUp(record, target);
    // umid can rise here but not fall: 7 with a nowmid of 5 stays 7.
    user().umid = std::max(user().umid, record.nowmid);
    get<GameUI>().loadUinfo();
}

/// Credits a victory and returns the result block.
TextRuns FightFinish::settle(const FightRecord& record) const {
    // A retreat credits nothing and shows no result picture.
    if (record.log.result == BattleLog::Result::Retreat) return {RTE("Feindlicher Rückzug\n")};
    if (record.log.result == BattleLog::Result::Lost) {
        showResultImage("res/ui/images/img_192.png");
        return {RTE("Besiegt\n")};
    }
    showResultImage("res/ui/images/img_191.png");
    get<FightRewards>().credit(record.log.spoils);
    get<FightRewards>().creditChest(record.chest);
    get<MainUI>().battleFinish(record.log.spoils.gold, record.log.spoils.exp);
    return victoryRuns(record);
}

TextRuns FightFinish::victoryRuns(const FightRecord& record) const {
    const Spoils& spoils = record.log.spoils;
    // Negative experience or gold is raised to 0, and addUnlessZero then leaves the line out, so
    // -20 gold gives no gold line, just as 0 does.
    return RewardReport(tables(), kOnParchment)
        .add("Sieg\n")
        .addUnlessZero("Erfahrung erhalten:{}\n", std::max(spoils.exp, Int{0}), UICommon::Purple)
        .addUnlessZero("Gold erhalten:{}\n", std::max(spoils.gold, Int{0}), UICommon::Purple2)
        .addUnlessZero("Essenz erhalten:{}\n", spoils.essence, UICommon::Blue2)
        .addUnlessZero("Edelsteine erhalten:{}\n", spoils.gems, UICommon::Blue2)
        .addUnlessZero("Medaillen Exp{}\n", spoils.seniorExp, UICommon::Blue2)
        .addDrops(spoils.drops)
        .addItems(spoils.items)
        .addChest(record.chest)
        .runs();
}

void FightFinish::showResultImage(const std::string& path) const {
    // The scale of 0 keeps the picture out of sight until poppingUp takes over, even if it is
    // still showing from the fight before.
    get<BattleUI>().ui.image("img_stat").setImage(path).setVisible(true).setScale(0).run(poppingUp());
}

void FightFinish::followUp(const FightRecord& record, Int target) const {
    if (record.type == FightType::Boss) followBossFight(record);
    if (record.type == FightType::Arena) {
        // Counts down after a victory, a defeat and a retreat alike.
        --user().pvp;
        get<PvpUI>().getPvp();
    }
    if (record.type == FightType::Friend) showDialog<PvfResult>(record, target);
    if (record.type == FightType::Tower) get<SkyTower>().getTowerInfo();
}

void FightFinish::followBossFight(const FightRecord& record) const {
    if (!record.log.won()) return get<Tutorial>().setGuide("boss");
    get<BattleUI>().showBattleTips(BattleTip::BossBeaten);
    Map& map = get<Map>();
    // Moves on only from the map just below nowmid: on map 4 a nowmid of 5 leads to map 5, while a
    // nowmid of 9 changes nothing. The size check holds the player on the last map: with 30 rows,
    // map 30 has no next one.
    if (map.mapid == record.nowmid - 1 && map.mapid < tables().cfg_map.size()) map.moveTo(record.nowmid);
}

}  // namespace game
