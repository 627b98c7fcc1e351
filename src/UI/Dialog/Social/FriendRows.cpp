/*
 * Fills the parts of a row that different friend lists share: portrait with level and name, time
 * since the player was last online, and the count of friends against the limit.
 */
#include "UI/Dialog/Social/FriendRows.h"

#include "Model/ClubRecords.h"
#include "Model/Colors.h"
#include "Model/Portraits.h"
#include "Model/TimeFormats.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

constexpr Color kFullListColor{155, 0, 0};

}  // namespace

void showFriend(const View& row, std::string_view nameLabel, const FriendRecord& player) {
    UICommon::loadExternalTexture(row.image("img_header"), getUserHeadImg(player.ujob, player.sex));
    row.label(nameLabel).setText(fmt::format("Lv.{} {}", player.ulv, player.uname));
}

void showOnlineState(Label& label, const FriendRecord& player) {
    // The steps are tested from short to long, and tsleft is in seconds. The bounds are exclusive:
    // at exactly 86400 the label already says more than a day.
    if (player.tsleft < kOnlineSeconds) {
        label.setText("Online").setColor(UICommon::Green);
    } else if (player.tsleft < kSecondsPerDay) {
        label.setText("Offline-Zeit: " + timeFormatMin(static_cast<double>(player.tsleft))).setColor(UICommon::WhiteE);
    } else {
        label.setText("Offline-Zeit: >1D").setColor(UICommon::White1);
    }
}

void showFriendCount(Label& label, Int friends, Int limit) {
    // A list that has reached its limit counts as full: 49 of 50 is shown green, 50 of 50 dark
    // red.
    const bool hasRoom = friends < limit;
    label.setText(fmt::format("Freunde: {}/{}", friends, limit)).setColor(hasRoom ? UICommon::Green : kFullListColor);
    // On parchment the bright colour needs an outline, in which the dark one would drown.
    label.setOutline(hasRoom ? 2 : 0);
}

}  // namespace game
