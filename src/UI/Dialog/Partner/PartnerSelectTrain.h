#pragma once

#include "UI/Dialog/Partner/RollDialog.h"

namespace game {

/// Special cultivation: rolls those of a companion's five growth values that are not locked.
class PartnerSelectTrain : public RollDialog {
public:
    using RollDialog::RollDialog;

    void onShow();

private:
    void create() override;
    void showPhase() override;
    void onRolled(const Value& candidate) override;
    void onConfirmed() override;

    void train();
    void costMoney(Int gold, Int gems);
    void accept();
    void returnToReady();
    /// Fetches the current values, then runs one of the two.
    void loadCurrent(Callback onLoaded, Callback onFailure = {});

    void showCurrent();
    void showComparison(int kind);
    /// Fills the bar that suits the current value.
    void showBar(int kind, double value);
    void describe(const GrowthValues& values);

    double cap_ = 1;
    GrowthValues current_{};
    GrowthValues candidate_{};
    /// Which values the last training rolled.
    std::array<bool, kGrowthKinds> rolled_{};
};

}  // namespace game
