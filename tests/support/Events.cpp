/*
 * Takes a test from the hub or the event list into one event's dialog through the banner.
 */
#include "tests/support/Events.h"

#include "Model/EventRecord.h"

namespace game {
namespace {

void showEventsTab(ClientTest& test) {
    // The count is read once, so each dialog open at the start gets one tap on its close button.
    for (std::size_t left = test.dialogs().size(); left > 0; --left) test.tap("btn_close");
    test.tap("btn_activity");
}

void tapBanner(ClientTest& test, Int said) {
    test.tap(numbered("event_", said));
}

}  // namespace

void openEvent(PlayTest& test, Int said) {
    showEventsTab(test);
    if (!test.widget("scv_list").find(numbered("event_", said))) test.tap("btn_special");
    tapBanner(test, said);
    EXPECT_TRUE(test.isOpen(eventDialogName(said))) << said;
}

void openEvent(GameTest& test, Int said) {
    test.server.on("getGiftActivity", fmt::format(R"([1,[{{"said":{0},"imgs":{0},"timenote":"bis Sonntag"}}]])", said));
    showEventsTab(test);
    test.server.hold("checkActOpen2");
    tapBanner(test, said);
    // Forgetting comes before the answer, since the answer may set off the event's own commands.
    test.server.forgetSent();
    test.answer("checkActOpen2", "[1]");
}

}  // namespace game
