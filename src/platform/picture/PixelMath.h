#pragma once
// Integer pixel arithmetic shared by the picture code. Internal to the module.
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

}  // namespace sv::pixel
