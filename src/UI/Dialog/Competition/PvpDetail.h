#pragma once

#include <optional>

#include "Model/PlayerProfile.h"
#include "UI/Page.h"

namespace game {

/// Another player's profile: figure, worn gear and attributes.
class PvpDetail : public Dialog {
public:
    /// From the chat it offers to ignore the player; from the friend list it does not offer a friend request.
    enum class Origin { Other, Chat, Friend };

    using Dialog::Dialog;

    void onShow(Int uid, Origin origin = Origin::Other);

private:
    void create() override;
    void showIdentity(const PlayerBrief& player) const;
    void showGear(const PlayerProfile& profile) const;
    void showAttributes(const PlayerProfile& profile) const;
    void openPiece(Int etype) const;
    void requestFriendship() const;
    bool isIgnored() const;
    void ignore() const;

    Int uid_ = 0;
    /// Until the reply comes, that of the player viewed before.
    std::optional<PlayerProfile> profile_;
};

}  // namespace game
