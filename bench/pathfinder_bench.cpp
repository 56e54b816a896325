// The path finder across a whole area: an approach may call it four times in
// one interaction, so one call should stay well under a frame's budget.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchRuntime.h"
#include "character/Player.h"
#include "engine/SharedConstants.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"
#include "world/TileMap.h"

namespace sv {
namespace {

struct PathWorld : BenchRuntime {
  PathWorld() : BenchRuntime("pathfinder") {
    player = std::make_shared<Player>();
    player->building = SVPORT;
    tileMap = std::make_shared<TileMap>(*runtime, runtime->stage, player, false);
    tileMap->initializeTileMap();
  }
  std::shared_ptr<Player> player;
  std::shared_ptr<TileMap> tileMap;
};

void BM_FindPathOpenCornerToCorner(benchmark::State& state) {
  PathWorld world;
  for (auto _ : state) benchmark::DoNotOptimize(world.tileMap->findPath(0, 0, 29, 59));
}
BENCHMARK(BM_FindPathOpenCornerToCorner)->Unit(benchmark::kMicrosecond);

// Walls every fourth column with gaps at alternate ends, and scattered
// furniture in the lanes: the wave has to wind the whole area.
void BM_FindPathMaze(benchmark::State& state) {
  PathWorld world;
  TileMap& m = *world.tileMap;
  for (int x = 3; x < TOTALTILECOL; x += 4) {
    const int gap = (x / 4) % 2 == 0 ? TOTALTILEROW - 1 : 0;
    for (int y = 0; y < TOTALTILEROW; ++y)
      if (y != gap) m.tileMapLayer2[y][x] = 481;
  }
  for (int y = 2; y < TOTALTILEROW; y += 5)
    for (int x = 1; x < TOTALTILECOL; x += 4) m.tileMapLayer3[y][x] = 929;
  bool found = false;
  for (auto _ : state) {
    found = m.findPath(0, 0, 15, 14);
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found ? 1 : 0;
}
BENCHMARK(BM_FindPathMaze)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
