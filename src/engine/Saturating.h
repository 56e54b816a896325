#pragma once
#include <cstdint>
#include <limits>

namespace sv {

// Sums of money and countdowns that a hand-edited save could push past the
// ends of their type stop at the end instead of wrapping.
inline std::int64_t addSaturating(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// A countdown one step on, never below `floor`.
inline std::int32_t countDown(std::int32_t value, std::int32_t step, std::int32_t floor = 0) {
  return value - floor <= step ? floor : value - step;
}

}  // namespace sv
