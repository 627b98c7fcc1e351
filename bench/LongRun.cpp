/*
 * Plays a simulated day of battle and chat in one benchmark iteration to show whether the scene or
 * the process keeps growing. The node count and the resident memory are recorded after the first
 * and the last hour, for comparison.
 */
#include <unistd.h>

#include <fstream>

#include "Model/TimeFormats.h"
#include "bench/BenchClient.h"

namespace game {
namespace {

double residentMegabytes() {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    // The second field of statm counts resident pages: 25600 pages of 4096 bytes give 100 MB.
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Counts the node itself too, so a leaf gives 1.
double nodesBelow(const Node& node) {
    double count = 1;
    for (const engine::NodePtr& child : node.children()) count += nodesBelow(*child);
    return count;
}

/// On the battle screen, with a chat line every six seconds and a frame drawn every three.
void playAnHour(BenchClient& game, Int& lines) {
    for (int seconds = 0; seconds < kSecondsPerHour; seconds += 6) {
        game.tap("btn_chat");
        game.type("pnl_input", fmt::format("Grüße aus dem Turm, zum {}. Mal!", ++lines));
        game.tap("btn_do_send");
        for (const bool chatting : {true, false}) {
            // Twelve frames of 0.25 s make three seconds, so the two passes together fill the six
            // seconds of the outer step.
            for (int frame = 0; frame < 12; ++frame) game.client().frame(0.25);
            game.draw();
            if (chatting) game.tap("btn_chat");
        }
        game.server.forgetSent();
        game.audio.effects.clear();
    }
}

/// The memory is that of the whole process, the stand-in included.
void ADayOfFightingAndChat(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        BenchClient game;
        game.playAs("veteran");
        game.tap("btn_battle");
        Int lines = 0;
        for (int hour = 1; hour <= kHoursPerDay; ++hour) {
            playAnHour(game, lines);
            if (hour != 1 && hour != kHoursPerDay) continue;
            state.counters[fmt::format("nodes_{}h", hour)] = nodesBelow(game.client().scene());
            state.counters[fmt::format("MB_{}h", hour)] = residentMegabytes();
        }
    }
}

BENCHMARK(ADayOfFightingAndChat)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace game
