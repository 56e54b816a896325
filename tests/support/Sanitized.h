#pragma once
// The sanitized build runs several times slower. Tests that draw whole sheets
// check every one in the plain build and a sample of them there: the sample
// still runs each painter under the checks, and the pixels the plain build
// has proved need not be drawn again.
#include <vector>

namespace sv::testing_support {

#ifdef SOLVANE_SANITIZED
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

// All of `all` in the plain build; its first and last under the sanitizers.
template <class T>
std::vector<T> sampled(const std::vector<T>& all) {
  if (!kSanitized || all.size() <= 2) return all;
  return {all.front(), all.back()};
}

}  // namespace sv::testing_support
