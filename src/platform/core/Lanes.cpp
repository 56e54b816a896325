/*
 * Answers whether AVX2 code may run, asking the processor once and keeping the answer in a static.
 */
#include "platform/core/Lanes.h"

namespace sv::lanes {

bool wideAvailable() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  static const bool yes = __builtin_cpu_supports("avx2");
  return yes;
#else
  return false;
#endif
}

bool& wideAllowed() {
  static bool allowed = true;
  return allowed;
}

}  // namespace sv::lanes
