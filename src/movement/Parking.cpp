// Parking: the ridden vehicle becomes scenery where it stands, its place is
// kept in the player's record, and the driver steps out beside it on foot.
#include <array>
#include <string>
#include <vector>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"
#include "world/VehicleCells.h"

namespace sv {

using namespace vehicle_cells;

namespace {

struct ParkingRecord {
  int vehicleUsed;
  int firstGid;  // facing north; the east cells, south, then the west cells follow
  std::int32_t Player::*y;
  std::int32_t Player::*x;
  std::int32_t Player::*facing;
};

constexpr std::array<ParkingRecord, 4> kRecords{{
    {TRANSSCOOTER, 1019, &Player::scooterY, &Player::scooterX, &Player::scooterDirection},
    {TRANSSMALLCAR, 1025, &Player::smallCarY, &Player::smallCarX, &Player::smallCarDirection},
    {TRANSSEDANCAR, 1033, &Player::sedanCarY, &Player::sedanCarX, &Player::sedanCarDirection},
    {TRANSLUXURYCAR, 1041, &Player::luxuryCarY, &Player::luxuryCarX, &Player::luxuryCarDirection},
}};

bool freeCell(const TileMap& m, int y, int x) {
  return TileMap::onGrid(y, x) && m.tileMapLayer2[y][x] == 0 && m.tileMapLayer3[y][x] == 0 &&
         m.tileMapLayer4[y][x] == 0;
}

}  // namespace

void SVGainwright::stopVehicle() {
  if (!tileMap || !myPlayer) return;
  TileMap& m = *tileMap;
  Player& p = *myPlayer;
  const ParkingRecord* record = nullptr;
  for (const ParkingRecord& r : kRecords)
    if (r.vehicleUsed == p.vehicleUsed) record = &r;
  if (!record) {
    log::line("parking: no vehicle is ridden (" + std::to_string(p.vehicleUsed) + "), nothing to park");
    return;
  }
  const int r = m.creatureTileY[0], c = m.creatureTileX[0];
  const int facing = m.direction[0];
  // 1.
  p.*record->y = r;
  p.*record->x = c;
  p.*record->facing = facing;
  // 2.
  clearOwnMark(m, 0);
  // 3. The parked vehicle's cells, and the driver's way out.
  const bool scooter = p.vehicleUsed == TRANSSCOOTER;
  const int span = scooter ? 2 : 3;
  const int east = record->firstGid + 1;
  const int south = record->firstGid + (scooter ? 3 : 4);
  const int west = south + 1;
  std::vector<std::array<int, 2>> exits;
  switch (facing) {
    case NORTH:
      TileMap::setCell(m.tileMapLayer3, r, c, record->firstGid);
      exits = {{r, c - 1}, {r, c + 1}, {r - 1, c}, {r + 3, c}};
      break;
    case SOUTH:
      TileMap::setCell(m.tileMapLayer3, r, c, south);
      exits = {{r, c - 1}, {r, c + 1}, {r + 1, c}, {r - 3, c}};
      break;
    case EAST:
      for (int n = 0; n < span; ++n) TileMap::setCell(m.tileMapLayer3, r, c - (span - 1) + n, east + n);
      exits = {{r + 1, c - 1}, {r - 1, c - 1}};
      break;
    case WEST:
      for (int n = 0; n < span; ++n) TileMap::setCell(m.tileMapLayer3, r, c + n, west + n);
      exits = {{r + 1, c + 1}, {r - 1, c + 1}};
      break;
    default:
      log::line("parking: the vehicle has no straight facing (" + std::to_string(facing) + "), parked facing north");
      TileMap::setCell(m.tileMapLayer3, r, c, record->firstGid);
      p.*record->facing = NORTH;
      exits = {{r, c - 1}, {r, c + 1}, {r - 1, c}, {r + 1, c}};
      break;
  }
  // Every way out is tested; with all of them shut, the nearest free tile
  // around the vehicle, and at worst the driver stays on the head tile.
  int dy = r, dx = c;
  bool found = false;
  for (const auto& e : exits) {
    if (freeCell(m, e[0], e[1])) {
      dy = e[0];
      dx = e[1];
      found = true;
      break;
    }
  }
  for (int ring = 1; ring <= 3 && !found; ++ring)
    for (int y = r - ring; y <= r + ring && !found; ++y)
      for (int x = c - ring; x <= c + ring && !found; ++x)
        if (freeCell(m, y, x)) {
          dy = y;
          dx = x;
          found = true;
        }
  if (!found) log::line("parking: no free tile beside the vehicle; the driver stays on it");

  // 4.
  p.vehicleUsed = 0;
  m.creatureTileY[0] = dy;
  m.creatureTileX[0] = dx;
  m.action[0] = 0;
  m.myCurrentFrame[0] = 0;
  m.offsetY[0] = m.offsetX[0] = 0;
  if (m.tileMapLayer4[dy][dx] == 0) m.tileMapLayer4[dy][dx] = TileMap::PLAYERCREATURE;
  m.alignAnchorTile("setup");
  // 5. The body goes; its cells were taken while the driver's tile was chosen.
  for (int s = 1; s < TOTALCREATURE; ++s) {
    if (!isBody(m.creatureID[s])) continue;
    clearOwnMark(m, s);
    m.creatureID[s] = m.action[s] = m.direction[s] = m.myCurrentFrame[s] = 0;
    m.offsetY[s] = m.offsetX[s] = 0;
  }
  // 6.
  if (myProfile.soundOn) {
    removeAnyLoopingSound();
    checkAmbience();
  }
}

}  // namespace sv
