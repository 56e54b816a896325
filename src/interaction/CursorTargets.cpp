// What the cursor names on a district's doors, parked vehicles and the ferry:
// enough to go into places and to take a vehicle. The other targets of the
// streets (stalls, benches, people ...) come with their own rules; the rooms
// inside have theirs in IndoorTargets.cpp.
#include <array>
#include <string>

#include "engine/SVGainwright.h"
#include "interaction/DoorTable.h"
#include "world/TileMap.h"

namespace sv {

namespace {

struct ParkedKind {
  std::array<std::int32_t, 4> heads;  // the head cell facing north, east, south, west
  std::int32_t item;
  std::int32_t Player::*y;
  std::int32_t Player::*x;
  std::int32_t Player::*sector;
  std::int32_t Player::*fuel;
  std::int32_t fullTank;
  std::int32_t ride, jerry;
  const char* icon;
  const char* rideText;
  const char* emptyText;
  const char* notThisText;
  const char* noneText;
};

constexpr std::array<ParkedKind, 4> kParked{{
    {{1019, 1021, 1022, 1023}, ITEMSCOOTER, &Player::scooterY, &Player::scooterX, &Player::scooterSector,
     &Player::scooterFuel, SCOOTERMAXFUEL, ACTRIDESCOOTER, ACTJERRYSCOO, "pScooter", "rScooUI", "rScooFUI",
     "rScooNotUI", "rScooNoUI"},
    {{1025, 1028, 1029, 1030}, ITEMSMALLCAR, &Player::smallCarY, &Player::smallCarX, &Player::smallCarSector,
     &Player::smallCarFuel, SMALLCARMAXFUEL, ACTRIDESMALLCAR, ACTJERRYSMALL, "pCSmall", "rSmaCarUI", "rSmaCarFUI",
     "rSmaCarNotUI", "rSmaCarNoUI"},
    {{1033, 1036, 1037, 1038}, ITEMSEDANCAR, &Player::sedanCarY, &Player::sedanCarX, &Player::sedanCarSector,
     &Player::sedanCarFuel, SEDANCARMAXFUEL, ACTRIDESEDANCAR, ACTJERRYSEDAN, "pCSedan", "rSedCarUI", "rSedCarFUI",
     "rSedCarNotUI", "rSedCarNoUI"},
    {{1041, 1044, 1045, 1046}, ITEMLUXURYCAR, &Player::luxuryCarY, &Player::luxuryCarX, &Player::luxuryCarSector,
     &Player::luxuryCarFuel, LUXURYCARMAXFUEL, ACTRIDELUXURYCAR, ACTJERRYLUXURY, "pCLux", "rLuxCarUI",
     "rLuxCarFUI", "rLuxCarNotUI", "rLuxCarNoUI"},
}};

bool holds(const Player::Slots& slots, int item) {
  for (const std::int32_t s : slots)
    if (s == item) return true;
  return false;
}

// Pieces of a status line, one blank between them: the door texts and the
// hour texts bring their own trailing blank.
void joinWithBlank(std::string& line, const std::string& more) {
  if (more.empty()) return;
  if (!line.empty() && line.back() != ' ') line += ' ';
  line += more;
}

// A door's name and its hours, from the last writeBuildingDayHour. A place
// that never closes says so rather than "from 12:00 am to 12:00 am".
std::string doorLine(SVGainwright& game, const std::string& doorText) {
  const std::string days = game.tempString2;
  std::string line = doorText;
  if (game.buildingOpenHour == 0 && game.buildingCloseHour == 24) {
    game.tempString1.clear();
    game.queryUIText("openDayNight");
    joinWithBlank(line, game.tempString1);
    game.tempString1.clear();
    game.queryJob("eDayID");
    if (days != game.tempString1) joinWithBlank(line, days);
  } else {
    joinWithBlank(line, game.tempString3);
    joinWithBlank(line, game.tempString4);
    joinWithBlank(line, days);
  }
  return line + ".";
}

}  // namespace

void SVGainwright::decideCursor(int target, const char* icon, const char* textID) {
  currentTarget = target;
  if (frameBD[11]) showFrame(11, icon);
  tempString1.clear();
  queryUIText(textID);
  writeCursorStatus();
  cursorDecided = true;
}

void SVGainwright::findOutdoorTargets() {
  const TileMap& m = *tileMap;
  Player& p = *myPlayer;
  const int y = targetTileY, x = targetTileX;
  const int wall = TileMap::cellAt(m.tileMapLayer2, y, x);
  const int object = TileMap::cellAt(m.tileMapLayer3, y, x);

  // Doors.
  if (const door_table::OutdoorDoor* door = door_table::outdoorDoorAt(wall, object, x)) {
    const bool theatreShut = door->building == BTHEATRE && !(p.year == 2004 || p.NPCQuest[NPCMARK - 1] >= 6);
    const bool bakeryShut = door->building == BBAKERY && p.NPCQuest[NPCMADAMLUZ - 1] < 5;
    if (theatreShut || bakeryShut) {
      decideCursor(0, "pObstacle", theatreShut ? "theatreNoUI" : "bakeryNoUI");
      return;
    }
    currentTarget = door->building;
    targetBuilding = door->building;
    if (frameBD[11]) showFrame(11, "pDoor");
    writeBuildingDayHour();
    tempString1.clear();
    queryUIText(door->textID);
    tempString1 = doorLine(*this, tempString1);
    writeCursorStatus();
    cursorDecided = true;
    return;
  }

  // Parked vehicles, by the head cell on the tile.
  for (const ParkedKind& kind : kParked) {
    bool head = false;
    for (const std::int32_t gid : kind.heads) head = head || object == gid;
    if (!head) continue;
    if (y == p.*kind.y && x == p.*kind.x && p.building == p.*kind.sector) {
      if (p.crime >= 100 && (p.hour >= 20 || p.hour <= 5)) {
        decideCursor(0, "pObstacle", "nCurfew");
      } else if (mobileVersion && !myProfile.dPad) {
        decideCursor(0, "pObstacle", "nDPadNo");
      } else if (p.*kind.fuel >= 1) {
        decideCursor(kind.ride, kind.icon, kind.rideText);
        showProgress(static_cast<int>(static_cast<double>(p.*kind.fuel) / kind.fullTank * 100.0));
      } else {
        bool jerryCan = false;
        for (std::size_t s = 0; s < myItem->consumeType.size(); ++s)
          jerryCan = jerryCan || (myItem->consumeType[s] == ITEMGASOLINE && myItem->consumeWeight[s] != 0);
        if (jerryCan)
          decideCursor(kind.jerry, kind.icon, "jerryUI");
        else
          decideCursor(0, kind.icon, kind.emptyText);
      }
    } else {
      decideCursor(0, "pObstacle", holds(p.vehicleType, kind.item) ? kind.notThisText : kind.noneText);
    }
    return;
  }

  // The ferry out of the city.
  if (object == 1202 || object == 1203) {
    targetBuilding = BFERRY;
    decideCursor(ACTLEAVECITY, "pPort", "ferryUI");
  }
}

}  // namespace sv
