// What the cursor names in the streets, one step after another: the first
// that takes the tile decides alone. The rooms inside have theirs in
// IndoorTargets.cpp.
#include <array>
#include <cstdint>
#include <string>

#include "engine/SVGainwright.h"
#include "interaction/CursorAnswers.h"
#include "interaction/CursorParts.h"
#include "interaction/DoorTable.h"
#include "interaction/OutdoorTargets.h"
#include "world/TileMap.h"

namespace sv {

namespace {

using namespace cursor_answers;
using outdoor_targets::OutdoorStep;

// One row describes one kind of vehicle for parked(). The member pointers name the Player fields
// to read, so the four kinds share one routine instead of four copies. A fifth kind needs a row in
// kParked and its own step in kSteps.
struct ParkedKind {
  // Only the head cell answers for the vehicle. Its other cells match none of steps 13 to 16 and
  // go on to the later ones.
  std::array<std::int32_t, 4> heads;  // the head cell facing north, east, south, west
  std::int32_t item;
  std::int32_t Player::*y;
  std::int32_t Player::*x;
  std::int32_t Player::*sector;
  std::int32_t Player::*fuel;
  // The divisor of the fuel percentage, so it must not be zero.
  std::int32_t fullTank;
  // The target is ride while there is fuel, and jerry when the tank is empty but the player
  // carries gasoline.
  std::int32_t ride, jerry;
  const char* icon;
  const char* rideText;
  // Shown for an empty tank with no gasoline at hand. The next two are for a vehicle that is not
  // the player's: notThisText when the player owns one of this kind, noneText when not.
  const char* emptyText;
  const char* notThisText;
  const char* noneText;
};

// clang-format off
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
// clang-format on

bool holds(const Player::Slots& slots, int item) {
  for (const std::int32_t s : slots)
    if (s == item) return true;
  return false;
}

// Pieces of a status line, one blank between them: the door texts and the
// hour texts bring their own trailing blank.
void joinWithBlank(std::string& line, const std::string& more) {
  // Nothing to add must not leave a stray blank at the end.
  if (more.empty()) return;
  if (!line.empty() && line.back() != ' ') line += ' ';
  line += more;
}

// A door's name and its hours, from the last writeBuildingDayHour. A place
// that never closes says so rather than "from 12:00 am to 12:00 am".
std::string doorLine(SVGainwright& game, const std::string& doorText) {
  // The days are saved before the lookups below, which reuse the shared strings.
  const std::string days = game.tempString2;
  // This copy has to come before any clear: door() passes tempString1 itself as doorText, so
  // clearing it first would lose the door's name.
  std::string line = doorText;
  // Open at 0 and closed at 24 is the whole day, so one text replaces both hours.
  if (game.buildingOpenHour == 0 && game.buildingCloseHour == 24) {
    game.tempString1.clear();
    game.queryUIText("openDayNight");
    joinWithBlank(line, game.tempString1);
    // Cleared again so that a failed lookup leaves an empty string, not the previous text, to
    // compare the days with.
    game.tempString1.clear();
    game.queryJob("eDayID");
    // The days are left out when they equal the eDayID text. Any other days are still named after
    // the round-the-clock text.
    if (days != game.tempString1) joinWithBlank(line, days);
  } else {
    joinWithBlank(line, game.tempString3);
    joinWithBlank(line, game.tempString4);
    joinWithBlank(line, days);
  }
  return line + ".";
}

}  // namespace

namespace {

// Both ends count: inRange(20, 20, 23) and inRange(23, 20, 23) are true.
bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
// This and the next three readers give the map's layers 1 to 4 the names the steps use. Both
// functions that walk the steps check the grid first, so the tile is on it.
int floorAt(const TileMap& m, int y, int x) { return TileMap::cellAt(m.tileMapLayer1, y, x); }
int wallAt(const TileMap& m, int y, int x) { return TileMap::cellAt(m.tileMapLayer2, y, x); }
int objectAt(const TileMap& m, int y, int x) { return TileMap::cellAt(m.tileMapLayer3, y, x); }
int creatureAt(const TileMap& m, int y, int x) { return TileMap::cellAt(m.tileMapLayer4, y, x); }

// --- 1. Fishing water: only within reach of the line -----------------------------

void fishing(SVGainwright& g, int y, int x) {
  const TileMap& m = *g.tileMap;
  // The distance is measured from creature 0, the player, and the verdict is read from nextToMe
  // right after. Another proximity test in between would spoil it.
  g.testProximity(m.creatureTileY[0], m.creatureTileX[0], y, x);
  if (g.nextToMe) return sayUI(g, "fishUI", ACTFISHING, "pFish");
  refuseUI(g, "fishCloseUI");
}

// --- 2. Bare ground ---------------------------------------------------------------

void bareGround(SVGainwright& g, int, int) {
  // showBareGround writes its own icon and status but does not mark the cursor as decided. Without
  // the next line findCursor would write the obstacle over it.
  g.showBareGround();
  g.cursorDecided = true;
}

// --- 3, 5, 8 and 9. Doors ---------------------------------------------------------------

const door_table::OutdoorDoor* doorOfStep(const TileMap& m, int y, int x, int step) {
  // A door answers only at the step its table row names. One with ladderStep 8 gives null at steps
  // 3, 5 and 9, so the steps ahead of 8 get their turn at the tile first.
  const door_table::OutdoorDoor* door = door_table::outdoorDoorAt(wallAt(m, y, x), objectAt(m, y, x), x);
  return door && door->ladderStep == step ? door : nullptr;
}

void door(SVGainwright& g, int y, int x) {
  // Looked up again because a step hands its outcome just the tile, not the door its test found.
  const door_table::OutdoorDoor* d = door_table::outdoorDoorAt(wallAt(*g.tileMap, y, x), objectAt(*g.tileMap, y, x), x);
  if (!d) return obstacle(g);
  const Player& p = *g.myPlayer;
  // From the second year the theatre opens with Mark's takings (stage 5): an opera paid for late in
  // the first year still pays out when its run ends.
  const bool theatreShut = d->building == BTHEATRE && !(p.year == 2004 || p.NPCQuest[NPCMARK - 1] >= 5);
  // NPC numbers start at 1 and the quest array at 0, hence the minus one. The bakery stays shut
  // through stage 4.
  const bool bakeryShut = d->building == BBAKERY && p.NPCQuest[NPCMADAMLUZ - 1] < 5;
  if (theatreShut) return refuseUI(g, "theatreNoUI");
  if (bakeryShut) return refuseUI(g, "bakeryNoUI");
  // For a door the target is the building code itself, not an action code.
  g.currentTarget = d->building;
  g.targetBuilding = d->building;
  if (g.frameBD[11]) g.showFrame(11, "pDoor");
  // Must run before doorLine, which reads the opening hours and tempString2 to tempString4 it
  // leaves behind.
  g.writeBuildingDayHour();
  g.tempString1.clear();
  g.queryUIText(d->textID);
  g.tempString1 = doorLine(g, g.tempString1);
  g.writeCursorStatus();
  g.cursorDecided = true;
}

// --- 4. The fuel pump sells a jerry can ---------------------------------------------

void pump(SVGainwright& g, int, int) {
  // Five dollars a can at the economy of the month, in whole cents.
  const std::int64_t cents =
      static_cast<std::int64_t>(5.0 * (static_cast<double>(g.myPlayer->economy) / 100.0) * 100.0);
  // An economy of 100 gives 500 cents and shows "5.00"; 150 gives 750 and "7.50". The price is
  // only displayed here.
  sayUI(g, "bGasJerry", ACTREFUEL, "pRefuel", SVGainwright::dollarText(cents));
}

// --- 6 and 7. Food stalls and the high school -------------------------------------------------

void foodStall(SVGainwright& g, int, int) {
  // The stalls open for the evening.
  if (g.myPlayer->hour >= 18) return sayUI(g, "stallUI", ACTBUYFOOD, "pFood");
  // A closed stall shows the same text, but with the obstacle icon and no target.
  refuseUI(g, "stallUI");
}

void highSchool(SVGainwright& g, int, int) { refuseUI(g, "hSchoolUI"); }

// --- 10 to 12. Forage spots, bus stops and benches ---------------------------------------------

void forageSpot(SVGainwright& g, int y, int x) {
  // The mushroom arrays run in parallel, one slot per spot. The area is compared as well as the
  // tile, since the same coordinates exist in other areas, and type 0 means nothing grows there.
  const Item& it = *g.myItem;
  const int area = g.myPlayer->building;
  for (std::size_t s = 0; s < it.mushroomSector.size(); ++s)
    if (it.mushroomSector[s] == area && it.mushroomY[s] == y && it.mushroomX[s] == x && it.mushroomType[s] != 0)
      return sayUI(g, "mushroomUI", ACTMUSHROOM, "pMush");
  // The map object alone proves nothing: a spot without a matching slot is reported as empty.
  refuseUI(g, "mushEmpty");
}

void busStop(SVGainwright& g, int, int) {
  const Player& p = *g.myPlayer;
  // The refused hours are 20 to 23 and 0 to 5; at 6 and at 19 the bus can still be waited for.
  if (p.crime == 100 && (p.hour < 6 || p.hour > 19)) {
    refuseUI(g, "nCurfew");
    g.sayNo();
    return;
  }
  sayUI(g, "waitBusUI", ACTWAITBUS, "pWait");
}

void bench(SVGainwright& g, int, int) { sayUI(g, "waitUI", ACTWAIT, "pWait"); }

// --- 13 to 16. Parked vehicles --------------------------------------------------------------

bool isHead(const ParkedKind& kind, int object) {
  for (const std::int32_t gid : kind.heads)
    if (object == gid) return true;
  return false;
}

// The checks run from ownership to curfew, then controls, then fuel, and the first that fails
// gives the text. A vehicle that is not the player's therefore never shows its fuel or the curfew.
void parked(SVGainwright& g, const ParkedKind& kind, int y, int x) {
  const Player& p = *g.myPlayer;
  // The map object tells the kind but not the owner. It is the player's own only if row, column
  // and area all match the saved parking place.
  if (!(y == p.*kind.y && x == p.*kind.x && p.building == p.*kind.sector))
    return refuseUI(g, holds(p.vehicleType, kind.item) ? kind.notThisText : kind.noneText);
  if (p.crime >= 100 && (p.hour >= 20 || p.hour <= 5)) return refuseUI(g, "nCurfew");
  // On a phone, driving needs the on-screen pad, so the ride is refused while it is switched off.
  if (SVGainwright::mobileVersion && !g.myProfile.dPad) return refuseUI(g, "nDPadNo");
  if (p.*kind.fuel >= 1) {
    sayUI(g, kind.rideText, kind.ride, kind.icon);
    // Dividing as double keeps a part-filled tank from becoming 0. The cast drops the fraction, so
    // a third of a tank shows 33.
    g.j = static_cast<int>(static_cast<double>(p.*kind.fuel) / kind.fullTank * 100.0);
    g.showProgress(g.j);
    return;
  }
  bool jerryCan = false;
  // A gasoline slot counts only while it has weight left.
  for (std::size_t s = 0; s < g.myItem->consumeType.size(); ++s)
    jerryCan = jerryCan || (g.myItem->consumeType[s] == ITEMGASOLINE && g.myItem->consumeWeight[s] != 0);
  if (jerryCan) return sayUI(g, "jerryUI", kind.jerry, kind.icon);
  refuseUI(g, kind.emptyText);
}

// A step's outcome receives only the game and the tile, so the row of kParked is fixed at compile
// time.
template <std::size_t K>
void parkedKind(SVGainwright& g, int y, int x) {
  parked(g, kParked[K], y, x);
}

// --- 17 to 20. Notice board, soup kitchen, campfire and the ferry -----------------------------

void noticeBoard(SVGainwright& g, int, int) { sayUI(g, "notice2UI", ACTNOTICEBOARD, "pInvest"); }

void soupKitchen(SVGainwright& g, int, int) {
  const Player& p = *g.myPlayer;
  if (inRange(p.hour, 20, 23) && p.raining == 0) return sayUI(g, "sKitchenUI", ACTSOUPKITCHEN, "pEat");
  // Before 20 the closed text wins even in rain. What remains after this line is rain between 20
  // and 23.
  if (p.hour < 20) return refuseUI(g, "sKitchenNoUI");
  refuseUI(g, "sKitchenRUI");
}

void campfire(SVGainwright& g, int, int) {
  const Player& p = *g.myPlayer;
  // Lit on dry nights from 19 through 6. Otherwise the spot answers like any obstacle.
  if (p.raining == 0 && (p.hour <= 6 || p.hour >= 19)) return sayUI(g, "campFireUI", ACTCAMPFIRE, "pGenerator");
  obstacle(g);
}

void ferry(SVGainwright& g, int, int) {
  g.targetBuilding = BFERRY;
  sayUI(g, "ferryUI", ACTLEAVECITY, "pPort");
}

// --- 21. The people the player can meet in the streets ----------------------------------------

enum class Meets { always, byPerception, unlessActedToday };

// Rows are found by creature, so their order is free. For Meets::always the second text is not
// read and simply repeats the first.
struct StreetCharacter {
  std::int32_t creature;
  Meets how;
  const char* first;   // Job texts: always, never met, or not yet today
  const char* second;  // met before, or already today (no target then)
};

// clang-format off
constexpr std::array<StreetCharacter, 9> kStreetCharacters{{
    {NPCCECILIA, Meets::unlessActedToday, "cecilia3UI", "cecilia4UI"},
    {NPCBRITNEY, Meets::unlessActedToday, "britney3UI", "britney4UI"},
    {NPCNED, Meets::always, "ned2UI", "ned2UI"},
    {NPCZACH, Meets::byPerception, "zach1UI", "zach2UI"},
    {NPCMARIA, Meets::byPerception, "maria1UI", "maria2UI"},
    {NPCBUM, Meets::always, "bum2UI", "bum2UI"},
    {NPCRUDOLFO, Meets::byPerception, "rudolfo1UI", "rudolfo2UI"},
    {NPCANNA, Meets::byPerception, "anna1UI", "anna2UI"},
    {NPCPATRICK, Meets::always, "patrick2UI", "patrick2UI"},
}};
// clang-format on

bool namedCharacter(int creature) {
  // The dealer has his own routine and no row in the table. Without this line step 22 would take
  // him for a passer-by.
  if (creature == NPCMANNY) return true;
  for (const StreetCharacter& c : kStreetCharacters)
    if (c.creature == creature) return true;
  return false;
}

// The vehicle dealer buys the vehicle the player drives up in.
void dealer(SVGainwright& g) {
  const Player& p = *g.myPlayer;
  if (p.vehicleUsed != 0) {
    // Fills transportSellPrice, so it has to come before the price is formatted.
    g.queryTransportPrice();
    const std::string price = SVGainwright::dollarText(g.transportSellPrice);
    switch (p.vehicleUsed) {
      case TRANSSCOOTER:
        return sayUI(g, "sScooUI", ACTSELLTRANSPORT, "pPay", price);
      case TRANSSMALLCAR:
        return sayUI(g, "sSmaCarUI", ACTSELLTRANSPORT, "pPay", price);
      case TRANSSEDANCAR:
        return sayUI(g, "sSedCarUI", ACTSELLTRANSPORT, "pPay", price);
      default:
        return sayUI(g, "sLuxCarUI", ACTSELLTRANSPORT, "pPay", price);
    }
  }
  // On foot there is nothing to sell. A player who owns both a scooter and a car gets the
  // scooter's text, as it is tested first.
  if (holds(p.vehicleType, ITEMSCOOTER)) return refuseUI(g, "sScoNoUI");
  if (holds(p.vehicleType, ITEMSMALLCAR) || holds(p.vehicleType, ITEMSEDANCAR) || holds(p.vehicleType, ITEMLUXURYCAR))
    return refuseUI(g, "sCarNoUI");
  refuseUI(g, "sVecNoUI");
}

void character(SVGainwright& g, int y, int x) {
  const int creature = creatureAt(*g.tileMap, y, x);
  if (creature == NPCMANNY) return dealer(g);
  const Player& p = *g.myPlayer;
  for (const StreetCharacter& c : kStreetCharacters) {
    if (c.creature != creature) continue;
    switch (c.how) {
      case Meets::always:
        return talkTo(g, c.first, creature);
      case Meets::byPerception:
        return talkTo(g, p.NPCPerception[creature - 1] == 0 ? c.first : c.second, creature);
      case Meets::unlessActedToday:
        if (p.NPCAction[creature - 1] == 0) return talkTo(g, c.first, creature);
        // Refused rather than offered: the text still names the person, but the target stays 0.
        return refuseJob(g, c.second);
    }
  }
  bystander(g);
}

void bystanderTile(SVGainwright& g, int, int) { bystander(g); }

// --- The order ----------------------------------------------------------------------------

// clang-format off
constexpr std::array<OutdoorStep, 22> kSteps{{
    {1, "fishing water",
     [](const TileMap& m, int y, int x) { const int f = floorAt(m, y, x); return f == 145 || f == 146; }, fishing},
    {2, "bare ground",
     [](const TileMap& m, int y, int x) { return cursor_parts::bareGround(m, y, x); }, bareGround},
    {3, "door of the first shops",
     [](const TileMap& m, int y, int x) { return doorOfStep(m, y, x, 3) != nullptr; }, door},
    {4, "fuel pump",
     [](const TileMap& m, int y, int x) { const int w = wallAt(m, y, x); return w == 499 || w == 500; }, pump},
    {5, "door of the old town, the cove and the clubs",
     [](const TileMap& m, int y, int x) { return doorOfStep(m, y, x, 5) != nullptr; }, door},
    {6, "food stall",
     [](const TileMap& m, int y, int x) { return inRange(objectAt(m, y, x), 1137, 1155); }, foodStall},
    {7, "the high school",
     [](const TileMap& m, int y, int x) { return wallAt(m, y, x) == 797; }, highSchool},
    {8, "door of the schools, homes and offices",
     [](const TileMap& m, int y, int x) { return doorOfStep(m, y, x, 8) != nullptr; }, door},
    {9, "the museum's entrance",
     [](const TileMap& m, int y, int x) { return doorOfStep(m, y, x, 9) != nullptr; }, door},
    {10, "forage spot",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1007; }, forageSpot},
    {11, "bus stop",
     [](const TileMap& m, int y, int x) { const int o = objectAt(m, y, x); return o == 1010 || o == 1011; }, busStop},
    {12, "free bench",
     [](const TileMap& m, int y, int x) {
       const int o = objectAt(m, y, x);
       // An occupied bench fails here on purpose, so that steps 21 and 22 can name whoever sits on
       // it.
       return (o == 1012 || o == 1013) && creatureAt(m, y, x) == 0;
     }, bench},
    {13, "parked scooter",
     [](const TileMap& m, int y, int x) { return isHead(kParked[0], objectAt(m, y, x)); }, parkedKind<0>},
    {14, "parked small car",
     [](const TileMap& m, int y, int x) { return isHead(kParked[1], objectAt(m, y, x)); }, parkedKind<1>},
    {15, "parked sedan",
     [](const TileMap& m, int y, int x) { return isHead(kParked[2], objectAt(m, y, x)); }, parkedKind<2>},
    {16, "parked luxury car",
     [](const TileMap& m, int y, int x) { return isHead(kParked[3], objectAt(m, y, x)); }, parkedKind<3>},
    {17, "notice board",
     [](const TileMap& m, int y, int x) { const int o = objectAt(m, y, x); return o == 1085 || o == 1086; },
     noticeBoard},
    {18, "soup kitchen",
     [](const TileMap& m, int y, int x) { return inRange(objectAt(m, y, x), 1089, 1091); }, soupKitchen},
    {19, "campfire spot",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1200; }, campfire},
    {20, "the ferry",
     [](const TileMap& m, int y, int x) { const int o = objectAt(m, y, x); return o == 1202 || o == 1203; }, ferry},
    {21, "someone the player knows",
     [](const TileMap& m, int y, int x) { return namedCharacter(creatureAt(m, y, x)); }, character},
    {22, "anyone else",
     [](const TileMap& m, int y, int x) { return creatureAt(m, y, x) != 0; }, bystanderTile},
}};
// clang-format on

constexpr int kObstacleStep = 23;

}  // namespace

namespace outdoor_targets {

std::span<const OutdoorStep> outdoorSteps() { return kSteps; }

// Tells which step would take the tile without running its outcome. Water of floor 145 with
// nothing on it gives 1, not 2, because fishing is tested before bare ground. Off the grid, or
// with no match, the answer is 23.
int firstOutdoorStep(const TileMap& m, int y, int x) {
  if (!TileMap::onGrid(y, x)) return kObstacleStep;
  for (const OutdoorStep& step : kSteps)
    if (step.holds(m, y, x)) return step.number;
  return kObstacleStep;
}

}  // namespace outdoor_targets

// Needs the map and the player, which findCursor checks before calling. If no step holds,
// cursorDecided stays false and findCursor shows the obstacle.
void SVGainwright::findOutdoorTargets() {
  const int y = targetTileY, x = targetTileX;
  if (!TileMap::onGrid(y, x)) return;
  for (const OutdoorStep& step : kSteps) {
    if (!step.holds(*tileMap, y, x)) continue;
    step.outcome(*this, y, x);
    // Stops at the first match. A later step would overwrite the target and the status line, so
    // moving a row in kSteps changes what a tile offers.
    return;
  }
}

}  // namespace sv
