/*
 * One dialog with a single text field that serves to found a club, search for one or set the
 * minimum power. onShow picks the panel and the field's settings by mode, and the visible button
 * decides which method receives the text.
 */
#include "UI/Dialog/Club/ClubSet.h"

#include "Model/ClubState.h"
#include "UI/Club/ClubActions.h"
#include "UI/Club/ClubMember.h"

namespace game {
namespace {

struct Input {
    ClubSet::Mode mode;
    const char* title;
    const char* panel;
    const char* placeholder;
    std::size_t maxLength;
};

constexpr Input kInputs[] = {
    {ClubSet::Mode::Found, "Gilde gründen", "pnl_create", "Gib einen Gildennamen ein", 6},
    {ClubSet::Mode::Search, "Gilde suchen", "pnl_search", "Gib Gilden ID ein", 20},
    {ClubSet::Mode::MinimumPower, "Mindestpower", "pnl_setzhanli", "Gib min Power ein", 20},
};

}  // namespace

void ClubSet::create() {
    load("res/ui/club-set.json");
    closeOnTap({"btn_close"});
    // Reads the field at the time of the tap and stops on empty text, so the three submit methods
    // never receive an empty string.
    const auto onSubmit = [this](const char* button, const char* whenEmpty,
                                 void (ClubSet::*submit)(const std::string&)) {
        onTap(button, [this, whenEmpty, submit] {
            const std::string text = ui.field("edit_box").value();
            if (text.empty()) return toast(whenEmpty);
            (this->*submit)(text);
        });
    };
    onSubmit("btn_create", "Gib Gildenname ein", &ClubSet::found);
    onSubmit("btn_search", "Gib Gilden ID ein", &ClubSet::search);
    onSubmit("btn_setzhanli", "Gib hier eine Nummer ein", &ClubSet::setMinimumPower);
}

void ClubSet::onShow(Mode mode, Int cid) {
    cid_ = cid;
    for (const Input& input : kInputs) {
        // Runs for every mode, so that the panel of an earlier showing is hidden. Mode Found shows
        // pnl_create and allows 6 characters.
        ui[input.panel].setVisible(input.mode == mode);
        if (input.mode != mode) continue;
        ui.label("lbl_title").setText(input.title);
        // Clears what was typed last time, as all modes share this field.
        ui.field("edit_box").setValue("").setPlaceholder(input.placeholder).setMaxLength(input.maxLength);
    }
}

void ClubSet::found(const std::string& name) {
    const auto founded = [this](const Payload& reply) {
        close();
        get<ClubActions>().moveIn(reply);
    };
    sendCommand("createClub", onSuccess(founded), {name});
}

void ClubSet::search(const std::string& id) {
    const auto list = [this](const Payload& reply) {
        close();
        // Stored before the switch, so that the club screen finds the results when it opens.
        get<ClubState>().clubs = reply.at(2).records<ClubBrief>();
        switchTo("clubUI");
    };
    sendCommand("findClub", onSuccess(list), {id});
}

// The power goes to the server as the text typed, without a check for digits here. Without a club
// id nothing is sent.
void ClubSet::setMinimumPower(const std::string& power) {
    if (cid_ == 0) return;
    get<ClubActions>().perform(
        {.command = "setClubZhanli", .doneText = "Einstellungen angewendet."},
        {{power, cid_}, [this](const Payload&) { close(); }, [this] { get<ClubMember>().refreshUI(); }});
}

}  // namespace game
