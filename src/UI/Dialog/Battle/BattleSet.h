#pragma once

#include "UI/Page.h"

namespace game {

/// The automatic sale of dropped pieces, and the chat switch.
class BattleSet : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    void create() override;
    CheckBox& box(std::string_view row) const;
    /// Ticks the first `star` quality rows and clears the others.
    void starSelect(Int star);
    void save();
    void saveAutoSell(Int star, Int job);

    Int tempstar_ = 0;
};

}  // namespace game
