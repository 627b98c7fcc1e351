#pragma once

#include "UI/Page.h"

namespace game {

/// The editor of the league's notice.
class InfluenceNotice : public Dialog {
public:
    using Dialog::Dialog;

    void onShow(const std::string& notice);

private:
    void create() override;
    void save();
};

}  // namespace game
