#pragma once

#include "Model/ClubRecords.h"
#include "UI/Page.h"

namespace game {

struct ClubAction;

/// One member, with what the player may do about them.
class ClubMemberViewDetail : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(const ClubMemberRecord& member);
    /// Also fetches the member list below anew.
    void close();

private:
    void create() override;
    void act(const ClubAction& action, ReplyHandler onDone = {});

    Int uid_ = 0;
};

}  // namespace game
