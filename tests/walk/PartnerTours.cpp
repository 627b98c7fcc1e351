#include "tests/walk/Walk.h"

namespace game {
namespace {

TOUR(Partner, "partnerUI") {
    playAs("veteran");
    stopFights();
    tap("btn_hire");
    look("screen");
}

}  // namespace
}  // namespace game
