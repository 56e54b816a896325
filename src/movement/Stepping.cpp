// One tile on foot, by the direction pad or the arrow keys. A tile that may be
// entered starts a walk of exactly one tile, which the walker carries out; a
// tile that may not turns the player toward it so the cursor tells what is there.
#include "engine/SVGainwright.h"
#include "platform/display/Keys.h"
#include "world/TileMap.h"

namespace sv {
namespace {

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

struct Neighbour {
  int dy, dx;
};

Neighbour neighbourOf(int dir) {
  switch (dir) {
    case NORTH:
      return {-1, 0};
    case EAST:
      return {0, 1};
    case SOUTH:
      return {1, 0};
    case WEST:
      return {0, -1};
    default:
      return {0, 0};
  }
}

// Whether the tile the player faces may be entered.
bool facedOpen(const SVGainwright& game, bool outdoors) {
  const TileMap& m = *game.tileMap;
  const Neighbour n = neighbourOf(m.direction[0]);
  const int y = m.creatureTileY[0] + n.dy, x = m.creatureTileX[0] + n.dx;
  if ((n.dy == 0 && n.dx == 0) || !TileMap::onGrid(y, x)) return false;
  const int floor = m.tileMapLayer1[y][x], wall = m.tileMapLayer2[y][x];
  const int object = m.tileMapLayer3[y][x], occupant = m.tileMapLayer4[y][x];
  return outdoors ? SVGainwright::outdoorWalkable(floor, wall, object, occupant)
                  : SVGainwright::indoorWalkable(floor, wall, object, occupant);
}

// The step shared by the pad and the keys, toward `dir` (NORTH..WEST).
void stepOnFoot(SVGainwright& game, int dir, bool outdoors) {
  if (!game.tileMap) return;
  TileMap& m = *game.tileMap;
  if (m.creatureID[0] == 0) return;  // no player on the grid: an area is loading
  const Neighbour n = neighbourOf(dir);
  if (n.dy == 0 && n.dx == 0) return;
  const int y = m.creatureTileY[0], x = m.creatureTileX[0];
  const int ny = y + n.dy, nx = x + n.dx;
  if (m.action[0] == ANIMWALK || !TileMap::onGrid(y, x) || !TileMap::onGrid(ny, nx)) return;

  const int floor = m.tileMapLayer1[ny][nx], wall = m.tileMapLayer2[ny][nx];
  const int object = m.tileMapLayer3[ny][nx], occupant = m.tileMapLayer4[ny][nx];
  const bool open = outdoors ? SVGainwright::outdoorWalkable(floor, wall, object, occupant)
                             : SVGainwright::indoorWalkable(floor, wall, object, occupant);
  const bool seated = m.action[0] == ANIMWAIT;
  if (seated && !facedOpen(game, outdoors)) {
    // A table in front: any arrow gets the player up beside the seat, and the
    // status line stops telling of the wait.
    game.standUpFromSeat();
    game.showContextPlayer();
    return;
  }
  if (!open) {
    // Seated, a blocked side is simply not taken.
    if (seated) return;
    m.direction[0] = dir;
    game.showContextPlayer();
    return;
  }
  // A seated player rises only toward the side faced.
  if (seated && m.direction[0] != dir) return;
  m.action[0] = ANIMWALK;
  m.direction[0] = dir;
  m.myCurrentFrame[0] = 0;
  m.currentPath = 0;
  m.arrivalFacing = 0;
  m.pathWayY.fill(-1);
  m.pathWayX.fill(-1);
  m.pathWayDir.fill(-1);
  m.pathWayY[0] = y;
  m.pathWayX[0] = x;
  m.pathWayDir[0] = dir;
  m.pathWayY[1] = ny;
  m.pathWayX[1] = nx;
  // A walk a pick prepared is dropped, and so is a stop asked of an older walk.
  game.pathPossible = false;
  game.pleaseStopWalk = false;
}

int directionOfKey(int keyCode) {
  switch (keyCode) {
    case key::Up:
      return NORTH;
    case key::Left:
      return WEST;
    case key::Right:
      return EAST;
    case key::Down:
      return SOUTH;
    default:
      return 0;
  }
}

}  // namespace

bool SVGainwright::outdoorWalkable(int floor, int wall, int object, int occupant) {
  const bool floorOK = inRange(floor, 3, 128) || inRange(floor, 141, 144) || inRange(floor, 147, 240) ||
                       inRange(floor, 247, 256) || inRange(floor, 263, 272) || inRange(floor, 279, 480);
  return floorOK && wall == 0 && (object == 0 || object == 1017) && occupant == 0;
}

bool SVGainwright::indoorWalkable(int floor, int wall, int object, int occupant) {
  const bool wallOK = wall == 0 || inRange(wall, 533, 544) || inRange(wall, 725, 728) || inRange(wall, 789, 792) ||
                      inRange(wall, 917, 919);
  return floor != 0 && wallOK && object == 0 && occupant == 0;
}

void SVGainwright::runDPadOutdoor() { stepOnFoot(*this, directionPress, true); }

void SVGainwright::runDPadIndoor() { stepOnFoot(*this, directionPress, false); }

void SVGainwright::runKeyOutdoor() {
  if (keyPress == key::Enter) {
    if (panel == DASHBOARDPANEL) interactWithCursor();
    return;
  }
  stepOnFoot(*this, directionOfKey(keyPress), true);
}

void SVGainwright::runKeyIndoor() {
  if (keyPress == key::Enter) {
    if (panel == DASHBOARDPANEL) interactWithCursor();
    return;
  }
  stepOnFoot(*this, directionOfKey(keyPress), false);
}

}  // namespace sv
