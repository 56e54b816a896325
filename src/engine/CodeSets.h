// Whether a code is one of a short list: the rules test areas, items and
// activities against small sets everywhere.
#pragma once
#include <initializer_list>

namespace sv {

inline bool isOneOf(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

}  // namespace sv
