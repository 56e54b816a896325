// The walking route: a wavefront of step counts spread from the target over
// the whole grid, then a descent from the source along falling counts.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <climits>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {

namespace {

constexpr int kBlocked = 1000;  // counts stay far below it
constexpr int kUnreached = -1;
constexpr int kRows = TOTALTILEROW + 2;  // a rim row above and below
constexpr int kStride = 64;              // a rim column each side, then spare
static_assert(TOTALTILECOL + 2 <= kStride, "a row of the grid and its rim fit one word");
using Counts = std::array<std::int32_t, kRows * kStride>;

constexpr std::size_t cell(int y, int x) { return static_cast<std::size_t>((y + 1) * kStride + x + 1); }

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

// Which cells of a row block: each cell written as kUnreached or kBlocked,
// and the open ones returned as bits 1 to 60. Plain arithmetic on unsigned
// ranges, with no early outs, four cells at a time where the processor can.
struct RowLayers {
  const std::int32_t *floor, *wall, *object, *occupant;
};

#if defined(__SSE2__)
inline __m128i load4(const std::int32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
// v - lo < count, unsigned, as a signed compare with both sides shifted by 2^31.
inline __m128i within4(__m128i v, std::int32_t lo, std::int32_t count) {
  const __m128i sign = _mm_set1_epi32(INT32_MIN);
  return _mm_cmplt_epi32(_mm_xor_si128(_mm_sub_epi32(v, _mm_set1_epi32(lo)), sign),
                         _mm_xor_si128(_mm_set1_epi32(count), sign));
}
inline __m128i nonZero4(__m128i v) {
  return _mm_xor_si128(_mm_cmpeq_epi32(v, _mm_setzero_si128()), _mm_set1_epi32(-1));
}
#endif

constexpr bool within(std::int32_t v, std::uint32_t lo, std::uint32_t count) {
  return static_cast<std::uint32_t>(v) - lo < count;
}

bool outdoorBlocked(std::int32_t f, std::int32_t w, std::int32_t o, std::int32_t c) {
  return within(f, 1, 2) | within(f, 129, 12) | within(f, 145, 2) | within(f, 241, 6) | within(f, 257, 6) |
         within(f, 273, 6) | (w != 0) | within(o, 1, 1016) | (o >= 1018) | (c != 0);
}

// Indoors the open-door walls let the route through; the floor is not asked.
bool indoorBlocked(std::int32_t w, std::int32_t o, std::int32_t c) {
  return within(w, 481, 52) | within(w, 545, 180) | within(w, 729, 60) | within(w, 793, 124) | within(w, 920, 9) |
         (o != 0) | (c != 0);
}

std::uint64_t blockRow(const RowLayers& in, bool outdoors, std::int32_t* out) {
  std::uint64_t open = 0;
  int x = 0;
#if defined(__SSE2__)
  const __m128i spread = _mm_set1_epi32(kBlocked - kUnreached), base = _mm_set1_epi32(kUnreached);
  for (; x + 4 <= TOTALTILECOL; x += 4) {
    const __m128i w = load4(in.wall + x), o = load4(in.object + x), c = load4(in.occupant + x);
    __m128i blocked;
    if (outdoors) {
      const __m128i f = load4(in.floor + x);
      blocked = _mm_or_si128(_mm_or_si128(within4(f, 1, 2), within4(f, 129, 12)),
                             _mm_or_si128(within4(f, 145, 2), within4(f, 241, 6)));
      blocked = _mm_or_si128(blocked, _mm_or_si128(within4(f, 257, 6), within4(f, 273, 6)));
      blocked = _mm_or_si128(blocked, _mm_or_si128(nonZero4(w), within4(o, 1, 1016)));
      blocked = _mm_or_si128(blocked, _mm_cmpgt_epi32(o, _mm_set1_epi32(1017)));
    } else {
      blocked = _mm_or_si128(_mm_or_si128(within4(w, 481, 52), within4(w, 545, 180)),
                             _mm_or_si128(within4(w, 729, 60), within4(w, 793, 124)));
      blocked = _mm_or_si128(blocked, _mm_or_si128(within4(w, 920, 9), nonZero4(o)));
    }
    blocked = _mm_or_si128(blocked, nonZero4(c));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_add_epi32(_mm_and_si128(blocked, spread), base));
    const auto shut = static_cast<std::uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(blocked)));
    open |= (~shut & 0xf) << (x + 1);
  }
#endif
  for (; x < TOTALTILECOL; ++x) {
    const bool blocked = outdoors ? outdoorBlocked(in.floor[x], in.wall[x], in.object[x], in.occupant[x])
                                  : indoorBlocked(in.wall[x], in.object[x], in.occupant[x]);
    out[x] = blocked ? kBlocked : kUnreached;
    open |= std::uint64_t{!blocked} << (x + 1);
  }
  return open;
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

  // The grid with a rim of off-grid cells round it, one 64-bit word a row:
  // a cell's eight neighbours are always there to read, and the cells still
  // open on a row are one word of bits.
  // Only the rim is filled here: every grid cell is written by its row below,
  // and the spare columns past the east rim are never read.
  Counts count;
  std::fill_n(count.begin(), kStride, kUnreached);  // the rim reads as never reached, as off the grid always did
  std::fill_n(&count[static_cast<std::size_t>((kRows - 1) * kStride)], kStride, kUnreached);
  for (int r = 1; r < kRows - 1; ++r) {
    count[static_cast<std::size_t>(r * kStride)] = kUnreached;
    count[static_cast<std::size_t>(r * kStride + TOTALTILECOL + 1)] = kUnreached;
  }
  std::array<std::uint64_t, kRows> open{};
  const bool outdoors = myPlayer->building < BBEACHRESORT;
  for (int y = 0; y < TOTALTILEROW; ++y) {
    const RowLayers in{tileMapLayer1[y].data(), tileMapLayer2[y].data(), tileMapLayer3[y].data(),
                       tileMapLayer4[y].data()};
    open[static_cast<std::size_t>(y + 1)] = blockRow(in, outdoors, &count[cell(y, 0)]);
  }
  const auto bit = [](int x) { return std::uint64_t{1} << (x + 1); };
  count[cell(sourceY, sourceX)] = kUnreached;  // the player's own mark never blocks
  open[static_cast<std::size_t>(sourceY + 1)] |= bit(sourceX);
  count[cell(targetY, targetX)] = 0;  // a target on a wall or a creature is still reached
  open[static_cast<std::size_t>(targetY + 1)] &= ~bit(targetX);

  // The wavefront: TOTALPATH + 1 sweeps, rows top to bottom, columns left to
  // right, changing the grid in place. A cell spreads once, on its first visit
  // after it got its count, and never again (its open neighbours are all
  // filled by then). So only those visits are made: a cell filled after the
  // scan point (to its east, or on the row below) is visited later in the
  // same sweep, one filled before it waits for the next sweep. The counts are
  // those of the full sweeps, cell for cell.
  //
  // A row's visits of one sweep are taken together. Those waiting when the
  // scan reaches the row run on east through the open cells after them, each
  // one more than the last. An open cell of the rows above and below, and one
  // just west of a visit, takes its count from the first visit next to it,
  // which is the westmost.
  // Two row sets taken in turn: a sweep clears every row of `now` it reads, so
  // it leaves that set empty, ready to gather the sweep after next.
  std::array<std::uint64_t, kRows> nowRows{}, nextRows{};
  std::uint64_t* now = nowRows.data();
  std::uint64_t* next = nextRows.data();
  now[static_cast<std::size_t>(targetY + 1)] = bit(targetX);
  const auto rowOf = [&count](int r) { return &count[static_cast<std::size_t>(r * kStride)]; };
  int first = targetY + 1;  // the top row with a visit waiting
  for (int sweep = 0; sweep < TOTALPATH + 1; ++sweep) {
    std::uint64_t anyNext = 0;
    for (int r = first; r <= TOTALTILEROW; ++r) {
      const std::uint64_t waiting = now[static_cast<std::size_t>(r)];
      if (waiting == 0) continue;
      now[static_cast<std::size_t>(r)] = 0;
      std::uint64_t& here = open[static_cast<std::size_t>(r)];
      // The runs east: each starts on the open cell just after a visit.
      const std::uint64_t starts = (waiting << 1) & here;
      const std::uint64_t runs = ((here + starts) ^ here) & here;
      std::int32_t* row = rowOf(r);
      for (std::uint64_t m = runs; m != 0; m &= m - 1) {
        const int c = std::countr_zero(m);
        row[c] = row[c - 1] + 1;
      }
      const std::uint64_t visits = waiting | runs;
      const std::uint64_t west = here & ~runs & (visits >> 1);
      here &= ~(runs | west);
      const std::uint64_t beside = visits | (visits << 1) | (visits >> 1);
      std::uint64_t& up = open[static_cast<std::size_t>(r - 1)];
      std::uint64_t& down = open[static_cast<std::size_t>(r + 1)];
      const std::uint64_t above = up & beside, below = down & beside;
      // One pass over the three rows' new cells, so the loop's length varies
      // once per row rather than three times. A cell just west of a visit
      // counts one more than that visit; one above or below, one more than
      // the westmost visit beside it. Only visits are read and they are not
      // among the cells written, so the order of the writes does not matter.
      std::int32_t* rowUp = rowOf(r - 1);
      std::int32_t* rowDown = rowOf(r + 1);
      for (std::uint64_t m = west | above | below; m != 0; m &= m - 1) {
        const int c = std::countr_zero(m);
        const std::int32_t fromBeside = row[c - 1 + std::countr_zero((visits >> (c - 1)) & 7)] + 1;
        const std::uint64_t b = std::uint64_t{1} << c;
        row[c] = (west & b) != 0 ? row[c + 1] + 1 : row[c];
        rowUp[c] = (above & b) != 0 ? fromBeside : rowUp[c];
        rowDown[c] = (below & b) != 0 ? fromBeside : rowDown[c];
      }
      up &= ~above;
      down &= ~below;
      next[static_cast<std::size_t>(r - 1)] |= above;
      next[static_cast<std::size_t>(r)] |= west;
      now[static_cast<std::size_t>(r + 1)] |= below;
      anyNext |= above | west;
    }
    if (anyNext == 0) break;  // nothing left to spread: the remaining sweeps change nothing
    first = 1;
    while (first <= TOTALTILEROW && next[static_cast<std::size_t>(first)] == 0) ++first;
    std::swap(now, next);
  }

  Layer& grid = tileMapPath;
  for (int y = 0; y < TOTALTILEROW; ++y)
    std::copy_n(&count[cell(y, 0)], TOTALTILECOL, grid[static_cast<std::size_t>(y)].begin());

  if (count[cell(sourceY, sourceX)] == kUnreached) {
    pathPossible = false;
    return pathPossible;
  }
  pathPossible = true;

  pathWayY.fill(-1);
  pathWayX.fill(-1);
  pathWayDir.fill(-1);
  pathWayY[0] = sourceY;
  pathWayX[0] = sourceX;
  // Off the grid is the rim, never reached.
  const auto at = [&count](int y, int x) { return count[cell(y, x)]; };
  for (int k = 0; k <= TOTALPATH - 2; ++k) {
    if (pathWayY[k] == -1) continue;
    const int y = pathWayY[k], x = pathWayX[k];
    const int c = at(y, x);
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
