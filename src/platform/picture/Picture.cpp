#include "platform/picture/Picture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Lanes.h"
#include "platform/core/Log.h"
#include "platform/picture/PixelMath.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define SV_PICTURE_SSE2 1
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define SV_PICTURE_AVX2 1
#endif
#endif

namespace sv {
namespace {

using pixel::div255;
using pixel::mul255;

using pixel::kMaxPixels;
using pixel::kMaxSide;

constexpr std::uint32_t kAlpha = 0xff000000u;

// A copy rectangle after clipping against both pictures.
struct Span {
  int sx, sy, dx, dy, w, h;
};

// Clips `r` to the source first (a negative start moves the landing point
// with it), then the landing rectangle to the target. 64-bit maths so that
// extreme rectangles cannot overflow.
std::optional<Span> clipSpan(int srcW, int srcH, Rect r, Point dest, int dstW, int dstH) {
  long long sx = r.x, sy = r.y, w = r.w, h = r.h, dx = dest.x, dy = dest.y;
  if (w <= 0 || h <= 0) return std::nullopt;
  if (sx < 0) {
    dx -= sx;
    w += sx;
    sx = 0;
  }
  if (sy < 0) {
    dy -= sy;
    h += sy;
    sy = 0;
  }
  w = std::min(w, srcW - sx);
  h = std::min(h, srcH - sy);
  if (dx < 0) {
    sx -= dx;
    w += dx;
    dx = 0;
  }
  if (dy < 0) {
    sy -= dy;
    h += dy;
    dy = 0;
  }
  w = std::min(w, dstW - dx);
  h = std::min(h, dstH - dy);
  if (w <= 0 || h <= 0) return std::nullopt;
  return Span{static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(dx),
              static_cast<int>(dy), static_cast<int>(w),  static_cast<int>(h)};
}

// A region clipped to a w x h picture, in 64-bit so huge rectangles cannot wrap.
Rect clipRegion(Rect r, int w, int h) {
  const long long x0 = std::max<long long>(r.x, 0), y0 = std::max<long long>(r.y, 0);
  const long long x1 = std::min<long long>(static_cast<long long>(r.x) + r.w, w);
  const long long y1 = std::min<long long>(static_cast<long long>(r.y) + r.h, h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

// Alpha 0..1 as an 8-bit factor; NaN counts as invisible.
std::uint32_t alphaFactor(float alpha) {
  if (!(alpha > 0.f)) return 0;
  if (alpha >= 1.f) return 255;
  return static_cast<std::uint32_t>(std::lround(alpha * 255.f));
}

// s over an opaque d with coverage a; two channels per multiply. Exact for
// a = 0 (gives d) and a = 255 (gives s) as well.
inline std::uint32_t mixOpaque(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
  const std::uint32_t ia = 255 - a;
  std::uint32_t rb = (s & 0xff00ff) * a + (d & 0xff00ff) * ia + 0x800080;
  rb = ((rb + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
  const std::uint32_t g = div255(((s >> 8) & 0xff) * a + ((d >> 8) & 0xff) * ia);
  return kAlpha | rb | (g << 8);
}

// s (colour only, coverage a in 1..254) over d whose alpha da is in 1..254.
// Works on the exact out alpha times 255^2 so that colours are weighted
// without a rounded intermediate.
inline std::uint32_t mixOver(std::uint32_t s, std::uint32_t d, std::uint32_t a, std::uint32_t da) {
  const std::uint32_t ws = a * 255;
  const std::uint32_t wd = da * (255 - a);
  const std::uint32_t total = ws + wd;
  const std::uint32_t half = total / 2;
  const auto channel = [&](int shift) {
    return ((((s >> shift) & 0xff) * ws + ((d >> shift) & 0xff) * wd + half) / total) << shift;
  };
  return (div255(total) << 24) | channel(16) | channel(8) | channel(0);
}

// Sprites are long runs of solid and empty pixels with a few soft edges, so
// the common cases are settled four pixels at a time before any maths.
constexpr int kBlock = 4;

inline bool allSolid(const std::uint32_t* s) { return (s[0] & s[1] & s[2] & s[3]) >= kAlpha; }
inline bool allClear(const std::uint32_t* s) { return (s[0] | s[1] | s[2] | s[3]) < 0x01000000u; }

#ifdef SV_PICTURE_SSE2
// The same sums as mixOpaque, four pixels at a time on 16-bit lanes (two
// pixels' channels per register). Every intermediate stays below 65536:
// s * a + d * (255 - a) + 127 <= 255 * 255 + 127, so the lanes never wrap.
namespace sse {

// round(x / 255) given v = x + 127: floor(v / 255) is v * 0x8081 >> 23 for
// every 16-bit v, the same numbers as pixel::div255.
inline __m128i div255(__m128i v) {
  return _mm_srli_epi16(_mm_mulhi_epu16(v, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

inline __m128i bias() { return _mm_set1_epi16(127); }

// Two pixels' channels mixed by coverage a (per lane) over two opaque pixels.
inline __m128i mixHalf(__m128i s, __m128i d, __m128i a) {
  const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
  const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia));
  return div255(_mm_add_epi16(sum, bias()));
}

// Each pixel's alpha lane copied into its four lanes.
inline __m128i spreadAlpha(__m128i half) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(half, 0xff), 0xff); }

// Four source pixels over four opaque ones, each by its own alpha; times a8
// unless kFull (a8 is then 255 and the multiply would change nothing).
template <bool kFull>
inline __m128i mix4(__m128i s, __m128i d, __m128i a8) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
  __m128i aLo = spreadAlpha(sLo), aHi = spreadAlpha(sHi);
  if constexpr (!kFull) {
    aLo = div255(_mm_add_epi16(_mm_mullo_epi16(aLo, a8), bias()));
    aHi = div255(_mm_add_epi16(_mm_mullo_epi16(aHi, a8), bias()));
  }
  const __m128i lo = mixHalf(sLo, _mm_unpacklo_epi8(d, zero), aLo);
  const __m128i hi = mixHalf(sHi, _mm_unpackhi_epi8(d, zero), aHi);
  return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(kAlpha)));
}

inline __m128i load(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store(std::uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// pixel::LinearTransform in lane form: B, G, R, A for two pixels.
struct Linear {
  __m128i shift, mul, addHigh, noCarryBelow;

  explicit Linear(const pixel::LinearTransform& t) {
    const auto lanes = [&](auto part) {
      return _mm_set_epi16(part(t.a), part(t.r), part(t.g), part(t.b), part(t.a), part(t.r), part(t.g), part(t.b));
    };
    shift = _mm_cvtsi32_si128(t.shift);
    mul = lanes([](const pixel::LinearChannel& k) { return static_cast<short>(k.mul); });
    // add = high * 65536 + low; the low half carries into the product's high
    // half exactly when productLow > 65535 - low. high + 1 here, and the
    // no-carry mask (-1) takes the 1 back.
    addHigh = lanes([](const pixel::LinearChannel& k) { return static_cast<short>((k.add >> 16) + 1); });
    noCarryBelow = lanes([](const pixel::LinearChannel& k) { return static_cast<short>(65535 - (k.add & 0xffff)); });
  }

  __m128i half(__m128i c) const {
    const __m128i x = _mm_sll_epi16(c, shift);
    const __m128i low = _mm_mullo_epi16(x, mul);
    const __m128i high = _mm_mulhi_epu16(x, mul);
    const __m128i noCarry = _mm_cmpeq_epi16(_mm_subs_epu16(low, noCarryBelow), _mm_setzero_si128());
    return _mm_add_epi16(_mm_add_epi16(high, addHigh), noCarry);
  }

  // Four pixels; the signed 16-bit results saturate to bytes, the clamp.
  __m128i apply4(__m128i p) const {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(p, zero)), half(_mm_unpackhi_epi8(p, zero)));
  }
};

inline std::uint32_t linearPixel(std::uint32_t v, const pixel::LinearTransform& t) {
  return (pixel::linearChannel(v >> 24, t.shift, t.a) << 24) |
         (pixel::linearChannel((v >> 16) & 0xff, t.shift, t.r) << 16) |
         (pixel::linearChannel((v >> 8) & 0xff, t.shift, t.g) << 8) | pixel::linearChannel(v & 0xff, t.shift, t.b);
}

void linearRow(const std::uint32_t* s, std::uint32_t* d, int n, const Linear& k, const pixel::LinearTransform& t) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i v0 = load(s + i), v1 = load(s + i + 4);
    store(d + i, k.apply4(v0));
    store(d + i + 4, k.apply4(v1));
  }
  for (; i + 4 <= n; i += 4) store(d + i, k.apply4(load(s + i)));
  for (; i < n; ++i) d[i] = linearPixel(s[i], t);
}

// pixel::ShortTransform in lane form: one multiply-high per lane, an add if
// any channel has one, and the kept bytes put back from the source.
struct Short {
  __m128i shift, mul, add, keep;

  explicit Short(const pixel::ShortTransform& t) {
    const auto lanes = [&](auto part) {
      const short a = 0, r = t.keepR ? 0 : part(t.r), g = t.keepG ? 0 : part(t.g), b = t.keepB ? 0 : part(t.b);
      return _mm_set_epi16(a, r, g, b, a, r, g, b);
    };
    shift = _mm_cvtsi32_si128(t.shift);
    mul = lanes([](const pixel::ShortChannel& k) { return static_cast<short>(static_cast<std::uint16_t>(k.mul)); });
    add = lanes([](const pixel::ShortChannel& k) { return static_cast<short>(static_cast<std::uint16_t>(k.add)); });
    keep = _mm_set1_epi32(static_cast<int>(t.keepMask()));
  }

  template <bool kShift, bool kAdd>
  __m128i half(__m128i c) const {
    if constexpr (kShift) c = _mm_sll_epi16(c, shift);
    c = _mm_mulhi_epu16(c, mul);
    if constexpr (kAdd) c = _mm_add_epi16(c, add);
    return c;
  }

  template <bool kShift, bool kAdd>
  __m128i apply4(__m128i v) const {
    const __m128i zero = _mm_setzero_si128();
    const __m128i out = _mm_packus_epi16(half<kShift, kAdd>(_mm_unpacklo_epi8(v, zero)),
                                         half<kShift, kAdd>(_mm_unpackhi_epi8(v, zero)));
    return _mm_or_si128(out, _mm_and_si128(v, keep));
  }
};

template <bool kShift, bool kAdd>
void shortRows(const std::uint32_t* s, std::ptrdiff_t sStride, std::uint32_t* d, std::ptrdiff_t dStride, int w, int h,
               const pixel::ShortTransform& t) {
  const Short k(t);
  for (int y = 0; y < h; ++y, s += sStride, d += dStride) {
    int i = 0;
    for (; i + 8 <= w; i += 8) {
      const __m128i v0 = load(s + i), v1 = load(s + i + 4);
      store(d + i, k.apply4<kShift, kAdd>(v0));
      store(d + i + 4, k.apply4<kShift, kAdd>(v1));
    }
    for (; i + 4 <= w; i += 4) store(d + i, k.apply4<kShift, kAdd>(load(s + i)));
    for (; i < w; ++i) d[i] = pixel::shortPixel(s[i], t);
  }
}

}  // namespace sse
#endif

#ifdef SV_PICTURE_AVX2
// The same lane arithmetic eight pixels at a time, for processors that have
// it (asked at run time, so the build needs no machine flags).
namespace avx2 {

struct Constants {
  __m256i mul, addHigh, noCarryBelow;
  __m128i shift;
};

#define SV_AVX2 __attribute__((target("avx2")))

SV_AVX2 inline __m256i laneHalf(__m256i c, const Constants& k) {
  const __m256i x = _mm256_sll_epi16(c, k.shift);
  const __m256i low = _mm256_mullo_epi16(x, k.mul);
  const __m256i high = _mm256_mulhi_epu16(x, k.mul);
  const __m256i noCarry = _mm256_cmpeq_epi16(_mm256_subs_epu16(low, k.noCarryBelow), _mm256_setzero_si256());
  return _mm256_add_epi16(_mm256_add_epi16(high, k.addHigh), noCarry);
}

SV_AVX2 void linearRegion(const std::uint32_t* s, std::ptrdiff_t sStride, std::uint32_t* d, std::ptrdiff_t dStride,
                          int w, int h, const pixel::LinearTransform& t) {
  // Lane values B, G, R, A for each of the eight pixels of a register.
  alignas(32) std::int16_t mul[16], addHigh[16], noCarryBelow[16];
  const pixel::LinearChannel* order[4] = {&t.b, &t.g, &t.r, &t.a};
  for (int i = 0; i < 16; ++i) {
    const pixel::LinearChannel& c = *order[i % 4];
    mul[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(c.mul));
    addHigh[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>((c.add >> 16) + 1));
    noCarryBelow[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(65535 - (c.add & 0xffff)));
  }
  Constants k;
  k.mul = _mm256_load_si256(reinterpret_cast<const __m256i*>(mul));
  k.addHigh = _mm256_load_si256(reinterpret_cast<const __m256i*>(addHigh));
  k.noCarryBelow = _mm256_load_si256(reinterpret_cast<const __m256i*>(noCarryBelow));
  k.shift = _mm_cvtsi32_si128(t.shift);
  const __m256i zero = _mm256_setzero_si256();
  for (int y = 0; y < h; ++y, s += sStride, d += dStride) {
    int i = 0;
    for (; i + 8 <= w; i += 8) {
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
      // Unpacking and packing both stay within 128-bit halves, so every pixel keeps its place.
      const __m256i out =
          _mm256_packus_epi16(laneHalf(_mm256_unpacklo_epi8(v, zero), k), laneHalf(_mm256_unpackhi_epi8(v, zero), k));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
    }
    for (; i < w; ++i) d[i] = sse::linearPixel(s[i], t);
  }
}

template <bool kShift, bool kAdd>
SV_AVX2 inline __m256i shortHalf(__m256i c, __m256i mul, __m256i add, __m128i shift) {
  if constexpr (kShift) c = _mm256_sll_epi16(c, shift);
  c = _mm256_mulhi_epu16(c, mul);
  if constexpr (kAdd) c = _mm256_add_epi16(c, add);
  return c;
}

template <bool kShift, bool kAdd>
SV_AVX2 inline __m256i shortApply8(__m256i v, __m256i mul, __m256i add, __m256i keep, __m128i shift) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i out = _mm256_packus_epi16(shortHalf<kShift, kAdd>(_mm256_unpacklo_epi8(v, zero), mul, add, shift),
                                          shortHalf<kShift, kAdd>(_mm256_unpackhi_epi8(v, zero), mul, add, shift));
  return _mm256_or_si256(out, _mm256_and_si256(v, keep));
}

template <bool kShift, bool kAdd>
SV_AVX2 void shortRegionAs(const std::uint32_t* s, std::ptrdiff_t sStride, std::uint32_t* d, std::ptrdiff_t dStride,
                           int w, int h, const pixel::ShortTransform& t) {
  alignas(32) std::int16_t mulLanes[16], addLanes[16];
  const pixel::ShortChannel none;
  const pixel::ShortChannel* order[4] = {t.keepB ? &none : &t.b, t.keepG ? &none : &t.g, t.keepR ? &none : &t.r, &none};
  for (int i = 0; i < 16; ++i) {
    mulLanes[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(order[i % 4]->mul));
    addLanes[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(order[i % 4]->add));
  }
  const __m256i mul = _mm256_load_si256(reinterpret_cast<const __m256i*>(mulLanes));
  const __m256i add = _mm256_load_si256(reinterpret_cast<const __m256i*>(addLanes));
  const __m256i keep = _mm256_set1_epi32(static_cast<int>(t.keepMask()));
  const __m128i shift = _mm_cvtsi32_si128(t.shift);
  for (int y = 0; y < h; ++y, s += sStride, d += dStride) {
    int i = 0;
    for (; i + 16 <= w; i += 16) {
      const __m256i v0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
      const __m256i v1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i + 8));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), shortApply8<kShift, kAdd>(v0, mul, add, keep, shift));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i + 8), shortApply8<kShift, kAdd>(v1, mul, add, keep, shift));
    }
    for (; i + 8 <= w; i += 8) {
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), shortApply8<kShift, kAdd>(v, mul, add, keep, shift));
    }
    for (; i < w; ++i) d[i] = pixel::shortPixel(s[i], t);
  }
}

void shortRegion(const std::uint32_t* s, std::ptrdiff_t sStride, std::uint32_t* d, std::ptrdiff_t dStride, int w, int h,
                 const pixel::ShortTransform& t) {
  const bool shift = t.shift != 0, add = t.anyAdd();
  if (shift && add) return shortRegionAs<true, true>(s, sStride, d, dStride, w, h, t);
  if (shift) return shortRegionAs<true, false>(s, sStride, d, dStride, w, h, t);
  if (add) return shortRegionAs<false, true>(s, sStride, d, dStride, w, h, t);
  shortRegionAs<false, false>(s, sStride, d, dStride, w, h, t);
}

// One colour s with coverage a over an opaque row, eight pixels at a time:
// the sums of the four-pixel lanes below. Returns how many pixels it did.
SV_AVX2 int blendFillRowOpaque(std::uint32_t* d, int n, std::uint32_t s, std::uint32_t a) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i sHalf = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(s)), zero);
  const __m256i share =
      _mm256_add_epi16(_mm256_mullo_epi16(sHalf, _mm256_set1_epi16(static_cast<short>(a))), _mm256_set1_epi16(127));
  const __m256i keep = _mm256_set1_epi16(static_cast<short>(255 - a));
  const __m256i magic = _mm256_set1_epi16(static_cast<short>(0x8081));
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(kAlpha));
  const auto div255 = [&](__m256i v) SV_AVX2 { return _mm256_srli_epi16(_mm256_mulhi_epu16(v, magic), 7); };
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    const __m256i lo = div255(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), keep), share));
    const __m256i hi = div255(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), keep), share));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_or_si256(_mm256_packus_epi16(lo, hi), alphaMask));
  }
  return i;
}

#undef SV_AVX2

}  // namespace avx2
#endif

// Draws a row onto an opaque target: every source pixel's alpha, times a8
// (255 when kFull).
template <bool kFull>
void blendRowOpaqueBy(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a8) {
  int i = 0;
#ifdef SV_PICTURE_SSE2
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(kAlpha));
  const __m128i zero = _mm_setzero_si128();
  const __m128i factor = _mm_set1_epi16(static_cast<short>(a8));
  const auto solid = [&](__m128i v) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(v, alphaMask), alphaMask)) == 0xffff;
  };
  const auto clear = [&](__m128i v) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(v, alphaMask), zero)) == 0xffff;
  };
  const auto block = [&](int k) {
    const __m128i sv = sse::load(s + k);
    if (kFull && solid(sv)) {
      sse::store(d + k, sv);
      return;
    }
    if (clear(sv)) return;
    // A mixed block is an edge: the blend is exact for alpha 0 and 255 too.
    sse::store(d + k, sse::mix4<kFull>(sv, sse::load(d + k), factor));
  };
  // Runs of solid or empty pixels are long, so they are settled sixteen
  // pixels at a time; a stretch with an edge in it goes four by four.
  constexpr int kRun = 4 * kBlock;
  for (; i + kRun <= n; i += kRun) {
    const __m128i v0 = sse::load(s + i), v1 = sse::load(s + i + 4);
    const __m128i v2 = sse::load(s + i + 8), v3 = sse::load(s + i + 12);
    if (kFull && solid(_mm_and_si128(_mm_and_si128(v0, v1), _mm_and_si128(v2, v3)))) {
      sse::store(d + i, v0);
      sse::store(d + i + 4, v1);
      sse::store(d + i + 8, v2);
      sse::store(d + i + 12, v3);
      continue;
    }
    if (clear(_mm_or_si128(_mm_or_si128(v0, v1), _mm_or_si128(v2, v3)))) continue;
    for (int k = i; k < i + kRun; k += kBlock) block(k);
  }
  for (; i + kBlock <= n; i += kBlock) block(i);
#else
  for (; i + kBlock <= n; i += kBlock) {
    if (kFull && allSolid(s + i)) {
      std::memcpy(d + i, s + i, kBlock * sizeof(std::uint32_t));
      continue;
    }
    if (allClear(s + i)) continue;
    for (int k = i; k < i + kBlock; ++k) d[k] = mixOpaque(s[k], d[k], kFull ? s[k] >> 24 : mul255(s[k] >> 24, a8));
  }
#endif
  for (; i < n; ++i) d[i] = mixOpaque(s[i], d[i], kFull ? s[i] >> 24 : mul255(s[i] >> 24, a8));
}

void blendRowOpaque(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a8) {
  if (a8 == 255)
    blendRowOpaqueBy<true>(d, s, n, a8);
  else
    blendRowOpaqueBy<false>(d, s, n, a8);
}

void fillRow(std::uint32_t* d, int n, std::uint32_t value) {
  int i = 0;
#ifdef SV_PICTURE_SSE2
  // Plain stores, four pixels each: a full-screen clear is one of the
  // biggest writes of a frame.
  const __m128i v = _mm_set1_epi32(static_cast<int>(value));
  for (; i + 4 <= n; i += 4) sse::store(d + i, v);
#endif
  for (; i < n; ++i) d[i] = value;
}

// One colour s with coverage a (1..254) over an opaque row: mixOpaque with
// the source's share worked out once for the whole row.
void blendFillRowOpaque(std::uint32_t* d, int n, std::uint32_t s, std::uint32_t a) {
  int i = 0;
#ifdef SV_PICTURE_AVX2
  // The dashboard's bars blend over the world every frame: wide lanes where there are.
  if (lanes::wide()) i = avx2::blendFillRowOpaque(d, n, s, a);
#endif
#ifdef SV_PICTURE_SSE2
  const __m128i zero = _mm_setzero_si128();
  const __m128i sHalf = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(s)), zero);
  const __m128i share = _mm_add_epi16(_mm_mullo_epi16(sHalf, _mm_set1_epi16(static_cast<short>(a))), sse::bias());
  const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - a));
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(kAlpha));
  for (; i + 4 <= n; i += 4) {
    const __m128i dv = sse::load(d + i);
    const __m128i lo = sse::div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), keep), share));
    const __m128i hi = sse::div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), keep), share));
    sse::store(d + i, _mm_or_si128(_mm_packus_epi16(lo, hi), alphaMask));
  }
#endif
  for (; i < n; ++i) d[i] = mixOpaque(s, d[i], a);
}

// One pixel onto a transparent target with the full "over" rule.
inline std::uint32_t over(std::uint32_t p, std::uint32_t q, std::uint32_t a) {
  if (a == 0) return q;
  if (a == 255) return p | kAlpha;
  const std::uint32_t da = q >> 24;
  if (da == 0) return (p & 0xffffff) | (a << 24);
  if (da == 255) return mixOpaque(p, q, a);
  return mixOver(p, q, a, da);
}

void blendRowOver(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a8) {
  int i = 0;
  if (a8 == 255) {
    for (; i + kBlock <= n; i += kBlock) {
      if (allSolid(s + i)) {
        std::memcpy(d + i, s + i, kBlock * sizeof(std::uint32_t));
        continue;
      }
      if (allClear(s + i)) continue;
      for (int k = i; k < i + kBlock; ++k) d[k] = over(s[k], d[k], s[k] >> 24);
    }
    for (; i < n; ++i) d[i] = over(s[i], d[i], s[i] >> 24);
    return;
  }
  for (; i < n; ++i) d[i] = over(s[i], d[i], mul255(s[i] >> 24, a8));
}

void blendRow(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a8, bool opaqueTarget) {
  if (opaqueTarget)
    blendRowOpaque(d, s, n, a8);
  else
    blendRowOver(d, s, n, a8);
}

// A colour transform made ready for whole regions, in the cheapest exact form
// found for it: the short lanes, the long ones, or the tables.
class Tint {
 public:
  explicit Tint(const ColorTransform& ct) : ct_(ct), tables_(ct) {
#ifdef SV_PICTURE_SSE2
    if (pixel::solveShort(tables_, ct, short_))
      form_ = Form::Short;
    else if (pixel::solveLinear(tables_, ct, linear_))
      form_ = Form::Linear;
#endif
  }

  const ColorTransform& transform() const { return ct_; }

  // h rows of w pixels from s to d, alpha as it was; s and d may be the same rows.
  void rows(const std::uint32_t* s, std::ptrdiff_t sStride, std::uint32_t* d, std::ptrdiff_t dStride, int w,
            int h) const {
#ifdef SV_PICTURE_SSE2
#ifdef SV_PICTURE_AVX2
    const bool wide = lanes::wide();
#else
    const bool wide = false;
#endif
    if (form_ == Form::Short) {
#ifdef SV_PICTURE_AVX2
      if (wide) return avx2::shortRegion(s, sStride, d, dStride, w, h, short_);
#endif
      const bool shift = short_.shift != 0, add = short_.anyAdd();
      if (shift && add) return sse::shortRows<true, true>(s, sStride, d, dStride, w, h, short_);
      if (shift) return sse::shortRows<true, false>(s, sStride, d, dStride, w, h, short_);
      if (add) return sse::shortRows<false, true>(s, sStride, d, dStride, w, h, short_);
      return sse::shortRows<false, false>(s, sStride, d, dStride, w, h, short_);
    }
    if (form_ == Form::Linear) {
#ifdef SV_PICTURE_AVX2
      if (wide) return avx2::linearRegion(s, sStride, d, dStride, w, h, linear_);
#endif
      const sse::Linear lanes(linear_);
      for (int y = 0; y < h; ++y, s += sStride, d += dStride) sse::linearRow(s, d, w, lanes, linear_);
      return;
    }
    (void)wide;
#endif
    for (int y = 0; y < h; ++y, s += sStride, d += dStride)
      for (int i = 0; i < w; ++i) d[i] = (s[i] & kAlpha) | tables_.colour(s[i]);
  }

 private:
  enum class Form { Table, Short, Linear };
  ColorTransform ct_;
  pixel::ChannelTables tables_;
  Form form_ = Form::Table;
  pixel::ShortTransform short_;
  pixel::LinearTransform linear_;
};

// A change of light tints several sheets in one transform: its form is found once.
const Tint& tintFor(const ColorTransform& ct) {
  thread_local std::optional<Tint> last;
  if (!last || !(last->transform() == ct)) last.emplace(ct);
  return *last;
}

}  // namespace

Picture::Picture(int width, int height, bool transparent, std::uint32_t fill) : transparent_(transparent) {
  const long long area = static_cast<long long>(width) * height;
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide || area > kMaxPixels) {
    log::line("Picture: refusing size " + std::to_string(width) + "x" + std::to_string(height) + ", made it 0x0");
    return;
  }
  if (area == 0) return;
  width_ = width;
  height_ = height;
  const std::uint32_t value = transparent ? fill : fill | kAlpha;
  if (value == 0) {
    pixels_.resize(static_cast<std::size_t>(area));  // a fresh block: zero already
  } else {
    pixels_.assign(static_cast<std::size_t>(area), value);
  }
}

std::uint64_t Picture::nextSerial() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

Picture::Picture(const Picture& other)
    : width_(other.width_),
      height_(other.height_),
      transparent_(other.transparent_),
      pixels_(other.pixels_),
      version_(other.version_) {}

Picture::Picture(Picture&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      transparent_(other.transparent_),
      pixels_(std::move(other.pixels_)),
      version_(other.version_) {
  other.pixels_.clear();
  ++other.version_;
}

// Both assignments keep this picture's own count going up rather than taking
// the other's: a version once seen must never come back for the same picture.
Picture& Picture::operator=(const Picture& other) {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    transparent_ = other.transparent_;
    pixels_ = other.pixels_;
  }
  ++version_;
  return *this;
}

Picture& Picture::operator=(Picture&& other) noexcept {
  if (this != &other) {
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    transparent_ = other.transparent_;
    pixels_ = std::move(other.pixels_);
    other.pixels_.clear();
    ++other.version_;
  }
  ++version_;
  return *this;
}

std::uint32_t Picture::getPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return row(y)[x];
}

void Picture::setPixel(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  ++version_;
  rowAt(y)[x] = transparent_ ? argb : argb | kAlpha;
}

void Picture::copyPixels(const Picture& src, Rect srcRect, Point dest) {
  const auto span = clipSpan(src.width_, src.height_, srcRect, dest, width_, height_);
  if (!span) return;
  if (&src == this) {
    // Overlapping source and target: work from a snapshot of the source.
    Picture snapshot(span->w, span->h);
    snapshot.copyPixels(src, {span->sx, span->sy, span->w, span->h}, {0, 0});
    copyPixels(snapshot, snapshot.bounds(), {span->dx, span->dy});
    return;
  }
  ++version_;
  const auto bytes = static_cast<std::size_t>(span->w) * sizeof(std::uint32_t);
  if (transparent_ || !src.transparent_) {
    // Plain replacement; an opaque source has alpha 255 already. Full-width
    // rows of equally wide pictures are one contiguous block.
    if (span->w == width_ && span->w == src.width_) {
      std::memcpy(rowAt(span->dy), src.row(span->sy), bytes * static_cast<std::size_t>(span->h));
      return;
    }
    for (int y = 0; y < span->h; ++y)
      std::memcpy(rowAt(span->dy + y) + span->dx, src.row(span->sy + y) + span->sx, bytes);
    return;
  }
  for (int y = 0; y < span->h; ++y)
    blendRowOpaque(rowAt(span->dy + y) + span->dx, src.row(span->sy + y) + span->sx, span->w, 255);
}

void Picture::drawPixels(const Picture& src, Rect srcRect, Point dest, float alpha) {
  if (std::isnan(alpha)) {
    log::line("Picture::drawPixels: alpha is NaN, nothing drawn");
    return;
  }
  const std::uint32_t a8 = alphaFactor(alpha);
  if (a8 == 0) return;
  const auto span = clipSpan(src.width_, src.height_, srcRect, dest, width_, height_);
  if (!span) return;
  if (&src == this) {
    Picture snapshot(span->w, span->h);
    snapshot.copyPixels(src, {span->sx, span->sy, span->w, span->h}, {0, 0});
    drawPixels(snapshot, snapshot.bounds(), {span->dx, span->dy}, alpha);
    return;
  }
  ++version_;
  if (a8 == 255 && !src.transparent_) {
    // An opaque source holds alpha 255 throughout: drawn whole, it replaces.
    const auto bytes = static_cast<std::size_t>(span->w) * sizeof(std::uint32_t);
    for (int y = 0; y < span->h; ++y)
      std::memcpy(rowAt(span->dy + y) + span->dx, src.row(span->sy + y) + span->sx, bytes);
    return;
  }
  for (int y = 0; y < span->h; ++y)
    blendRow(rowAt(span->dy + y) + span->dx, src.row(span->sy + y) + span->sx, span->w, a8, !transparent_);
}

void Picture::drawPixels(const Picture& src, Rect srcRect, Point dest, const ColorTransform& ct, float alpha) {
  if (ct.isIdentity()) return drawPixels(src, srcRect, dest, alpha);
  if (!pixel::isFinite(ct)) {
    log::line("Picture::drawPixels: colour transform is not finite, drawn without it");
    return drawPixels(src, srcRect, dest, alpha);
  }
  if (std::isnan(alpha)) {
    log::line("Picture::drawPixels: alpha is NaN, nothing drawn");
    return;
  }
  const std::uint32_t a8 = alphaFactor(alpha);
  if (a8 == 0) return;
  const auto span = clipSpan(src.width_, src.height_, srcRect, dest, width_, height_);
  if (!span) return;
  if (&src == this) {
    Picture snapshot(span->w, span->h);
    snapshot.copyPixels(src, {span->sx, span->sy, span->w, span->h}, {0, 0});
    drawPixels(snapshot, snapshot.bounds(), {span->dx, span->dy}, ct, alpha);
    return;
  }
  ++version_;
  const pixel::ChannelTables tables(ct);
  // Transform a chunk of the source row into a small buffer, then blend it.
  constexpr int kChunk = 256;
  std::uint32_t buffer[kChunk];
  for (int y = 0; y < span->h; ++y) {
    const std::uint32_t* s = src.row(span->sy + y) + span->sx;
    std::uint32_t* d = rowAt(span->dy + y) + span->dx;
    for (int x = 0; x < span->w; x += kChunk) {
      const int n = std::min(kChunk, span->w - x);
      for (int i = 0; i < n; ++i) buffer[i] = tables.apply(s[x + i]);
      blendRow(d + x, buffer, n, a8, !transparent_);
    }
  }
}

void Picture::colorTransform(Rect region, const ColorTransform& ct) {
  if (!pixel::isFinite(ct)) {
    log::line("Picture::colorTransform: colour transform is not finite, pixels left as they were");
    return;
  }
  const Rect r = clipRegion(region, width_, height_);
  if (r.empty() || ct.isIdentity()) return;
  ++version_;
  // Re-tinting seven sheets is a whole-screen stall, so the lookups give way
  // to lane arithmetic that reproduces the same table byte for byte.
  std::uint32_t* first = rowAt(r.y) + r.x;
  tintFor(ct).rows(first, width_, first, width_, r.w, r.h);
}

void Picture::copyPixels(const Picture& src, Rect srcRect, Point dest, const ColorTransform& ct) {
  const auto span = clipSpan(src.width_, src.height_, srcRect, dest, width_, height_);
  // In one pass only where the copy replaces pixels; a blended copy, a copy
  // onto itself or a transform refused goes the two-step way.
  if (!span || ct.isIdentity() || &src == this || (!transparent_ && src.transparent_) || !pixel::isFinite(ct)) {
    copyPixels(src, srcRect, dest);
    if (span) colorTransform({span->dx, span->dy, span->w, span->h}, ct);
    return;
  }
  ++version_;
  tintFor(ct).rows(src.row(span->sy) + span->sx, src.width_, rowAt(span->dy) + span->dx, width_, span->w, span->h);
}

void Picture::fillRect(Rect region, std::uint32_t argb) {
  const Rect r = clipRegion(region, width_, height_);
  if (r.empty()) return;
  ++version_;
  const std::uint32_t value = transparent_ ? argb : argb | kAlpha;
  for (int y = r.y; y < r.y + r.h; ++y) fillRow(rowAt(y) + r.x, r.w, value);
}

void Picture::blendFillRect(Rect region, std::uint32_t argb, float alpha) {
  if (std::isnan(alpha)) {
    log::line("Picture::blendFillRect: alpha is NaN, nothing drawn");
    return;
  }
  // The coverage drawPixels would give every pixel of a picture of this colour.
  const std::uint32_t a = mul255(argb >> 24, alphaFactor(alpha));
  if (a == 0) return;
  const Rect r = clipRegion(region, width_, height_);
  if (r.empty()) return;
  ++version_;
  for (int y = r.y; y < r.y + r.h; ++y) {
    std::uint32_t* d = rowAt(y) + r.x;
    if (transparent_) {
      for (int i = 0; i < r.w; ++i) d[i] = over(argb, d[i], a);
    } else if (a == 255) {
      fillRow(d, r.w, argb | kAlpha);
    } else {
      blendFillRowOpaque(d, r.w, argb, a);
    }
  }
}

void Picture::blendFillRect(Rect region, std::uint32_t argb, const ColorTransform& ct, float alpha) {
  if (ct.isIdentity()) return blendFillRect(region, argb, alpha);
  if (!pixel::isFinite(ct)) {
    log::line("Picture::blendFillRect: colour transform is not finite, drawn without it");
    return blendFillRect(region, argb, alpha);
  }
  // ColorTransform::apply is the same per-channel rule as drawPixels' tables.
  blendFillRect(region, ct.apply(argb), alpha);
}

void Picture::dispose() {
  decltype(pixels_)().swap(pixels_);
  width_ = 0;
  height_ = 0;
  ++version_;
}

}  // namespace sv
