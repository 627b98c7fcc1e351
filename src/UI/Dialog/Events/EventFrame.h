#pragma once

#include <string_view>

#include "base/Numbers.h"

namespace game {

/// What tells one event dialog's frame from another's. Every layout also has a "btn_close".
struct EventFrame {
    Int said;
    const char* layout;
    std::string_view secondClose;
    std::string_view charge;  ///< The control that opens the gem store.
    bool chargeCloses = false;
};

/// By the dialog's name; throws when no event has such a dialog.
const EventFrame& eventFrame(std::string_view name);

}  // namespace game
