/*
 * Answers the configuration queries of a client: boot data, details of chosen realms, news and
 * error reports. answerConfiguration picks the reply by the query's func field, and the helpers
 * build it from constant tables, so nothing is kept between calls. Realm lists go through
 * serverEntries, which gives each known id the same command URL and chat server from the Address.
 */
#include "standin/Configuration.h"

#include <algorithm>
#include <array>

namespace standin {
namespace {

// Sent to the client as plain numbers from 0 to 5, so the order of the names must not change.
enum State : Int { kMaintenance, kNormal, kBusy, kFull, kQueue, kNew };

struct Realm {
    Int index;
    std::string_view name;
    State state;
};

/// All of them lead to the same ledger.
constexpr std::array<Realm, 7> kRealms{{
    {1, "S1 Eichenhain", kNormal},
    {2, "S2 Drachenfels", kBusy},
    {3, "S3 Nebelmoor", kFull},
    {4, "S4 Frostwacht", kMaintenance},
    {11, "S11 Sonnenküste", kQueue},
    {12, "S12 Rabenstein", kNormal},
    {13, "S13 Sternental", kNew},
}};
constexpr Int kRealmsPerGroup = 10;
// Each id must also stand in kRealms, or recentIds would drop it. The length of this list is the
// length of the list of recent servers as well.
constexpr std::array<Int, 3> kRecommended{1, 13, 2};

struct Article {
    std::string_view heading;
    std::string_view text;
};

constexpr std::array<Article, 2> kLoginNews{{
    {"Willkommen, Abenteurer!",
     "Dein Held kämpft von selbst, auch wenn du fort bist. Schau vorbei, sammle die Beute ein und fordere den "
     "nächsten Boss heraus."},
    {"So geht es los",
     "Ein neuer Name legt ein neues Konto mit deinem Passwort an. Mit dem Namen „veteran“ spielst du einen reichen "
     "Helden auf Level 85."},
}};

constexpr std::array<Article, 3> kEventNews{{
    {"Neues aus dem Königreich", "Der Server Sternental hat seine Tore geöffnet. Wir wünschen reiche Beute!"},
    {"Events", "In der Eventliste warten Belohnungen auf dich. Ein Besuch lohnt sich jeden Tag."},
    {"Tipp des Tages", "Boss-Herausforderungen und Schnellkämpfe werden täglich um 06:00 Uhr zurückgesetzt."},
}};

/// Light runs, for a dark panel.
Value textRuns(const auto& articles) {
    constexpr Int kHeadingSize = 30;
    const Value gold = Value::list({255, 204, 0});
    const Value white = Value::list({255, 255, 255});
    Value runs = Value::list();
    for (const Article& article : articles) {
        // Only headings carry a size. The heading ends its own line, and the closing breaks of the
        // text leave a gap before the next article.
        runs.push(
            Value::object({{"text", std::string(article.heading) + "\n"}, {"size", kHeadingSize}, {"color", gold}}));
        runs.push(Value::object({{"text", std::string(article.text) + "\n \n"}, {"color", white}}));
    }
    return runs;
}

Value serverEntries(const std::vector<Int>& ids, const Address& address) {
    Value entries = Value::list();
    for (const Int id : ids) {
        const auto realm = std::ranges::find(kRealms, id, &Realm::index);
        // An id from the query that names no realm is left out, so the list can be shorter than
        // asked for.
        if (realm == kRealms.end()) continue;
        entries.push(Value::object({{"index", id},
                                    {"name", realm->name},
                                    {"state", Int{realm->state}},
                                    {"url", address.url + std::string(kCommandPath)},
                                    {"chatserver", address.chat}}));
    }
    return entries;
}

/// The servers that the player used last, filled up with recommended ones.
std::vector<Int> recentIds(std::string_view recsid) {
    std::vector<Int> candidates = splitWholes(recsid);
    candidates.insert(candidates.end(), kRecommended.begin(), kRecommended.end());
    std::vector<Int> ids;
    for (const Int id : candidates) {
        // True for a known id not yet listed, since kRealms holds each id once. Candidates 3, 3,
        // 99, 1, 13, 2 give 3, 1, 13: the second 3 and 99 fail here, and 2 comes when the list is
        // full.
        const bool fresh = std::ranges::count(kRealms, id, &Realm::index) > std::ranges::count(ids, id);
        if (fresh && ids.size() < kRecommended.size()) ids.push_back(id);
    }
    return ids;
}

// The full entries cover only three realms, while allsid names all seven; a client can ask for the
// others by id with serverlistdetail.
Value bootConfiguration(const Value& query, const Address& address) {
    std::vector<Int> allIds;
    for (const Realm& realm : kRealms) allIds.push_back(realm.index);
    // There are no updates to offer, so whatever version asks is the current one.
    return Value::object({{"payurl", ""},
                          {"currentVersion", query["ver"].text()},
                          {"news", textRuns(kLoginNews)},
                          {"serverlist", serverEntries(recentIds(query["recsid"].text()), address)},
                          {"gap", kRealmsPerGroup},
                          {"allsid", joinWholes(allIds)}});
}

}  // namespace

bool isConfigurationPath(std::string_view path) {
    return path == "/k73/serverconfig.php" || path == "/k73/serverconfig_dev.php";
}

Value answerConfiguration(const Value& query, const Address& address) {
    const std::string func = query["func"].text();
    if (func == "serverlist") return bootConfiguration(query, address);
    if (func == "serverlistdetail") {
        return Value::object({{"serverlist", serverEntries(splitWholes(query["sids"].text()), address)}});
    }
    if (func == "servernews") return Value::object({{"news", textRuns(kEventNews)}});
    // Accepted with an empty object; the report itself is not read here.
    if (func == "errorLog") return Value::object();
    return Value::object({{"error", "Unbekannte Anfrage."}});
}

}  // namespace standin
