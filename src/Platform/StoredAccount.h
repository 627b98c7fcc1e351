#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Module.h"

namespace game {

/// The name and password of the last desktop login. The password is sealed with a key of this installation. The
/// desktop's secret store keeps that key where one runs; elsewhere it lies in the data folder, readable by its owner
/// only, and when that folder cannot be written it lasts for this run, as the settings do.
class StoredAccount : public Module {
public:
    using Module::Module;

    std::string name() const;
    /// "" when none is stored or it cannot be opened. One that an older version stored in clear is still read.
    std::string password() const;
    /// When no key can be kept, only the name is stored.
    void store(const std::string& name, const std::string& password);

    /// At start-up: a key that lies in the data folder moves into the secret store when one runs.
    void moveKeyToSecretStore();

private:
    using Key = std::vector<unsigned char>;

    /// A key in the folder comes first: it is there only when it sealed the last password.
    std::optional<Key> findKey() const;
    Key findOrMakeKey();
    std::string keyFile() const;
    /// The key's name in the secret store, one for each data folder.
    std::string keyName() const;

    std::optional<Key> keyForThisRun_;
};

}  // namespace game
