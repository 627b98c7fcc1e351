/*
 * Fills one alert layout with a title, a message and the buttons that the mode asks for. onShow
 * sets up all three buttons each time, hidden ones included, so no title or callback of the
 * previous alert remains.
 */
#include "UI/Alert/YesNoOK.h"

#include "UI/Common/Widgets.h"
#include "base/LoginGeneration.h"

namespace game {
namespace {

struct ButtonPlaces {
    Vec2 cancel;
    Vec2 yes;
};
constexpr ButtonPlaces kTwoButtons{{161, 68}, {402, 68}};
constexpr ButtonPlaces kThreeButtons{{111, 68}, {452, 68}};

}  // namespace

void YesNoOK::create() {
    load("res/ui/alert-yesnook.json");
}

void YesNoOK::onShow(const std::string& title, const Message& message, Mode mode, AlertButton yes, AlertButton no,
                     AlertButton close) {
    ui.label("lbl_title").setText(title);
    showCentredText(ui["pnl_message"], message.runs);

    // AlertManager::ok passes its callback as `yes`, but in Ok mode only btn_close is visible, so
    // the callback has to reach that button.
    if (!close.onTap) close.onTap = yes.onTap;
    offer("btn_yes", mode != Mode::Ok, yes, "Bestätigen");
    offer("btn_cancel", mode != Mode::Ok, no, "Abbruch");
    offer("btn_close", mode != Mode::YesNo, close, "Bestätigen");
    const ButtonPlaces& places = mode == Mode::YesNoOk ? kThreeButtons : kTwoButtons;
    ui["btn_cancel"].setPosition(places.cancel);
    ui["btn_yes"].setPosition(places.yes);
}

void YesNoOK::offer(std::string_view name, bool shown, const AlertButton& button, const std::string& usualTitle) {
    ui.button(name).setTitle(button.title.empty() ? usualTitle : button.title);
    onTap(name, [this, callback = button.onTap, generation = get<LoginGeneration>().current()] {
        // Closes first, because the callback may open another alert, which a later close would
        // remove. If the login generation noted at showing has ended, the tap only closes.
        get<AlertManager>().closeAlert();
        if (callback && !get<LoginGeneration>().hasEnded(generation)) callback();
    });
    UICommon::setVisible(ui[name], shown);
}

}  // namespace game
