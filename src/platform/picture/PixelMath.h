#pragma once
// Integer pixel arithmetic shared by the picture code. Internal to the module.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/picture/ColorTransform.h"

namespace sv::pixel {

// Larger than any screen or sprite sheet we draw; anything beyond is a bug or
// a corrupt file, and refusing it beats a multi-gigabyte allocation.
constexpr long long kMaxSide = 16384;
constexpr long long kMaxPixels = 1LL << 26;

// round(v / 255) for v in [0, 65535], without a division. Same result as
// (v + 127) / 255: v / 255 can never end in exactly .5 because 255 is odd.
constexpr std::uint32_t div255(std::uint32_t v) {
  v += 128;
  return (v + (v >> 8)) >> 8;
}

// round(x * y / 255) for two 8-bit values.
constexpr std::uint32_t mul255(std::uint32_t x, std::uint32_t y) { return div255(x * y); }

// One channel through a multiplier and offset: clamp(trunc(c * mul + off), 0, 255).
// Truncation (not rounding) keeps a multiplier of 0.5 on 255 at 127, the same
// number every display object sees; NaN falls to 0 instead of being undefined.
inline std::uint32_t transformChannel(std::uint32_t c, float mul, float off) {
  const float v = static_cast<float>(c) * mul + off;
  if (!(v > 0.f)) return 0;
  if (v >= 255.f) return 255;
  return static_cast<std::uint32_t>(v);
}

inline bool isFinite(const ColorTransform& ct) {
  return std::isfinite(ct.redMultiplier) && std::isfinite(ct.greenMultiplier) && std::isfinite(ct.blueMultiplier) &&
         std::isfinite(ct.alphaMultiplier) && std::isfinite(ct.redOffset) && std::isfinite(ct.greenOffset) &&
         std::isfinite(ct.blueOffset) && std::isfinite(ct.alphaOffset);
}

// A transform turned into four 256-entry tables, so that applying it to a
// whole region costs four lookups per pixel and no float work at all.
struct ChannelTables {
  std::uint8_t a[256];
  std::uint8_t r[256];
  std::uint8_t g[256];
  std::uint8_t b[256];

  explicit ChannelTables(const ColorTransform& ct) {
    for (std::uint32_t c = 0; c < 256; ++c) {
      a[c] = static_cast<std::uint8_t>(transformChannel(c, ct.alphaMultiplier, ct.alphaOffset));
      r[c] = static_cast<std::uint8_t>(transformChannel(c, ct.redMultiplier, ct.redOffset));
      g[c] = static_cast<std::uint8_t>(transformChannel(c, ct.greenMultiplier, ct.greenOffset));
      b[c] = static_cast<std::uint8_t>(transformChannel(c, ct.blueMultiplier, ct.blueOffset));
    }
  }

  std::uint32_t colour(std::uint32_t p) const {
    return (std::uint32_t{r[(p >> 16) & 0xff]} << 16) | (std::uint32_t{g[(p >> 8) & 0xff]} << 8) | b[p & 0xff];
  }
  std::uint32_t apply(std::uint32_t p) const { return (std::uint32_t{a[p >> 24]} << 24) | colour(p); }
};

// A channel table written as integer arithmetic that SIMD lanes can do:
//   t[c] = clamp(floor(((c << shift) * mul + add) / 65536), 0, 255)
// with mul a 16-bit unsigned factor. Found by solving against the table, so
// it is exact by construction; a table it cannot match keeps the lookups.
struct LinearChannel {
  std::uint32_t mul = 0;
  std::int64_t add = 0;
};

struct LinearTransform {
  int shift = 0;  // one for all lanes: SIMD shifts are uniform
  LinearChannel a, r, g, b;
};

// Same as the SIMD lanes compute, one channel at a time: the reference the
// solver checks against and the tests compare with.
inline std::uint32_t linearChannel(std::uint32_t c, int shift, const LinearChannel& k) {
  const std::int64_t v = static_cast<std::int64_t>(c << shift) * k.mul + k.add;
  const std::int64_t q = v >= 0 ? v >> 16 : -((-v + 65535) >> 16);
  return static_cast<std::uint32_t>(q < 0 ? 0 : (q > 255 ? 255 : q));
}

// Calls `fits(mul)` for the 16-bit factors near `estimate` (scaled for
// `shift`), nearest first, until one fits; false when none within `search` does.
template <class Fits>
bool searchFactors(double estimate, int shift, int search, Fits&& fits) {
  const double centre = estimate * 65536.0 / static_cast<double>(1 << shift);
  if (!(centre > -search) || centre > 65535.0 + search) return false;
  const std::int64_t m0 = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::lround(centre)), 0, 65535);
  for (int step = 0; step <= 2 * search; ++step) {
    const std::int64_t m = m0 + ((step & 1) ? (step + 1) / 2 : -(step / 2));
    if (m >= 0 && m <= 65535 && fits(m)) return true;
  }
  return false;
}

// Finds mul and add for one table, searching outward from the factor the
// transform names (`estimate`, the channel's multiplier). For a given mul the
// admissible adds form one interval; the first mul whose interval is not
// empty wins. Every lane result must also fit a signed 16-bit lane before
// it is saturated to a byte.
inline bool solveLinearChannel(const std::uint8_t (&t)[256], int shift, double estimate, LinearChannel& out) {
  constexpr std::int64_t kLaneMin = -32768LL * 65536, kLaneMax = 32768LL * 65536 - 1;
  return searchFactors(estimate, shift, 512, [&](std::int64_t m) {
    std::int64_t lo = kLaneMin, hi = kLaneMax;
    for (std::int64_t c = 0; c < 256 && lo <= hi; ++c) {
      const std::int64_t base = (c << shift) * m;
      const std::int64_t want = t[c];
      const std::int64_t low = want == 0 ? kLaneMin : want * 65536;
      const std::int64_t high = want == 255 ? kLaneMax : want * 65536 + 65535;
      lo = std::max(lo, low - base);
      hi = std::min(hi, high - base);
    }
    if (lo > hi) return false;
    out.mul = static_cast<std::uint32_t>(m);
    out.add = lo;
    return true;
  });
}

// The colour channels of `ct` (alpha kept as it is) as one LinearTransform;
// false when some channel has no such form (negative or huge factors, odd
// float rounding), and the caller uses the tables.
inline bool solveLinear(const ChannelTables& tables, const ColorTransform& ct, LinearTransform& out) {
  // A factor of exactly 1 still fits shift 0 (mul 65535 with add 65535).
  const double top = std::max({static_cast<double>(ct.redMultiplier), static_cast<double>(ct.greenMultiplier),
                               static_cast<double>(ct.blueMultiplier)});
  int shift = 0;
  while (shift <= 8 && top * 65536.0 / static_cast<double>(1 << shift) > 65536.0) ++shift;
  if (shift > 8) return false;
  std::uint8_t identity[256];
  for (int c = 0; c < 256; ++c) identity[c] = static_cast<std::uint8_t>(c);
  out.shift = shift;
  return solveLinearChannel(identity, shift, 1.0, out.a) &&
         solveLinearChannel(tables.r, shift, ct.redMultiplier, out.r) &&
         solveLinearChannel(tables.g, shift, ct.greenMultiplier, out.g) &&
         solveLinearChannel(tables.b, shift, ct.blueMultiplier, out.b);
}

// The cheaper lane form most lights have: no low half and no carry,
//   t[c] = clamp(((c << shift) * mul >> 16) + add)
// with mul 16-bit unsigned and add a whole number. A channel whose table is
// the identity is kept from the source byte like alpha, so a factor of 1
// beside smaller ones needs no shift.
struct ShortChannel {
  std::uint32_t mul = 0;
  std::int32_t add = 0;
};

struct ShortTransform {
  int shift = 0;
  bool keepR = false, keepG = false, keepB = false;
  ShortChannel r, g, b;
  // The ARGB bits taken from the source as they are: alpha and kept channels.
  std::uint32_t keepMask() const {
    return 0xff000000u | (keepR ? 0xff0000u : 0u) | (keepG ? 0xff00u : 0u) | (keepB ? 0xffu : 0u);
  }
  bool anyAdd() const { return r.add != 0 || g.add != 0 || b.add != 0; }
};

// The lanes' result for one channel; a kept channel is not computed here.
inline std::uint32_t shortChannel(std::uint32_t c, int shift, const ShortChannel& k) {
  const std::int64_t v = static_cast<std::int64_t>((static_cast<std::uint64_t>(c << shift) * k.mul) >> 16) + k.add;
  return static_cast<std::uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

inline std::uint32_t shortPixel(std::uint32_t p, const ShortTransform& t) {
  const std::uint32_t r = t.keepR ? 0 : shortChannel((p >> 16) & 0xff, t.shift, t.r) << 16;
  const std::uint32_t g = t.keepG ? 0 : shortChannel((p >> 8) & 0xff, t.shift, t.g) << 8;
  const std::uint32_t b = t.keepB ? 0 : shortChannel(p & 0xff, t.shift, t.b);
  return (p & t.keepMask()) | r | g | b;
}

// As solveLinearChannel, for the short form. The sum before saturation must
// read right as a signed 16-bit lane; of the admissible adds the one nearest
// 0 is taken, so a plain multiply needs no add at all.
inline bool solveShortChannel(const std::uint8_t (&t)[256], int shift, double estimate, ShortChannel& out) {
  constexpr std::int64_t kLaneMin = -32768, kLaneMax = 32767;
  return searchFactors(estimate, shift, 256, [&](std::int64_t m) {
    std::int64_t lo = -(1LL << 40), hi = 1LL << 40;
    for (std::int64_t c = 0; c < 256 && lo <= hi; ++c) {
      const std::int64_t q = ((c << shift) * m) >> 16;
      const std::int64_t want = t[c];
      lo = std::max(lo, (want == 0 ? kLaneMin : want) - q);
      hi = std::min(hi, (want == 255 ? kLaneMax : want) - q);
    }
    if (lo > hi) return false;
    out.mul = static_cast<std::uint32_t>(m);
    out.add = static_cast<std::int32_t>(std::clamp<std::int64_t>(0, lo, hi));
    return true;
  });
}

inline bool isIdentityTable(const std::uint8_t (&t)[256]) {
  for (int c = 0; c < 256; ++c)
    if (t[c] != c) return false;
  return true;
}

// The colour channels of `ct` in the short form; false when some channel has
// none, and the caller tries the long form.
inline bool solveShort(const ChannelTables& tables, const ColorTransform& ct, ShortTransform& out) {
  out.keepR = isIdentityTable(tables.r);
  out.keepG = isIdentityTable(tables.g);
  out.keepB = isIdentityTable(tables.b);
  double top = 0;
  if (!out.keepR) top = std::max(top, static_cast<double>(ct.redMultiplier));
  if (!out.keepG) top = std::max(top, static_cast<double>(ct.greenMultiplier));
  if (!out.keepB) top = std::max(top, static_cast<double>(ct.blueMultiplier));
  int first = 0;
  while (first <= 8 && top * 65536.0 / static_cast<double>(1 << first) > 65535.0) ++first;
  // A factor just under a power of two may need the next shift for its rounding.
  for (int shift = first; shift <= std::min(8, first + 1); ++shift) {
    out.shift = shift;
    if ((out.keepR || solveShortChannel(tables.r, shift, ct.redMultiplier, out.r)) &&
        (out.keepG || solveShortChannel(tables.g, shift, ct.greenMultiplier, out.g)) &&
        (out.keepB || solveShortChannel(tables.b, shift, ct.blueMultiplier, out.b)))
      return true;
  }
  return false;
}

}  // namespace sv::pixel
