#pragma once

#include <memory>
#include <string>

#include "engine/SecretStore.h"

namespace engine {

/// The desktop's secret store, on the session bus. Each call gives up after a few seconds. A store that never answered
/// counts as absent; one that stops answering, as it does while it waits for an unlock prompt, refuses everything for
/// the rest of the run. Either costs one such wait at most.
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

    static bool hasSessionBus();
    /// Connects at the first call; null when no store answers, or when it has stopped answering.
    Connection* connection();
    void stall();

    std::string application_;
    std::unique_ptr<Connection> connection_;
    bool absent_ = false;
    bool stalled_ = false;
};

}  // namespace engine
