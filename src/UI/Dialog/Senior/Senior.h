#pragma once

#include "UI/Page.h"

namespace game {

/// The choice between the two advanced classes of the player's class.
class Senior : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    void create() override;
    void setItemInfo(const View& item, Int row);
    void choose(Int row, const std::string& name);
};

}  // namespace game
