/*
 * Carries out the calls with which a player improves equipment and gems, from strengthening and
 * enchanting to rerolled attributes, artifact ranks and sockets. A handler reads its parameters,
 * the player's state, the tables and the random source from one Call, and changes the player's
 * records in place through references. Conditions are checked with require, costs are taken with
 * call.pay, and the reply built by ok carries the changed piece or the new figures. addWorkshop
 * ties the handlers to the names of their calls.
 */
#include <algorithm>

#include "Model/Artifacts.h"
#include "Model/ClubState.h"
#include "Model/EquipPick.h"
#include "Model/ForgePrices.h"
#include "Model/Formulas.h"
#include "Model/Gems.h"
#include "Model/Unlocks.h"
#include "standin/Call.h"
#include "standin/Clubs.h"
#include "standin/Picks.h"

namespace standin {
namespace {

constexpr double kExtraPointsChance = 0.5;
constexpr Int kMostExtraPoints = 3;
constexpr double kGemUpgradeChance = 0.35;
constexpr Int kLuckPerFailure = 10;

/// The piece that the first parameter names.
EquipRecord& workpiece(Call& call) {
    EquipRecord& piece = call.me.piece(call.whole(1));
    require(!piece.isLocked(), "Die Ausrüstung ist gesperrt.");
    return piece;
}

// Builds on workpiece, so a locked artifact is refused before its kind is looked at.
EquipRecord& workedArtifact(Call& call) {
    EquipRecord& piece = workpiece(call);
    require(piece.isAdvEquip(), "Das ist kein Artefakt.");
    return piece;
}

Value upEquip(Call& call) {
    EquipRecord& piece = workpiece(call);
    require(piece.uplv < kMaxUpLv, "Die höchste Stufe ist erreicht.");
    // The price belongs to the present level, so it has to be read before uplv goes up.
    const StrengthenStep step = nextStrengthening(call.tables, piece, clubSkillBonus(call.me, kClubSkillStrengthen));
    call.pay({{kItemGold, step.gold}, {kItemEssence, step.essence}});
    ++piece.uplv;
    return ok(piece);
}

Value enchantEquip(Call& call) {
    EquipRecord& piece = workpiece(call);
    const Int kind = call.whole(2);
    const Int level = call.whole(3);
    require(call.me.ulv >= unlock::kEnchanting, "Verzaubern kannst du ab Level 30.");
    // Unknown levels are caught here too, since a level counts as existing only if its value is
    // above zero.
    require(call.tables.enchantment(piece.etype, kind).valueAt(level) > 0, "Diese Verzauberung gibt es nicht.");
    // The same kind may only be raised, while a different kind may replace the old one at any
    // level, even a lower one.
    require(kind != piece.encp || level > piece.enclv, "Die Verzauberung ist schon so stark.");
    // The world state holds the moment at which the sale ends, so the sale is on while that lies
    // in the future.
    const bool onSale = call.worldState("sales").at(kSaleEnchanting).whole() > call.now;
    const EnchantPrice price = enchantPrice(piece, level, onSale);
    call.pay({{kItemGold, price.gold}, {kItemDust, price.dust}});
    piece.encp = kind;
    piece.enclv = level;
    return ok(piece);
}

/// Deals the piece's own attribute points, and the extra ones, out anew.
Value reroll(Call& call, EquipRecord& piece, Int extraPoints) {
    require(piece.star >= kQualityBlue, "Die Ausrüstung muss mindestens blau sein.");
    const std::vector<Int> gems = piece.gems();
    // The attribute string also contains the points of the set gems. They come out before the sum
    // is taken, or they would be dealt out as the piece's own and then added again when the gems
    // go back in.
    for (Int socket = 1; socket <= std::ssize(gems); ++socket) setGem(call.tables, piece, socket, 0);

    Int points = extraPoints;
    for (const auto& [attribute, value] : PropTable::parse(piece.pstr)) points += toint(value);
    std::vector<Int> chosen;
    // Only the attributes of this roll are used. Its values are dropped, because the piece keeps
    // the points it had.
    for (const auto& [attribute, value] : rollAttributes(call.random, piece.lv, piece.star))
        chosen.push_back(attribute);
    PropTable dealt;
    // Points go out one at a time, so the total is kept: 5 and 7 points with 2 extra ones make 14
    // again. A chosen attribute that draws no point is missing from the new string.
    for (Int point = 0; point < points; ++point) dealt.add(call.random.pick(chosen), 1);
    piece.pstr = dealt.text();

    for (Int socket = 1; socket <= std::ssize(gems); ++socket) setGem(call.tables, piece, socket, gems[socket - 1]);
    return ok(piece, extraPoints);
}

Value resetEquip(Call& call) {
    EquipRecord& piece = workpiece(call);
    call.pay(kItemGold, rerollGold(call.tables, piece));
    return reroll(call, piece, 0);
}

Value resetEquip2(Call& call) {
    call.pay(kItemGems, kAdvancedRerollGems);
    // About half of these rerolls add nothing, and the others add at most three points.
    const Int extraPoints = call.random.chance(kExtraPointsChance) ? call.random.between(1, kMostExtraPoints) : 0;
    return reroll(call, workpiece(call), extraPoints);
}

Value upAdvp(Call& call) {
    EquipRecord& artifact = workedArtifact(call);
    // The prey comes back as records by value, so the price, the experience and the essence to
    // return can all be worked out from it afterwards.
    const std::vector<EquipRecord> prey = usePicksUp(call.me, {PickMode::Devour, artifact.eid}, call.text(2));
    const Int gold = devourGold(call.tables, artifact, prey);
    call.pay(kItemGold, gold);
    // The bounds are read anew for each rank, so one large meal can lift the artifact by several
    // ranks.
    artifact.advexp += devourExperience(prey);
    while (artifact.advexp >= rankBounds(artifact).hi) ++artifact.advlv;
    return ok(artifact, gold, call.grant(kItemEssence, essenceSpentOn(prey)).count);
}

Value transAdvp(Call& call) {
    EquipRecord& source = workedArtifact(call);
    EquipRecord& target = call.me.piece(call.whole(2));
    require(EquipPick{PickMode::Transfer, source.eid, source.etype}.accepts(target), "Dieses Ziel passt nicht.");
    call.pay(kItemGold, transferGold(call.tables, source, target, clubSkillBonus(call.me, kClubSkillTransfer)));
    // Attribute, rank and experience change places together, because the rank bounds must fit the
    // experience. Strengthening, gems and enchantment stay with their pieces.
    std::swap(source.advp, target.advp);
    std::swap(source.advlv, target.advlv);
    std::swap(source.advexp, target.advexp);
    return ok(source, target);
}

Value openSock(Call& call) {
    EquipRecord& piece = workpiece(call);
    require(call.me.ulv >= kDrillingLevel, "Bohren kannst du ab Level 20.");
    require(piece.sock < kMaxSockets, "Alle Sockel sind offen.");
    // The price is fixed before drilling, since it is worked out from the piece as it is now.
    const ItemStack price = drillPrice(piece);
    call.pay(price.itemid, price.count);
    // Putting gem 0 into the socket after the last one opens it as an empty socket. The reply
    // therefore reads the new count from piece.sock.
    setGem(call.tables, piece, piece.sock + 1, 0);
    return ok(piece.sock, listOf(ItemStack{price.itemid, -price.count}));
}

Value onGem(Call& call) {
    EquipRecord& piece = workpiece(call);
    const Int gem = call.whole(2);
    const std::vector<Int> gems = piece.gems();
    // A 0 marks an open but empty socket, and the first one is filled. Its position counts from 0
    // and sockets count from 1, hence the + 1 below.
    const auto empty = std::ranges::find(gems, 0);
    require(isGemId(gem), "Das ist kein Juwel.");
    require(empty != gems.end(), "Es ist kein Sockel frei.");
    // The projection compares kinds rather than ids, so a gem of another grade but the same kind
    // is refused as well.
    require(std::ranges::count(gems, gemKind(gem), gemKind) == 0, "Ein Juwel dieser Art ist schon eingesetzt.");
    call.pay(gem, 1);
    setGem(call.tables, piece, empty - gems.begin() + 1, gem);
    return ok(piece);
}

Value offGem(Call& call) {
    EquipRecord& piece = workpiece(call);
    const std::vector<Int> gems = piece.gems();
    require(std::ranges::any_of(gems, isGemId), "Es ist kein Juwel eingesetzt.");
    // All gems come out in one call. The sockets stay open, and empty ones grant nothing.
    for (Int socket = 1; socket <= std::ssize(gems); ++socket) {
        if (const Int gem = gems[socket - 1]; gem != 0) call.grant(gem, 1);
        setGem(call.tables, piece, socket, 0);
    }
    return ok(piece);
}

Value upGemnew(Call& call) {
    const Int id = call.whole(1);
    // The next grade of a gem has the id that follows, so the last grade fails because id + 1 is
    // no gem.
    require(isGemId(id) && isGemId(id + 1), "Dieses Juwel lässt sich nicht weiter aufwerten.");
    const GemRow& gem = call.tables.cfg_gem.at(id);
    call.pay(kItemGold, discounted(static_cast<double>(gem.coin), clubSkillBonus(call.me, kClubSkillGemUpgrade)));
    if (gem.needid != 0) call.pay(gem.needid, gem.count);
    // Counted after the material is paid: where the material is the same gem, one more must be
    // left over to be upgraded.
    require(call.me.count(id) > 0, "Du brauchst das Juwel zusätzlich zum Material.");
    // At full luck the upgrade is certain and no random number is drawn. With a maxluck of 30,
    // three failures raise the luck from 0 to 30 and the fourth try succeeds. A failure costs gold
    // and material but not the gem itself, and the luck belongs to the player, not to one kind of
    // gem.
    if (call.me.uluck < gem.maxluck && !call.random.chance(kGemUpgradeChance)) {
        call.me.uluck += kLuckPerFailure;
        return ok(kGemUpgradeFailed, call.me.uluck);
    }
    call.me.uluck = 0;
    call.pay(id, 1);
    return ok(kGemUpgraded, id + 1, call.grant(id + 1, 1).count);
}

}  // namespace

void addWorkshop(Router& router) {
    router.add("upEquip", upEquip);
    router.add("enchantEquip", enchantEquip);
    router.add("resetEquip", resetEquip);
    router.add("resetEquip2", resetEquip2);
    router.add("upAdvp", upAdvp);
    router.add("transAdvp", transAdvp);
    router.add("openSock", openSock);
    router.add("onGem", onGem);
    router.add("offGem", offGem);
    router.add("upGemnew", upGemnew);
}

}  // namespace standin
