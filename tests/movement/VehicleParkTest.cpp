// Parking where the player stands: the record, the parked cells, the way out.
#include <vector>

#include "VehicleFixture.h"

namespace sv::vehicle_test {
namespace {

struct Blocked {
  int y, x;
};

// One parking: the walls in `blocked` go up after the vehicle is placed and before it parks, and
// (outY, outX) is the tile the driver must end on.
struct Exit {
  const char* what;
  int vehicle, facing;
  int y, x;                      // the head
  std::vector<Blocked> blocked;  // walls put around it first
  int outY, outX;
};

// Facing north the exits are tried west, east, in front, then behind the tail: a small car with
// its head on row 10 fills rows 10 to 12, so the last is row 13. Facing south the tail end is row
// 7. Facing east or west the driver gets out beside the first body tile, below before above.
TEST_F(DriveTest, TheDriverStepsOutOnTheFirstFreeWayOut) {
  const Exit cases[] = {
      {"north, west free", TRANSSMALLCAR, NORTH, 10, 20, {}, 10, 19},
      {"north, west shut", TRANSSMALLCAR, NORTH, 10, 20, {{10, 19}}, 10, 21},
      {"north, both sides shut", TRANSSMALLCAR, NORTH, 10, 20, {{10, 19}, {10, 21}}, 9, 20},
      {"north, sides and front shut", TRANSSMALLCAR, NORTH, 10, 20, {{10, 19}, {10, 21}, {9, 20}}, 13, 20},
      {"south, sides and front shut", TRANSSEDANCAR, SOUTH, 10, 20, {{10, 19}, {10, 21}, {11, 20}}, 7, 20},
      {"scooter east", TRANSSCOOTER, EAST, 10, 20, {}, 11, 19},
      {"scooter east, below shut", TRANSSCOOTER, EAST, 10, 20, {{11, 19}}, 9, 19},
      {"car west", TRANSLUXURYCAR, WEST, 10, 20, {}, 11, 21},
      // The last fall-backs would leave the grid or stand on a wall: the nearest free tile instead.
      {"north on the bottom rows", TRANSSMALLCAR, NORTH, 27, 0, {{27, 1}, {26, 0}}, 26, 1},
      {"east on the top row", TRANSSCOOTER, EAST, 0, 20, {{1, 19}}, 0, 21},
  };
  for (const Exit& e : cases) {
    SCOPED_TRACE(e.what);
    // Each case starts from a bare grid, because the case before leaves walls, a parked vehicle in
    // the object layer and the driver's mark.
    openRoad();
    ride(e.vehicle, e.y, e.x, e.facing);
    for (const Blocked& b : e.blocked) map().tileMapLayer2[b.y][b.x] = 481;
    game().stopVehicle();
    EXPECT_EQ(player().vehicleUsed, 0);
    EXPECT_EQ(map().creatureTileY[0], e.outY);
    EXPECT_EQ(map().creatureTileX[0], e.outX);
    EXPECT_EQ(map().tileMapLayer4[e.outY][e.outX], TileMap::PLAYERCREATURE);
    // A single player mark proves the head's old tile was given up; the body must go from both the
    // layer and the creature slots.
    EXPECT_EQ(countOnLayer(TileMap::PLAYERCREATURE), 1);
    EXPECT_EQ(countOnLayer(NPCMIRROR1) + countOnLayer(NPCMIRROR2), 0);
    EXPECT_EQ(slotOf(NPCMIRROR1), -1);
    EXPECT_EQ(slotOf(NPCMIRROR2), -1);
    EXPECT_EQ(map().action[0], 0);
    EXPECT_EQ(map().direction[0], e.facing);
    // The view follows the driver, not the vehicle: leaving from row 10 to row 13 puts the anchor
    // at row 8, where the head's row would give 5.
    EXPECT_EQ(map().anchorTileY, e.outY - 5);
  }
}

// Member pointers name the record fields that belong to each vehicle, so one loop can check them
// all.
struct Stamp {
  int vehicle, facing;
  std::int32_t Player::*y;
  std::int32_t Player::*x;
  std::int32_t Player::*dir;
  std::vector<int> cells;  // object gids from column x - 2 to x + 2 on the head's row
};

TEST_F(DriveTest, TheParkedVehicleIsStampedAndRecordedByItsFacing) {
  const Stamp cases[] = {
      {TRANSSCOOTER, NORTH, &Player::scooterY, &Player::scooterX, &Player::scooterDirection, {0, 0, 1019, 0, 0}},
      {TRANSSCOOTER, EAST, &Player::scooterY, &Player::scooterX, &Player::scooterDirection, {0, 1020, 1021, 0, 0}},
      {TRANSSCOOTER, SOUTH, &Player::scooterY, &Player::scooterX, &Player::scooterDirection, {0, 0, 1022, 0, 0}},
      {TRANSSCOOTER, WEST, &Player::scooterY, &Player::scooterX, &Player::scooterDirection, {0, 0, 1023, 1024, 0}},
      {TRANSSMALLCAR,
       EAST,
       &Player::smallCarY,
       &Player::smallCarX,
       &Player::smallCarDirection,
       {1026, 1027, 1028, 0, 0}},
      {TRANSSEDANCAR,
       WEST,
       &Player::sedanCarY,
       &Player::sedanCarX,
       &Player::sedanCarDirection,
       {0, 0, 1038, 1039, 1040}},
      {TRANSLUXURYCAR,
       SOUTH,
       &Player::luxuryCarY,
       &Player::luxuryCarX,
       &Player::luxuryCarDirection,
       {0, 0, 1045, 0, 0}},
  };
  for (const Stamp& s : cases) {
    SCOPED_TRACE(std::to_string(s.vehicle) + " facing " + std::to_string(s.facing));
    openRoad();
    ride(s.vehicle, 14, 30, s.facing);
    game().stopVehicle();
    EXPECT_EQ(player().*s.y, 14);
    EXPECT_EQ(player().*s.x, 30);
    EXPECT_EQ(player().*s.dir, s.facing);
    // Index 2 is the head's column, 30. Facing east the body trails to the left, so a small car
    // fills columns 28 to 30; facing west it fills 30 to 32. Facing north or south only the head's
    // cell lies on this row.
    for (int n = 0; n < 5; ++n) EXPECT_EQ(map().tileMapLayer3[14][28 + n], s.cells[n]) << "column " << 28 + n;
  }
}

TEST_F(DriveTest, SpaceAtRestParksAndStopsTheEngine) {
  ride(TRANSSMALLCAR, 10, 20, EAST);
  game().activity = 0;
  game().keyPress = 32;
  game().runKeyVehicle();
  EXPECT_EQ(player().vehicleUsed, 0);
  EXPECT_EQ(map().tileMapLayer3[10][20], 1028);
  EXPECT_EQ(status_->text(), uiText("stopAct"));
  EXPECT_FALSE(stop_->visible);
}

// With no vehicle in use, parking must leave the player's mark in place and stamp nothing under
// it.
TEST_F(DriveTest, ParkingOnFootChangesNothing) {
  stand(10, 20);
  game().stopVehicle();
  EXPECT_EQ(map().tileMapLayer4[10][20], TileMap::PLAYERCREATURE);
  EXPECT_EQ(map().tileMapLayer3[10][20], 0);
}

}  // namespace
}  // namespace sv::vehicle_test
