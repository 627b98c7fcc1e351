#pragma once

#include "UI/UiModule.h"

namespace game {

struct TowerRecord;

/// Collects the rewards of all beaten tower floors at once, and reports them page by page.
class TowerSweep : public UiModule {
public:
    using UiModule::UiModule;

    /// A player without a VIP level is asked for the price first.
    void offer(const TowerRecord& record) const;

private:
    void saodangAll() const;
    void onSaodangAll(const Value& result) const;
};

}  // namespace game
