// The area map: the atlas chosen for the place and hour, every tile drawn at
// 16 pixels from its atlas cell, the light of the moment, and the atlas freed.
#include <string>
#include <vector>

#include "TileMapRenderFixture.h"

namespace sv::tilemap_test {
namespace {

using AreaMapRender = RenderTest;

// Every atlas pixel differs from every other, so a canvas pixel names its source.
constexpr std::uint32_t atlasPixel(int x, int y) {
  // The low bytes of x and y fill two channels, and the last one packs what is left of both, so
  // (752, 704) gives 240, 192 and 0xa2. The packing stays unique across the 1024 by 1024 atlas;
  // from x 2048 on, the high bits of x would run into the fixed 0x80 and colours would repeat.
  return argb(255, static_cast<std::uint32_t>(x & 0xff), static_cast<std::uint32_t>(y & 0xff),
              static_cast<std::uint32_t>(((x >> 8) << 4) | (y >> 8) | 0x80));
}

// Builds a new picture on each call, because renderMap lets go of mapBD once it has drawn; a test
// that draws several times needs a new atlas for each draw.
std::shared_ptr<Picture> uniqueAtlas() {
  auto atlas = std::make_shared<Picture>(1024, 1024, true, 0);
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1024; ++x) atlas->setPixel(x, y, atlasPixel(x, y));
  return atlas;
}

struct AtlasCase {
  int building, hour;
  const char* atlas;
};

// The hours sit on both sides of each switch: 6 is dark, 7 and 18 are day, 19 is dark again.
// UMUSEUM gets the dark indoor atlas even at noon, so the hour alone does not decide.
TEST_F(AreaMapRender, TheAtlasFollowsThePlaceAndTheHour) {
  const std::vector<AtlasCase> cases = {
      {UMUSEUM, 12, "MapInDark"}, {BBAR, 6, "MapInDark"},    {BBAR, 7, "MapInDay"},    {BBAR, 18, "MapInDay"},
      {BBAR, 19, "MapInDark"},    {SVSTAR, 6, "MapOutDark"}, {SVSTAR, 7, "MapOutDay"}, {SVPORT, 18, "MapOutDay"},
      {SVPORT, 23, "MapOutDark"}, {SVCOVE, 0, "MapOutDark"},
  };
  for (const auto& c : cases) {
    player_->building = c.building;
    player_->hour = c.hour;
    map().loadMap();
    // The name is read without stepping the runner, so loadMap must choose it before it returns.
    EXPECT_EQ(map().pngString, c.atlas) << c.building << " at " << c.hour;
  }
}

TEST_F(AreaMapRender, AnArrivedAtlasIsDrawnAndFreed) {
  writeSheet("MapOutDay", 1024, 1024);

  map().tileMapLayer1[0][0] = 1;
  player_->building = SVSTAR;
  player_->hour = 12;
  map().loadMap();
  // The sheet arrives while the runner steps, so the canvas can only be checked after this. Tile
  // 0, 0 then lies at 160, 240 and its empty neighbour starts at 176.
  runner_->step(3);
  EXPECT_EQ(px(160, 240), colourOf("MapOutDay"));
  EXPECT_EQ(px(176, 240), kBackground);
  EXPECT_EQ(map().mapBD, nullptr);
}

// An atlas that cannot be read draws nothing: the world view stays on the canvas.
TEST_F(AreaMapRender, AnAtlasThatFailsToLoadLeavesTheWorldView) {
  for (auto& row : map().tileMapLayer1) row.fill(1);
  map().updateScreen(1, 1, true);
  // Without a visible world here, an unchanged canvas would prove nothing.
  ASSERT_NE(px(640, 400), kBackground);
  // Samples 15 rows of 30 pixels. The loop that compares them must walk in the same order, since
  // it finds each sample only by counting.
  std::vector<std::uint32_t> world;
  for (int y = 180; y < 720; y += 37)
    for (int x = 100; x < 1300; x += 41) world.push_back(px(x, y));
  player_->building = SVSTAR;
  player_->hour = 12;
  log::Capture capture;
  map().loadMap();  // no MapOutDay file in this asset folder
  runner_->step(3);
  EXPECT_TRUE(capture.contains("MapOutDay")) << capture.text();
  std::size_t n = 0;
  for (int y = 180; y < 720; y += 37)
    for (int x = 100; x < 1300; x += 41) ASSERT_EQ(px(x, y), world[n++]) << x << ", " << y;
  // Rules out a map draw that happened to leave the sampled pixels alike.
  EXPECT_EQ(mapDraws_, 0);
  EXPECT_EQ(map().mapBD, nullptr);
}

TEST_F(AreaMapRender, EveryTileIsDrawnSmall) {
  TileMap& t = map();
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) t.tileMapLayer1[y][x] = 1 + (y * 60 + x * 7) % 480;
  // One empty tile in the far corner, to show that id 0 leaves the background.
  t.tileMapLayer1[29][59] = 0;
  t.mapBD = uniqueAtlas();
  t.renderMap();
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 60; ++x) {
      const int gid = t.tileMapLayer1[y][x];
      const int dx = 160 + 16 * x, dy = 240 + 16 * y;
      if (gid == 0) {
        EXPECT_EQ(px(dx + 8, dy + 8), kBackground);
        continue;
      }
      // Ids 1 to 240 fill the atlas's left 16 columns and 241 to 480 the next 16. Id 258 gives o =
      // 17, so column 16 + 1 and row 1: the cell at 272, 16.
      const int o = gid <= 240 ? gid - 1 : gid - 241;
      const int sx = 16 * ((gid <= 240 ? 0 : 16) + o % 16), sy = 16 * (o / 16);
      ASSERT_EQ(px(dx, dy), atlasPixel(sx, sy)) << y << ", " << x;
      // Matching both opposite corners pins the cell's size and direction as well as its place.
      ASSERT_EQ(px(dx + 15, dy + 15), atlasPixel(sx + 15, sy + 15)) << y << ", " << x;
    }
  }
  // 60 by 30 tiles of 16 pixels cover 960 by 480, so these three are the first pixels past the
  // left, right and bottom edges.
  EXPECT_EQ(px(159, 240), kBackground);
  EXPECT_EQ(px(160 + 960, 240), kBackground);
  EXPECT_EQ(px(160, 240 + 480), kBackground);
  EXPECT_EQ(t.mapBD, nullptr);
}

struct MapCellCase {
  int layer, gid;
  int atlasX, atlasY, width, height;
};

// The ids lie at the ends of their blocks, where a wrong divisor or offset shows. Id 1248 is 79
// past 1169: row 4, column 15 of a block starting at 768, 768, with cells 48 high, which gives
// 1008, 960.
TEST_F(AreaMapRender, WallsAndObjectsComeFromTheirBandsAndRiseAboveTheirCell) {
  const std::vector<MapCellCase> cases = {
      {1, 241, 256, 0, 16, 16},   {1, 480, 496, 224, 16, 16},  {2, 481, 0, 256, 16, 64},
      {2, 545, 256, 256, 16, 64}, {2, 737, 0, 512, 16, 64},    {2, 928, 752, 704, 16, 64},
      {3, 929, 0, 768, 16, 48},   {3, 1169, 768, 768, 16, 48}, {3, 1248, 1008, 960, 16, 48},
  };
  TileMap& t = map();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gid);
    t.flushTileMap();
    TileMap::Layer& layer = c.layer == 1 ? t.tileMapLayer1 : c.layer == 2 ? t.tileMapLayer2 : t.tileMapLayer3;
    layer[10][20] = c.gid;
    t.mapBD = uniqueAtlas();
    t.renderMap();
    // Taller cells keep their bottom on the tile's bottom edge, here y 416, so a wall starts at
    // 352 and an object at 368.
    const int dx = 160 + 16 * 20, dy = 240 + 16 * 10 + 16 - c.height;
    EXPECT_EQ(px(dx, dy), atlasPixel(c.atlasX, c.atlasY));
    EXPECT_EQ(px(dx + 15, dy + c.height - 1), atlasPixel(c.atlasX + 15, c.atlasY + c.height - 1));
    EXPECT_EQ(px(dx + 4, dy - 1), kBackground);
    EXPECT_EQ(px(dx + 4, dy + c.height), kBackground);
  }
}

TEST_F(AreaMapRender, LaterRowsCoverEarlierOnesAndObjectsCoverWalls) {
  TileMap& t = map();
  t.tileMapLayer2[0][3] = 481;  // a wall in row 0 rises above the map, from y 192
  t.tileMapLayer3[5][3] = 929;  // an object, with a wall in the row below it
  t.tileMapLayer2[6][3] = 482;
  t.tileMapLayer2[8][8] = 483;  // a wall and an object on one tile
  t.tileMapLayer3[8][8] = 930;
  t.mapBD = uniqueAtlas();
  t.renderMap();
  const int x3 = 160 + 48, x8 = 160 + 128;
  EXPECT_EQ(px(x3, 192), atlasPixel(0, 256));
  EXPECT_EQ(px(x3, 191), kBackground);
  // Row 5's object spans y 288 to 335 and row 6's wall 288 to 351, so both reach y 320, which is
  // 32 pixels down the wall's cell.
  EXPECT_EQ(px(x3, 240 + 16 * 5), atlasPixel(16, 256 + 64 - 32));  // row 6's wall over row 5's object
  EXPECT_EQ(px(x8, 240 + 16 * 8), atlasPixel(16, 768 + 32));       // the object over its own wall
  EXPECT_EQ(px(x8, 240 + 16 * 8 - 33), atlasPixel(32, 256 + 15));
}

TEST_F(AreaMapRender, TheAtlasTakesTheLightOfTheMomentAndTheWorldKeepsItsOwn) {
  TileMap& t = map();
  t.tileMapLayer1[2][2] = 1;
  player_->building = SVPARK;
  player_->hour = 12;
  player_->raining = 1;  // cloudy
  const ColorTransform worldLight = t.myLight;
  t.mapBD = uniqueAtlas();
  t.renderMap();
  const std::uint32_t source = atlasPixel(3, 5);
  const std::uint32_t want = ColorTransform::multiply(0.6f, 0.7f, 0.6f).apply(source);
  // If the light left this pixel as it was, an atlas drawn unlit would pass the next check.
  EXPECT_NE(want, source);
  EXPECT_EQ(px(160 + 32 + 3, 240 + 32 + 5), want);
  // The map's light may only last for the draw: the world's transform and its multiplier must come
  // back unchanged.
  EXPECT_EQ(t.myLight, worldLight);
  EXPECT_EQ(t.redMulti, 1.0);
}

TEST_F(AreaMapRender, NoAtlasDrawsNothing) {
  TileMap& t = map();
  t.tileMapLayer1[2][2] = 1;
  t.updateScreen(1, 1, true);
  const std::uint32_t world = px(160 + 32, 240 + 32);
  log::Capture capture;
  t.renderMap();
  EXPECT_TRUE(capture.contains("no atlas"));
  EXPECT_EQ(px(160 + 32, 240 + 32), world);
  // Ids outside the atlas are skipped.
  t.tileMapLayer1[2][2] = 481;
  // Each id is wrong for its own layer: floors end at 480, walls run from 481 to 928, and objects
  // start at 929. A real atlas is set, so the ids are the only reason to draw nothing.
  t.tileMapLayer2[3][3] = 1000;
  t.tileMapLayer3[4][4] = 99;
  t.mapBD = uniqueAtlas();
  t.renderMap();
  for (int y = 180; y < 400; y += 4)
    for (int x = 150; x < 260; x += 4) ASSERT_EQ(px(x, y), kBackground) << x << ", " << y;
}

}  // namespace
}  // namespace sv::tilemap_test
