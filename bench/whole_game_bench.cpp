// The whole game under load: a busy frame (Aspire Park at the evening rush,
// the busiest district the people tables fill, the player walking: the game
// loop, the world's update and redraw, the stage composited) and a whole game day of waiting, a quarter hour a second
// as the activity ticker runs it, composited as a window would.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BenchRuntime.h"
#include "app/Program.h"
#include "engine/SVGainwright.h"
#include "world/TileMap.h"

namespace sv {
namespace {

struct Play : BenchRuntime {
  explicit Play(int performanceLevel) : BenchRuntime("whole-game", SOLVANE_BENCH_ASSETS) {
    startGame(*runtime);
    game = std::dynamic_pointer_cast<SVGainwright>(runtime->stage->childAt(0)->shared_from_this());
    for (int n = 0; n < 2000 && game && game->panel != MAINMENUPANEL; ++n) step();
    if (!game || game->panel != MAINMENUPANEL) return;
    step(90);
    game->myProfile.highPerformance = performanceLevel;
    game->applyPerformanceLevel();
    game->removeMainMenuPanel();
    Player& p = *game->myPlayer;
    p.character = p.gender = p.cloth = 1;
    game->tileMap->loadAvatarBitmap();
    game->nextIntro5();  // the new game itself, in the port
    p.dialogHook = 997;  // the partner's first call counts as made
    settle();
    p.moneyType[1] = ITEMGAINWRIGHT;
  }
  void step(int frames = 1) {
    for (int n = 0; n < frames; ++n) {
      runtime->loader.waitIdle();
      runner->step(1);
    }
  }
  bool ready() const {
    return game && game->panel == DASHBOARDPANEL && game->dashboardWired && game->pendingMapLoad.serial == 0 &&
           !game->tileMap->lightCycle;
  }
  void settle() {
    for (int n = 0; n < 1500 && !ready(); ++n) step();
    step(30);
  }
  // Into a district as its link brings the player in, at a given hour of a spring Friday.
  bool enter(int district, int hour) {
    Player& p = *game->myPlayer;
    p.month = 4;
    p.day = 5;
    p.hour = hour;
    p.minute = 0;
    game->currentTarget = district;
    game->tempString5 = "entrance1";
    game->loadNewBuilding();
    settle();
    return ready() && p.building == district;
  }
  int people() const {
    int n = 0;
    for (int s = 1; s < TOTALCREATURE; ++s) n += game->tileMap->creatureID[s] != 0;
    return n;
  }
  std::shared_ptr<SVGainwright> game;
};

void BM_BusyDistrictFrameAtRushHour(benchmark::State& state) {
  Play play(1);
  if (!play.ready() || !play.enter(SVPARK, 18)) {
    state.SkipWithError("Aspire Park at 18:00 did not come up");
    return;
  }
  SVGainwright& game = *play.game;
  TileMap& map = *game.tileMap;
  // Walks to and fro between the entrance and the farthest tile it reaches within the view.
  const int homeY = map.creatureTileY[0], homeX = map.creatureTileX[0];
  int farY = homeY, farX = homeX;
  for (int y = homeY - 5; y <= homeY + 5; ++y)
    for (int x = homeX - 9; x <= homeX + 9; ++x)
      if (TileMap::onGrid(y, x) &&
          std::abs(y - homeY) + std::abs(x - homeX) > std::abs(farY - homeY) + std::abs(farX - homeX) &&
          map.findPath(homeY, homeX, y, x)) {
        farY = y;
        farX = x;
      }
  bool out = true;
  long walkingFrames = 0, frames = 0;
  for (auto _ : state) {
    if (map.action[0] != ANIMWALK && game.activity == 0) {
      const int y = out ? farY : homeY, x = out ? farX : homeX;
      out = !out;
      walkTo(game, map, y, x);
    }
    play.runner->step(1);
    benchmark::DoNotOptimize(play.runtime->composite());
    walkingFrames += map.action[0] == ANIMWALK;
    ++frames;
  }
  state.SetLabel(std::to_string(play.people()) + " people, player walking " +
                 std::to_string(frames ? walkingFrames * 100 / frames : 0) + "% of frames");
}
BENCHMARK(BM_BusyDistrictFrameAtRushHour)->Unit(benchmark::kMillisecond);

// 96 quarter hours on a bench in the port, each one slice of the ticker; the
// stage is composited whenever it changed, as a window presents it.
void BM_WholeGameDayWaiting(benchmark::State& state) {
  Play play(static_cast<int>(state.range(0)));
  if (!play.ready()) {
    state.SkipWithError("no dashboard");
    return;
  }
  SVGainwright& game = *play.game;
  Player& p = *game.myPlayer;
  long frames = 0, drawn = 0;
  for (auto _ : state) {
    const int startDay = p.day, startHour = p.hour, startMinute = p.minute;
    for (int slice = 0; slice < 96; ++slice) {
      // Fed and rested, so the day runs through without a faint or an ending.
      p.energy = 1000;
      p.hunger = 2000;
      p.HP = p.endurance * 10;
      game.activity = ACTWAIT;
      game.activityFrame = 0;
      // A second a slice; longer when the hour reloads the area (07:00, 19:00).
      for (int n = 0; n <= 20 * game.gameFPS && game.activity == ACTWAIT; ++n) {
        play.runner->step(1);
        ++frames;
        benchmark::DoNotOptimize(play.runtime->composite());  // drawn only when the stage changed
        drawn += play.runtime->frameChanged();
      }
      while (game.panel != DASHBOARDPANEL) {  // a popup of the hour, closed as a press would
        if (game.panel == EXPRESSIONPANEL)
          game.closeExpressionNow();
        else if (game.panel == DIALOGPANEL)
          game.exitDialog();
        else
          break;
        play.runner->step(1);
      }
    }
    if (p.day == startDay || p.hour != startHour || p.minute != startMinute) {
      state.SkipWithError("the day did not run through 24 hours");
      return;
    }
  }
  state.SetLabel(std::to_string(game.gameFPS) + " fps: " + std::to_string(frames / state.iterations()) +
                 " frames a day, " + std::to_string(drawn * 100 / (frames ? frames : 1)) + "% composited");
}
BENCHMARK(BM_WholeGameDayWaiting)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace sv
