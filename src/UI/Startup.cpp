#include "UI/Startup.h"

#include "Net/DownloadFolder.h"
#include "UI/GameArea.h"

namespace game {

void Startup::run() {
    get<DownloadFolder>().putFirst();
    get<DownloadFolder>().matchInstalledVersion();
    get<GameArea>().addSideBackground();
}

}  // namespace game
