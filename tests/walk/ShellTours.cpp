#include "Model/ConfigData.h"
#include "UI/Dialog/Shell/Buff.h"
#include "UI/Dialog/Shell/Guide.h"
#include "UI/GameUI.h"
#include "engine/Resources.h"
#include "tests/walk/Walk.h"

namespace game {
namespace {

TOUR(Shell, "mainUI", "Buff", "Guide", "MoreDetail", "SoundInfo") {
    launch();
    user().server.emplace().url = "http://game.test/game";
    user().uname = "Veteran";
    user().ujob = 1;
    server.backend = {};
    get<GameUI>().doEnterGame();
    look("loading");
    wait(3);
    look("hub");
    get<UiModule>().showDialog<Guide>("skill");
    look("guide");
    tap("btn_close");
    get<UiModule>().showDialog<Buff>(std::vector<BuffRecord>{{"Segen", 2, 1, 1500, "res/item/71.png", 1800005000}});
    look("buffs");
    tap("btn_close");
    tap("btn_more");
    look("more");
    tap("btn_tool");
    look("sound");
}

}  // namespace
}  // namespace game
