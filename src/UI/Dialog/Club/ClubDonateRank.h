#pragma once

#include "Model/ClubRecords.h"
#include "UI/Page.h"

namespace game {

/// The members by what they have donated.
class ClubDonateRank : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(const std::vector<ClubMemberRecord>& members);

private:
    void create() override;
    void setItemInfo(const View& row, Int place, const ClubMemberRecord* member) const;
};

}  // namespace game
