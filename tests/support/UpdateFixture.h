#pragma once

#include <optional>
#include <string>

#include "Net/DownloadFolder.h"
#include "tests/support/RuntimeFixture.h"

namespace game {

/// The resource updater and the download folder, after a start-up of the client. The shipped "res/a.txt" holds
/// "shipped".
class UpdateFixture : public RuntimeFixture {
protected:
    UpdateFixture();

    /// As the client does at each start.
    void startUp();
    /// Offers an update whose package has that digest, and notes its progress and how it ends.
    void start(const std::string& digest);
    /// The notes of an update whose version file and package arrive at once; the package has its own digest unless
    /// another is given.
    Notes update(const std::string& version, const std::string& package, std::optional<std::string> digest = {});
    /// Whether the data folder holds the download folder and nothing else.
    bool leftNothingBehind() const;

    DownloadFolder& downloads = get<DownloadFolder>();
};

}  // namespace game
