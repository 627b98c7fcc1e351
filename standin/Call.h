#pragma once

#include <map>
#include <string>
#include <vector>

#include "Model/ItemStack.h"
#include "standin/Calendar.h"
#include "standin/Character.h"
#include "standin/Equipment.h"
#include "standin/Random.h"
#include "standin/Reply.h"
#include "standin/Router.h"

namespace standin {

class World;

/// One command being carried out. Its handler works on copies, which enter the ledger only if the handler returns.
class Call {
public:
    Call(World& world, Int uid, Value params, Random& random, Int now);
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    // The parameters, counted from 1.
    const Value& param(Int position) const { return params_.at(position); }
    Int whole(Int position) const { return param(position).whole(); }
    std::string text(Int position) const { return param(position).text(); }

    Value uinfo() const { return me.uinfo(); }
    Value uequip() const { return me.uequip(); }

    /// Refuses when the character has too little.
    void pay(Int itemid, Int count) { me.pay(itemid, count); }
    void pay(const std::vector<ItemStack>& costs);
    /// Books anything, also experience, timed items, a piece or the preview of one. Returns what the reply must
    /// carry: a piece has its id by then.
    ItemStack grant(ItemStack stack);
    ItemStack grant(Int itemid, Int count) { return grant(ItemStack{itemid, count}); }
    std::vector<ItemStack> grantAll(std::vector<ItemStack> stacks);
    /// A new piece that nobody owns yet; `me.keep` books it.
    EquipRecord rollEquipment(Int level, Int quality, const PieceWish& wish = {});
    void requireBagSpace(Int pieces = 1) const;

    /// What a feature keeps for this character; absent at first.
    Value& state(const std::string& feature) { return me.states[feature]; }
    /// The same, but absent again after each daily reset.
    Value& dailyState(const std::string& feature) { return me.dailyStates[feature]; }
    /// What a feature keeps for everyone.
    Value& worldState(const std::string& feature);
    /// A counter that is 0 again after each daily reset.
    Int& daily(const std::string& name) { return me.dailyCounters[name]; }
    /// How often the command has answered with status 1 today, not counting this call.
    Int successesToday(const std::string& command) const;

    /// Anyone's character; refuses an unknown id.
    const Character& player(Int uid) const;
    /// The same, to be changed.
    Character& editPlayer(Int uid);
    /// Everyone, the caller and the seeded players included, by ascending id.
    std::vector<const Character*> players() const;
    /// Null when nobody has that name.
    const Character* playerNamed(std::string_view name) const;

    /// Writes the copies back.
    void commit();

    const ConfigData& tables;
    Random& random;
    const Int now;
    Character me;

private:
    const Character* findPlayer(Int uid) const;

    World& world_;
    Value params_;
    std::map<Int, Character> others_;
    States worldStates_;
};

}  // namespace standin
