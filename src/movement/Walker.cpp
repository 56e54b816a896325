// The creature update: one frame of every creature slot. Standing, seated and
// working people play their four frames on the idle tick, dancers swing back
// and forth, and the player walks the prepared path one tile at a time with
// the camera following, paying for the walk and checking each tile reached.
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/screens/PanelParts.h"
#include "world/Sides.h"
#include "world/TileMap.h"

namespace sv {
namespace {

struct StepDir {
  int dy, dx;
  const char* word;  // what the camera anchor is told when the step completes
};

// Row and column of one step in `dir`, or a null word for no direction.
StepDir stepOf(int dir) {
  switch (dir) {
    case NORTH:
      return {-1, 0, "north"};
    case EAST:
      return {0, 1, "east"};
    case SOUTH:
      return {1, 0, "south"};
    case WEST:
      return {0, -1, "west"};
    case NORTHEAST:
      return {-1, 1, "NE"};
    case SOUTHEAST:
      return {1, 1, "SE"};
    case SOUTHWEST:
      return {1, -1, "SW"};
    case NORTHWEST:
      return {-1, -1, "NW"};
    default:
      return {0, 0, nullptr};
  }
}

// The frames of a walking step, whatever state the options left.
int walkFrames(int totalWalkFrame) {
  return totalWalkFrame == 16 || totalWalkFrame == 8 || totalWalkFrame == 4 ? totalWalkFrame : 16;
}

// The level that goes with those frames: every level walks 64 px a step.
int walkLevel(int frames) { return frames == 16 ? 1 : frames == 8 ? 2 : 3; }

bool isWater(int floor) { return floor == 145 || floor == 146; }

}  // namespace

void SVGainwright::updateAgentMobile() { updateAgentDesktop(); }

void SVGainwright::updateAgentDesktop() {
  if (!tileMap || !myPlayer) return;
  TileMap& m = *tileMap;

  // A cleared grid (an area change, a new or a loaded game) ended any walk,
  // and with it any request to stop one.
  if (m.flushCount != walkFlushSeen) {
    walkFlushSeen = m.flushCount;
    pleaseStopWalk = false;
  }
  // The options may have changed the level between two frames of a step.
  if (walkFramesSeen != totalWalkFrame) settleWalkSteps();

  updateGameWorld = false;
  // 20, 10 or 6 calls at 60, 30 or 20 frames a second: the same real time.
  const int idlePeriod = gameFPS >= 3 ? gameFPS / 3 : 1;
  if (++gameFrameIdle >= idlePeriod) gameFrameIdle = 0;
  const bool idleTick = gameFrameIdle == 0;

  for (int s = 0; s < TOTALCREATURE; ++s) {
    if (m.creatureID[s] == 0) continue;
    const int act = m.action[s];
    // Read afresh for every slot: a faint on the player's tile stops the rest too.
    const bool fainted = activity == ACTFAINTED;
    if (act == ANIMDANCE1) {
      if (!idleTick) continue;
      updateGameWorld = true;
      if (++m.myCurrentFrame[s] >= 4) {
        m.myCurrentFrame[s] = 3;
        m.action[s] = ANIMDANCE2;
      }
    } else if (act == ANIMDANCE2) {
      if (!idleTick) continue;
      updateGameWorld = true;
      if (--m.myCurrentFrame[s] <= 0) m.action[s] = ANIMDANCE1;
    } else if (act == ANIMWALK && !fainted) {
      walkFrame(s);
    } else if (act == ANIMMOVE && !fainted) {
      updateGameWorld = true;
      runMovingFrame(s);
    } else if (act == ANIMTAXI && m.creatureID[s] == NPCTAXI1) {
      runHaltedTaxi(s);
    } else if (!fainted && idleTick) {
      updateGameWorld = true;
      if (++m.myCurrentFrame[s] >= 4) {
        m.myCurrentFrame[s] = 0;
        if (act == ANIMTURN) m.action[s] = 0;                             // a turn plays once
        if (act == ANIMPUNCH || act == ANIMHIT) m.myCurrentFrame[s] = 3;  // they hold their last frame
      }
    }
  }

  if (updateGameWorld && !m.lightCycle) {
    m.updateScreen(myPlayer->gender, walkLevel(walkFrames(totalWalkFrame)), true);
    updateGameWorld = false;
  }
}

void SVGainwright::walkFrame(int s) {
  TileMap& m = *tileMap;
  updateGameWorld = true;
  const int frames = walkFrames(totalWalkFrame);
  const int level = walkLevel(frames);
  const int scroll = 64 / frames;
  const StepDir d = stepOf(m.direction[s]);
  const int y = m.creatureTileY[s], x = m.creatureTileX[s];
  if (d.word == nullptr || !TileMap::onGrid(y, x)) {
    log::line("walker: slot " + std::to_string(s) + " walks from (" + std::to_string(y) + ", " + std::to_string(x) +
              ") in direction " + std::to_string(m.direction[s]) + ", stopped");
    cutWalk(s);
    return;
  }
  ++m.myCurrentFrame[s];
  if (s == 0) {
    // The world slides under the player, who stays put on the screen.
    m.anchorOffsetY -= d.dy * scroll;
    m.anchorOffsetX -= d.dx * scroll;
  }
  // Reached or passed: a step timed for a slower level still completes.
  if (m.myCurrentFrame[s] >= frames) {
    completeWalkStep(s);
    return;
  }
  const int ny = y + d.dy, nx = x + d.dx;
  if (!TileMap::onGrid(ny, nx) || m.tileMapLayer4[ny][nx] != 0) {
    cutWalk(s);
    return;
  }
  m.offsetWalk(s, mobileVersion, level);
}

void SVGainwright::cutWalk(int s) {
  TileMap& m = *tileMap;
  m.action[s] = 0;
  m.myCurrentFrame[s] = 0;
  m.offsetY[s] = m.offsetX[s] = 0;
  if (s != 0) return;
  // The held key and pad are forgotten: holding them does not retry.
  keyPress = 0;
  directionPress = 0;
  pleaseStopWalk = false;
  m.alignAnchorTile("setup");
}

void SVGainwright::completeWalkStep(int s) {
  TileMap& m = *tileMap;
  const StepDir d = stepOf(m.direction[s]);
  const int id = m.creatureID[s];
  const int y = m.creatureTileY[s], x = m.creatureTileX[s];
  const int ny = y + d.dy, nx = x + d.dx;
  // Someone may have stepped in on this very frame: their mark is never overwritten.
  if (!TileMap::onGrid(ny, nx) || (m.tileMapLayer4[ny][nx] != 0 && m.tileMapLayer4[ny][nx] != id)) {
    cutWalk(s);
    return;
  }
  if (m.tileMapLayer4[y][x] == id) m.tileMapLayer4[y][x] = 0;
  if (s == 0) m.alignAnchorTile(d.word);
  m.creatureTileY[s] = ny;
  m.creatureTileX[s] = nx;
  m.tileMapLayer4[ny][nx] = id;
  m.offsetY[s] = m.offsetX[s] = 0;
  m.myCurrentFrame[s] = 0;
  if (s != 0) {
    // Only the player follows a path; anyone else stops on the tile.
    m.action[s] = 0;
    return;
  }

  // The walking cost: every fifth step outdoors, a minute and a little of each need.
  ++walkCounter;
  if (walkCounter >= 5 && myPlayer->building < BBEACHRESORT) {
    walkCounter = 0;
    deductHygieneWalk();
    deductEnergyWalk();
    deductHungerWalk();
    advanceTime(1);
    if (myPlayer->energy <= 0) {
      m.action[0] = 0;
      activity = ACTFAINTED;
      panel_parts::setText(dashboardPanel.get(), "statusText", "Urgh...");
      if (panel == DASHBOARDPANEL)
        showAvatarExpression("sleep");
      else
        showAvatarNow("sleep");
      activityFrame = 0;
    }
  }
  ++m.currentPath;

  const std::uint64_t flushes = m.flushCount;
  if (panel == DASHBOARDPANEL && !dayNightCycle && activity != ACTFAINTED) runHotspot();
  // An area change emptied the grid: the walk is over, with nothing more to do here.
  if (m.flushCount != flushes || m.creatureID[0] == 0) return;
  // Out cold, the walk stops on this tile.
  if (activity == ACTFAINTED) {
    m.action[0] = 0;
    return;
  }

  const int at = m.currentPath;
  const bool more = at >= 0 && at < TOTALPATH - 1 && m.pathWayDir[static_cast<std::size_t>(at) + 1] != -1;
  if (more && !pleaseStopWalk) {
    const auto n = static_cast<std::size_t>(at);
    if (m.pathWayY[n] != ny || m.pathWayX[n] != nx || stepOf(m.pathWayDir[n]).word == nullptr) {
      log::line("walker: the path's entry " + std::to_string(at) + " is not the tile reached, walk ended");
      m.action[0] = 0;
      return;
    }
    m.direction[0] = m.pathWayDir[n];
    return;
  }
  m.action[0] = 0;
  if (pleaseStopWalk) {
    pleaseStopWalk = false;
    return;
  }
  if (panel == DASHBOARDPANEL) endOfWalk();
}

void SVGainwright::endOfWalk() {
  TileMap& m = *tileMap;
  const int y = m.creatureTileY[0], x = m.creatureTileX[0];
  // Face something worth facing; on the outer ring the last step's direction stays.
  if (y > 0 && y < TOTALTILEROW - 1 && x > 0 && x < TOTALTILECOL - 1) {
    int facing = 0;
    for (const Side& side : kFourSides)
      if (facing == 0 && m.tileMapLayer4[y + side.dy][x + side.dx] != 0) facing = side.direction;
    for (const Side& side : kFourSides)
      if (facing == 0 && m.tileMapLayer3[y + side.dy][x + side.dx] != 0) facing = side.direction;
    for (const Side& side : kFourSides)
      if (facing == 0 && isWater(m.tileMapLayer1[y + side.dy][x + side.dx])) facing = side.direction;
    if (facing != 0) m.direction[0] = facing;
  }
  // A walk that knew what it was for (a door or a spot picked on the map) ends facing it.
  if (m.arrivalFacing != 0) m.direction[0] = m.arrivalFacing;
  m.arrivalFacing = 0;
  showContextPlayer();

  const bool outdoors = myPlayer->building < BBEACHRESORT;
  // A key counts as held only while the stage holds it: a release the
  // dashboard did not hear (it was down, or the window lost focus) ends it too.
  if (keyPress != 0 && !runtime.stage->isKeyHeld(keyPress)) keyPress = 0;
  if (keyPress != 0) {
    if (outdoors)
      runKeyOutdoor();
    else
      runKeyIndoor();
  }
  if (directionPress != 0) {
    if (outdoors)
      runDPadOutdoor();
    else
      runDPadIndoor();
  }
}

void SVGainwright::settleWalkSteps() {
  const int frames = walkFrames(totalWalkFrame);
  const int before = walkFramesSeen;
  walkFramesSeen = totalWalkFrame;
  if (!tileMap || before <= 0 || before == frames) return;
  TileMap& m = *tileMap;
  const int scroll = 64 / frames;
  for (int s = 0; s < TOTALCREATURE; ++s) {
    if (m.creatureID[s] == 0 || m.action[s] != ANIMWALK) continue;
    // The same share of the tile, in frames of the new length.
    const int frame = m.myCurrentFrame[s] * frames / before;
    m.myCurrentFrame[s] = frame < frames ? (frame > 0 ? frame : 0) : frames - 1;
    const StepDir d = stepOf(m.direction[s]);
    m.offsetY[s] = d.dy * scroll * m.myCurrentFrame[s];
    m.offsetX[s] = d.dx * scroll * m.myCurrentFrame[s];
    if (s == 0) {
      m.anchorOffsetY = -m.offsetY[s];
      m.anchorOffsetX = -m.offsetX[s];
    }
  }
}

}  // namespace sv
