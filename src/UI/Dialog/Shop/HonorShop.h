#pragma once

#include "Model/ShopGoods.h"
#include "UI/Page.h"

namespace game {

/// The arena's shop: a bundle of goods for honor, each to be bought once.
class HonorShop : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();
    void buyItem(HonorGood good);

private:
    void create() override;
    void getShopItem();
    void takeRecord(const Value& record);
    void draw();
    void showGood(const View& panel, HonorGood good);
    void showHonor();
    void pay(Int honor);
    void askToReset();

    HonorShopRecord bundle_;
};

}  // namespace game
