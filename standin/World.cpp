/*
 * Holds accounts and characters and turns them into one value to save and back. Seeded players
 * live in a second map, made on first need; edit copies one into the saved map, and from then on
 * find and players use the copy.
 */
#include "standin/World.h"

#include <algorithm>

#include "standin/Cast.h"

namespace standin {

// The tables are kept by reference and must outlive the world. Of two records with the same id,
// emplace keeps the first.
World::World(const ConfigData& tables, const Value& saved, Int now) : tables_(tables), startTime_(now) {
    for (const Value& record : saved["accounts"].elements()) open(Account::from(record));
    for (const Value& record : saved["characters"].elements()) {
        characters_.emplace(record["uid"].whole(), Character::from(tables, record));
    }
    for (const auto& [name, state] : saved["states"].members()) states[name] = state;
}

Value World::save() const {
    Value accounts = Value::list();
    for (const auto& [name, entry] : accounts_) accounts.push(entry.save());
    Value characters = Value::list();
    for (const auto& [uid, character] : characters_) characters.push(character.save());
    return Value::object({{"accounts", accounts},
                          {"characters", characters},
                          {"states", Value::object({states.begin(), states.end()})}});
}

Account* World::account(const std::string& name) {
    const auto found = accounts_.find(name);
    return found == accounts_.end() ? nullptr : &found->second;
}

Account& World::open(Account account) {
    // Copied before the account is moved from. If the name is taken, the old account stays and the
    // new one is dropped.
    const std::string name = account.name();
    return accounts_.emplace(name, std::move(account)).first->second;
}

bool World::admits(Int uid, std::string_view key) const {
    return std::ranges::any_of(accounts_, [&](const auto& entry) {
        return std::ranges::count(entry.second.uids, uid) > 0 && entry.second.accepts(key);
    });
}

Character& World::addCharacter(Account& owner) {
    // Ids follow the highest one stored: 20007 gives 20008. Copies of seeded players have lower
    // ids, so the floor applies while only they are stored.
    const Int uid = std::max(kFirstAccountUid, characters_.empty() ? 0 : characters_.rbegin()->first + 1);
    owner.uids.push_back(uid);
    return characters_.emplace(uid, Character(tables_, uid)).first->second;
}

const Character* World::find(Int uid) const {
    if (const auto found = characters_.find(uid); found != characters_.end()) return &found->second;
    const auto found = seeded().find(uid);
    return found == seeded().end() ? nullptr : &found->second;
}

Character& World::edit(Int uid) {
    // An id in neither map makes at throw. A pointer that find gave before the copy still shows
    // the seeded original.
    if (!characters_.contains(uid)) characters_.emplace(uid, seeded().at(uid));
    return characters_.at(uid);
}

std::vector<const Character*> World::players() const {
    std::vector<const Character*> all;
    for (const auto& [uid, character] : characters_) {
        if (character.isCreated()) all.push_back(&character);
    }
    for (const auto& [uid, character] : seeded()) {
        // A seeded player that was copied has been dealt with above and would otherwise be listed
        // twice.
        if (!characters_.contains(uid)) all.push_back(&character);
    }
    std::ranges::sort(all, {}, &Character::uid);
    return all;
}

const std::map<Int, Character>& World::seeded() const {
    if (seeded_.empty()) seeded_ = seededPlayers(tables_, startTime_);
    return seeded_;
}

}  // namespace standin
