// A light step in a building: the change of light and the redraw of the view
// after it, paid once per step (never per frame) while the world stands still.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchRuntime.h"
#include "character/Player.h"
#include "engine/SharedConstants.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"
#include "world/TileMap.h"

namespace sv {
namespace {

// The bar at night with its real sheets and map, the view on the middle of
// the room: the chain that fills all seven sheets.
struct World : BenchRuntime {
  World() : BenchRuntime("tilemap", SOLVANE_BENCH_ASSETS) {
    player = std::make_shared<Player>();
    tileMap = std::make_shared<TileMap>(*runtime, runtime->stage, player, false);
    tileMap->loadBitmapAssets();
    tileMap->initializeTileMap();
    player->building = BBAR;
    player->hour = 21;
    loadLayers(*tileMap, std::string(SOLVANE_BENCH_ASSETS) + "/tmx/BChina1Dark.tmx", failure);
    tileMap->anchorTileY = 8;
    tileMap->anchorTileX = 19;
    tileMap->lightCycle = true;
    tileMap->loadTilesetAssets(true);
    for (int n = 0; n < 40 && tileMap->tilesetChainRunning(); ++n) runner->step(1);
  }
  void redraw() { tileMap->updateScreen(player->gender, 1, true); }
  std::string failure;
  std::shared_ptr<Player> player;
  std::shared_ptr<TileMap> tileMap;
};

// copyLighting over the seven live sheets and the backdrop for a change of
// light, two lights in turn, with the redraw of the view it ends with: the
// cells lit as the redraw reads them are counted here.
void BM_CopyLightingSevenSheets(benchmark::State& state) {
  World world;
  if (!world.failure.empty()) state.SkipWithError(world.failure.c_str());
  const ColorTransform lights[] = {ColorTransform::multiply(0.5f, 0.4f, 0.2f),
                                   ColorTransform::multiply(0.9f, 0.8f, 0.6f)};
  int turn = 0;
  for (auto _ : state) {
    world.tileMap->myLight = lights[turn++ % 2];
    world.tileMap->copyLighting();
    benchmark::DoNotOptimize(world.tileMap->canvasBD->data());
  }
}
BENCHMARK(BM_CopyLightingSevenSheets)->Unit(benchmark::kMillisecond);

// The clock's re-tint in a building from one light step of the evening to the
// next, 18:00 and 18:30 in turn, with the redraw of the view it ends with.
void BM_RetintBuilding(benchmark::State& state) {
  World world;
  if (!world.failure.empty()) state.SkipWithError(world.failure.c_str());
  world.player->hour = 18;
  int turn = 0;
  for (auto _ : state) {
    world.player->minute = turn++ % 2 == 0 ? 30 : 0;
    world.tileMap->lightCycle = true;
    world.tileMap->loadTilesetAssets(false);
    benchmark::DoNotOptimize(world.tileMap->canvasBD->data());
  }
}
BENCHMARK(BM_RetintBuilding)->Unit(benchmark::kMillisecond);

// The same redraw of the view alone, in a light that holds: what the two
// rows above cost beyond it is the change of light.
void BM_RetintBuildingRedrawOnly(benchmark::State& state) {
  World world;
  if (!world.failure.empty()) state.SkipWithError(world.failure.c_str());
  world.player->hour = 18;
  world.tileMap->lightCycle = true;
  world.tileMap->loadTilesetAssets(false);
  for (auto _ : state) {
    world.redraw();
    benchmark::DoNotOptimize(world.tileMap->canvasBD->data());
  }
}
BENCHMARK(BM_RetintBuildingRedrawOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
