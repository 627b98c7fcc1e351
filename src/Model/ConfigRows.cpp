/*
 * Builds the typed rows of the configuration tables from keyed records. Whole numbers are read
 * with `whole()`, fields declared `double` with `num()` and strings with `text()`. Most rows are
 * copied field by field; buffs and enchantments also reshape their values. Lists held in other
 * strings stay unparsed, so whoever uses them must split them. The initializers have to keep the
 * declaration order of the header.
 */
#include "Model/ConfigRows.h"

#include "base/Value.h"

namespace game {

ItemRow ItemRow::from(const Value& record) {
    return {
        .itemid = record["itemid"].whole(),
        .name = record["name"].text(),
        .type = record["type"].whole(),
        .imgs = record["imgs"].whole(),
        .desc = record["desc"].text(),
    };
}

// The bounds `p1min`, `p1max` and `p2min` are read as `double`, unlike the properties `p1` and
// `p2` that they belong to, which are whole numbers.
EquipRow EquipRow::from(const Value& record) {
    return {
        .eid = record["eid"].whole(),
        .ename = record["ename"].text(),
        .lv = record["lv"].whole(),
        .etype = record["etype"].whole(),
        .ejob = record["ejob"].whole(),
        .picindex = record["picindex"].whole(),
        .p1 = record["p1"].whole(),
        .p2 = record["p2"].whole(),
        .p1min = record["p1min"].num(),
        .p1max = record["p1max"].num(),
        .p2min = record["p2min"].num(),
        .star = record["star"].whole(),
        .uplv = record["uplv"].whole(),
    };
}

// `seniorvalue` is kept as text, because it holds a property together with its value.
SkillRow SkillRow::from(const Value& record) {
    return {
        .sid = record["sid"].whole(),
        .sname = record["sname"].text(),
        .slv = record["slv"].whole(),
        .sjob = record["sjob"].whole(),
        .mp = record["mp"].whole(),
        .tips = record["tips"].text(),
        .seniorvalue = record["seniorvalue"].text(),
        .buffid = record["buffid"].whole(),
    };
}

// `isFirst` is not read from the record. It stays false until `markFirstMaps` has seen the whole
// table.
MapRow MapRow::from(const Value& record) {
    return {
        .mid = record["mid"].whole(),
        .mname = record["mname"].text(),
        .wid = record["wid"].whole(),
        .minlv = record["minlv"].whole(),
        .rate = record["rate"].num(),
    };
}

// `lv` is the table's key, and the highest one can raise `ConfigData::maxulv`.
LevelRow LevelRow::from(const Value& record) {
    return {
        .lv = record["lv"].whole(),
        .allexp = record["allexp"].whole(),
        .maxexp = record["maxexp"].whole(),
    };
}

// `vip` is the table's key, and the highest one becomes `cfg_vip_max`.
VipRow VipRow::from(const Value& record) {
    return {
        .vip = record["vip"].whole(),
        .pay = record["pay"].whole(),
        .quickpve = record["quickpve"].whole(),
        .buypvb = record["buypvb"].whole(),
        .buycoin = record["buycoin"].whole(),
        .element = record["element"].whole(),
        .shopstar = record["shopstar"].whole(),
        .plv = record["plv"].whole(),
        .boxid = record["boxid"].whole(),
        .clubdonate = record["clubdonate"].whole(),
        .pvtquick = record["pvtquick"].whole(),
        .pvbquick = record["pvbquick"].whole(),
        .clubboss = record["clubboss"].whole(),
    };
}

TitleRow TitleRow::from(const Value& record) {
    return {
        .chid = record["chid"].whole(),
        .name = record["name"].text(),
        .type = record["type"].whole(),
        .tips = record["tips"].text(),
    };
}

// `tid` also carries the floor in its last three digits: 2015 stands for floor 15. The difficulty
// comes separately from `tlv`.
TowerRow TowerRow::from(const Value& record) {
    return {
        .tid = record["tid"].whole(),
        .tlv = record["tlv"].whole(),
        .name = record["name"].text(),
        .picindex = record["picindex"].whole(),
        .skill = record["skill"].text(),
        .tips = record["tips"].text(),
        .item1 = record["item1"].whole(),
        .item2 = record["item2"].whole(),
        .item3 = record["item3"].whole(),
    };
}

// `min` and `max` take the place of an id: `buyCoinTier` searches for the row whose range holds
// the purchase number. `coin` may be a fraction, as it is an amount for each player level.
BuyCoinRow BuyCoinRow::from(const Value& record) {
    return {
        .min = record["min"].whole(),
        .max = record["max"].whole(),
        .coin = record["coin"].num(),
        .price = record["price"].whole(),
    };
}

GemRow GemRow::from(const Value& record) {
    return {
        .itemid = record["itemid"].whole(),
        .name = record["name"].text(),
        .type = record["type"].whole(),
        .value = record["value"].num(),
        .needid = record["needid"].whole(),
        .count = record["count"].whole(),
        .coin = record["coin"].whole(),
        .maxluck = record["maxluck"].whole(),
        .downto = record["downto"].whole(),
        .downnum = record["downnum"].whole(),
    };
}

ClubSkillRow ClubSkillRow::from(const Value& record) {
    return {
        .sid = record["sid"].whole(),
        .sname = record["sname"].text(),
        .sinfo = record["sinfo"].text(),
        .score = record["score"].whole(),
        .coin = record["coin"].whole(),
        .needcslv = record["needcslv"].whole(),
        .svalue = record["svalue"].num(),
    };
}

// Keyed by the map id, so the table is looked up by map and not by an id of the guardian's own.
GuardianRow GuardianRow::from(const Value& record) {
    return {
        .mid = record["mid"].whole(),
        .name = record["name"].text(),
        .minion = record["minion"].text(),
        .picindex = record["picindex"].whole(),
    };
}

WorldRow WorldRow::from(const Value& record) {
    return {
        .wid = record["wid"].whole(),
    };
}

// `svalue` is a property string here and thus read as text, while the field of the same name in
// `ClubSkillRow` is a number.
ElementRow ElementRow::from(const Value& record) {
    return {
        .eid = record["eid"].whole(),
        .ulv = record["ulv"].whole(),
        .count = record["count"].whole(),
        .coin = record["coin"].whole(),
        .svalue = record["svalue"].text(),
    };
}

// The numbered fields "bvalue1" to "bvalue5" land at the indexes 0 to 4, so the text for skill
// grade 3 is `bvalueByGrade[2]`. The plain "bvalue" is kept beside them for medal skills.
BuffRow BuffRow::from(const Value& record) {
    return {
        .bid = record["bid"].whole(),
        .bname = record["bname"].text(),
        .debuff = record["debuff"].whole(),
        .bvalue = record["bvalue"].text(),
        .bvalueByGrade = {record["bvalue1"].text(), record["bvalue2"].text(), record["bvalue3"].text(),
                          record["bvalue4"].text(), record["bvalue5"].text()},
    };
}

// The levels arrive in one string: "100|200|300" becomes three entries, of which `valueAt(2)`
// returns 200 and `valueAt(4)` returns 0. `etype` and `type` together identify the row, which is
// why `cfg_enchant` is nested by slot and then by property.
EnchantRow EnchantRow::from(const Value& record) {
    return {
        .etype = record["etype"].whole(),
        .type = record["type"].whole(),
        .des = record["des"].text(),
        .lvArr = splitWholes(record["value"].text(), '|'),
    };
}

TaskRow TaskRow::from(const Value& record) {
    return {
        .tid = record["tid"].whole(),
        .name = record["name"].text(),
        .des = record["des"].text(),
        .devote = record["devote"].whole(),
        .maxnum = record["maxnum"].whole(),
    };
}

PropertyRow PropertyRow::from(const Value& record) {
    return {
        .nid = record["nid"].whole(),
        .name = record["name"].text(),
        .ntype = record["ntype"].whole(),
        .nvalue = record["nvalue"].num(),
        .des = record["des"].text(),
    };
}

}  // namespace game
