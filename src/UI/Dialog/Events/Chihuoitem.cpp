/*
 * Shows one collectable with its reward and sends the claim for it, on behalf of three event
 * dialogs. The parent's said() selects a Mode, which supplies the texts, picture stem, command and
 * kinds, so the steps from onShow to claim are shared. onShow must run before claim or leave,
 * because both use the parent and kind it stores. The two helpers for refusals and counts also
 * serve the collection dialogs.
 */
#include "UI/Dialog/Events/Chihuoitem.h"

#include <span>

#include "UI/Bag/BagUI.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

constexpr Int kDishEvent = 10006;
constexpr Int kPuzzleEvent = 10008;
constexpr Int kPumpkinEvent = 10015;
/// A pumpkin is claimed with this number minus its kind.
constexpr Int kPumpkinExchangeBase = 6;

struct Kind {
    const char* name;
    // Stays empty for the pumpkins, whose text has one placeholder; fmt ignores the surplus
    // argument.
    const char* reward = "";
};

struct Mode {
    const char* title;
    /// With the kind's name and reward.
    const char* text;
    const char* imageStem;
    const char* command;
    std::span<const Kind> kinds;
};

constexpr Kind kDishes[] = {{"Vegetarisches Gebäck", "Gold*50000"},
                            {"Ringkuchen", "Gold*50000"},
                            {"Smaragddrache", "Rep*200"},
                            {"Qingtuan", "Gold*50000"},
                            {"Vegetarische Speise", "Rep*200"}};
constexpr Kind kPuzzlePieces[] = {{"Land", "Gold*50000"},
                                  {"Ein", "Gold*50000"},
                                  {"P", "Große Juwel Tasche*5"},
                                  {"P", "Gold*50000"},
                                  {"Y", "Große Juwel Tasche*5"}};
constexpr Kind kPumpkins[] = {{"Kürbis Lakei"}, {"Kürbis Häuptling"}};

constexpr Mode kDishMode{"Details", "Du hast {} gegessen und wirst {} erhalten.", "images_08_0", "getChihuoReward",
                         kDishes};
constexpr Mode kPuzzleMode{"Über Scharade", "Du hast {} gesammelt und erhälst {}.", "images_09_0", "getGuoqingReward",
                           kPuzzlePieces};
constexpr Mode kPumpkinMode{"Die Holly Man Prämien", "Du hast {} eingefangen. Erhalte Belohnungen vom Heiligen Mann.",
                            "images_17_0", "Act15changeNanGua", kPumpkins};

// Whatever is neither the dish nor the puzzle event gets the pumpkin mode, so a further event
// needs its own test here.
const Mode& modeOf(Int said) {
    if (said == kDishEvent) return kDishMode;
    return said == kPuzzleEvent ? kPuzzleMode : kPumpkinMode;
}

}  // namespace

bool isRefusal(const Payload& reply) {
    return reply.at(1).whole() == 0 || reply.at(2).isText();
}

void showCollected(Label& label, Int count, Int needed) {
    label.setText(fmt::format("{}/{}", count, needed)).setColor(count >= needed ? UICommon::Green : UICommon::Red);
}

void Chihuoitem::create() {
    load("res/ui/chihuodetail.json");
    // The layout holds two sets of buttons with the same handlers; onShow makes one set visible,
    // depending on the event.
    for (const char* button : {"btn_one", "btn_one_1"}) onTap(button, [this] { claim(); });
    for (const char* button : {"btn_close", "btn_close1", "btn_close1_1"}) onTap(button, [this] { leave(); });
}

void Chihuoitem::onShow(Int slot, EventDialog& parent) {
    const Mode& mode = modeOf(parent.said());
    parent_ = &parent;
    // Slots wrap around the kinds: with five dishes, slot 7 gives 6 % 5 + 1 = 2, the Ringkuchen.
    // Its picture number is one higher, images_08_03.png.
    kind_ = (slot - 1) % std::ssize(mode.kinds) + 1;
    const Kind& kind = mode.kinds[kind_ - 1];
    ui.image("item").setImage(fmt::format("res/ui/img_activity/{}{}.png", mode.imageStem, kind_ + 1));
    ui.label("lbl_title").setText(mode.title);
    showCentredText(ui["pnl_info"], Message(fmt::format(fmt::runtime(mode.text), kind.name, kind.reward)).runs);
    for (const char* button : {"btn_close1", "btn_one"}) ui[button].setVisible(parent.said() == kDishEvent);
    for (const char* button : {"btn_close1_1", "btn_one_1"}) ui[button].setVisible(parent.said() != kDishEvent);
}

// The event decides what follows a claim. Dishes close the popup and refresh the parent without
// waiting for the reply, the puzzle refreshes the parent on success, and pumpkins leave the
// refresh to leave().
void Chihuoitem::claim() {
    const Int said = parent_->said();
    // Event and parent are captured by value, since the popup may be showing for another dialog
    // when the reply arrives. The comparison below keeps a late refusal from closing it there.
    const auto onReply = [this, said, parent = parent_](const Payload& reply) {
        if (isRefusal(reply)) {
            toast(reply.at(2).text());
            if (said == kPuzzleEvent && parent == parent_) close();
        } else {
            get<BagUI>().addItemArr(reply.at(2).records<ItemStack>());
            if (said == kPuzzleEvent) parent->onShow();
        }
    };
    // Pumpkin kinds 1 and 2 are sent as 5 and 4; the other events send the kind itself.
    sendCommand(modeOf(said).command, onReply, {said == kPumpkinEvent ? kPumpkinExchangeBase - kind_ : kind_});
    if (said != kDishEvent) return;
    close();
    parent_->onShow();
}

void Chihuoitem::leave() {
    if (parent_->said() == kPumpkinEvent) parent_->onShow();
    close();
}

}  // namespace game
