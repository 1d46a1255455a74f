/*
 * Times the drawing of a finished game in two still scenes: the port view with the most triangles,
 * and the sea map zoomed out. The port benchmark lists candidate views, draws each once to count
 * its triangles, and goes back to the largest. Both then hand an offscreen window's graphics to
 * the same loop, which draws without advancing the game.
 */
#include <benchmark/benchmark.h>

#include "bench/Game.h"
#include "core/ports/Port.h"
#include "core/ports/PortBuyZone.h"
#include "core/save/SavePosition.h"
#include "engine/platform/Window.h"
#include "engine/system/Screen.h"
#include "tests/pilot/driver/Sight.h"
#include "world/map/GlobalMapLogic.h"

namespace bench {
namespace {

using namespace engine;
using namespace game;

constexpr double CAMERA_SECONDS = 1.5;
constexpr int MOST_PINCHES = 50;

/// A place of the ship at a port: off it, where the camera is still far, or in a zone that it has no room to buy from.
struct View {
    std::string port;
    Vec2 roadstead;
    bool isBerthed = false;
    // Stays 0 until FindBusiestView has drawn the view.
    int triangles = 0;
};

// Restarts the game each time, so a view does not depend on the one taken before it. The first buy
// zone can be indexed because ViewsOfPorts makes a berthed view only for a port that has one.
void Take(const View& view, FinishedGame& game) {
    game.RestartAt(view.roadstead);
    if (view.isBerthed) game.player->Sail(pilot::FindPresent(view.port)->Require<Port>().BuyZones()[0]->Object());
    game.player->Wait(CAMERA_SECONDS);
}

std::vector<View> ViewsOfPorts() {
    std::vector<View> views;
    for (const auto& port : pilot::AllPlaced<Port>()) {
        const auto* roadstead = port->Object().GetInChildren<SavePosition>(Search::IncludeInactive);
        const View off{port->Object().Name(), pilot::PlaceOf(*roadstead)};
        views.push_back(off);
        if (!port->BuyZones().empty()) views.push_back({off.port, off.roadstead, true});
    }
    return views;
}

View FindBusiestView(FinishedGame& game, Graphics& graphics) {
    std::vector<View> views = ViewsOfPorts();
    for (View& view : views) {
        Take(view, game);
        view.triangles = graphics.Draw().triangles;
    }
    // Among equal counts the first view in the list wins.
    return std::ranges::max(views, {}, &View::triangles);
}

/// The goals are about the Time column: the rasteriser works on threads of its own.
void DrawAgainAndAgain(benchmark::State& state, Graphics& graphics) {
    // This untimed draw supplies the counters. They hold for the timed draws too, as nothing moves
    // in between.
    const DrawStats stats = graphics.Draw();
    graphics.Finish();
    for (auto _ : state) {
        graphics.Draw();
        graphics.Finish();
    }
    state.counters["triangles"] = stats.triangles;
    state.counters["drawCalls"] = stats.drawCalls;
}

/// At the screen's width and height.
void BusiestView(benchmark::State& state) {
    FinishedGame game({int(state.range(0)), int(state.range(1))});
    Window window({.isOffscreen = true});
    // Searched once, at whichever size runs first, and kept for the later sizes and repeated
    // calls. They all draw the same view, and the search costs a restart for each candidate.
    static const View busiest = FindBusiestView(game, window.Graphics());
    Take(busiest, game);
    DrawAgainAndAgain(state, window.Graphics());
    state.SetLabel((busiest.isBerthed ? "in " : "off ") + busiest.port);
}

void WholeMap(benchmark::State& state) {
    FinishedGame game;
    game.player->Tap("Map");
    game.player->Wait(CAMERA_SECONDS);
    // Pinches until the scale reaches 1. The limit of 50 keeps a map that never gets there from
    // looping forever; the check below then reports an error instead of timing a half-zoomed map.
    for (int pinch = 0; pinch < MOST_PINCHES && GlobalMapLogic::Instance->LinearZoomScale() < 1; ++pinch)
        game.player->Pinch(-Screen::Height() / 2);
    if (GlobalMapLogic::Instance->LinearZoomScale() < 1) return state.SkipWithError("the map did not zoom out");
    Window window({.isOffscreen = true});
    DrawAgainAndAgain(state, window.Graphics());
}

BENCHMARK(BusiestView)
    ->Name("Draw/BusiestView")
    ->ArgNames({"width", "height"})
    ->Args({540, 1080})
    ->Args({892, 1785})
    ->Args({1004, 2008})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WholeMap)->Name("Draw/WholeMap")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
