#pragma once

#include <set>

#include "UI/Catalog.h"
#include "UI/Dialog/Events/EventFrame.h"
#include "UI/Dialog/Events/GemStep.h"
#include "UI/Dialog/Events/RewardGrant.h"

namespace game {

/// A condition that the client tests before a step, and the toast for a player who does not meet it.
struct Gate {
    bool met;
    std::string refusal;
};

/// Base of every event's dialog. It loads the layout and wires the close and charge controls of its `EventFrame`.
class EventDialog : public Dialog {
public:
    EventDialog(Context& context, const EventFrame& frame) : Dialog(context), frame_(frame) {}

    virtual void onShow() = 0;
    Int said() const { return frame_.said; }

protected:
    /// Wires the dialog's own controls and forgets what belonged to the last character.
    virtual void wire() {}

    /// Sends the information command. A refusal is toasted and leaves the view as it is.
    void askState(const std::string& command, ReplyHandler draw, Params params = {});
    /// For a control that ignores taps until `askState` has succeeded in this login.
    void onTapWithState(std::string_view widget, Callback handler);
    /// Sends a command whose refusal is toasted. `onFailed` runs then, and also when no answer comes.
    void request(const std::string& command, ReplyHandler onDone, Params params = {}, Callback onFailed = {}) const;

    /// Shows a reply's time text, when it has one.
    void showTime(const Value& text, std::string_view label = "lbl_time") const;
    /// Shows the time text that the event list holds for this event, when it holds one.
    void showListedTime() const;
    /// Ticks while the dialog is open. To be called from `wire`.
    void everySecond(Callback tick) const;

    /// Books a reply's reward list in its order, with one toast for each entry.
    void grant(const Value& rewards, const GrantTexts& texts = {}) const;
    /// The same with the bag's toasts, which name artifacts and colour equipment.
    void grantByBag(const Value& rewards) const;

    /// Toasts the refusal of the first gate that is not met.
    bool passes(std::initializer_list<Gate> gates) const;
    /// Asks, tests the gems, sends the command and deducts, as the step says.
    void payGems(const GemStep& step, const GemOrder& order);

private:
    void create() final;
    bool affords(const GemStep& step, const GemOrder& order) const;
    void sendOrder(const GemStep& step, const GemOrder& order) const;
    void deduct(const GemStep& step, const GemOrder& order) const;

    EventFrame frame_;
    bool hasState_ = false;
    /// The commands whose gem step asks no more.
    std::set<std::string> confirmed_;
};

/// Base of a class that serves several events, each with its row of a table.
template <class Rules>
class EventFamily : public EventDialog {
public:
    EventFamily(Context& context, const EventFrame& frame, const Rules& row)
        : EventDialog(context, frame), rules(row) {}

protected:
    const Rules rules;
};

/// Lists an event's dialog under its name; a member of an `EventFamily` brings its rules.
template <class T, class... Rules>
void addEvent(Catalog& catalog, const std::string& name, const Rules&... rules) {
    catalog.addVariant<T>(name, eventFrame(name), rules...);
}

}  // namespace game
