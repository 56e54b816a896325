// The street doors of the districts: which wall id (or, for the museum, which
// object id) is which building's door, with the text the cursor shows for it.
// A door id means nothing else on a district map, except where a row holds
// only at one column.
#pragma once
#include <cstdint>
#include <span>

namespace sv::door_table {

struct OutdoorDoor {
  std::int32_t gid = 0;  // wall id, or object id where onObjectLayer
  bool onObjectLayer = false;
  std::int32_t building = 0;  // the building code the door leads into
  const char* textID = "";    // UIText of the cursor's status line
  int onlyColumn = -1;        // -1: at any column
  int ladderStep = 0;         // the outdoor finder's step that asks for it (3, 5, 8 or 9)
};

// Every row, in the order the finder tests them.
std::span<const OutdoorDoor> outdoorDoors();

// The door on a tile with these wall and object ids at `column`; null when
// the tile is no door.
const OutdoorDoor* outdoorDoorAt(int wallGid, int objectGid, int column);

}  // namespace sv::door_table
