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
    // Noise in the unlit copies, which every tint starts from.
    Random rng(7);
    for (auto* p : {&tileMap->tile1CopyBD, &tileMap->tile2CopyBD, &tileMap->wall1CopyBD, &tileMap->wall2CopyBD,
                    &tileMap->object1CopyBD, &tileMap->object2CopyBD, &tileMap->object3CopyBD}) {
      Picture& sheet = **p;
      std::uint32_t* px = sheet.data();
      for (int i = 0; i < sheet.width() * sheet.height(); ++i)
        px[i] = static_cast<std::uint32_t>(rng.next() * 4294967296.0);
    }
  }
  std::shared_ptr<Player> player;
  std::shared_ptr<TileMap> tileMap;
};

// copyLighting over the seven live sheets and the backdrop for a change of
// light: two lights in turn, so every call tints every sheet anew.
void BM_CopyLightingSevenSheets(benchmark::State& state) {
  World world;
  const ColorTransform lights[] = {ColorTransform::multiply(0.5f, 0.4f, 0.2f),
                                   ColorTransform::multiply(0.9f, 0.8f, 0.6f)};
  int turn = 0;
  for (auto _ : state) {
    world.tileMap->myLight = lights[turn++ % 2];
    world.tileMap->copyLighting();
    benchmark::DoNotOptimize(world.tileMap->object3BD->data());
  }
}
BENCHMARK(BM_CopyLightingSevenSheets)->Unit(benchmark::kMillisecond);

// The clock's re-tint in a building from one light step of the evening to the
// next, 18:00 and 18:30 in turn: every sheet lit anew from its unlit copy.
void BM_RetintBuilding(benchmark::State& state) {
  World world;
  world.player->hour = 18;
  int turn = 0;
  for (auto _ : state) {
    world.player->minute = turn++ % 2 == 0 ? 30 : 0;
    world.tileMap->lightCycle = true;
    world.tileMap->loadTilesetAssets(false);
    benchmark::DoNotOptimize(world.tileMap->object3BD->data());
  }
}
BENCHMARK(BM_RetintBuilding)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
