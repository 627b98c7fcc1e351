#pragma once

#include "Model/GvgRecords.h"
#include "UI/Page.h"

namespace game {

/// The report of a team battle, round by round.
class GvgResult : public Dialog {
public:
    using Dialog::Dialog;

    void onShow(const std::vector<GvgRoundRecord>& fights, Int ownSide);

private:
    void create() override;
    void openLog(const GvgRoundRecord& fight, Int ownSide) const;
};

}  // namespace game
