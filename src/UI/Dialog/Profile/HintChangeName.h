#pragma once

#include "UI/Page.h"

namespace game {

/// The last confirmation of a new name, above `ChangeName`.
class HintChangeName : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(const std::string& name);

private:
    void create() override;
    void rename();

    std::string name_;
};

}  // namespace game
