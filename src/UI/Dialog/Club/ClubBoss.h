#pragma once

#include "Model/ClubRecords.h"
#include "UI/Page.h"

namespace game {

/// The members by the damage that they have done to the running monster.
class ClubBoss : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(std::vector<ClubMemberRecord> members);

private:
    void create() override;
    void setRankList(const std::vector<ClubMemberRecord>& members, Int bosshp) const;
};

}  // namespace game
