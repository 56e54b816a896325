// The order in which the indoor finder asks what a tile is: the way out,
// bare floor, doors, the museum's walls, seats, blocking objects, fridges,
// reading desks, counters, work desks, then service counters and senior
// desks. A tile that none of them takes goes on to the furniture,
// facilities and people of the room.
#pragma once
#include <span>

#include "world/TileMap.h"

namespace sv {
class SVGainwright;
}

namespace sv::indoor_targets {

struct IndoorTest {
  int number;  // 1 for the way out, on down the order
  const char* name;
  bool (*holds)(const TileMap& m, int y, int x);
  // Writes the target, the icon and the status line of a tile the test took.
  void (*outcome)(SVGainwright& game, int y, int x);
};

// Every test, in the order the finder walks them.
std::span<const IndoorTest> indoorTests();

// The number of the first test that takes tile (y, x), or 0 when none does
// and the later tests of the room answer.
int firstIndoorTest(const TileMap& m, int y, int x);

// The room's own tests that follow: its furniture, facilities, people and the
// exercise mat (14 on). A tile none of them takes is an obstacle (39).
std::span<const IndoorTest> facilityTests();
int firstFacilityTest(const TileMap& m, int y, int x);

// The district a building's exit floor leads out to.
int exitDistrict(int building);

}  // namespace sv::indoor_targets
