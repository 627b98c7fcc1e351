/*
 * Fills a context with the borrowed services, from which modules are then fetched by type, and
 * hands control to `Startup`. From then on `update` moves scene, timers and replies along, and
 * `secondsToNextUpdate` tells how long the next call can wait; both work from `lastUpdate_`.
 * `AppRunner` reads the wish in `Lifecycle` to replace the `App` or report its end.
 */
#include "App.h"

#include <algorithm>

#include "Platform/Platform.h"
#include "UI/AlertManager.h"
#include "UI/FailureNotices.h"
#include "UI/GameUI.h"
#include "UI/Lifecycle.h"
#include "UI/MainUI.h"
#include "UI/PlatformScreens.h"
#include "UI/Startup.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Http.h"
#include "engine/NativeBridge.h"
#include "engine/Network.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SecretStore.h"
#include "engine/Storage.h"
#include "engine/scene/Input.h"

namespace game {
namespace {

constexpr double kLongestSleep = 1;
/// After a stall, actions go on from where they were instead of catching up.
constexpr double kLongestStep = 2;
constexpr double kHttpPollSeconds = 0.01;

}  // namespace

App::App(const Services& services)
    : services_(services),
      director_(services.graphics, services.resources, services.windowSize),
      lastUpdate_(services.clock.steadyTime()) {
    // The services go in first, for the modules fetched below to find. The guard is set before
    // `Startup` runs, so that its work already passes through `ErrorTrap`.
    provideServices();
    context_.provide<ChannelListener>(get<ChannelAlerts>());
    context_.provide<ErrorTrap::Listener>(get<ErrorReporter>());
    context_.provide<PlatformHost>(get<PlatformScreens>());
    director_.setGuard([this](const std::function<void()>& work) { get<ErrorTrap>().run(work); });
    director_.input().setClipboard(services.bridge);
    director_.guarded([this] { get<Startup>().run(); });
}

// The services outlive this object, so requests and sound would otherwise go on without it.
App::~App() {
    services_.http.cancelAll();
    services_.audio.stopMusic();
    services_.audio.stopEffects();
}

void App::provideServices() {
    context_.provide<engine::Clock>(services_.clock);
    context_.provide<engine::Random>(services_.random);
    context_.provide<engine::Http>(services_.http);
    context_.provide<engine::Network>(services_.network);
    context_.provide<engine::Audio>(services_.audio);
    context_.provide<engine::Storage>(services_.storage);
    context_.provide<engine::SecretStore>(services_.secrets);
    context_.provide<engine::NativeBridge>(services_.bridge);
    context_.provide<engine::Resources>(services_.resources);
    context_.provide<engine::Director>(director_);
    context_.provide<Settings>(services_.settings);
}

void App::update() {
    const double now = services_.clock.steadyTime();
    // `exchange` stores the new time and gives the old. After a stall of 10 seconds the scene
    // moves on by 2, and the other 8 are dropped.
    director_.update(std::min(now - std::exchange(lastUpdate_, now), kLongestStep));
    director_.input().releaseHiddenField();
    get<Scheduler>().update();
    services_.http.poll();
}

double App::secondsToNextUpdate() {
    const double sinceUpdate = services_.clock.steadyTime() - lastUpdate_;
    // The director's figure counts from the last update: 0.5 seconds, asked for 0.2 later, leaves
    // 0.3. The result is negative when an action is overdue.
    return std::min({director_.secondsToNextUpdate().value_or(kLongestSleep) - sinceUpdate,
                     get<Scheduler>().secondsToNext().value_or(kLongestSleep),
                     services_.http.inFlight() > 0 ? kHttpPollSeconds : kLongestSleep});
}

void App::applicationOnActive() {
    director_.guarded([this] {
        get<AlertManager>().closeLoading();
        get<GameUI>().onActive();
    });
}

void App::applicationOnDeactive() {
    director_.guarded([this] { get<GameUI>().onDeactive(); });
}

void App::escapeKeyPressed() {
    director_.guarded([this] {
        if (get<PlatformHost>().isInGame()) return get<MainUI>().exitGame();
        get<Platform>().doExitGame();
    });
}

AppRunner::AppRunner(const Services& services) : services_(services), app_(std::make_unique<App>(services)) {}

void AppRunner::update() {
    if (app_->get<Lifecycle>().wish() == Lifecycle::Wish::Restart) {
        // The old `App` must go first. Assigning alone would build the new one before the old
        // destructor ran, which would then cancel the new one's requests and stop its music.
        app_.reset();
        services_.graphics.forgetImages();
        app_ = std::make_unique<App>(services_);
    }
    app_->update();
}

bool AppRunner::ended() {
    return app_->get<Lifecycle>().wish() == Lifecycle::Wish::Exit;
}

}  // namespace game
