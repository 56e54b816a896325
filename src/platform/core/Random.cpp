/*
 * Expands one 64-bit seed into four state words, then steps them once per number drawn, so equal
 * seeds give equal sequences.
 */
#include "platform/core/Random.h"

namespace sv {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::seed_(std::uint64_t seed) {
  // splitmix advances `seed` itself, so the four words differ and the state is never all zero,
  // where it would stay stuck.
  for (auto& s : s_) s = splitmix(seed);
}

// xoshiro256**; the top 53 bits make a double that can never reach 1.
double Random::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return static_cast<double>(result >> 11) * 0x1.0p-53;
}

}  // namespace sv
