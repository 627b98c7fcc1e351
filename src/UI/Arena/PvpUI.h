#pragma once

#include <optional>

#include "Model/PlayerBrief.h"
#include "UI/Page.h"

namespace game {

/// The arena: the player's rank, the opponents on offer, and the challenges left or the cooldown.
class PvpUI : public Screen {
public:
    using Screen::Screen;

    void onShow();
    /// Fetches rank, opponents and cooldown anew.
    void getPvp();

private:
    static constexpr Int kCooldownUntilKnown = 300;

    enum class Offer { None, SkipCooldown, BuyChallenge };

    struct Standing {
        Int index = 0;
        std::vector<ItemStack> awards;
    };

    void create() override;
    void showStanding(std::string_view indent) const;
    void setItemInfo(const View& row, const PlayerBrief& opponent);
    void tick();
    void showChallengesLeft() const;
    void setOffer(Offer offer);
    void skipCooldown();
    void attack(const PlayerBrief& opponent);
    void doBuyPvp(const std::optional<PlayerBrief>& opponent);
    void startFight(const PlayerBrief& opponent) const;

    std::optional<Standing> my_;
    Int pkleft_ = kCooldownUntilKnown;
    Offer offer_ = Offer::None;
};

}  // namespace game
