#pragma once

#include "UI/Page.h"

namespace game {

/// The menu behind the hub's More button.
class MoreDetail : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    void create() override;
    void fetchFriendRequests();
    void openFriends();

    /// Asked once in a run of the app.
    bool friendsAsked_ = false;
    bool requestsWaiting_ = false;
};

}  // namespace game
