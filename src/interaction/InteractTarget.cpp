// Acting on the context cursor's target. Nothing far away is acted on: the
// ground starts or stops a walk, any other target is acted on only from its
// own tile or one of its eight neighbours, and from farther away the player
// is first walked beside it, where the cursor offers it anew.
#include <cstdlib>
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "world/Sides.h"
#include "world/TileMap.h"

namespace sv {

namespace {

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool openDoorWall(int wall) {
  return inRange(wall, 533, 544) || inRange(wall, 725, 728) || inRange(wall, 789, 792) || inRange(wall, 917, 919);
}

// The codes the activity and screen rows answer, a line per row.
// clang-format off
constexpr int kActivityCodes[] = {
    ACTSLEEP, ACTNAP, ACTPAINT, ACTEXERCISEFLOOR, ACTEXERCISEHOME, ACTGARDENING, ACTREFUEL, ACTFISHING,
        ACTEXERCISEGYM, ACTYOGASESSION, ACTDANCE, ACTMASSAGE,
    ACTWATCHTV,
    ACTREADBOOK,
    ACTRENTHOME, ACTSETHOME, ACTPLAYGAMECAFE, ACTPLAYGAMEPRIVATE, ACTPLAYGAMEHOME, ACTAPPLYWORKVISA, ACTAPPLYJOB,
    ACTATTENDCLASS,
    ACTPARTTIME,
    ACTWATCHMOVIE, ACTWATCHSHOW,
    ACTPAYRENT, ACTPAYBILL, ACTWAITBUS, ACTWAIT, ACTPAYTUITION, ACTSOUPKITCHEN, ACTPAYDAILYACCESS, ACTNOTICEBOARD,
        ACTSELLTRANSPORT, ACTCOLLECTPAY, ACTQUITJOB, ACTRUMMAGETRASH, ACTJERRYSCOO, ACTJERRYSMALL, ACTJERRYSEDAN,
        ACTJERRYLUXURY, ACTMUSHROOM, ACTLOTTERY, ACTSHOWERBATH, ACTWASHHAND, ACTCLAIMVOUCHER,
    ACTFURNITURE, ACTCHANGECLOTH,
    ACTBUYFOOD, ACTBUYMEAL, ACTBUYTOILET, ACTBUYALCOHOL,
    ACTBUYJEWELLERY, ACTBUYSCOOTER, ACTBUYCAR, ACTINVESTSTOCK, ACTSAVECASH,
    ACTSELLJEWELLERY, ACTRECYCLE, ACTSELLFISH, ACTSELLSTOCK, ACTWITHDRAWCASH,
    ACTBUYCLOTH, ACTPUTSTASH, ACTCOOK,
    ACTWORK, ACTASKPROMOTION,
    ACTLEAVECITY, ACTCAMPFIRE,
};
// clang-format on

bool activityRow(int code) {
  for (int c : kActivityCodes)
    if (c == code) return true;
  return false;
}

// A talk target: 10000 + a character who can speak (not the three voices without a person).
bool talkRow(int code) { return code > 10000 && code < 10000 + NPCINVESTIGATE; }

// A side the player could stand on but for the person standing there.
bool personOnASide(const TileMap& m, int y, int x) {
  for (const Side& side : kFourSides) {
    const int ny = y + side.dy, nx = x + side.dx;
    if (!TileMap::onGrid(ny, nx) || m.tileMapLayer1[ny][nx] == 0) continue;
    if (m.tileMapLayer2[ny][nx] != 0 || m.tileMapLayer3[ny][nx] != 0) continue;
    const int occupant = m.tileMapLayer4[ny][nx];
    if (occupant != 0 && occupant != TileMap::PLAYERCREATURE) return true;
  }
  return false;
}

void showStatus(SVGainwright& game, const char* textID) {
  game.tempString1.clear();
  game.queryUIText(textID);
  game.writeCursorStatus();
}

void showObstacleIcon(SVGainwright& game) {
  if (game.frameBD[11]) game.showFrame(11, "pObstacle");
}

// The targeted tile holds nothing: floor, no wall (indoors an open door
// counts as none), no object, nobody.
bool freeGround(const SVGainwright& game) {
  const TileMap& m = *game.tileMap;
  const int y = game.targetTileY, x = game.targetTileX;
  if (!TileMap::onGrid(y, x)) return false;
  const bool outdoors = game.myPlayer->building < BBEACHRESORT;
  const int wall = m.tileMapLayer2[y][x];
  return m.tileMapLayer1[y][x] != 0 && (wall == 0 || (!outdoors && openDoorWall(wall))) && m.tileMapLayer3[y][x] == 0 &&
         m.tileMapLayer4[y][x] == 0;
}

void interactGround(SVGainwright& game) {
  TileMap& m = *game.tileMap;
  const Player& p = *game.myPlayer;
  if (m.action[0] == ANIMWALK) {
    game.pleaseStopWalk = true;
    return;
  }
  const int y = game.targetTileY, x = game.targetTileX;
  if (!freeGround(game)) {
    showStatus(game, SVGainwright::mobileVersion ? "nothingMobUI" : "nothingPCUI");
    game.sayNo();
    return;
  }
  // Free ground is walked to, as a click on the cursor does: by the path a
  // pick prepared, which must still start where the player stands (a pick
  // made before a step would walk from the wrong tile), or else by one found
  // now for the tile the keys aimed at.
  if (p.vehicleUsed != 0 || m.action[0] != 0) return;  // riding or holding a pose: nothing walks
  const bool fromHere = m.pathWayY[0] == m.creatureTileY[0] && m.pathWayX[0] == m.creatureTileX[0] &&
                        inRange(m.pathWayDir[0], NORTH, NORTHWEST);
  if (!(game.pathPossible && fromHere)) game.pathPossible = m.findPath(m.creatureTileY[0], m.creatureTileX[0], y, x);
  // Nothing walks, so there is no walk to cancel: the line stands as the finder left it.
  if (!game.pathPossible || !inRange(m.pathWayDir[0], NORTH, NORTHWEST)) return;
  game.startWalkNow();
  showObstacleIcon(game);
  showStatus(game, "cancelWalk");
}

}  // namespace

void SVGainwright::interactWithCursor() {
  if (!myPlayer || !tileMap || tileMap->creatureID[0] != TileMap::PLAYERCREATURE) {
    interactNowYes();  // which says why nothing is done
    return;
  }
  // A walk under way is only stopped by a press, whatever its target offers.
  if (tileMap->action[0] != ANIMWALK) {
    // What was shown may be gone since (the notice drawn, the bin emptied,
    // the counter closed): the tile is asked again, and its answer is done.
    findCursorAgain(false);
    if (currentTarget == 0 && !freeGround(*this)) {
      // Nothing is offered there now; the finder's words say why.
      sayNo();
      return;
    }
  }
  interactNowYes();
}

void SVGainwright::interactNowYes() {
  if (!myPlayer || !tileMap) {
    log::line("interaction: no player or tile world, nothing done");
    return;
  }
  TileMap& m = *tileMap;
  Player& p = *myPlayer;
  if (m.creatureID[0] != TileMap::PLAYERCREATURE) {
    log::line("interaction: no player on the grid (an area is loading), nothing done");
    return;
  }
  if (currentTarget == 0) {
    interactGround(*this);
    return;
  }
  // 1-3.
  setDefaultCursor();
  testProximity(m.creatureTileY[0], m.creatureTileX[0], targetTileY, targetTileX);
  p.alertInteractionY = -1;
  p.alertInteractionX = -1;
  if (!TileMap::onGrid(targetTileY, targetTileX)) {
    log::line("interaction: target tile (" + std::to_string(targetTileY) + ", " + std::to_string(targetTileX) +
              ") is off the grid, nothing done");
    currentTarget = 0;
    return;
  }
  // 4. Beside it: the outcome rows.
  if (nextToMe) {
    const int code = currentTarget;
    if (code >= ACTRIDESCOOTER && code <= ACTRIDELUXURYCAR)
      rideVehicleNow();
    else if (code >= SVSTAR && code <= SVPORT)
      leaveBuildingNow();
    else if (code >= BBEACHRESORT && code <= BBAKERY)
      enterBuildingNow();
    else if (code >= 8000 && code <= 8011)
      switchDoorNow();
    else if (talkRow(code))
      runConversationOutcome();
    else if (activityRow(code))
      runActivityOutcome();
    // Any other code (a work task the end of a day left, say) has no row.
    return;
  }
  // 6. There is no approach by vehicle.
  if (p.vehicleUsed != 0) return;
  // 5. The approach: walk beside it; the end of the walk offers it anew.
  cycle4AdjacentTile();
  currentTarget = 0;
  showObstacleIcon(*this);
  if (pathPossible) {
    startWalkNow();
  } else {
    // A person on the only open side is no closed door: say who is in the way.
    showStatus(*this, personOnASide(m, targetTileY, targetTileX) ? "sideTaken" : "cantWalk");
    sayNo();
  }
}

void SVGainwright::testProximity(int myTileY, int myTileX, int myObjectY, int myObjectX) {
  nextToMe = std::abs(myTileY - myObjectY) <= 1 && std::abs(myTileX - myObjectX) <= 1;
}

void SVGainwright::cycle4AdjacentTile() {
  pathPossible = false;
  if (!tileMap) return;
  TileMap& m = *tileMap;
  const int ty = targetTileY, tx = targetTileX;
  if (!TileMap::onGrid(ty, tx) || m.creatureID[0] == 0) return;
  const int py = m.creatureTileY[0], px = m.creatureTileX[0];
  // The first side with a path wins, near or far.
  for (const Side& side : kFourSides) {
    const int ny = ty + side.dy, nx = tx + side.dx;
    if (pathPossible) break;
    if (!TileMap::onGrid(ny, nx)) continue;
    // The floor is left to the path finder; an open door is never a side to stand on.
    if (m.tileMapLayer2[ny][nx] != 0 || m.tileMapLayer3[ny][nx] != 0 || m.tileMapLayer4[ny][nx] != 0) continue;
    pathPossible = m.findPath(py, px, ny, nx);
  }
}

void SVGainwright::startWalkNow() {
  if (!tileMap) return;
  TileMap& m = *tileMap;
  setDefaultCursor();
  m.action[0] = ANIMWALK;
  m.direction[0] = m.pathWayDir[0];
  m.myCurrentFrame[0] = 0;
  m.currentPath = 0;
  pathPossible = false;
  // A stop asked of an earlier walk is not this walk's.
  pleaseStopWalk = false;
}

void SVGainwright::placePlayerNow(int y, int x, int facing, int pose) {
  if (!tileMap) return;
  TileMap& m = *tileMap;
  if (!TileMap::onGrid(y, x)) {
    log::line("interaction: (" + std::to_string(y) + ", " + std::to_string(x) + ") is off the grid, player not moved");
    return;
  }
  if (m.tileMapLayer4[y][x] != 0 && m.tileMapLayer4[y][x] != TileMap::PLAYERCREATURE) {
    log::line("interaction: someone stands on (" + std::to_string(y) + ", " + std::to_string(x) +
              "), player not moved");
    return;
  }
  m.action[0] = pose;
  m.direction[0] = facing;
  const int oldY = m.creatureTileY[0], oldX = m.creatureTileX[0];
  if (TileMap::onGrid(oldY, oldX) && m.tileMapLayer4[oldY][oldX] == TileMap::PLAYERCREATURE)
    m.tileMapLayer4[oldY][oldX] = 0;
  m.creatureTileY[0] = y;
  m.creatureTileX[0] = x;
  m.tileMapLayer4[y][x] = TileMap::PLAYERCREATURE;
  m.myCurrentFrame[0] = 0;
  m.offsetY[0] = 0;
  m.offsetX[0] = 0;
  m.alignAnchorTile("setup");
}

}  // namespace sv
