/*
 * Offers the advanced classes open to the player's class, one list row for each. `onShow` rebuilds
 * the rows, and `setItemInfo` gives each a button for a preview and one for the choice. The choice
 * goes through a confirmation to the server, and its reply opens the missions page in place of
 * this dialog.
 */
#include "UI/Dialog/Senior/Senior.h"

#include "Model/BuiltInTables.h"
#include "Model/User.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Senior/SeniorMission.h"
#include "UI/HelpText.h"

namespace game {
namespace {

struct RowLook {
    Color name;
    Color motto;
    const char* background;
};

// Indexed by row - 1, since rows count from 1. A higher `kSeniorsPerClass` without new entries
// here would still compile, but leave the added rows a null background.
constexpr RowLook kRowLooks[kSeniorsPerClass] = {
    {UICommon::Purple, {255, 105, 255}, "res/ui/images/img_364.jpg"},
    {UICommon::Green, {0, 255, 153}, "res/ui/images/img_365.jpg"},
};

}  // namespace

void Senior::create() {
    load("res/ui/senior.json");
    closeOnTap({"btn_close", "btn_close1"});
    get<HelpText>().openOnTap(ui["btn_help"], "SeniorStart");
}

void Senior::onShow() {
    ListView& list = ui.list("item_list");
    list.removeChildren();
    for (Int row = 1; row <= kSeniorsPerClass; ++row) setItemInfo(addLayout(list, "res/ui/senior-item.json"), row);
}

void Senior::setItemInfo(const View& item, Int row) {
    const Int senior = seniorOf(user().ujob, row);
    const std::string name(BuiltInTables::cfg_senior[senior]);
    const RowLook& look = kRowLooks[row - 1];
    item.image("img_back").setImage(look.background);
    item.label("lb_name").setText(name).setColor(look.name);
    item.label("lb_des").setText(seniorMotto(senior)).setColor(look.motto);
    UICommon::loadExternalTexture(item.image("img"), seniorImage(senior));
    onTap(item["btn_senior"], [this, row, name] { choose(row, name); });
    onTap(item["btn_view"],
          [this, senior] { showDialog<SeniorMission>(SeniorMission::Mode::Preview, SeniorTaskRecord{senior}); });
}

// Sends the row, not the class id, so the server has to work out the class itself. Nothing changes
// on the client until a successful reply brings the task record.
void Senior::choose(Int row, const std::string& name) {
    const auto onChosen = [this](const Payload& reply) {
        showDialog<SeniorMission>(SeniorMission::Mode::Missions, SeniorTaskRecord::from(reply.at(2)));
        close();
    };
    confirm("Verbesserte Klasse",
            {RTE("Bestätigen", 25, UICommon::White), RTE(fmt::format("{}？", name), 25, UICommon::Green)},
            [this, row, onChosen] { sendCommand("setSeniorTask", onSuccess(onChosen), {row}); });
}

}  // namespace game
