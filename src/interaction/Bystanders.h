// The remarks of the places where the population puts staff, customers and
// passers-by: a remark belongs to the tile, whoever stands on it.
#pragma once
#include <cstdint>
#include <span>

namespace sv::bystanders {

struct Remark {
  std::int32_t area;  // a district or building code
  int y, x;
  const char* jobTextID;  // in the job list
};

std::span<const Remark> remarks();

// The remark's Job text ID for a tile of an area, or null when it has none.
const char* remarkAt(int area, int y, int x);

}  // namespace sv::bystanders
