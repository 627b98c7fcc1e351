/*
 * Counts taps on the version label, reveals the passcode box and, once the passcode passes and the
 * player confirms, drops the current login and boots again with the test flag set.
 */
#include "UI/Login/TestServerSwitch.h"

#include "Model/TestPasscode.h"
#include "Model/User.h"
#include "Net/Config.h"
#include "UI/Login/LoginUI.h"
#include "base/LoginGeneration.h"
#include "base/Settings.h"

namespace game {
namespace {

constexpr Int kTapsForTestMode = 2;

}  // namespace

void TestServerSwitch::wire(const View& loginScreen) {
    onTap(loginScreen["lbl_ver"], [this, loginScreen] { countTap(loginScreen.field("txt_passcode")); });
}

void TestServerSwitch::countTap(TextField& passcode) {
    // The count is reset only by the switch itself, so after the second tap every further one
    // tests the passcode again.
    if (++testClickCount_ < kTapsForTestMode) return;
    passcode.setVisible(true);
    if (!checkPassword(passcode.value(), get<Settings>())) return;
    confirm("Programmfehler bereinigen", "Zur Testserverliste wechseln?", [this] { switchToTestServers(); });
}

void TestServerSwitch::switchToTestServers() {
    testClickCount_ = 0;
    // Replies that are under way belong to the other servers.
    get<LoginGeneration>().end();
    user().init();
    // Set before the reboot, so that the new boot already runs with it.
    get<Config>().isTest = true;
    get<LoginUI>().bootAgain();
}

}  // namespace game
