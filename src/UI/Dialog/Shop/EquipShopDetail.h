#pragma once

#include "UI/Page.h"

namespace game {

struct ShopGoodInfo;

/// An equipment offer of the normal shop, before it is bought.
class EquipShopDetail : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(const ShopGoodInfo& good);

private:
    void create() override;
};

}  // namespace game
