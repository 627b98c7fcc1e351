#include "UI/View.h"
#include "bench/BenchClient.h"
#include "engine/scene/Input.h"

namespace game {
namespace {

/// Whole frames, since a frame in which nothing changed draws nothing.
void drawAgainAndAgain(benchmark::State& state, BenchClient& game) {
    game.drawWhole();
    for ([[maybe_unused]] auto round : state) game.drawWhole();
}

/// The veteran's bag, filled up with copies of its plain pieces, so that every size shows as many glowing artifacts.
void enterWithBagOf(BenchClient& game, Int pieces) {
    game.reachLoginScreen();
    game.type("pnl_username", "veteran");
    game.type("pnl_password", "geheim");
    game.tap("btn_login");
    standin::Character& veteran = game.standin->character("veteran");
    std::vector<EquipRecord> spare;
    Int count = 0;
    for (const auto& [eid, piece] : veteran.equips) {
        if (!piece.isEquiped()) ++count;
        if (!piece.isEquiped() && !piece.isAdvEquip()) spare.push_back(piece);
    }
    for (; count < pieces; ++count) {
        EquipRecord copy = spare[static_cast<std::size_t>(count) % spare.size()];
        copy.eid = 1'000'000 + count;
        veteran.equips[copy.eid] = copy;
    }
    game.server.hold("pve");
    game.playAs("veteran");
}

void BareFullWindowCopy(benchmark::State& state) {
    BenchClient game;
    game.launch();
    Node& scene = game.app().director().pushScene();
    scene.add<Image>("res/ui/skin/backdrop.jpg").setSize(scene.size()).setAnchor({0, 0});
    drawAgainAndAgain(state, game);
}

void FrameOfBattleScreen(benchmark::State& state) {
    BenchClient game;
    game.playAs("veteran");
    game.tap("btn_battle");
    game.wait(45);
    drawAgainAndAgain(state, game);
}

void FrameOfFullBag(benchmark::State& state) {
    BenchClient game;
    enterWithBagOf(game, 200);
    game.tap("btn_bag");
    drawAgainAndAgain(state, game);
}

void OpeningBagOf(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        BenchClient game;
        enterWithBagOf(game, state.range());
        game.draw();
        state.SetIterationTime(timeOf([&] {
            game.tap("btn_bag");
            game.draw();
        }));
    }
}

void ScrolledFrameOfBagOf(benchmark::State& state) {
    constexpr int kFramesEachWay = 100;
    BenchClient game;
    enterWithBagOf(game, state.range());
    game.tap("btn_bag");
    int frame = 0;
    for ([[maybe_unused]] auto round : state) {
        game.app().director().input().wheel({320, 500}, frame++ / kFramesEachWay % 2 == 0 ? -0.3 : 0.3);
        game.client().frame(1.0 / 60);
        game.draw();
    }
}

/// The frame rate of a window that nobody has touched for a while, as in src/main.cpp.
constexpr double kUnattendedFrameSeconds = 1.0 / 20;

/// A minute of the veteran left alone on a screen, with the fights going on behind, after the frame loop has slowed.
void minuteLeftOn(benchmark::State& state, const char* button) {
    for ([[maybe_unused]] auto round : state) {
        BenchClient game;
        game.playAs("veteran");
        if (button) game.tap(button);
        game.play(12);
        state.SetIterationTime(timeOf([&] { game.play(60, kUnattendedFrameSeconds); }));
        state.counters["whole"] = game.app().director().wholeFrames();
    }
}

void MinuteLeftOnHub(benchmark::State& state) {
    minuteLeftOn(state, nullptr);
}

void MinuteLeftOnBattle(benchmark::State& state) {
    minuteLeftOn(state, "btn_battle");
}

/// What drawing all of the window costs at that frame rate: a picture that fills it, drawn whole every frame.
void MinuteOfWholeWindowCopies(benchmark::State& state) {
    constexpr int kFrames = 60 * 20;
    for ([[maybe_unused]] auto round : state) {
        BenchClient game;
        game.launch();
        Node& scene = game.app().director().pushScene();
        scene.add<Image>("res/ui/skin/backdrop.jpg").setSize(scene.size()).setAnchor({0, 0});
        game.draw();
        state.SetIterationTime(timeOf([&] {
            for (int frame = 0; frame < kFrames; ++frame) game.drawWhole();
        }));
    }
}

/// A minute on the login screen, and one on a screen behind which the fights go on.
void FramesDrawnWhileNothingChanges(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        BenchClient game;
        game.reachLoginScreen();
        game.draw();
        state.counters["login"] = game.play(60);
        game.playAs("veteran");
        game.tap("btn_pk");
        game.play(15);
        state.counters["arena"] = game.play(60);
    }
}

BENCHMARK(FramesDrawnWhileNothingChanges)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MinuteLeftOnHub)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MinuteLeftOnBattle)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MinuteOfWholeWindowCopies)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BareFullWindowCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfBattleScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfFullBag)->Unit(benchmark::kMillisecond);
BENCHMARK(OpeningBagOf)->Arg(200)->Arg(2000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ScrolledFrameOfBagOf)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
