// The nine districts through the real sheet chain and the redraw, at noon and
// at night: the night is darker and bluer than the day, and the districts look
// unlike each other. Every building interior that is drawn goes the same way
// at noon, each in a case of its own. Set SOLVANE_DISTRICT_SHOTS to a folder to
// keep the pictures (the whole map at 1280 x 640 and at 640 x 320).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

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

struct District {
  const char* file;
  int code;
};

const District kDistricts[] = {
    {"SVStar", SVSTAR},     {"SVOld", SVOLD},           {"SVCove", SVCOVE},   {"SVSuburb", SVSUBURB}, {"SVPark", SVPARK},
    {"SVForest", SVFOREST}, {"SVDowntown", SVDOWNTOWN}, {"SVMetro", SVMETRO}, {"SVPort", SVPORT},
};

struct Shot {
  Picture whole;  // 60 x 30 tiles at 64 pixels
  bool ok = false;
};

// Draws the whole district by moving the camera over it and keeping, of each
// view, the rows nothing below the view could rise into.
Shot renderDistrict(const District& d, int hour) {
  ManualClock clock;
  RuntimeOptions options;
  options.assetsDir = SOLVANE_ASSETS;
  options.dataDir = ::testing::TempDir() + "sv-district-render";
  options.seeded = true;
  Runtime runtime(clock, std::make_unique<HeadlessSound>(), options);
  HeadlessRunner runner(runtime, clock);
  auto player = std::make_shared<Player>();
  player->building = d.code;
  player->hour = hour;
  player->alertInteractionY = -1;
  player->alertInteractionX = -1;
  auto tileMap = std::make_shared<TileMap>(runtime, runtime.stage, player, false);
  tileMap->loadBitmapAssets();
  tileMap->initializeTileMap();
  Shot shot;
  TmxMap area;
  std::string error;
  const std::string file = std::string(SOLVANE_ASSETS) + "/" + SVGainwright::mapFile(d.code, hour);
  if (!readTmxFile(file, area, error)) {
    ADD_FAILURE() << file << ": " << error;
    return shot;
  }
  for (int y = 0; y < TOTALTILEROW; ++y)
    for (int x = 0; x < TOTALTILECOL; ++x) {
      tileMap->tileMapLayer1[y][x] = area.layers[0][y][x];
      tileMap->tileMapLayer2[y][x] = area.layers[1][y][x];
      tileMap->tileMapLayer3[y][x] = area.layers[2][y][x];
    }
  tileMap->lightCycle = true;
  tileMap->loadTilesetAssets(true);
  for (int n = 0; n < 40 && tileMap->tilesetChainRunning(); ++n) runner.step(1);
  if (tileMap->tilesetChainRunning()) {
    ADD_FAILURE() << d.file << ": the sheets never arrived";
    return shot;
  }
  shot.whole = Picture(64 * TOTALTILECOL, 64 * TOTALTILEROW, false, 0xff000000);
  constexpr int kRowsKept = 10, kColsKept = 20;
  for (int ay = 0; ay < TOTALTILEROW; ay += kRowsKept)
    for (int ax = 0; ax < TOTALTILECOL; ax += kColsKept) {
      tileMap->anchorTileY = ay;
      tileMap->anchorTileX = ax - 1;  // the view's first column is half off the canvas
      tileMap->updateScreen(1, 1, false);
      const Picture& canvas = *tileMap->canvasBD;
      // Tile (ay + r, ax + c) is now drawn at (64c, 64r + 64) of the canvas.
      shot.whole.copyPixels(canvas, {0, 64, 64 * kColsKept, 64 * kRowsKept}, {64 * ax, 64 * ay});
    }
  shot.ok = true;
  return shot;
}

// Box-filters `src` region into a picture of w x h.
Picture shrink(const Picture& src, Rect region, int w, int h) {
  Picture out(w, h, false, 0xff000000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int x0 = region.x + x * region.w / w, x1 = region.x + (x + 1) * region.w / w;
      const int y0 = region.y + y * region.h / h, y1 = region.y + (y + 1) * region.h / h;
      std::uint64_t r = 0, g = 0, b = 0, n = 0;
      for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
          const std::uint32_t p = src.getPixel(xx, yy);
          r += redOf(p);
          g += greenOf(p);
          b += blueOf(p);
          ++n;
        }
      if (n) out.setPixel(x, y, argb(255, static_cast<std::uint32_t>(r / n), static_cast<std::uint32_t>(g / n),
                                     static_cast<std::uint32_t>(b / n)));
    }
  return out;
}

struct Mean {
  double r = 0, g = 0, b = 0;
  double light() const { return 0.3 * r + 0.59 * g + 0.11 * b; }
};

Mean meanOf(const Picture& p) {
  Mean m;
  double n = 0;
  for (int y = 0; y < p.height(); y += 4)
    for (int x = 0; x < p.width(); x += 4) {
      const std::uint32_t c = p.getPixel(x, y);
      m.r += redOf(c);
      m.g += greenOf(c);
      m.b += blueOf(c);
      ++n;
    }
  m.r /= n;
  m.g /= n;
  m.b /= n;
  return m;
}

TEST(DistrictMapsRender, EveryDistrictDrawsByDayAndDarkerAndBluerByNight) {
  log::setQuiet(true);
  const char* out = std::getenv("SOLVANE_DISTRICT_SHOTS");
  Mean previous;
  for (const District& d : kDistricts) {
    SCOPED_TRACE(d.file);
    const Shot noon = renderDistrict(d, 12);
    const Shot night = renderDistrict(d, 22);
    ASSERT_TRUE(noon.ok && night.ok);
    const Mean day = meanOf(noon.whole), dark = meanOf(night.whole);
    // Lit and not washed out by day; the night keeps its blue above its red.
    EXPECT_GT(day.light(), 70.0);
    EXPECT_LT(day.light(), 230.0);
    EXPECT_LT(dark.light(), day.light() * 0.8);
    EXPECT_GT(dark.b / (dark.r + 1), day.b / (day.r + 1));
    // Each district has its own colours, not the last one's again.
    EXPECT_GT(std::abs(day.r - previous.r) + std::abs(day.g - previous.g) + std::abs(day.b - previous.b), 2.0);
    previous = day;
    if (out) {
      const std::string base = std::string(out) + "/" + d.file;
      for (const auto& [w, h, suffix] : {std::tuple{1280, 640, ""}, std::tuple{640, 320, "-small"}}) {
        EXPECT_TRUE(shrink(noon.whole, noon.whole.bounds(), w, h).writePng(base + "-noon" + suffix + ".png"));
        EXPECT_TRUE(shrink(night.whole, night.whole.bounds(), w, h).writePng(base + "-night" + suffix + ".png"));
      }
    }
  }
  log::setQuiet(false);
}

// Each interior map once, by the first building that asks for it at noon, as a
// case of its own: a runtime and its sheets are loaded for every picture.
struct Interior {
  std::string name, file;  // "BMetro6", "tmx/BMetro6Day.tmx"
  int code;
};

void PrintTo(const Interior& interior, std::ostream* os) { *os << interior.name; }

std::vector<Interior> interiors() {
  std::vector<Interior> out;
  for (int code = BBEACHRESORT; code <= BBAKERY; ++code) {
    const std::string file = SVGainwright::mapFile(code, 12);
    if (file.empty() || std::any_of(out.begin(), out.end(), [&](const Interior& i) { return i.file == file; }))
      continue;
    // The map's name, as its blueprint is called: "tmx/BMetro6Day.tmx" is BMetro6.
    std::string name = file.substr(4, file.size() - 8);
    if (name.ends_with("Day")) name.resize(name.size() - 3);
    out.push_back({name, file, code});
  }
  return out;
}

bool drawnYet(const Interior& interior) {
  return std::filesystem::is_regular_file(std::string(SOLVANE_ASSETS) + "/" + interior.file);
}

class EveryDrawnInterior : public ::testing::TestWithParam<Interior> {};

TEST_P(EveryDrawnInterior, DrawsAtNoonThroughItsSheets) {
  const Interior& interior = GetParam();
  if (!drawnYet(interior)) GTEST_SKIP() << interior.name << " is still to be drawn";
  log::setQuiet(true);
  const char* out = std::getenv("SOLVANE_DISTRICT_SHOTS");
  const Shot noon = renderDistrict({interior.name.c_str(), interior.code}, 12);
  ASSERT_TRUE(noon.ok);
  // Lit, and more than one flat colour: floors, walls and things are drawn.
  const Mean day = meanOf(noon.whole);
  EXPECT_GT(day.light(), 10.0);
  EXPECT_LT(day.light(), 230.0);
  int varied = 0;
  const std::uint32_t first = noon.whole.getPixel(0, 0);
  for (int y = 0; y < noon.whole.height(); y += 16)
    for (int x = 0; x < noon.whole.width(); x += 16) varied += noon.whole.getPixel(x, y) != first;
  EXPECT_GT(varied, 1000);
  if (out) {
    const std::string base = std::string(out) + "/" + interior.name;
    for (const auto& [w, h, suffix] : {std::tuple{1280, 640, ""}, std::tuple{640, 320, "-small"}})
      EXPECT_TRUE(shrink(noon.whole, noon.whole.bounds(), w, h).writePng(base + "-noon" + suffix + ".png"));
  }
  log::setQuiet(false);
}

INSTANTIATE_TEST_SUITE_P(DistrictMapsRender, EveryDrawnInterior, ::testing::ValuesIn(interiors()),
                         [](const auto& info) { return info.param.name; });

TEST(DistrictMapsRender, AnInteriorIsDrawn) {
  const std::vector<Interior> all = interiors();
  EXPECT_GE(std::count_if(all.begin(), all.end(), drawnYet), 1);  // the food court at least
}

}  // namespace
}  // namespace sv
