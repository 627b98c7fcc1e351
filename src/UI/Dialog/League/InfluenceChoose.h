#pragma once

#include "UI/Page.h"

namespace game {

/// A guild master chooses the guild's league.
class InfluenceChoose : public Dialog {
public:
    using Dialog::Dialog;

    void onShow(Int cid);

private:
    void create() override;
    void choose(Int gid);
    void join(Int gid);

    Int cid_ = 0;
};

}  // namespace game
