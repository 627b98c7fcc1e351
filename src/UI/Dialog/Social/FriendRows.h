#pragma once

#include "Model/FriendRecord.h"
#include "UI/View.h"

/// What the friend book and the mail's recipient picker show alike.
namespace game {

/// Fills `img_header` and the label with level and name.
void showFriend(const View& row, std::string_view nameLabel, const FriendRecord& player);
void showOnlineState(Label& label, const FriendRecord& player);
void showFriendCount(Label& label, Int friends, Int limit);

}  // namespace game
