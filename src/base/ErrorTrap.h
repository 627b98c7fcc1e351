#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Module.h"

namespace game {

/// Logs errors, has each distinct one reported once, and lets the game go on.
class ErrorTrap : public Module {
public:
    /// Provided to the context by the floor that can send reports and show the crash screen.
    class Listener {
    public:
        virtual ~Listener() = default;
        /// Called once for each distinct text: the message, a line break and the stack trace. An absent `showCrash`
        /// leaves the crash screen to the test flag. Errors in here are only logged.
        virtual void onError(const std::string& text, std::optional<bool> showCrash) = 0;
    };

    using Module::Module;

    /// False when the work threw.
    bool run(const std::function<void()>& work, std::optional<bool> showCrash = {});
    /// Inside a catch block the trace is that of the throw, elsewhere that of the caller.
    void report(const std::string& message, std::optional<bool> showCrash = {});

    /// The texts trapped so far, repeats included, up to a bound.
    const std::vector<std::string>& errors() const { return errors_; }

private:
    void tellListener(const std::string& text, std::optional<bool> showCrash);

    std::vector<std::string> errors_;
    std::set<std::string> reported_;
    bool telling_ = false;
};

/// The message of the exception being handled. Only for use inside a catch block.
std::string caughtMessage();

}  // namespace game
