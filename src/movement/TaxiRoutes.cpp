// The taxi routes: each district with a stand has one fixed drive through
// its streets, kept as straight legs and written out tile by tile.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"
#include "world/VehicleCells.h"

namespace sv {
namespace {

struct Leg {
  int y, x;       // the leg's first tile
  int direction;  // taken on leaving each of its tiles
  int entries;
};

struct Route {
  int district;
  std::vector<Leg> legs;
};

// The suburb's third leg starts on the tile where its second ends, so that
// the taxi turns north there after looking east.
const std::array<Route, 6> kRoutes{{
    {SVSTAR, {{28, 28, EAST, 32}}},
    {SVOLD, {{28, 2, EAST, 54}, {28, 56, SOUTH, 2}}},
    {SVSUBURB, {{27, 25, NORTH, 14}, {13, 25, EAST, 4}, {13, 28, NORTH, 14}}},
    {SVPARK, {{2, 56, SOUTH, 25}, {27, 56, WEST, 20}, {27, 36, SOUTH, 2}, {29, 36, EAST, 21}}},
    {SVDOWNTOWN, {{15, 57, WEST, 32}, {15, 25, NORTH, 16}}},
    {SVMETRO, {{2, 56, SOUTH, 13}, {15, 56, WEST, 57}}},
}};

void stepOf(int direction, int& dy, int& dx) {
  const vehicle_cells::Step d = vehicle_cells::stepOf(direction);
  dy = d.dy;
  dx = d.dx;
}

// Where a blocked taxi leaves the map: a row, a column, or both (-1 any).
struct Exit {
  int district, row, column;
};
constexpr std::array<Exit, 6> kExits{
    {{SVSTAR, -1, 59}, {SVOLD, 29, -1}, {SVSUBURB, 1, -1}, {SVPARK, 29, 57}, {SVDOWNTOWN, 1, -1}, {SVMETRO, -1, 0}}};

bool onExit(int district, int y, int x) {
  for (const Exit& e : kExits)
    if (e.district == district) return (e.row < 0 || e.row == y) && (e.column < 0 || e.column == x);
  return false;
}

// The passenger stands on the taxi's right-hand side.
void rightOf(int direction, int& y, int& x) {
  switch (direction) {
    case NORTH:
      ++x;
      break;
    case EAST:
      ++y;
      break;
    case SOUTH:
      --x;
      break;
    case WEST:
      --y;
      break;
    default:
      break;
  }
}

// The route's look ahead: two rows up northward, else the next tile; free of
// people and of objects. `ty`, `tx` are left at the tile looked at.
bool routeClear(const TileMap& m, int y, int x, int direction, int& ty, int& tx) {
  int dy = 0, dx = 0;
  stepOf(direction, dy, dx);
  ty = y + (direction == NORTH ? -2 : dy);
  tx = x + dx;
  return TileMap::onGrid(ty, tx) && m.tileMapLayer4[ty][tx] == 0 && m.tileMapLayer3[ty][tx] == 0;
}

}  // namespace

void SVGainwright::setTaxiPath() {
  if (!myTaxiPath) myTaxiPath = std::make_shared<TaxiPath>();
  TaxiPath& path = *myTaxiPath;
  path.tileY.clear();
  path.tileX.clear();
  path.direction.clear();
  if (!myPlayer) return;
  for (const Route& route : kRoutes) {
    if (route.district != myPlayer->building) continue;
    for (const Leg& leg : route.legs) {
      int dy = 0, dx = 0;
      stepOf(leg.direction, dy, dx);
      for (int n = 0; n < leg.entries; ++n) {
        path.tileY.push_back(leg.y + n * dy);
        path.tileX.push_back(leg.x + n * dx);
        path.direction.push_back(leg.direction);
      }
    }
  }
}

void SVGainwright::applyTaxiRoute(int slot) {
  TileMap& m = *tileMap;
  const Player& p = *myPlayer;
  const int y = m.creatureTileY[slot], x = m.creatureTileX[slot];
  bool matched = false;
  if (myTaxiPath) {
    const TaxiPath& path = *myTaxiPath;
    const std::size_t entries = std::min({path.tileY.size(), path.tileX.size(), path.direction.size()});
    // A tile listed twice applies both entries; a halt from the first one stands.
    for (std::size_t e = 0; e < entries; ++e) {
      if (path.tileY[e] != y || path.tileX[e] != x) continue;
      matched = true;
      const int d = path.direction[e];
      m.direction[slot] = d;
      int ry = y, rx = x;
      rightOf(d, ry, rx);
      // Only the player, on foot, is picked up.
      if (p.vehicleUsed == 0 && TileMap::onGrid(ry, rx) && m.tileMapLayer4[ry][rx] == TileMap::PLAYERCREATURE &&
          m.creatureTileY[0] == ry && m.creatureTileX[0] == rx) {
        m.action[slot] = ANIMTAXI;
        taxiDirectionOf[slot] = taxiDirection = d;
        taxiBlockOf[slot] = taxiBlock = false;
        continue;
      }
      int ty = 0, tx = 0;
      if (routeClear(m, y, x, d, ty, tx)) continue;
      m.action[slot] = ANIMTAXI;
      taxiDirectionOf[slot] = taxiDirection = d;
      taxiBlockOf[slot] = taxiBlock = true;
      if (myProfile.soundOn && TileMap::onGrid(ty, tx) && m.tileMapLayer4[ty][tx] != 0) playSound("HornSound");
    }
  }
  if (!matched) {
    // Off its route the taxi waits until it stands where it can leave.
    m.action[slot] = ANIMTAXI;
    taxiBlockOf[slot] = taxiBlock = true;
  }
}

void SVGainwright::followTaxiHead(int slot, int distance) {
  TileMap& m = *tileMap;
  const int head = slot - distance;
  if (!TileMap::validSlot(head) || m.creatureID[head] != NPCTAXI1) {
    log::line("taxi: a taxi cell in slot " + std::to_string(slot) + " has no head before it, it is taken away");
    vehicle_cells::clearOwnMark(m, slot);
    m.creatureID[slot] = m.action[slot] = m.direction[slot] = m.myCurrentFrame[slot] = 0;
    m.offsetY[slot] = m.offsetX[slot] = 0;
    return;
  }
  m.action[slot] = m.action[head];
  m.direction[slot] = m.direction[head];
  m.myCurrentFrame[slot] = 0;
  m.offsetY[slot] = m.offsetX[slot] = 0;
  // At a turn the cells swing at once behind the head's new direction.
  int y = m.creatureTileY[head], x = m.creatureTileX[head];
  vehicle_cells::behind(m.direction[head], distance, y, x);
  if (vehicle_cells::markable(m, y, x, vehicle_cells::Group{false, head}))
    vehicle_cells::moveMark(m, slot, y, x);
  else
    log::line("taxi: a taxi cell cannot follow to (" + std::to_string(y) + ", " + std::to_string(x) + "), it stays");
}

void SVGainwright::restartTaxi(int head) {
  TileMap& m = *tileMap;
  taxiBlockOf[head] = taxiBlock = false;
  m.action[head] = ANIMMOVE;
  for (int n = 1; n <= 2; ++n) {
    const int s = head + n;
    if (!TileMap::validSlot(s) || m.creatureID[s] != NPCTAXI1 + n) continue;
    m.action[s] = ANIMMOVE;
    m.myCurrentFrame[s] = -1;  // brought to 0 later in this frame, in step with the head
  }
}

void SVGainwright::removeTaxi(int head) {
  TileMap& m = *tileMap;
  for (int n = 0; n <= 2; ++n) {
    const int s = head + n;
    if (!TileMap::validSlot(s) || m.creatureID[s] != NPCTAXI1 + n) continue;
    vehicle_cells::clearOwnMark(m, s);
    m.creatureID[s] = m.action[s] = m.direction[s] = m.myCurrentFrame[s] = 0;
    m.creatureTileY[s] = m.creatureTileX[s] = 0;
    m.offsetY[s] = m.offsetX[s] = 0;
  }
  taxiBlockOf[head] = false;
  taxiDirectionOf[head] = 0;
}

void SVGainwright::runHaltedTaxi(int slot) {
  if (!tileMap || !myPlayer || !TileMap::validSlot(slot)) return;
  TileMap& m = *tileMap;
  if (m.creatureID[slot] != NPCTAXI1 || m.action[slot] != ANIMTAXI) return;
  Player& p = *myPlayer;
  const bool blocked = taxiBlockOf[slot];
  const int waitDirection = taxiDirectionOf[slot];
  taxiBlock = blocked;
  taxiDirection = waitDirection;
  const int y = m.creatureTileY[slot], x = m.creatureTileX[slot];

  // 1. The ride, while the player still stands on foot beside it and can pay.
  int ry = y, rx = x;
  rightOf(m.direction[slot], ry, rx);
  const bool besidePlayer = m.creatureTileY[0] == ry && m.creatureTileX[0] == rx && TileMap::onGrid(ry, rx) &&
                            m.tileMapLayer4[ry][rx] == TileMap::PLAYERCREATURE;
  if (p.vehicleUsed == 0 && !blocked && besidePlayer && p.moneyValue[0] >= 300) {
    advanceTime(TIMESLICE);
    deductEnergy();
    deductHunger();
    deductHygiene();
    targetTileY = y;
    targetTileX = x;
    removeDashboardPanel();
    showTaxiPanel();
    // A screen that gave the input straight back declined the ride: drive on.
    if (panel != TAXIPANEL && m.creatureID[slot] == NPCTAXI1 && m.action[slot] == ANIMTAXI) restartTaxi(slot);
    return;
  }
  if (blocked) {
    // 2.1 Its way out of the district.
    if (onExit(p.building, y, x)) {
      removeTaxi(slot);
      return;
    }
    // 2.2 Drive on once the way is clear, both the route's look and the next tile.
    int ty = 0, tx = 0;
    const vehicle_cells::Step d = vehicle_cells::stepOf(m.direction[slot]);
    if (routeClear(m, y, x, waitDirection, ty, tx) &&
        vehicle_cells::markable(m, y + d.dy, x + d.dx, vehicle_cells::Group{false, slot}))
      restartTaxi(slot);
    return;
  }
  // 3. Halted for a passenger who does not ride: on at once.
  restartTaxi(slot);
}

}  // namespace sv
