// Tinting the tile sheets for a light step: the whole cost of a change of light,
// paid once per step (never per frame) while the world stands still.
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
#include "platform/core/Random.h"
#include "platform/runtime/Headless.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"
#include "world/TileMap.h"

namespace sv {
namespace {

struct World : BenchRuntime {
  World() : BenchRuntime("tilemap") {
    player = std::make_shared<Player>();
    tileMap = std::make_shared<TileMap>(*runtime, runtime->stage, player, false);
    tileMap->loadBitmapAssets();
    tileMap->initializeTileMap();
    // A building at night: the chain that tints all seven sheets.
    player->building = BBAR;
    player->hour = 21;
    tileMap->lightCycle = true;
    tileMap->loadTilesetAssets(true);
    for (int n = 0; n < 40 && tileMap->tilesetChainRunning(); ++n) runner->step(1);
    Random rng(7);
    for (auto* p : {&tileMap->tile1BD, &tileMap->tile2BD, &tileMap->wall1BD, &tileMap->wall2BD, &tileMap->object1BD,
                    &tileMap->object2BD, &tileMap->object3BD}) {
      Picture& sheet = **p;
      std::uint32_t* px = sheet.data();
      for (int i = 0; i < sheet.width() * sheet.height(); ++i)
        px[i] = static_cast<std::uint32_t>(rng.next() * 4294967296.0);
    }
  }
  std::shared_ptr<Player> player;
  std::shared_ptr<TileMap> tileMap;
};

// copyLighting over the seven live sheets with a non-identity light.
void BM_CopyLightingSevenSheets(benchmark::State& state) {
  World world;
  world.tileMap->myLight = ColorTransform::multiply(0.5f, 0.4f, 0.2f);
  for (auto _ : state) {
    world.tileMap->copyLighting();
    benchmark::DoNotOptimize(world.tileMap->object3BD->data());
  }
}
BENCHMARK(BM_CopyLightingSevenSheets)->Unit(benchmark::kMillisecond);

// The clock's re-tint in a building at 18:30: restore from the unlit copies, then tint.
void BM_RetintBuilding(benchmark::State& state) {
  World world;
  world.player->hour = 18;
  world.player->minute = 30;
  for (auto _ : state) {
    world.tileMap->lightCycle = true;
    world.tileMap->loadTilesetAssets(false);
    benchmark::DoNotOptimize(world.tileMap->object3BD->data());
  }
}
BENCHMARK(BM_RetintBuilding)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
