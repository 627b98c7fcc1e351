#pragma once

#include "UI/Page.h"

namespace game {

/// Edits the signature. The text last typed stays from one showing to the next.
class PlayerInfoChangeSig : public Dialog {
public:
    using Dialog::Dialog;
    void onShow() {}

private:
    void create() override;
    void save();
};

}  // namespace game
