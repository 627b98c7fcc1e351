#pragma once

#include "UI/UiModule.h"

namespace game {

struct ItemStack;

/// The workshop's tab on which runes are drawn for gems.
class RuneDraw : public UiModule {
public:
    using UiModule::UiModule;

    void create(const View& panel);
    /// Shows the start view and fetches the prices.
    void refreshBuy();

private:
    enum class Draw { One, Ten };

    void showPrices() const;
    void showView(bool result) const;
    std::string question(Draw draw) const;
    void buy(Draw draw);
    void onDrawn(Draw draw, const std::vector<ItemStack>& runes);
    void showOne(const std::vector<ItemStack>& runes) const;
    void showTen(const std::vector<ItemStack>& runes) const;
    void dealRune(Int rune, double delay, Vec2 place) const;
    void featureBonus(Int rune) const;
    void hideBonus() const;

    View ui_;
    Int buyOne_ = 0;
    Int buyTen_ = 0;
    Draw againType_ = Draw::One;
};

}  // namespace game
