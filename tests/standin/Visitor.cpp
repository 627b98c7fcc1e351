/*
 * Speaks the client's form protocol to a Server in the same process, without a network.
 * Construction logs in, and the uid and key from that reply go with each later command. reply(),
 * envelope() and send() each take off one more layer: text, parsed envelope, payload.
 */
#include "tests/standin/Visitor.h"

#include "engine/Url.h"
#include "standin/World.h"

namespace standin {

std::shared_ptr<const ConfigData> shippedTables() {
    static const std::shared_ptr<const ConfigData> kTables = [] {
        auto tables = std::make_shared<ConfigData>();
        tables->load(engine::Resources::besideProgram().read(kConfigDataPath));
        return tables;
    }();
    return kTables;
}

Visitor::Visitor(Server& server, const std::string& account, const std::string& password) : server(&server) {
    // Sent with uid 0 and no key, since both are known only from this reply.
    loginReply = send("loginAccount", {"local", account, password});
    uid = loginReply.at(2).whole();
    const Value& keys = loginReply.at(3);
    // An account with several characters gets a list; the key of the first is taken.
    key = (keys.isList() ? keys.at(1).at(2) : keys).text();
}

std::string Visitor::reply(const std::string& command, const Value::List& params) const {
    const std::string body = engine::encodeForm(
        {{"func", command}, {"uid", std::to_string(uid)}, {"uidkey", key}, {"param", Value::list(params).dump()}});
    return server->handle(kCommandPath, "", body);
}

Value Visitor::envelope(const std::string& command, const Value::List& params) const {
    return Value::parse(reply(command, params));
}

Value Visitor::send(const std::string& command, const Value::List& params) const {
    const Value reply = envelope(command, params);
    // Checks the envelope only, so a refusal by a handler passes through for the caller to judge.
    EXPECT_EQ(reply.at(1).whole(), 1) << command << ": " << reply.dump();
    return reply.at(2);
}

Character& Visitor::ledger() const {
    return server->world().edit(uid);
}

Visitor StandinTest::newcomer(const std::string& name, Int job) {
    const Visitor visitor(server, name);
    EXPECT_EQ(visitor.send("setUinfo", {job, name, 1}).whole(), 1);
    return visitor;
}

}  // namespace standin
