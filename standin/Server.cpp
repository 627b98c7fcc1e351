/*
 * Answers the client's requests, from the HTTP path down to the saved world. `handle` sorts them
 * by path and wraps the result in an envelope, `answerCommand` checks the login and `carryOut`
 * runs the handler on a Call. The world lives in memory and is written to the ledger after each
 * command that returns normally. There is no lock here, so requests must come one at a time, as
 * HttpFront delivers them.
 */
#include "standin/Server.h"

#include <filesystem>

#include "base/Log.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Resources.h"
#include "standin/Call.h"
#include "standin/Cast.h"
#include "standin/Form.h"
#include "standin/World.h"

namespace standin {
namespace {

// The envelope tells whether the command was processed. A refusal counts as processed, and the 0
// in its payload says no.
constexpr Int kEnvelopeError = 0;
constexpr Int kEnvelopeSuccess = 1;
constexpr std::size_t kLongestAccountName = 128;

std::shared_ptr<const ConfigData> loadTables(engine::Resources& resources) {
    auto tables = std::make_shared<ConfigData>();
    tables->load(resources.read(kConfigDataPath));
    return tables;
}

std::string ledgerFile(const std::string& dataDir) {
    return dataDir + "/ledger.json";
}

/// A ledger that cannot be read stops the server, which would otherwise overwrite it.
Value loadLedger(const std::string& dataDir) {
    const std::string file = ledgerFile(dataDir);
    // An empty `dataDir` means that nothing is loaded or saved.
    if (dataDir.empty() || !std::filesystem::exists(file)) return {};
    const Value saved = Value::parseOrAbsent(engine::readFile(file).value_or(""));
    if (!saved.isObject()) throw std::runtime_error("cannot read " + file + "; move it aside to start anew");
    return saved;
}

/// The one key, or a list of the characters when the account has several.
Value keysOf(Account& account, const World& world) {
    // One key is issued per login and shared by all characters of the account.
    const std::string key = account.issueKey();
    if (account.uids.size() == 1) return key;
    Value entries = Value::list();
    for (const Int uid : account.uids) entries.push(listOf(uid, key, world.find(uid)->uinfo()));
    return entries;
}

}  // namespace

Server::Server(const engine::Clock& clock, engine::Resources& resources, Settings settings)
    : clock_(clock), settings_(std::move(settings)), random_(settings_.seed) {
    // The tables must be there before the world, which is built from them.
    if (!settings_.tables) settings_.tables = loadTables(resources);
    world_ = std::make_unique<World>(*settings_.tables, loadLedger(settings_.dataDir), now());
    addFeatures(router_);
    save();
}

// Defined here because the unique_ptr needs the complete World to delete it.
Server::~Server() = default;

std::string Server::handle(std::string_view path, std::string_view query, std::string_view body) {
    if (isConfigurationPath(path)) return answerConfiguration(readForm(query), settings_.address).dump();
    if (path != kCommandPath) return listOf(kEnvelopeError, "Unbekannte Adresse.").dump();
    const Value form = readForm(body);
    try {
        return listOf(kEnvelopeSuccess, answerCommand(form)).dump();
    } catch (const Refusal& refusal) {
        // Gives [1, [0, reason]].
        return listOf(kEnvelopeSuccess, refusal.payload).dump();
    } catch (const std::exception& error) {
        // Logs the command and the error but not "param", which holds the password at login.
        cclog("standin: {} failed: {}", form["func"].dump(), std::string(error.what()));
        return listOf(kEnvelopeError, error.what()).dump();
    }
}

// Gives access to the account's first character without a request. From another thread, this
// belongs inside HttpFront::exclusively.
Character& Server::character(const std::string& accountName) {
    const Account* account = world_->account(accountName);
    if (!account) throw std::out_of_range("the stand-in has no account " + accountName);
    return world_->edit(account->uids.at(0));
}

Value Server::answerCommand(const Value& form) {
    const std::string command = form["func"].text();
    const Value params = Value::parseOrAbsent(form["param"].text());
    const Int uid = form["uid"].whole();
    Value payload;
    // Logging in is the one command that needs no key, as it hands the key out.
    if (command == "loginAccount") {
        payload = logIn(params.at(2).text(), params.at(3).text());
    } else {
        require(world_->admits(uid, form["uidkey"].text()), "Deine Anmeldung ist abgelaufen. Bitte melde dich neu an.");
        payload = carryOut(command, uid, params);
    }
    // An exception skips this, and a success is answered only after the save.
    save();
    return payload;
}

Value Server::logIn(const std::string& name, const std::string& password) {
    require(!name.empty() && !password.empty(), "Gib Benutzernamen und Passwort ein.");
    require(name.size() <= kLongestAccountName, "Ungültiger Benutzername");
    // An unknown name is no error: it opens a new account with the given password.
    Account* account = world_->account(name);
    if (account) {
        require(account->hasPassword(password), "Benutzername oder Passwort ist falsch.");
    } else {
        // The costly hash is used only when the account will be written to disk.
        const auto cost = settings_.dataDir.empty() ? Account::HashCost::Cheap : Account::HashCost::Real;
        account = &world_->open(Account(name, password, cost));
        furnishAccount(*world_, *account, now());
    }
    return ok(account->uids.at(0), keysOf(*account, *world_));
}

Value Server::carryOut(const std::string& command, Int uid, const Value& params) {
    const Router::Route* route = router_.find(command);
    require(route != nullptr, "Diese Funktion steht auf diesem Server leider nicht zur Verfügung.");
    // The Call comes before the next check, which needs the character it loads.
    Call call(*world_, uid, params, random_, now());
    require(call.me.isCreated() || route->needs == Router::Needs::AccountOnly, "Erstelle zuerst einen Charakter.");
    const Value payload = route->handler(call);
    // `at` counts from 1, so this reads the status that `ok` puts first. The count is raised
    // before `commit` so that it is kept with the handler's changes.
    if (payload.at(1).whole() == kSuccess) ++call.me.successesToday[command];
    // Reached whenever the handler returns, even with a payload that is not a success. Only an
    // exception leaves the changes uncommitted.
    call.commit();
    return payload;
}

void Server::save() const {
    // Writes the whole world each time, not just what has changed.
    if (!settings_.dataDir.empty()) engine::writeFileAtomically(ledgerFile(settings_.dataDir), world_->save().dump());
}

Int Server::now() const {
    return floorOf(clock_.wallTime());
}

}  // namespace standin
