#pragma once

#include "UI/UiModule.h"

namespace game {

/// The tab on which shards are won, a few times a day for nothing and otherwise for gems.
class ElementResearch : public UiModule {
public:
    using UiModule::UiModule;

    void create(const View& panel);
    /// The researches made today.
    void setCounts(Int free, Int forGems);
    void refresh() const;

private:
    Int freeLeft() const;
    void norRes();
    void supRes();
    void payAndResearch(Int price);
    void grant(const Payload& reply, Color color) const;

    View ui_;
    Int timeNor_ = 0;
    Int timeSup_ = 0;
    /// The next price is not known until the paid research under way has been answered.
    bool paying_ = false;
    /// The top price has been confirmed; a logout does not reset this.
    bool studyMark_ = false;
};

}  // namespace game
