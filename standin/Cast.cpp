/*
 * Builds ready-made characters for new accounts, for the seeded population and for measuring
 * monsters. Apart from a newcomer, who gets only a purse until the class is chosen, they all pass
 * through grow(), which derives level, gear, skills and map from a Person row. Each random
 * generator made here starts from a fixed seed, so the order of the draws is part of the result:
 * an added or moved draw changes what is rolled after it. The veteran is built on top of grow() in
 * steps, some of which rely on what earlier ones left behind.
 */
#include "standin/Cast.h"

#include <algorithm>

#include "Model/Artifacts.h"
#include "Model/Elements.h"
#include "Model/PlayerBrief.h"
#include "Model/Skills.h"
#include "standin/Calendar.h"
#include "standin/Clubs.h"
#include "standin/Equipment.h"
#include "standin/Friendships.h"
#include "standin/Guides.h"
#include "standin/Mailbox.h"
#include "standin/TimedItems.h"
#include "standin/World.h"

namespace standin {
namespace {

constexpr Int kMale = 1;
constexpr Int kFemale = 2;
constexpr Int kBerserker = 4;

struct Person {
    const char* name;
    Int job;
    Int sex;
    Int level;
    const char* signature = "";
};

constexpr Int kFirstNpcUid = 1001;
// The position in the table decides the uid, here 1001 to 1010, and the uid is also the random
// seed. A row inserted in the middle gives everyone after it another id and other gear.
constexpr Person kNpcs[] = {
    {"Knappe Udo", kJobWarrior, kMale, 6},  {"Späherin", kJobHunter, kFemale, 8},   {"Novize Tim", kJobMage, kMale, 10},
    {"Torwache", kJobWarrior, kFemale, 12}, {"Wilddieb", kJobHunter, kMale, 15},    {"Moorhexe", kJobMage, kFemale, 18},
    {"Söldner", kJobWarrior, kMale, 22},    {"Falknerin", kJobHunter, kFemale, 28}, {"Hofmagier", kJobMage, kMale, 36},
    {"Gladiator", kJobWarrior, kMale, 45},
};

constexpr Person kPlayers[] = {
    {"Sigrun", kJobWarrior, kFemale, 98, "Mein Schild hat noch nie gewankt."},
    {"Falkenauge", kJobHunter, kMale, 94, "Ein Pfeil genügt."},
    {"Morgana", kJobMage, kFemale, 90, "Wissen ist Macht."},
    {"Eisenbart", kJobWarrior, kMale, 86, "Erst das Bier, dann der Boss."},
    {"Waldfee", kJobHunter, kFemale, 82, "Suche aktive Gilde!"},
    {"Zauberzahn", kJobMage, kMale, 77, "Vorsicht, heiß."},
    {"Brunhild", kJobWarrior, kFemale, 71},
    {"Nachtwind", kJobHunter, kMale, 65, "Du hörst mich nicht kommen."},
    {"Funkenflug", kJobMage, kFemale, 58, "Jeden Abend online."},
    {"Hagen", kJobWarrior, kMale, 52},
    {"Rotfuchs", kJobHunter, kFemale, 44, "Glück ist auch eine Fähigkeit."},
    {"Alrik", kJobMage, kMale, 37, "Noch ein Kampf, dann schlafe ich."},
    {"Tilda", kJobWarrior, kFemale, 30},
    {"Jorin", kJobHunter, kMale, 24, "Neu hier, freue mich über Freunde."},
    {"Minka", kJobMage, kFemale, 16, "Hallo Welt!"},
};

constexpr Person kVeteran{"Veteran", kJobWarrior, kMale, 85, "Ich habe schon alles gesehen."};
// Final amounts, not additions: giveEveryItem() tops up or cuts down to them.
constexpr std::pair<Int, Int> kVeteranWealth[] = {
    {kItemGold, 50'000'000},   {kItemGems, 100'000}, {kItemEssence, 500'000}, {kItemHonor, 20'000},
    {kItemReputation, 50'000}, {kItemDust, 20'000},  {kItemRuneShard, 5'000}, {kItemSmeltingPoints, 100'000}};
/// The elder is ready for an advanced class and has not chosen one.
constexpr Person kTwins[] = {{"Kastor", kJobHunter, kMale, 80}, {"Polluxa", kJobMage, kFemale, 24}};

constexpr Int kLevelsPerQuality = 18;
constexpr Int kLevelsPerStrengthening = 10;
constexpr Int kGoldPerLevel = 2000;
constexpr Int kStartingGold = 1000;
constexpr Int kStartingGems = 200;

// Sets the wearer directly, without the checks of Character::wear() and without emptying the slot,
// so the slot must still be free.
void wearNew(Character& character, EquipRecord piece) {
    piece.euser = kWornByPlayer;
    character.keep(std::move(piece));
}

/// Brings a blank character to the person's level, with the gear and skills that are usual there.
void grow(Character& character, const Person& person, Random& random) {
    const ConfigData& tables = *character.tables;
    character.uname = person.name;
    character.sig = person.signature;
    character.ujob = person.job;
    character.sex = person.sex;
    // The level is not assigned but follows from the experience: add() raises ulv step by step and
    // recruits the companions. The gear and skills below depend on both having happened.
    character.add(kItemExperience, tables.cfg_userlv.at(person.level).allexp);
    character.ucoin = kGoldPerLevel * person.level;
    character.ug = kStartingGems;
    for (const auto& [mid, map] : tables.cfg_map) {
        // The last map in table order that qualifies wins. The comparison is strict, so a map
        // whose minlv equals the level is not reached yet, and without a match both fields keep
        // their default of 1.
        if (map.minlv < person.level) character.umid = character.nowmid = mid;
    }

    // Level 45 gives quality 45 / 18 = 2 and, below, a strengthening of 45 / 10 = 4. The cap keeps
    // high levels from going past orange.
    const Int quality = std::min(person.level / kLevelsPerQuality, kQualityOrange);
    for (const Int slot : kSlots) {
        EquipRecord piece = rollPiece(tables, random, person.level, quality, {slot, person.job});
        piece.uplv = person.level / kLevelsPerStrengthening;
        wearNew(character, piece);
    }

    SkillSet skills = character.unlockedSkills();
    const Int slots = skillSlotCount(person.level, 0);
    // The skills come earliest first, so the cut drops those unlocked last. Taking the smaller
    // number also keeps resize() from padding the set with zeros when there are more slots than
    // skills.
    skills.resize(std::min(slots, std::ssize(skills)));
    character.skill = character.pvpskill = character.cvcskill = character.bossskill = skills;
    if (!character.partners.empty()) character.partnerid = character.partners.front()["partnerid"].whole();
}

Character inhabitant(const ConfigData& tables, Int uid, const Person& person, Int now) {
    // Seeding with the uid makes each inhabitant independent of the others and the same in every
    // run, except for lastSeen, which moves with the current time.
    Random random(uid);
    Character character(tables, uid);
    grow(character, person, random);
    // About half count as seen just now, the others between one hour and three days ago.
    character.lastSeen = now - (random.chance(0.5) ? 0 : random.between(kHour, 3 * kDay));
    // Computer opponents end here, without league, VIP level or title.
    if (uid < kFirstHumanUid) return character;

    character.gid = kLeagues[uid % kLeagues.size()];
    // Paying exactly the threshold of the rolled level lets addVipProgress() set vip and vippay
    // consistently. A level 98 player rolls 0 to 9, a level 16 player 0 or 1.
    character.addVipProgress(tables.cfg_vip.orBlank(random.between(0, person.level / 10)).pay);
    character.nowchid = random.pick(tables.cfg_chenghao).first;
    character.titles = {character.nowchid};
    enrolSeededPlayer(character);
    return character;
}

/// Turns the worn gear into enchanted artifacts with gems.
void ennobleGear(Character& veteran, Random& random) {
    constexpr Int kUpLv = 10;
    constexpr Int kTier = 3;
    constexpr Int kGemLevel = 5;
    const ConfigData& tables = *veteran.tables;
    // Goes over all pieces owned, not only the worn ones, so it has to run before the bag is
    // filled.
    for (auto& [eid, piece] : veteran.equips) {
        // With every piece at 10, the set level that gearProps() works out is 10 as well, so all
        // three artifact tiers count.
        piece.uplv = kUpLv;
        // Ids are handed out in sequence, so the pieces alternate between the two kinds, starting
        // with a double artifact for id 1.
        piece.advp = artifactCode(piece.etype, eid % 2 == 1 ? Artifact::Double : Artifact::Single);
        piece.advlv = kTier;
        piece.advexp = rankBounds(piece).lo;
        for (const Int socket : {1, 2}) setGem(tables, piece, socket, gemId(socket, kGemLevel));
        // Gem 0 stands for an empty socket, so the third one is left to be filled.
        setGem(tables, piece, 3, 0);
        // A slot without a row in cfg_enchant leaves its piece unenchanted.
        if (const auto kinds = tables.cfg_enchant.find(piece.etype); kinds != tables.cfg_enchant.end()) {
            piece.encp = kinds->second.begin()->first;
            piece.enclv = random.between(1, 4);
        }
    }
}

/// Every quality in every slot, and some artifacts, strengthened, socketed and locked pieces.
void fillBag(Character& veteran, Random& random) {
    const ConfigData& tables = *veteran.tables;
    for (const Int slot : kSlots) {
        for (Int quality = kQualityWhite; quality < kQualityOrange; ++quality) {
            // No class is wished for here, and the level lies up to 20 below the veteran's, so
            // that at level 85 the pieces range from 65 to 85.
            veteran.keep(rollPiece(tables, random, veteran.ulv - random.between(0, 20), quality, {slot}));
        }
        veteran.keep(rollPiece(tables, random, veteran.ulv, kQualityOrange, {slot, veteran.ujob}));
    }
    // Returns the stored piece, not a copy, so that the calls below can still change it in the
    // bag.
    const auto special = [&](Int slot, Int quality, Artifact artifact = Artifact::None) -> EquipRecord& {
        return veteran.keep(rollPiece(tables, random, veteran.ulv, quality, {slot, veteran.ujob, artifact}));
    };
    for (const Int slot : kPartnerSlots) special(slot, kQualityOrange, Artifact::Single);
    for (const Int slot : {kSlotWeapon, kSlotRing}) special(slot, kQualityOrange, Artifact::Double);
    special(kSlotHelmet, kQualityPurple).uplv = 3;
    // sell() refuses this piece for its lock and the amulet below for its gem.
    special(kSlotBoots, kQualityPurple).lock = 1;
    setGem(tables, special(kSlotAmulet, kQualityPurple), 1, gemId(kPropStamina, 2));
}

void giveEveryItem(Character& veteran, Int now) {
    constexpr Int kPlenty = 200;
    constexpr Int kFew = 12;
    constexpr Int kTimed = 3;
    for (const auto& [itemid, item] : veteran.tables->cfg_item) {
        if (item.type == kItemTypeTimed) {
            veteran.addTimeItem(timeItem(itemid, kTimed, now + 30 * kDay));
        } else if (item.type == kItemTypeRune) {
            // Runes of other classes are left out.
            if (runeJob(itemid) == veteran.ujob) veteran.add(itemid, kFew);
        } else if (itemid != kItemExperience && itemid != kItemEquipment) {
            // Experience would raise the level through add(), and equipment exists only as single
            // pieces with ids, so neither may be added as a count.
            veteran.add(itemid, item.type == kItemTypeGem ? kFew : kPlenty);
        }
    }
    // Adding the difference makes the total exact, whatever grow() and the loop gave before. Of
    // 50,000,000 gold, the 170,000 from grow() at level 85 are already there and are not added
    // again.
    for (const auto& [itemid, count] : kVeteranWealth) veteran.add(itemid, count - veteran.count(itemid));
}

void giveBuffs(Character& veteran, Int now) {
    for (const TimeItem& item : veteran.timeItems) {
        if (!item.isBuff()) continue;
        // The number of buffs given so far serves as the offset in days: the first is reckoned
        // from now, the second from a day later, and so on.
        const Int extension = std::ssize(veteran.buffs) * kDay;
        veteran.buffs.push_back(buffOf(*veteran.tables, item.itemid, now + extension));
    }
}

void makeVeteran(Character& veteran, Random& random, Int now) {
    constexpr Int kVip = 10;
    constexpr Int kBagSize = 150;
    constexpr Int kElementLevel = 5;
    constexpr Int kTowerFloorsBeaten = 17;
    constexpr Int kMedalExperience = 2100;
    constexpr std::size_t kTitles = 4;
    const ConfigData& tables = *veteran.tables;
    grow(veteran, kVeteran, random);
    // The order matters: at this point the veteran owns only the worn gear from grow(), and
    // fillBag() adds pieces that must stay as rolled.
    ennobleGear(veteran, random);
    fillBag(veteran, random);
    // Dresses the companion that grow() made the active one, again by setting the wearer directly.
    for (const Int slot : {kSlotWeapon, kSlotChest}) {
        veteran.keep(rollPiece(tables, random, veteran.ulv, kQualityBlue, {slot, kJobWarrior})).euser =
            veteran.partnerid;
    }
    giveEveryItem(veteran, now);
    veteran.bag = kBagSize;
    veteran.addVipProgress(tables.cfg_vip.at(kVip).pay);
    veteran.gid = kLeagues.front();
    veteran.senior = kBerserker;
    veteran.states["tower"] = kTowerFloorsBeaten;
    veteran.seniorexp = kMedalExperience;
    for (const Int kind : kElements) {
        veteran.element[kind] = kElementLevel;
        veteran.add(shardItem(kind), 2 * kShardsGiven);
    }
    for (const auto& [chid, title] : tables.cfg_chenghao) {
        // Takes the first four titles in table order. The assignment inside the call leaves the
        // last of them as the one shown.
        if (veteran.titles.size() < kTitles) veteran.titles.push_back(veteran.nowchid = chid);
    }
    // Reads the timed items, so it must follow giveEveryItem().
    giveBuffs(veteran, now);
    giveSampleMail(veteran, now);
    giveSampleFriends(veteran, now);
    markGuidesSeen(veteran);
}

}  // namespace

void furnishAccount(World& world, Account& account, Int now) {
    Random random(kVeteran.level);
    if (account.name() == "veteran") {
        makeVeteran(world.addCharacter(account), random, now);
    } else if (account.name() == "zwilling") {
        // Both twins draw from the same generator, so the gear of the second depends on the draws
        // for the first.
        for (const Person& twin : kTwins) grow(world.addCharacter(account), twin, random);
    } else {
        // The purse comes first, since the client does not reload the player after the class choice.
        Character& newcomer = world.addCharacter(account);
        newcomer.ucoin = kStartingGold;
        newcomer.ug = kStartingGems;
    }
}

// The class must be chosen by now, because the pieces are rolled for ujob.
void giveStartingKit(Character& character, Random& random) {
    sendWelcomeMail(character);
    for (const Int slot : {kSlotWeapon, kSlotChest}) {
        wearNew(character, rollPiece(*character.tables, random, 1, kQualityWhite, {slot, character.ujob}));
    }
}

std::map<Int, Character> seededPlayers(const ConfigData& tables, Int now) {
    std::map<Int, Character> players;
    // uid is a copy that counts up along the table. emplace() keeps the entry already there, so
    // the two id ranges must not overlap.
    const auto settle = [&](Int uid, std::span<const Person> persons) {
        for (const Person& person : persons) {
            players.emplace(uid, inhabitant(tables, uid, person, now));
            ++uid;
        }
    };
    settle(kFirstNpcUid, kNpcs);
    settle(kFirstHumanUid + 1, kPlayers);
    return players;
}

Character typicalCharacter(const ConfigData& tables, Int level) {
    Random random(1);
    Character character(tables, 0);
    // grow() looks the level up with at(), so it is clamped to the table: 0 becomes 1, and a level
    // above the highest row becomes that row's. The fixed seed gives the same warrior for the same
    // level each time.
    grow(character, {"", kJobWarrior, kMale, std::clamp(level, Int{1}, tables.cfg_userlv.highestId())}, random);
    return character;
}

}  // namespace standin
