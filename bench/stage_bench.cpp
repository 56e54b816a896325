// Compositing the stage the player sees, as the window does for every frame
// that changed: the main menu over its backdrop, and the dashboard over the
// port (dry and in rain). And an idle frame of play, where nothing changed and
// the window draws nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchRuntime.h"
#include "app/Program.h"
#include "engine/SVGainwright.h"
#include "platform/display/Stage.h"
#include "world/TileMap.h"

namespace sv {
namespace {

struct GameStage : BenchRuntime {
  GameStage() : BenchRuntime("stage", SOLVANE_BENCH_ASSETS) {
    startGame(*runtime);
    game = std::dynamic_pointer_cast<SVGainwright>(runtime->stage->childAt(0)->shared_from_this());
    for (int n = 0; n < 2000 && game && game->panel != MAINMENUPANEL; ++n) runner->step(1);
    runner->step(90);  // the menu's slide-in
  }

  bool onMainMenu() const { return game && game->panel == MAINMENUPANEL && game->mainMenuPanel; }

  // A new game, played up to the dashboard in the port.
  bool toDashboard() {
    if (!onMainMenu()) return false;
    game->removeMainMenuPanel();
    game->myPlayer->character = 1;
    game->myPlayer->gender = 1;
    game->myPlayer->cloth = 1;
    game->tileMap->loadAvatarBitmap();
    game->nextIntro5();
    game->myPlayer->dialogHook = 997;  // the partner's first call counts as made: straight to the dashboard
    for (int n = 0; n < 900 && !(game->panel == DASHBOARDPANEL && game->dashboardWired); ++n) runner->step(1);
    runner->step(60);
    return game->panel == DASHBOARDPANEL && game->tileMap && !game->tileMap->lightCycle;
  }

  std::shared_ptr<SVGainwright> game;
};

// Every pixel of the frame drawn anew, whether or not it changed.
void compositeWhole(benchmark::State& state, const Stage& stage) {
  Picture frame(Stage::kWidth, Stage::kHeight, false);
  for (auto _ : state) {
    stage.renderFrame(frame);
    benchmark::DoNotOptimize(frame.data());
  }
}

void BM_CompositeMainMenu(benchmark::State& state) {
  GameStage stage;
  if (!stage.onMainMenu()) {
    state.SkipWithError("the main menu is not up");
    return;
  }
  compositeWhole(state, *stage.runtime->stage);
}
BENCHMARK(BM_CompositeMainMenu)->Unit(benchmark::kMicrosecond);

void BM_CompositeDashboardOverDistrict(benchmark::State& state) {
  GameStage stage;
  if (!stage.toDashboard()) {
    state.SkipWithError("the dashboard over the port is not up");
    return;
  }
  const bool rain = state.range(0) != 0;
  if (rain) {
    stage.game->myPlayer->raining = 1;
    stage.game->startRain();
  }
  state.SetLabel(rain ? "in rain" : "dry");
  compositeWhole(state, *stage.runtime->stage);
}
BENCHMARK(BM_CompositeDashboardOverDistrict)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One frame of idle play on the dashboard (no rain, no walk): the game loop
// runs, and the frame is composited only when something on the stage changed.
// drawn_share is the part of the frames that were drawn: the idle frames of
// the people, three a second, and the clock and meters when they change.
void BM_IdleDashboardFrame(benchmark::State& state) {
  GameStage stage;
  if (!stage.toDashboard()) {
    state.SkipWithError("the dashboard over the port is not up");
    return;
  }
  stage.game->stopRain();
  double drawn = 0, frames = 0;
  for (auto _ : state) {
    stage.runner->step(1);
    benchmark::DoNotOptimize(stage.runtime->composite().data());
    drawn += stage.runtime->frameChanged();
    ++frames;
  }
  state.counters["drawn_share"] = frames > 0 ? drawn / frames : 0;
}
BENCHMARK(BM_IdleDashboardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
