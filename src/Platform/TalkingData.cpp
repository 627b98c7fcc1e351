/*
 * Sends analytics events to the native layer, all through doLogger, which picks the form by
 * platform: Android gets positional arguments with a signature, iOS a dictionary. The public
 * methods only turn their values into arguments and choose the signature.
 */
#include "Platform/TalkingData.h"

#include "Platform/PlatformAdapter.h"
#include "base/ErrorTrap.h"
#include "base/NativeLayer.h"

namespace game {
namespace {

constexpr const char* kDefaultTypeInt = "(I)V";
constexpr const char* kDefaultTypeString = "(S)V";

engine::NativeDictionary byPosition(const engine::NativeArguments& arguments) {
    engine::NativeDictionary dictionary;
    // Keys are positions counted from 1, as text: the arguments "a" and 5 become "1" = "a" and "2"
    // = 5.
    for (std::size_t i = 0; i < arguments.size(); ++i) dictionary[std::to_string(i + 1)] = arguments[i];
    return dictionary;
}

}  // namespace

void TalkingData::setAccount(const std::string& accountId) {
    doLogger("setAccount", {accountId}, kDefaultTypeString);
}

void TalkingData::setGameServer(const std::string& serverName) {
    doLogger("setGameServer", {serverName}, kDefaultTypeString);
}

void TalkingData::setLevel(Int level) {
    // Numbers are handed over as double, although the signature calls them I.
    doLogger("setLevel", {static_cast<double>(level)}, kDefaultTypeInt);
}

void TalkingData::doChargeRequest(const Order& order, const std::string& platformType) {
    doLogger("doChargeRequest",
             {order.id, order.productName, order.price, static_cast<double>(order.gems), platformType}, "(SSIIS)V");
}

void TalkingData::doLogger(const std::string& event, const engine::NativeArguments& arguments,
                           const std::string& signature) {
    NativeLayer& native = get<NativeLayer>();
    get<ErrorTrap>().run([&] {
        // Where neither platform test holds, the event ends here without a call.
        if (native.isAndroid()) native.callNativeFunc("TalkingData", event, arguments, signature);
        if (native.isIos()) native.callNativeFunc("TalkingDataLog", event, byPosition(arguments));
    });
}

}  // namespace game
