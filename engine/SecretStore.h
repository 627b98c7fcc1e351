#pragma once

#include <optional>
#include <string>

namespace engine {

/// Secrets that the device keeps for the app, apart from its files. No call waits for long.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    /// Whether a store runs here, though it may refuse.
    virtual bool runs() = 0;
    /// The secret kept under that name; nothing when none is, or when no store answers.
    virtual std::optional<std::string> find(const std::string& name) = 0;
    /// Keeps the secret under that name, in place of any before. False when the store refuses or does not answer.
    virtual bool keep(const std::string& name, const std::string& secret) = 0;
};

}  // namespace engine
