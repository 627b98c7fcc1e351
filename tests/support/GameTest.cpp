/*
 * Prepares replies in the constructor so that a client can get from the server list into the game
 * without a server. The player's record is kept as JSON text, and changing it scripts the replies
 * to both commands that carry it. Changes meant for the entry must be made before `enterGame`.
 */
#include "tests/support/GameTest.h"

namespace game {
namespace {

constexpr const char* kServer =
    R"({"index":1,"name":"Drachenfels","state":1,"url":"http://game.test/game","chatserver":"chat.test:7000"})";

// Fields in `fields` replace those of the same name and new ones are added; both texts must be
// JSON objects.
std::string withFields(const std::string& record, const std::string& fields) {
    Value changed = Value::parse(record);
    for (const auto& [key, value] : Value::parse(fields).members()) changed.set(key, value);
    return changed.dump();
}

}  // namespace

GameTest::GameTest()
    : uinfo_(R"({"uid":10500,"uname":"Held","ulv":50,"uexp":0,"ucoin":1000000,"ug":5000,"sex":1,"ujob":1,"bag":50,
                 "umid":5,"nowmid":3,"zhanli":5000,"pvb":3,"pvp":5,"vip":3})") {
    server.onRaw("serverlist", fmt::format(R"({{"currentVersion":"3.0.10","allsid":"1","serverlist":[{}]}})", kServer));
    server.onRaw("serverlistdetail", fmt::format(R"({{"serverlist":[{}]}})", kServer));
    server.onRaw("servernews", R"({"news":[]})");
    server.on("loginAccount", R"([1,10500,"key"])");
    server.on("getServerTime", fmt::format("[1,{},1]", wholePart(kStartTime + 1)));
    server.on("getEquip", R"([1,{"ep":"","skill":"","element":"","partnerid":0}])");
    server.on("logout", "[1]");
    server.hold("pve");
    setBag("[]");
    // No field changes here; the call registers the starting record as a reply.
    setUinfo("{}");
}

void GameTest::enterGame() {
    reachLoginScreen();
    logIn();
    reachHub();
    // What a test finds from here on was sent or played after the entry.
    server.forgetSent();
    audio.effects.clear();
}

void GameTest::setUinfo(const std::string& fields) {
    // The changed record is stored, so calls add up: setting "ulv" and later "vip" keeps both.
    uinfo_ = uinfo(fields);
    for (const char* command : {"login", "getUinfo"}) server.on(command, "[1,0," + uinfo_ + "]");
}

std::string GameTest::uinfo(const std::string& fields) const {
    return withFields(uinfo_, fields);
}

void GameTest::setBag(const std::string& pieces, const std::string& items, const std::string& timedItems) {
    server.on("getBag", fmt::format("[1,{},{},{}]", pieces, items, timedItems));
}

std::string GameTest::piece(Int eid, const std::string& fields) {
    return withFields(fmt::format(R"({{"eid":{},"ceid":1103,"etype":1,"euser":0,"star":1,"lv":10,"uplv":0,"ejob":1,
        "p1":10,"p1value":30,"p2":11,"p2value":60,"pstr":"1|5","sock":0,"gemstr":"","encp":16}})",
                                  eid),
                      fields);
}

}  // namespace game
