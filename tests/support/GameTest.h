#pragma once

#include "tests/support/ClientTest.h"

namespace game {

/// The real client against scripted replies. Those that lead into the game are there already; script others, or
/// other ones, with `server.on`.
class GameTest : public ClientTest {
public:
    GameTest();

    /// Plays from the start to the hub and forgets the requests sent on the way. No fight is ever answered, unless
    /// the test scripts "pve".
    void enterGame();

    /// Changes fields, given as a JSON object, of the record with which "login" and "getUinfo" answer. It starts as
    /// a level-50 warrior "Held" with id 10500, 1,000,000 gold, 5,000 gems and VIP 3.
    void setUinfo(const std::string& fields);
    /// That record with some fields changed, as JSON for a reply.
    std::string uinfo(const std::string& fields = "{}") const;
    /// What "getBag" answers at entry: JSON lists of pieces, item stacks and timed items.
    void setBag(const std::string& pieces, const std::string& items = "[]", const std::string& timedItems = "[]");
    /// A piece as JSON: an unworn green "Waldschwert" of level 10, with some fields changed.
    static std::string piece(Int eid, const std::string& fields = "{}");

private:
    std::string uinfo_;
};

}  // namespace game
