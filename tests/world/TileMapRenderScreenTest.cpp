// The world redraw: where each gid's cell lands, the lifts of tall cells, the
// order of objects and creatures, the interaction marker and the view's edges.
#include <array>
#include <climits>
#include <vector>

#include "TileMapRenderFixture.h"

namespace sv::tilemap_test {
namespace {

using ScreenRender = RenderTest;

struct GidCase {
  int gid;
  int sheet, row, column;
};

TEST_F(ScreenRender, FloorGidsLandOnTheirCellsWithNoLift) {
  const std::vector<GidCase> cases = {
      {1, kTile1, 0, 0},   {16, kTile1, 0, 15},  {17, kTile1, 1, 0},    {240, kTile1, 14, 15},
      {241, kTile2, 0, 0}, {300, kTile2, 3, 11}, {480, kTile2, 14, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gid);
    map().tileMapLayer1[3][4] = c.gid;
    redraw();
    const Point o = origin(3, 4);
    const std::uint32_t want = cellColour(c.sheet, c.row, c.column);
    EXPECT_EQ(px(o.x, o.y), want);
    EXPECT_EQ(px(o.x + 63, o.y + 63), want);
    EXPECT_EQ(px(o.x + 32, o.y - 1), kBackground);
    EXPECT_EQ(px(o.x + 64, o.y + 32), kBackground);
  }
  // Nothing for an empty cell, nor for an id that is no floor.
  for (int gid : {0, 481, -3}) {
    map().tileMapLayer1[3][4] = gid;
    redraw();
    EXPECT_EQ(px(origin(3, 4).x + 32, origin(3, 4).y + 32), kBackground) << gid;
  }
}

TEST_F(ScreenRender, EveryViewCellShowsItsTileUnderTheScroll) {
  TileMap& t = map();
  // Runs of equal gids mixed with changes, so the decode-once path is walked too.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) t.tileMapLayer1[y][x] = 1 + ((y * 60 + x) / 3) % 480;
  t.anchorTileY = 7;
  t.anchorTileX = 21;
  t.anchorOffsetY = -10;
  t.anchorOffsetX = 40;
  redraw();
  int checked = 0;
  for (int n = 0; n < 308; ++n) {
    const int y = 7 + n / 22, x = 21 + n % 22;
    const Point o = origin(y, x);
    const int px0 = o.x + 40, py0 = o.y + 20;  // inside the cell, left of where the next one starts
    if (px0 < 0 || px0 >= 1408 || py0 < 0 || py0 >= 896) continue;
    const int o1 = t.tileMapLayer1[y][x] <= 240 ? t.tileMapLayer1[y][x] - 1 : t.tileMapLayer1[y][x] - 241;
    const int sheet = t.tileMapLayer1[y][x] <= 240 ? kTile1 : kTile2;
    ASSERT_EQ(px(px0, py0), cellColour(sheet, o1 / 16, o1 % 16)) << "cell " << n;
    EXPECT_EQ(t.updateTileY[n], y);
    EXPECT_EQ(t.updateTileX[n], x);
    ++checked;
  }
  EXPECT_GT(checked, 280);  // column 0 shows through the scroll; row 13 lies below the canvas
}

TEST_F(ScreenRender, TilesPastTheGridsEdgeShowOnlyTheBackground) {
  TileMap& t = map();
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) t.tileMapLayer1[y][x] = 5, t.tileMapLayer2[y][x] = 481, t.tileMapLayer3[y][x] = 929;
  place(0, TileMap::PLAYERCREATURE, 29, 59);
  t.anchorTileY = 20;  // rows 30-33 and columns 60-71 are off the grid
  t.anchorTileX = 50;
  redraw();
  for (int n = 0; n < 308; ++n) {
    const int r = n / 22, c = n % 22;
    if (r < 10 && c < 10) continue;
    const Point o = origin(20 + r, 50 + c);
    for (const Point p : {Point{o.x + 1, o.y + 1}, Point{o.x + 62, o.y + 62}}) {
      if (p.x < 0 || p.x >= 1408 || p.y < 0 || p.y >= 896) continue;
      ASSERT_EQ(px(p.x, p.y), kBackground) << "cell " << n;
    }
  }
  const Point corner = origin(29, 59);
  EXPECT_EQ(px(corner.x + 10, corner.y + 10), cellColour(kAvatar, 2, 0));
  EXPECT_EQ(px(corner.x + 10, corner.y - 100), cellColour(kObject1, 0, 0));
}

struct WallCase {
  int gid;
  int area;
  int sheet, row, column;
};

TEST_F(ScreenRender, WallsStandOnTheirTileAndRiseThreeRowsAbove) {
  const std::vector<WallCase> cases = {
      {481, SVSTAR, kWall1, 0, 0},  {545, SVSTAR, kWall1, 0, 0},  {928, SVSTAR, kWall1, 3, 15},
      {700, SVPORT, kWall1, 1, 11}, {481, BBAR, kWall1, 0, 0},    {544, BBAR, kWall1, 3, 15},
      {545, BBAR, kWall2, 0, 0},    {600, UMUSEUM, kWall2, 3, 7}, {865, BBAR, kWall2, 0, 0},
  };
  TileMap& t = map();
  for (int y = 1; y <= 5; ++y) t.tileMapLayer1[y][4] = 17;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gid);
    player_->building = c.area;
    t.tileMapLayer2[5][4] = c.gid;
    redraw();
    const Point o = origin(5, 4);
    const std::uint32_t want = cellColour(c.sheet, c.row, c.column);
    EXPECT_EQ(px(o.x + 10, o.y + 63), want);
    EXPECT_EQ(px(o.x + 10, o.y - 64), want);  // over the floor of the row above
    EXPECT_EQ(px(o.x + 63, o.y - 192), want);
    EXPECT_EQ(px(o.x + 10, o.y - 193), cellColour(kTile1, 1, 0));
  }
}

TEST_F(ScreenRender, ObjectsStandOnTheirTileAndRiseTwoRowsAbove) {
  const std::vector<GidCase> cases = {
      {929, kObject1, 0, 0},   {1008, kObject1, 4, 15}, {1009, kObject2, 0, 0},
      {1088, kObject2, 4, 15}, {1089, kObject3, 0, 0},  {1169, kObject3, 0, 0},
      {1100, kObject3, 0, 11}, {1180, kObject3, 0, 11}, {1248, kObject3, 4, 15},
  };
  TileMap& t = map();
  for (int y = 1; y <= 5; ++y) t.tileMapLayer1[y][4] = 17;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gid);
    t.tileMapLayer3[5][4] = c.gid;
    redraw();
    const Point o = origin(5, 4);
    const std::uint32_t want = cellColour(c.sheet, c.row, c.column);
    EXPECT_EQ(px(o.x, o.y + 63), want);
    EXPECT_EQ(px(o.x + 63, o.y - 128), want);
    EXPECT_EQ(px(o.x + 10, o.y - 129), cellColour(kTile1, 1, 0));
  }
  // An id that is no object draws nothing.
  t.tileMapLayer3[5][4] = 1249;
  redraw();
  EXPECT_EQ(px(origin(5, 4).x + 5, origin(5, 4).y + 5), cellColour(kTile1, 1, 0));
}

TEST_F(ScreenRender, LowerRowsCoverTheTallPartsOfRowsAbove) {
  TileMap& t = map();
  t.tileMapLayer3[4][4] = 929;  // an object, with a wall one row below it
  t.tileMapLayer2[5][4] = 481;
  t.tileMapLayer2[6][6] = 482;  // a wall, with an object on the same tile
  t.tileMapLayer3[6][6] = 930;
  redraw();
  EXPECT_EQ(px(origin(4, 4).x + 5, origin(4, 4).y + 5), cellColour(kWall1, 0, 0));
  EXPECT_EQ(px(origin(6, 6).x + 5, origin(6, 6).y + 5), cellColour(kObject1, 0, 1));
  EXPECT_EQ(px(origin(6, 6).x + 5, origin(6, 6).y - 150), cellColour(kWall1, 0, 1));
}

struct OrderCase {
  int facing;
  bool objectOnTop;
};

TEST_F(ScreenRender, ACreatureFacingNorthSitsBehindTheObjectOnItsTile) {
  const std::vector<OrderCase> cases = {
      {NORTH, true},      {EAST, false},      {SOUTH, false},     {WEST, false},
      {NORTHEAST, false}, {NORTHWEST, false}, {SOUTHEAST, false}, {SOUTHWEST, false},
  };
  map().tileMapLayer3[5][4] = 929;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.facing);
    place(0, TileMap::PLAYERCREATURE, 5, 4, c.facing, ANIMWAIT);
    redraw();
    const Point o = origin(5, 4);
    const std::uint32_t seat = cellColour(kObject1, 0, 0);
    const std::uint32_t top = px(o.x + 5, o.y + 5);
    if (c.objectOnTop) {
      EXPECT_EQ(top, seat);
    } else {
      EXPECT_NE(top, seat);
      EXPECT_EQ(alphaOf(top), 255u);
      EXPECT_EQ(redOf(top), 16u * kAvatar);
    }
    EXPECT_EQ(px(o.x + 5, o.y - 100), seat);  // above the creature the object always shows
  }
}

TEST_F(ScreenRender, TheOrderFollowsTheSlotThatCarriesTheMark) {
  TileMap& t = map();
  t.tileMapLayer3[5][4] = 929;
  place(3, 40, 5, 4, NORTH);
  redraw();
  EXPECT_EQ(px(origin(5, 4).x + 5, origin(5, 4).y + 5), cellColour(kObject1, 0, 0));
  t.direction[3] = SOUTH;
  redraw();
  EXPECT_EQ(redOf(px(origin(5, 4).x + 5, origin(5, 4).y + 5)), 16u * kNPC2);
}

TEST_F(ScreenRender, AStaleMarkWithNoCreatureStillShowsTheObject) {
  TileMap& t = map();
  t.tileMapLayer1[5][4] = 17;
  t.tileMapLayer3[5][4] = 1010;
  t.tileMapLayer4[5][4] = 57;  // nobody in any slot carries 57
  t.tileMapLayer4[6][6] = 33;  // nor 33, on a tile with no object
  t.tileMapLayer1[6][6] = 17;
  redraw();
  EXPECT_EQ(px(origin(5, 4).x + 5, origin(5, 4).y + 5), cellColour(kObject2, 0, 1));
  EXPECT_EQ(px(origin(5, 4).x + 5, origin(5, 4).y - 120), cellColour(kObject2, 0, 1));
  EXPECT_EQ(px(origin(6, 6).x + 5, origin(6, 6).y + 5), cellColour(kTile1, 1, 0));
  EXPECT_EQ(px(origin(6, 6).x + 5, origin(6, 6).y - 5), kBackground);
}

TEST_F(ScreenRender, WithoutCreaturesFloorsWallsAndObjectsStillShow) {
  TileMap& t = map();
  t.tileMapLayer3[5][4] = 929;
  place(0, TileMap::PLAYERCREATURE, 5, 4, SOUTH);
  place(1, 1, 7, 7, SOUTH);
  t.tileMapLayer1[7][7] = 17;
  redraw(false);
  EXPECT_EQ(px(origin(5, 4).x + 5, origin(5, 4).y + 5), cellColour(kObject1, 0, 0));
  EXPECT_EQ(px(origin(7, 7).x + 5, origin(7, 7).y + 5), cellColour(kTile1, 1, 0));
  EXPECT_EQ(px(origin(7, 7).x + 5, origin(7, 7).y - 5), kBackground);
  redraw(true);
  EXPECT_EQ(px(origin(7, 7).x + 5, origin(7, 7).y - 5), cellColour(kNPC1, 0, 0));
}

struct MarkerCase {
  int y, x;
  bool drawn;
};

TEST_F(ScreenRender, TheInteractionMarkerLiesOverEverythingOnItsTile) {
  TileMap& t = map();
  t.tileMapLayer1[5][4] = 17;
  t.tileMapLayer2[5][4] = 481;
  t.tileMapLayer3[5][4] = 929;
  place(0, TileMap::PLAYERCREATURE, 5, 4, SOUTH);
  const std::uint32_t marker = cellColour(kTile1, 0, 15);
  const std::vector<MarkerCase> cases = {
      {5, 4, true}, {-1, 4, false}, {5, -1, false}, {-1, -1, false}, {25, 50, false}, {40, 4, false}, {5, 99, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << ", " << c.x);
    player_->alertInteractionY = c.y;
    player_->alertInteractionX = c.x;
    redraw();
    const Point o = origin(5, 4);
    EXPECT_EQ(px(o.x, o.y) == marker, c.drawn);
    EXPECT_EQ(px(o.x + 63, o.y + 63) == marker, c.drawn);
    EXPECT_NE(px(o.x + 5, o.y - 5), marker);  // a 64 x 64 cell, no lift
  }
}

TEST_F(ScreenRender, BadIndicesAndMissingSetUpDrawNothing) {
  TileMap& t = map();
  redraw();
  const std::vector<std::uint32_t> before(t.canvasBD->data(), t.canvasBD->data() + 1408 * 896);
  t.tileMapLayer2[0][0] = 481;
  t.tileMapLayer3[0][0] = 929;
  t.creatureID[0] = TileMap::PLAYERCREATURE;
  for (auto [y, x, n] : {std::array{0, 0, 9999}, std::array{0, 0, -1}, std::array{-1, 0, 30}, std::array{0, 60, 30}}) {
    t.tileY = y, t.tileX = x, t.i = n;
    t.creatureTileY[0] = y, t.creatureTileX[0] = x;
    t.renderWallLayer(false);
    t.renderObjectLayer();
    t.renderCreatureLayer(1, 1);
  }
  // Indoors before a building's chain made the second wall sheet.
  t.wall2BD.reset();
  t.tileMapLayer2[0][0] = 545;
  t.tileY = 0, t.tileX = 0, t.i = 30;
  t.renderWallLayer(true);
  const std::vector<std::uint32_t> after(t.canvasBD->data(), t.canvasBD->data() + 1408 * 896);
  EXPECT_TRUE(before == after);

  // An anchor from a damaged save far off the grid shows only the background.
  t.tileMapLayer1[0][0] = 1;
  for (auto [ay, ax] : {std::array{INT_MAX - 3, 0}, std::array{0, INT_MAX}, std::array{INT_MIN, INT_MIN}}) {
    t.anchorTileY = ay, t.anchorTileX = ax;
    redraw();
    for (int y = 0; y < 896; y += 32)
      for (int x = 0; x < 1408; x += 32) ASSERT_EQ(px(x, y), kBackground) << x << ", " << y;
  }

  // A redraw before the canvas exists is refused with a line, not a crash.
  TileMap bare(*runtime_, runtime_->stage, player_, false);
  log::Capture capture;
  bare.updateScreen(1, 1, true);
  EXPECT_TRUE(capture.contains("redraw asked for before"));
}

}  // namespace
}  // namespace sv::tilemap_test

namespace sv::tilemap_test {
namespace {

// The backdrop is copied only where no opaque floor cell will cover it, so
// whatever the canvas held before the redraw must never show: the canvas is
// the same whether it held black or stale colour, and where a floor cell has
// a clear pixel, the backdrop is what shows through.
struct StaleCase {
  const char* name;
  int offsetY, offsetX;  // the scroll
  bool clearPixel;       // floor cell (0, 0) of sheet 1 gets one clear pixel
  bool holes;            // some tiles have no floor, some are off the grid
};

void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

class StaleCanvas : public RenderTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleCanvas, NothingOfTheLastFrameShowsThroughTheRedraw) {
  const StaleCase& c = GetParam();
  TileMap& t = map();
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) t.tileMapLayer1[y][x] = (x + y) % 5 == 0 ? 1 : 2 + (x * 7 + y) % 300;
  if (c.holes) {
    t.tileMapLayer1[5][5] = 0;
    t.tileMapLayer1[6][9] = 600;
    t.anchorTileX = -3;  // the first columns of the view are off the grid
  } else {
    t.anchorTileX = 2;
  }
  t.anchorTileY = 1;
  t.anchorOffsetY = c.offsetY;
  t.anchorOffsetX = c.offsetX;
  if (c.clearPixel) t.tile1BD->setPixel(10, 20, 0x00000000);
  redraw();  // the first redraw learns which cells are opaque
  const Picture clean = *t.canvasBD;
  t.canvasBD->fill(0xffff00ff);
  redraw();
  ASSERT_EQ(t.canvasBD->width(), clean.width());
  int differ = 0;
  for (int y = 0; y < clean.height(); ++y)
    for (int x = 0; x < clean.width(); ++x) differ += clean.getPixel(x, y) != t.canvasBD->getPixel(x, y);
  EXPECT_EQ(differ, 0);
  if (c.clearPixel) {
    const Point o = origin(1, 4);  // gid 1 at (1, 4): (1 + 4) % 5 == 0
    EXPECT_EQ(px(o.x + 10, o.y + 20), kBackground);
    EXPECT_EQ(px(o.x + 11, o.y + 20), cellColour(kTile1, 0, 0));
  }
}

const StaleCase kStaleCases[] = {
    {"StandingStill", 0, 0, false, false},
    {"ScrolledDownAndRight", 23, 41, false, false},
    {"ScrolledUpAndLeft", -37, -12, false, false},
    {"AFloorCellWithAClearPixel", 0, 0, true, false},
    {"AClearPixelWhileScrolled", -20, 30, true, false},
    {"NoFloorAndOffTheGrid", 12, -50, false, true},
};

INSTANTIATE_TEST_SUITE_P(ScreenRender, StaleCanvas, ::testing::ValuesIn(kStaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A floor cell that was opaque and is no longer (a new sheet drawn in place)
// lets the backdrop through again at the next redraw.
TEST_F(ScreenRender, AFloorCellThatTurnsClearShowsTheBackdropAgain) {
  TileMap& t = map();
  t.tileMapLayer1[3][4] = 1;
  redraw();
  const Point o = origin(3, 4);
  ASSERT_EQ(px(o.x + 5, o.y + 5), cellColour(kTile1, 0, 0));
  t.tile1BD->fillRect({0, 0, 64, 64}, 0x00000000);
  t.canvasBD->fill(0xffff00ff);
  redraw();
  EXPECT_EQ(px(o.x + 5, o.y + 5), kBackground);
}

}  // namespace
}  // namespace sv::tilemap_test
