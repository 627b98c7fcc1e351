#pragma once

#include "Model/ClubWar.h"
#include "UI/Page.h"

namespace game {

/// The guild war: registration, the running stage, its results and the next pairings.
class ClubView : public Dialog {
public:
    using Dialog::Dialog;
    /// By state, `info` is a text, the number of registered clubs, a list or the stage.
    void onShow(WarState state, const Value& info, Int seconds = 0, const Payload& reply = {});
    /// `cid` is the club that asks, or 0.
    void fetchAndShow(Int cid) const;

private:
    void create() override;
    void showStatus(std::initializer_list<std::string_view> widgets, const std::string& timeLine = {}) const;
    void showRegistration(WarState state, Int clubs, const Payload& reply) const;
    void showStage(Int stage) const;
    void registerClub() const;
    void fetchList(const std::string& command, WarState state);
    void countDown();

    // The lists (ClubViewLists.cpp).
    void setList(const std::vector<CvcResultRecord>& results) const;
    void setNextList(std::vector<CvcBracketRecord> clubs) const;
    void viewLog(const CvcResultRecord& fight, Int fights) const;

    Int time_ = 0;  ///< Seconds left of the countdown.
};

}  // namespace game
