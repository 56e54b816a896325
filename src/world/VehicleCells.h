// What the driving rules share about the cells of a vehicle or a taxi: the
// step of a direction, the rest pose of each vehicle, and which cells of the
// occupancy layer a moving thing may take. A moving thing never writes over
// another creature's mark and clears only a cell that holds its own id.
#pragma once
#include <string>

#include "character/Player.h"
#include "world/TileMap.h"
#include "world/WorldConstants.h"

namespace sv::vehicle_cells {

struct Step {
  int dy = 0, dx = 0;
  const char* word = nullptr;  // the camera anchor's word; null: no straight direction
};

inline Step stepOf(int direction) {
  switch (direction) {
    case NORTH:
      return {-1, 0, "north"};
    case EAST:
      return {0, 1, "east"};
    case SOUTH:
      return {1, 0, "south"};
    case WEST:
      return {0, -1, "west"};
    default:
      return {};
  }
}

inline int restPose(int vehicleUsed) {
  switch (vehicleUsed) {
    case TRANSSCOOTER:
      return ANIMSCOOTER;
    case TRANSSMALLCAR:
      return ANIMSMALLCAR;
    case TRANSSEDANCAR:
      return ANIMSEDANCAR;
    case TRANSLUXURYCAR:
      return ANIMLUXCAR;
    default:
      return 0;
  }
}

inline bool isVehiclePose(int action) { return action >= ANIMSCOOTER && action <= ANIMLUXCAR; }
inline bool isBody(int id) { return id == NPCMIRROR1 || id == NPCMIRROR2; }
inline bool isTaxi(int id) { return id == NPCTAXI1 || id == NPCTAXI2 || id == NPCTAXI3; }
inline bool isCar(int vehicleUsed) {
  return vehicleUsed == TRANSSMALLCAR || vehicleUsed == TRANSSEDANCAR || vehicleUsed == TRANSLUXURYCAR;
}

// The frames of a driving step, whatever the options left, and the level
// that goes with them: every level drives 64 px a step.
inline int moveFrames(int totalMoveFrame) {
  return totalMoveFrame == 8 || totalMoveFrame == 4 || totalMoveFrame == 2 ? totalMoveFrame : 8;
}
inline int moveLevel(int frames) { return frames == 8 ? 1 : frames == 4 ? 2 : 3; }

// The slots of one moving thing: the player's vehicle (slot 0 and its body
// cells), or the taxi whose head is in slot `head`.
struct Group {
  bool vehicle = true;
  int head = 0;
};

inline bool inGroup(const TileMap& m, int s, Group g) {
  if (g.vehicle) return s == 0 || isBody(m.creatureID[s]);
  return s >= g.head && s <= g.head + 2;
}

// A tile the group may take: on the grid, and free or marked by one of the
// group who stands there.
inline bool markable(const TileMap& m, int y, int x, Group g) {
  if (!TileMap::onGrid(y, x)) return false;
  const int id = m.tileMapLayer4[y][x];
  if (id == 0) return true;
  for (int s = 0; s < TOTALCREATURE; ++s)
    if (m.creatureID[s] == id && m.creatureTileY[s] == y && m.creatureTileX[s] == x && inGroup(m, s, g)) return true;
  return false;
}

inline void clearOwnMark(TileMap& m, int s) {
  const int y = m.creatureTileY[s], x = m.creatureTileX[s];
  if (TileMap::onGrid(y, x) && m.tileMapLayer4[y][x] == m.creatureID[s]) m.tileMapLayer4[y][x] = 0;
}

// Slot s to (y, x) with its mark; the caller has made sure the tile is markable.
inline void moveMark(TileMap& m, int s, int y, int x) {
  clearOwnMark(m, s);
  m.creatureTileY[s] = y;
  m.creatureTileX[s] = x;
  m.tileMapLayer4[y][x] = m.creatureID[s];
}

// The tile n behind (y, x) for a thing facing `direction`.
inline void behind(int direction, int n, int& y, int& x) {
  const Step d = stepOf(direction);
  y -= n * d.dy;
  x -= n * d.dx;
}

// The fuel of the vehicle in use: its field, full tank and use per tile.
struct Tank {
  std::int32_t Player::*fuel = nullptr;
  int full = 0, perTile = 0;
};

inline Tank tankOf(int vehicleUsed) {
  switch (vehicleUsed) {
    case TRANSSCOOTER:
      return {&Player::scooterFuel, SCOOTERMAXFUEL, SCOOTERFUELUSAGE};
    case TRANSSMALLCAR:
      return {&Player::smallCarFuel, SMALLCARMAXFUEL, SMALLCARFUELUSAGE};
    case TRANSSEDANCAR:
      return {&Player::sedanCarFuel, SEDANCARMAXFUEL, SEDANCARFUELUSAGE};
    case TRANSLUXURYCAR:
      return {&Player::luxuryCarFuel, LUXURYCARMAXFUEL, LUXURYCARFUELUSAGE};
    default:
      return {};
  }
}

}  // namespace sv::vehicle_cells
