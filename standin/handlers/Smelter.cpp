/*
 * Turns equipment into smelting points and spends points and gems on offers and artifacts. The
 * current offers of all forge kinds share one state object, "forge", and each purchase or refresh
 * replaces only the members of its own kind. Prices are read back from the same value that is sent
 * to the player, so what is shown is what is charged. Artifacts bypass that state: they are chosen
 * from templates and have fixed prices.
 */
#include <algorithm>

#include "Model/Artifacts.h"
#include "Model/ForgeInfo.h"
#include "Model/ForgePrices.h"
#include "Model/Quality.h"
#include "standin/Call.h"
#include "standin/Picks.h"

namespace standin {
namespace {

// This is the chance for a full tray; smaller batches get their share of it.
constexpr double kBonusPieceChance = 0.2;
constexpr double kBonusDustChance = 0.3;
constexpr double kItemOfferChance = 0.25;
constexpr std::array kOfferedItems{kItemMaterial, kItemBossTicket, kItemSmallGemBag, kItemFirstDrill};
constexpr Int kItemOfferPoints = 200;
/// A plain piece costs so many times what smelting it would bring.
constexpr Int kPlainMarkup = 10;
constexpr Int kFreeRefreshes = 3;
constexpr Int kRefreshGems = 20;

Value describePiece(const EquipRecord& piece) {
    return Value::object({{"type", "equip"}, {"equip", listOf(kItemEquipment, piece)}});
}

Value describeItem(Int itemid) {
    return Value::object({{"type", "item"}, {"item", itemid}});
}

/// The members of the forge state that make up a new offer of that kind.
Value rollOffer(Call& call, ForgeKind kind) {
    const auto roll = [&call](Int quality, Artifact artifact = Artifact::None) {
        return call.rollEquipment(call.me.ulv, quality, {0, call.me.ujob, artifact});
    };
    // Each kind writes under member names of its own, which lets the offers lie side by side in
    // one object.
    if (kind == ForgeKind::Fine) return Value::object({{"equip2", roll(kQualityOrange).toValue()}});
    if (kind == ForgeKind::Master) return Value::object({{"equip3", roll(kQualityOrange, Artifact::Single).toValue()}});
    if (call.random.chance(kItemOfferChance)) {
        return with(describeItem(call.random.pick(kOfferedItems)), {{"forgeneed", kItemOfferPoints}});
    }
    const Int quality = call.random.between(kQualityBlue, kQualityPurple);
    // The price follows the quality rolled: a piece that would bring 50 points when smelted costs
    // 500.
    return with(describePiece(roll(quality)), {{"forgeneed", kPlainMarkup * getRonglianValue(quality)}});
}

void renewOffer(Call& call, ForgeKind kind) {
    Value& offers = call.state("forge");
    offers = with(offers, rollOffer(call, kind).members());
}

// The first call rolls an offer of every kind. The counters and the time are added to the reply
// only and not stored, so they are current on each call. After one refresh "resettime" is 2; after
// five it is 0, not -2.
Value forgeState(Call& call) {
    if (call.state("forge").absent()) {
        for (const ForgeKind kind : kForgeKinds) renewOffer(call, kind);
    }
    return with(call.state("forge"), {{"forgepoint", call.me.forgepoint},
                                      {"forgets", call.now},
                                      {"dz3", call.daily("masterPieces")},
                                      {"resettime", std::max(kFreeRefreshes - call.daily("forgeRefreshes"), Int{0})},
                                      {"refreshcost", kRefreshGems}});
}

// The number comes from the request and the cast accepts any value, so the check must follow it.
// Plain is refused here because it has commands of its own.
ForgeKind namedKind(const Call& call) {
    const auto kind = static_cast<ForgeKind>(call.whole(1));
    require(kind == ForgeKind::Fine || kind == ForgeKind::Master, "Dieses Angebot gibt es nicht.");
    return kind;
}

// The price is taken from the state before the counter goes up: with two refreshes behind them,
// the player is still charged as someone with one free refresh left. All kinds share this counter.
Value refresh(Call& call, ForgeKind kind) {
    call.pay(kItemGems, ForgeInfo::from(forgeState(call)).gemsForRefresh());
    ++call.daily("forgeRefreshes");
    renewOffer(call, kind);
    return ok(forgeState(call));
}

Value forge(Call& call, ForgeKind kind) {
    // The offer is read once and kept, because renewOffer overwrites it before the reply is built.
    const ForgeInfo info = ForgeInfo::from(forgeState(call));
    call.pay({{kItemSmeltingPoints, info.pointsFor(kind)}, {kItemGems, info.gemsFor(kind)}});
    if (info.offer(kind).equip) call.requireBagSpace();
    const ItemStack goods = call.grant(info.offer(kind));
    if (kind == ForgeKind::Master) ++call.daily("masterPieces");
    renewOffer(call, kind);
    return ok(forgeState(call), goods.equip ? describePiece(*goods.equip) : describeItem(goods.itemid));
}

Value forgeArtifact(Call& call, Artifact artifact, ArtifactPrice price) {
    const std::vector<const EquipRow*> offers = artifactTemplates(call.tables, call.me.ulv, call.me.ujob);
    // The request names only an eid, which has to be among the templates for the character's level
    // and class.
    const auto offer = std::ranges::find(offers, call.whole(1), &EquipRow::eid);
    require(offer != offers.end(), "Dieses Artefakt wird dir nicht angeboten.");
    call.requireBagSpace();
    call.pay({{kItemReputation, price.reputation}, {kItemSmeltingPoints, price.points}});
    EquipRecord piece = makePiece(**offer, kQualityOrange, call.random);
    // The code depends on the type of the piece as well as on the artifact, so it can be set only
    // once the piece is made.
    piece.advp = artifactCode(piece.etype, artifact);
    piece.advlv = 1;
    return ok(call.me.keep(piece), price.points);
}

Value delEquipnew(Call& call) {
    const std::vector<EquipRecord> pieces = usePicksUp(call.me, {PickMode::Smelt}, call.text(1));
    Int points = 0;
    for (const EquipRecord& piece : pieces) points += getRonglianValue(piece.star);
    call.grant(kItemSmeltingPoints, points);

    Value bonusPieces = Value::list();
    // Half a tray gives a chance of 10 percent, a full one 20. An empty batch has a chance of 0,
    // which matters because the next step picks from the batch.
    if (call.random.chance(kBonusPieceChance * static_cast<double>(pieces.size()) / kTraySize)) {
        // The bonus is one quality above a randomly picked smelted piece, but never above orange,
        // so a batch of better pieces tends to bring a better bonus.
        const Int quality = std::min(call.random.pick(pieces).star + 1, kQualityOrange);
        bonusPieces.push(listOf(kItemEquipment, call.me.keep(call.rollEquipment(call.me.ulv, quality))));
    }
    std::vector<ItemStack> items;
    if (const Int essence = essenceSpentOn(pieces); essence > 0) items.push_back({kItemEssence, essence});
    // Dust comes one for each smelted piece: a batch of six brings six or none.
    if (call.random.chance(kBonusDustChance)) items.push_back({kItemDust, std::ssize(pieces)});
    return ok(points, bonusPieces, Value::list(), call.grantAll(items));
}

}  // namespace

void addSmelter(Router& router) {
    router.add("delEquipnew", delEquipnew);
    router.add("getForgeInfonew", [](Call& call) { return ok(forgeState(call)); });
    router.add("resetForgenew", [](Call& call) { return refresh(call, ForgeKind::Plain); });
    router.add("resetForgenew2", [](Call& call) { return refresh(call, namedKind(call)); });
    router.add("dazaoForgeEquip", [](Call& call) { return forge(call, ForgeKind::Plain); });
    router.add("dazaoForgeEquip2", [](Call& call) { return forge(call, namedKind(call)); });
    router.add("dazaoAdvEquip", [](Call& call) { return forgeArtifact(call, Artifact::Single, kSingleArtifactPrice); });
    router.add("dazaoAdv2Equip",
               [](Call& call) { return forgeArtifact(call, Artifact::Double, kDoubleArtifactPrice); });
}

}  // namespace standin
