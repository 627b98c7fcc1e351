#include "tests/walk/Walk.h"

namespace game {

TOUR(Arena, "pvpUI") {
    playAs("veteran");
    tap("btn_pk");
    wait(1);
    look("opponents");
}

}  // namespace game
