#pragma once

#include <string>

#include "base/Module.h"

namespace game {

/// The name and password of the last desktop login. The password is encrypted under a key of this installation, which
/// lies in a file that only its owner can read.
class StoredAccount : public Module {
public:
    using Module::Module;

    std::string name() const;
    /// "" when none is stored or it cannot be decrypted. One that an older version stored in clear is still read.
    std::string password() const;
    /// When no key can be kept, only the name is stored.
    void store(const std::string& name, const std::string& password);

private:
    std::string keyFile() const;
};

}  // namespace game
