#pragma once

#include <vector>

#include "UI/Page.h"

namespace game {

struct PlayerBrief;

/// The faces of those who wrote last in a chat channel.
class ChatRecent : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(const std::vector<Int>& uids = {});

private:
    void create() override;
    void showFace(const View& cell, const PlayerBrief& player);
};

}  // namespace game
