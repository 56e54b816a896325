// The grid, the creature slots, the view tables and the gid contract.
#include "TileMapFixture.h"

namespace sv::tilemap_test {
namespace {

using GridTest = TileMapTest;

// Checks the tile world's tables, slots and id lookups on a freshly booted TileMap, reading and
// writing its public members directly and never entering an area. The tests run from what
// initialization sets, through what a flush clears and keeps, to the limits of slot and cell
// access and the sheet cell each gid is drawn from.
TEST_F(GridTest, InitializeFillsTheTablesOnce) {
  boot();
  TileMap& t = *tileMap_;
  // The view is 14 rows of 22 cells, stored row by row as 22 * row + column. Cells are 64 pixels
  // apart starting at -64,64, so the last column is at -64 + 21 * 64 = 1280 and the last row at 64
  // + 13 * 64 = 896.
  EXPECT_EQ(t.totalUpdate, 308);
  EXPECT_EQ(t.updateTotalTileRow, 14);
  EXPECT_EQ(t.updateTotalTileCol, 22);
  EXPECT_EQ(t.updateDestX[0], -64);
  EXPECT_EQ(t.updateDestX[21], 1280);
  EXPECT_EQ(t.updateDestY[0], 64);
  EXPECT_EQ(t.updateDestY[307], 896);
  EXPECT_EQ(t.updateDestX[22 * 5 + 10], 576);  // where the centred player stands
  EXPECT_EQ(t.updateDestY[22 * 5 + 10], 384);
  // No view cell names a tile yet; -1 is used because 0 is a real row and column.
  EXPECT_EQ(t.updateTileY[100], -1);
  EXPECT_EQ(t.updateTileX[307], -1);
  EXPECT_EQ(t.tileMapRectY[29][59], 64 * 29);
  EXPECT_EQ(t.tileMapRectX[29][59], 64 * 59);
  EXPECT_EQ(t.tileMapRectX[3][7], 64 * 7);
  EXPECT_EQ(t.tileMapPath[12][34], -1);
  EXPECT_EQ(t.pathWayDir[59], -1);
  EXPECT_EQ(t.currentPath, 0);

  // A second call must not wipe an area that is on show.
  t.tileMapLayer1[4][5] = 17;
  t.creatureID[0] = TileMap::PLAYERCREATURE;
  log::Capture capture;
  t.initializeTileMap();
  EXPECT_EQ(t.tileMapLayer1[4][5], 17);
  EXPECT_EQ(t.creatureID[0], TileMap::PLAYERCREATURE);
  EXPECT_TRUE(capture.contains("initializeTileMap called twice"));
}

TEST_F(GridTest, FlushEmptiesLayersAndSlotsAndKeepsTheRest) {
  boot();
  TileMap& t = *tileMap_;
  // The first and last cells are both filled, so a clear that stops short at either end shows.
  for (TileMap::Layer* layer : {&t.tileMapLayer1, &t.tileMapLayer2, &t.tileMapLayer3, &t.tileMapLayer4})
    (*layer)[29][59] = 999, (*layer)[0][0] = 5;
  for (TileMap::Slots* s : {&t.creatureID, &t.creatureTileY, &t.creatureTileX, &t.direction, &t.action,
                            &t.myCurrentFrame, &t.offsetY, &t.offsetX})
    (*s)[0] = 3, (*s)[24] = 7;
  t.pathWayDir[2] = SOUTH;
  t.pathWayY[2] = 11;
  t.currentPath = 2;
  t.tileMapPath[1][1] = EAST;
  t.anchorTileY = -3;
  t.anchorTileX = 41;
  t.anchorOffsetX = 8;
  t.lightCycle = true;
  // Holds the picture itself, so the later comparison fails if the flush swaps the sheet for
  // another one, even an identical one.
  const auto sheet = t.tile1BD;

  t.flushTileMap();

  for (const TileMap::Layer* layer : {&t.tileMapLayer1, &t.tileMapLayer2, &t.tileMapLayer3, &t.tileMapLayer4})
    for (const auto& line : *layer)
      for (int cell : line) ASSERT_EQ(cell, 0);
  for (const TileMap::Slots* s : {&t.creatureID, &t.creatureTileY, &t.creatureTileX, &t.direction, &t.action,
                                  &t.myCurrentFrame, &t.offsetY, &t.offsetX})
    for (int v : *s) ASSERT_EQ(v, 0);
  EXPECT_EQ(t.pathWayDir[2], SOUTH);
  EXPECT_EQ(t.pathWayY[2], 11);
  EXPECT_EQ(t.currentPath, 2);
  EXPECT_EQ(t.tileMapPath[1][1], EAST);
  EXPECT_EQ(t.anchorTileY, -3);
  EXPECT_EQ(t.anchorTileX, 41);
  EXPECT_EQ(t.anchorOffsetX, 8);
  EXPECT_TRUE(t.lightCycle);
  EXPECT_EQ(t.tile1BD, sheet);
  EXPECT_EQ(t.updateDestX[21], 1280);
}

TEST_F(GridTest, SlotsAndCellsAreBoundsChecked) {
  boot();
  TileMap& t = *tileMap_;
  // The vehicle body searches from slot 0: with 0-3 taken it is slot 4, whatever lies above.
  for (int s : {0, 1, 2, 3, 7, 20}) t.creatureID[s] = s == 0 ? TileMap::PLAYERCREATURE : s;
  // A slot is free when its id is 0, and the search takes the first free one at or above the
  // start. Slot 7 is taken, so a search from 7 gives 8; a negative start counts as 0.
  EXPECT_EQ(t.firstFreeSlot(0), 4);
  EXPECT_EQ(t.firstFreeSlot(5), 5);
  EXPECT_EQ(t.firstFreeSlot(7), 8);
  EXPECT_EQ(t.firstFreeSlot(-9), 4);
  t.creatureID.fill(NPCSARAH);
  EXPECT_EQ(t.firstFreeSlot(1), -1);
  t.creatureID[24] = 0;
  EXPECT_EQ(t.firstFreeSlot(1), 24);
  // Slot 24 is still free here, but a start past the last slot finds nothing.
  EXPECT_EQ(t.firstFreeSlot(25), -1);

  // Column 60 of row 0 matters because in row-by-row storage it would land on row 1, column 0, and
  // so must be refused by its column.
  struct Case {
    int y, x;
    bool on;
  } cases[] = {{0, 0, true},   {29, 59, true}, {-1, 0, false},  {0, -1, false},
               {30, 0, false}, {0, 60, false}, {29, 60, false}, {1000000, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + "," + std::to_string(c.x));
    EXPECT_EQ(TileMap::onGrid(c.y, c.x), c.on);
    // A fresh capture for each case keeps an earlier case's message from counting for this one.
    log::Capture capture;
    EXPECT_EQ(TileMap::setCell(t.tileMapLayer4, c.y, c.x, 77), c.on);
    EXPECT_EQ(TileMap::cellAt(t.tileMapLayer4, c.y, c.x), c.on ? 77 : 0);
    EXPECT_EQ(capture.contains("off the grid"), !c.on);
  }
  EXPECT_TRUE(TileMap::validSlot(0));
  EXPECT_TRUE(TileMap::validSlot(24));
  EXPECT_FALSE(TileMap::validSlot(25));
  EXPECT_FALSE(TileMap::validSlot(-1));
}

TEST_F(GridTest, GidBlocksMapToTheirSheetCells) {
  boot();
  const TileMap& t = *tileMap_;
  enum Layer { Floor, WallOut, WallIn, Object };
  // Ids count through 16 columns, then rows. Floor sheets hold 240 ids, so 241 starts the second.
  // Wall sets hold 64: outdoors all share wall1BD, indoors the sets after the first share wall2BD,
  // so 713 is 168 past 545, two sets and 40 cells on, giving row 2, column 8. Object blocks hold
  // 80, and the fourth reuses the third's sheet: 1130 and 1210 are both 41 into their block, row
  // 2, column 9.
  struct Case {
    Layer layer;
    int gid;
    const std::shared_ptr<Picture>* sheet;
    int row, column;
  } cases[] = {
      {Floor, 1, &t.tile1BD, 0, 0},        {Floor, 16, &t.tile1BD, 0, 15},     {Floor, 17, &t.tile1BD, 1, 0},
      {Floor, 240, &t.tile1BD, 14, 15},    {Floor, 241, &t.tile2BD, 0, 0},     {Floor, 480, &t.tile2BD, 14, 15},
      {Floor, 0, nullptr, 0, 0},           {Floor, 481, nullptr, 0, 0},        {Floor, -5, nullptr, 0, 0},
      {WallOut, 481, &t.wall1BD, 0, 0},    {WallOut, 544, &t.wall1BD, 3, 15},  {WallOut, 545, &t.wall1BD, 0, 0},
      {WallOut, 928, &t.wall1BD, 3, 15},   {WallOut, 737, &t.wall1BD, 0, 0},   {WallIn, 521, &t.wall1BD, 2, 8},
      {WallIn, 533, &t.wall1BD, 3, 4},     {WallIn, 544, &t.wall1BD, 3, 15},   {WallIn, 545, &t.wall2BD, 0, 0},
      {WallIn, 713, &t.wall2BD, 2, 8},     {WallIn, 917, &t.wall2BD, 3, 4},    {WallIn, 928, &t.wall2BD, 3, 15},
      {WallIn, 480, nullptr, 0, 0},        {WallIn, 929, nullptr, 0, 0},       {Object, 929, &t.object1BD, 0, 0},
      {Object, 1008, &t.object1BD, 4, 15}, {Object, 1009, &t.object2BD, 0, 0}, {Object, 1019, &t.object2BD, 0, 10},
      {Object, 1088, &t.object2BD, 4, 15}, {Object, 1089, &t.object3BD, 0, 0}, {Object, 1169, &t.object3BD, 0, 0},
      {Object, 1130, &t.object3BD, 2, 9},  {Object, 1210, &t.object3BD, 2, 9}, {Object, 1248, &t.object3BD, 4, 15},
      {Object, 1249, nullptr, 0, 0},       {Object, 928, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("layer " + std::to_string(c.layer) + " gid " + std::to_string(c.gid));
    const TileMap::SheetCell cell = c.layer == Floor    ? t.floorCell(c.gid)
                                    : c.layer == Object ? t.objectCell(c.gid)
                                                        : t.wallCell(c.gid, c.layer == WallIn);
    // Compares the address of the TileMap member, not the picture it holds, so two members sharing
    // a picture would still be told apart. Null means the gid is outside its layer's range.
    EXPECT_EQ(cell.sheet, c.sheet);
    if (c.sheet) {
      EXPECT_EQ(cell.row, c.row);
      EXPECT_EQ(cell.column, c.column);
    }
  }
}

}  // namespace
}  // namespace sv::tilemap_test
