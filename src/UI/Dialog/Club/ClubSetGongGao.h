#pragma once

#include "UI/Page.h"

namespace game {

/// The editor of the club's notice.
class ClubSetGongGao : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(const std::string& notice, Int cid);

private:
    void create() override;
    void save();

    Int cid_ = 0;
};

}  // namespace game
