// The six taxi routes and the stands where a called taxi appears.
#include <vector>

#include "VehicleFixture.h"

namespace sv::vehicle_test {
namespace {

// What setTaxiPath must produce for one district. The number of entries includes the stand itself,
// so a route of 32 entries has 31 links between them; SVSTAR runs from column 28 to column 59.
struct RouteCase {
  int district;
  std::size_t entries;
  int lastY, lastX, lastDirection;
};

const RouteCase kRoutes[] = {
    {SVSTAR, 32, 28, 59, EAST}, {SVOLD, 56, 29, 56, SOUTH},     {SVSUBURB, 32, 0, 28, NORTH},
    {SVPARK, 68, 29, 56, EAST}, {SVDOWNTOWN, 48, 0, 25, NORTH}, {SVMETRO, 70, 15, 0, WEST},
};

void stepOf(int direction, int& dy, int& dx) {
  dy = direction == NORTH ? -1 : direction == SOUTH ? 1 : 0;
  dx = direction == WEST ? -1 : direction == EAST ? 1 : 0;
}

// Checks the route as data first, then the taxi that addTaxi lays on its first entry. The sizes
// are asserted before the loop because it indexes all three lists with the same e.
TEST_F(DriveTest, EachRouteIsOneUnbrokenDriveFromTheStand) {
  for (const RouteCase& r : kRoutes) {
    SCOPED_TRACE(r.district);
    openRoad();
    player().building = r.district;
    game().setTaxiPath();
    const TaxiPath& path = *game().myTaxiPath;
    ASSERT_EQ(path.tileY.size(), r.entries);
    ASSERT_EQ(path.tileX.size(), r.entries);
    ASSERT_EQ(path.direction.size(), r.entries);
    EXPECT_EQ(path.tileY.back(), r.lastY);
    EXPECT_EQ(path.tileX.back(), r.lastX);
    EXPECT_EQ(path.direction.back(), r.lastDirection);
    for (std::size_t e = 1; e < r.entries; ++e) {
      SCOPED_TRACE("entry " + std::to_string(e));
      int dy = 0, dx = 0;
      // The direction stored with an entry is the way out of it, so entry e - 1 tells where entry
      // e must lie. A repeated tile is the exception: there the entry changes only the direction.
      stepOf(path.direction[e - 1], dy, dx);
      const bool repeated = path.tileY[e] == path.tileY[e - 1] && path.tileX[e] == path.tileX[e - 1];
      if (!repeated) {
        EXPECT_EQ(path.tileY[e], path.tileY[e - 1] + dy);
        EXPECT_EQ(path.tileX[e], path.tileX[e - 1] + dx);
      }
      EXPECT_TRUE(TileMap::onGrid(path.tileY[e], path.tileX[e]));
      // Only the suburb lists a tile twice, to turn north at (13, 28).
      EXPECT_EQ(repeated, r.district == SVSUBURB && e == 18);
    }

    // The stand is the route's first entry, the two cells behind it.
    map().addTaxi();
    const int head = slotOf(NPCTAXI1);
    ASSERT_GT(head, 0);
    EXPECT_EQ(map().creatureTileY[head], path.tileY[0]);
    EXPECT_EQ(map().creatureTileX[head], path.tileX[0]);
    EXPECT_EQ(map().direction[head], path.direction[0]);
    int dy = 0, dx = 0;
    stepOf(path.direction[0], dy, dx);
    // The three cells take consecutive slots and trail against the first direction. For SVSTAR,
    // heading east from column 28, they stand in columns 28, 27 and 26.
    for (int n = 0; n < 3; ++n) {
      const int s = head + n;
      EXPECT_EQ(map().creatureID[s], NPCTAXI1 + n);
      EXPECT_EQ(map().creatureTileY[s], path.tileY[0] - n * dy);
      EXPECT_EQ(map().creatureTileX[s], path.tileX[0] - n * dx);
      EXPECT_EQ(map().action[s], ANIMMOVE);
      EXPECT_EQ(map().myCurrentFrame[s], 0);
      EXPECT_EQ(map().tileMapLayer4[map().creatureTileY[s]][map().creatureTileX[s]], NPCTAXI1 + n);
    }
    // The map's shared counter i is left one past the taxi's last slot.
    EXPECT_EQ(map().i, head + 3);

    // Set again, the same route, not a doubled one.
    game().setTaxiPath();
    // Appending to the old lists instead of replacing them would give twice the entries, 64 for
    // SVSTAR.
    EXPECT_EQ(game().myTaxiPath->tileY.size(), r.entries);
  }
}

TEST_F(DriveTest, DistrictsWithoutAStandHaveNoRouteAndNoTaxi) {
  for (int area : {SVPORT, SVCOVE, SVFOREST, BBANK}) {
    SCOPED_TRACE(area);
    // A real route is loaded first, so the lists are only empty afterwards if setTaxiPath clears
    // them for an area without one. A route left behind would put a taxi in the wrong area.
    player().building = SVSTAR;
    game().setTaxiPath();
    player().building = area;
    game().setTaxiPath();
    EXPECT_TRUE(game().myTaxiPath->tileY.empty());
    EXPECT_TRUE(game().myTaxiPath->direction.empty());
    map().addTaxi();
    EXPECT_EQ(slotOf(NPCTAXI1), -1);
    EXPECT_EQ(map().i, 1);
  }
}

// The taxi's cells are addressed as head, head + 1 and head + 2, so scattered free slots are no
// use. Only the area is set here; addTaxi is expected to find the stand from it.
TEST_F(DriveTest, TheTaxiTakesThreeFreeSlotsInARowOrNone) {
  player().building = SVSTAR;
  for (int s = 1; s <= 7; ++s) ASSERT_TRUE(map().placeCreature(s, 40 + s, 3, s, SOUTH, 0));
  map().addTaxi();
  EXPECT_EQ(map().creatureID[8], NPCTAXI1);
  EXPECT_EQ(map().creatureID[9], NPCTAXI2);
  EXPECT_EQ(map().creatureID[10], NPCTAXI3);

  // Gaps of two slots are not enough: the taxi goes after them.
  openRoad();
  for (int s = 1; s < TOTALCREATURE; ++s)
    if (s % 3 != 0) {
      ASSERT_TRUE(map().placeCreature(s, 40 + s, 3, s, SOUTH, 0));
    }
  // Every slot divisible by three was left free, so the gaps so far hold one slot each. Emptying
  // 22 and 23 joins them to 21, and the search must pass the earlier gaps to reach it.
  map().creatureID[22] = map().creatureID[23] = 0;  // 21, 22 and 23 free in a row
  map().creatureID[21] = 0;
  map().addTaxi();
  EXPECT_EQ(map().creatureID[21], NPCTAXI1);
  EXPECT_EQ(map().creatureID[23], NPCTAXI3);

  openRoad();
  for (int s = 1; s < TOTALCREATURE; ++s)
    if (s % 3 != 0) {
      ASSERT_TRUE(map().placeCreature(s, 40 + s, 3, s, SOUTH, 0));
    }
  // With just the single gaps left nothing may be placed, not even a part of the taxi: neither a
  // slot nor the layer shows its head.
  map().addTaxi();
  EXPECT_EQ(slotOf(NPCTAXI1), -1);
  EXPECT_EQ(countOnLayer(NPCTAXI1), 0);
}

TEST_F(DriveTest, SomeoneOnTheStandKeepsTheTaxiAway) {
  player().building = SVDOWNTOWN;
  ASSERT_TRUE(map().placeCreature(1, 42, 15, 58, NORTH, 0));
  map().addTaxi();
  EXPECT_EQ(slotOf(NPCTAXI1), -1);
  EXPECT_EQ(map().tileMapLayer4[15][58], 42);
  // A taxi still on the stand keeps a second one away too.
  openRoad();
  map().addTaxi();
  map().addTaxi();
  EXPECT_EQ(countOnLayer(NPCTAXI1), 1);
  EXPECT_EQ(slotOf(NPCTAXI1), 1);
  // The first taxi fills slots 1 to 3, so a second one would have begun at slot 4.
  EXPECT_EQ(map().creatureID[4], 0);
}

}  // namespace
}  // namespace sv::vehicle_test
