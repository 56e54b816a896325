// The context cursor's tile finders: what the targeted tile offers on foot,
// told by currentTarget, the status line, the icon in picture 11 and the
// interaction marker. A finder decides and describes; it moves nobody and
// charges nothing, except that bare ground ends whatever activity ran.
#include <string>

#include "engine/SVGainwright.h"
#include "interaction/CursorParts.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv {

namespace {

// The frame both finders share: the off-grid guard, the area's own tests or
// bare ground, the obstacle as the last resort, and the marker at the end.
void findCursor(SVGainwright& game, bool indoor) {
  if (!game.tileMap || !game.myPlayer) {
    log::line("cursor: no tile world or player, nothing targeted");
    return;
  }
  game.cursorDecided = false;
  const int y = game.targetTileY, x = game.targetTileX;
  auto areaTests = [&] {
    if (indoor)
      game.findIndoorTargets();
    else
      game.findOutdoorTargets();
    if (!game.cursorDecided) game.showObstacle();
  };
  if (!TileMap::onGrid(y, x)) {
    log::line("cursor: target (" + std::to_string(y) + ", " + std::to_string(x) + ") is off the grid");
    game.showObstacle();
  } else {
    // Bare ground is one step of each order: after the exit floor inside,
    // after fishing water outdoors.
    areaTests();
  }
  game.showInteractionMarker();
}

}  // namespace

void SVGainwright::findOutdoorCursor() { findCursor(*this, false); }

void SVGainwright::findIndoorCursor() { findCursor(*this, true); }

void SVGainwright::findCursorAgain(bool keepStatus) {
  if (!tileMap || !myPlayer || tileMap->creatureID[0] != TileMap::PLAYERCREATURE) return;
  auto* status = dashboardPanel ? dynamic_cast<TextField*>(dashboardPanel->findChild("statusText")) : nullptr;
  const std::string kept = status ? status->text() : std::string();
  if (myPlayer->vehicleUsed != 0)
    showContextVehicle();
  else if (myPlayer->building < BBEACHRESORT)
    findOutdoorCursor();
  else
    findIndoorCursor();
  if (keepStatus && status) status->setText(kept);
}

void SVGainwright::showBareGround() {
  // Walking off ends what was running, without the stop routine's own text.
  if (myProfile.soundOn && activity != 0 && currentSoundPlaying != 0) removeAnyLoopingSound();
  activityFrame = -1;
  activity = 0;
  currentTarget = 0;

  const Player& p = *myPlayer;
  const bool icon = frameBD[11] != nullptr;
  tempString1.clear();
  // A hurt or sick player keeps the icon that was shown.
  if (p.bleeding != 0) {
    queryUIText("bleedUI");
  } else if (p.sickness != SICKNONE) {
    queryUIText("sickUI");
  } else if (tileMap->action[0] == ANIMWALK) {
    if (icon) showFrame(11, "pObstacle");
    queryUIText("cancelWalk");
  } else if (pathPossible) {
    if (icon) showFrame(11, "pWalk");
    if (mobileVersion)
      queryUIText("wMobUI");
    else
      queryUIText("wPCUI");
  } else if (p.vehicleUsed != 0) {
    if (icon) showFrame(11, "pObstacle");
    queryUIText("vecDPad");
  } else if (cursorShown) {
    if (icon) showFrame(11, "pObstacle");
    queryUIText("cantWalk");
    sayNo();
  } else {
    if (icon) showFrame(11, "pObstacle");
    if (mobileVersion)
      queryUIText("nothingMobUI");
    else
      queryUIText("nothingPCUI");
  }
  writeCursorStatus();
}

void SVGainwright::showObstacle() {
  currentTarget = 0;
  if (frameBD[11]) showFrame(11, "pObstacle");
  tempString1.clear();
  const int vehicle = myPlayer ? myPlayer->vehicleUsed : 0;
  if (vehicle == 0) {
    if (mobileVersion)
      queryUIText("nothingMobUI");
    else
      queryUIText("nothingPCUI");
  } else if (vehicle == TRANSSCOOTER) {
    cursor_parts::queryScooterHint(*this);
  } else {
    cursor_parts::queryCarHint(*this);
  }
  writeCursorStatus();
}

void SVGainwright::showInteractionMarker() {
  if (!myPlayer) return;
  const bool marked = currentTarget != 0;
  myPlayer->alertInteractionY = marked ? targetTileY : -1;
  myPlayer->alertInteractionX = marked ? targetTileX : -1;
}

void SVGainwright::showContextPlayer() {
  if (!tileMap || !myPlayer) return;
  // No walk is prepared from here, least of all from behind the wheel.
  pathPossible = false;
  // At the wheel only the tile ahead of the vehicle counts: the on-foot
  // finders would end the activity and offer walking hints.
  if (myPlayer->vehicleUsed != 0) {
    showContextVehicle();
    return;
  }
  if (tileMap->creatureID[0] == 0) {
    log::line("cursor: no player on the grid, nothing targeted");
    return;
  }
  cursor_parts::aimAhead(*this);
  if (myPlayer->building < BBEACHRESORT)
    findOutdoorCursor();
  else
    findIndoorCursor();
}

}  // namespace sv
