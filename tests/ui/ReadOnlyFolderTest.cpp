/*
 * Checks that a data folder which cannot be written costs the player updates and saved settings
 * but not the game. The fixture puts the folder below a regular file, and the test then logs in,
 * reads the log and starts once more to see what was kept.
 */
#include <gmock/gmock.h>

#include "Platform/StoredAccount.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

// The system's reason is part of the text, as the parent of the folder is a file.
constexpr const char* kRefusal =
    "cannot be written (Not a directory): the game plays with its shipped files and without updates, and keeps its "
    "settings for this run only";

/// A data folder below a regular file, which refuses every write, also to root. An update is on offer.
class ReadOnlyDataFolder : public GameTest {
protected:
    ReadOnlyDataFolder() {
        // The file must exist before the storage is opened below it.
        dataFolder.write("blocked", "a file where a folder belongs");
        settings.dataFolder = dataFolder.path("blocked/data");
        storage = engine::Storage(storageFile());
        // The offered 3.0.11 is newer than the 3.0.10 the login screen shows, so a writable folder
        // would have a reason to update.
        server.onRaw("serverlist", R"({"currentVersion":"3.0.11","updateVersion":"http://files.test/?func=version",
            "updateZip":"http://files.test/?func=package","updateSha256":"00","allsid":"1","serverlist":[{"index":1,
            "name":"Drachenfels","state":1,"url":"http://game.test/game","chatserver":"chat.test:7000"}]})");
    }

    std::string storageFile() const { return settings.dataFolder + "/storage.json"; }
};

TEST_F(ReadOnlyDataFolder, LetsThePlayerInWithTheShippedFilesAndSaysSoOnce) {
    const std::string log = logOf([&] {
        reachLoginScreen();
        EXPECT_EQ(alert(), "");
        EXPECT_EQ(text("lbl_ver"), "Ver. 3.0.10");
        logIn("jörg", "geheim");
        reachHub();
    });
    EXPECT_EQ(server.sent("version"), Texts{});
    EXPECT_THAT(log, HasSubstr(fmt::format("the data folder {} {}\n", settings.dataFolder, kRefusal)));
    // First and last place are the same, so the message stands in the log once.
    EXPECT_EQ(log.find(kRefusal), log.rfind(kRefusal));
    for (const char* other : {"not saved", "not remembered", "cannot write"}) EXPECT_THAT(log, Not(HasSubstr(other)));

    // The settings and the password lasted for the run, and the next one starts without them.
    EXPECT_EQ(storage.get("login_name"), "jörg");
    EXPECT_EQ(storage.get("server_id"), "1");
    EXPECT_EQ(get<StoredAccount>().password(), "geheim");
    // A new storage reads only what reached the disk, which is nothing.
    storage = engine::Storage(storageFile());
    launch();
    reachLoginScreen();
    EXPECT_EQ(dialogs(), Texts{"LoginAccount"});
    EXPECT_EQ(get<StoredAccount>().name(), "");
}

}  // namespace
}  // namespace game
