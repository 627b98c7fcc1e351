/*
 * Runs the current test a second time in a child process whose environment points to another
 * session bus and a temporary home. A mark in that environment tells the two runs apart: the child
 * finds it and does the test, while the parent waits and expects exit code 0. The other helpers
 * act on the secret store of the bus they find in their environment, so they belong in the child.
 */
#include "tests/support/PrivateKeyring.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

extern char** environ;

namespace game {
namespace {

constexpr const char* kInsideMark = "RUVEL_IN_PRIVATE_KEYRING";
/// Unlocks the login keyring, making it on the first run, and then becomes the test.
constexpr const char* kStartKeyring =
    R"(printf unlocked | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$0" "$@")";

/// The session's own, in place of the desktop's.
constexpr std::array<std::string_view, 8> kSessionVariables{
    "HOME",           "XDG_RUNTIME_DIR", "XDG_DATA_HOME",   "XDG_CONFIG_HOME",
    "XDG_CACHE_HOME", "DISPLAY",         "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"};

// Drops the desktop's session variables before adding replacements, so that no name occurs twice.
// Without `bus` the address stays unset, for `dbus-run-session` to supply.
std::vector<std::string> environmentFor(const std::string& home, const std::string& bus = "") {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::erase_if(variables, [](const std::string& entry) {
        // Only the part before "=" is compared, so "HOME=/x" goes but "HOMEPAGE=/x" stays.
        return std::ranges::find(kSessionVariables, entry.substr(0, entry.find('='))) != kSessionVariables.end();
    });
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR"}) variables.push_back(std::string(name) + "=" + home);
    if (!bus.empty()) variables.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus);
    variables.push_back(std::string(kInsideMark) + "=1");
    return variables;
}

// Gives the exit code, or -1 when the program could not be started or was ended by a signal.
int run(std::vector<std::string> command, std::vector<std::string> environment) {
    // The pointers lead into the strings of `command` and `environment`, which must stay unchanged
    // until the spawn. The null at the end is how the called program finds the end of each list.
    const auto pointers = [](std::vector<std::string>& words) {
        std::vector<char*> list;
        for (std::string& word : words) list.push_back(word.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> arguments = pointers(command);
    std::vector<char*> variables = pointers(environment);
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), variables.data()) != 0) return -1;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The program and the filter that run the test under way.
std::vector<std::string> thisTest() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The link is resolved here, in the parent; in the child it would name the shell or another
    // program.
    return {std::filesystem::read_symlink("/proc/self/exe"),
            std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name()};
}

}  // namespace

bool inPrivateKeyring() {
    if (std::getenv(kInsideMark)) return true;
    // The folder has to outlive `run`, as the child's home lies in it.
    const TempFolder home;
    std::vector<std::string> command{"dbus-run-session", "--", "sh", "-c", kStartKeyring};
    // After `sh -c script` the first word becomes `$0` and the rest `$@`, so the script's `exec`
    // starts this program with its filter.
    std::ranges::copy(thisTest(), std::back_inserter(command));
    EXPECT_EQ(run(command, environmentFor(home.path())), 0);
    return false;
}

void lockPrivateKeyring() {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
    EXPECT_EQ(run({"gdbus", "call", "--session", "--dest", "org.freedesktop.secrets", "--object-path",
                   "/org/freedesktop/secrets", "--method", "org.freedesktop.Secret.Service.Lock",
                   "['/org/freedesktop/secrets/collection/login']"},
                  environment),
              0);
}

/// The process that owns the store's name on the bus.
int storeProcess() {
    const std::unique_ptr<FILE, int (*)(FILE*)> reply(
        ::popen("gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus --method "
                "org.freedesktop.DBus.GetConnectionUnixProcessID org.freedesktop.secrets",
                "r"),
        ::pclose);
    int process = 0;
    // A reply of "(uint32 4321,)" gives 4321; without a match `process` stays 0.
    EXPECT_EQ(reply ? std::fscanf(reply.get(), "(uint32 %d,)", &process) : 0, 1);
    return process;
}

PausedKeyring::PausedKeyring() : daemon_(storeProcess()) {
    // Zero must not reach `kill`, which would then stop the caller's whole process group.
    EXPECT_EQ(daemon_ > 0 ? ::kill(daemon_, SIGSTOP) : -1, 0);
}

PausedKeyring::~PausedKeyring() {
    // A stopped process does not go on by itself, so it is resumed when the test leaves the scope.
    if (daemon_ > 0) ::kill(daemon_, SIGCONT);
}

bool onSessionBus(const std::string& address) {
    if (std::getenv(kInsideMark)) return true;
    const TempFolder home;
    EXPECT_EQ(run(thisTest(), environmentFor(home.path(), address)), 0);
    return false;
}

}  // namespace game
