// The world redraw of a busy district (the compiled test area, its real
// sheets, the player and 23 people in view) and the area map drawn small.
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

// People sheets are not drawn yet: stand-ins with figures on transparency,
// so the blend works as hard as it will on the real ones.
std::shared_ptr<Picture> figureSheet(Random& rng) {
  auto sheet = std::make_shared<Picture>(1024, 1024, true, 0);
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1024; ++x) {
      const int cx = x % 64, cy = y % 128;
      if (cx > 12 && cx < 52 && cy > 24)
        sheet->setPixel(x, y, 0xff000000u | static_cast<std::uint32_t>(rng.next() * 16777216.0));
    }
  return sheet;
}

struct BusyDistrict : BenchRuntime {
  BusyDistrict() : BenchRuntime("tilemap-render", SOLVANE_BENCH_ASSETS) {
    player = std::make_shared<Player>();
    player->building = SVMETRO;
    player->hour = 12;
    player->gender = 1;
    tileMap = std::make_shared<TileMap>(*runtime, runtime->stage, player, false);
    tileMap->loadBitmapAssets();
    tileMap->initializeTileMap();
    loadLayers(*tileMap, std::string(SOLVANE_TEST_MAPS) + "/TestAreaDay.tmx", failure);
    tileMap->lightCycle = true;
    tileMap->loadTilesetAssets(true);
    for (int n = 0; n < 40 && tileMap->tilesetChainRunning(); ++n) runner->step(1);
    Random rng(11);
    tileMap->avatarBD = figureSheet(rng);
    for (auto* p : {&tileMap->myNPC1BD, &tileMap->myNPC2BD, &tileMap->myNPC3BD, &tileMap->myNPC4BD, &tileMap->myNPC5BD})
      *p = figureSheet(rng);

    // The player mid-step at the centre and 23 people spread over the view.
    tileMap->anchorTileY = 11 - 5;
    tileMap->anchorTileX = 30 - 10;
    tileMap->anchorOffsetX = -16;
    place(0, TileMap::PLAYERCREATURE, 11, 30, EAST, ANIMWALK, 5);
    tileMap->offsetX[0] = 16;
    for (int s = 1; s <= 23; ++s) {
      const int y = 8 + (s * 5) % 10, x = 21 + (s * 7) % 20;
      place(s, s, y, x, s % 2 ? SOUTH : NORTH, s % 5 ? 0 : ANIMDANCE1, s % 4);
    }
    player->alertInteractionY = 12;
    player->alertInteractionX = 31;
  }
  void place(int slot, int id, int y, int x, int facing, int act, int frame) {
    tileMap->creatureID[slot] = id;
    tileMap->creatureTileY[slot] = y;
    tileMap->creatureTileX[slot] = x;
    tileMap->direction[slot] = facing;
    tileMap->action[slot] = act;
    tileMap->myCurrentFrame[slot] = frame;
    tileMap->tileMapLayer4[y][x] = id;
  }
  std::shared_ptr<Player> player;
  std::shared_ptr<TileMap> tileMap;
  std::string failure;  // set when the world could not be built
};

// One full repaint of the view: 308 cells, 24 creatures, the marker.
void BM_UpdateScreenBusyDistrict(benchmark::State& state) {
  BusyDistrict world;
  if (!world.failure.empty()) {
    state.SkipWithError(world.failure.c_str());
    return;
  }
  for (auto _ : state) {
    world.tileMap->updateScreen(1, 1, true);
    benchmark::DoNotOptimize(world.tileMap->canvasBD->data());
  }
}
BENCHMARK(BM_UpdateScreenBusyDistrict)->Unit(benchmark::kMicrosecond);

// The area map at 16 pixels a tile; the atlas is tinted and freed by each
// drawing, so a fresh copy is made outside the timing.
void BM_RenderMap(benchmark::State& state) {
  BusyDistrict world;
  if (!world.failure.empty()) {
    state.SkipWithError(world.failure.c_str());
    return;
  }
  Random rng(5);
  Picture atlas(1024, 1024, true, 0);
  std::uint32_t* px = atlas.data();
  for (int n = 0; n < 1024 * 1024; ++n) px[n] = static_cast<std::uint32_t>(rng.next() * 4294967296.0);
  world.player->raining = 1;  // a light that is not the identity, as on most hours
  for (auto _ : state) {
    state.PauseTiming();
    world.tileMap->mapBD = std::make_shared<Picture>(atlas);
    state.ResumeTiming();
    world.tileMap->renderMap();
    benchmark::DoNotOptimize(world.tileMap->canvasBD->data());
  }
}
BENCHMARK(BM_RenderMap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
