// What shows past the edge of an area: the city outdoors and the building's
// walls indoors, by day and by night, in the light the tiles have.
// Set SOLVANE_BACKDROP_PNG to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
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

struct Scene {
  const char* label;
  int building;
  const char* map;  // the compiled map without Day/Dark
  int hour;
  const char* backdrop;    // the library picture expected past the edge
  float red, green, blue;  // the light of that hour there
};

// The canvas as the area's redraw leaves it, with the view's left six
// columns off the grid, and the average brightness of that strip.
struct Drawn {
  std::shared_ptr<Picture> canvas;
  std::shared_ptr<Picture> library;
};

Drawn draw(const Scene& s) {
  log::setQuiet(true);
  ManualClock clock;
  RuntimeOptions options;
  options.assetsDir = SOLVANE_ASSETS;
  options.dataDir = ::testing::TempDir() + "sv-backdrop";
  options.seeded = true;
  Runtime runtime(clock, std::make_unique<HeadlessSound>(), options);
  HeadlessRunner runner(runtime, clock);
  auto player = std::make_shared<Player>();
  player->building = s.building;
  player->hour = s.hour;
  player->alertInteractionY = -1;
  player->alertInteractionX = -1;
  auto tileMap = std::make_shared<TileMap>(runtime, runtime.stage, player, false);
  tileMap->loadBitmapAssets();
  tileMap->initializeTileMap();
  const bool dark = s.hour < 7 || s.hour > 18;
  TmxMap area;
  std::string error;
  EXPECT_TRUE(
      readTmxFile(std::string(SOLVANE_ASSETS) + "/tmx/" + s.map + (dark ? "Dark" : "Day") + ".tmx", area, error))
      << error;
  for (int y = 0; y < TOTALTILEROW; ++y)
    for (int x = 0; x < TOTALTILECOL; ++x) {
      tileMap->tileMapLayer1[y][x] = area.layers[0][y][x];
      tileMap->tileMapLayer2[y][x] = area.layers[1][y][x];
      tileMap->tileMapLayer3[y][x] = area.layers[2][y][x];
    }
  tileMap->anchorTileY = 8;
  tileMap->anchorTileX = -6;
  tileMap->lightCycle = true;
  tileMap->loadTilesetAssets(true);
  for (int n = 0; n < 40 && tileMap->tilesetChainRunning(); ++n) runner.step(1);
  EXPECT_FALSE(tileMap->tilesetChainRunning());
  if (const char* dir = std::getenv("SOLVANE_BACKDROP_PNG"))
    tileMap->canvasBD->writePng(std::string(dir) + "/" + s.label + ".png");
  return {tileMap->canvasBD, runtime.screens.bitmap(s.backdrop)};
}

double brightness(const Picture& p, Rect r) {
  double sum = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      const std::uint32_t c = p.getPixel(x, y);
      sum += redOf(c) + greenOf(c) + blueOf(c);
    }
  return sum / (3.0 * r.w * r.h);
}

// Columns -6 .. -1 of the grid: canvas x -64 + 64 * c for view columns 0 .. 5,
// so x 0 .. 319 shows nothing but the backdrop.
constexpr Rect kOffGrid{0, 64, 300, 700};

const Scene kScenes[] = {
    {"port-noon", SVPORT, "SVPort", 12, "BackgroundBD", 1.f, 1.f, 1.f},
    {"port-morning", SVPORT, "SVPort", 9, "BackgroundBD", 0.8f, 0.9f, 1.f},
    {"port-night", SVPORT, "SVPort", 22, "BackgroundDarkBD", 1.f, 1.f, 1.f},
    {"foodcourt-evening", BFASTFOODMETRO, "BMetro6", 16, "BackgroundInBD", 0.9f, 0.9f, 0.8f},
    {"foodcourt-night", BFASTFOODMETRO, "BMetro6", 22, "BackgroundInDarkBD", 1.f, 1.f, 1.f},
};

TEST(Backdrop, PastTheEdgeShowsTheAreasOwnBackdropInTheTilesLight) {
  for (const Scene& s : kScenes) {
    SCOPED_TRACE(s.label);
    const Drawn d = draw(s);
    ASSERT_TRUE(d.library && !d.library->disposed());
    ASSERT_GE(d.library->width(), 1408);
    Picture lit = *d.library;
    lit.colorTransform(ColorTransform::multiply(s.red, s.green, s.blue));
    int wrong = 0;
    for (int y = kOffGrid.y; y < kOffGrid.y + kOffGrid.h; y += 7)
      for (int x = kOffGrid.x; x < kOffGrid.x + kOffGrid.w; x += 5)
        wrong += d.canvas->getPixel(x, y) != (lit.getPixel(x, y) | 0xff000000u);
    EXPECT_EQ(wrong, 0);
  }
}

// What a player sees: the night outside is darker than the day, a building's
// surroundings are darker than the street's, and neither is the open sea of
// old (a blue far above its red).
TEST(Backdrop, ReadsAsTheWorldsEdgeByDayAndByNight) {
  const double noon = brightness(*draw(kScenes[0]).canvas, kOffGrid);
  const double night = brightness(*draw(kScenes[2]).canvas, kOffGrid);
  const double inside = brightness(*draw(kScenes[3]).canvas, kOffGrid);
  EXPECT_LT(night, noon * 0.6);
  EXPECT_LT(inside, noon * 0.6);
  const Drawn day = draw(kScenes[0]);
  double red = 0, blue = 0;
  for (int y = 100; y < 700; y += 11)
    for (int x = 0; x < 300; x += 7) {
      red += redOf(day.canvas->getPixel(x, y));
      blue += blueOf(day.canvas->getPixel(x, y));
    }
  EXPECT_LT(blue, red * 1.4) << "the backdrop by day is not the sea";
}

}  // namespace
}  // namespace sv
