/*
 * Covers drawing, fusing and exchanging runes. Random runes come from grantRune, which picks among
 * those of one grade for the caller's class. Shards link the two ends: failed fusions yield them
 * and exchanges spend them.
 */
#include "Model/Runes.h"

#include "Model/Skills.h"
#include "standin/Call.h"

namespace standin {
namespace {

constexpr Int kFusionFailed = 2;
constexpr Int kBonusGrade = 3;
// The weights add up to 100 and so read as percentages: 55 for grade 1, down to 1 for grade 5. The
// index drawn counts from 0, hence the + 1 in drawRune.
constexpr std::array<Int, kTopGrade> kGradeWeights{55, 28, 12, 4, 1};
/// What each rune of a failed fusion leaves, by grade.
constexpr FixedTable<Int, kTopGrade> kPiecesLeft{{{1, 3}, {2, 10}, {3, 30}, {4, 90}, {kTopGrade, kPiecesPerTopRune}}};

ItemStack grantRune(Call& call, Int grade) {
    return call.grant(call.random.pick(runesOfGrade(call.tables, call.me.ujob, grade)), 1);
}

ItemStack drawRune(Call& call) {
    return grantRune(call, call.random.weighted(kGradeWeights) + 1);
}

Int tenDrawsMade(Call& call) {
    return call.state("runes")["tenDraws"].whole();
}

bool isRune(const Call& call, Int itemid) {
    return call.tables.cfg_item.orBlank(itemid).type == kItemTypeRune;
}

Value counters(Call& call) {
    return ok(call.successesToday("buyFuwenOnce"), tenDrawsMade(call), call.me.count(kItemRuneShard));
}

Value drawOne(Call& call) {
    call.pay(kItemGems, singleDrawPrice(call.successesToday("buyFuwenOnce")));
    return ok(listOf(drawRune(call)));
}

Value drawTen(Call& call) {
    // The price follows the ten-draws made before this one, so it must be worked out before the
    // counter is raised.
    call.pay(kItemGems, tenDrawPrice(tenDrawsMade(call)));
    addTo(call.state("runes"), "tenDraws", 1);
    // The grade 3 rune comes on top of the kRunesPerTenDraw random ones.
    std::vector<ItemStack> runes{grantRune(call, kBonusGrade)};
    for (Int drawn = 0; drawn < kRunesPerTenDraw; ++drawn) runes.push_back(drawRune(call));
    return ok(runes);
}

Value runesByGrade(Call& call) {
    std::vector<Int> runes;
    for (const auto& [itemid, count] : call.me.items) {
        if (!isRune(call, itemid) || runeGrade(itemid) != call.whole(1)) continue;
        // Lists one entry per rune, but no more than can be socketed. With five sockets, stacks of
        // 3 and 4 give three and two entries, and later stacks add none.
        runes.insert(runes.end(), std::min(count, kRuneSockets - std::ssize(runes)), itemid);
    }
    return ok(runes);
}

Value fuse(Call& call) {
    const std::vector<Int> runes = splitWholes(call.text(1));
    const Int count = std::ssize(runes);
    // This check also guards runes.front() below against an empty list.
    require(count >= 1 && count <= kRuneSockets, "Setze eine bis fünf Runen ein.");
    const Int grade = runeGrade(runes.front());
    for (const Int rune : runes) {
        require(isRune(call, rune) && runeGrade(rune) == grade, "Nur Runen derselben Stufe verschmelzen.");
        // Paying one at a time makes a rune named twice cost two from the stock.
        call.pay(rune, 1);
    }
    // Each rune adds kFusionPercentPerRune to the chance. Top-grade runes have nothing above them
    // and always turn into shards. Three runes of grade 2 that fail leave 30 shards.
    const bool fused = grade < kTopGrade && call.random.between(1, 100) <= count * kFusionPercentPerRune;
    const ItemStack gained =
        fused ? grantRune(call, grade + 1) : call.grant(kItemRuneShard, count * kPiecesLeft[grade]);
    return listOf(fused ? kSuccess : kFusionFailed, listOf(gained), call.me.count(kItemRuneShard));
}

Value exchange(Call& call) {
    const Int rune = call.whole(1);
    const ItemStack price{kItemRuneShard, kRuneExchangeCost[runeGrade(rune)]};
    // A price of 0 marks a grade that cannot be exchanged; without this test such a rune would be
    // free.
    require(isRune(call, rune) && runeJob(rune) == call.me.ujob && price.count > 0, "Diese Rune gibt es hier nicht.");
    call.pay(price.itemid, price.count);
    return ok(listOf(price, call.grant(rune, 1)), call.me.count(kItemRuneShard));
}

}  // namespace

void addRunes(Router& router) {
    router.add("getFuwenInfo", counters);
    router.add("buyFuwenOnce", drawOne);
    router.add("buyFuwenTen", drawTen);
    router.add("getFuwenByLevel", runesByGrade);
    router.add("upgradeFuwen1", fuse);
    router.add("exchangeFuwen", exchange);
}

}  // namespace standin
