/*
 * Carries out one command as a small transaction. The caller's character is copied into `me` at
 * the start; other characters and world states are copied when a handler first asks to change
 * them. Lookups prefer these copies, so a handler sees its own changes. They reach the World only
 * through commit(), so what a handler did before it threw is lost with the Call.
 */
#include "standin/Call.h"

#include "standin/TimedItems.h"
#include "standin/World.h"

namespace standin {
namespace {

constexpr Int kTimeItemDays = 7;

EquipRecord realise(const EquipPreview& preview, const ConfigData& tables, Random& random) {
    EquipRecord piece = makePiece(tables.cfg_equip.at(preview.eid), preview.pcount, random);
    if (preview.sock > 0) setGem(tables, piece, preview.sock, 0);
    piece.advp = preview.advp;
    // gearProps() counts at most advlv tiers, so an artifact left at 0 would add nothing.
    piece.advlv = piece.isAdvEquip() ? 1 : 0;
    return piece;
}

}  // namespace

Call::Call(World& world, Int uid, Value params, Random& random, Int now)
    : tables(world.tables()), random(random), now(now), me(world.edit(uid)), world_(world), params_(params) {
    me.catchUp(now);
    me.lastSeen = now;
}

void Call::pay(const std::vector<ItemStack>& costs) {
    for (const ItemStack& cost : costs) pay(cost.itemid, cost.count);
}

// A finished piece is kept as it is; without one, the preview must be set and is rolled into a
// piece here.
ItemStack Call::grant(ItemStack stack) {
    if (stack.isEquipment()) {
        return ItemStack::of(me.keep(stack.equip ? *stack.equip : realise(stack.preview.value(), tables, random)));
    }
    if (tables.cfg_item.at(stack.itemid).type == kItemTypeTimed) {
        // The end is reckoned from the next reset, not from now, so grants of the same item within
        // one game day share it and addTimeItem() merges them into one stack.
        me.addTimeItem(timeItem(stack.itemid, stack.count, nextReset(now) + kTimeItemDays * kDay));
    } else {
        me.add(stack.itemid, stack.count);
    }
    return stack;
}

std::vector<ItemStack> Call::grantAll(std::vector<ItemStack> stacks) {
    for (ItemStack& stack : stacks) stack = grant(stack);
    return stacks;
}

EquipRecord Call::rollEquipment(Int level, Int quality, const PieceWish& wish) {
    return rollPiece(tables, random, level, quality, wish);
}

void Call::requireBagSpace(Int pieces) const {
    require(me.freeBagSlots() >= pieces, "Deine Tasche ist voll.");
}

Value& Call::worldState(const std::string& feature) {
    const auto kept = world_.states.find(feature);
    // try_emplace keeps a copy made earlier in this call, so changes to it survive a second
    // request.
    return worldStates_.try_emplace(feature, kept == world_.states.end() ? Value() : kept->second).first->second;
}

Int Call::successesToday(const std::string& command) const {
    const auto found = me.successesToday.find(command);
    return found == me.successesToday.end() ? 0 : found->second;
}

const Character* Call::findPlayer(Int uid) const {
    if (uid == me.uid) return &me;
    const auto edited = others_.find(uid);
    return edited == others_.end() ? world_.find(uid) : &edited->second;
}

const Character& Call::player(Int uid) const {
    const Character* found = findPlayer(uid);
    require(found && found->isCreated(), "Diesen Spieler gibt es nicht.");
    return *found;
}

Character& Call::editPlayer(Int uid) {
    if (uid == me.uid) return me;
    Character& other = others_.try_emplace(uid, player(uid)).first->second;
    // The other player's last catch-up may lie before a reset, and the daily values would then be
    // out of date.
    other.catchUp(now);
    return other;
}

std::vector<const Character*> Call::players() const {
    std::vector<const Character*> all = world_.players();
    for (const Character*& character : all) character = findPlayer(character->uid);
    return all;
}

const Character* Call::playerNamed(std::string_view name) const {
    for (const Character* character : players()) {
        if (character->uname == name) return character;
    }
    return nullptr;
}

void Call::commit() {
    world_.edit(me.uid) = me;
    for (const auto& [uid, other] : others_) world_.edit(uid) = other;
    for (const auto& [feature, state] : worldStates_) world_.states[feature] = state;
}

}  // namespace standin
