#include "Model/TextRunList.h"
#include "UI/BroadcastBanner.h"
#include "UI/Dialog/Common/InfoDialog.h"
#include "fuzz/FuzzedClient.h"

/// The input is a server's rich text, and also one run of raw bytes; both are laid out and drawn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    FuzzedClient& game = FuzzedClient::instance();
    TextRuns runs = readTextRunList(bytesOf(data, size));
    runs.push_back(RTE(bytesOf(data, std::min<std::size_t>(size, 64))));
    game.get<UiModule>().showDialog<InfoDialog>("Ankündigung: ", runs);
    game.get<BroadcastBanner>().showSystemBroadcast(runs);
    if (runs.size() > 1) game.app().director().draw();
    game.get<BroadcastBanner>().clear();
    game.client().frame(0);
    return 0;
}
