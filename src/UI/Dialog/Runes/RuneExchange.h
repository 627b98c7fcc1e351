#pragma once

#include "UI/UiModule.h"

namespace game {

/// The workshop's tab on which rune pieces buy a chosen rune.
class RuneExchange : public UiModule {
public:
    static constexpr Int kLowestGrade = 2;

    using UiModule::UiModule;

    void create(const View& panel);
    void refreshExchange(Int grade = kLowestGrade) const;
    /// Shows the number of pieces that the server has reported.
    void setPieces(Int pieces) const;

private:
    void fillOffers(ListView& list, Int grade) const;
    void exchange(Int rune) const;

    View ui_;
};

}  // namespace game
