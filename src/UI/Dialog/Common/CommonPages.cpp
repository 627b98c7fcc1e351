/*
 * Registers the shared help and message dialogs with the catalog, each under the name of its
 * class.
 */
#include "UI/Catalog.h"
#include "UI/Dialog/Common/HelpDialog.h"
#include "UI/Dialog/Common/InfoDialog.h"
#include "UI/Dialog/Common/InfoDialogDelay.h"

namespace game {

void listCommonPages(Catalog& catalog) {
    catalog.add<HelpDialog>("HelpDialog");
    catalog.add<InfoDialog>("InfoDialog");
    catalog.add<InfoDialogDelay>("InfoDialogDelay");
}

}  // namespace game
