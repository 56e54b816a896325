#pragma once
#include <cstdint>

namespace sv {

// The one random source of the game: uniform in [0, 1), seedable so that a
// scripted run or a test sees the same numbers every time.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed5017a11eULL) { seed_(seed); }
  void reseed(std::uint64_t seed) { seed_(seed); }
  double next();

 private:
  void seed_(std::uint64_t seed);
  std::uint64_t s_[4]{};
};

}  // namespace sv
