#pragma once

#include <optional>
#include <vector>

#include "Model/BuffRecord.h"
#include "UI/Page.h"

namespace game {

/// The hub: the player's values, the server's clock, the buffs, and the ways to every feature.
class MainUI : public Screen {
public:
    using Screen::Screen;

    void onShow() { refreshUinfoDisplay(); }
    /// Does nothing outside a game.
    void refreshUinfoDisplay();
    /// Fetches the buffs and shows their icons.
    void showBuff();
    /// Fetches what the badges and the buff strip show.
    void showImg();
    /// The win rate in percent; also names the current map.
    void setBattleRate(double rate);
    /// Lets a fight's gains float up while the hub is in front.
    void battleFinish(Int gold, Int experience);
    /// Asks, and logs out.
    void exitGame();

    /// Tests the player's power and switches to the arena, right after `onAdmitted`.
    void openArena(const Callback& onAdmitted = {});
    /// Before a page that names the companions who wear a piece.
    void reloadPartners();

private:
    void create() override;
    void released() override;
    void wireScreens();
    void wireDialogs();
    void refreshTime();

    void openShop();
    void openClub();
    void openGifts();
    void openSmelter();
    void openEvents();

    void fetchGiftBadge();
    void fetchClubBadge();
    void fetchFriendBadge();

    bool hasExpiredBuff() const;
    void drawBuffs();
    void openBuffs();

    /// Earliest expiry first; nothing until the first list has arrived.
    std::optional<std::vector<BuffRecord>> buffList_;
    /// The buff dialog is to open when the next list arrives.
    bool openDialog_ = false;
    std::optional<double> battleWinRate_;
};

}  // namespace game
