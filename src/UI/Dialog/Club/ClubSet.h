#pragma once

#include "UI/Page.h"

namespace game {

/// One line of input for a club command.
class ClubSet : public Dialog {
public:
    using Dialog::Dialog;

    enum class Mode { Found, Search, MinimumPower };
    void onShow(Mode mode, Int cid = 0);

private:
    void create() override;
    void found(const std::string& name);
    void search(const std::string& id);
    void setMinimumPower(const std::string& power);

    Int cid_ = 0;
};

}  // namespace game
