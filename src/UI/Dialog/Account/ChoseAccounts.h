#pragma once

#include <vector>

#include "Model/AccountEntry.h"
#include "UI/Page.h"

namespace game {

/// Lets the player pick one of the first two characters of an account.
class ChoseAccounts : public Dialog {
public:
    using Choice = std::function<void(const AccountEntry&)>;

    using Dialog::Dialog;
    /// There are at least two characters.
    void onShow(const std::vector<AccountEntry>& characters, const Choice& onChosen);

private:
    void create() override;
    void showCharacter(Int place, const AccountEntry& character) const;
};

}  // namespace game
