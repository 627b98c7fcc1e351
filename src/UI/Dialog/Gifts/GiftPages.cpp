/*
 * Registers three gift dialogs in the catalog, each under the string that is passed with it.
 */
#include "UI/Catalog.h"
#include "UI/Dialog/Gifts/CDkey.h"
#include "UI/Dialog/Gifts/Gift.h"
#include "UI/Dialog/Gifts/LoginGift.h"

namespace game {

void listGiftPages(Catalog& catalog) {
    catalog.add<Gift>("Gift");
    catalog.add<CDkey>("CDkey");
    catalog.add<LoginGift>("LoginGift");
}

}  // namespace game
