// One frame of everything that drives: the player's vehicle with the body
// that follows it, and the taxi's three cells. A driving step takes
// totalMoveFrame frames; on the frame that reaches it the cell moves one tile,
// and for the player the tile is paid for in fuel and, every 20 tiles, in time
// and need.
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/screens/PanelParts.h"
#include "world/TileMap.h"
#include "world/VehicleCells.h"

namespace sv {

using namespace vehicle_cells;

void SVGainwright::runMovingFrame(int slot) {
  if (!tileMap || !myPlayer || !TileMap::validSlot(slot)) return;
  TileMap& m = *tileMap;
  if (m.creatureID[slot] == 0 || m.action[slot] != ANIMMOVE || activity == ACTFAINTED) return;
  const int frames = moveFrames(totalMoveFrame);
  // The options may have changed the level between two frames of a step.
  if (moveFramesSeen != 0 && moveFramesSeen != frames) settleMoveSteps();
  moveFramesSeen = frames;

  const int id = m.creatureID[slot];
  const Step d = stepOf(m.direction[slot]);
  if (!d.word) {
    log::line("driving: slot " + std::to_string(slot) + " has no straight direction (" +
              std::to_string(m.direction[slot]) + "), it stops");
    m.myCurrentFrame[slot] = 0;
    m.offsetY[slot] = m.offsetX[slot] = 0;
    m.action[slot] = id == NPCTAXI1 ? ANIMTAXI : (slot == 0 || isBody(id)) ? restPose(myPlayer->vehicleUsed) : 0;
    if (id == NPCTAXI1) taxiBlockOf[slot] = taxiBlock = true;
    return;
  }
  // A taxi looks before each tile: its first tile, and the one after a
  // restart, are not covered by the route's own look ahead.
  if (id == NPCTAXI1 && m.myCurrentFrame[slot] == 0) {
    const int ny = m.creatureTileY[slot] + d.dy, nx = m.creatureTileX[slot] + d.dx;
    if (!markable(m, ny, nx, Group{false, slot})) {
      m.action[slot] = ANIMTAXI;
      taxiDirectionOf[slot] = taxiDirection = m.direction[slot];
      taxiBlockOf[slot] = taxiBlock = true;
      for (int n = 1; n <= 2; ++n) {
        const int s = slot + n;
        if (!TileMap::validSlot(s) || m.creatureID[s] != NPCTAXI1 + n) continue;
        m.action[s] = ANIMTAXI;
        m.myCurrentFrame[s] = 0;
        m.offsetY[s] = m.offsetX[s] = 0;
      }
      if (myProfile.soundOn && TileMap::onGrid(ny, nx)) playSound("HornSound");
      return;
    }
  }

  updateGameWorld = true;
  m.myCurrentFrame[slot] += 1;
  const int scroll = 64 / frames;
  if (slot == 0) {
    // The world slides under the vehicle, which stays put on the screen.
    m.anchorOffsetY -= d.dy * scroll;
    m.anchorOffsetX -= d.dx * scroll;
  }
  // Reached or passed: a step timed for a slower level still completes.
  if (m.myCurrentFrame[slot] >= frames) {
    completeMovingStep(slot);
    return;
  }
  // A cell started in this frame by a rule that ran before it waits for the
  // next frame, so that it ends its step together with the one it follows.
  if (m.myCurrentFrame[slot] <= 0) return;
  if (slot == 0 || isBody(id) || isTaxi(id)) m.offsetVehicle(slot, mobileVersion, moveLevel(frames));
}

void SVGainwright::completeMovingStep(int slot) {
  TileMap& m = *tileMap;
  Player& p = *myPlayer;
  const int id = m.creatureID[slot];
  const Step d = stepOf(m.direction[slot]);
  m.myCurrentFrame[slot] = 0;
  m.offsetY[slot] = m.offsetX[slot] = 0;

  if (slot == 0) {
    const int ny = m.creatureTileY[0] + d.dy, nx = m.creatureTileX[0] + d.dx;
    if (!markable(m, ny, nx, Group{})) {
      // Something came into the way during the step: the vehicle stays on its tile.
      m.alignAnchorTile("hold");
      m.action[0] = restPose(p.vehicleUsed);
      if (panel == DASHBOARDPANEL) showContextVehicle();
      return;
    }
    moveMark(m, 0, ny, nx);
    m.alignAnchorTile(d.word);
    if (p.vehicleUsed != 0) m.action[0] = restPose(p.vehicleUsed);
    settleDrivenTile();
    return;
  }

  if (isBody(id)) {
    // The body closes up behind the player's tile, where the step took the player.
    m.action[slot] = restPose(p.vehicleUsed);
    int y = m.creatureTileY[0], x = m.creatureTileX[0];
    behind(m.direction[0], id == NPCMIRROR1 ? 1 : 2, y, x);
    if (markable(m, y, x, Group{})) {
      moveMark(m, slot, y, x);
      m.direction[slot] = m.direction[0];
    } else {
      log::line("driving: the vehicle's body cannot close up at (" + std::to_string(y) + ", " + std::to_string(x) +
                "), it stays");
    }
    return;
  }

  if (id == NPCTAXI1) {
    const int ny = m.creatureTileY[slot] + d.dy, nx = m.creatureTileX[slot] + d.dx;
    if (markable(m, ny, nx, Group{false, slot}))
      moveMark(m, slot, ny, nx);
    else
      log::line("driving: the taxi's way was taken during its step, it stays");
    applyTaxiRoute(slot);
    return;
  }
  if (id == NPCTAXI2 || id == NPCTAXI3) {
    followTaxiHead(slot, id == NPCTAXI2 ? 1 : 2);
    return;
  }
  log::line("driving: creature " + std::to_string(id) + " has no driving rule, it stops");
  m.action[slot] = 0;
}

void SVGainwright::settleDrivenTile() {
  TileMap& m = *tileMap;
  Player& p = *myPlayer;
  const Tank tank = tankOf(p.vehicleUsed);
  if (!tank.fuel) return;  // on foot nothing is paid for

  // 1. Fuel and its gauge.
  m.action[0] = restPose(p.vehicleUsed);
  std::int32_t& fuel = p.*tank.fuel;
  fuel -= tank.perTile;
  showProgress(static_cast<int>(static_cast<std::int64_t>(fuel) * 100 / tank.full));

  // 2. The driving cost, every 20 tiles.
  vehicleCounter += 1;
  if (vehicleCounter >= 20) {
    vehicleCounter = 0;
    deductEnergyWalk();
    deductHungerWalk();
    deductHygieneWalk();
    advanceTime(1);
    if (p.energy <= 0) {
      activity = ACTFAINTED;
      writeNeedStatus("Urgh...");
      if (panel == DASHBOARDPANEL)
        showAvatarExpression("sleep");
      else
        showAvatarNow("sleep");
      activityFrame = 0;
    }
  }

  // 3. The empty tank.
  if (fuel <= 0) {
    panel_parts::setVisible(dashboardPanel.get(), "stopButton", false);
    tempString1.clear();
    queryUIText("emptyTank");
    panel_parts::setText(dashboardPanel.get(), "statusText", tempString1);
    if (myProfile.soundOn) removeAnyLoopingSound();
    checkAmbience();
    stopVehicle();
    showAvatarExpression("surprised");
  }

  // 4. Still driving on the dashboard: what lies ahead, the held pad, the tile's hotspot.
  if (panel == DASHBOARDPANEL) {
    if (p.vehicleUsed != 0) showContextVehicle();
    if (directionPress != 0) {
      successiveMove = true;
      runVehicleNow();
    }
    if (!dayNightCycle) runHotspot();
  }
}

void SVGainwright::settleMoveSteps() {
  if (!tileMap) return;
  TileMap& m = *tileMap;
  const int from = moveFramesSeen, to = moveFrames(totalMoveFrame);
  moveFramesSeen = to;
  if (from <= 0 || from == to) return;
  const int scroll = 64 / to;
  for (int s = 0; s < TOTALCREATURE; ++s) {
    if (m.creatureID[s] == 0 || m.action[s] != ANIMMOVE) continue;
    // The same share of the tile, in frames of the new length.
    int frame = m.myCurrentFrame[s] > 0 ? m.myCurrentFrame[s] * to / from : m.myCurrentFrame[s];
    if (frame >= to) frame = to - 1;
    m.myCurrentFrame[s] = frame;
    const Step d = stepOf(m.direction[s]);
    const int done = frame > 0 ? frame * scroll : 0;
    m.offsetY[s] = d.dy * done;
    m.offsetX[s] = d.dx * done;
    if (s == 0) {
      m.anchorOffsetY = -d.dy * done;
      m.anchorOffsetX = -d.dx * done;
    }
  }
}

}  // namespace sv
