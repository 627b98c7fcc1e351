#pragma once

#include "UI/Page.h"

namespace game {

/// The screen of a club member: the club, its monster and the ways to the club dialogs.
class ClubMember : public Screen {
public:
    using Screen::Screen;
    void onShow() { refreshUI(); }

    /// Redraws from the records, if there are any.
    void refreshUI();
    /// Stops the countdown and forgets the monster's last hp.
    void forgetMonster();

private:
    void create() override;
    void released() override { forgetMonster(); }
    Callback redraw();
    void drawClub() const;
    void signIn();
    void mailToMembers() const;
    void withMembers(ReplyHandler show) const;
    void viewMember() const;
    void chooseLeague() const;
    void clubBuild() const;
    void clubSkill() const;
    void clubShop() const;

    // The monster (ClubMonster.cpp).
    void wireMonster();
    void drawMonster();
    void drawCountdown() const;
    void countDown();
    void openBoss();
    void joinBoss();
    void buyInspiration();
    void viewBoss() const;

    Int time_ = 0;    ///< Seconds left of the monster fight.
    Int temphp_ = 0;  ///< The monster's hp at the last redraw.
};

}  // namespace game
