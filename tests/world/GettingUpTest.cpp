// The rule for getting up from furniture: the side asked for when free, else
// the sides across it, else behind; never off the grid; nowhere when boxed in.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "world/GettingUp.h"

namespace sv {
namespace {

// Each case gives gettingUpTile a seat, a side and a free-tile check backed by a set of taken
// tiles, then compares the tile it returns with the expected one. The second test covers object
// ids alone: which count as seats, and which of those face south.
TEST(GettingUp, TheSideAskedForWhenFreeElseAcrossItElseBehind) {
  struct Case {
    const char* what;
    int y, x, side;
    std::set<std::pair<int, int>> taken;
    bool found;
    int wantY, wantX;
  };
  // Tiles are y before x, so south of 10,10 is 11,10. When that is taken, a north or south request
  // tries west (10,9) before east (10,11); a west request tries north (9,10) before south.
  const Case cases[] = {
      {"a south seat with the floor in front", 10, 10, SOUTH, {}, true, 11, 10},
      {"a north seat with the floor in front", 10, 10, NORTH, {}, true, 9, 10},
      {"the table in front: west of the seat", 10, 10, SOUTH, {{11, 10}}, true, 10, 9},
      {"the table and a seat west: east", 10, 10, SOUTH, {{11, 10}, {10, 9}}, true, 10, 11},
      {"the middle of three seats: behind", 10, 10, SOUTH, {{11, 10}, {10, 9}, {10, 11}}, true, 9, 10},
      {"the middle of three, facing north: behind", 10, 10, NORTH, {{9, 10}, {10, 9}, {10, 11}}, true, 11, 10},
      {"west from a bed", 10, 10, WEST, {}, true, 10, 9},
      {"west taken: north of it", 10, 10, WEST, {{10, 9}}, true, 9, 10},
      {"west and north taken: south", 10, 10, WEST, {{10, 9}, {9, 10}}, true, 11, 10},
      {"only east is left", 10, 10, WEST, {{10, 9}, {9, 10}, {11, 10}}, true, 10, 11},
      {"boxed in", 10, 10, SOUTH, {{11, 10}, {10, 9}, {10, 11}, {9, 10}}, false, 0, 0},
      {"the bottom row: the grid's edge is no floor", 29, 10, SOUTH, {}, true, 29, 9},
      {"the corner", 0, 0, NORTH, {}, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Keeps each tile the search asks about, so a query off the grid fails even when the answer is
    // right.
    std::set<std::pair<int, int>> asked;
    const GettingUpTile t = gettingUpTile(c.y, c.x, c.side, [&](int y, int x) {
      asked.emplace(y, x);
      return !c.taken.count({y, x});
    });
    for (const auto& [y, x] : asked) EXPECT_TRUE(y >= 0 && y < TOTALTILEROW && x >= 0 && x < TOTALTILECOL);
    ASSERT_EQ(t.found, c.found);
    // Without a tile found, y and x are not checked; the boxed-in row's 0, 0 is filler.
    if (!c.found) continue;
    EXPECT_EQ(t.y, c.wantY);
    EXPECT_EQ(t.x, c.wantX);
  }
}

TEST(GettingUp, SeatsFaceTheWayTheirSittersDo) {
  // The two lists cover 929 to 952 without a gap. Odd ids face south up to 936, then the facing
  // alternates by pairs: 937 and 938 south, 939 and 940 not.
  for (int gid : {929, 931, 933, 935, 937, 938, 941, 942, 945, 946, 949, 950}) {
    EXPECT_TRUE(isSeatObject(gid)) << gid;
    EXPECT_TRUE(seatFacesSouth(gid)) << gid;
  }
  for (int gid : {930, 932, 934, 936, 939, 940, 943, 944, 947, 948, 951, 952}) {
    EXPECT_TRUE(isSeatObject(gid)) << gid;
    EXPECT_FALSE(seatFacesSouth(gid)) << gid;
  }
  for (int gid : {0, 928, 953, 1012}) EXPECT_FALSE(isSeatObject(gid)) << gid;
}

}  // namespace
}  // namespace sv
