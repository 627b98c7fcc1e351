#pragma once

#include <array>

#include "Model/Runes.h"
#include "UI/UiModule.h"

namespace game {

struct ItemStack;

/// The workshop's tab on which runes of one grade are fused. A rune in a socket has left the bag on the client only.
class RuneFusion : public UiModule {
public:
    using UiModule::UiModule;

    void create(const View& panel);
    /// Puts the runes back into the bag and draws the empty tab.
    void reset();
    void hideResult() const;

private:
    std::vector<Int> socketed() const;
    /// 0 while the sockets are empty.
    Int socketedGrade() const;
    /// Swaps what the socket holds for a rune of the bag, or for none.
    void setSocket(Int& socket, Int rune);
    void emptySockets();

    void putUpgrade(Int grade);
    void equipFuwen(Int index);
    void askToFuse();
    void fuse(const std::vector<Int>& runes);
    void settle(const std::vector<Int>& runes, const Payload& reply);

    /// `gradeButton` is the one that filled the sockets, if any.
    void refreshUpgrade(Int gradeButton = 0) const;
    void showOutlook() const;
    void showResult(bool fused, const ItemStack& gained) const;

    View ui_;
    std::array<Int, kRuneSockets> fuWenList_{};
    bool fusing_ = false;
};

}  // namespace game
