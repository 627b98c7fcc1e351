/*
 * Declares the waiting alert, which AlertManager puts up and fills through onShow.
 */
#pragma once

#include <optional>

#include "UI/Page.h"

namespace game {

class Loading : public Page {
public:
    using Page::Page;
    void onShow(const std::optional<std::string>& text);

private:
    void create() override;
};

}  // namespace game
