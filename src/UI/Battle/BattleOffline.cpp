/*
 * Credits the gains of an absence or a quick battle and then shows them in a dialog. show first
 * lets credit pass the gains on to the bag and to FightRewards. It then sends one RewardReport
 * through the write helpers, which append to it in the order in which the text reads.
 */
#include "UI/Battle/BattleOffline.h"

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/Quality.h"
#include "Model/RewardReport.h"
#include "Model/TimeFormats.h"
#include "UI/Bag/BagUI.h"
#include "UI/Battle/BattleColors.h"
#include "UI/Battle/FightRewards.h"
#include "UI/Dialog/Battle/InfoDialogBattleOffline.h"
#include "UI/GameUI.h"

namespace game {
namespace {

constexpr Color kFigure{51, 255, 102};

void writeFigure(RewardReport& text, const char* caption, Int figure) {
    text.add(caption).add(fmt::format("{}\n", figure), kFigure);
}

void writeFights(RewardReport& text, const OfflineReport& report, const std::string& mapName) {
    text.add(timeFormat(report.offlinetime), kFigure).add(" ,\n");
    text.add("Auf der Map ").add(mapName, kFigure);
    text.add(". Deine Kämpfe: ").add(std::to_string(report.battletime), kFigure).add(" mal.\n");
    writeFigure(text, "Sieg: ", report.win);
    // battletime is a number of fights here, so the defeats are what is left: 120 fights with 90
    // wins give 30.
    writeFigure(text, "Unterlegen: ", report.battletime - report.win);
}

void writeGains(RewardReport& text, const OfflineReport& report) {
    text.add("Erfahrung erhalten: ").add(std::to_string(report.addexp), kFigure);
    if (report.levelledUp()) {
        text.add(" Der Charakter hat sich angeglichen von ", kBattlePink).add(std::to_string(report.oldlv), kFigure);
        text.add(" zu ", kBattlePink).add(std::to_string(report.newlv), kFigure);
    }
    text.add("\n");
    writeFigure(text, "Gold erhalten: ", report.addcoin);
    if (report.adds1 != 0) writeFigure(text, "Essenz erhalten: ", report.adds1);
    text.add("\n");
    if (report.addseniorexp != 0) writeFigure(text, "Verbesserte Medaillen Exp: ", report.addseniorexp);
}

void writeDrops(RewardReport& text, const OfflineReport& report) {
    for (Int quality = kQualityWhite; quality <= kQualityOrange; ++quality) {
        // Indexed by the quality itself, so the table must reach up to kQualityOrange. A pair of 5
        // and 2 is written as *5 with [Auto Verkauf*2]; a pair of 5 and 0 goes without the
        // bracket.
        const auto [dropped, sold] = report.dropsByQuality[quality];
        if (dropped <= 0) continue;
        const std::string word = starToText(quality);
        text.add("Beute: ").add(sold > 0 ? fmt::format("{} Ausrüstung*{} [Auto Verkauf*{}]\n", word, dropped, sold)
                                         : fmt::format("{} Ausrüstung*{}\n", word, dropped),
                                qualityOnDark(quality));
    }
}

void writeChests(RewardReport& text, const std::vector<ChestFind>& chests) {
    // Sorted by falling box number: locked boxes 2, 3 and 2 are written as one of box 3, then two
    // of box 2. Opened chests are written during the loop and so come ahead of them, and a chest
    // neither opened nor found is skipped.
    std::map<Int, Int, std::greater<>> locked;
    for (const ChestFind& chest : chests) {
        if (chest.opened()) {
            text.addChest(chest);
        } else if (chest.found()) {
            ++locked[chest.box];
        }
    }
    for (const auto& [box, count] : locked) text.addLockedChests(box, count);
}

}  // namespace

void BattleOffline::show(const FightRecord& record) const {
    // Comes first, so that a failure while the text is being built finds the gains already
    // credited.
    credit(record);

    const bool quick = record.type == FightType::Quick;
    const OfflineReport& report = record.report;
    RewardReport text(tables());
    text.add("Berechnetes Kampfergebnis…\n").add(quick ? "Innerhalb " : "Offline Zeit: ");
    writeFights(text, report, tables().cfg_map.at(report.mapid).mname);
    writeGains(text, report);
    writeDrops(text, report);
    writeChests(text, record.boxs);
    text.add(record.msg);
    if (std::ranges::none_of(report.dropsByQuality, [](const auto& drops) { return drops.dropped > 0; })) {
        text.add("Es ist nicht dein Glückstag. Keine Ausrüstung erbeutet!\n");
    }
    showDialog<InfoDialogBattleOffline>(quick ? "Schnellkampfreport" : "Offline-Kampfreport", text.runs());
}

void BattleOffline::credit(const FightRecord& record) const {
    const OfflineReport& report = record.report;
    BagUI& bag = get<BagUI>();
    for (const EquipRecord& piece : report.equips) bag.addEquipToBag(piece, true);
    if (report.levelledUp()) {
        get<GameUI>().loadUinfo();
        get<GameUI>().refreshSaleInfo();
    }
    // After a level-up the experience goes in as 0, and loadUinfo has been called instead: an
    // addexp of 500 is credited as 500 only if the level stayed the same. Gold, essence and medal
    // experience are credited either way.
    get<FightRewards>().credit({.exp = report.levelledUp() ? 0 : report.addexp,
                                .gold = report.addcoin,
                                .essence = report.adds1,
                                .seniorExp = report.addseniorexp});
    for (const ChestFind& chest : record.boxs) get<FightRewards>().creditChest(chest);
    // Comes after the loops above, so that one refresh covers all the added pieces.
    bag.setNeedRefresh();
    bag.refreshUI();
}

}  // namespace game
