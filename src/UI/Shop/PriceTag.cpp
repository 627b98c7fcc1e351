/*
 * Fills the price part of an offer's cell: the currency as an icon or a name, the amount, and a
 * badge for the discount. Currency codes and discount values go through fixed tables to an image
 * path, and an empty path hides the image instead of loading it.
 */
#include "UI/Shop/PriceTag.h"

#include "Model/ShopGoods.h"

namespace game {
namespace {

constexpr FixedTable<std::string_view, 2> kCurrencyIcons{
    {{kPayGold, "res/ui/icon/icon_01.png"}, {kPayGems, "res/ui/icon/icon_02.png"}}};
constexpr FixedTable<std::string_view, 3> kDiscountBadges{
    {{8, "res/ui/images/img_208.png"}, {5, "res/ui/images/img_209.png"}, {1, "res/ui/images/img_210.png"}}};

void showOrHide(Image& image, std::string_view path) {
    image.setVisible(!path.empty());
    if (!path.empty()) image.setImage(std::string(path));
}

}  // namespace

void showPriceWithIcon(const View& view, Int buytype, std::optional<Int> price) {
    showOrHide(view.image("icon_cost"), kCurrencyIcons[buytype]);
    view.label("txt_cost").setText(price ? std::to_string(*price) : "").setVisible(true);
}

void showPriceWithName(const View& view, Int ctype, Int price) {
    view["icon_cost"].setVisible(false);
    view.label("lb_cost").setText(std::string(COST_TYPE[ctype])).setVisible(true);
    view.label("txt_cost").setText(std::to_string(price)).setVisible(true);
}

void showDiscount(const View& view, Int cheap) {
    // A value of 8 shows img_208 and 5 shows img_209, while a value whose lookup gives an empty
    // path hides the badge.
    showOrHide(view.image("img_cheap"), kDiscountBadges[cheap]);
}

}  // namespace game
