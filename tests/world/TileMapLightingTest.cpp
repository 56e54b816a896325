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

}  // namespace
}  // namespace sv::tilemap_test
