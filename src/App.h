#pragma once

#include <memory>
#include <optional>

#include "base/Module.h"
#include "base/Settings.h"
#include "engine/scene/Director.h"

namespace engine {
class Audio;
class Clock;
class Http;
class NativeBridge;
class Network;
class Random;
class SecretStore;
class Storage;
}  // namespace engine

namespace game {

/// The name under which the desktop's secret store keeps the game's secrets.
constexpr const char* kSecretSchema = "org.ruvel.Client";

/// Everything by which the game touches the world outside. It outlives every `App`.
struct Services {
    engine::Clock& clock;
    engine::Random& random;
    engine::Http& http;
    engine::Network& network;
    engine::Audio& audio;
    engine::Storage& storage;
    engine::SecretStore& secrets;
    engine::NativeBridge& bridge;
    engine::Resources& resources;
    engine::Graphics& graphics;
    /// In layout units.
    engine::Size windowSize;
    Settings settings;
};

/// One run of the game, from start-up to its end or restart. It owns every module.
class App {
public:
    explicit App(const Services& services);
    ~App();

    /// Moves actions and timers on to the clock's time and delivers the replies that have come.
    void update();
    /// How long nothing is due, unless there is input.
    double secondsToNextUpdate();

    // The entries of the native layer.
    void applicationOnActive();
    void applicationOnDeactive();
    void escapeKeyPressed();

    engine::Director& director() { return director_; }
    template <class T>
    T& get() {
        return context_.get<T>();
    }

private:
    void provideServices();

    Services services_;
    engine::Director director_;
    Context context_;
    double lastUpdate_;
};

/// Keeps an `App` going, and replaces it between frames when it asks for a restart.
class AppRunner {
public:
    explicit AppRunner(const Services& services);

    App& app() { return *app_; }
    void update();
    /// Whether the game has asked to end.
    bool ended();

private:
    Services services_;
    std::unique_ptr<App> app_;
};

}  // namespace game
