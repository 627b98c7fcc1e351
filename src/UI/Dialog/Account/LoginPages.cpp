/*
 * Registers the two account dialogs in the catalog, each under its class name.
 */
#include "UI/Catalog.h"
#include "UI/Dialog/Account/ChoseAccounts.h"
#include "UI/Dialog/Account/LoginAccount.h"

namespace game {

void listLoginPages(Catalog& catalog) {
    catalog.add<ChoseAccounts>("ChoseAccounts");
    catalog.add<LoginAccount>("LoginAccount");
}

}  // namespace game
