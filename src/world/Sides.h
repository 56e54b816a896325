// The four sides of a tile, in the order every rule tries them: north, east,
// south, west. A rule that looks beside a tile (which side to approach a
// target from, what to face after a walk, where a door stands) walks this one
// table, so they all agree on the order and on which way is which.
#pragma once
#include <array>

#include "world/WorldConstants.h"

namespace sv {

struct Side {
  int direction;  // NORTH..WEST
  int dy, dx;     // the row and column steps to the tile on that side
};

inline constexpr std::array<Side, 4> kFourSides{{{NORTH, -1, 0}, {EAST, 0, 1}, {SOUTH, 1, 0}, {WEST, 0, -1}}};

// The side across from `direction` (NORTH..WEST); 0 for anything else.
constexpr int oppositeSide(int direction) {
  switch (direction) {
    case NORTH:
      return SOUTH;
    case EAST:
      return WEST;
    case SOUTH:
      return NORTH;
    case WEST:
      return EAST;
    default:
      return 0;
  }
}

}  // namespace sv
