/*
 * Reads the answer to a fight request into one structure that holds either a single fight or the
 * sum of many. The type name is translated first, because it decides whether `log` is parsed as a
 * battle log or as a report; the part not chosen keeps its defaults. Chests come in two ways: a
 * single find from the fields of the answer itself, and a list under `boxs`.
 */
#include "Model/FightRecord.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/Value.h"

namespace game {
namespace {

constexpr Int kChestToKey = 10;

constexpr std::pair<std::string_view, FightType> kTypeNames[] = {
    {"pvp", FightType::Arena},  {"pvb", FightType::Boss},       {"pvt", FightType::Tower},
    {"pvf", FightType::Friend}, {"rework", FightType::Offline}, {"pvequick", FightType::Quick}};

FightType typeNamed(std::string_view name) {
    for (const auto& [known, type] : kTypeNames) {
        if (known == name) return type;
    }
    // Any name not in the table ends up here, so its answer is read as a single fight.
    return FightType::Ordinary;
}

}  // namespace

// Chests 31 to 33 map to the keys 21 to 23. Without a find `box` is 0 and this throws, so ask
// `found()` first.
Int ChestFind::key() const {
    if (box < kItemFirstChest || box > kItemLastChest) throw std::runtime_error(fmt::format("{} is no chest", box));
    return box - kChestToKey;
}

ChestFind ChestFind::from(const Value& record) {
    return {record["box"].whole(), record["boxitem"].whole(), record["boxcount"].whole()};
}

BattleStats BattleStats::from(const Value& record) {
    return {record.at(1).num(), record.at(2).num(), record.at(3).num(), record.at(4).num(), record.at(5).num()};
}

OfflineReport OfflineReport::from(const Value& record) {
    OfflineReport report{.offlinetime = record["offlinetime"].num(),
                         .battletime = record["battletime"].whole(),
                         .win = record["win"].whole(),
                         .mapid = record["mapid"].whole(),
                         .oldlv = record["oldlv"].whole(),
                         .newlv = record["newlv"].whole(),
                         .addexp = record["addexp"].whole(),
                         .addcoin = record["addcoin"].whole(),
                         .addseniorexp = record["addseniorexp"].whole(),
                         .adds1 = record["adds1"].whole(),
                         .equips = record["equips"].records<EquipRecord>()};
    // The lists hold each quality one position further on than its number, while `dropsByQuality`
    // is indexed by the number itself.
    for (Int quality = kQualityWhite; quality <= kQualityOrange; ++quality) {
        report.dropsByQuality[quality] = {record["dropequip"].at(quality + 1).whole(),
                                          record["sellequip"].at(quality + 1).whole()};
    }
    return report;
}

FightRecord FightRecord::from(const Value& record) {
    FightRecord fight{.type = typeNamed(record["type"].text()),
                      .battletime = record["battletime"].whole(),
                      .chest = ChestFind::from(record),
                      .nowmid = record["nowmid"].whole(),
                      .logid = record["logid"].whole(),
                      .boxs = record["boxs"].records<ChestFind>(),
                      .msg = record["msg"].text()};
    // Without a forecast `stat` stays unset, which differs from a forecast of zeros.
    if (!record["stat"].empty()) fight.stat = BattleStats::from(record["stat"]);
    if (fight.isReport()) {
        fight.report = OfflineReport::from(record["log"]);
    } else {
        fight.log = BattleLog::from(record["log"]);
    }
    return fight;
}

}  // namespace game
