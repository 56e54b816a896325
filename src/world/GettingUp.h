#pragma once
// Where somebody getting up from furniture stands: the side they are asked
// to rise toward when it is free, else the nearest free side of the furniture.
// The game rises by it from seats, beds and work places, and the content audit
// holds every seat of the interior maps to it, so both read the one rule.
#include "world/WorldConstants.h"

namespace sv {

// Seats are objects 929-952 indoors; the sitter faces south or north.
inline bool isSeatObject(int gid) { return gid >= 929 && gid <= 952; }
inline bool seatFacesSouth(int gid) {
  for (int g : {929, 931, 933, 935, 937, 938, 941, 942, 945, 946, 949, 950})
    if (g == gid) return true;
  return false;
}

struct GettingUpTile {
  bool found = false;
  int y = 0, x = 0;
};

// From (y, x) toward `side` (NORTH..WEST): that side if `free(y, x)` holds
// there, else the two sides across it (west before east, north before south),
// else the side behind. `free` is asked only about tiles on the grid. Nothing
// found means every side is taken: the caller stands up where it is.
template <class Free>
GettingUpTile gettingUpTile(int y, int x, int side, Free&& free) {
  struct Step {
    int dy, dx;
  };
  const auto stepOf = [](int d) {
    switch (d) {
      case NORTH:
        return Step{-1, 0};
      case EAST:
        return Step{0, 1};
      case SOUTH:
        return Step{1, 0};
      case WEST:
        return Step{0, -1};
      default:
        return Step{0, 0};
    }
  };
  const bool upDown = side == NORTH || side == SOUTH;
  const int behind = side == NORTH ? SOUTH : side == SOUTH ? NORTH : side == EAST ? WEST : EAST;
  const int order[] = {side, upDown ? WEST : NORTH, upDown ? EAST : SOUTH, behind};
  for (int d : order) {
    const Step s = stepOf(d);
    if (s.dy == 0 && s.dx == 0) continue;
    const int ty = y + s.dy, tx = x + s.dx;
    if (ty < 0 || ty >= TOTALTILEROW || tx < 0 || tx >= TOTALTILECOL) continue;
    if (free(ty, tx)) return {true, ty, tx};
  }
  return {};
}

}  // namespace sv
