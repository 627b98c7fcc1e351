#pragma once

#include <functional>
#include <string>

#include "base/Module.h"

namespace game {

/// The folder, inside the app's own, whose files win over the shipped resources.
class DownloadFolder : public Module {
public:
    using Module::Module;

    std::string path() const;
    /// Where an update package is kept while it is downloaded and unpacked.
    std::string packagePath() const;

    /// At start-up: makes the folder or takes the existing one, puts it first on the resource search path, and drops
    /// the package of an update that was interrupted.
    void putFirst();
    /// At start-up: a new install or app version drops the files and the version of earlier updates.
    void matchInstalledVersion();
    /// Deletes the folder. Links inside it are removed, never followed.
    void deleteDownloadDir2();

    /// Lets `write` change a copy of the folder and then moves the copy in. When anything throws, or the process
    /// ends half-way, the old files stay whole.
    void update(const std::function<void(const std::string& copy)>& write);

private:
    /// Makes the folder and clears up after an interrupted update.
    void create();
};

}  // namespace game
