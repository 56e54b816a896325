// The compiled test area through the real sheet chain and the redraw: the
// floors that nothing stands over show their sheet cells pixel for pixel.
// Set SOLVANE_RENDER_PNG to a file path to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "character/Player.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"
#include "world/TileMap.h"
#include "world/TmxReader.h"

namespace sv {
namespace {

TEST(RealAreaRender, TheTestAreaDrawsItsFloorsWallsAndObjects) {
  log::setQuiet(true);
  ManualClock clock;
  RuntimeOptions options;
  options.assetsDir = SOLVANE_ASSETS;
  options.dataDir = ::testing::TempDir() + "sv-real-area-render";
  options.seeded = true;
  Runtime runtime(clock, std::make_unique<HeadlessSound>(), options);
  HeadlessRunner runner(runtime, clock);
  auto player = std::make_shared<Player>();
  player->building = SVMETRO;  // the test area loads the metro's building sheet
  player->hour = 12;
  player->alertInteractionY = -1;
  player->alertInteractionX = -1;
  auto tileMap = std::make_shared<TileMap>(runtime, runtime.stage, player, false);
  tileMap->loadBitmapAssets();
  tileMap->initializeTileMap();
  int redraws = 0;
  tileMap->afterViewRedraw = [&] { ++redraws; };

  TmxMap area;
  std::string error;
  ASSERT_TRUE(readTmxFile(std::string(SOLVANE_TEST_MAPS) + "/TestAreaDay.tmx", area, error)) << error;
  for (int y = 0; y < TOTALTILEROW; ++y)
    for (int x = 0; x < TOTALTILECOL; ++x) {
      tileMap->tileMapLayer1[y][x] = area.layers[0][y][x];
      tileMap->tileMapLayer2[y][x] = area.layers[1][y][x];
      tileMap->tileMapLayer3[y][x] = area.layers[2][y][x];
    }
  tileMap->anchorTileY = 11 - 5;  // centred on the pavement before the bank's door
  tileMap->anchorTileX = 30 - 10;
  // The player, a few people and a taxi on the road, where the sheets have them.
  player->character = 1;
  player->cloth = 1;
  tileMap->loadAvatarBitmap();
  struct Standing {
    int id, y, x, facing, act;
  };
  const Standing standing[] = {{TileMap::PLAYERCREATURE, 11, 30, SOUTH, 0},
                               {1, 12, 24, SOUTH, 0},
                               {33, 11, 35, EAST, 0},
                               {70, 16, 27, WEST, ANIMDANCE1},
                               {NPCTAXI1, 14, 36, EAST, ANIMTAXI},
                               {NPCTAXI2, 14, 35, EAST, ANIMTAXI},
                               {NPCTAXI3, 14, 34, EAST, ANIMTAXI}};
  for (int s = 0; s < static_cast<int>(std::size(standing)); ++s) {
    const Standing& c = standing[s];
    tileMap->creatureID[s] = c.id;
    tileMap->creatureTileY[s] = c.y;
    tileMap->creatureTileX[s] = c.x;
    tileMap->direction[s] = c.facing;
    tileMap->action[s] = c.act;
    tileMap->tileMapLayer4[c.y][c.x] = c.id;
  }
  tileMap->lightCycle = true;
  tileMap->loadTilesetAssets(true);
  for (int n = 0; n < 40 && tileMap->tilesetChainRunning(); ++n) runner.step(1);
  ASSERT_FALSE(tileMap->tilesetChainRunning());
  ASSERT_EQ(redraws, 1);

  const TileMap& t = *tileMap;
  if (const char* out = std::getenv("SOLVANE_RENDER_PNG")) {
    EXPECT_TRUE(t.canvasBD->writePng(out));
  }

  int floorsChecked = 0, tallSeen = 0;
  for (int n = 0; n < TileMap::kViewCells; ++n) {
    const int y = t.updateTileY[n], x = t.updateTileX[n];
    if (!TileMap::onGrid(y, x)) continue;
    if (t.tileMapLayer2[y][x] != 0 || t.tileMapLayer3[y][x] != 0) ++tallSeen;
    // Skip tiles that something of this row or the rows below rises over.
    bool covered = false;
    for (int d = 0; d <= 3 && y + d < TOTALTILEROW; ++d)
      covered = covered || t.tileMapLayer2[y + d][x] != 0 || (d <= 2 && t.tileMapLayer3[y + d][x] != 0) ||
                (d <= 2 && t.tileMapLayer4[y + d][x] != 0);
    const int dx = t.updateDestX[n] + 32, dy = t.updateDestY[n] + 32;
    if (covered || dx < 0 || dy >= TileMap::kCanvasHeight) continue;
    const TileMap::SheetCell cell = t.floorCell(t.tileMapLayer1[y][x]);
    ASSERT_NE(cell.sheet, nullptr);
    const std::uint32_t src = (*cell.sheet)->getPixel(64 * cell.column + 32, 64 * cell.row + 32);
    if (alphaOf(src) != 255) continue;
    ASSERT_EQ(t.canvasBD->getPixel(dx, dy), src) << "tile " << y << ", " << x;
    ++floorsChecked;
  }
  EXPECT_GT(floorsChecked, 100);
  EXPECT_GT(tallSeen, 10);
  log::setQuiet(false);
}

}  // namespace
}  // namespace sv
