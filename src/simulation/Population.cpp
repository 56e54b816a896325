// The population pass: who stands where once an area's map is in the grid.
// The player first (the arrival tile, or the saved tile after a load), then
// the parked vehicles, then the people of the area from slot 1 up, then the
// body of the vehicle the player rides.
#include <array>
#include <string>

#include "platform/core/Log.h"
#include "movement/VehicleCells.h"
#include "world/TileMap.h"

namespace sv {

namespace {

struct PaidDoor {
  std::int32_t building;
  bool Player::*flag;
  int y, x;
};

// The door of each facility whose day pass opens it.
constexpr std::array<PaidDoor, 5> kPaidDoors{{{BDANCECLUB, &Player::danceDailyOK, 20, 1},
                                              {BSPA, &Player::spaDailyOK, 20, 31},
                                              {BYOGACLUB, &Player::yogaDailyOK, 25, 9},
                                              {BGYMCLUB, &Player::gymDailyOK, 25, 29},
                                              {BINTERNETCAFE, &Player::roomDailyOK, 4, 2}}};

bool isSeat(int objectGid) { return objectGid >= 929 && objectGid <= 952; }

struct ParkedVehicle {
  std::int32_t item;       // the vehicle slot's item code
  std::int32_t ridden;     // the vehicleUsed value while it is ridden
  std::int32_t firstGid;   // facing north; then east (3 or 2 cells), south, west
  std::int32_t Player::*sector;
  std::int32_t Player::*y;
  std::int32_t Player::*x;
  std::int32_t Player::*facing;
};

constexpr std::array<ParkedVehicle, 4> kParked{{
    {ITEMSCOOTER, TRANSSCOOTER, 1019, &Player::scooterSector, &Player::scooterY, &Player::scooterX,
     &Player::scooterDirection},
    {ITEMSMALLCAR, TRANSSMALLCAR, 1025, &Player::smallCarSector, &Player::smallCarY, &Player::smallCarX,
     &Player::smallCarDirection},
    {ITEMSEDANCAR, TRANSSEDANCAR, 1033, &Player::sedanCarSector, &Player::sedanCarY, &Player::sedanCarX,
     &Player::sedanCarDirection},
    {ITEMLUXURYCAR, TRANSLUXURYCAR, 1041, &Player::luxuryCarSector, &Player::luxuryCarY, &Player::luxuryCarX,
     &Player::luxuryCarDirection},
}};

}  // namespace

bool TileMap::placeCreature(int slot, int id, int y, int x, int facing, int pose) {
  if (!validSlot(slot) || !onGrid(y, x)) {
    log::line("population: placement of " + std::to_string(id) + " at (" + std::to_string(y) + ", " +
              std::to_string(x) + ") in slot " + std::to_string(slot) + " does not fit, dropped");
    return false;
  }
  // A slot that held someone leaves no mark behind for the path finder to trip on.
  const int oldY = creatureTileY[slot], oldX = creatureTileX[slot];
  if (creatureID[slot] != 0 && onGrid(oldY, oldX) && tileMapLayer4[oldY][oldX] == creatureID[slot])
    tileMapLayer4[oldY][oldX] = 0;
  creatureID[slot] = id;
  creatureTileY[slot] = y;
  creatureTileX[slot] = x;
  direction[slot] = facing;
  action[slot] = pose;
  myCurrentFrame[slot] = 0;
  offsetY[slot] = 0;
  offsetX[slot] = 0;
  tileMapLayer4[y][x] = id;
  return true;
}

void TileMap::putCreatureTileMap(bool myUpdateNewArea, const std::string& myAlleyString, bool didWeMoveToNewSector) {
  if (!myPlayer) return;
  const Player& player = *myPlayer;
  const bool district = player.building < BBEACHRESORT;

  if (myUpdateNewArea) {
    // 1. The door of a facility paid for today; the cell is fresh from the file.
    for (const PaidDoor& door : kPaidDoors) {
      if (player.building == door.building && player.*door.flag) {
        tileMapLayer2[door.y][door.x] += openDoorOffset;
        break;
      }
    }

    // 2-3. The player.
    if (didWeMoveToNewSector) {
      int y = creatureTileY[0], x = creatureTileX[0], facing = direction[0];
      if (!arrivalTile(player.building, player.previousBuilding, myAlleyString, y, x, facing))
        log::line("population: no arrival tile into area " + std::to_string(player.building) + " from " +
                  std::to_string(player.previousBuilding));
      creatureID[0] = PLAYERCREATURE;
      creatureTileY[0] = y;
      creatureTileX[0] = x;
      direction[0] = facing;
      action[0] = 0;
    } else {
      creatureID[0] = PLAYERCREATURE;
      creatureTileY[0] = player.tileY;
      creatureTileX[0] = player.tileX;
      direction[0] = player.direction;
      const int pose = vehicle_cells::restPose(player.vehicleUsed);
      action[0] = player.vehicleUsed == 0 ? (isSeat(cellAt(tileMapLayer3, player.tileY, player.tileX)) ? ANIMWAIT : 0)
                                          : pose;
    }
    myCurrentFrame[0] = 0;
    offsetY[0] = 0;
    offsetX[0] = 0;
    if (!onGrid(creatureTileY[0], creatureTileX[0])) {
      // A saved tile off the grid (the slot checks refuse such saves) cannot stand.
      log::line("population: the player's tile is off the grid; placed at the area's corner");
      creatureTileY[0] = 0;
      creatureTileX[0] = 0;
    }

    // 4.
    if (district) putVehicleOnMap();
    // 5.
    tileMapLayer4[creatureTileY[0]][creatureTileX[0]] = PLAYERCREATURE;
  }

  // The people of the area, from slot 1. The tables of who stands where come
  // area by area; an area without one gets no people.
  i = 1;

  // The closing step: the ridden vehicle's body follows in a district.
  if (district) adjustVehicleOnMap();
}

void TileMap::putVehicleOnMap() {
  if (!myPlayer) return;
  Player& player = *myPlayer;
  for (i = 0; i < static_cast<int>(player.vehicleType.size()); ++i) {
    for (const ParkedVehicle& v : kParked) {
      if (player.vehicleType[i] != v.item || player.*v.sector != player.building || player.vehicleUsed == v.ridden)
        continue;
      const int y = player.*v.y, x = player.*v.x;
      const bool scooter = v.item == ITEMSCOOTER;
      const int east = v.firstGid + 1;                  // 2 cells for the scooter, 3 for the cars
      const int south = v.firstGid + (scooter ? 3 : 4);
      const int west = south + 1;
      const int span = scooter ? 2 : 3;
      switch (player.*v.facing) {
        case NORTH: setCell(tileMapLayer3, y, x, v.firstGid); break;
        case SOUTH: setCell(tileMapLayer3, y, x, south); break;
        case EAST:
          for (int c = 0; c < span; ++c) setCell(tileMapLayer3, y, x - (span - 1) + c, east + c);
          break;
        case WEST:
          for (int c = 0; c < span; ++c) setCell(tileMapLayer3, y, x + c, west + c);
          break;
        default: log::line("population: a parked vehicle without a facing is not shown"); break;
      }
    }
  }
  // The park's night market, and the empty port quay before dawn.
  if (player.building == SVPARK && player.hour >= 20 && player.raining == 0)
    for (int c = 0; c < 3; ++c) tileMapLayer3[7][23 + c] = 1089 + c;
  if (player.building == SVPORT && player.hour < 7)
    for (const int row : {20, 23, 26})
      for (int c = 3; c <= 6; ++c) tileMapLayer3[row][c] = 0;
}

void TileMap::adjustVehicleOnMap() {
  const int pose = action[0];
  if (pose < ANIMSCOOTER || pose > ANIMLUXCAR) return;
  const int facing = direction[0];
  const int segments = pose == ANIMSCOOTER ? 1 : 2;
  const std::array<int, 2> ids{NPCMIRROR1, NPCMIRROR2};
  for (int d = 1; d <= segments; ++d) {
    const vehicle_cells::Step ahead = vehicle_cells::stepOf(facing);
    if (!ahead.word) return;  // no straight facing: no body
    const int y = creatureTileY[0] - ahead.dy * d, x = creatureTileX[0] - ahead.dx * d;
    const int slot = firstFreeSlot(i < 1 ? 1 : i);
    if (slot < 0 || !placeCreature(slot, ids[d - 1], y, x, facing, pose)) return;
    i = slot + 1;
  }
}

}  // namespace sv
