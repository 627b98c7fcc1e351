#pragma once

#include "UI/Page.h"

namespace game {

struct ClubBuilding;

/// The capital and the two buildings that the leader spends it on.
class ClubBuild : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    void create() override;
    void draw() const;
    void upgrade(const ClubBuilding& building) const;
    void viewClubDonateRank() const;
};

}  // namespace game
