#pragma once

#include "UI/Page.h"

namespace game {

enum class GiftTab { Daily, Growth, Events };

/// The frame of the daily tasks and the gift list, which take turns in its one list.
class Gift : public Dialog {
public:
    /// Taken when a request goes out whose reply brings a tab's rows.
    struct Ticket {
        GiftTab tab;
        Int serial;
    };

    using Dialog::Dialog;
    void onShow() { changeType(GiftTab::Daily); }

    /// Selects a tab and loads it anew.
    void changeType(GiftTab tab);
    ListView& list() const { return ui.list("scv_list"); }

    Ticket takeTicket(GiftTab tab) { return {tab, ++lastIssued_}; }
    /// Whether the reply may be drawn: its tab's rows are on show, and no newer one has been.
    bool admits(const Ticket& ticket);

private:
    void create() override;

    GiftTab tab_ = GiftTab::Daily;
    /// Whose rows the list holds: the events tab has none and leaves those of the tab before.
    GiftTab listed_ = GiftTab::Daily;
    Int lastIssued_ = 0;
    Int lastDrawn_ = 0;
};

/// A run of a row in that list.
TextRun giftRun(std::string text, Color color);

}  // namespace game
