#pragma once
// Small helpers shared by the display module's sources. Internal to the module.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/core/Log.h"

namespace sv::display_detail {

// Far beyond any screen; keeps origin sums well inside int.
constexpr double kMaxCoordinate = 1 << 24;

// Drawing runs every frame, so a bad value is reported once per call site
// rather than sixty times a second.
inline void logOnce(bool& reported, std::string_view text) {
  if (reported) return;
  reported = true;
  log::line(text);
}

// A position in pixels: rounded, clamped, NaN and infinities taken as 0.
inline int toPixel(double v, bool& reported, std::string_view what) {
  if (!std::isfinite(v)) {
    logOnce(reported, what);
    return 0;
  }
  return static_cast<int>(std::lround(std::clamp(v, -kMaxCoordinate, kMaxCoordinate)));
}

// Exact bits for change stamps: any change of a value changes its word.
inline std::uint64_t bitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }
inline std::uint64_t bitsOf(float a, float b) {
  return (std::uint64_t{std::bit_cast<std::uint32_t>(a)} << 32) | std::bit_cast<std::uint32_t>(b);
}

// An alpha factor for drawing: NaN counts as invisible.
inline float unitAlpha(double a) {
  if (!(a > 0.0)) return 0.f;
  return a >= 1.0 ? 1.f : static_cast<float>(a);
}

}  // namespace sv::display_detail
