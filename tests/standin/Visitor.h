#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Resources.h"
#include "standin/Character.h"
#include "standin/Server.h"

namespace standin {

/// The shipped tables, read once for all tests.
std::shared_ptr<const ConfigData> shippedTables();

/// Talks to a stand-in as a logged-in client would, without being one.
class Visitor {
public:
    Visitor(Server& server, const std::string& account, const std::string& password = "geheim");

    /// The whole reply, as it was sent.
    std::string reply(const std::string& command, const Value::List& params = {}) const;
    /// The whole reply.
    Value envelope(const std::string& command, const Value::List& params = {}) const;
    /// The payload; the test fails on a server error.
    Value send(const std::string& command, const Value::List& params = {}) const;
    Character& ledger() const;

    Server* server;
    Value loginReply;
    Int uid = 0;
    std::string key;
};

class StandinTest : public testing::Test {
protected:
    /// A new account with a character of that class.
    Visitor newcomer(const std::string& name, Int job = kJobWarrior);

    engine::VirtualClock clock{1'800'000'000};
    engine::Resources resources{{}};
    Server server{clock, resources, {.tables = shippedTables()}};
};

}  // namespace standin
