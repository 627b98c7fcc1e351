#pragma once

#include "Model/Ids.h"
#include "UI/UiModule.h"

namespace game {

struct ElementRow;

/// The tab on which an element is raised with shards and gold.
class ElementPractice : public UiModule {
public:
    using UiModule::UiModule;

    void create(const View& panel);
    void setType(Int element);
    void refresh() const;

private:
    Int levelOf(Int element) const;
    const ElementRow& nextStep(Int element) const;
    void highlight() const;
    void showLevels(Int level) const;
    void showBands(Int level) const;
    void setCostLbl(Int level) const;
    void advance() const;
    void onAdvanced(Int element, Int power) const;

    View ui_;
    Int type_ = kElementFire;
};

}  // namespace game
