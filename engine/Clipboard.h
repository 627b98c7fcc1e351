#pragma once

#include <string>

namespace engine {

/// The system's clipboard, which text fields copy to and paste from.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
};

}  // namespace engine
