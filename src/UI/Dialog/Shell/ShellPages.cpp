/*
 * Registers the main screen and the shell dialogs under the names by which other code opens them,
 * such as "SoundInfo" in `MoreDetail`.
 */
#include "UI/Catalog.h"
#include "UI/Dialog/Shell/Buff.h"
#include "UI/Dialog/Shell/Guide.h"
#include "UI/Dialog/Shell/MoreDetail.h"
#include "UI/Dialog/Shell/SoundInfo.h"
#include "UI/MainUI.h"

namespace game {

void listShellPages(Catalog& catalog) {
    catalog.add<MainUI>("mainUI");
    catalog.add<Buff>("Buff");
    catalog.add<Guide>("Guide");
    catalog.add<MoreDetail>("MoreDetail");
    catalog.add<SoundInfo>("SoundInfo");
}

}  // namespace game
