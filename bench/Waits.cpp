#include <algorithm>

#include "UI/Catalog.h"
#include "UI/DialogManager.h"
#include "bench/BenchClient.h"

namespace game {
namespace {

/// With every frame of the logo.
void StartToLoginScreen(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        BenchClient game;
        state.SetIterationTime(timeOf([&] {
            game.launch();
            while (!game.isOpen("LoginAccount")) game.play(1.0 / 60);
        }));
    }
}

/// Until the loading overlay has gone; the stand-in's work is part of it.
void LoginTapToHub(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        BenchClient game;
        game.reachLoginScreen();
        game.draw();
        state.SetIterationTime(timeOf([&] {
            game.logIn("veteran");
            while (!game.isOpen("ActivityList")) game.play(1.0 / 60);
        }));
    }
}

/// From the request to show it to the first frame with its data. A dialog that needs arguments is made and drawn
/// without them.
double secondsToOpen(BenchClient& game, const CatalogEntry& entry) {
    DialogManager& dialogs = game.get<DialogManager>();
    const double seconds = timeOf([&] {
        entry.showPlain ? game.open(entry.name) : void(dialogs.attach(entry, nullptr));
        game.draw();
    });
    dialogs.doCleanup();
    game.toasts();
    return seconds;
}

void SlowestFirstOpeningOfADialog(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        BenchClient game;
        game.playAs("veteran");
        game.draw();
        std::vector<std::pair<double, std::string>> times;
        for (const CatalogEntry& entry : game.get<Catalog>().entries()) {
            if (!entry.isScreen) times.emplace_back(secondsToOpen(game, entry), entry.name);
        }
        std::ranges::sort(times);
        state.SetIterationTime(times.back().first);
        state.SetLabel(times.back().second);
        state.counters["dialogs"] = static_cast<double>(times.size());
        state.counters["over_30ms"] =
            static_cast<double>(std::ranges::count_if(times, [](const auto& time) { return time.first > 0.03; }));
        state.counters["median_ms"] = times[times.size() / 2].first * 1000;
    }
}

BENCHMARK(StartToLoginScreen)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoginTapToHub)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SlowestFirstOpeningOfADialog)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
