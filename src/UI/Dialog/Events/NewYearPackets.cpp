/*
 * Lists seven dated packets and lets the player claim the one whose day it is. The server's reply
 * supplies the current day and a claim mark for each packet, held in realtime_ and state_, and
 * draw() rebuilds the rows from them. A claim updates the mark locally and draws again, without
 * asking for the whole state.
 */
#include "Model/EventOffers.h"
#include "UI/Common/RefillList.h"
#include "UI/Dialog/Events/EventDialog.h"

namespace game {
namespace {

struct Packet {
    /// Counted from 1, which is New Year's Eve.
    Int day;
    const char* time;
    const char* reward;
    /// What a tap answers on any other day.
    const char* mesg;

    // The key of the packet's claim mark in state_: day 3 is stored under v3.
    std::string key() const { return numbered("v", day); }
};

constexpr Packet kPackets[] = {
    {1, "Silvesterabend", "188 Edelsteine Essenz*188", "Perfekt!"},
    {2, "Erster Tag des Mondkalenders", "100 Edelsteine, Bossticket", "Eins ist gut."},
    {3, "Zweiter Tag des Mondkalenders", "100 Edelsteine Gr. Juweltasche*2", "Was für gute Brüder."},
    {4, "Dritter Tag des Mondkalenders", "100 Edelsteine, Kunststücke*3", "Gottes Segen"},
    {5, "Vierter Tag des Mondkalenders", "100 Edelsteine Goldhammer*4", "Großes Glück"},
    {6, "Fünfter Tag des Mondkalenders", "100 Edelsteine, Staub*5", "Ich kann sagen!"},
    {7, "Sechster Tag des Mondkalenders", "100 Edelsteine,Bronzehammer*6", "Doppelsechs-Glück"}};

/// Seven red packets, each to be claimed on its own day.
class Activity38 : public EventDialog {
public:
    using EventDialog::EventDialog;
    void onShow() override;

private:
    void wire() override { state_ = {}; }
    void draw();
    void setItemInfo(const View& row, const Packet& packet);
    void getReward(const Packet& packet);
    // Day 1 falls on kNewYearsEve itself and day 4 three later, so the server's day must be a
    // number that rises by one from day to day.
    bool isDue(const Packet& packet) const { return realtime_ == kNewYearsEve + packet.day - 1; }

    Int realtime_ = 0;
    Value state_;
};

void Activity38::onShow() {
    askState("getAct38Info", [this](const Payload& reply) {
        showTime(reply.at(4));
        realtime_ = reply.at(3).whole();
        // Merges the marks key by key, so a key the reply leaves out keeps its earlier value until
        // wire() empties the state.
        for (const auto& [key, value] : reply.at(2).members()) state_.set(key, value.whole());
        draw();
    });
}

void Activity38::draw() {
    refillList(ui.list("list_reward"), "res/ui/activity38-item.json", kPackets,
               [this](const View& row, const Packet& packet) { setItemInfo(row, packet); });
}

void Activity38::setItemInfo(const View& row, const Packet& packet) {
    const bool claimed = state_[packet.key()].whole() == 1;
    row.label("lbl_time").setText(fmt::format("{}Rotes Paket", packet.time));
    row.label("lbl_des").setText(packet.reward);
    row.label("lbl_mesg").setText(claimed ? "Gesundes Neues Jahr" : "");
    Button& button = row.button("btn_reward");
    if (isDue(packet)) button.setImage("res/ui/skin/button_green.png");
    button.setVisible(!claimed);
    // The button takes taps whether or not the packet is due, because getReward() answers a tap on
    // a wrong day with the packet's message.
    onTap(button, [this, packet] { getReward(packet); });
}

void Activity38::getReward(const Packet& packet) {
    if (!isDue(packet) || state_[packet.key()].wholeIfPresent() != 0) return toast(packet.mesg);
    request("getAct38Reward", [this, key = packet.key()](const Payload& reply) {
        toast("Beansprucht");
        // Marked before draw(), which reads state_ to hide the button and show the greeting in its
        // row.
        state_.set(key, 1);
        draw();
        grant(reply.at(3));
    });
}

}  // namespace

void listNewYearPackets(Catalog& catalog) {
    addEvent<Activity38>(catalog, "Activity38");
}

}  // namespace game
