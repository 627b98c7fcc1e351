/*
 * Checks how StoredAccount keeps the login: the sealed password in storage and its key in a
 * separate file. Without both in good order, password() returns an empty string.
 */
#include <filesystem>

#include "Platform/StoredAccount.h"
#include "tests/support/RuntimeFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class StoredAccountTest : public RuntimeFixture {
protected:
    StoredAccount& account = get<StoredAccount>();
};

TEST_F(StoredAccountTest, ReplacesAClearPasswordWithAProtectedOne) {
    // A password stored in clear is still readable and gets sealed by the next store().
    storage.set("login_password", "geheim");
    EXPECT_EQ(account.password(), "geheim");

    account.store("anna", "geheim");
    EXPECT_EQ(storage.get("login_name"), "anna");
    EXPECT_THAT(storage.get("login_password"), testing::Not(testing::ContainsRegex("geheim|67656865696d")));
    // A new object has to open it from storage and key file alone.
    EXPECT_EQ(StoredAccount(context).password(), "geheim");
    EXPECT_EQ(fs::status(folder.path("data/account.key")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StoredAccountTest, ADamagedValueOrAnotherKeyGivesNoPassword) {
    account.store("anna", "geheim");
    const std::string sealed = storage.get("login_password");
    // Extra bytes, a character that is no hex digit, and a value cut short.
    for (const std::string& damaged : {sealed + "00", sealed + "z", sealed.substr(0, 20)}) {
        storage.set("login_password", damaged);
        EXPECT_EQ(account.password(), "");
    }
    storage.set("login_password", sealed);
    // One key has a usable length but is the wrong one; the other is too short.
    for (const std::string& key : {std::string(32, 'k'), std::string("short")}) {
        folder.write("data/account.key", key);
        EXPECT_EQ(account.password(), "");
    }
    // Storing again works although the key file still holds the short key.
    account.store("anna", "neu");
    EXPECT_EQ(account.password(), "neu");
}

TEST_F(StoredAccountTest, WithoutAPlaceForTheKeyOnlyTheNameIsKept) {
    // A file named like the data folder keeps the key from being written.
    folder.write("data", "a file where the folder should be");
    account.store("anna", "geheim");
    EXPECT_EQ(account.name(), "anna");
    EXPECT_EQ(storage.get("login_password"), "");
}

}  // namespace
}  // namespace game
