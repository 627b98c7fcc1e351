#pragma once

#include "UI/Page.h"

namespace game {

/// The three ways of giving to the club.
class ClubDonate : public Dialog {
public:
    using Dialog::Dialog;
    void onShow() {}

private:
    void create() override;
    void donate(Int option, std::string_view question) const;
};

}  // namespace game
