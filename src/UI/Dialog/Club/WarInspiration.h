#pragma once

#include "UI/UiModule.h"

namespace game {

/// The inspiration panel of the guild war: a bonus is rolled for gems, and then kept or dropped.
class WarInspiration : public UiModule {
public:
    using UiModule::UiModule;

    /// In percent.
    struct Bonus {
        Int damage = 0;
        Int hp = 0;
    };

    /// Wires the panel's widgets in that view.
    void attach(const View& view);
    /// Shows the panel with the bonus in force.
    void offer(Bonus bonus);
    /// Shows the picture that stands in for the panel.
    void withhold() const;

private:
    void roll();
    void showRoll(Bonus rolled) const;
    void keep();
    void showInForce() const;
    void showTexts(Bonus bonus) const;
    void setDeciding(bool deciding) const;

    View ui_;
    Bonus inForce_;
};

}  // namespace game
