/*
 * Declares the alert with one to three buttons that AlertManager fills.
 */
#pragma once

#include "UI/AlertManager.h"

namespace game {

class YesNoOK : public Page {
public:
    // Ok shows btn_close alone, YesNo shows btn_yes and btn_cancel, and YesNoOk shows all three.
    enum class Mode { Ok, YesNo, YesNoOk };

    using Page::Page;
    void onShow(const std::string& title, const Message& message, Mode mode, AlertButton yes, AlertButton no,
                AlertButton close);

private:
    void create() override;
    void offer(std::string_view name, bool shown, const AlertButton& button, const std::string& usualTitle);
};

}  // namespace game
