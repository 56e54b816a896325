// A busy street and a busy shop drawn with their people through the real
// sheets: everyone the pass places shows on their tile. Set
// SOLVANE_PEOPLE_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "character/Player.h"
#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"
#include "world/TileMap.h"
#include "world/TmxReader.h"

namespace sv {
namespace {

struct Scene {
  Picture bare, peopled;  // the whole map at 64 pixels a tile, without and with the people
  std::vector<std::pair<int, int>> placed;
  bool ok = false;
};

// The whole area drawn view by view, keeping of each view the rows nothing
// below it could rise into; the people once left off and once drawn.
Scene renderScene(const std::function<void(Player&)>& moment) {
  ManualClock clock;
  RuntimeOptions options;
  options.assetsDir = SOLVANE_ASSETS;
  options.dataDir = ::testing::TempDir() + "sv-people-render";
  options.seeded = true;
  Runtime runtime(clock, std::make_unique<HeadlessSound>(), options);
  HeadlessRunner runner(runtime, clock);
  auto player = std::make_shared<Player>();
  player->alertInteractionY = -1;
  player->alertInteractionX = -1;
  moment(*player);
  auto tileMap = std::make_shared<TileMap>(runtime, runtime.stage, player, false);
  tileMap->loadBitmapAssets();
  tileMap->initializeTileMap();
  for (int n = 0; n < 40; ++n) runner.step(1);  // the people sheets
  Scene scene;
  TmxMap area;
  std::string error;
  const std::string file = std::string(SOLVANE_ASSETS) + "/" + SVGainwright::mapFile(player->building, player->hour);
  if (!readTmxFile(file, area, error)) {
    ADD_FAILURE() << file << ": " << error;
    return scene;
  }
  tileMap->flushTileMap();
  tileMap->tileMapLayer1 = area.layers[0];
  tileMap->tileMapLayer2 = area.layers[1];
  tileMap->tileMapLayer3 = area.layers[2];
  tileMap->putCreatureTileMap(true, "entrance1", true);
  // The player is not part of the picture.
  tileMap->tileMapLayer4[tileMap->creatureTileY[0]][tileMap->creatureTileX[0]] = 0;
  tileMap->creatureID[0] = 0;
  for (int s = 1; s < TOTALCREATURE; ++s)
    if (tileMap->creatureID[s] != 0) scene.placed.emplace_back(tileMap->creatureTileY[s], tileMap->creatureTileX[s]);
  tileMap->lightCycle = true;
  tileMap->loadTilesetAssets(true);
  for (int n = 0; n < 40 && tileMap->tilesetChainRunning(); ++n) runner.step(1);
  if (tileMap->tilesetChainRunning()) {
    ADD_FAILURE() << file << ": the sheets never arrived";
    return scene;
  }
  for (Picture* out : {&scene.bare, &scene.peopled}) {
    *out = Picture(64 * TOTALTILECOL, 64 * TOTALTILEROW, false, 0xff000000);
    constexpr int kRowsKept = 10, kColsKept = 20;
    for (int ay = 0; ay < TOTALTILEROW; ay += kRowsKept)
      for (int ax = 0; ax < TOTALTILECOL; ax += kColsKept) {
        tileMap->anchorTileY = ay;
        tileMap->anchorTileX = ax - 1;  // the view's first column is half off the canvas
        tileMap->updateScreen(1, 1, out == &scene.peopled);
        out->copyPixels(*tileMap->canvasBD, {0, 64, 64 * kColsKept, 64 * kRowsKept}, {64 * ax, 64 * ay});
      }
  }
  scene.ok = true;
  return scene;
}

int changedPixels(const Picture& a, const Picture& b, int y, int x) {
  int changed = 0;
  for (int py = 64 * y; py < 64 * (y + 1); ++py)
    for (int px = 64 * x; px < 64 * (x + 1); ++px) changed += a.getPixel(px, py) != b.getPixel(px, py);
  return changed;
}

Picture crop(const Picture& whole, int row, int column, int rows, int columns) {
  Picture out(64 * columns, 64 * rows, false, 0xff000000);
  out.copyPixels(whole, {64 * column, 64 * row, 64 * columns, 64 * rows}, {0, 0});
  return out;
}

void checkAndKeep(const Scene& scene, const std::string& name, int row, int column, int rows, int columns) {
  ASSERT_TRUE(scene.ok);
  ASSERT_GE(scene.placed.size(), 7u);
  for (const auto& [y, x] : scene.placed)
    EXPECT_GT(changedPixels(scene.bare, scene.peopled, y, x), 300) << name << ": nobody shows at " << y << "," << x;
  if (const char* out = std::getenv("SOLVANE_PEOPLE_SHOTS")) {
    EXPECT_TRUE(crop(scene.peopled, row, column, rows, columns).writePng(std::string(out) + "/" + name + ".png"));
  }
}

TEST(PeopleRender, StarHillOnTheAfternoonOfTheSquareFightShowsItsCrowd) {
  log::setQuiet(true);
  const Scene scene = renderScene([](Player& p) {
    p.building = SVSTAR;
    p.previousBuilding = SVSUBURB;
    p.year = 2004;
    p.month = 4;
    p.day = 1;
    p.hour = 16;
    p.NPCPerception[NPCANNA - 1] = 5;
  });
  checkAndKeep(scene, "people-SVStar", 12, 26, 14, 24);
  log::setQuiet(false);
}

TEST(PeopleRender, TheBakeryOnAWeekdayShowsItsDayShift) {
  log::setQuiet(true);
  const Scene scene = renderScene([](Player& p) {
    p.building = BBAKERY;
    p.previousBuilding = SVOLD;
    p.year = 2004;
    p.month = 3;
    p.day = 2;
    p.hour = 11;
  });
  checkAndKeep(scene, "people-BBakery", 5, 11, 14, 30);
  log::setQuiet(false);
}

}  // namespace
}  // namespace sv
