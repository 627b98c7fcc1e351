/*
 * Turns exceptions and reported messages into texts with a stack trace, which are logged, kept in
 * a bounded list and passed on to a listener if there is one. The listener runs under the same
 * trap, with a flag that stops its own errors from coming back to it.
 */
#include "base/ErrorTrap.h"

#include <exception>

#include "base/Log.h"
#include "base/StackTrace.h"

namespace game {
namespace {

constexpr std::size_t kMostErrors = 1000;
constexpr std::string_view kSeparator = "----------------------------------------";

}  // namespace

bool ErrorTrap::run(const std::function<void()>& work, std::optional<bool> showCrash) {
    try {
        work();
        return true;
    } catch (...) {
        report(caughtMessage(), showCrash);
        return false;
    }
}

void ErrorTrap::report(const std::string& message, std::optional<bool> showCrash) {
    const StackTrace trace = std::current_exception() ? StackTrace::ofLastThrow() : StackTrace::here();
    const std::string text = message + '\n' + trace.text();
    cclog("{0}\n{1}\n{0}", kSeparator, text);
    if (errors_.size() < kMostErrors) errors_.push_back(text);
    // The flag is tested before the insert, so an error raised inside the listener is not marked
    // as reported. The trace is part of the text, so one message from two places counts twice.
    if (!telling_ && reported_.size() < kMostErrors && reported_.insert(text).second) tellListener(text, showCrash);
}

void ErrorTrap::tellListener(const std::string& text, std::optional<bool> showCrash) {
    Listener* listener = context().find<Listener>();
    if (!listener) return;
    telling_ = true;
    run([&] { listener->onError(text, showCrash); });
    telling_ = false;
}

std::string caughtMessage() {
    try {
        // Rethrows to regain the exception's type; with no exception being handled, this would end
        // the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace game
