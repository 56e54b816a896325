// The walking route: a wavefront of step counts spread from the target over
// the whole grid, then a descent from the source along falling counts.
#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {

namespace {

constexpr int kBlocked = 1000;  // counts stay far below it
constexpr int kUnreached = -1;
constexpr int kCells = TOTALTILEROW * TOTALTILECOL;
constexpr int kWords = (kCells + 63) / 64;

struct Step {
  int dir, dy, dx;
};
constexpr Step kNorth{NORTH, -1, 0}, kEast{EAST, 0, 1}, kSouth{SOUTH, 1, 0}, kWest{WEST, 0, -1};
constexpr Step kNE{NORTHEAST, -1, 1}, kSE{SOUTHEAST, 1, 1}, kSW{SOUTHWEST, 1, -1}, kNW{NORTHWEST, -1, -1};

// Straight neighbours clockwise, then the diagonals clockwise, from where the
// target lies; the order decides which side of an obstacle the route takes.
using Order = std::array<Step, 8>;
constexpr Order kOrderNE{kNorth, kEast, kSouth, kWest, kNE, kSE, kSW, kNW};
constexpr Order kOrderSE{kEast, kSouth, kWest, kNorth, kSE, kSW, kNW, kNE};
constexpr Order kOrderSW{kSouth, kWest, kNorth, kEast, kSW, kNW, kNE, kSE};
constexpr Order kOrderNW{kWest, kNorth, kEast, kSouth, kNW, kNE, kSE, kSW};

const Order& chooseOrder(int sourceY, int sourceX, int targetY, int targetX) {
  if (sourceX == targetX) return sourceY > targetY ? kOrderNE : kOrderSW;
  if (sourceY == targetY) return sourceX < targetX ? kOrderSE : kOrderNW;
  if (sourceY > targetY) return sourceX < targetX ? kOrderNE : kOrderNW;
  return sourceX < targetX ? kOrderSE : kOrderSW;
}

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool outdoorBlocked(int floor, int wall, int object, int occupant) {
  if (inRange(floor, 1, 2) || inRange(floor, 129, 140) || inRange(floor, 145, 146) || inRange(floor, 241, 246) ||
      inRange(floor, 257, 262) || inRange(floor, 273, 278))
    return true;
  if (wall != 0) return true;
  if (inRange(object, 1, 1016) || object >= 1018) return true;
  return occupant != 0;
}

// Indoors the open-door walls let the route through; the floor is not asked.
bool indoorBlocked(int wall, int object, int occupant) {
  if (inRange(wall, 481, 532) || inRange(wall, 545, 724) || inRange(wall, 729, 788) || inRange(wall, 793, 916) ||
      inRange(wall, 920, 928))
    return true;
  return object != 0 || occupant != 0;
}

}  // namespace

bool TileMap::findPath(int sourceY, int sourceX, int targetY, int targetX) {
  currentPath = 0;
  if (!onGrid(sourceY, sourceX) || !onGrid(targetY, targetX)) {
    log::line("path finder: source (" + std::to_string(sourceY) + ", " + std::to_string(sourceX) + ") or target (" +
              std::to_string(targetY) + ", " + std::to_string(targetX) + ") is off the grid, no route");
    pathPossible = false;
    return pathPossible;
  }
  const Order& order = chooseOrder(sourceY, sourceX, targetY, targetX);

  const bool outdoors = myPlayer->building < BBEACHRESORT;
  Layer& count = tileMapPath;
  for (int y = 0; y < TOTALTILEROW; ++y) {
    for (int x = 0; x < TOTALTILECOL; ++x) {
      const bool blocked =
          outdoors ? outdoorBlocked(tileMapLayer1[y][x], tileMapLayer2[y][x], tileMapLayer3[y][x], tileMapLayer4[y][x])
                   : indoorBlocked(tileMapLayer2[y][x], tileMapLayer3[y][x], tileMapLayer4[y][x]);
      count[y][x] = blocked ? kBlocked : kUnreached;
    }
  }
  count[sourceY][sourceX] = kUnreached;  // the player's own mark never blocks
  count[targetY][targetX] = 0;           // a target on a wall or a creature is still reached

  // The wavefront: TOTALPATH + 1 sweeps, rows top to bottom, columns left to
  // right, changing the grid in place. A cell spreads once, on its first visit
  // after it got its count, and never again (its unreached neighbours are all
  // filled by then). So only those visits are made: a cell filled after the
  // scan point is visited later in the same sweep, one filled before it waits
  // for the next sweep. The counts are those of the full sweeps, cell for cell.
  std::array<std::uint64_t, kWords> now{}, next{};
  const auto mark = [](std::array<std::uint64_t, kWords>& set, int index) {
    set[static_cast<std::size_t>(index >> 6)] |= std::uint64_t{1} << (index & 63);
  };
  mark(now, targetY * TOTALTILECOL + targetX);
  for (int sweep = 0; sweep < TOTALPATH + 1; ++sweep) {
    bool any = false;
    for (int w = 0; w < kWords; ++w) {
      while (now[static_cast<std::size_t>(w)] != 0) {
        std::uint64_t& bits = now[static_cast<std::size_t>(w)];
        const int index = w * 64 + std::countr_zero(bits);
        bits &= bits - 1;
        const int y = index / TOTALTILECOL, x = index % TOTALTILECOL;
        const int spread = count[y][x] + 1;
        for (int ny = y - 1; ny <= y + 1; ++ny) {
          if (ny < 0 || ny >= TOTALTILEROW) continue;
          for (int nx = x - 1; nx <= x + 1; ++nx) {
            if (nx < 0 || nx >= TOTALTILECOL || count[ny][nx] != kUnreached) continue;
            count[ny][nx] = spread;
            const int n = ny * TOTALTILECOL + nx;
            if (n > index) {
              mark(now, n);
            } else {
              mark(next, n);
              any = true;
            }
          }
        }
      }
    }
    if (!any) break;  // nothing left to spread: the remaining sweeps change nothing
    now = next;
    next.fill(0);
  }

  if (count[sourceY][sourceX] == kUnreached) {
    pathPossible = false;
    return pathPossible;
  }
  pathPossible = true;

  pathWayY.fill(-1);
  pathWayX.fill(-1);
  pathWayDir.fill(-1);
  pathWayY[0] = sourceY;
  pathWayX[0] = sourceX;
  const auto at = [&count](int y, int x) { return onGrid(y, x) ? count[y][x] : kUnreached; };
  for (int k = 0; k <= TOTALPATH - 2; ++k) {
    if (pathWayY[k] == -1) continue;
    const int y = pathWayY[k], x = pathWayX[k];
    const int c = count[y][x];
    const Step* taken = nullptr;
    for (const Step& s : order) {
      const int n = at(y + s.dy, x + s.dx);
      if (n != kUnreached && n < c) {
        taken = &s;
        break;
      }
    }
    if (taken == nullptr) {
      // The target: it keeps the direction that reached it.
      if (k > 0) pathWayDir[k] = pathWayDir[k - 1];
      continue;
    }
    const int ty = y + taken->dy, tx = x + taken->dx;
    const bool diagonal = taken->dy != 0 && taken->dx != 0;
    const bool verticalShut = diagonal && at(y + taken->dy, x) == kBlocked;
    const bool horizontalShut = diagonal && at(y, x + taken->dx) == kBlocked;
    if (verticalShut == horizontalShut) {
      pathWayDir[k] = taken->dir;
      pathWayY[k + 1] = ty;
      pathWayX[k + 1] = tx;
      continue;
    }
    // One corner shut: go round it by the open side cell, so no corner is cut.
    const int vertical = taken->dy < 0 ? NORTH : SOUTH;
    const int horizontal = taken->dx > 0 ? EAST : WEST;
    pathWayDir[k] = verticalShut ? horizontal : vertical;
    pathWayY[k + 1] = verticalShut ? y : ty;
    pathWayX[k + 1] = verticalShut ? tx : x;
    ++k;
    pathWayDir[k] = verticalShut ? vertical : horizontal;
    if (k + 1 < TOTALPATH) {
      pathWayY[k + 1] = ty;
      pathWayX[k + 1] = tx;
    }
  }
  return pathPossible;
}

}  // namespace sv
