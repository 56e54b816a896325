#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sv {

// The route of the current district's taxi: entry i is the tile (tileY[i],
// tileX[i]) and the direction the taxi head takes on leaving it, in driving
// order. The three lists always have the same length; they grow when a route is
// set, so they are vectors. Not part of a save slot.
struct TaxiPath {
  // A new record holds this many zero steps, which are never driven.
  static constexpr std::size_t kInitialSteps = 10;

  std::vector<std::int32_t> tileY = std::vector<std::int32_t>(kInitialSteps);      // row 0-29
  std::vector<std::int32_t> tileX = std::vector<std::int32_t>(kInitialSteps);      // column 0-59
  std::vector<std::int32_t> direction = std::vector<std::int32_t>(kInitialSteps);  // NORTH to WEST
};

}  // namespace sv
