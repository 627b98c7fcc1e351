#pragma once

#include "Model/Ids.h"
#include "UI/UiModule.h"

namespace game {

/// The tab on which shards of one element become half as many of another.
class ElementExchange : public UiModule {
public:
    using UiModule::UiModule;

    void create(const View& panel);
    void refresh() const;

private:
    void showOffer(Int place, Int target) const;
    void exchange(Int source, Int target) const;
    void onExchanged(Int source, Int target, const std::string& message) const;

    View ui_;
    Int extype_ = kElementFire;
};

}  // namespace game
