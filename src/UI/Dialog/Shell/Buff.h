#pragma once

#include "Model/BuffRecord.h"
#include "UI/Page.h"

namespace game {

/// Lists the active buffs with what they give and how long they last.
class Buff : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(const std::vector<BuffRecord>& buffs);

private:
    void create() override;
    void setItemInfo(const View& row, const BuffRecord& buff) const;
};

/// Shows the picture that the server names, or a general one when there is no such file.
void showBuffIcon(Image& icon, const BuffRecord& buff);

}  // namespace game
