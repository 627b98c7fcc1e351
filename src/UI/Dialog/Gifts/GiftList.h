#pragma once

#include "UI/UiModule.h"

namespace game {

struct GiftRecord;

/// The gift dialog's tab of the gifts that are claimed one by one.
class GiftList : public UiModule {
public:
    using UiModule::UiModule;

    /// Empties the list and fetches the gifts.
    void setGrowTask() const;

private:
    /// Takes a reply of "getGiftInfoNew".
    void refreshView(const Payload& listing) const;
    void setItemInfo(const View& row, const GiftRecord& gift) const;
    void showMonthCard(const View& row) const;
    void claim(Int gid) const;
    void receive(const Value& rewards) const;
};

}  // namespace game
