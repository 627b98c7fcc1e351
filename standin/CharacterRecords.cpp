// The forms in which a character is sent and saved.

#include "standin/Character.h"
#include "standin/Reply.h"

namespace standin {
namespace {

// Pairs a record key with the member it stands for. `save` and `from` run over the same tables, so
// a row added to one of them is written and read back without further code.
template <class T>
struct Field {
    const char* name;
    T Character::*member;
};

// clang-format off
constexpr Field<Int> kSentCounters[] = {
    {"uid", &Character::uid},           {"ujob", &Character::ujob},           {"sex", &Character::sex},
    {"ulv", &Character::ulv},           {"uexp", &Character::uexp},           {"ucoin", &Character::ucoin},
    {"ug", &Character::ug},             {"s1", &Character::s1},               {"forgepoint", &Character::forgepoint},
    {"bag", &Character::bag},           {"umid", &Character::umid},           {"nowmid", &Character::nowmid},
    {"vip", &Character::vip},           {"vippay", &Character::vippay},       {"mail", &Character::mail},
    {"uluck", &Character::uluck},       {"gid", &Character::gid},             {"cid", &Character::cid},
    {"nowchid", &Character::nowchid},   {"sellstar", &Character::sellstar},   {"selljob", &Character::selljob},
    {"senior", &Character::senior},     {"seniorexp", &Character::seniorexp}, {"seniorstar", &Character::seniorstar},
    {"pvb", &Character::pvb},           {"pvp", &Character::pvp},             {"pvbbuy", &Character::pvbbuy},
    {"pvequick", &Character::pvequick}, {"buycoin", &Character::buycoin},     {"partnerskill", &Character::partnerskill}};

// These go into `save` but not into `uinfo`. A row moved to `kSentCounters` would reach the client
// as well.
constexpr Field<Int> kPrivateCounters[] = {
    {"day", &Character::day}, {"lastEid", &Character::lastEid},
    {"lastSeen", &Character::lastSeen}, {"lastFight", &Character::lastFight}};

constexpr Field<std::string> kTexts[] = {
    {"uname", &Character::uname}, {"cname", &Character::cname}, {"sig", &Character::sig}};

// `loadout` writes these as joined text and `from` parses them back, so both directions must keep
// to the same text form.
constexpr Field<SkillSet> kSkillSets[] = {
    {"skill", &Character::skill}, {"pvpskill", &Character::pvpskill}, {"cvcskill", &Character::cvcskill},
    {"bossskill", &Character::bossskill}, {"seniorskill", &Character::seniorskill}};
// clang-format on

Value sentFields(const Character& character) {
    Value::Members members;
    for (const auto& [name, member] : kSentCounters) members.emplace_back(name, character.*member);
    for (const auto& [name, member] : kTexts) members.emplace_back(name, character.*member);
    return Value::object(std::move(members));
}

/// The `uequip` record without the sum over the gear.
Value loadout(const Character& character) {
    // An element without an entry is written with level 0, so the text has one number for each of
    // `kElements`, whatever the character has raised. `from` reads it back with
    // `parseElementLevels`.
    std::vector<Int> elements;
    for (const Int kind : kElements) elements.push_back(elementKey(kind, entryOrZero(character.element, kind)));
    Value record = Value::object({{"element", joinWholes(elements)}, {"partnerid", character.partnerid}});
    for (const auto& [name, member] : kSkillSets) record.set(name, joinWholes(character.*member));
    return record;
}

// Record members need text as their key, so a numeric key is converted on the way: item 7 with a
// count of 3 becomes the member "7" with the value 3. `from` turns item ids back into numbers,
// while the other maps keep their names as they are.
Value objectOf(const auto& map) {
    Value::Members members;
    for (const auto& [key, entry] : map) members.emplace_back(Value(key).text(), entry);
    return Value::object(std::move(members));
}

}  // namespace

// The power is worked out at each call and is not part of `sentFields`, so `save` never stores a
// figure that could grow stale.
Value Character::uinfo() const {
    return with(sentFields(*this), {{"zhanli", power()}});
}

// The gear sum is added here and not in `loadout`, because `save` shares that function and stores
// the pieces themselves instead.
Value Character::uequip() const {
    return with(loadout(*this), {{"ep", gearProps().text()}});
}

// The short form for showing a character to others. Two names differ from the full record: `exp`
// carries `uexp`, and `skill` carries `cvcskill` rather than the member called `skill`.
Value Character::brief() const {
    Value record = Value::object({{"uid", uid},
                                  {"uname", uname},
                                  {"ulv", ulv},
                                  {"ujob", ujob},
                                  {"sex", sex},
                                  {"gid", gid},
                                  {"zhanli", power()},
                                  {"sig", sig},
                                  {"exp", uexp},
                                  {"skill", joinWholes(cvcskill)}});
    // Without a club the key is left out altogether instead of being sent empty.
    if (!cname.empty()) record.set("cname", cname);
    return record;
}

// The counterpart of `from`: a key written here has to be read there under the same name, or the
// value is lost at the next load.
Value Character::save() const {
    Value pieces = Value::list();
    // The map key is dropped, since the record carries its `eid` and `from` builds the key from it
    // again.
    for (const auto& [eid, owned] : equips) pieces.push(owned.toValue());

    // Counters, texts and loadout end up side by side in one flat record, so a name may be used
    // just once across the tables and the members listed below.
    Value saved = with(sentFields(*this), loadout(*this).members());
    for (const auto& [name, member] : kPrivateCounters) saved.set(name, this->*member);
    return with(saved, {{"returning", returning},
                        {"items", objectOf(items)},
                        {"timeItems", toValue(timeItems)},
                        {"equips", pieces},
                        {"buffs", toValue(buffs)},
                        {"titles", joinWholes(titles)},
                        {"partners", Value::list(partners)},
                        {"states", objectOf(states)},
                        {"dailyStates", objectOf(dailyStates)},
                        {"dailyCounters", objectOf(dailyCounters)},
                        {"successesToday", objectOf(successesToday)}});
}

// Starts from a character that knows its tables and uid, then overwrites its members from the
// record. Derived figures such as power and gear sums are not read, because the methods above
// compute them when asked.
Character Character::from(const ConfigData& tables, const Value& saved) {
    Character loaded(tables, saved["uid"].whole());
    for (const auto& [name, member] : kSentCounters) loaded.*member = saved[name].whole();
    for (const auto& [name, member] : kPrivateCounters) loaded.*member = saved[name].whole();
    for (const auto& [name, member] : kTexts) loaded.*member = saved[name].text();
    for (const auto& [name, member] : kSkillSets) loaded.*member = parseSkillSet(saved[name].text());
    loaded.element = parseElementLevels(saved["element"].text());
    loaded.partnerid = saved["partnerid"].whole();
    loaded.returning = saved["returning"].isSet();
    loaded.timeItems = saved["timeItems"].records<TimeItem>();
    loaded.buffs = saved["buffs"].records<BuffRecord>();
    loaded.titles = splitWholes(saved["titles"].text());
    loaded.partners = saved["partners"].elements();
    // Should an `eid` occur twice, the later record replaces the earlier one.
    for (const EquipRecord& owned : saved["equips"].records<EquipRecord>()) loaded.equips[owned.eid] = owned;
    for (const auto& [itemid, count] : saved["items"].members()) loaded.items[toint(itemid)] = count.whole();
    // The club standing travels in here, under the key that Clubs.cpp uses for it.
    for (const auto& [name, state] : saved["states"].members()) loaded.states[name] = state;
    for (const auto& [name, state] : saved["dailyStates"].members()) loaded.dailyStates[name] = state;
    for (const auto& [name, count] : saved["dailyCounters"].members()) loaded.dailyCounters[name] = count.whole();
    for (const auto& [name, count] : saved["successesToday"].members()) loaded.successesToday[name] = count.whole();
    return loaded;
}

}  // namespace standin
