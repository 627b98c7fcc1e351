#include "base/StackTrace.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace game {
namespace {

constexpr std::size_t kMostLines = 12;
constexpr std::size_t kLongestName = 100;

/// The runtime's throw hook has no argument that could lead to an object, so this one variable is global.
thread_local StackTrace lastThrow;

void ignoreFailure(void*, const char*, int) {}

/// The library allows one state for the whole process and cannot free it.
backtrace_state* debugInfo() {
    static backtrace_state* const state = backtrace_create_state(nullptr, true, ignoreFailure, nullptr);
    return state;
}

std::string readableName(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           std::free);
    return std::string(std::string_view(name ? name.get() : symbol).substr(0, kLongestName));
}

/// Calls inside system headers and inside the tracing itself say nothing about the fault.
int describeCall(void* lines, std::uintptr_t, const char* file, int line, const char* function) {
    if (!file || !function) return 0;
    const std::string_view path = file;
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (path.find("/include/") != path.npos || path.find("sanitizer") != path.npos || name == "StackTrace.cpp")
        return 0;
    static_cast<std::vector<std::string>*>(lines)->push_back(
        fmt::format("  {}:{}: {}", name, line, readableName(function)));
    return 0;
}

}  // namespace

StackTrace StackTrace::here() {
    StackTrace trace;
    const auto addCall = [](void* data, std::uintptr_t call) {
        StackTrace& filled = *static_cast<StackTrace*>(data);
        filled.calls_[filled.count_++] = call;
        return filled.count_ == kMostCalls ? 1 : 0;
    };
    backtrace_simple(debugInfo(), 0, addCall, ignoreFailure, &trace);
    return trace;
}

StackTrace StackTrace::ofLastThrow() {
    return lastThrow;
}

std::string StackTrace::text() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count_ && lines.size() < kMostLines; ++i) {
        backtrace_pcinfo(debugInfo(), calls_[i], describeCall, ignoreFailure, &lines);
    }
    std::string text = "stack trace:";
    for (const std::string& line : lines) text += '\n' + line;
    return text;
}

}  // namespace game

// Every throw, the standard library's included, passes through here on its way to the runtime: by the time an
// exception is caught, the stack that explains it is gone.
namespace __cxxabiv1 {
extern "C" void __cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const auto runtimeThrow = reinterpret_cast<Throw>(::dlsym(RTLD_NEXT, "__cxa_throw"));
    game::lastThrow = game::StackTrace::here();
    runtimeThrow(exception, type, destroy);
    std::abort();
}
}  // namespace __cxxabiv1
