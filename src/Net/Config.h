#pragma once

#include <string>

#include "base/Module.h"

namespace game {

/// What the client knows of itself before it has talked to a server, and reports in every request.
class Config : public Module {
public:
    static constexpr const char* gameVersion = "3.0.10";
    static constexpr const char* language = "de";
    static constexpr const char* font = "Kalibri";

    using Module::Module;

    /// The test endpoint while `isTest` is set, else the release endpoint.
    std::string getServerUrl() const;
    /// The resource version: the one the last update reached, or the app's.
    std::string getCurVersion();

    // The stored resource version; `downloadedVersion` is not touched.
    void setDownloadedVersion(const std::string& version);
    std::string getDownloadedVersion() const;

    /// Selects the test endpoint and lets errors open the crash screen.
    bool isTest = true;
    /// The resource version in memory; empty until it is first asked for.
    std::string downloadedVersion;

    // Set by `Platform` at start-up.
    std::string platformType = "local";
    std::string channel = "0";
};

}  // namespace game
