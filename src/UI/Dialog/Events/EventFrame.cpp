/*
 * Holds the fixed table of event frames and finds a row by its dialog's name. eventFrame() turns
 * each row's id into a name with eventDialogName() and compares that with the name asked for, so
 * the table stores no names of its own. addEvent() calls it while the catalog is being filled, and
 * EventDialog::create() later reads the layout and control names from the row.
 */
#include "UI/Dialog/Events/EventFrame.h"

#include <stdexcept>
#include <string>

#include "Model/EventRecord.h"

namespace game {
namespace {

// Gives the bare flag in the last column a readable name. Rows that leave it out keep the default
// false, and their dialog stays open under the store.
constexpr bool kChargeCloses = true;

// Columns go by position, so a row with a charge control but no second close button needs "" in
// third place. Row 10001 has no second close and closes on charge; row 10012 has both controls and
// stays open. The ids have gaps, such as 10018 and 10022, so a row can't be found by counting.
constexpr EventFrame kFrames[] = {
    {20001, "res/ui/actLevel_1.json", "btn_close1"},
    {20002, "res/ui/actLevel_2.json"},
    {20003, "res/ui/actLevel_3.json"},
    {20004, "res/ui/actLevel_4.json"},
    {10001, "res/ui/activity.json", "", "btn_charge", kChargeCloses},
    {10002, "res/ui/activity2.json"},
    {10003, "res/ui/activity3.json", "btn_close2"},
    {10004, "res/ui/activity4.json", "btn_close2", "Image_71", kChargeCloses},
    {10005, "res/ui/activity5.json"},
    {10006, "res/ui/activity6.json", "btn_cancel"},
    {10007, "res/ui/activity7.json", "btn_cancel"},
    {10008, "res/ui/activity8.json", "btn_cancel"},
    {10009, "res/ui/activity9.json", "btn_close2"},
    {10010, "res/ui/activity10.json", "btn_close2"},
    {10011, "res/ui/gift-zhekou.json", "btn_close1"},
    {10012, "res/ui/activity12.json", "btn_close2", "btn_changer"},
    {10013, "res/ui/activity13.json"},
    {10014, "res/ui/activity14.json", "", "btn_charge"},
    {10015, "res/ui/activity15.json", "btn_cancel"},
    {10016, "res/ui/activity16.json", "btn_cancel", "btn_charge", kChargeCloses},
    {10017, "res/ui/Activity_Singles_Day.json"},
    {10019, "res/ui/Activity19.json"},
    {10020, "res/ui/Activity20.json", "", "btn_changer"},
    {10021, "res/ui/Activity21.json", "", "btn_charge"},
    {10023, "res/ui/activity23.json", "", "btn_charge", kChargeCloses},
    {10024, "res/ui/activity24.json", "", "btn_charge", kChargeCloses},
    {10027, "res/ui/activity27.json", "btn_close2"},
    {10028, "res/ui/activity28.json", "", "btn_changer"},
    {10029, "res/ui/activity29.json", "btn_close2"},
    {10030, "res/ui/activity30.json", "", "btn_changer"},
    {10031, "res/ui/activity31.json"},
    {10032, "res/ui/activity32.json"},
    {10033, "res/ui/activity33.json", "btn_close1"},
    {10034, "res/ui/activity34.json", "", "btn_charge"},
    {10035, "res/ui/activity35.json", "btn_close1"},
    {10036, "res/ui/activity36.json", "btn_close1"},
    {10037, "res/ui/activity37.json", "btn_close1"},
    {10038, "res/ui/activity38.json", "btn_close1"},
    {10039, "res/ui/activity39.json", "", "btn_charge"},
    {10040, "res/ui/activity40.json", "btn_close1"},
    {10041, "res/ui/activity41.json", "btn_close1"},
    {10042, "res/ui/activity42.json"},
    {10043, "res/ui/activity43.json"},
    {10044, "res/ui/activity44.json", "btn_close1"},
    {10045, "res/ui/activity45.json", "btn_close1"},
    {10046, "res/ui/activity46.json", "btn_close1"},
    {10047, "res/ui/activity47.json", "btn_close2", "Image_71", kChargeCloses},
    {10048, "res/ui/activity48.json", "", "btn_charge"},
    {10049, "res/ui/activity49.json", "btn_close1"},
    {10050, "res/ui/activity50.json", "btn_close1", "btn_charge"},
    {10051, "res/ui/activity51.json", "btn_close1"},
};

}  // namespace

// The reference points into a constant table and stays valid for the whole run.
const EventFrame& eventFrame(std::string_view name) {
    for (const EventFrame& frame : kFrames) {
        if (eventDialogName(frame.said) == name) return frame;
    }
    // Thrown during registration, so a misspelt name shows up there and not when a player opens
    // the dialog.
    throw std::logic_error("no event has the dialog " + std::string(name));
}

}  // namespace game
