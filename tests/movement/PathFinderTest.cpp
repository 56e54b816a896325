// The path finder: the route it writes on small purpose-built grids, the cells
// it treats as blocked indoors and outdoors, and its wavefront cell for cell
// against the plain sweeps it stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "movement/MovementFixture.h"
#include "platform/core/Lanes.h"

namespace sv::movement_test {
namespace {

constexpr int N = NORTH, E = EAST, S = SOUTH, W = WEST, NE = NORTHEAST, SE = SOUTHEAST, SW = SOUTHWEST, NW = NORTHWEST;

struct Mark {
  int y, x;
  char kind;  // as MovementFixture::draw
};

std::vector<int> repeat(int dir, int times) { return std::vector<int>(static_cast<std::size_t>(times), dir); }
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct RouteCase {
  const char* name;
  std::vector<Mark> marks;
  int sourceY, sourceX, targetY, targetX;
  std::vector<int> moves;  // worked out by hand from the counts and the neighbour orders
  int lastDir;             // direction held by the entry after the last move
};

// The three arrays a list of moves from the source stands for, cut at 60 entries.
struct Arrays {
  TileMap::PathArray y, x, dir;
};
Arrays expectedArrays(int sy, int sx, const std::vector<int>& moves, int lastDir) {
  Arrays a;
  a.y.fill(-1);
  a.x.fill(-1);
  a.dir.fill(-1);
  int y = sy, x = sx;
  for (std::size_t n = 0; n < TOTALPATH; ++n) {
    a.y[n] = y;
    a.x[n] = x;
    if (n == moves.size()) {
      a.dir[n] = lastDir;
      break;
    }
    a.dir[n] = moves[n];
    switch (moves[n]) {
      case N:
        y -= 1;
        break;
      case E:
        x += 1;
        break;
      case S:
        y += 1;
        break;
      case W:
        x -= 1;
        break;
      case NE:
        y -= 1, x += 1;
        break;
      case SE:
        y += 1, x += 1;
        break;
      case SW:
        y += 1, x -= 1;
        break;
      case NW:
        y -= 1, x -= 1;
        break;
      default:
        ADD_FAILURE() << "bad move in the expectation";
        break;
    }
  }
  return a;
}

const std::vector<RouteCase> kRoutes = {
    {"OpenGridUpAndEast", {}, 10, 10, 7, 15, {E, E, NE, NE, NE}, NE},
    {"AboveEastRoundABlockByTheEast", {{9, 10, '#'}}, 10, 10, 6, 11, {E, N, N, N, N}, N},
    {"AboveWestRoundABlockByTheWest", {{9, 10, '#'}}, 10, 10, 6, 9, {W, N, N, N, N}, N},
    {"StraightAbovePassesOnTheEast", {{9, 10, '#'}}, 10, 10, 6, 10, {E, N, N, N, NW}, NW},
    {"StraightBelowPassesOnTheWest", {{11, 10, '#'}}, 10, 10, 14, 10, {W, S, S, S, SE}, SE},
    {"StraightEastPassesOnTheSouth", {{10, 11, '#'}}, 10, 10, 10, 14, {S, E, E, E, NE}, NE},
    {"StraightWestPassesOnTheNorth", {{10, 9, '#'}}, 10, 10, 10, 6, {N, W, W, W, SW}, SW},
    {"BelowEastRoundABlockByTheEast", {{11, 10, '#'}}, 10, 10, 14, 11, {E, S, S, S, S}, S},
    {"BelowWestRoundABlockByTheWest", {{11, 10, '#'}}, 10, 10, 14, 9, {W, S, S, S, S}, S},
    {"CornerNorthShutGoesEastThenNorth", {{9, 10, '#'}}, 10, 10, 9, 11, {E, N}, N},
    {"CornerEastShutGoesNorthThenEast", {{10, 11, '#'}}, 10, 10, 9, 11, {N, E}, E},
    {"BothCornersShutIsOneDiagonal", {{9, 10, '#'}, {10, 11, '#'}}, 10, 10, 9, 11, {NE}, NE},
    {"TargetIsTheSource", {{10, 10, 'P'}}, 10, 10, 10, 10, {}, -1},
    // (11, 11) is visited before (11, 12) and hands (10, 11) a 4, not the
    // shortest 3, so the route leaves by the diagonal.
    {"OwnMarkOpenCreatureInTheWay", {{10, 10, 'P'}, {10, 12, 'c'}}, 10, 10, 10, 14, {SE, E, E, NE}, NE},
    {"TargetOnACreatureIsReached", {{10, 14, 'c'}}, 10, 10, 10, 14, {E, E, E, E}, E},
    {"TargetOnAWallIsReached", {{10, 14, '#'}}, 10, 10, 10, 14, {E, E, E, E}, E},
    // 59 moves: the target on the last entry carries no direction.
    {"CornerToCornerFillsAllSixty", {}, 0, 0, 29, 59, repeat(E, 30) + repeat(SE, 29), -1},
    {"FiftyEightMovesKeepTheRepeat", {}, 0, 0, 0, 58, repeat(E, 58), E},
    // The corner round (0, 59) needs two moves from entry 58: the side cell
    // lands on entry 59 with its onward direction, the target falls off.
    {"ReplacementOnTheLastEntry", {{0, 59, '#'}}, 0, 0, 1, 59, repeat(E, 58) + std::vector<int>{S, E}, -1},
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class RouteTest : public MovementTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteTest, WritesTheRouteTheRulesDefine) {
  const RouteCase& rc = GetParam();
  for (const Mark& m : rc.marks) draw(m.y, m.x, {std::string(1, m.kind)});
  map_->currentPath = 9;
  ASSERT_TRUE(map_->findPath(rc.sourceY, rc.sourceX, rc.targetY, rc.targetX));
  EXPECT_TRUE(map_->pathPossible);
  EXPECT_EQ(map_->currentPath, 0);
  const Arrays want = expectedArrays(rc.sourceY, rc.sourceX, rc.moves, rc.lastDir);
  EXPECT_EQ(map_->pathWayY, want.y);
  EXPECT_EQ(map_->pathWayX, want.x);
  EXPECT_EQ(map_->pathWayDir, want.dir);
}

INSTANTIATE_TEST_SUITE_P(PathFinder, RouteTest, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementTest, NoRouteKeepsThePreviousPath) {
  ASSERT_TRUE(map_->findPath(10, 10, 7, 15));
  const auto y = map_->pathWayY, x = map_->pathWayX, dir = map_->pathWayDir;
  draw(4, 49, {"###", "#.#", "###"});  // seals (5, 50)
  map_->currentPath = 3;
  EXPECT_FALSE(map_->findPath(10, 10, 5, 50));
  EXPECT_FALSE(map_->pathPossible);
  EXPECT_EQ(map_->currentPath, 0);
  EXPECT_EQ(map_->pathWayY, y);
  EXPECT_EQ(map_->pathWayX, x);
  EXPECT_EQ(map_->pathWayDir, dir);
}

TEST_F(MovementTest, OffGridEndsAreRefusedWithALogLine) {
  ASSERT_TRUE(map_->findPath(10, 10, 7, 15));
  const auto y = map_->pathWayY, dir = map_->pathWayDir;
  for (const auto& [sy, sx, ty, tx] :
       std::vector<std::array<int, 4>>{{-1, 0, 5, 5}, {0, 60, 5, 5}, {5, 5, 30, 0}, {5, 5, 0, -1}}) {
    log::Capture capture;
    map_->currentPath = 4;
    EXPECT_FALSE(map_->findPath(sy, sx, ty, tx));
    EXPECT_FALSE(map_->pathPossible);
    EXPECT_EQ(map_->currentPath, 0);
    EXPECT_TRUE(capture.contains("off the grid"));
  }
  EXPECT_EQ(map_->pathWayY, y);
  EXPECT_EQ(map_->pathWayDir, dir);
}

// One-cell corridors fed from their east ends carry the wave one column west
// a sweep, so a route round two of them is out of reach of the sweeps although
// the cells connect; the first corridor alone is reached.
TEST_F(MovementTest, RouteBeyondTheSweepsIsNotFound) {
  for (int x = 0; x < TOTALTILECOL; ++x) {
    if (x != 59) map_->tileMapLayer2[27][x] = 481;
    if (x != 0) map_->tileMapLayer2[25][x] = 481;
  }
  EXPECT_TRUE(map_->findPath(26, 30, 28, 0));
  EXPECT_FALSE(map_->findPath(24, 30, 28, 0));
}

// --- Which cells block, outdoors and indoors ---

struct BlockCase {
  const char* name;
  bool indoors;
  int layer;  // 1 floor, 2 wall, 3 object, 4 occupancy
  int value;
  bool blocks;
};

const std::vector<BlockCase> kBlocks = {
    {"OutFloor0", false, 1, 0, false},
    {"OutFloor1", false, 1, 1, true},
    {"OutFloor2", false, 1, 2, true},
    {"OutFloor3", false, 1, 3, false},
    {"OutFloor128", false, 1, 128, false},
    {"OutFloor129", false, 1, 129, true},
    {"OutFloor140", false, 1, 140, true},
    {"OutFloor141", false, 1, 141, false},
    {"OutFloor144", false, 1, 144, false},
    {"OutFloor145", false, 1, 145, true},
    {"OutFloor146", false, 1, 146, true},
    {"OutFloor147", false, 1, 147, false},
    {"OutFloor240", false, 1, 240, false},
    {"OutFloor241", false, 1, 241, true},
    {"OutFloor246", false, 1, 246, true},
    {"OutFloor247", false, 1, 247, false},
    {"OutFloor256", false, 1, 256, false},
    {"OutFloor257", false, 1, 257, true},
    {"OutFloor262", false, 1, 262, true},
    {"OutFloor263", false, 1, 263, false},
    {"OutFloor272", false, 1, 272, false},
    {"OutFloor273", false, 1, 273, true},
    {"OutFloor278", false, 1, 278, true},
    {"OutFloor279", false, 1, 279, false},
    {"OutFloorBeyond480", false, 1, 500, false},
    {"OutWall481", false, 2, 481, true},
    {"OutOpenDoorWall533", false, 2, 533, true},
    {"OutObject929", false, 3, 929, true},
    {"OutObject1016", false, 3, 1016, true},
    {"OutObject1017", false, 3, 1017, false},
    {"OutObject1018", false, 3, 1018, true},
    {"OutOccupied", false, 4, 5, true},
    {"OutVehicleBody", false, 4, 211, true},
    {"InFloorNotAsked", true, 1, 1, false},
    {"InWall481", true, 2, 481, true},
    {"InWall532", true, 2, 532, true},
    {"InDoor533", true, 2, 533, false},
    {"InDoor544", true, 2, 544, false},
    {"InWall545", true, 2, 545, true},
    {"InWall724", true, 2, 724, true},
    {"InDoor725", true, 2, 725, false},
    {"InDoor728", true, 2, 728, false},
    {"InWall729", true, 2, 729, true},
    {"InWall788", true, 2, 788, true},
    {"InDoor789", true, 2, 789, false},
    {"InDoor792", true, 2, 792, false},
    {"InWall793", true, 2, 793, true},
    {"InWall916", true, 2, 916, true},
    {"InDoor917", true, 2, 917, false},
    {"InDoor919", true, 2, 919, false},
    {"InWall920", true, 2, 920, true},
    {"InWall928", true, 2, 928, true},
    {"InObject1017", true, 3, 1017, true},
    {"InOccupied", true, 4, 7, true},
    // Values past 16 bits test as they stand, not as their low bits.
    {"OutFloorPast16BitsLowBitsBlocked", false, 1, 65536 + 2, false},
    {"OutWallPast16BitsLowBitsZero", false, 2, 65536, true},
    {"OutObjectPast16BitsLowBits1017", false, 3, 65536 + 1017, true},
    {"OutObjectNegative", false, 3, -5, false},
    {"InWallPast16BitsLowBitsAWall", true, 2, 65536 + 481, false},
    {"InOccupiedPast16BitsLowBitsZero", true, 4, 65536, true},
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class BlockTest : public MovementTest, public ::testing::WithParamInterface<BlockCase> {};

// Both widths of the blocked test, where the processor has the wider one.
struct LaneWidths {
  template <class Check>
  static void each(Check check) {
    for (const bool wide : {true, false}) {
      SCOPED_TRACE(wide ? "wide lanes" : "narrow lanes");
      lanes::wideAllowed() = wide;
      check();
    }
    lanes::wideAllowed() = true;
  }
};

// A full column of the cell splits the grid in two.
TEST_P(BlockTest, AColumnOfTheCellSplitsTheGrid) {
  const BlockCase& bc = GetParam();
  player_->building = bc.indoors ? BBEACHRESORT : SVSTAR;
  TileMap::Layer* layers[] = {&map_->tileMapLayer1, &map_->tileMapLayer2, &map_->tileMapLayer3, &map_->tileMapLayer4};
  for (int y = 0; y < TOTALTILEROW; ++y) (*layers[bc.layer - 1])[y][30] = bc.value;
  LaneWidths::each([&] { EXPECT_EQ(map_->findPath(10, 10, 10, 50), !bc.blocks); });
}

INSTANTIATE_TEST_SUITE_P(PathFinder, BlockTest, ::testing::ValuesIn(kBlocks),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The wavefront, cell for cell ---

// The sweeps exactly as the game describes them: 61 full passes in place.
TileMap::Layer plainSweeps(const TileMap& m, bool outdoors, int sy, int sx, int ty, int tx) {
  TileMap::Layer g{};
  for (int y = 0; y < TOTALTILEROW; ++y) {
    for (int x = 0; x < TOTALTILECOL; ++x) {
      const int f = m.tileMapLayer1[y][x], w = m.tileMapLayer2[y][x], o = m.tileMapLayer3[y][x],
                c = m.tileMapLayer4[y][x];
      bool blocked;
      if (outdoors)
        blocked = (f >= 1 && f <= 2) || (f >= 129 && f <= 140) || (f >= 145 && f <= 146) || (f >= 241 && f <= 246) ||
                  (f >= 257 && f <= 262) || (f >= 273 && f <= 278) || w != 0 || (o >= 1 && o != 1017) || c != 0;
      else
        blocked = (w >= 481 && w <= 532) || (w >= 545 && w <= 724) || (w >= 729 && w <= 788) ||
                  (w >= 793 && w <= 916) || (w >= 920 && w <= 928) || o != 0 || c != 0;
      g[y][x] = blocked ? 1000 : -1;
    }
  }
  g[sy][sx] = -1;
  g[ty][tx] = 0;
  for (int sweep = 0; sweep < 61; ++sweep)
    for (int y = 0; y < TOTALTILEROW; ++y)
      for (int x = 0; x < TOTALTILECOL; ++x) {
        if (g[y][x] < 0 || g[y][x] == 1000) continue;
        for (int ny = y - 1; ny <= y + 1; ++ny)
          for (int nx = x - 1; nx <= x + 1; ++nx)
            if (TileMap::onGrid(ny, nx) && g[ny][nx] == -1) g[ny][nx] = g[y][x] + 1;
      }
  return g;
}

TEST_F(MovementTest, WavefrontMatchesThePlainSweeps) {
  std::mt19937 rng(20040101);
  for (int round = 0; round < 60; ++round) {
    map_->flushTileMap();
    const bool outdoors = round % 2 == 0;
    player_->building = outdoors ? SVPORT : BBEACHRESORT;
    const int density = 5 + round % 40;  // percent
    for (int y = 0; y < TOTALTILEROW; ++y)
      for (int x = 0; x < TOTALTILECOL; ++x) {
        if (static_cast<int>(rng() % 100) >= density) continue;
        switch (rng() % 4) {
          case 0:
            map_->tileMapLayer1[y][x] = 145;
            break;
          case 1:
            map_->tileMapLayer2[y][x] = 481 + static_cast<int>(rng() % 448);
            break;
          case 2:
            map_->tileMapLayer3[y][x] = 1017;
            break;
          default:
            map_->tileMapLayer4[y][x] = 8;
            break;
        }
      }
    const int sy = static_cast<int>(rng() % 30), sx = static_cast<int>(rng() % 60);
    const int ty = static_cast<int>(rng() % 30), tx = static_cast<int>(rng() % 60);
    const TileMap::Layer want = plainSweeps(*map_, outdoors, sy, sx, ty, tx);
    LaneWidths::each([&] {
      const bool reached = map_->findPath(sy, sx, ty, tx);
      EXPECT_EQ(reached, want[sy][sx] != -1) << "round " << round;
      EXPECT_EQ(map_->tileMapPath, want) << "round " << round;
    });
  }
}

// --- The route, entry for entry, against the plain rules ---

// The descent exactly as the game describes it, from counts of the plain
// sweeps: from the source, the first neighbour with a lower count in the
// order the target's side picks; a corner with one side shut goes round by
// the open side.
Arrays plainRoute(const TileMap::Layer& g, int sy, int sx, int ty, int tx) {
  struct Step {
    int dir, dy, dx;
  };
  const Step n{N, -1, 0}, e{E, 0, 1}, s{S, 1, 0}, w{W, 0, -1}, ne{NE, -1, 1}, se{SE, 1, 1}, sw{SW, 1, -1},
      nw{NW, -1, -1};
  std::array<Step, 8> order;
  if (sx == tx)
    order = sy > ty ? std::array<Step, 8>{n, e, s, w, ne, se, sw, nw} : std::array<Step, 8>{s, w, n, e, sw, nw, ne, se};
  else if (sy == ty)
    order = sx < tx ? std::array<Step, 8>{e, s, w, n, se, sw, nw, ne} : std::array<Step, 8>{w, n, e, s, nw, ne, se, sw};
  else if (sy > ty)
    order = sx < tx ? std::array<Step, 8>{n, e, s, w, ne, se, sw, nw} : std::array<Step, 8>{w, n, e, s, nw, ne, se, sw};
  else
    order = sx < tx ? std::array<Step, 8>{e, s, w, n, se, sw, nw, ne} : std::array<Step, 8>{s, w, n, e, sw, nw, ne, se};
  const auto at = [&](int y, int x) { return TileMap::onGrid(y, x) ? g[y][x] : -1; };
  Arrays a;
  a.y.fill(-1);
  a.x.fill(-1);
  a.dir.fill(-1);
  a.y[0] = sy;
  a.x[0] = sx;
  for (int k = 0; k <= TOTALPATH - 2; ++k) {
    if (a.y[k] == -1) continue;
    const int y = a.y[k], x = a.x[k], c = g[y][x];
    const Step* taken = nullptr;
    for (const Step& st : order)
      if (at(y + st.dy, x + st.dx) != -1 && at(y + st.dy, x + st.dx) < c) {
        taken = &st;
        break;
      }
    if (!taken) {
      if (k > 0) a.dir[k] = a.dir[k - 1];
      continue;
    }
    const bool diagonal = taken->dy != 0 && taken->dx != 0;
    const bool vShut = diagonal && at(y + taken->dy, x) == 1000, hShut = diagonal && at(y, x + taken->dx) == 1000;
    if (vShut == hShut) {
      a.dir[k] = taken->dir;
      a.y[k + 1] = y + taken->dy;
      a.x[k + 1] = x + taken->dx;
      continue;
    }
    const int vertical = taken->dy < 0 ? N : S, horizontal = taken->dx > 0 ? E : W;
    a.dir[k] = vShut ? horizontal : vertical;
    a.y[k + 1] = vShut ? y : y + taken->dy;
    a.x[k + 1] = vShut ? x + taken->dx : x;
    ++k;
    a.dir[k] = vShut ? vertical : horizontal;
    if (k + 1 < TOTALPATH) {
      a.y[k + 1] = y + taken->dy;
      a.x[k + 1] = x + taken->dx;
    }
  }
  return a;
}

struct SameRouteCase {
  const char* name;
  bool indoors;
  int density;  // percent of cells given something that may block; 0: an open grid
  unsigned seed;
  int sourceY, sourceX, targetY, targetX;
};

const std::vector<SameRouteCase> kSameRoutes = {
    {"OpenCornerToCorner", false, 0, 1, 0, 0, 29, 59},
    {"OpenCornerToCornerBack", false, 0, 1, 29, 59, 0, 0},
    {"OpenAcrossTheOtherDiagonal", false, 0, 1, 29, 0, 0, 59},
    {"OpenStraightAlongARow", false, 0, 1, 14, 2, 14, 57},
    {"OpenStraightUpAColumn", true, 0, 1, 28, 30, 1, 30},
    {"SparseOutdoors", false, 8, 11, 3, 4, 26, 55},
    {"SparseIndoors", true, 8, 12, 25, 50, 2, 3},
    {"BusyOutdoors", false, 25, 13, 0, 59, 29, 0},
    {"BusyIndoors", true, 25, 14, 15, 0, 15, 59},
    {"DenseOutdoors", false, 40, 15, 10, 10, 20, 50},
    {"DenseIndoors", true, 40, 16, 5, 30, 25, 31},
    {"NearTheTopEdge", false, 20, 17, 0, 5, 0, 54},
    {"NearTheBottomEdge", true, 20, 18, 29, 54, 29, 5},
};

void PrintTo(const SameRouteCase& c, std::ostream* os) { *os << c.name; }

class SameRouteTest : public MovementTest, public ::testing::WithParamInterface<SameRouteCase> {};

// The same route as the plain rules give, entry for entry, on grids of every
// kind: open, sparse, busy and dense, indoors and out (a target on a blocked
// cell included, as the random fill may put one there).
TEST_P(SameRouteTest, TheRouteIsThePlainRulesRoute) {
  const SameRouteCase& rc = GetParam();
  player_->building = rc.indoors ? BBEACHRESORT : SVPORT;
  std::mt19937 rng(rc.seed);
  for (int y = 0; y < TOTALTILEROW; ++y)
    for (int x = 0; x < TOTALTILECOL; ++x) {
      if (static_cast<int>(rng() % 100) >= rc.density) continue;
      switch (rng() % 5) {
        case 0:
          map_->tileMapLayer1[y][x] = 129 + static_cast<int>(rng() % 20);  // water and the floors beside it
          break;
        case 1:
          map_->tileMapLayer2[y][x] = 481 + static_cast<int>(rng() % 448);  // walls and open doors
          break;
        case 2:
          map_->tileMapLayer3[y][x] = 1010 + static_cast<int>(rng() % 12);  // objects round 1017
          break;
        case 3:
          map_->tileMapLayer4[y][x] = 8;
          break;
        default:
          map_->tileMapLayer2[y][x] = 481;
          break;
      }
    }
  const TileMap::Layer counts = plainSweeps(*map_, !rc.indoors, rc.sourceY, rc.sourceX, rc.targetY, rc.targetX);
  const bool reachable = counts[rc.sourceY][rc.sourceX] != -1;
  map_->pathWayY.fill(7);  // a route that is not found leaves the last one
  EXPECT_EQ(map_->findPath(rc.sourceY, rc.sourceX, rc.targetY, rc.targetX), reachable);
  EXPECT_EQ(map_->tileMapPath, counts);
  if (!reachable) {
    EXPECT_EQ(map_->pathWayY[0], 7);
    return;
  }
  const Arrays want = plainRoute(counts, rc.sourceY, rc.sourceX, rc.targetY, rc.targetX);
  EXPECT_EQ(map_->pathWayY, want.y);
  EXPECT_EQ(map_->pathWayX, want.x);
  EXPECT_EQ(map_->pathWayDir, want.dir);
}

INSTANTIATE_TEST_SUITE_P(PathFinder, SameRouteTest, ::testing::ValuesIn(kSameRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

// Every route on a random grid: each entry one move from the last by its
// direction, no blocked cell entered but the target, no corner cut.
TEST_F(MovementTest, RandomRoutesStepCellByCellAndCutNoCorner) {
  std::mt19937 rng(7);
  int found = 0;
  for (int round = 0; round < 200; ++round) {
    map_->flushTileMap();
    for (int y = 0; y < TOTALTILEROW; ++y)
      for (int x = 0; x < TOTALTILECOL; ++x)
        if (rng() % 100 < 25) map_->tileMapLayer2[y][x] = 481;
    const int sy = static_cast<int>(rng() % 30), sx = static_cast<int>(rng() % 60);
    const int ty = std::clamp(sy + static_cast<int>(rng() % 21) - 10, 0, 29);
    const int tx = std::clamp(sx + static_cast<int>(rng() % 41) - 20, 0, 59);
    if (!map_->findPath(sy, sx, ty, tx)) continue;
    ++found;
    const auto wall = [&](int y, int x) { return !(y == sy && x == sx) && map_->tileMapLayer2[y][x] != 0; };
    int last = 0;
    while (last + 1 < TOTALPATH && map_->pathWayY[last + 1] != -1) ++last;
    for (int k = 0; k < last; ++k) {
      const int y = map_->pathWayY[k], x = map_->pathWayX[k];
      const int ny = map_->pathWayY[k + 1], nx = map_->pathWayX[k + 1];
      const int dy = ny - y, dx = nx - x;
      static const int kDy[] = {0, -1, 0, 1, 0, -1, 1, 1, -1}, kDx[] = {0, 0, 1, 0, -1, 1, 1, -1, -1};
      const int d = map_->pathWayDir[k];
      ASSERT_TRUE(d >= 1 && d <= 8) << "round " << round << " entry " << k;
      ASSERT_EQ(dy, kDy[d]) << "round " << round << " entry " << k;
      ASSERT_EQ(dx, kDx[d]) << "round " << round << " entry " << k;
      if (!(ny == ty && nx == tx)) {
        EXPECT_FALSE(wall(ny, nx)) << "round " << round << " entry " << k + 1;
      }
      if (dy != 0 && dx != 0) {
        EXPECT_EQ(wall(y + dy, x), wall(y, x + dx)) << "round " << round << " entry " << k;
      }
    }
    if (last < TOTALPATH - 1) {
      EXPECT_EQ(map_->pathWayY[last], ty) << "round " << round;
      EXPECT_EQ(map_->pathWayX[last], tx) << "round " << round;
    }
    for (int k = last + 1; k < TOTALPATH; ++k) EXPECT_EQ(map_->pathWayDir[k], -1);
  }
  EXPECT_GT(found, 100);
}

}  // namespace
}  // namespace sv::movement_test
