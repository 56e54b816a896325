// The camera anchor and the per-frame offsets of walking and driving steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "movement/MovementFixture.h"

namespace sv::movement_test {
namespace {

// The expected anchor is the player's tile less five rows and ten columns, so player (12, 30)
// gives anchor (7, 20) and player (0, 0) gives (-5, -10).
struct SetupCase {
  const char* name;
  int playerY, playerX, anchorY, anchorX;
};

class SetupTest : public MovementTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(SetupTest, PutsThePlayerOnViewRowFiveColumnTen) {
  const SetupCase& sc = GetParam();
  map_->creatureTileY[0] = sc.playerY;
  map_->creatureTileX[0] = sc.playerX;
  // Anchor and offsets start from values that fit none of the cases, so the checks pass only if
  // "setup" writes all four fields itself rather than adjusting what was there.
  map_->anchorTileY = 99;
  map_->anchorTileX = -99;
  map_->anchorOffsetY = 40;
  map_->anchorOffsetX = -24;
  map_->alignAnchorTile("setup");
  EXPECT_EQ(map_->anchorTileY, sc.anchorY);
  EXPECT_EQ(map_->anchorTileX, sc.anchorX);
  EXPECT_EQ(map_->anchorOffsetY, 0);
  EXPECT_EQ(map_->anchorOffsetX, 0);
}

// Never clamped: at the edges the view shows background beyond the grid.
INSTANTIATE_TEST_SUITE_P(Camera, SetupTest,
                         ::testing::Values(SetupCase{"Middle", 12, 30, 7, 20}, SetupCase{"TopLeft", 0, 0, -5, -10},
                                           SetupCase{"BottomRight", 29, 59, 24, 49}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here dy and dx are the change in anchor tiles; 0, 0 marks an instruction that must leave the
// anchor where it is.
struct StepCase {
  const char* instruction;
  int dy, dx;
};

class AnchorStepTest : public MovementTest, public ::testing::WithParamInterface<StepCase> {};

// The offsets must drop to zero even for an unrecognised instruction: the anchor stays at (7, 20)
// then, but the 60 and -60 are still cleared.
TEST_P(AnchorStepTest, MovesTheAnchorAndZeroesItsOffsets) {
  const StepCase& sc = GetParam();
  // A "setup" from tile (3, 3) would put the anchor at (-2, -7), far from every expected result,
  // so a step that wrongly recomputed from the player would show at once.
  map_->creatureTileY[0] = 3;  // only "setup" may read the player's tile
  map_->creatureTileX[0] = 3;
  map_->anchorTileY = 7;
  map_->anchorTileX = 20;
  map_->anchorOffsetY = 60;
  map_->anchorOffsetX = -60;
  map_->alignAnchorTile(sc.instruction);
  EXPECT_EQ(map_->anchorTileY, 7 + sc.dy);
  EXPECT_EQ(map_->anchorTileX, 20 + sc.dx);
  EXPECT_EQ(map_->anchorOffsetY, 0);
  EXPECT_EQ(map_->anchorOffsetX, 0);
}

// Matching is exact: the straight directions are lower case and the diagonals upper case, so
// "North", "ne" and "north " with its trailing space all count as unknown.
INSTANTIATE_TEST_SUITE_P(Camera, AnchorStepTest,
                         ::testing::Values(StepCase{"north", -1, 0}, StepCase{"NE", -1, 1}, StepCase{"east", 0, 1},
                                           StepCase{"SE", 1, 1}, StepCase{"south", 1, 0}, StepCase{"SW", 1, -1},
                                           StepCase{"west", 0, -1}, StepCase{"NW", -1, -1}, StepCase{"North", 0, 0},
                                           StepCase{"ne", 0, 0}, StepCase{"Setup", 0, 0}, StepCase{"", 0, 0},
                                           StepCase{"north ", 0, 0}, StepCase{"up", 0, 0}),
                         [](const auto& info) {
                           // GoogleTest wants unique names made of letters, digits and
                           // underscores. The space becomes an underscore and the index keeps the
                           // rest apart, so "north " is named i12_north_ and the empty instruction
                           // i11_.
                           std::string n = info.param.instruction;
                           for (char& c : n)
                             if (c == ' ') c = '_';
                           return "i" + std::to_string(info.index) + "_" + n;
                         });

// The step works from the anchor "setup" left: player (12, 30) gives (7, 20), and north takes one
// row off while the column stays.
TEST_F(MovementTest, StepNorthAfterSetupMovesTheAnchorUpOneRow) {
  map_->creatureTileY[0] = 12;
  map_->creatureTileX[0] = 30;
  map_->alignAnchorTile("setup");
  map_->alignAnchorTile("north");
  EXPECT_EQ(map_->anchorTileY, 6);
  EXPECT_EQ(map_->anchorTileX, 20);
}

// --- Offsets a frame ---

struct Heading {
  int direction, dy, dx;  // the sign of the move on screen, y downwards
  bool drives;            // vehicles move in the four straight directions only
};
const std::vector<Heading> kHeadings = {
    {NORTH, -1, 0, true}, {NORTHEAST, -1, 1, false}, {EAST, 0, 1, true},  {SOUTHEAST, 1, 1, false},
    {SOUTH, 1, 0, true},  {SOUTHWEST, 1, -1, false}, {WEST, 0, -1, true}, {NORTHWEST, -1, -1, false},
};

// Pixels a frame times frames must always come to one 64-pixel tile: level 1 walks 4 x 16 and
// drives 8 x 8, level 3 walks 16 x 4 and drives 32 x 2. A new level has to keep both products.
struct Level {
  int level, walkPx, walkFrames, drivePx, driveFrames;
};
const std::vector<Level> kLevels = {{1, 4, 16, 8, 8}, {2, 8, 8, 16, 4}, {3, 16, 4, 32, 2}};

class OffsetTest : public MovementTest, public ::testing::WithParamInterface<Level> {
 protected:
  // The offset calls add to what is already there, so each run has to start from zero or the
  // previous heading's tile would be counted in.
  void face(int slot, int dir) {
    map_->direction[slot] = dir;
    map_->offsetY[slot] = 0;
    map_->offsetX[slot] = 0;
  }
};

TEST_P(OffsetTest, WalkingFramesMakeOneTileInEveryDirection) {
  const Level& lv = GetParam();
  for (const Heading& h : kHeadings) {
    // The flag is tried both ways because it must have no effect on the distance covered.
    for (bool a : {false, true}) {
      face(3, h.direction);
      map_->offsetWalk(3, a, lv.level);
      EXPECT_EQ(map_->offsetY[3], h.dy * lv.walkPx) << "direction " << h.direction;
      EXPECT_EQ(map_->offsetX[3], h.dx * lv.walkPx) << "direction " << h.direction;
      // Counting starts at 1 because the frame checked just above is already part of the tile.
      for (int f = 1; f < lv.walkFrames; ++f) map_->offsetWalk(3, a, lv.level);
      EXPECT_EQ(map_->offsetY[3], h.dy * TILEHEIGHT) << "direction " << h.direction;
      EXPECT_EQ(map_->offsetX[3], h.dx * TILEWIDTH) << "direction " << h.direction;
    }
  }
}

// The whole tile is run first and a single frame afterwards from a fresh start, so both the sum
// and the size of each frame's move are pinned. On a diagonal heading a vehicle's offsets must
// stay at zero throughout.
TEST_P(OffsetTest, DrivingFramesMakeOneTileStraightAndNothingDiagonal) {
  const Level& lv = GetParam();
  for (const Heading& h : kHeadings) {
    for (bool a : {false, true}) {
      face(0, h.direction);
      for (int f = 0; f < lv.driveFrames; ++f) map_->offsetVehicle(0, a, lv.level);
      EXPECT_EQ(map_->offsetY[0], h.drives ? h.dy * TILEHEIGHT : 0) << "direction " << h.direction;
      EXPECT_EQ(map_->offsetX[0], h.drives ? h.dx * TILEWIDTH : 0) << "direction " << h.direction;
      face(0, h.direction);
      map_->offsetVehicle(0, a, lv.level);
      EXPECT_EQ(map_->offsetY[0], h.drives ? h.dy * lv.drivePx : 0) << "direction " << h.direction;
      EXPECT_EQ(map_->offsetX[0], h.drives ? h.dx * lv.drivePx : 0) << "direction " << h.direction;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Camera, OffsetTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The offsets start at 12 and -8 rather than zero, so that a reset is caught as well as a move.
// They are not set again for the bad directions, which therefore also have to leave them alone.
TEST_F(MovementTest, LevelsOrDirectionsOutsideTheTablesChangeNothing) {
  for (int level : {0, 4, -1}) {
    for (const Heading& h : kHeadings) {
      map_->direction[1] = h.direction;
      map_->offsetY[1] = 12;
      map_->offsetX[1] = -8;
      map_->offsetWalk(1, false, level);
      map_->offsetVehicle(1, true, level);
      EXPECT_EQ(map_->offsetY[1], 12);
      EXPECT_EQ(map_->offsetX[1], -8);
    }
  }
  for (int dir : {0, 9, -1}) {
    map_->direction[1] = dir;
    map_->offsetWalk(1, false, 1);
    map_->offsetVehicle(1, false, 3);
    EXPECT_EQ(map_->offsetY[1], 12);
    EXPECT_EQ(map_->offsetX[1], -8);
  }
}

TEST_F(MovementTest, BadSlotIsIgnoredWithALogLine) {
  // Every creature gets a direction that would move it, so a call that fell through to some valid
  // slot would change the arrays compared at the end.
  map_->direction.fill(SOUTH);
  const auto y = map_->offsetY, x = map_->offsetX;
  // TOTALCREATURE is the first index past the end, the case an off-by-one bound check would let
  // through.
  for (int slot : {-1, TOTALCREATURE, 1000}) {
    // A fresh capture for each slot means the line found must name this slot and cannot be left
    // over from an earlier one.
    log::Capture capture;
    map_->offsetWalk(slot, false, 1);
    map_->offsetVehicle(slot, false, 1);
    EXPECT_TRUE(capture.contains("slot " + std::to_string(slot)));
  }
  EXPECT_EQ(map_->offsetY, y);
  EXPECT_EQ(map_->offsetX, x);
}

}  // namespace
}  // namespace sv::movement_test
