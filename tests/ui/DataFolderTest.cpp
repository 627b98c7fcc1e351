/*
 * Checks what the client leaves in its data folder, and what it must not leave there. One test
 * forks the process repeatedly, kills the copy while it stores an account and takes updates, then
 * starts from the same folder and expects the account and the files of a single package. The other
 * logs in, provokes errors and searches log, files, error report and screen for the password and
 * the login key.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

#include "Net/Config.h"
#include "Net/ResourceUpdater.h"
#include "Platform/StoredAccount.h"
#include "engine/Files.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/PlayTest.h"
#include "tests/support/ZipPackage.h"
#include "tools/drive/HeadlessClient.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kPassword = "Zauberwort-7";
constexpr const char* kStorageFile = "storage.json";

/// The store edition, which keeps its updates. Versions are plain numbers, and each file of a package holds its own.
class KilledClient : public ClientTest {
protected:
    // An alarm ends the copy after this time, should the test die before it can kill it.
    static constexpr unsigned kLongestLifeSeconds = 60;
    static constexpr std::array kFiles{"a.txt", "res/b.txt", "res/deep/c.txt"};

    KilledClient() { bridge.becomeAndroid(); }

    /// Starts from what is on disk, and takes the update to that version.
    void startAndUpdateTo(Int version) {
        // The offer has to stand before launch. Storage is then read from disk anew, so that
        // nothing kept in memory helps the client over the kill.
        offer(version);
        storage = engine::Storage(dataFolder.path(kStorageFile));
        launch();
        reachLoginScreen();
        tap("btn_close");
        tap("btn_close");
        reachLoginScreen();
        EXPECT_EQ(text("lbl_ver"), fmt::format("Ver. {}", version));
        EXPECT_EQ(versionsOnDisk(), std::set{version});
    }

    /// Lets a copy of this process save and update over and over, and kills it after that share of a turn.
    void killWhileWriting(Int firstVersion, double share) {
        int turns[2];
        ASSERT_EQ(::pipe(turns), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) writeWithoutEnd(firstVersion, turns[1]);
        ::close(turns[1]);

        // The copy writes one byte at the start of each turn. As the parent has closed its own
        // writing end, a copy that died makes read return 0 and the check fail, instead of
        // blocking the test.
        const auto nextTurn = [&] {
            char mark = 0;
            EXPECT_EQ(::read(turns[0], &mark, 1), 1);
            return std::chrono::steady_clock::now();
        };
        // Two marks measure one whole turn, and the kill falls into the next. If a turn takes 40
        // ms and share is 0.25, it comes about 10 ms after the second mark.
        const auto start = nextTurn();
        std::this_thread::sleep_for((nextTurn() - start) * share);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(turns[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    std::set<Int> versionsOnDisk() const {
        std::set<Int> versions;
        for (const std::string file : kFiles) versions.insert(toint(dataFolder.read("download/" + file)));
        return versions;
    }

private:
    ServerInfo offer(Int version) {
        std::vector<ZipEntry> entries;
        for (const char* file : kFiles) entries.push_back({file, std::to_string(version)});
        const std::string package = zipOf(entries);
        const Value info = Value::object({{"currentVersion", std::to_string(version)},
                                          {"updateVersion", "http://files.test/?func=version"},
                                          {"updateZip", "http://files.test/?func=package"},
                                          {"updateSha256", sha256Of(package)}});
        server.onRaw("serverlist", info.dump());
        server.onRaw("version", std::to_string(version));
        server.onRaw("package", package);
        return ServerInfo::from(info);
    }

    // Runs in the forked copy and must not return into the test there. An escaping exception ends
    // the copy through noexcept, and _exit skips the exit handlers inherited from the parent; in
    // both cases the parent's check for SIGKILL fails.
    [[noreturn]] void writeWithoutEnd(Int version, int turns) noexcept {
        ::alarm(kLongestLifeSeconds);
        while (::write(turns, "", 1) == 1) {
            get<StoredAccount>().store("held", kPassword);
            get<ResourceUpdater>().start(offer(version++), {.onSuccess = [] {}});
            while (server.hasAnswersToDeliver()) server.poll();
        }
        ::_exit(1);
    }
};

TEST_F(KilledClient, StartsAgainWithItsAccountAndWholeResources) {
    constexpr int kKills = 16;
    // The copy counts up from version + 1, so the gap keeps the next start's version above those
    // it reached: 100000 is followed by 200000.
    constexpr Int kVersionsPerKill = 100'000;
    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        SCOPED_TRACE(kill);
        const Int version = (kill + 1) * kVersionsPerKill;
        startAndUpdateTo(version);
        killWhileWriting(version + 1, static_cast<double>(kill) / kKills);

        storage = engine::Storage(dataFolder.path(kStorageFile));
        launch();
        EXPECT_EQ(get<StoredAccount>().password(), kPassword);
        const std::set<Int> files = versionsOnDisk();
        ASSERT_EQ(files.size(), 1U) << "files of two packages are mixed";
        // The version is recorded last, so the client may take an update twice but never skips one.
        const Int claimed = toint(get<Config>().getCurVersion());
        // The kill comes after the second mark, so at least one turn was finished and its version
        // recorded.
        EXPECT_GT(claimed, version);
        // Files of 100008 with 100007 recorded are allowed: the kill fell between the two writes.
        EXPECT_THAT(*files.begin() - claimed, testing::AnyOf(0, 1));
    }
}

std::string contentOfAllFiles(const std::string& folder) {
    std::string content;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        content += engine::readFile(entry.path()).value_or("");
    }
    return content;
}

using Secrets = PlayTest;

TEST_F(Secrets, ReachNeitherLogNorFilesNorErrorReports) {
    storage = engine::Storage(dataFolder.path(kStorageFile));
    Texts secrets{kPassword};
    const std::string log = logOf([&] {
        reachLoginScreen();
        logIn("veteran", kPassword);
        reachHub();
        secrets.push_back(user().uidkey);
        server.fail("getUinfo");
        foreground();
        wait(5);

        // At the next start the stored account logs in, and the reply breaks off behind its key.
        server.onRaw("loginAccount", fmt::format(R"([1,[1,10500,"{})", secrets.back()));
        launch();
        reachLoginScreen();
    });
    EXPECT_THAT(takeErrors(), testing::SizeIs(1));

    // Each place, with something that it has to hold.
    const std::pair<std::string, const char*> places[]{{log, "loginAccount error"},
                                                       {contentOfAllFiles(dataFolder.path()), "veteran"},
                                                       {server.sent("logreport").at(0), "loginAccount error"},
                                                       {text("lbl_error"), "loginAccount error"}};
    for (const auto& [content, expected] : places) {
        // An empty text would pass the search for secrets, so each place first has to show that it
        // was filled.
        EXPECT_THAT(content, HasSubstr(expected));
        for (const std::string& secret : secrets) EXPECT_THAT(content, Not(HasSubstr(secret)));
    }
}

}  // namespace
}  // namespace game
