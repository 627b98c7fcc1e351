#pragma once

#include "UI/Dialog/Events/EventDialog.h"

namespace game {

/// The popup of the collecting events: tells what one kind of collectable brings, and claims it.
class Chihuoitem : public Dialog {
public:
    using Dialog::Dialog;

    /// The parent is the dialog of event 10006, 10008 or 10015.
    void onShow(Int slot, EventDialog& parent);

private:
    void create() override;
    void claim();
    void leave();

    EventDialog* parent_ = nullptr;
    Int kind_ = 0;
};

/// These events refuse with status 0, or with a message where the counts or rewards belong.
bool isRefusal(const Payload& reply);
/// "3/10", green once the count suffices and red before.
void showCollected(Label& label, Int count, Int needed);

}  // namespace game
