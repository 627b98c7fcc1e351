#pragma once

#include <string>

namespace game {

// Each runs the test under way once more in a process of its own, with a session bus other than the desktop's, whose
// store is never touched. They give true in that second run, which does the test, and false in the first, which only
// expects the second to pass.

/// A D-Bus session of its own, with a secret store whose keyring lies in a new folder.
bool inPrivateKeyring();
/// Inside `inPrivateKeyring`: locks the keyring. Unlocking it would take a prompt, which cannot be shown there.
void lockPrivateKeyring();
/// Inside `inPrivateKeyring`: stops the store while it lives, as a store hangs.
class PausedKeyring {
public:
    PausedKeyring();
    PausedKeyring(const PausedKeyring&) = delete;
    PausedKeyring& operator=(const PausedKeyring&) = delete;
    ~PausedKeyring();

private:
    int daemon_;
};

/// The bus at that address.
bool onSessionBus(const std::string& address);

}  // namespace game
