// The creatures on a tile: which sheet cell each id, action, facing and frame
// shows, the step shift of creatures in motion, and the order of two on a tile.
#include <vector>

#include "TileMapRenderFixture.h"

namespace sv::tilemap_test {
namespace {

using CreatureRender = RenderTest;

constexpr int P = TileMap::PLAYERCREATURE;

// The inputs go to three places: id, action, facing and frame to the creature's slot, vehicleUsed
// to the player, gender and level to the redraw. Row and column count cells, not pixels, and are
// ignored when the sheet is kNone.
struct CellCase {
  const char* what;
  int id, action, facing, frame;
  int gender, level, vehicleUsed;
  int sheet, row, column;  // kNone: nothing is drawn
};

// Some columns follow from the inputs. A pose takes four columns per pose number, so pose 3 at
// frame 1 is column 2 * 4 + 1 = 9, and gender picks row 6 or 7. People come 32 blocks to a sheet,
// four to a row: id 92 is 27 blocks into the third sheet, so row 6, columns 12 to 15. Ids 10 and
// 22 sit one block earlier than that rule gives, and 23 is back in step. A frame past the end does
// not wrap: a person's frame 6 shows column 0 of the block, not column 2.
TEST_F(CreatureRender, EachCreatureShowsItsCell) {
  const std::vector<CellCase> cases = {
      // The player standing, by facing; diagonals take the east and west rows.
      {"stand north", P, 0, NORTH, 2, 1, 1, 0, kAvatar, 0, 2},
      {"stand north-east", P, 0, NORTHEAST, 1, 1, 1, 0, kAvatar, 1, 1},
      {"stand south-east", P, 0, SOUTHEAST, 0, 1, 1, 0, kAvatar, 1, 0},
      {"stand south", P, 0, SOUTH, 3, 1, 1, 0, kAvatar, 2, 3},
      {"stand west", P, 0, WEST, 0, 1, 1, 0, kAvatar, 3, 0},
      {"stand north-west", P, 0, NORTHWEST, 1, 1, 1, 0, kAvatar, 3, 1},
      {"stand south-west", P, 0, SOUTHWEST, 1, 1, 1, 0, kAvatar, 3, 1},
      // Walking, through the walk table of each level.
      {"walk level 1", P, ANIMWALK, NORTH, 5, 1, 1, 0, kAvatar, 0, 8},
      {"walk level 1 last", P, ANIMWALK, SOUTH, 15, 1, 1, 0, kAvatar, 2, 15},
      {"walk level 2", P, ANIMWALK, EAST, 7, 1, 2, 0, kAvatar, 1, 14},
      {"walk level 3", P, ANIMWALK, WEST, 3, 1, 3, 0, kAvatar, 3, 13},
      {"walk level 3 frame 1", P, ANIMWALK, SOUTHWEST, 1, 1, 3, 0, kAvatar, 3, 7},
      {"walk frame past the table", P, ANIMWALK, SOUTH, 9, 1, 3, 0, kAvatar, 2, 4},
      // Seated, working, dancing, sleeping.
      {"seated north", P, ANIMWAIT, NORTH, 1, 1, 1, 0, kAvatar, 4, 1},
      {"seated south", P, ANIMWAIT, SOUTH, 2, 1, 1, 0, kAvatar, 5, 2},
      {"working north", P, ANIMWORK, NORTH, 0, 1, 1, 0, kAvatar, 6, 0},
      {"working south", P, ANIMWORK, SOUTH, 3, 1, 1, 0, kAvatar, 7, 3},
      {"dance 1", P, ANIMDANCE1, WEST, 2, 1, 1, 0, kAvatar, 4, 6},
      {"dance 2", P, ANIMDANCE2, EAST, 3, 1, 1, 0, kAvatar, 4, 7},
      {"sleep", P, ANIMSLEEP, EAST, 1, 1, 1, 0, kAvatar, 7, 5},
      // Massage and poses come from people sheet 5.
      {"massage gender 1", P, ANIMMASSAGE, SOUTH, 2, 1, 1, 0, kNPC5, 5, 2},
      {"massage gender 2", P, ANIMMASSAGE, SOUTH, 2, 2, 1, 0, kNPC5, 5, 6},
      {"pose 3 gender 1", P, ANIMPOSE3, SOUTH, 1, 1, 1, 0, kNPC5, 6, 9},
      {"pose 1 gender 2", P, ANIMPOSE1, SOUTH, 0, 2, 1, 0, kNPC5, 7, 0},
      {"pose 4 gender 2", P, ANIMPOSE4, SOUTH, 3, 2, 1, 0, kNPC5, 7, 15},
      // Vehicles at rest by the action, riding by vehicleUsed; no picture for the rest.
      {"scooter north", P, ANIMSCOOTER, NORTH, 0, 1, 1, 0, kAvatar, 4, 8},
      {"scooter east", P, ANIMSCOOTER, EAST, 0, 1, 1, 0, kAvatar, 4, 10},
      {"small car south", P, ANIMSMALLCAR, SOUTH, 0, 1, 1, 0, kObject2, 1, 4},
      {"sedan west", P, ANIMSEDANCAR, WEST, 0, 1, 1, 0, kObject2, 1, 13},
      {"luxury car east", P, ANIMLUXCAR, EAST, 0, 1, 1, 0, kObject2, 2, 3},
      {"riding a sedan east", P, ANIMMOVE, EAST, 0, 1, 1, TRANSSEDANCAR, kObject2, 1, 11},
      {"riding a scooter south", P, ANIMMOVE, SOUTH, 0, 1, 1, TRANSSCOOTER, kAvatar, 4, 11},
      {"riding nothing", P, ANIMMOVE, SOUTH, 0, 1, 1, 0, kNone, 0, 0},
      {"car facing a diagonal", P, ANIMSMALLCAR, NORTHEAST, 0, 1, 1, 0, kNone, 0, 0},
      {"turn", P, ANIMTURN, SOUTH, 0, 1, 1, 0, kNone, 0, 0},
      {"punch", P, ANIMPUNCH, SOUTH, 0, 1, 1, 0, kNone, 0, 0},
      {"hit", P, ANIMHIT, SOUTH, 0, 1, 1, 0, kNone, 0, 0},
      // The body segments behind the ridden vehicle.
      {"tail 1 of a ridden scooter", NPCMIRROR1, ANIMMOVE, EAST, 0, 1, 1, TRANSSCOOTER, kAvatar, 4, 9},
      {"tail 1 of a small car", NPCMIRROR1, ANIMSMALLCAR, WEST, 0, 1, 1, 0, kObject2, 1, 6},
      {"tail 2 of a luxury car", NPCMIRROR2, ANIMLUXCAR, EAST, 0, 1, 1, 0, kObject2, 2, 1},
      {"tail 2 of a ridden sedan", NPCMIRROR2, ANIMMOVE, WEST, 0, 1, 1, TRANSSEDANCAR, kObject2, 1, 15},
      {"tail of a car facing north", NPCMIRROR1, ANIMSMALLCAR, NORTH, 0, 1, 1, 0, kNone, 0, 0},
      {"scooter has no tail 2", NPCMIRROR2, ANIMSCOOTER, EAST, 0, 1, 1, 0, kNone, 0, 0},
      {"tail standing still", NPCMIRROR1, 0, EAST, 0, 1, 1, TRANSSMALLCAR, kNone, 0, 0},
      // The taxi's three cells.
      {"taxi head south", NPCTAXI1, ANIMTAXI, SOUTH, 0, 1, 1, 0, kObject2, 2, 12},
      {"taxi tail 1 east", NPCTAXI2, ANIMMOVE, EAST, 0, 1, 1, 0, kObject2, 2, 10},
      {"taxi tail 2 west", NPCTAXI3, ANIMTAXI, WEST, 0, 1, 1, 0, kObject2, 2, 15},
      {"taxi tail facing north", NPCTAXI2, ANIMTAXI, NORTH, 0, 1, 1, 0, kNone, 0, 0},
      {"taxi with no taxi action", NPCTAXI1, 0, SOUTH, 0, 1, 1, 0, kNone, 0, 0},
      // People, by sheet and block; facing does not matter.
      {"person 1", 1, 0, SOUTH, 2, 1, 1, 0, kNPC1, 0, 2},
      {"person 1 facing north", 1, 0, NORTH, 2, 1, 1, 0, kNPC1, 0, 2},
      {"person 8", 8, 0, SOUTH, 0, 1, 1, 0, kNPC1, 1, 12},
      {"Zach", NPCZACH, 0, SOUTH, 1, 1, 1, 0, kNPC1, 5, 5},
      {"person 10", 10, 0, SOUTH, 0, 1, 1, 0, kNPC1, 2, 0},
      {"person 22", 22, 0, SOUTH, 0, 1, 1, 0, kNPC1, 5, 0},
      {"person 23", 23, 0, SOUTH, 0, 1, 1, 0, kNPC1, 5, 8},
      {"person 32", 32, 0, SOUTH, 3, 1, 1, 0, kNPC1, 7, 15},
      {"person 33", 33, 0, SOUTH, 0, 1, 1, 0, kNPC2, 0, 0},
      {"person 92", 92, 0, SOUTH, 1, 1, 1, 0, kNPC3, 6, 13},
      {"campfire flame", NPCCAMPFIRE, 0, SOUTH, 3, 1, 1, 0, kNPC4, 7, 3},
      {"person 138", 138, 0, SOUTH, 0, 1, 1, 0, kNPC5, 2, 4},
      {"dancing person", 5, ANIMDANCE1, EAST, 1, 1, 1, 0, kNPC1, 1, 1},
      {"frame past four", 5, ANIMDANCE2, EAST, 6, 1, 1, 0, kNPC1, 1, 0},
      {"person walking", 1, ANIMWALK, SOUTH, 0, 1, 1, 0, kNone, 0, 0},
      {"person seated", 1, ANIMWAIT, SOUTH, 0, 1, 1, 0, kNone, 0, 0},
      {"id 25 has no cell", 25, 0, SOUTH, 0, 1, 1, 0, kNone, 0, 0},
      {"id 60 has no cell", 60, 0, SOUTH, 0, 1, 1, 0, kNone, 0, 0},
      {"id 161", 161, 0, SOUTH, 0, 1, 1, 0, kNone, 0, 0},
      {"a negative id", -4, 0, SOUTH, 0, 1, 1, 0, kNone, 0, 0},
  };
  TileMap& t = map();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case reuses slot 1 and the same tile, so the last case's mark has to go first.
    t.flushTileMap();
    player_->vehicleUsed = c.vehicleUsed;
    place(1, c.id, 6, 8, c.facing, c.action, c.frame);
    // Walking and riding cells are drawn shifted by this offset, and the checks below expect the
    // cell exactly on its tile.
    t.offsetX[1] = 0;
    redraw(true, c.gender, c.level);
    const Point o = origin(6, 8);
    if (c.sheet == kNone) {
      // Scans one column from the top of the tallest cell, 128 above the tile, to the tile's
      // bottom, so a stray picture of either height is caught.
      for (int y = o.y - 128; y < o.y + 64; y += 8) ASSERT_EQ(px(o.x + 20, y), kBackground) << y;
      continue;
    }
    // Cells on the second object sheet are 192 high and the others 128. Both stand on the tile's
    // bottom edge, so they rise 128 or 64 pixels above the tile.
    const int height = c.sheet == kObject2 ? 192 : 128;
    const std::uint32_t want = cellColour(c.sheet, c.row, c.column);
    // The bottom left and top right corners fix where the cell lies; the next two checks look one
    // pixel above it and one to its right, so a cell too large or a neighbouring one drawn along
    // with it shows.
    EXPECT_EQ(px(o.x, o.y + 63), want);
    EXPECT_EQ(px(o.x + 63, o.y + 64 - height), want);
    EXPECT_EQ(px(o.x + 20, o.y + 63 - height), kBackground);
    EXPECT_EQ(px(o.x + 64, o.y), kBackground);
  }
}

struct ShiftCase {
  int id, action, vehicleUsed;
  bool shifted;
};

// The action decides, not the kind of creature: the player and the taxi's head each appear both
// moving and still. A scooter or taxi action at rest ignores the offset even though one is set.
TEST_F(CreatureRender, OnlyCreaturesInMotionFollowTheirStepOffset) {
  const std::vector<ShiftCase> cases = {
      {P, ANIMWALK, 0, true},
      {P, ANIMMOVE, TRANSSMALLCAR, true},
      {NPCMIRROR1, ANIMMOVE, TRANSSMALLCAR, true},
      {NPCTAXI1, ANIMMOVE, 0, true},
      {P, 0, 0, false},
      {P, ANIMWAIT, 0, false},
      {P, ANIMSCOOTER, 0, false},
      {NPCTAXI1, ANIMTAXI, 0, false},
      {1, 0, 0, false},
  };
  TileMap& t = map();
  t.anchorOffsetX = -6;  // the camera's scroll moves everything
  t.anchorOffsetY = 4;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << c.action);
    t.flushTileMap();
    player_->vehicleUsed = c.vehicleUsed;
    place(2, c.id, 6, 8, EAST, c.action);
    // Offsets belong to the slot, here 2, and not to the creature's id. They are set for the still
    // cases too, since with zero offsets those would pass whatever the code did.
    t.offsetX[2] = 24;
    t.offsetY[2] = -16;
    redraw();
    // Taken after the anchor offsets are set, so the camera's scroll is already in it and only the
    // creature's own step is added below.
    const Point o = origin(6, 8);
    const int dx = c.shifted ? 24 : 0, dy = c.shifted ? -16 : 0;
    // Which cell is drawn does not matter here, so it is enough that two opposite corners of the
    // tile's square are covered. A moving creature's square starts 24 to the right and 16 up.
    EXPECT_NE(px(o.x + dx, o.y + dy + 63), kBackground);
    EXPECT_NE(px(o.x + dx + 63, o.y + dy), kBackground);
    // Just outside the left, right and bottom edges. A creature shifted when it should not be, or
    // left in place when it should move, covers at least one of these pixels or leaves a corner
    // above bare.
    EXPECT_EQ(px(o.x + dx - 1, o.y + dy + 32), kBackground);
    EXPECT_EQ(px(o.x + dx + 64, o.y + dy + 32), kBackground);
    EXPECT_EQ(px(o.x + dx + 10, o.y + dy + 64), kBackground);
  }
}

TEST_F(CreatureRender, TwoOnOneTileDrawInSlotOrder) {
  TileMap& t = map();
  // The higher slot is placed first, so that drawing in order of placement would give the other
  // result.
  place(5, 33, 6, 8);
  place(2, 1, 6, 8);  // the mark now holds 1; both stand there
  redraw();
  const Point o = origin(6, 8);
  // Slot 5 is drawn after slot 2 and covers it, although the tile's mark names the creature in
  // slot 2.
  EXPECT_EQ(px(o.x + 5, o.y + 5), cellColour(kNPC2, 0, 0));
  // Only the ids change places; the tile and its mark stay. The picture on top must change with
  // them, which shows that the slot decides and not the id or the mark.
  std::swap(t.creatureID[2], t.creatureID[5]);
  redraw();
  EXPECT_EQ(px(o.x + 5, o.y + 5), cellColour(kNPC1, 0, 0));
}

// Drawing needs both a mark on the tile and a creature whose position is that tile. Code that
// moves a creature must therefore move its mark in tileMapLayer4 as well.
TEST_F(CreatureRender, ACreatureIsDrawnOnlyWhereItsTileIsMarked) {
  TileMap& t = map();
  place(1, 1, 6, 8);
  t.tileMapLayer4[6][8] = 0;  // standing there, but the tile is unmarked
  t.tileMapLayer4[7][9] = 1;  // marked, but nobody stands there
  redraw();
  EXPECT_EQ(px(origin(6, 8).x + 5, origin(6, 8).y + 5), kBackground);
  EXPECT_EQ(px(origin(7, 9).x + 5, origin(7, 9).y + 5), kBackground);
  // Putting the mark back is enough to show the creature again, as its slot was never changed.
  t.tileMapLayer4[6][8] = 1;
  redraw();
  EXPECT_EQ(px(origin(6, 8).x + 5, origin(6, 8).y + 5), cellColour(kNPC1, 0, 0));
}

TEST_F(CreatureRender, TheCentredPlayerStandsAtTheViewsMiddle) {
  TileMap& t = map();
  place(0, P, 12, 30, SOUTH, 0, 1);
  // The anchor is 5 rows and 10 columns before the player. With 64 pixel tiles the player is 640
  // right of and 320 below the anchor tile, which itself lies at -64, 64, so the player's tile
  // starts at 576, 384.
  t.anchorTileY = 12 - 5;
  t.anchorTileX = 30 - 10;
  redraw();
  EXPECT_EQ(px(576, 384 + 63), cellColour(kAvatar, 2, 1));
  // The cell is 128 high, so it covers y 320 to 447 and its middle falls on y 384.
  EXPECT_EQ(px(576 + 63, 384 - 64), cellColour(kAvatar, 2, 1));
  EXPECT_EQ(px(575, 384), kBackground);
}

}  // namespace
}  // namespace sv::tilemap_test
