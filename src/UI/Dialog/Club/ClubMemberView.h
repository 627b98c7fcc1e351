#pragma once

#include "Model/ClubRecords.h"
#include "UI/Page.h"

namespace game {

struct LineUpMove;

/// The members with their roles, or as the line-up for the guild war.
class ClubMemberView : public Dialog {
public:
    using Dialog::Dialog;

    enum class Type { Members, LineUp };
    void onShow(std::vector<ClubMemberRecord> members, Type type);
    /// Also redraws the club screen.
    void close();

private:
    void create() override;
    void released() override { members_.clear(); }
    void refreshUI();
    void setMembers();
    void setItemInfo(const View& row, const ClubMemberRecord* member);
    void showInLineUp(const View& row, const ClubMemberRecord& member);
    void move(const View& row, const ClubMemberRecord& member, const LineUpMove& move);
    void leaveClub();

    Type type_ = Type::Members;
    std::vector<ClubMemberRecord> members_;
};

}  // namespace game
