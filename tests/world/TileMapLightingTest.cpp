// The light of the hour and the rain, and tints that never add up.
#include "TileMapFixture.h"

namespace sv::tilemap_test {
namespace {

using LightingTest = TileMapTest;

struct Factors {
  float r, g, b;
};
constexpr Factors kDark{1, 1, 1}, kDawn{0.7f, 0.9f, 1}, kMorning{0.8f, 0.9f, 1}, kNoon{1, 1, 1},
    kEvening{0.9f, 0.9f, 0.8f}, kTwilight1{0.9f, 0.8f, 0.6f}, kTwilight2{0.7f, 0.6f, 0.4f},
    kTwilight3{0.5f, 0.4f, 0.2f}, kTwilight4{0.5f, 0.4f, 0.3f}, kCloudy{0.6f, 0.7f, 0.6f};

std::uint32_t tinted(const std::string& sheetName, Factors f) {
  return ColorTransform::multiply(f.r, f.g, f.b).apply(colourOf(sheetName));
}

TEST_F(LightingTest, PresetByAreaHourAndRain) {
  boot();
  struct Case {
    int building, hour, minute, raining;
    Factors want;
  } cases[] = {
      {SVPARK, 6, 30, 0, kDawn},       {SVPARK, 6, 30, 1, kCloudy},     {BBAR, 6, 30, 0, kDark},
      {BBAR, 6, 30, 1, kDark},         {BBANK, 10, 0, 1, kCloudy},      {BBANK, 10, 0, 0, kMorning},
      {SVSTAR, 2, 0, 1, kCloudy},      {SVSTAR, 2, 0, 0, kDark},        {BBANK, 2, 0, 1, kDark},
      {SVSTAR, 7, 0, 0, kMorning},     {SVSTAR, 11, 59, 0, kMorning},   {SVOLD, 12, 0, 0, kNoon},
      {BCINEMA, 14, 59, 0, kNoon},     {SVOLD, 15, 0, 0, kEvening},     {BCINEMA, 17, 59, 1, kCloudy},
      {SVSTAR, 18, 0, 0, kTwilight1},  {BBAR, 18, 14, 0, kTwilight1},   {SVSTAR, 18, 15, 0, kTwilight2},
      {SVSTAR, 18, 29, 0, kTwilight2}, {SVSTAR, 18, 30, 0, kTwilight3}, {SVSTAR, 18, 44, 0, kTwilight3},
      {BBAR, 18, 45, 0, kTwilight4},   {SVSTAR, 18, 59, 0, kTwilight4}, {SVSTAR, 18, 30, 1, kCloudy},
      {BBAR, 18, 30, 1, kCloudy},      {SVPORT, 19, 0, 0, kDark},       {SVPORT, 24, 0, 0, kDark},
      {SVPORT, 24, 0, 1, kCloudy},     {BBAR, 23, 0, 1, kDark},         {UMUSEUM, 12, 0, 1, kDark},
      {UMUSEUM, 6, 30, 0, kDark},      {UMUSEUM, 18, 30, 0, kDark},     {SVSTAR, -4, 0, 0, kDark},
      {SVSTAR, 18, 75, 0, kTwilight4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.building) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute) +
                 (c.raining ? " rain" : ""));
    player_->building = c.building;
    player_->hour = c.hour;
    player_->minute = c.minute;
    player_->raining = c.raining;
    tileMap_->setLight();
    EXPECT_FLOAT_EQ(static_cast<float>(tileMap_->redMulti), c.want.r);
    EXPECT_FLOAT_EQ(static_cast<float>(tileMap_->greenMulti), c.want.g);
    EXPECT_FLOAT_EQ(static_cast<float>(tileMap_->blueMulti), c.want.b);
    EXPECT_EQ(tileMap_->myLight, ColorTransform::multiply(c.want.r, c.want.g, c.want.b));
  }
}

TEST_F(LightingTest, ChainEndTintsTheLiveSheetsOnly) {
  writeAllTilesets();
  boot();
  loadArea(SVSTAR, 15);
  const TileMap& t = *tileMap_;
  EXPECT_EQ(at(t.tile1BD), tinted("TTileOut1Day", kEvening));
  EXPECT_EQ(at(t.tile2BD), colourOf("TTileOut2"));  // one version by day and night: untinted by day
  EXPECT_EQ(at(t.wall1BD), tinted("TBuild1Day", kEvening));
  EXPECT_EQ(at(t.object1BD), tinted("TOut1Day", kEvening));
  EXPECT_EQ(at(t.object2BD), tinted("TOut2Day", kEvening));
  EXPECT_EQ(at(t.object3BD), tinted("TOut3Day", kEvening));
  EXPECT_EQ(at(t.tile1CopyBD), colourOf("TTileOut1Day"));
  EXPECT_EQ(at(t.object3CopyBD), colourOf("TOut3Day"));
  EXPECT_EQ(alphaOf(at(t.object1BD)), 255u);
}

TEST_F(LightingTest, RainTintsIndoorsAndTheNightFloorSheet) {
  writeAllTilesets();
  boot();
  loadArea(BDINER, 10, 0, 1);
  const TileMap& t = *tileMap_;
  EXPECT_EQ(at(t.tile1BD), tinted("TTileIn1Day", kCloudy));
  EXPECT_EQ(at(t.tile2BD), colourOf("TTileIn2"));
  EXPECT_EQ(at(t.wall1BD), tinted("TWall1Day", kCloudy));
  EXPECT_EQ(at(t.wall2BD), tinted("TWall3Day", kCloudy));
  EXPECT_EQ(at(t.object3BD), tinted("TIn3Day", kCloudy));

  // At night the single floor sheet 2 takes the light with the Dark sheets.
  loadArea(SVCOVE, 2, 0, 1);
  EXPECT_EQ(at(t.tile2BD), tinted("TTileOut2", kCloudy));
  EXPECT_EQ(at(t.tile1BD), tinted("TTileOut1Dark", kCloudy));
  // Outdoors the building wall sheet is neither loaded nor tinted.
  EXPECT_EQ(at(t.wall2BD), tinted("TWall3Day", kCloudy));
}

TEST_F(LightingTest, RetintStartsFromTheUnlitCopies) {
  writeAllTilesets();
  boot();
  loadArea(BBAR, 15);
  const TileMap& t = *tileMap_;
  redraws_ = 0;
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    tileMap_->lightCycle = true;
    tileMap_->loadTilesetAssets(false);
    EXPECT_FALSE(t.lightCycle);
    EXPECT_EQ(redraws_, n);
    EXPECT_EQ(at(t.tile1BD), tinted("TTileIn1Day", kEvening));
    EXPECT_EQ(at(t.wall2BD), tinted("TWall2Day", kEvening));
    EXPECT_EQ(at(t.object2BD), tinted("TIn2Day", kEvening));
    EXPECT_EQ(at(t.tile2BD), colourOf("TTileIn2"));
  }
  // The next light step replaces the tint instead of adding to it.
  player_->hour = 18;
  player_->minute = 30;
  tileMap_->lightCycle = true;
  const std::size_t loading = runtime_->loader.pending();  // the people sheets may still be on their way
  tileMap_->loadTilesetAssets(false);
  EXPECT_EQ(at(t.tile1BD), tinted("TTileIn1Day", kTwilight3));
  EXPECT_EQ(at(t.wall1BD), tinted("TWall1Day", kTwilight3));
  EXPECT_EQ(at(t.object3BD), tinted("TIn3Day", kTwilight3));
  EXPECT_EQ(runtime_->loader.pending(), loading);  // no file read
}

TEST_F(LightingTest, RetintDuringAChainIsAppliedOnceAtItsEnd) {
  writeAllTilesets();
  boot();
  player_->building = SVMETRO;
  player_->hour = 15;
  player_->minute = 0;
  tileMap_->lightCycle = true;
  tileMap_->loadTilesetAssets(true);
  ASSERT_TRUE(tileMap_->tilesetChainRunning());  // its sheets are on their way
  // An action on the dashboard moves the clock to the next light step.
  player_->hour = 18;
  player_->minute = 30;
  tileMap_->loadTilesetAssets(false);
  EXPECT_TRUE(tileMap_->lightCycle);
  EXPECT_EQ(redraws_, 0);
  runChain();
  const TileMap& t = *tileMap_;
  EXPECT_FALSE(t.lightCycle);
  EXPECT_EQ(redraws_, 1);
  EXPECT_EQ(at(t.tile1BD), tinted("TTileOut1Day", kTwilight3));
  EXPECT_EQ(at(t.wall1BD), tinted("TBuild6Day", kTwilight3));
  EXPECT_EQ(at(t.object1BD), tinted("TOut1Day", kTwilight3));
  EXPECT_EQ(at(t.object3BD), tinted("TOut3Day", kTwilight3));
}

TEST_F(LightingTest, AChainWithoutRetintKeepsTheLightOfItsStart) {
  writeAllTilesets();
  boot();
  player_->building = SVMETRO;
  player_->hour = 11;
  tileMap_->lightCycle = true;
  tileMap_->loadTilesetAssets(true);
  runner_->step(2);
  player_->hour = 12;  // the clock moved, but no re-tint was asked for
  runChain();
  EXPECT_EQ(at(tileMap_->object3BD), tinted("TOut3Day", kMorning));
  EXPECT_EQ(at(tileMap_->tile1BD), tinted("TTileOut1Day", kMorning));
}

// A 64 x 64 sheet of many values, alpha 0, 255 and between among them, and
// different for every name, so a wrong file or a wrong light shows.
void writePatternSheet(const fs::path& dir, const std::string& sheetName) {
  Picture pic(64, 64);
  const std::uint32_t base = colourOf(sheetName);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const std::uint32_t alpha = x % 3 == 0 ? 0u : x % 3 == 1 ? 255u : static_cast<std::uint32_t>(y * 4);
      const std::uint32_t colour = (base ^ (static_cast<std::uint32_t>(x * 4) << 16 |
                                            static_cast<std::uint32_t>(y * 4) << 8 | static_cast<std::uint32_t>(x + y) * 2)) &
                                   0xffffffu;
      pic.setPixel(x, y, alpha << 24 | colour);
    }
  ASSERT_TRUE(pic.writePng((dir / "assets" / "png" / (sheetName + ".png")).string()));
}

// Every live sheet in use must be its unlit copy in the light of the moment,
// pixel for pixel by the plain formula, however the light and the area went.
TEST_F(LightingTest, LiveSheetsAreAlwaysAFreshTintOfTheirCopies) {
  for (const auto& n : allTilesetNames()) writePatternSheet(dir_, n);
  boot();
  enum Step { Enter, Retint, Scribble };
  struct Case {
    Step step;
    int building, hour, minute, raining;
    Factors light;
    bool darkSheets, indoor;
  } cases[] = {
      {Enter, SVSTAR, 15, 0, 0, kEvening, false, false},
      {Retint, SVSTAR, 18, 30, 0, kTwilight3, false, false},
      {Retint, SVSTAR, 18, 30, 1, kCloudy, false, false},
      {Enter, BBAR, 18, 30, 1, kCloudy, false, true},
      {Enter, SVSTAR, 18, 45, 0, kTwilight4, false, false},
      {Enter, SVOLD, 18, 45, 0, kTwilight4, false, false},  // the next district: shared sheets kept
      {Scribble, SVOLD, 18, 45, 0, kTwilight4, false, false},
      {Retint, SVOLD, 19, 0, 0, kDark, false, false},  // the Day sheets stay until the next chain
      {Enter, SVOLD, 21, 0, 0, kDark, true, false},
      {Retint, SVOLD, 21, 0, 1, kCloudy, true, false},
      {Enter, BBAR, 21, 0, 1, kDark, true, true},
      {Enter, SVSTAR, 12, 0, 0, kNoon, false, false},
      {Enter, SVSTAR, 12, 0, 0, kNoon, false, false},  // the same area again
      {Retint, SVSTAR, 12, 0, 1, kCloudy, false, false},
  };
  const TileMap& t = *tileMap_;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.building) + " at " + std::to_string(c.hour) + ":" + std::to_string(c.minute) +
                 (c.raining ? " in rain" : "") + (c.step == Scribble ? ", a sheet written over" : ""));
    if (c.step == Enter) {
      loadArea(c.building, c.hour, c.minute, c.raining);
    } else {
      if (c.step == Scribble) {
        // Something draws into a live sheet: the next tint must not trust it.
        tileMap_->object1BD->fillRect({0, 0, 40, 40}, 0xff123456u);
        tileMap_->wall1BD->setPixel(5, 5, 0xff654321u);
      }
      player_->hour = c.hour;
      player_->minute = c.minute;
      player_->raining = c.raining;
      tileMap_->lightCycle = true;
      tileMap_->loadTilesetAssets(false);
    }
    ASSERT_FALSE(t.lightCycle);
    const ColorTransform light = ColorTransform::multiply(c.light.r, c.light.g, c.light.b);
    struct Sheet {
      const char* name;
      const std::shared_ptr<Picture>& live;
      const std::shared_ptr<Picture>& copy;
      bool used, tinted;
    } sheets[] = {
        {"tile1", t.tile1BD, t.tile1CopyBD, true, true},
        {"tile2", t.tile2BD, t.tile2CopyBD, true, c.darkSheets},
        {"wall1", t.wall1BD, t.wall1CopyBD, true, true},
        {"wall2", t.wall2BD, t.wall2CopyBD, c.indoor, true},
        {"object1", t.object1BD, t.object1CopyBD, true, true},
        {"object2", t.object2BD, t.object2CopyBD, true, true},
        {"object3", t.object3BD, t.object3CopyBD, true, true},
    };
    for (const Sheet& sheet : sheets) {
      if (!sheet.used) continue;
      SCOPED_TRACE(sheet.name);
      ASSERT_NE(sheet.copy->getPixel(1, 1), 0u) << "no sheet in the copy";
      // Read whole, as a reader of the whole sheet does: every cell lit.
      const Picture& live = tileMap_->litSheet(sheet.live);
      int wrong = 0;
      // The pattern and the empty cells around it, and a sparse look at the rest.
      for (int y = 0; y < sheet.copy->height(); y += y < 80 ? 1 : 37)
        for (int x = 0; x < sheet.copy->width(); x += x < 80 ? 1 : 29) {
          const std::uint32_t unlit = sheet.copy->getPixel(x, y);
          const std::uint32_t want =
              sheet.tinted ? (unlit & 0xff000000u) | (light.apply(unlit) & 0x00ffffffu) : unlit;
          if (live.getPixel(x, y) != want && ++wrong <= 3)
            ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << live.getPixel(x, y) << ", want "
                          << want;
        }
      EXPECT_EQ(wrong, 0);
    }
  }
}

// However the light goes and wherever the view stands, every cell the redraw
// reads is its unlit copy in the light of that moment, copies written while
// the world runs included. Read as stored, not through the accessor.
TEST_F(LightingTest, EveryCellTheRedrawReadsIsInTheLightOfTheMoment) {
  writeAllTilesets();
  boot();
  loadArea(BBAR, 18);
  TileMap& t = *tileMap_;
  struct Pair {
    const std::shared_ptr<Picture>* live;
    std::shared_ptr<Picture>* copy;
  };
  const Pair pairs[] = {{&t.tile1BD, &t.tile1CopyBD},     {&t.tile2BD, &t.tile2CopyBD},
                        {&t.wall1BD, &t.wall1CopyBD},     {&t.wall2BD, &t.wall2CopyBD},
                        {&t.object1BD, &t.object1CopyBD}, {&t.object2BD, &t.object2CopyBD},
                        {&t.object3BD, &t.object3CopyBD}};
  std::uint32_t seed = 5;
  const auto scribbleCopies = [&] {
    for (const Pair& p : pairs) {
      Picture& copy = **p.copy;
      std::uint32_t* px = copy.data();
      for (int n = 0; n < copy.width() * copy.height(); ++n) px[n] = seed = seed * 1664525u + 1013904223u;
    }
  };
  scribbleCopies();
  // A map that uses cells of every sheet.
  for (int y = 0; y < TOTALTILEROW; ++y)
    for (int x = 0; x < TOTALTILECOL; ++x) {
      t.tileMapLayer1[y][x] = 1 + (y * 17 + x * 5) % 480;
      t.tileMapLayer2[y][x] = (x + y) % 3 == 0 ? 481 + (y * 31 + x * 7) % 448 : 0;
      t.tileMapLayer3[y][x] = (x * 3 + y) % 4 == 1 ? 929 + (y * 13 + x * 11) % 320 : 0;
    }
  struct Case {
    int hour, minute, raining, anchorY, anchorX;
    Factors light;
    bool copiesWritten;
  } cases[] = {
      {18, 0, 0, 0, 0, kTwilight1, false},    {18, 0, 0, 10, 30, kTwilight1, false},
      {18, 30, 0, 10, 30, kTwilight3, false}, {18, 30, 0, 16, 38, kTwilight3, false},
      {18, 45, 1, 0, 20, kCloudy, false},     {18, 45, 1, 3, 24, kCloudy, true},
      {12, 0, 0, 5, 5, kNoon, false},         {18, 30, 0, 0, 0, kTwilight3, false},
      {18, 30, 0, 8, 12, kTwilight3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + " view at " + std::to_string(c.anchorY) +
                 "," + std::to_string(c.anchorX) + (c.copiesWritten ? ", copies written" : ""));
    if (c.copiesWritten) scribbleCopies();
    player_->hour = c.hour;
    player_->minute = c.minute;
    player_->raining = c.raining;
    t.lightCycle = true;
    t.loadTilesetAssets(false);
    t.anchorTileY = c.anchorY;
    t.anchorTileX = c.anchorX;
    t.updateScreen(player_->gender, 1, true);
    const ColorTransform light = ColorTransform::multiply(c.light.r, c.light.g, c.light.b);
    int wrong = 0, looked = 0;
    const auto check = [&](const TileMap::SheetCell& cell, int height) {
      if (!cell.sheet) return;
      const Pair* pair = nullptr;
      for (const Pair& p : pairs)
        if (p.live == cell.sheet) pair = &p;
      ASSERT_NE(pair, nullptr);
      const bool tinted = cell.sheet != &t.tile2BD;  // floor sheet 2 stays as drawn by day
      const Picture& live = **cell.sheet;
      const Picture& copy = **pair->copy;
      for (int y = height * cell.row; y < height * (cell.row + 1); y += 5)
        for (int x = TILEWIDTH * cell.column; x < TILEWIDTH * (cell.column + 1); x += 3) {
          const std::uint32_t unlit = copy.getPixel(x, y);
          const std::uint32_t want = tinted ? (unlit & 0xff000000u) | (light.apply(unlit) & 0x00ffffffu) : unlit;
          ++looked;
          if (live.getPixel(x, y) != want && ++wrong <= 3)
            ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << live.getPixel(x, y) << ", want " << want;
        }
    };
    for (int n = 0; n < TileMap::kViewCells; ++n) {
      const int y = t.updateTileY[n], x = t.updateTileX[n];
      if (!TileMap::onGrid(y, x)) continue;
      check(t.floorCell(t.tileMapLayer1[y][x]), TILEHEIGHT);
      check(t.wallCell(t.tileMapLayer2[y][x], true), 256);
      check(t.objectCell(t.tileMapLayer3[y][x]), 192);
    }
    EXPECT_GT(looked, 1000);
    EXPECT_EQ(wrong, 0);
  }
}

// A change of light or of area tints only the sheets it changed; a sheet
// still in its copy and its light is left as it is.
TEST_F(LightingTest, OnlyTheSheetsTheChangeTouchedAreTintedAgain) {
  // Whole sheets: a smaller file counts as a placeholder and is read again.
  for (const char* n : {"TTileOut1Day", "TTileOut2", "TBuild1Day", "TBuild2Day", "TOut1Day", "TOut2Day", "TOut3Day"})
    writeSheet(n, 1024, 1024);
  boot();
  loadArea(SVSTAR, 15);
  TileMap& t = *tileMap_;
  const std::shared_ptr<Picture>* lives[] = {&t.tile1BD,   &t.tile2BD,   &t.wall1BD,  &t.object1BD,
                                             &t.object2BD, &t.object3BD, &t.backgroundBD};
  const auto versions = [&] {
    std::vector<std::uint64_t> v;
    for (const auto* p : lives) v.push_back(t.litSheet(*p).version());  // read whole, so lit whole
    return v;
  };
  struct Case {
    const char* what;
    bool enter;
    int building, hour, minute;
    std::vector<bool> tinted;  // tile1, tile2, wall1, object1-3, backdrop
  } cases[] = {
      {"the same area again", true, SVSTAR, 15, 0, {false, false, false, false, false, false, false}},
      {"the next district", true, SVOLD, 15, 0, {false, false, true, false, false, false, false}},
      {"the clock, same light", false, SVOLD, 16, 0, {false, false, false, false, false, false, false}},
      // Floor sheet 2 stays as drawn by day, whatever the light.
      {"the clock, a new light", false, SVOLD, 18, 0, {true, false, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::uint64_t> before = versions();
    redraws_ = 0;
    if (c.enter) {
      loadArea(c.building, c.hour, c.minute);
    } else {
      player_->hour = c.hour;
      player_->minute = c.minute;
      t.lightCycle = true;
      t.loadTilesetAssets(false);
    }
    EXPECT_EQ(redraws_, 1);  // the view is drawn anew either way
    const std::vector<std::uint64_t> after = versions();
    for (std::size_t n = 0; n < c.tinted.size(); ++n) EXPECT_EQ(after[n] != before[n], c.tinted[n]) << "sheet " << n;
  }
}

// However many areas and lights go by, the tile world keeps the same fourteen
// sheet pictures: what it remembers of their light takes no pictures of its own.
TEST_F(LightingTest, TheLitSheetsTakeNoMoreMemoryAsAreasAndLightsGoBy) {
  writeAllTilesets();
  boot();
  TileMap& t = *tileMap_;
  const std::shared_ptr<Picture>* all[] = {&t.tile1BD,     &t.tile2BD,     &t.wall1BD,       &t.wall2BD,
                                           &t.object1BD,   &t.object2BD,   &t.object3BD,     &t.tile1CopyBD,
                                           &t.tile2CopyBD, &t.wall1CopyBD, &t.wall2CopyBD,   &t.object1CopyBD,
                                           &t.object2CopyBD, &t.object3CopyBD, &t.backgroundBD};
  // The second wall pair is made by the first building that needs it, then kept.
  loadArea(BBAR, 12, 0, true);
  std::vector<std::uint64_t> serials;
  for (const auto* p : all) serials.push_back((*p)->serial());
  const int areas[] = {SVSTAR, SVOLD, SVPARK, SVCOVE, SVMETRO, SVPORT, BBAR, BDINER, BCINEMA, BBANK, UMUSEUM};
  const int hours[] = {6, 10, 13, 16, 18, 22};
  for (const int area : areas)
    for (const int hour : hours) {
      loadArea(area, hour, (area * 7) % 60, hour == 13);
      player_->minute = (player_->minute + 20) % 60;
      t.lightCycle = true;
      t.loadTilesetAssets(false);
    }
  for (std::size_t n = 0; n < serials.size(); ++n) EXPECT_EQ((*all[n])->serial(), serials[n]) << "picture " << n;
}

}  // namespace
}  // namespace sv::tilemap_test
