/*
 * Drives a resource update through its two requests, first the version file and then the zip, and
 * checks what ends up installed. Each test answers the requests by hand and reads the outcome from
 * the notes: percentages, "success", "no new version" or "failure" with a code. After success and
 * failure alike, expectInstalled() compares the version in memory and in storage, the resource
 * content and the absence of leftovers. Other tests call startUp() to see how a new start repairs
 * or drops what an earlier run left.
 */
#include <filesystem>

#include "Net/Config.h"
#include "tests/support/UpdateFixture.h"
#include "tests/support/ZipPackage.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class ResourceUpdaterTest : public UpdateFixture {
protected:
    // Version and content must agree: a new version with old files, or the reverse, would mean an
    // update was applied by halves.
    void expectInstalled(const std::string& version, const std::string& content) {
        EXPECT_EQ(get<Config>().getCurVersion(), version);
        EXPECT_EQ(storage.get("downloadedVersion"), version);
        EXPECT_EQ(resources.read("res/a.txt"), content);
        EXPECT_TRUE(leftNothingBehind());
    }

    const std::string first = zipOf({{"res/", ""}, {"res/a.txt", "first"}});
};

TEST_F(ResourceUpdaterTest, UpdatesBuildOnEachOther) {
    start(sha256Of(first));
    EXPECT_EQ(http.oldest().url, "http://files/version");
    // The line break after the version must be trimmed, or the stored version would not equal
    // 3.0.11.
    http.reply("3.0.11\r\n");
    EXPECT_EQ(http.oldest().url, "http://files/zip");
    const std::size_t half = first.size() / 2;
    EXPECT_TRUE(http.oldest().sink(first.substr(0, half)));
    // 42.6 percent is reported as 42%, so the fraction is cut off and not rounded.
    http.oldest().progress(0.426);
    EXPECT_TRUE(folder.has("data/download.zip.part"));
    // Only the second half comes with the reply; the package is complete only if the part fed to
    // the sink was kept.
    http.reply(first.substr(half));
    EXPECT_EQ(takeNotes(), (Notes{"42%", "success"}));
    expectInstalled("3.0.11", "first");

    EXPECT_EQ(update("3.0.12", zipOf({{"res/deep/b.txt", "second"}, {"res/empty", ""}})), Notes{"success"});
    startUp();
    // The second package has no res/a.txt, so "first" survives only because an update is laid over
    // the earlier one.
    expectInstalled("3.0.12", "first");
    EXPECT_EQ(resources.read("res/deep/b.txt"), "second");

    // The empty digest does not matter here, because the equal version ends the update before a
    // zip is requested.
    start("");
    http.reply("3.0.12");
    EXPECT_EQ(takeNotes(), Notes{"no new version"});
}

TEST_F(ResourceUpdaterTest, ABadPackageLeavesTheOldResourcesWhole) {
    update("3.0.11", first);
    const ZipEntry harmless{"res/a.txt", "second"};
    const std::string good = zipOf({harmless, {"res/b.txt", "checksummed"}});
    std::string corrupt = good;
    // This changes one byte of file data but no length, so only the entry's checksum can reveal
    // it.
    corrupt[corrupt.find("checksummed")] = 'X';
    // The unpacked size stands 24 bytes into a directory record.
    const auto claimingSize = [&](const std::string& littleEndian) {
        // rfind picks the last directory record, that of res/b.txt. Replacing only the given
        // bytes, "\x02" turns the low byte of its size from 11 to 2, while four bytes claim
        // 0x7f010101, about 2.1 GB. A zero byte in such a literal would end the string early.
        return std::string(good).replace(good.rfind("PK\1\2") + 24, littleEndian.size(), littleEndian);
    };

    // Most packages start with the harmless entry, which would turn res/a.txt into "second". If
    // unpacking stopped halfway and kept its work, expectInstalled() would notice.
    const std::vector<std::pair<std::string, std::string>> hostile{
        {"climbs", zipOf({harmless, {"res/../../../escaped", "x"}})},
        {"absolute", zipOf({harmless, {folder.path("escaped"), "x"}})},
        {"link", zipOf({harmless, {"res/link", folder.path(), true}})},
        {"file in place of a folder", zipOf({harmless, {"res", "x"}})},
        {"corrupt", corrupt},
        {"huge", claimingSize("\x01\x01\x01\x7f")},
        {"larger than it claims", claimingSize("\x02")},
        {"cut off", good.substr(0, good.size() / 2)},
        {"empty", ""},
    };
    for (const auto& [name, package] : hostile) {
        SCOPED_TRACE(name);
        EXPECT_EQ(update("3.0.12", package), Notes{"failure 4"});
        expectInstalled("3.0.11", "first");
    }
    // A wrong digest gives code 3, before the package's content is judged with code 4. A shortened
    // or empty digest must not match either.
    for (const std::string& digest : {sha256Of(first), sha256Of(good).substr(2), std::string()}) {
        EXPECT_EQ(update("3.0.12", good, digest), Notes{"failure 3"});
        expectInstalled("3.0.11", "first");
    }
    EXPECT_FALSE(folder.has("escaped"));
    // The same package installs with its proper digest, so the refusals above were due to the
    // damage and left nothing that blocks a later update.
    EXPECT_EQ(update("3.0.12", good), Notes{"success"});
}

TEST_F(ResourceUpdaterTest, ReportsABrokenDownloadAndAnUnreadableVersionFile) {
    start(sha256Of(first));
    http.fail();
    start(sha256Of(first));
    http.reply("3.0.11");
    http.fail();
    start(sha256Of(first));
    http.reply("<h1>Please log in</h1>");
    start(sha256Of(first));
    // The version is present but sits behind 2000 spaces, and the reply is still refused with code
    // 2.
    http.reply(std::string(2000, ' ') + "3.0.11");
    EXPECT_EQ(takeNotes(), (Notes{"failure 1", "failure 1", "failure 2", "failure 2"}));
    expectInstalled("3.0.10", "shipped");
}

TEST_F(ResourceUpdaterTest, AnAbandonedDownloadStopsAndLeavesNoPackage) {
    start(sha256Of(first));
    http.reply("3.0.11");
    // The sink is copied so that it can be called after the next start(), as a transfer still
    // running would do.
    const engine::Http::Sink abandoned = http.oldest().sink;
    EXPECT_TRUE(abandoned("PK"));
    start(sha256Of(first));
    // Returning false tells the transfer to stop; without it the old download could write into the
    // new one's file.
    EXPECT_FALSE(abandoned("PK"));
    EXPECT_FALSE(folder.has("data/download.zip.part"));
    // The oldest request is still the abandoned zip. Its failure must not be reported, since the
    // second update is already under way.
    http.fail();
    EXPECT_EQ(takeNotes(), Notes{});

    http.reply("3.0.11");
    http.reply(first);
    EXPECT_EQ(takeNotes(), Notes{"success"});
    expectInstalled("3.0.11", "first");
}

TEST_F(ResourceUpdaterTest, ANewAppVersionDropsUpdatesAndTheSamePackageIsFetchedAgain) {
    update("3.0.11", first);
    // The stored value now differs from the app's own 3.0.10, which is how startUp() recognises a
    // new app version and drops the downloads.
    storage.set("installedVersion", "3.0.9");
    startUp();
    expectInstalled("3.0.10", "shipped");
    EXPECT_EQ(storage.get("installedVersion"), "3.0.10");

    start("");
    http.fail();
    EXPECT_EQ(takeNotes(), Notes{"failure 1"});
    expectInstalled("3.0.10", "shipped");

    EXPECT_EQ(update("3.0.11", first), Notes{"success"});
    expectInstalled("3.0.11", "first");
}

TEST_F(ResourceUpdaterTest, StartUpUndoesAnUpdateThatWasInterrupted) {
    update("3.0.11", first);
    folder.write("data/download.zip.part", "PK");
    folder.write("data/download.new/res/a.txt", "half");
    // This is the state between moving the old folder aside and putting the new one in place.
    // Startup must bring back .old and discard both the half-filled .new and the partial zip.
    fs::rename(downloads.path(), downloads.path() + ".old");
    startUp();
    expectInstalled("3.0.11", "first");
}

TEST_F(ResourceUpdaterTest, DeletingFollowsNoLink) {
    // The link is tried first inside the folder and then in place of the folder itself. Both times
    // the link has to go while the shipped file behind it stays.
    fs::create_directory_symlink(folder.path("shipped"), downloads.path() + "/link");
    downloads.deleteDownloadDir2();
    fs::create_directory_symlink(folder.path("shipped"), downloads.path());
    downloads.deleteDownloadDir2();
    EXPECT_FALSE(folder.has("data/download"));
    EXPECT_EQ(folder.read("shipped/res/a.txt"), "shipped");

    bridge.kind = engine::DeviceKind::IPad;
    downloads.deleteDownloadDir2();
    EXPECT_EQ(bridge.calls, Notes{"MyPlatform.deleteTmpDir{}"});
}

}  // namespace
}  // namespace game
