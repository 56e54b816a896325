// The order in which the street finder asks what a tile is: fishing water,
// bare ground, doors and the pump, stalls, the high school, the museum,
// forage spots, bus stops, benches, parked vehicles, the notice board, the
// soup kitchen, the campfire, the ferry, the people the player knows, any
// other person, and the obstacle last.
#pragma once
#include <span>

#include "world/TileMap.h"

namespace sv {
class SVGainwright;
}

namespace sv::outdoor_targets {

struct OutdoorStep {
  int number;  // 1 for fishing water, on down the order
  const char* name;
  bool (*holds)(const TileMap& m, int y, int x);
  // Writes the target, the icon and the status line of a tile the step took.
  void (*outcome)(SVGainwright& game, int y, int x);
};

// Every step but the last, in the order the finder walks them.
std::span<const OutdoorStep> outdoorSteps();

// The number of the first step that takes tile (y, x); 23, the obstacle,
// when none does.
int firstOutdoorStep(const TileMap& m, int y, int x);

}  // namespace sv::outdoor_targets
