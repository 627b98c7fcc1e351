/*
 * Converts an owned piece between its record and the struct, and unpacks its two encoded fields,
 * the gem list and the artifact code. The property tables and scores stay out of both conversions,
 * so a piece fresh from a record has them empty or 0 until updateEquipInfo has run.
 */
#include "Model/EquipRecord.h"

#include <algorithm>

#include "base/Value.h"

namespace game {

EquipRecord EquipRecord::from(const Value& record) {
    return {
        .eid = record["eid"].whole(),
        .ceid = record["ceid"].whole(),
        .etype = record["etype"].whole(),
        .euser = record["euser"].whole(),
        .star = record["star"].whole(),
        .lv = record["lv"].whole(),
        .uplv = record["uplv"].whole(),
        .ejob = record["ejob"].whole(),
        .p1 = record["p1"].whole(),
        .p1value = record["p1value"].num(),
        .p2 = record["p2"].whole(),
        .p2value = record["p2value"].num(),
        .pstr = record["pstr"].text(),
        .sock = record["sock"].whole(),
        .gemstr = record["gemstr"].text(),
        .advp = record["advp"].whole(),
        .advlv = record["advlv"].whole(),
        .advexp = record["advexp"].whole(),
        .encp = record["encp"].whole(),
        .enclv = record["enclv"].whole(),
        .lock = record["lock"].whole(),
    };
}

Value EquipRecord::toValue() const {
    return Value::object({{"eid", eid},     {"ceid", ceid},       {"etype", etype},   {"euser", euser},
                          {"star", star},   {"lv", lv},           {"uplv", uplv},     {"ejob", ejob},
                          {"p1", p1},       {"p1value", p1value}, {"p2", p2},         {"p2value", p2value},
                          {"pstr", pstr},   {"sock", sock},       {"gemstr", gemstr}, {"advp", advp},
                          {"advlv", advlv}, {"advexp", advexp},   {"encp", encp},     {"enclv", enclv},
                          {"lock", lock}});
}

std::vector<Int> EquipRecord::gems() const {
    std::vector<Int> ids = splitWholes(gemstr);
    // The socket count rules, not the length of the text: missing places are filled with 0 and
    // surplus ones are cut. With 3 sockets, "7,0" becomes 7, 0, 0. The clamp keeps a negative
    // count from becoming a huge size.
    ids.resize(std::clamp(sock, Int{0}, kMaxSockets));
    return ids;
}

std::vector<Int> EquipRecord::artifactProps() const {
    // Must be tested first, because a double artifact also passes isAdvEquip. The code 7012 gives
    // 12, then 7.
    if (isAdv2Equip()) return {advp % kDoubleArtifact, advp / kDoubleArtifact};
    if (isAdvEquip()) return {advp};
    return {};
}

}  // namespace game
