/*
 * Writes values with one Storage object and reads them with another, so they have to pass through
 * the file, and checks what becomes of a damaged file.
 */
#include <gtest/gtest.h>

#include "engine/Storage.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(Storage, KeepsValuesAcrossRuns) {
    const game::TempFolder folder;
    const std::string file = folder.path("new/storage.json");
    Storage(file).set("login_name", "Jörg \"x\"\n");
    // Not valid UTF-8; storing it must not spoil the value already in the file.
    Storage(file).set("invalid", "\xff");
    EXPECT_EQ(Storage(file).get("login_name"), "Jörg \"x\"\n");
    EXPECT_EQ(Storage(file).get("music"), "");
}

TEST(Storage, SetsADamagedFileAside) {
    const game::TempFolder folder;
    // Cut off, a value of the wrong type, and no object at all. The second holds a readable
    // "music", yet nothing of a damaged file is used.
    for (const char* damaged : {R"({"music": "1", "eff)", R"({"music": "1", "effect": []})", "7"}) {
        folder.write("storage.json", damaged);
        Storage storage(folder.path("storage.json"));
        EXPECT_EQ(storage.get("music"), "");
        storage.set("music", "0");
        // The copy keeps the old bytes even after set has written a new file, and replaces the
        // copy of the previous round.
        EXPECT_EQ(folder.read("storage.json.damaged"), damaged);
        EXPECT_EQ(Storage(folder.path("storage.json")).get("music"), "0");
    }
}

}  // namespace
}  // namespace engine
