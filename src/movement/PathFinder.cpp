// The walking route: a wavefront of step counts spread from the target over
// the whole grid, then a descent from the source along falling counts.
#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define SV_PATH_AVX2 1
#endif

#include "platform/core/Lanes.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {

namespace {

constexpr int kBlocked = 1000;  // counts stay far below it
constexpr int kUnreached = -1;
constexpr int kRows = TOTALTILEROW + 2;  // a rim row above and below
constexpr int kStride = 64;              // a rim column each side, then spare
static_assert(TOTALTILECOL + 2 <= kStride, "a row of the grid and its rim fit one word");
static_assert(kRows <= 32, "a set of rows fits one 32-bit word");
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
// ranges, with no early outs, eight cells at a time where the processor can.
struct RowLayers {
  const std::int32_t *floor, *wall, *object, *occupant;
};

#if defined(__SSE2__)
// The tests run on 16-bit lanes. Packing saturates, and every range that
// blocks lies well inside 16 bits, so a value beyond them tests as it would
// in full: it keeps its sign, stays non-zero and stays out of every range.
inline __m128i load4(const std::int32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline __m128i load8(const std::int32_t* p) { return _mm_packs_epi32(load4(p), load4(p + 4)); }
inline __m128i either8(const std::int32_t* a, const std::int32_t* b) {
  return _mm_packs_epi32(_mm_or_si128(load4(a), load4(b)), _mm_or_si128(load4(a + 4), load4(b + 4)));
}
inline __m128i zero8(__m128i v) { return _mm_cmpeq_epi16(v, _mm_setzero_si128()); }
// v - lo < count, unsigned: the difference saturated down by count - 1 is zero.
inline __m128i within8(__m128i v, std::int16_t lo, std::int16_t count) {
  return zero8(
      _mm_subs_epu16(_mm_sub_epi16(v, _mm_set1_epi16(lo)), _mm_set1_epi16(static_cast<std::int16_t>(count - 1))));
}

template <bool Outdoors>
__m128i blocked8(const RowLayers& in, int x) {
  if constexpr (Outdoors) {
    const __m128i f = load8(in.floor + x), o = load8(in.object + x);
    const __m128i floor = _mm_or_si128(_mm_or_si128(within8(f, 1, 2), within8(f, 129, 12)),
                                       _mm_or_si128(within8(f, 145, 2), within8(f, 241, 6)));
    const __m128i more = _mm_or_si128(within8(f, 257, 6), within8(f, 273, 6));
    const __m128i object =
        _mm_andnot_si128(_mm_cmpeq_epi16(o, _mm_set1_epi16(1017)), _mm_cmpgt_epi16(o, _mm_setzero_si128()));
    const __m128i something = _mm_andnot_si128(zero8(either8(in.wall + x, in.occupant + x)), _mm_set1_epi16(-1));
    return _mm_or_si128(_mm_or_si128(floor, more), _mm_or_si128(object, something));
  } else {
    const __m128i w = load8(in.wall + x);
    const __m128i wall = _mm_or_si128(_mm_or_si128(within8(w, 481, 52), within8(w, 545, 180)),
                                      _mm_or_si128(within8(w, 729, 60), within8(w, 793, 124)));
    const __m128i something = _mm_andnot_si128(zero8(either8(in.object + x, in.occupant + x)), _mm_set1_epi16(-1));
    return _mm_or_si128(_mm_or_si128(wall, within8(w, 920, 9)), something);
  }
}
#endif

#ifdef SV_PATH_AVX2
// The same tests sixteen cells at a time, for processors that have the wider
// lanes (asked at run time, so the build needs no machine flags). Packing
// works within each half of a register, so the lanes hold cells 0-3, 8-11,
// 4-7 and 12-15; unpacking puts them back in order.
namespace avx2 {

#define SV_AVX2 __attribute__((target("avx2")))

SV_AVX2 inline __m256i load8(const std::int32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
SV_AVX2 inline __m256i load16(const std::int32_t* p) { return _mm256_packs_epi32(load8(p), load8(p + 8)); }
SV_AVX2 inline __m256i either16(const std::int32_t* a, const std::int32_t* b) {
  return _mm256_packs_epi32(_mm256_or_si256(load8(a), load8(b)), _mm256_or_si256(load8(a + 8), load8(b + 8)));
}
SV_AVX2 inline __m256i zero16(__m256i v) { return _mm256_cmpeq_epi16(v, _mm256_setzero_si256()); }
SV_AVX2 inline __m256i within16(__m256i v, std::int16_t lo, std::int16_t count) {
  return zero16(_mm256_subs_epu16(_mm256_sub_epi16(v, _mm256_set1_epi16(lo)),
                                  _mm256_set1_epi16(static_cast<std::int16_t>(count - 1))));
}

template <bool Outdoors>
SV_AVX2 inline __m256i blocked16(const RowLayers& in, int x) {
  if constexpr (Outdoors) {
    const __m256i f = load16(in.floor + x), o = load16(in.object + x);
    const __m256i floor = _mm256_or_si256(_mm256_or_si256(within16(f, 1, 2), within16(f, 129, 12)),
                                          _mm256_or_si256(within16(f, 145, 2), within16(f, 241, 6)));
    const __m256i more = _mm256_or_si256(within16(f, 257, 6), within16(f, 273, 6));
    const __m256i object = _mm256_andnot_si256(_mm256_cmpeq_epi16(o, _mm256_set1_epi16(1017)),
                                               _mm256_cmpgt_epi16(o, _mm256_setzero_si256()));
    const __m256i something =
        _mm256_andnot_si256(zero16(either16(in.wall + x, in.occupant + x)), _mm256_set1_epi16(-1));
    return _mm256_or_si256(_mm256_or_si256(floor, more), _mm256_or_si256(object, something));
  } else {
    const __m256i w = load16(in.wall + x);
    const __m256i wall = _mm256_or_si256(_mm256_or_si256(within16(w, 481, 52), within16(w, 545, 180)),
                                         _mm256_or_si256(within16(w, 729, 60), within16(w, 793, 124)));
    const __m256i something =
        _mm256_andnot_si256(zero16(either16(in.object + x, in.occupant + x)), _mm256_set1_epi16(-1));
    return _mm256_or_si256(_mm256_or_si256(wall, within16(w, 920, 9)), something);
  }
}

template <bool Outdoors>
SV_AVX2 std::uint64_t blockRow(const RowLayers& in, std::int32_t* out) {
  static_assert(TOTALTILECOL % 4 == 0 && TOTALTILECOL >= 16);
  const __m256i spread = _mm256_set1_epi32(kBlocked - kUnreached), base = _mm256_set1_epi32(kUnreached);
  std::uint64_t open = 0;
  for (int x = 0;; x += 16) {
    x = std::min(x, TOTALTILECOL - 16);
    const __m256i blocked = blocked16<Outdoors>(in, x);
    const __m256i first = _mm256_unpacklo_epi16(blocked, blocked), second = _mm256_unpackhi_epi16(blocked, blocked);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_add_epi32(_mm256_and_si256(first, spread), base));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x + 8),
                        _mm256_add_epi32(_mm256_and_si256(second, spread), base));
    const auto shut = static_cast<std::uint64_t>(_mm256_movemask_ps(_mm256_castsi256_ps(first))) |
                      static_cast<std::uint64_t>(_mm256_movemask_ps(_mm256_castsi256_ps(second))) << 8;
    open |= (~shut & 0xffff) << (x + 1);
    if (x == TOTALTILECOL - 16) break;
  }
  return open;
}

#undef SV_AVX2

}  // namespace avx2
#endif

#if !defined(__SSE2__)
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

#endif

template <bool Outdoors>
std::uint64_t blockRow(const RowLayers& in, std::int32_t* out) {
#ifdef SV_PATH_AVX2
  if (lanes::wide()) return avx2::blockRow<Outdoors>(in, out);
#endif
  std::uint64_t open = 0;
#if defined(__SSE2__)
  static_assert(TOTALTILECOL % 4 == 0 && TOTALTILECOL >= 8);
  const __m128i spread = _mm_set1_epi32(kBlocked - kUnreached), base = _mm_set1_epi32(kUnreached);
  // Eight at a time; the last eight overlap the ones before when the row is
  // not a multiple of eight, and write the same.
  for (int x = 0;; x += 8) {
    x = std::min(x, TOTALTILECOL - 8);
    const __m128i blocked = blocked8<Outdoors>(in, x);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                     _mm_add_epi32(_mm_and_si128(_mm_unpacklo_epi16(blocked, blocked), spread), base));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 4),
                     _mm_add_epi32(_mm_and_si128(_mm_unpackhi_epi16(blocked, blocked), spread), base));
    const auto shut = static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_packs_epi16(blocked, blocked)) & 0xff);
    open |= (~shut & 0xff) << (x + 1);
    if (x == TOTALTILECOL - 8) break;
  }
#else
  for (int x = 0; x < TOTALTILECOL; ++x) {
    const bool blocked = Outdoors ? outdoorBlocked(in.floor[x], in.wall[x], in.object[x], in.occupant[x])
                                  : indoorBlocked(in.wall[x], in.object[x], in.occupant[x]);
    out[x] = blocked ? kBlocked : kUnreached;
    open |= std::uint64_t{!blocked} << (x + 1);
  }
#endif
  return open;
}

// The wavefront: TOTALPATH + 1 sweeps, rows top to bottom, columns left to
// right, changing the grid in place. A cell spreads once, on its first visit
// after it got its count, and never again (its open neighbours are all filled
// by then). So only those visits are made: a cell filled after the scan point
// (to its east, or on the row below) is visited later in the same sweep, one
// filled before it waits for the next sweep. The counts are those of the full
// sweeps, cell for cell.
//
// A row's visits of one sweep are taken together. Those waiting when the scan
// reaches the row run on east through the open cells after them, each one
// more than the last. An open cell of the rows above and below, and one just
// west of a visit, takes its count from the first visit next to it, which is
// the westmost.
//
// Which cells a visit fills is worked out on the bit rows alone, and the scan
// carries the rows about it in registers from one row to the next instead of
// reading back what the row before just wrote. `open` holds the cells not yet
// filled and is used up; each cell's count is written once.
void spreadWave(std::array<std::uint64_t, kRows>& open, int targetY, int targetX, Counts& count) {
  // The visits waiting for each row from the sweep before; a row's entry is
  // read when the scan reaches it and then rewritten for the next sweep once
  // the row below has been visited.
  std::array<std::uint64_t, kRows> waitingFor{};
  waitingFor[static_cast<std::size_t>(targetY + 1)] = std::uint64_t{1} << (targetX + 1);
  std::uint32_t rows = std::uint32_t{1} << (targetY + 1);  // the rows with visits waiting
  for (int sweep = 0; sweep < TOTALPATH + 1 && rows != 0; ++sweep) {
    std::uint32_t rowsNext = 0;
    int r = std::countr_zero(rows);
    // The rows above, at and below the scan stay in registers while the
    // scan goes down row by row; `carried` are the cells the row above filled
    // in this row, visited in this same sweep.
    std::uint64_t carried = 0, westBefore = 0;
    std::uint64_t up = open[static_cast<std::size_t>(r - 1)], here = open[static_cast<std::size_t>(r)];
    for (;;) {
      const std::uint64_t waiting = waitingFor[static_cast<std::size_t>(r)] | carried;
      std::uint64_t down = open[static_cast<std::size_t>(r + 1)];
      // The runs east: each starts on the open cell just after a visit.
      const std::uint64_t starts = (waiting << 1) & here;
      const std::uint64_t runs = ((here + starts) ^ here) & here;
      const std::uint64_t visits = waiting | runs;
      const std::uint64_t west = here & ~runs & (visits >> 1);
      here &= ~(runs | west);
      const std::uint64_t beside = visits | (visits << 1) | (visits >> 1);
      const std::uint64_t above = up & beside, below = down & beside;
      up &= ~above;
      down &= ~below;
      open[static_cast<std::size_t>(r - 1)] = up;
      const std::uint64_t nextAbove = westBefore | above;  // the row above's visits of the next sweep
      waitingFor[static_cast<std::size_t>(r - 1)] = nextAbove;
      rowsNext |= static_cast<std::uint32_t>(nextAbove != 0) << (r - 1);

      const int base = r * kStride;
      const auto fill = [&count](int to, int from) {
        count[static_cast<std::size_t>(to)] = count[static_cast<std::size_t>(from)] + 1;
      };
      for (std::uint64_t m = runs; m != 0; m &= m - 1) {
        const int c = std::countr_zero(m);
        fill(base + c, base + c - 1);
      }
      for (std::uint64_t m = west; m != 0; m &= m - 1) {
        const int c = std::countr_zero(m);
        fill(base + c, base + c + 1);
      }
      // A cell above or below has a visit beside it, so the three bits looked
      // at are never all clear.
      const auto westmostBeside = [visits, base](int c) {
        return base + c - 1 + __builtin_ctzll((visits >> (c - 1)) & 7);
      };
      for (std::uint64_t m = above; m != 0; m &= m - 1) {
        const int c = std::countr_zero(m);
        fill(base - kStride + c, westmostBeside(c));
      }
      for (std::uint64_t m = below; m != 0; m &= m - 1) {
        const int c = std::countr_zero(m);
        fill(base + kStride + c, westmostBeside(c));
      }

      if (below == 0 && waitingFor[static_cast<std::size_t>(r + 1)] == 0) {
        // Nothing goes on to the row below: put the rows back and go on at
        // the next row with visits waiting. The rim row below the grid is
        // never open and never waits, so the scan always ends here.
        open[static_cast<std::size_t>(r)] = here;
        open[static_cast<std::size_t>(r + 1)] = down;
        waitingFor[static_cast<std::size_t>(r)] = west;
        rowsNext |= static_cast<std::uint32_t>(west != 0) << r;
        const std::uint32_t later = rows & ~((std::uint32_t{2} << r) - 1);
        if (later == 0) break;
        r = std::countr_zero(later);
        carried = 0;
        westBefore = 0;
        up = open[static_cast<std::size_t>(r - 1)];
        here = open[static_cast<std::size_t>(r)];
        continue;
      }
      carried = below;
      westBefore = west;
      up = here;
      here = down;
      ++r;
    }
    rows = rowsNext;
  }
}

}  // namespace

bool TileMap::findPath(int sourceY, int sourceX, int targetY, int targetX) {
  currentPath = 0;
  arrivalFacing = 0;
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
    open[static_cast<std::size_t>(y + 1)] =
        outdoors ? blockRow<true>(in, &count[cell(y, 0)]) : blockRow<false>(in, &count[cell(y, 0)]);
  }
  const auto bit = [](int x) { return std::uint64_t{1} << (x + 1); };
  count[cell(sourceY, sourceX)] = kUnreached;  // the player's own mark never blocks
  open[static_cast<std::size_t>(sourceY + 1)] |= bit(sourceX);
  count[cell(targetY, targetX)] = 0;  // a target on a wall or a creature is still reached
  open[static_cast<std::size_t>(targetY + 1)] &= ~bit(targetX);

  spreadWave(open, targetY, targetX, count);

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
  // Off the grid is the rim, never reached. The tile being left stays in
  // registers from one entry to the next.
  const auto at = [&count](int y, int x) { return count[cell(y, x)]; };
  int y = sourceY, x = sourceX;
  for (int k = 0; k <= TOTALPATH - 2; ++k) {
    const int c = at(y, x);
    const Step* taken = nullptr;
    for (const Step& s : order) {
      // Unsigned, so a cell never reached (-1) is never below.
      if (static_cast<unsigned>(at(y + s.dy, x + s.dx)) < static_cast<unsigned>(c)) {
        taken = &s;
        break;
      }
    }
    if (taken == nullptr) {
      // The target: it keeps the direction that reached it, and the entries
      // after it stay empty.
      if (k > 0) pathWayDir[k] = pathWayDir[k - 1];
      break;
    }
    const int ty = y + taken->dy, tx = x + taken->dx;
    const bool diagonal = taken->dy != 0 && taken->dx != 0;
    const bool verticalShut = diagonal && at(y + taken->dy, x) == kBlocked;
    const bool horizontalShut = diagonal && at(y, x + taken->dx) == kBlocked;
    y = ty;
    x = tx;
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
    pathWayY[k + 1] = verticalShut ? ty - taken->dy : ty;
    pathWayX[k + 1] = verticalShut ? tx : tx - taken->dx;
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
