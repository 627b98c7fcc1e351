/*
 * Tests the store for secrets on its own and then the whole client using it for the key that seals
 * the stored password. The first tests keep and find values directly, and also face a bus that is
 * missing or does not answer. The client tests launch the game repeatedly over one data folder,
 * changing the store between runs. After each run they check where the key lies, what was stored
 * and which login the next start sends. A key that cannot be kept must leave the password
 * unstored, while the login still works.
 */
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "App.h"
#include "engine/DesktopSecretStore.h"
#include "tests/support/GameTest.h"
#include "tests/support/PrivateKeyring.h"

namespace game {
namespace {

using engine::DesktopSecretStore;
using testing::Optional;
using testing::SizeIs;

constexpr int kHexKeyLength = 64;

TEST(DesktopSecretStore, KeepsSecretsByNameApartFromOtherApplications) {
    // The body runs only where this returns true, so the test does not touch the keyring of
    // whoever runs it.
    if (!inPrivateKeyring()) return;
    DesktopSecretStore store(kSecretSchema);
    ASSERT_TRUE(store.runs());
    EXPECT_TRUE(store.keep("erster", "alt"));
    // Keeping a second value under the same name replaces the first.
    EXPECT_TRUE(store.keep("erster", "neu"));
    // The explicit length is needed because the literal starts with a zero byte. It checks that
    // arbitrary bytes survive and not just text.
    EXPECT_TRUE(store.keep("zweiter", std::string("\0\xff", 2)));

    // A second object finds the values, so they come from the store and not from memory.
    DesktopSecretStore later(kSecretSchema);
    EXPECT_EQ(later.find("erster"), "neu");
    EXPECT_EQ(later.find("zweiter"), std::string("\0\xff", 2));
    EXPECT_EQ(later.find("dritter"), std::nullopt);
    // The schema separates applications: the same name under another one finds nothing.
    EXPECT_EQ(DesktopSecretStore("org.example.Other").find("erster"), std::nullopt);
}

/// A socket that takes connections and never says a word, as a hung bus does.
class SilentBus {
public:
    explicit SilentBus(const std::string& path) : socket_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{.sun_family = AF_UNIX};
        // Copying at most one byte less than the field leaves its last zero in place as the
        // terminator; a longer path would be cut.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Listening without ever accepting lets a client connect and send, and then wait for an
        // answer that does not come.
        EXPECT_EQ(::listen(socket_, 1), 0);
    }
    // A copy would close the same descriptor a second time.
    SilentBus(const SilentBus&) = delete;
    SilentBus& operator=(const SilentBus&) = delete;
    ~SilentBus() { ::close(socket_); }

private:
    int socket_;
};

TEST(DesktopSecretStore, WithoutAnAnsweringStoreNothingIsKeptAndNothingWaitsForLong) {
    const TempFolder folder;
    const SilentBus silent(folder.path("silent"));
    for (const char* bus : {"none", "silent"}) {
        // Nothing is bound at "none", so connecting fails at once, while "silent" accepts the
        // connection and says nothing. Both must look like an absent store.
        if (!onSessionBus("unix:path=" + folder.path(bus))) continue;
        DesktopSecretStore store(kSecretSchema);
        EXPECT_FALSE(store.keep("erster", "geheim"));
        EXPECT_EQ(store.find("erster"), std::nullopt);
        EXPECT_FALSE(store.runs());
        return;
    }
}

/// The real client with the secret store of a private session, which outlives its runs.
class KeyringTest : public GameTest {
protected:
    KeyringTest() { server.on("loginAccount", R"([1,10500,"key"])"); }

    void startWith(engine::SecretStore& store) {
        // The store must be in place before launch(), and the sent requests forgotten, so that
        // logins() lists this run alone. Taking the toasts last lets logInAs() expect exactly one.
        secrets = &store;
        server.forgetSent();
        launch();
        reachLoginScreen();
        toasts();
    }

    void logInAs(const std::string& name, const std::string& password) {
        // The dialog is already open when the start found no usable password; otherwise the button
        // opens it.
        if (!isOpen("LoginAccount")) tap("btn_change_account");
        type("pnl_username", name);
        type("pnl_password", password);
        tap("btn_login");
        EXPECT_EQ(toasts(), Texts{"Erfolgreich angemeldet"});
    }

    Texts logins() const { return server.sent("loginAccount"); }

    std::optional<std::string> keptKey() {
        // The name includes the data folder, so each installation has its own key. The text must
        // match the client's exactly, or the key seems missing.
        return DesktopSecretStore(kSecretSchema).find("Ruvel: the key of the stored password in " + dataFolder.path());
    }

    DesktopSecretStore keyring{kSecretSchema};
};

TEST_F(KeyringTest, TheKeyLiesInTheStoreAndOneLeftInTheFolderMovesThere) {
    if (!inPrivateKeyring()) return;
    // Without a store the key lies in the folder, as before.
    startWith(noSecretStore);
    logInAs("jörg", "geheim");
    EXPECT_TRUE(dataFolder.has("account.key"));
    EXPECT_EQ(keptKey(), std::nullopt);

    // The next start with a store moves it there, and the stored password still opens.
    startWith(keyring);
    EXPECT_FALSE(dataFolder.has("account.key"));
    EXPECT_THAT(keptKey(), Optional(SizeIs(kHexKeyLength)));
    // The start itself sent this login, which proves that the moved key still opens the password
    // sealed before.
    EXPECT_EQ(logins(), Texts{R"(["local","jörg","geheim"])"});

    // A new password is sealed with the store's key, and nothing lands in the folder.
    logInAs("anna", "zauberwort");
    startWith(keyring);
    EXPECT_EQ(logins(), Texts{R"(["local","anna","zauberwort"])"});
    EXPECT_FALSE(dataFolder.has("account.key"));
    // The password must not stand in storage in clear text.
    EXPECT_THAT(storage.get("login_password"), testing::Not(testing::HasSubstr("zauberwort")));

    // A run that finds no store cannot open it, and asks again.
    startWith(noSecretStore);
    EXPECT_EQ(logins(), Texts{});
    EXPECT_EQ(dialogs(), Texts{"LoginAccount"});
}

TEST_F(KeyringTest, OnAFreshInstallationTheKeyGoesStraightToTheStore) {
    if (!inPrivateKeyring()) return;
    startWith(keyring);
    logInAs("jörg", "geheim");
    EXPECT_FALSE(dataFolder.has("account.key"));
    EXPECT_THAT(keptKey(), Optional(SizeIs(kHexKeyLength)));
    startWith(keyring);
    EXPECT_EQ(logins(), Texts{R"(["local","jörg","geheim"])"});
}

TEST_F(KeyringTest, ALockedStoreGetsNoKeyAndNeitherDoesTheFolder) {
    if (!inPrivateKeyring()) return;
    // Locking comes before the launch, so the client meets a store that is there but takes
    // nothing.
    lockPrivateKeyring();
    startWith(keyring);
    logInAs("jörg", "geheim");
    EXPECT_FALSE(dataFolder.has("account.key"));
    EXPECT_EQ(storage.get("login_name"), "jörg");
    // With no place for the key the password is dropped, and only the name is remembered.
    EXPECT_EQ(storage.get("login_password"), "");
}

TEST_F(KeyringTest, AStoreThatStopsAnsweringHoldsTheLoginUpOnceAndGetsNoKey) {
    if (!inPrivateKeyring()) return;
    startWith(keyring);
    // Makes sure the store worked before the pause, or the test would only repeat the case without
    // one.
    ASSERT_TRUE(keyring.runs());
    {
        const PausedKeyring paused;
        logInAs("jörg", "geheim");
        // While paused the store still counts as running, so runs() does not tell whether it will
        // answer; the result of keep() does.
        EXPECT_TRUE(keyring.runs());
        EXPECT_FALSE(keyring.keep("erster", "geheim"));
    }
    EXPECT_FALSE(dataFolder.has("account.key"));
    EXPECT_EQ(storage.get("login_name"), "jörg");
    EXPECT_EQ(storage.get("login_password"), "");
}

}  // namespace
}  // namespace game
