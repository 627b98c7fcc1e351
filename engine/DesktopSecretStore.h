#pragma once

#include <memory>
#include <string>

#include "engine/SecretStore.h"

namespace engine {

/// The desktop's secret store, on the session bus. Each call gives up after a few seconds, and the store then counts as
/// absent for the rest of the run, so a store that hangs or waits for an unlock prompt costs one such wait at most.
class DesktopSecretStore final : public SecretStore {
public:
    /// `application` tells the app's secrets from others'. Without a session bus no store runs; none is started then.
    explicit DesktopSecretStore(std::string application);
    /// One that finds no store, as on a desktop without a session bus.
    DesktopSecretStore();
    ~DesktopSecretStore() override;

    bool runs() override;
    std::optional<std::string> find(const std::string& name) override;
    bool keep(const std::string& name, const std::string& secret) override;

private:
    class Connection;

    /// Connects at the first call; nothing when no store answers.
    static bool hasSessionBus();
    Connection* connection();
    void giveUp();

    std::string application_;
    std::unique_ptr<Connection> connection_;
    bool gone_ = false;
};

}  // namespace engine
