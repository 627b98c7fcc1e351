#pragma once

#include <map>
#include <optional>

#include "Model/Tower.h"
#include "UI/Page.h"

namespace game {

struct TowerRow;

/// The tower of bosses: one floor on show, its challenge, the sweep and the daily reset.
class SkyTower : public Screen {
public:
    using Screen::Screen;

    /// The way in: asks the server, tests the level and switches to the screen, right after `onAdmitted`.
    void enter(Callback onAdmitted = {});
    /// Takes the reply of "getSysPvtOpen".
    void onShow(const Payload& opening);
    /// Fetches the ranking and the player's record. Does nothing before the screen exists.
    void getTowerInfo();

private:
    void create() override;
    void getRank();
    void getMyInfo();
    void applyRecord(const TowerRecord& record);
    bool isOpen(Int difficulty) const;

    void switchDifficulty(Int difficulty);
    void showHighestFloor(Int difficulty);
    void leftSkyBoss();
    void rightSkyBoss();
    void setBossInfo(Int tid);
    void showBoss(const TowerRow& floor);
    void showChallenge(const TowerRow& floor);

    void beganSkyBoss();
    void skipCooldown();
    void countDown();
    void resetSkyBoss();

    Int openDifficulties_ = 1;
    /// Said when a difficulty beyond those is tapped.
    std::string lockedNotice_;
    /// The floor on show; 0 until the first record has chosen one.
    Int tid_ = 0;
    std::optional<TowerRecord> myinfo_;
    Int pvtleft_ = -1;
    /// The player who holds each floor.
    std::map<Int, std::string> rank_;
};

}  // namespace game
