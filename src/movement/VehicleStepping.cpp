// Starting a driving step, from the direction pad or the arrow keys. The
// vehicle drives onto road only; a tile it cannot enter turns it to face it.
// Either way its body is swung behind the player's tile as seen from the new
// direction; when that would put the body onto someone else, the vehicle only
// turns to face the new way.
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"
#include "world/VehicleCells.h"

namespace sv {

using namespace vehicle_cells;

namespace {

// The district floors a vehicle may drive on: the ones a walker may cross.
bool roadFloor(int floor) {
  return (floor >= 3 && floor <= 128) || (floor >= 141 && floor <= 144) || (floor >= 147 && floor <= 240) ||
         (floor >= 247 && floor <= 256) || (floor >= 263 && floor <= 272) || (floor >= 279 && floor <= 480);
}

}  // namespace

void SVGainwright::startVehicleStep(int d, bool successive) {
  if (!tileMap || !myPlayer) return;
  TileMap& m = *tileMap;
  const Player& p = *myPlayer;
  // 1-2. Only a ridden vehicle at rest takes a step.
  if (!tankOf(p.vehicleUsed).fuel || m.action[0] == ANIMMOVE) return;
  // 3. Toward the grid's edge nothing happens.
  const Step step = stepOf(d);
  if (!step.word) return;
  const int y = m.creatureTileY[0], x = m.creatureTileX[0];
  const int ty = y + step.dy, tx = x + step.dx;
  if (!TileMap::onGrid(ty, tx)) return;

  // The body's tiles behind the player for the new direction; on the grid
  // they must not hold anyone else.
  const bool car = isCar(p.vehicleUsed);
  struct Tail {
    int slot, y, x;
    bool onGrid;
  };
  Tail tails[TOTALCREATURE];
  int count = 0;
  bool bodyHeld = false;
  // A body cell that cannot swing past the grid's edge keeps its tile, so the
  // vehicle must not drive onto that tile: rider and body would share it.
  bool bodyAhead = false;
  for (int s = 1; s < TOTALCREATURE; ++s) {
    const int id = m.creatureID[s];
    if (id != NPCMIRROR1 && !(car && id == NPCMIRROR2)) continue;
    int by = y, bx = x;
    behind(d, id == NPCMIRROR1 ? 1 : 2, by, bx);
    const bool onGrid = TileMap::onGrid(by, bx);
    if (onGrid && !markable(m, by, bx, Group{})) bodyHeld = true;
    if (!onGrid && m.creatureTileY[s] == ty && m.creatureTileX[s] == tx) bodyAhead = true;
    tails[count++] = {s, by, bx, onGrid};
  }
  if (bodyHeld) {
    // Someone stands where the body would swing: the vehicle only faces the
    // new way, its body stays put, and the cursor tells what lies ahead.
    m.direction[0] = d;
    showContextVehicle();
    return;
  }

  // 4. Road, nothing built, no object at all, and no one but the vehicle's own first body cell.
  const int occupant = m.tileMapLayer4[ty][tx];
  const bool drivable = roadFloor(m.tileMapLayer1[ty][tx]) && m.tileMapLayer2[ty][tx] == 0 &&
                        m.tileMapLayer3[ty][tx] == 0 && (occupant == 0 || occupant == NPCMIRROR1) &&
                        markable(m, ty, tx, Group{}) && !bodyAhead;

  m.direction[0] = d;
  if (drivable) {
    // 5.
    m.action[0] = ANIMMOVE;
    m.myCurrentFrame[0] = 0;
  } else {
    // 6. The vehicle faces what stops it.
    showContextVehicle();
  }
  for (int n = 0; n < count; ++n) {
    const Tail& t = tails[n];
    if (!t.onGrid) {
      // Past the grid's edge the body cell keeps its tile and its mark.
      log::line("driving: a body cell would leave the grid at (" + std::to_string(t.y) + ", " + std::to_string(t.x) +
                "), it stays");
      continue;
    }
    moveMark(m, t.slot, t.y, t.x);
    m.direction[t.slot] = d;
    m.action[t.slot] = drivable ? ANIMMOVE : restPose(p.vehicleUsed);
    m.myCurrentFrame[t.slot] = drivable && successive ? -1 : 0;
    m.offsetY[t.slot] = m.offsetX[t.slot] = 0;
  }
}

void SVGainwright::runVehicleNow() {
  if (directionPress >= NORTH && directionPress <= WEST) startVehicleStep(directionPress, successiveMove);
}

void SVGainwright::runKeyVehicle() {
  switch (keyPress) {
    case 38:
      startVehicleStep(NORTH, false);
      break;
    case 37:
      startVehicleStep(WEST, false);
      break;
    case 39:
      startVehicleStep(EAST, false);
      break;
    case 40:
      startVehicleStep(SOUTH, false);
      break;
    case 32:
      // Space stops what runs; a vehicle at rest is parked.
      stopActivityNow();
      break;
    case 13:
      interactWithCursor();
      break;
    default:
      break;
  }
}

}  // namespace sv
