#pragma once

#include "UI/Battle/BattleText.h"
#include "UI/Page.h"

namespace game {

struct FightRequest;
struct PlayerBrief;

/// What the hint button has to say.
enum class BattleTip { WinRate, BossBeaten };

/// The battle screen, and the door through which other features reach the battle loop.
class BattleUI : public Screen {
public:
    using Screen::Screen;

    void onShow();

    /// Lets the loop ask for its first fight.
    void startNextBattle();
    /// The app has come back to the foreground.
    void onDeviceActive();
    /// At logout.
    void stopAndExit();

    // Each queues a fight for the end of the next rest, in place of one that is queued.
    void addPvpBattle(const PlayerBrief& opponent);
    void addPkBoss(Int mapid);
    void addPkTower(Int tid);
    void addPkFriend(Int uid, const std::string& uname);

    /// Adds a block to the battle text.
    RichText& appendText(const TextRuns& runs);
    /// Shows the name and the scenery of a map.
    void changeMap(Int mapid);
    void showBattleTips(BattleTip tip);

    bool inChatMode() const { return inChatMode_; }
    void showNewChatMessage();

private:
    void create() override;

    void queue(const FightRequest& request, const std::string& announcement);
    void switchChatMode(bool on);
    void hideBattleTips();

    BattleText text_;
    bool inChatMode_ = false;
};

}  // namespace game
