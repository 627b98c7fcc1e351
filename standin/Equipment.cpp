/*
 * Creates pieces of equipment from templates, changes their gems and works out what they sell for.
 * rollPiece runs the whole path: pickTemplate chooses a row, makePiece fills in the values with
 * rollAttributes, and the artifact code comes last. The attributes live in the piece as text, so
 * setGem parses them, changes them and writes them back.
 */
#include "standin/Equipment.h"

#include <algorithm>

#include "Model/Artifacts.h"
#include "Model/Formulas.h"

namespace standin {
namespace {

constexpr Int kBaseGold = 10;
constexpr Int kGoldPerLevel = 4;
constexpr Int kLevelsPerEssence = 5;
constexpr Int kDustPerEnchantmentLevel = 5;

}  // namespace

const EquipRow& pickTemplate(const ConfigData& tables, Random& random, Int level, const PieceWish& wish) {
    const Int slot = wish.slot != 0 ? wish.slot : random.pick(kSlots);
    std::vector<const EquipRow*> best;
    for (const auto& [eid, row] : tables.cfg_equip) {
        if (row.etype != slot || row.lv > std::max(level, Int{1})) continue;
        if (wish.job != kJobAny && row.ejob != kJobAny && row.ejob != wish.job) continue;
        // Keeps only the highest level met so far. For level 12, rows of 5, 10, 10 and 15 leave
        // both 10s: the first 10 clears the 5, and 15 was skipped above.
        if (!best.empty() && row.lv > best.front()->lv) best.clear();
        if (best.empty() || row.lv == best.front()->lv) best.push_back(&row);
    }
    return *random.pick(best);
}

EquipRecord makePiece(const EquipRow& row, Int quality, Random& random) {
    return {.ceid = row.eid,
            .etype = row.etype,
            .star = quality,
            .lv = row.lv,
            .ejob = row.ejob,
            .p1 = row.p1,
            .p1value = static_cast<double>(random.between(toint(row.p1min), toint(row.p1max))),
            .p2 = row.p2,
            .p2value = row.p2min,
            .pstr = rollAttributes(random, row.lv, quality).text(),
            .encp = kNoEnchantment};
}

EquipRecord rollPiece(const ConfigData& tables, Random& random, Int level, Int quality, const PieceWish& wish) {
    EquipRecord piece = makePiece(pickTemplate(tables, random, level, wish), quality, random);
    // Uses the slot of the finished piece, as the wish may hold 0 for any.
    piece.advp = artifactCode(piece.etype, wish.artifact);
    piece.advlv = piece.isAdvEquip() ? 1 : 0;
    return piece;
}

PropTable rollAttributes(Random& random, Int level, Int quality) {
    std::vector<Int> unused(kAttributes.begin(), kAttributes.end());
    PropTable attributes;
    // Each attribute is drawn once at most, so a quality above their number adds nothing. At level
    // 20 the bounds of a value are 6 and 13.
    for (Int rolled = 0; rolled < quality && !unused.empty(); ++rolled) {
        const Int attribute = random.pick(unused);
        std::erase(unused, attribute);
        attributes.set(attribute, random.between(1 + level / 4, 3 + level / 2));
    }
    return attributes;
}

Int artifactCode(Int slot, Artifact artifact) {
    if (artifact == Artifact::None) return 0;
    return artifact == Artifact::Double ? getAdvPros2(slot) : getAdvPros(slot);
}

void setGem(const ConfigData& tables, EquipRecord& piece, Int socket, Int gem) {
    piece.sock = std::max(piece.sock, socket);
    std::vector<Int> gems = piece.gems();
    PropTable attributes = PropTable::parse(piece.pstr);
    // The share of the old gem goes out before the new one comes in: 30 with a gem of 10 becomes
    // 35 with one of 15.
    if (const GemRow* old = tables.cfg_gem.find(gems.at(socket - 1))) attributes.add(old->type, -old->value);
    if (const GemRow* added = tables.cfg_gem.find(gem)) attributes.add(added->type, added->value);
    gems.at(socket - 1) = gem;

    PropTable remaining;
    // Drops attributes that only the removed gem had given.
    for (const auto& [id, value] : attributes) {
        if (value != 0) remaining.set(id, value);
    }
    piece.pstr = remaining.text();
    piece.gemstr = joinWholes(gems);
}

Proceeds saleValue(Int level, Int quality) {
    // Level 20 and quality 3 give (10 + 80) * 4 = 360 gold and 3 * (1 + 4) = 15 essence.
    return {.gold = (kBaseGold + kGoldPerLevel * level) * (quality + 1),
            .essence = quality * (1 + level / kLevelsPerEssence)};
}

Proceeds saleValue(const EquipRecord& piece) {
    Proceeds proceeds = saleValue(piece.lv, piece.star);
    // Adds the essence of each step already taken, so uplv 3 counts steps 0, 1 and 2.
    for (Int uplv = 0; uplv < piece.uplv; ++uplv) {
        proceeds.essence += getEquipUpInfo(piece.star, uplv, piece.lv, piece.etype).essence;
    }
    proceeds.dust = piece.enclv * kDustPerEnchantmentLevel;
    return proceeds;
}

}  // namespace standin
