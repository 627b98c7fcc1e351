#pragma once

#include <optional>

#include "UI/Page.h"

namespace game {

/// The player's own profile card.
class PlayerInfo : public Dialog {
public:
    using Dialog::Dialog;
    /// Without a signature it fetches one.
    void onShow(const std::optional<std::string>& signature = {});

private:
    void create() override;
    void leaveOnTap(std::string_view button, const char* dialog);
    void showCharacter() const;
    void showMemberships() const;
    void showTitle() const;
};

}  // namespace game
