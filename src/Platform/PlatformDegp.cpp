/*
 * Drives the store through named calls into the native layer, whose answers come back as one
 * string of fields. A login reply fills the session fields and is passed on to Platform;
 * doGameLogin then trades them for a game login, and a refusal there starts the store login again.
 * Logging out ends in a new store login too.
 */
#include "Platform/PlatformDegp.h"

#include "Model/User.h"
#include "Net/Config.h"
#include "Platform/Platform.h"
#include "Platform/PlatformHost.h"
#include "Platform/Purchases.h"
#include "Platform/TalkingData.h"
#include "base/NativeLayer.h"

namespace game {
namespace {

constexpr const char* kPlatformClassName = "MyPlatform";
/// Turns a store account id into the analytics account id.
constexpr const char* kPlatformPrefix = "gt";
constexpr char kReplySeparator = '|';

bool isSuccess(const std::vector<std::string>& reply) {
    return !reply.empty() && reply.front() == "success";
}

}  // namespace

void PlatformDegp::doLogin() {
    const engine::NativeCallback onReply = [this](const std::string& reply) { onStoreLogin(reply); };
    get<NativeLayer>().callNativeFunc(kPlatformClassName, "PlatformLogin", {onReply}, "(I)V");
    // Only now, so that a failed call leaves no loading alert that nothing would close.
    get<PlatformHost>().showLoading();
}

void PlatformDegp::onStoreLogin(const std::string& reply) {
    get<PlatformHost>().closeLoading();
    const std::vector<std::string> parts = split(reply, kReplySeparator);
    // Needs three fields: "success|42|abc" gives account 42 and token abc, while "success|42"
    // starts the login over, without a limit on attempts.
    if (!isSuccess(parts) || parts.size() < 3) return doLogin();
    login_id = parts[1];
    login_session = parts[2];
    get<Platform>().onLoginSuccess(login_id);
}

void PlatformDegp::doGameLogin(LoginDone done) {
    // The account is copied now, because login_id may have changed when the server replies.
    // Without one the empty string does no harm: loginAccount then never calls this.
    const auto onAccepted = [this, account = login_id.value_or(""), done = std::move(done)](const GameLogin& login) {
        get<TalkingData>().setAccount(kPlatformPrefix + account);
        done(login);
    };
    loginAccount(onAccepted, [this] { doLogin(); });
}

void PlatformDegp::doLogout() {
    const engine::NativeCallback onReply = [this](const std::string&) { doLogin(); };
    get<NativeLayer>().callNativeFunc(kPlatformClassName, "PlatformLogout", {onReply}, "(I)V");
}

void PlatformDegp::doSubmitUserInfo() {
    get<NativeLayer>().callNativeFunc(kPlatformClassName, "PlatformSubmitUinfo", {serverIndex()}, "(S)V");
}

void PlatformDegp::pay(const Order& order) {
    // Holds its own copy of the order, since the caller's may be gone when the store answers. A
    // reply that does not begin with "success" is passed over.
    const engine::NativeCallback onReply = [this, order](const std::string& reply) {
        if (isSuccess(split(reply, kReplySeparator))) get<Purchases>().onChargeSuccess(order);
    };
    const auto level = static_cast<double>(get<User>().ulv);
    get<NativeLayer>().callNativeFunc(kPlatformClassName, "PlatformPay",
                                      {order.id, order.price, level, onReply, serverIndex()}, "(SIIIS)V");
}

void PlatformDegp::showPlatform() {
    get<NativeLayer>().callNativeFunc(kPlatformClassName, "PlatformCenterShow",
                                      {serverIndex(), std::to_string(get<User>().uid), Config::gameVersion}, "(SSS)V");
}

std::string PlatformDegp::serverIndex() const {
    // While no server is chosen, the index of a default ServerEntry is used.
    return std::to_string(get<User>().server.value_or(ServerEntry{}).index);
}

}  // namespace game
