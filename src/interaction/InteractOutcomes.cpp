// The outcome rows that move the player between modes and places: mounting a
// parked vehicle, leaving a building, entering one within its hours, and the
// lockable interior doors. Each row checks that the tile still shows what the
// cursor offered, so a target left over from before a change acts on nothing.
#include <array>
#include <cstdint>
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "simulation/PanelParts.h"
#include "world/TileMap.h"

namespace sv {

namespace {

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

struct Ride {
  std::int32_t target, trans, pose;
  std::int32_t Player::*facing;
  std::int32_t firstCell, lastCell;   // the object ids of every cell of this kind of parked vehicle
  std::array<std::int32_t, 4> heads;  // the front cell facing north, east, south, west
  int sound;
};

// clang-format off
constexpr std::array<Ride, 4> kRides{{
    {ACTRIDESCOOTER,   TRANSSCOOTER,   ANIMSCOOTER,  &Player::scooterDirection,   1019, 1024, {1019, 1021, 1022, 1023}, SOUNDSCOOTER},
    {ACTRIDESMALLCAR,  TRANSSMALLCAR,  ANIMSMALLCAR, &Player::smallCarDirection,  1025, 1032, {1025, 1028, 1029, 1030}, SOUNDCAR},
    {ACTRIDESEDANCAR,  TRANSSEDANCAR,  ANIMSEDANCAR, &Player::sedanCarDirection,  1033, 1040, {1033, 1036, 1037, 1038}, SOUNDCAR},
    {ACTRIDELUXURYCAR, TRANSLUXURYCAR, ANIMLUXCAR,   &Player::luxuryCarDirection, 1041, 1048, {1041, 1044, 1045, 1046}, SOUNDCAR},
}};
// clang-format on

void stepBehind(int facing, int n, int& y, int& x) {
  if (facing == NORTH) y += n;
  if (facing == EAST) x -= n;
  if (facing == SOUTH) y -= n;
  if (facing == WEST) x += n;
}

// Buildings open at every hour.
constexpr std::array<std::int32_t, 15> kAlwaysOpen{
    BFASTFOODSTAR, BFLATOLDA,  BFLATOLDB,   BFASTFOODOLD, B24HOURSHOP,  BCHURCH,        BFLATCOVE, BFASTFOODPARK,
    BINTERNETCAFE, BAPARTMENT, BTOWNHOUSEA, BTOWNHOUSEB,  BCONDOMINIUM, BFASTFOODMETRO, UMUSEUM};
// Buildings that keep the hours of the building list.
constexpr std::array<std::int32_t, 37> kKeepsHours{
    BBOUTIQUE,    BSHOESHOP,   BCLOTHSHOP,  BJEWELLERY,    BCOSMETIC,   BBISTRO,      BCINEMA,         BTHEATRE,
    BHYPERMARKET, BBAKERY,     BCAKESHOP,   BDINER,        BBARBERSHOP, BPAWNSHOP,    BCARSHOP,        BMOTORSHOP,
    BDANCECLUB,   BBAR,        BSPA,        BYOGACLUB,     BGYMCLUB,    BMARTIALCLUB, BBUSINESSSCHOOL, BLAWSCHOOL,
    BARTSCHOOL,   BTECHSCHOOL, BBOOKSHOP,   BCOMPUTERSHOP, BADAGENCY,   BLAWFIRM,     BNEWSPAPER,      BMODELAGENCY,
    BFASHIONFIRM, BBANK,       BMUTUALFIRM, BSUSHI,        BCITYHALL};

template <std::size_t N>
bool listed(const std::array<std::int32_t, N>& list, int code) {
  for (std::int32_t c : list)
    if (c == code) return true;
  return false;
}

struct InteriorDoor {
  int openCode;  // closing is openCode + 1
  std::int32_t building;
  int y, x;
  bool home;  // closing it lets a visitor call
};

constexpr std::array<InteriorDoor, 6> kInteriorDoors{{
    {8000, BFLATOLDA, 15, 8, true},
    {8002, BAPARTMENT, 15, 8, true},
    {8004, BCONDOMINIUM, 15, 8, true},
    {8006, BTOWNHOUSEA, 26, 13, true},
    {8008, BFLATOLDB, 15, 51, false},  // the firm's office
    {8010, BFLATOLDB, 19, 51, false},  // the safe house
}};

// 917-919 count as closed doors, but 12 past them is no wall: they never open.
bool closedDoorWall(int wall) { return inRange(wall, 521, 532) || inRange(wall, 713, 716) || inRange(wall, 777, 780); }
bool openDoorWall(int wall) { return inRange(wall, 533, 544) || inRange(wall, 725, 728) || inRange(wall, 789, 792); }

}  // namespace

void SVGainwright::rideVehicleNow() {
  if (!myPlayer || !tileMap) return;
  Player& p = *myPlayer;
  TileMap& m = *tileMap;
  const Ride* ride = nullptr;
  for (const Ride& r : kRides)
    if (r.target == currentTarget) ride = &r;
  if (!ride) return;
  const int y = targetTileY, x = targetTileX;
  if (p.vehicleUsed != 0 || !TileMap::onGrid(y, x)) {
    log::line("interaction: cannot mount a vehicle now, nothing done");
    return;
  }
  // The front cell tells which way the vehicle stands, should the saved facing be lost.
  int shown = 0;
  for (int d = 0; d < 4; ++d)
    if (m.tileMapLayer3[y][x] == ride->heads[static_cast<std::size_t>(d)]) shown = d + 1;
  if (shown == 0) {
    log::line("interaction: no vehicle of that kind stands at (" + std::to_string(y) + ", " + std::to_string(x) +
              ") any more, nothing done");
    return;
  }
  if (m.tileMapLayer4[y][x] != 0 && m.tileMapLayer4[y][x] != TileMap::PLAYERCREATURE) {
    log::line("interaction: someone stands on the vehicle, nothing done");
    return;
  }
  int facing = p.*(ride->facing);
  if (facing < NORTH || facing > WEST) {
    log::line("interaction: the vehicle's saved facing " + std::to_string(facing) + " is no direction; it faces " +
              std::to_string(shown) + " on the map");
    facing = shown;
    p.*(ride->facing) = facing;
  }
  const bool car = ride->trans != TRANSSCOOTER;
  // 1.
  p.vehicleUsed = ride->trans;
  activity = 0;
  activityFrame = -1;
  // 2. The parked picture goes: its front, and along the row the cells behind it.
  m.tileMapLayer3[y][x] = 0;
  if (facing == EAST || facing == WEST) {
    for (int n = 1; n <= (car ? 2 : 1); ++n) {
      int cy = y, cx = x;
      stepBehind(facing, n, cy, cx);
      if (TileMap::onGrid(cy, cx) && inRange(m.tileMapLayer3[cy][cx], ride->firstCell, ride->lastCell))
        m.tileMapLayer3[cy][cx] = 0;
    }
  }
  // 3.
  placePlayerNow(y, x, facing, ride->pose);
  // 4. The body follows in free slots; a cell off the grid or taken leaves it out.
  const std::array<std::int32_t, 2> bodies{NPCMIRROR1, NPCMIRROR2};
  for (int n = 1; n <= (car ? 2 : 1); ++n) {
    int by = y, bx = x;
    stepBehind(facing, n, by, bx);
    const int slot = m.firstFreeSlot(0);
    if (slot < 0 || !TileMap::onGrid(by, bx) || m.tileMapLayer4[by][bx] != 0) {
      log::line("interaction: no room for the vehicle's body at (" + std::to_string(by) + ", " + std::to_string(bx) +
                "), mounted without it");
      break;
    }
    m.placeCreature(slot, bodies[static_cast<std::size_t>(n - 1)], by, bx, facing, ride->pose);
  }
  // 5.
  panel_parts::setVisible(dashboardPanel.get(), "stopButton", true);
  // 6.
  if (myProfile.soundOn) {
    removeAnyLoopingSound();
    startLoopingSound(ride->sound, 100);
  }
}

void SVGainwright::leaveBuildingNow() {
  if (!myPlayer) return;
  if (myPlayer->building < BBEACHRESORT) {
    log::line("interaction: a way out offered in a district, nothing done");
    return;
  }
  tempString5 = "goOutsideBuilding";
  loadNewBuilding();
}

void SVGainwright::enterBuildingNow() {
  if (!myPlayer) return;
  const Player& p = *myPlayer;
  const int code = currentTarget;
  if (p.building >= BBEACHRESORT) {
    log::line("interaction: a street door offered inside a building, nothing done");
    return;
  }
  if (!listed(kAlwaysOpen, code)) {
    if (!listed(kKeepsHours, code)) {
      log::line("interaction: building " + std::to_string(code) + " cannot be entered");
      return;
    }
    targetBuilding = code;
    const int oldOpen = buildingOpenHour, oldClose = buildingCloseHour;
    buildingOpenHour = buildingCloseHour = -1;
    writeBuildingDayHour();
    if (buildingOpenHour < 0 || buildingCloseHour < 0) {
      // Without known hours the door is not held shut.
      log::line("interaction: no hours for building " + std::to_string(code) + " in the building list; let in");
      if (buildingOpenHour < 0) buildingOpenHour = oldOpen;
      if (buildingCloseHour < 0) buildingCloseHour = oldClose;
    } else if (p.hour < buildingOpenHour || p.hour >= buildingCloseHour) {
      tempString1.clear();
      queryUIText("buildingClose");
      writeCursorStatus();
      sayNo();
      return;
    }
  }
  tempString5 = "goInsideBuilding";
  loadNewBuilding();
}

void SVGainwright::switchDoorNow() {
  if (!myPlayer || !tileMap) return;
  TileMap& m = *tileMap;
  const int code = currentTarget;
  const int openCode = code - code % 2;
  const InteriorDoor* door = nullptr;
  for (const InteriorDoor& d : kInteriorDoors)
    if (d.openCode == openCode) door = &d;
  if (!door || door->building != myPlayer->building || door->y != targetTileY || door->x != targetTileX) {
    log::line("interaction: door code " + std::to_string(code) + " does not belong to this tile, nothing done");
    return;
  }
  int& wall = m.tileMapLayer2[door->y][door->x];
  const bool opening = code == openCode;
  if (opening) {
    // Before the partner has been met the office door leads to her call instead.
    if (code == 8008 && (myPlayer->dialogHook == 997 || myPlayer->dialogHook == 999)) {
      runConversationOutcome();
      return;
    }
    if (!closedDoorWall(wall)) {
      log::line("interaction: the wall at the door is " + std::to_string(wall) + ", not a closed door; left as it is");
      return;
    }
    wall += TileMap::openDoorOffset;
    if (myProfile.soundOn) playSound("DoorOpenSound");
  } else {
    if (!openDoorWall(wall)) {
      log::line("interaction: the wall at the door is " + std::to_string(wall) + ", not an open door; left as it is");
      return;
    }
    // Nobody is shut into the frame.
    if (m.tileMapLayer4[door->y][door->x] != 0) {
      sayNo();
      return;
    }
    wall -= TileMap::openDoorOffset;
    if (myProfile.soundOn) playSound("DoorCloseSound");
  }
  // The cursor at once offers the other way.
  showContextPlayer();
  if (!opening && door->home) checkVisitor();
}

// Nobody calls on the player at home yet; the hook stays so closing the door keeps its place.
void SVGainwright::checkVisitor() {}

void SVGainwright::runActivityOutcome() {
  // At the ferry: the question whether to leave the city, nothing else yet.
  if (currentTarget == ACTLEAVECITY) {
    showConfirm();
    return;
  }
  log::line("interaction: activity " + std::to_string(currentTarget) + " comes with the activities and screens");
}

}  // namespace sv
