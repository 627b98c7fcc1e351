#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "standin/Configuration.h"
#include "standin/Random.h"
#include "standin/Router.h"

namespace engine {
class Clock;
class Resources;
}  // namespace engine

namespace game {
struct ConfigData;
}

namespace standin {

struct Character;
class World;

struct Settings {
    std::uint64_t seed = 1;
    Address address;
    /// The folder of the ledger; empty keeps it in memory only.
    std::string dataDir;
    /// Tables that are loaded already; null has them read from the resources.
    std::shared_ptr<const ConfigData> tables;
};

/// The configuration endpoint and the game server, without any transport. For one thread at a time.
class Server {
public:
    /// Throws when the tables or a saved ledger cannot be read.
    Server(const engine::Clock& clock, engine::Resources& resources, Settings settings);
    ~Server();

    /// The body of the reply to an HTTP request.
    std::string handle(std::string_view path, std::string_view query, std::string_view body);

    World& world() { return *world_; }
    /// The ledger of an account's first character, which may be changed. Throws for an unknown account.
    Character& character(const std::string& accountName);
    Router& router() { return router_; }

private:
    Value answerCommand(const Value& form);
    Value logIn(const std::string& name, const std::string& password);
    Value carryOut(const std::string& command, Int uid, const Value& params);
    void save() const;
    Int now() const;

    const engine::Clock& clock_;
    Settings settings_;
    Random random_;
    Router router_;
    std::unique_ptr<World> world_;
};

}  // namespace standin
