// What the cursor names inside a building, one test after another: the
// first that takes the tile decides alone. Most answers depend on the
// building, the tile, the clock and the player's job, home and story, so each
// test's outcome picks its building's group and then the first row that holds.
#include "interaction/IndoorTargets.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/SVGainwright.h"
#include "interaction/CursorAnswers.h"

namespace sv {

namespace {

using indoor_targets::IndoorTest;

// Both ends belong to the range, so inRange(wall, 521, 532) takes 532 and leaves 533 to the next
// list. The id lists below rely on this, and a range with lo above hi would match nothing.
bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A plain search with no special case for 0. Several tables pad their unused places with 0 and
// hand them over as they are, so a caller must rule out a job or task of 0 first, or a player
// without one would match the padding.
bool oneOf(int v, std::initializer_list<int> list) {
  for (int c : list)
    if (c == v) return true;
  return false;
}

// Looks through every slot and does not stop at an empty one, so gaps in the list do no harm. One
// slot holding the item is enough; neither its value nor the number of copies matters.
bool holds(const Player::Slots& slots, int item) {
  for (const std::int32_t s : slots)
    if (s == item) return true;
  return false;
}

// The four layers are read through cellAt and not by index, so that a test may ask about a cell
// next to its own, as freeScreen does two rows further down, without checking the grid itself.
int floorAt(const TileMap& m, int y, int x) { return TileMap::cellAt(m.tileMapLayer1, y, x); }
int wallAt(const TileMap& m, int y, int x) { return TileMap::cellAt(m.tileMapLayer2, y, x); }
int objectAt(const TileMap& m, int y, int x) { return TileMap::cellAt(m.tileMapLayer3, y, x); }
int creatureAt(const TileMap& m, int y, int x) { return TileMap::cellAt(m.tileMapLayer4, y, x); }

// 917-919 are in both door lists; the closed-door test, asked first, keeps them.
bool closedDoorWall(int wall) {
  // The outcome for these walls ends the search even when no door row fits, so an id added here
  // can no longer be reached by any later test.
  return inRange(wall, 521, 532) || inRange(wall, 713, 716) || inRange(wall, 777, 780) || inRange(wall, 917, 919);
}
// Each range is one of closedDoorWall's moved up by 12: 521-532 becomes 533-544, 713-716 becomes
// 725-728 and 777-780 becomes 789-792. A new door drawing needs its id in both lists if it is to
// be opened and closed again.
bool openDoorWall(int wall) { return inRange(wall, 533, 544) || inRange(wall, 725, 728) || inRange(wall, 789, 792); }

using namespace cursor_answers;

std::string money(std::int64_t cents) { return SVGainwright::dollarText(cents); }

// The tile asked about comes first and the wanted one second, each as row before column. All four
// are plain ints, so a swapped pair would compile and quietly match the wrong cell.
bool atTile(int y, int x, int ty, int tx) { return y == ty && x == tx; }

// No task is due on Saturday and Sunday.
int todaysTask(const Player& p) {
  // Days count from 1 while the schedule counts from 0: day 1 reads entry 0. A day outside the
  // working week returns before the index is used, and the 0 it gives means no task, which no row
  // with a real task can equal.
  if (p.day < 1 || p.day > static_cast<int>(Player::kWorkDays)) return 0;
  return p.jobSchedule[static_cast<std::size_t>(p.day - 1)];
}

// The home is stored as a building code, so this one comparison decides the home doors, the stove,
// the dresser and the renting counters alike, and a change of home takes effect in all of them at
// the next aim.
bool livesHere(const Player& p) { return p.home == p.building; }

// --- 1. The exit floor -------------------------------------------------------

struct ExitRow {
  // exitDistrict takes the first row with the building, so each building needs just one. A
  // building left out of the table leads to the port.
  std::int32_t building, district;
};
// clang-format off
constexpr std::array<ExitRow, 54> kExits{{
    {BFASTFOODSTAR, SVSTAR}, {BBOUTIQUE, SVSTAR}, {BSHOESHOP, SVSTAR}, {BCLOTHSHOP, SVSTAR},
    {BJEWELLERY, SVSTAR}, {BCOSMETIC, SVSTAR}, {BBISTRO, SVSTAR}, {BCINEMA, SVSTAR}, {BTHEATRE, SVSTAR},
    {BHYPERMARKET, SVSTAR},
    {BFLATOLDA, SVOLD}, {BFLATOLDB, SVOLD}, {BBAKERY, SVOLD}, {BFASTFOODOLD, SVOLD}, {BCAKESHOP, SVOLD},
    {BDINER, SVOLD}, {B24HOURSHOP, SVOLD}, {BBARBERSHOP, SVOLD}, {BPAWNSHOP, SVOLD}, {BCARSHOP, SVOLD},
    {BMOTORSHOP, SVOLD},
    {BCHURCH, SVCOVE}, {BFLATCOVE, SVCOVE},
    {BDANCECLUB, SVPARK}, {BBAR, SVPARK}, {BSPA, SVPARK}, {BYOGACLUB, SVPARK}, {BGYMCLUB, SVPARK},
    {BMARTIALCLUB, SVPARK}, {BCLINIC, SVPARK}, {BPHARMACY, SVPARK}, {BBUSINESSSCHOOL, SVPARK},
    {BLAWSCHOOL, SVPARK}, {BARTSCHOOL, SVPARK}, {BTECHSCHOOL, SVPARK}, {BFASTFOODPARK, SVPARK},
    {BBOOKSHOP, SVPARK}, {BINTERNETCAFE, SVPARK}, {BCOMPUTERSHOP, SVPARK}, {BAPARTMENT, SVPARK},
    {BTOWNHOUSEA, SVDOWNTOWN}, {BTOWNHOUSEB, SVDOWNTOWN}, {BCONDOMINIUM, SVDOWNTOWN},
    {BADAGENCY, SVMETRO}, {BLAWFIRM, SVMETRO}, {BNEWSPAPER, SVMETRO}, {BMODELAGENCY, SVMETRO},
    {BFASHIONFIRM, SVMETRO}, {BBANK, SVMETRO}, {BMUTUALFIRM, SVMETRO}, {BFASTFOODMETRO, SVMETRO},
    {BSUSHI, SVMETRO}, {BCITYHALL, SVMETRO},
    // The museum lies under the Metro district: any way out leads up there.
    {UMUSEUM, SVMETRO},
}};
// clang-format on

void exitFloor(SVGainwright& g, int, int) {
  // The district's own code is handed over as the target, so the target says where the way out
  // leads and not merely that there is one.
  sayUI(g, "exitUI", indoor_targets::exitDistrict(g.myPlayer->building), "pDoor");
}

// --- 2. Bare floor -------------------------------------------------------------

void bareFloor(SVGainwright& g, int, int) {
  // This answer does not go through one of the say or refuse helpers, so cursorDecided is set by
  // hand on the next line. classSeat, sayLine and the pending visa text do the same.
  g.showBareGround();
  g.cursorDecided = true;
}

// --- 3 and 4. Doors --------------------------------------------------------------

struct DoorRow {
  // One door may have several rows, told apart by their conditions. The first row whose building,
  // tile and condition all fit answers, so where two conditions could hold together the order in
  // the table decides.
  std::int32_t building;
  int y, x;
  // Called without a null check, so a row that holds at all times needs a function returning true.
  // This differs from Talk below, where null stands for always.
  bool (*when)(const Player& p);
  void (*then)(SVGainwright& g);
};

void sarahsDoor(SVGainwright& g) {
  const Player& p = *g.myPlayer;
  // In 2004 she opens whatever the standing. From 2005 it takes quest step 6 or a perception of
  // 21: with 5 and 20 the visit is refused, with 5 and 21 it goes ahead. The character arrays
  // start at 0 while the codes start at 1, hence the - 1 in each index.
  const bool expected =
      p.year == 2004 || (p.year >= 2005 && (p.NPCQuest[NPCSARAH - 1] >= 6 || p.NPCPerception[NPCSARAH - 1] >= 21));
  if (expected)
    talkTo(g, "sarah3UI", NPCSARAH);
  else
    refuseJob(g, "sarahNoUI");
}

// clang-format off
const std::array<DoorRow, 10> kClosedDoors{{
    {BFLATOLDA, 15, 8, livesHere, [](SVGainwright& g) { sayUI(g, "dOpenUI", 8000, "pDoor"); }},
    // The firm's office: before the deed to half of it, the partner may be in.
    {BFLATOLDB, 15, 51, [](const Player&) { return true; },
     [](SVGainwright& g) {
       // The deed changes only the words. Both branches use the target 8008, so the door itself
       // behaves as one door before and after.
       if (holds(g.myPlayer->moneyType, ITEMGAINWRIGHT))
         sayUI(g, "dGainwright2UI", 8008, "pDoor");
       else
         sayUI(g, "dGainwright1UI", 8008, "pDoor");
     }},
    {BFLATOLDB, 19, 51, [](const Player& p) { return p.NPCQuest[NPCANNA - 1] >= 1; },
     [](SVGainwright& g) { sayUI(g, "safeUI", 8010, "pDoor"); }},
    {BAPARTMENT, 15, 8, livesHere, [](SVGainwright& g) { sayUI(g, "dOpenUI", 8002, "pDoor"); }},
    {BAPARTMENT, 15, 48,
     [](const Player& p) {
       // From 22:00 to midnight only, since hour 0 fails the test. The perception condition means
       // he has to be known already, and the last one ties the visit to the magazine job from the
       // notice board.
       return (p.hour == 22 || p.hour == 23) && p.NPCPerception[NPCNED - 1] >= 1 && p.noticeBoard == NOTICEMAGAZINE;
     },
     [](SVGainwright& g) { talkTo(g, "ned3UI", NPCNED); }},
    {BAPARTMENT, 19, 48,
     [](const Player& p) {
       // Both ends count, so this runs from 18:00 to 21:59. It only decides whether knocking is
       // answered at all; sarahsDoor then chooses between a talk and a refusal. When it does not
       // hold, the door is a plain obstacle.
       return inRange(p.hour, 18, 21) && p.NPCPerception[NPCSARAH - 1] >= 2 && p.NPCAction[NPCSARAH - 1] == 0;
     },
     sarahsDoor},
    {BCONDOMINIUM, 15, 8, livesHere, [](SVGainwright& g) { sayUI(g, "dOpenUI", 8004, "pDoor"); }},
    {BTOWNHOUSEA, 26, 13, livesHere, [](SVGainwright& g) { sayUI(g, "dOpenUI", 8006, "pDoor"); }},
    // With the deed in hand the town house can become the home, whatever else is rented.
    {BTOWNHOUSEA, 26, 13, [](const Player& p) { return !livesHere(p) && holds(p.vehicleType, ITEMTOWNDEED); },
     [](SVGainwright& g) { sayUI(g, "sHomeUI", ACTSETHOME, "pRent"); }},
    {BTOWNHOUSEA, 26, 16,
     [](const Player& p) {
       // The evening ends at midnight, because hour 0 is below 20. Any one of the three food jobs
       // will do, but she must have been met before.
       return p.hour >= 20 && p.NPCPerception[NPCMADAMLUZ - 1] >= 1 &&
              oneOf(p.noticeBoard, {NOTICEEEL, NOTICESTEAK, NOTICESKEWER});
     },
     [](SVGainwright& g) { talkTo(g, "luz3UI", NPCMADAMLUZ); }},
}};

// Every code passed here is the opening code of the same door plus one: the old town flat opens
// with 8000 and closes with 8001, the firm's office with 8008 and 8009. A new door needs such a
// pair, one code in each table.
void closeDoor(SVGainwright& g, int code) { sayUI(g, "dCloseUI", code, "pDoor"); }

// These rows repeat the tiles and conditions of the doors above that have a code of their own, so
// whoever may open a door may also shut it. The doors where a character answers, and the home
// change by deed, have no row here.
const std::array<DoorRow, 6> kOpenDoors{{
    {BFLATOLDA, 15, 8, livesHere, [](SVGainwright& g) { closeDoor(g, 8001); }},
    {BAPARTMENT, 15, 8, livesHere, [](SVGainwright& g) { closeDoor(g, 8003); }},
    {BCONDOMINIUM, 15, 8, livesHere, [](SVGainwright& g) { closeDoor(g, 8005); }},
    {BTOWNHOUSEA, 26, 13, livesHere, [](SVGainwright& g) { closeDoor(g, 8007); }},
    {BFLATOLDB, 15, 51, [](const Player&) { return true; }, [](SVGainwright& g) { closeDoor(g, 8009); }},
    {BFLATOLDB, 19, 51, [](const Player& p) { return p.NPCQuest[NPCANNA - 1] >= 1; },
     [](SVGainwright& g) { closeDoor(g, 8011); }},
}};
// clang-format on

template <std::size_t N>
bool firstDoorRow(SVGainwright& g, const std::array<DoorRow, N>& rows, int y, int x) {
  const Player& p = *g.myPlayer;
  // The condition is asked last, after building and tile, so it runs only for the door being aimed
  // at. A false return means that no row fitted and nothing was said yet; the two callers then
  // differ in what they answer.
  for (const DoorRow& row : rows) {
    if (row.building != p.building || !atTile(y, x, row.y, row.x) || !row.when(p)) continue;
    row.then(g);
    return true;
  }
  return false;
}

// A closed door that no row explains cannot be passed, so it counts as a wall.
void closedDoor(SVGainwright& g, int y, int x) {
  if (!firstDoorRow(g, kClosedDoors, y, x)) obstacle(g);
}

// An open doorway with somebody standing in it does not reach this point: its test also wants the
// creature cell empty, so such a tile goes on to the later tests, where the person can be named.
void openDoor(SVGainwright& g, int y, int x) {
  if (firstDoorRow(g, kOpenDoors, y, x)) return;
  // Someone else's open door: only a way through.
  if (g.pathPossible)
    sayUI(g, SVGainwright::mobileVersion ? "wMobUI" : "wPCUI", 0, "pWalk");
  else
    obstacle(g);
}

// --- 5 and 6. The museum's walls ----------------------------------------------------

void noticeWall(SVGainwright& g, int, int) {
  // Inside the museum these walls lead to the same target as a notice board, but without the check
  // in noticeBoard that no job is held yet.
  if (g.myPlayer->building == UMUSEUM)
    sayUI(g, "readUI", ACTNOTICEBOARD, "pInvest");
  else
    obstacle(g);
}

// The museum lies below the street: its way out is a climb up the steps.
void wayOut(SVGainwright& g, int, int) {
  // SVMETRO is also what exitDistrict gives for the museum, so the steps and an exit floor lead to
  // the same place. If the museum's district ever changes, both have to follow.
  if (g.myPlayer->building == UMUSEUM)
    sayUI(g, "climbUI", SVMETRO, "pDoor");
  else
    obstacle(g);
}

// --- 7 to 10. Seats, blocking objects, fridges, reading desks -------------------------

// Where a seat is somewhere to doze off rather than to sit and wait.
constexpr std::array<std::int32_t, 11> kNapSeats{BFASTFOODSTAR, BFASTFOODOLD, BFASTFOODPARK, BFASTFOODMETRO,
                                                 BFLATOLDA,     BFLATOLDB,    BFLATCOVE,     BAPARTMENT,
                                                 BTOWNHOUSEA,   BTOWNHOUSEB,  BCONDOMINIUM};

void seat(SVGainwright& g, int, int) {
  // The test has already made sure that nobody sits here. Only the building decides between the
  // two answers: the fast food shops and the flats and houses in the list offer a nap, all others
  // a wait.
  const int building = g.myPlayer->building;
  for (std::int32_t b : kNapSeats)
    if (b == building) return sayUI(g, "napUI", ACTNAP, "pSleep");
  sayUI(g, "waitUI", ACTWAIT, "pWait");
}

// The table needs a function that takes the tile, so obstacle is wrapped. Asking for these objects
// this early also keeps the later tests, those for people included, from answering on such a tile.
void blocking(SVGainwright& g, int, int) { obstacle(g); }

void fridge(SVGainwright& g, int y, int x) {
  const Item& item = *g.myItem;
  // The index found stays in stashRecord beside the target, and -1 means that no record belongs to
  // this tile. It is reset first because the loop runs only while it is negative, which also makes
  // the first matching record win over a later duplicate.
  g.stashRecord = -1;
  for (std::size_t r = 0; r < Item::kFridges && g.stashRecord < 0; ++r)
    if (item.stashBuilding[r] == g.myPlayer->building && item.stashTileY[r] == y && item.stashTileX[r] == x)
      g.stashRecord = static_cast<int>(r);
  if (g.stashRecord >= 0)
    sayUI(g, "fridgeUI", ACTPUTSTASH, "pFood");
  else
    obstacle(g);
}

void readingDesk(SVGainwright& g, int, int) { sayUI(g, "rDeskUI", ACTREADBOOK, "pRead"); }

// --- 11. Counters -------------------------------------------------------------------

struct LettingOffice {
  // The three counters of an office share one row and lie three columns apart: in the old town
  // flats the rent is paid at column 17, the bills at 20, and a home is rented at 23.
  std::int32_t building;
  int row, rentX, payRentX, payBillX;
};
constexpr std::array<LettingOffice, 3> kLettingOffices{{
    {BFLATOLDA, 23, 23, 17, 20},
    {BAPARTMENT, 23, 28, 22, 25},
    {BCONDOMINIUM, 23, 18, 12, 15},
}};

void rentHome(SVGainwright& g) {
  const Player& p = *g.myPlayer;
  // Renting runs from the opening hour to 23:14, and both limits are tested before anything about
  // the player. At 23:14 a newcomer still gets the offer, at 23:15 the refusal for being late.
  if (p.hour < g.buildingOpenHour) return refuseUI(g, "rHomeEarly");
  if (p.hour == 23 && p.minute >= 15) return refuseUI(g, "rLateUI");
  // In the other two buildings a tenant has nothing more to rent, so the counter is an obstacle to
  // them and an offer to everybody else.
  if (p.building != BCONDOMINIUM) {
    if (!livesHere(p)) return sayUI(g, "rHomeUI", ACTRENTHOME, "pRent");
    return obstacle(g);
  }
  // The condominium lets only to holders of the third work visa, even to its own tenants.
  if (p.workVisa >= 3) return sayUI(g, "rHomeUI", ACTRENTHOME, "pRent");
  // Only visas below the third get this far. An outsider is told what is missing, while a tenant
  // gets no more than an obstacle.
  if (!livesHere(p)) return refuseUI(g, "condoV3UI");
  obstacle(g);
}

// True means the tile has been answered, be it with an offer, a refusal or an obstacle. False
// means nothing was said, and counter goes on to the schools and the employers.
bool lettingOffice(SVGainwright& g, int y, int x) {
  const Player& p = *g.myPlayer;
  for (const LettingOffice& office : kLettingOffices) {
    if (office.building != p.building) continue;
    if (y != office.row) return false;
    // Paying asks only that the opening hour has come; the limit of 23:15 belongs to renting
    // alone. The sums due are shown as they stand, so a due of zero is offered as well.
    const bool open = p.hour >= g.buildingOpenHour;
    if (x == office.rentX) {
      rentHome(g);
    } else if (x == office.payRentX) {
      if (open)
        sayUI(g, "pRentUI", ACTPAYRENT, "pPay", money(p.dueRent));
      else
        refuseUI(g, "clerkLUI");
    } else if (x == office.payBillX) {
      if (open)
        sayUI(g, "pBillUI", ACTPAYBILL, "pPay", money(p.dueBill));
      else
        refuseUI(g, "clerkLUI");
    } else {
      return false;
    }
    return true;
  }
  return false;
}

// Fabric scrap is not taken.
constexpr std::array<std::int32_t, 5> kRecyclable{ITEMNEWSPAPER, ITEMMAGAZINE, ITEMALUSCRAP, ITEMGLASSSCRAP,
                                                  ITEMMETALSCRAP};

void recycling(SVGainwright& g) {
  const Player& p = *g.myPlayer;
  // Adds up the value of every slot holding one of the accepted kinds. A sum of zero is still
  // offered here, unlike at the stock counter, which refuses it.
  std::int64_t value = 0;
  for (std::size_t s = 0; s < Player::kListSlots; ++s)
    for (std::int32_t item : kRecyclable)
      if (p.scrapType[s] == item) value += p.scrapValue[s];
  sayUI(g, "recycleUI", ACTRECYCLE, "pRecycle", money(value));
}

struct School {
  std::int32_t building;
  // Two neighbouring periods may share a seat, as column 30 does in three of the schools for 14-16
  // and 17-19. A tile's column is never negative, so -1 matches no tile and switches the period
  // off.
  std::array<int, 5> seatX;  // the class seat's column in row 21 for 8-10, 11-13 ... 20-22; -1 none
  int fee;
  // Points to the school's own debt inside Player, so that school can read it as p.*(s.due)
  // without a branch for each building. The fee beside it is the price of a class and a separate
  // amount.
  std::int64_t Player::*due;
};
// Also used by serviceCounter for the tech school's evening seat, so moving the row moves both.
constexpr int kClassRow = 21;
constexpr std::array<School, 4> kSchools{{
    {BBUSINESSSCHOOL, {2, 10, 30, 30, 38}, RATEBUSINESSSCHOOL, &Player::businessTuitionDue},
    {BLAWSCHOOL, {2, 10, 30, 30, 38}, RATELAWSCHOOL, &Player::lawTuitionDue},
    {BARTSCHOOL, {2, 10, 30, 30, 38}, RATEARTSCHOOL, &Player::artTuitionDue},
    // The tech school's evening seat is a service counter, asked for later.
    {BTECHSCHOOL, {2, 10, 10, -1, 38}, RATETECHSCHOOL, &Player::techTuitionDue},
}};

// Which of the five class periods the hour falls in, -1 outside them.
int classPeriod(int hour) { return inRange(hour, 8, 22) ? (hour - 8) / 3 : -1; }

void classSeat(SVGainwright& g, int fee) {
  g.currentTarget = ACTATTENDCLASS;
  if (g.frameBD[11]) g.showFrame(11, "pClass");
  g.tempString1.clear();
  g.queryUIText("aClass1UI");
  // Both lookups answer through tempString1, so the first half is copied out before the field is
  // emptied for the second. The finished line is text, fee, a blank, text.
  std::string line = g.tempString1 + money(fee) + " ";
  g.tempString1.clear();
  g.queryUIText("aClass2UI");
  g.tempString1 = line + g.tempString1;
  g.writeCursorStatus();
  g.cursorDecided = true;
}

bool school(SVGainwright& g, int y, int x) {
  const Player& p = *g.myPlayer;
  for (const School& s : kSchools) {
    if (s.building != p.building) continue;
    // The two tuition counters are asked before the class row and at any hour. They answer with
    // the sum due or with a refusal when nothing is owed, so they never fall through to the
    // obstacle.
    if (y == 6 && (x == 16 || x == 19)) {
      const std::int64_t due = p.*(s.due);
      if (due != 0)
        sayUI(g, "pTuitionUI", ACTPAYTUITION, "pPay", money(due));
      else
        refuseUI(g, "pTuitionNoUI");
      return true;
    }
    if (y != kClassRow) return false;
    // The division cuts toward zero: hours 8 to 10 give period 0, 11 gives 1 and 22 gives 4. At 14
    // the law school therefore looks for column 30, since (14 - 8) / 3 is 2. The test for -1 has
    // to come before the index is used.
    const int period = classPeriod(p.hour);
    if (period >= 0 && s.seatX[static_cast<std::size_t>(period)] == x) {
      classSeat(g, s.fee);
      return true;
    }
    return false;  // a seat outside its period
  }
  return false;
}

void internetCafe(SVGainwright& g) {
  const Player& p = *g.myPlayer;
  if (!p.roomDailyOK && p.hour >= 8) return sayUI(g, "roomPayUI", ACTPAYDAILYACCESS, "pPay", money(RATEROOMDAILY));
  // Before 8 the desk is empty for everyone, paid or not. What is left after this line is a paid
  // room from 8 on, and that gets the last text.
  if (p.hour < 8) return refuseUI(g, "nobody");
  refuseUI(g, "roomPaidUI");
}

// The ranks listed here ask for promotion at the firm's job counter, and those above them at the
// desks in kSeniorDesks. No rank is in both tables; one added to both could ask in two places.
struct Employer {
  std::int32_t building;
  int row, jobX, payX;
  std::array<int, 2> counterRanks;  // the ranks that ask for promotion at the job counter; 0 unused
};
constexpr std::array<Employer, 4> kEmployers{{
    {BADAGENCY, 13, 19, 16, {JOBADCLERK, JOBACCOUNTEXEC}},
    {BLAWFIRM, 12, 49, 46, {JOBLAWCLERK, 0}},
    {BMODELAGENCY, 12, 26, 23, {JOBTRAINEEMODEL, JOBMODEL}},
    {BFASHIONFIRM, 12, 49, 46, {JOBTAILOR, JOBASSISTANTDESIGN}},
}};

void jobCounter(SVGainwright& g, const Employer& e) {
  // workHere is a stored answer that this call brings up to date, so it has to come before the
  // field is read. Every function here that depends on the workplace begins the same way.
  g.checkWorkHere();
  const Player& p = *g.myPlayer;
  if (!g.workHere) {
    // An economy of 180 is the line for hiring. At 179 somebody without a job may apply; at 180
    // all outsiders hear of the freeze, with a job or without. The last refusal is thus left for
    // those who have a job elsewhere while firms are hiring.
    if (p.economy < 180 && p.job == 0) return sayJob(g, "aJobUI", ACTAPPLYJOB, "pApply");
    if (p.economy >= 180) return refuseJob(g, "noJobFrozUI");
    return refuseJob(g, "noJobHaveUI");
  }
  // The test for 0 matters because the law firm's second rank is padding. The two lines after it
  // split the ranks served here at 18:00, and all other staff are left for the final refusal.
  const bool counterRank = p.job != 0 && (p.job == e.counterRanks[0] || p.job == e.counterRanks[1]);
  if (counterRank && p.hour < 18) return sayJob(g, "aPromoUI", ACTASKPROMOTION, "pPromotion");
  if (counterRank) return refuseJob(g, "aPromoLeftUI");
  refuseJob(g, "aPromo2UI");
}

void payCounter(SVGainwright& g) {
  g.checkWorkHere();
  const Player& p = *g.myPlayer;
  // The checks run from the general to the particular: not on the staff, then too late in the day,
  // then nothing earned yet. Each has its own text, so their order decides which reason is given
  // when several apply.
  if (!g.workHere) return refuseJob(g, "payNoWorkUI");
  if (p.hour >= 18) return refuseJob(g, "payLeftUI");
  if (p.duePay != 0) return sayJob(g, "cPayUI", ACTCOLLECTPAY, "pPay", money(p.duePay));
  refuseJob(g, "noPayYetUI");
}

void psychiatrist(SVGainwright& g) {
  g.checkWorkHere();
  const Player& p = *g.myPlayer;
  // Only these three ranks have sessions here. The agency's other staff, its directors included,
  // get the same refusal as a stranger, while a model on a day without a session gets a different
  // one.
  const bool model = oneOf(p.job, {JOBTRAINEEMODEL, JOBMODEL, JOBSUPERMODEL});
  if (g.workHere && model && todaysTask(p) == WORKPSYCHIATRISTSESSION) return sayJob(g, "psyOKUI", ACTWORK, "pWork");
  if (g.workHere && model) return refuseJob(g, "psyNoUI");
  refuseJob(g, "psyUI");
}

// As in the offices above, true means answered. The job and pay tiles come from the table, and the
// psychiatrist is one more fixed tile that only the model agency has.
bool employer(SVGainwright& g, int y, int x) {
  const Player& p = *g.myPlayer;
  for (const Employer& e : kEmployers) {
    if (e.building != p.building) continue;
    if (y == e.row && x == e.jobX) {
      jobCounter(g, e);
    } else if (y == e.row && x == e.payX) {
      payCounter(g);
    } else if (e.building == BMODELAGENCY && atTile(y, x, 18, 25)) {
      psychiatrist(g);
    } else {
      return false;
    }
    return true;
  }
  return false;
}

void counter(SVGainwright& g, int y, int x) {
  const int building = g.myPlayer->building;
  bool answered = false;
  // Only this one counter of the pawnshop recycles. Its other tiles go to the three lookups below,
  // which have no row for the building, and end as an obstacle.
  if (building == BPAWNSHOP && atTile(y, x, 9, 18)) {
    recycling(g);
    answered = true;
  } else if (building == BINTERNETCAFE) {
    // No tile is compared here, so each counter of this kind in the cafe gives the same answers.
    internetCafe(g);
    answered = true;
  } else {
    // The first lookup that returns true ends the chain. No building stands in more than one of
    // the three tables, so their order does not change an answer today; a building added to two of
    // them would make it matter.
    answered = lettingOffice(g, y, x) || school(g, y, x) || employer(g, y, x);
  }
  if (!answered) obstacle(g);
}

// --- 12. Work desks -------------------------------------------------------------------

struct WorkDesk {
  std::int32_t building;
  int y, x;
  // The two play different parts: a wrong job makes the desk a mere obstacle, whereas the right
  // job with another task today brings a refusal with words.
  int job, task;
  const char* textID;  // in the job list
};
constexpr std::array<WorkDesk, 9> kWorkDesks{{
    {BADAGENCY, 27, 6, JOBACCOUNTMANAGER, WORKREADPROPOSAL, "wRProManUI"},
    {BADAGENCY, 27, 2, JOBADDIRECTOR, WORKREADPROPOSAL, "wRProDirUI"},
    {BADAGENCY, 6, 23, JOBADCEO, WORKREADPROPOSAL, "wRProCEOUI"},
    {BLAWFIRM, 27, 51, JOBLAWLAWYER, WORKPREPARECASE, "wPCaseLawUI"},
    {BLAWFIRM, 12, 33, JOBLAWPARTNER, WORKPREPARECASE, "wPCaseParUI"},
    {BLAWFIRM, 6, 33, JOBLAWDIRECTOR, WORKPREPARECASE, "wPCaseDirUI"},
    {BLAWFIRM, 6, 53, JOBLAWCEO, WORKPREPARECASE, "wPCaseCEOUI"},
    {BFASHIONFIRM, 6, 33, JOBFASHIONDIRECTOR, WORKDESIGNCLOTH, "wDeskUI"},
    {BFASHIONFIRM, 6, 53, JOBFASHIONCEO, WORKDESIGNCLOTH, "wDeskUI"},
}};

void workDesk(SVGainwright& g, int y, int x) {
  const Player& p = *g.myPlayer;
  for (const WorkDesk& desk : kWorkDesks) {
    if (desk.building != p.building || !atTile(y, x, desk.y, desk.x)) continue;
    g.checkWorkHere();
    // No later row can fit, since every desk tile appears once for its building, so leaving the
    // loop for the obstacle loses nothing.
    if (!g.workHere || p.job != desk.job) break;
    if (todaysTask(p) == desk.task) return sayJob(g, desk.textID, ACTWORK, "pWork");
    return refuseJob(g, "wDeskNoUI");
  }
  obstacle(g);
}

// --- 13. Service counters and senior desks ------------------------------------------------

struct PartTimeCounter {
  std::int32_t building;
  int y, x;
};
constexpr std::array<PartTimeCounter, 7> kPartTimeCounters{{
    {BFASTFOODSTAR, 1, 2},
    {BFASTFOODOLD, 1, 2},
    {BFASTFOODPARK, 1, 2},
    {BFASTFOODMETRO, 1, 2},
    {BBISTRO, 1, 42},
    {BDINER, 1, 32},
    {BSUSHI, 1, 22},
}};

struct VehicleCounter {
  std::int32_t building;
  int y, x;
  std::int32_t item;
  // The three cars share ACTBUYCAR, so the target alone does not tell them apart; item, icon and
  // the two texts do.
  int target;
  const char* icon;
  const char* offerText;
  const char* ownedText;
};
constexpr std::array<VehicleCounter, 4> kVehicleCounters{{
    {BCARSHOP, 1, 29, ITEMSMALLCAR, ACTBUYCAR, "pCSmall", "bSmaCarUI", "noNeedSmaCar"},
    {BCARSHOP, 6, 35, ITEMSEDANCAR, ACTBUYCAR, "pCSedan", "bSedCarUI", "noNeedSedCar"},
    {BCARSHOP, 6, 38, ITEMLUXURYCAR, ACTBUYCAR, "pCLux", "bLuxCarUI", "noNeedLuxCar"},
    {BMOTORSHOP, 1, 49, ITEMSCOOTER, ACTBUYSCOOTER, "pScooter", "bScooUI", "noNeedScooter"},
}};

struct SeniorDesk {
  std::int32_t building;
  int y, x;
  std::array<int, 3> jobs;  // 0 unused
};
constexpr std::array<SeniorDesk, 4> kSeniorDesks{{
    {BADAGENCY, 6, 24, {JOBACCOUNTMANAGER, JOBADDIRECTOR, 0}},
    {BLAWFIRM, 6, 54, {JOBLAWLAWYER, JOBLAWPARTNER, JOBLAWDIRECTOR}},
    {BMODELAGENCY, 26, 28, {JOBSUPERMODEL, JOBMODELDIRECTOR, 0}},
    {BFASHIONFIRM, 6, 54, {JOBFASHIONDESIGN, JOBFASHIONDIRECTOR, 0}},
}};

constexpr std::array<std::int32_t, 6> kStocks{ITEMMUNCHYSTOCK, ITEMSFCSTOCK, ITEMMUTUALSTOCK,
                                              ITEMBANKSTOCK,   ITEMGASSTOCK, ITEMAPPLEZSTOCK};

bool partTime(SVGainwright& g, int y, int x) {
  const Player& p = *g.myPlayer;
  for (const PartTimeCounter& c : kPartTimeCounters) {
    if (c.building != p.building || !atTile(y, x, c.y, c.x)) continue;
    // The shift can be started only during its first hour, whatever the minute. With a beginning
    // at 9, hour 8 is early, 9 is accepted and 10 is already late.
    if (p.hour == p.partTimeBegin)
      sayUI(g, "pTimeNowUI", ACTPARTTIME, "pWork");
    else if (p.hour < p.partTimeBegin)
      refuseUI(g, "pTimeEarlyUI");
    else
      refuseUI(g, "pTimeLateUI");
    return true;
  }
  return false;
}

bool vehicleShop(SVGainwright& g, int y, int x) {
  const Player& p = *g.myPlayer;
  for (const VehicleCounter& c : kVehicleCounters) {
    if (c.building != p.building || !atTile(y, x, c.y, c.x)) continue;
    if (holds(p.vehicleType, c.item)) {
      refuseUI(g, c.ownedText);
    } else {
      // The price comes back in g.k, so the lookup has to run before the next line turns it into
      // text. A vehicle already owned is refused without any lookup.
      g.queryItemPrice(c.item);
      sayUI(g, c.offerText, c.target, c.icon, money(g.k));
    }
    return true;
  }
  return false;
}

bool seniorDesk(SVGainwright& g, int y, int x) {
  const Player& p = *g.myPlayer;
  for (const SeniorDesk& d : kSeniorDesks) {
    if (d.building != p.building || !atTile(y, x, d.y, d.x)) continue;
    g.checkWorkHere();
    // The test for 0 keeps somebody without a job from matching the padding in the list. Anyone
    // who may not ask here gets false, and serviceCounter makes the desk an obstacle without a
    // text of its own.
    if (g.workHere && p.job != 0 && oneOf(p.job, {d.jobs[0], d.jobs[1], d.jobs[2]})) {
      sayJob(g, "aPromoCEOUI", ACTASKPROMOTION, "pPromotion");
      return true;
    }
    return false;
  }
  return false;
}

bool mutualFirm(SVGainwright& g, int y, int x) {
  const Player& p = *g.myPlayer;
  // All dealings happen on row 18: the three even columns from 22 to 26 buy, and 28 sells.
  if (p.building != BMUTUALFIRM || y != 18) return false;
  if (x == 22 || x == 24 || x == 26) {
    sayUI(g, "bStockUI", ACTINVESTSTOCK, "pFLow");
    return true;
  }
  if (x != 28) return false;
  // Only the six listed stocks count, so cash and bank accounts in the same list are left out.
  // Each slot adds its value once, and a sum of zero becomes the refusal below.
  std::int64_t value = 0;
  for (std::size_t s = 0; s < Player::kListSlots; ++s)
    for (std::int32_t stock : kStocks)
      if (p.moneyType[s] == stock) value += p.moneyValue[s];
  if (value != 0)
    sayUI(g, "sStockUI", ACTSELLSTOCK, "pPay", money(value));
  else
    refuseUI(g, "noStockUI");
  return true;
}

bool cityHall(SVGainwright& g, int y, int x) {
  const Player& p = *g.myPlayer;
  if (p.building != BCITYHALL) return false;
  // The range relies on the law ranks from lawyer to chief having codes in one unbroken row; a job
  // code put between them would be let into court too.
  if (inRange(p.job, JOBLAWLAWYER, JOBLAWCEO) && todaysTask(p) == WORKCOURTSESSION && atTile(y, x, 2, 35)) {
    sayJob(g, "courtSesUI", ACTWORK, "pWork");
    return true;
  }
  // The visa counter is five columns wide and its row is not checked. This first case is a second
  // visa with no upgrade under way. Below the second visa none of the visa cases fit, and the tile
  // ends as an obstacle unless something else takes it.
  if (inRange(x, 14, 18) && p.workVisa == 2 && p.workVisaPending == 0) {
    const bool skilled =
        p.marketingSP >= 400000 || p.lawSP >= 400000 || p.fashionSP >= 400000 || p.modellingSP >= 400000;
    // One field at 400000 or more is enough and the four are not added up: 400000 in law alone
    // passes, 300000 in each of two does not.
    if (skilled)
      sayUI(g, "wVisa3UI", ACTAPPLYWORKVISA, "pApply");
    else
      refuseUI(g, "wVisa3NoUI");
    return true;
  }
  if (inRange(x, 14, 18) && p.workVisa == 2) {
    // The days left of the pending upgrade, between two texts.
    g.currentTarget = 0;
    // The obstacle icon and the target 0 go together here: the waiting days are shown, but there
    // is nothing to do at the counter.
    if (g.frameBD[11]) g.showFrame(11, "pObstacle");
    g.tempString1.clear();
    g.queryUIText("wVisaPen1UI");
    const std::string line = g.tempString1 + " " + std::to_string(p.workVisaPending) + " ";
    g.tempString1.clear();
    g.queryUIText("wVisaPen2UI");
    g.tempString1 = line + g.tempString1;
    g.writeCursorStatus();
    g.cursorDecided = true;
    return true;
  }
  if (inRange(x, 14, 18) && p.workVisa >= 3) {
    refuseUI(g, "wVisa3OKUI");
    return true;
  }
  // Columns 4 to 8 do not overlap the visa columns, so a player with any visa can reach this. The
  // range relies on the voucher promotions having neighbouring codes.
  if (inRange(x, 4, 8) && inRange(p.promotion, PROMONIGHT, PROMOTHEATER)) {
    sayUI(g, "cVoucherUI", ACTCLAIMVOUCHER, "pPay");
    return true;
  }
  return false;
}

void serviceCounter(SVGainwright& g, int y, int x) {
  const Player& p = *g.myPlayer;
  bool answered =
      partTime(g, y, x) || vehicleShop(g, y, x) || seniorDesk(g, y, x) || mutualFirm(g, y, x) || cityHall(g, y, x);
  // The tech school's evening class sits at a service counter.
  if (!answered && p.building == BTECHSCHOOL && atTile(y, x, kClassRow, 30) && inRange(p.hour, 17, 19)) {
    // Hours 17 to 19 are the period that the school's seat table leaves at -1. This seat is object
    // 1020 and not one of the plain counters, so school is not asked about it and the class is
    // offered here.
    classSeat(g, RATETECHSCHOOL);
    answered = true;
  }
  if (!answered) obstacle(g);
}

// --- 14 to 21. Computers, easels, notice boards, basins, machines, bins --------------------

void gameComputer(SVGainwright& g, int, int) {
  const Player& p = *g.myPlayer;
  if (p.building == BINTERNETCAFE) {
    // Whether the room is paid for is settled at the cafe's counter, in internetCafe. The two
    // places to play have targets of their own, so the action can tell the paid room from the
    // home.
    if (p.roomDailyOK) return sayUI(g, "gPrivateUI", ACTPLAYGAMEPRIVATE, "pPlay");
    return obstacle(g);  // the room is not paid for today
  }
  if (livesHere(p)) return sayUI(g, "gPrivateUI", ACTPLAYGAMEHOME, "pPlay");
  obstacle(g);
}

// The art school's easels are for its classes.
void easel(SVGainwright& g, int, int) {
  if (g.myPlayer->building != BARTSCHOOL)
    sayUI(g, "paintUI", ACTPAINT, "pPaint");
  else
    refuseUI(g, "paintNoUI");
}

void noticeBoard(SVGainwright& g, int, int) {
  // The field holds the job taken from the board, and 0 means none. A second job is refused until
  // the first is gone, since there is room for only one.
  if (g.myPlayer->noticeBoard == 0)
    sayUI(g, "noticeOKUI", ACTNOTICEBOARD, "pInvest");
  else
    refuseUI(g, "noticeNoUI");
}

void basin(SVGainwright& g, int, int) { sayUI(g, "washUI", ACTWASHHAND, "pWash"); }

struct Machine {
  // Both ends count. The four rows together cover 1048 to 1053, which is just what the test lets
  // through, so the obstacle at the end of exerciseMachine answers only if the test is widened
  // without a new row here.
  std::int32_t lo, hi;
  const char* icon;
  const char* textID;
};
constexpr std::array<Machine, 4> kMachines{{
    {1048, 1050, "pPunch", "punchBagUI"},
    {1051, 1051, "pExercise", "treadUI"},
    {1052, 1052, "pExercise", "walkMacUI"},
    {1053, 1053, "pExercise", "exerBikeUI"},
}};

void exerciseMachine(SVGainwright& g, int y, int x) {
  const int object = objectAt(*g.tileMap, y, x);
  // Only the gym club uses the gym target. A machine in any other building counts as one at home,
  // whoever lives there.
  const int target = g.myPlayer->building == BGYMCLUB ? ACTEXERCISEGYM : ACTEXERCISEHOME;
  for (const Machine& m : kMachines)
    if (inRange(object, m.lo, m.hi)) return sayUI(g, m.textID, target, m.icon);
  obstacle(g);
}

// Every bin of a building shares that building's one record.
void trashBin(SVGainwright& g, int, int) {
  const Player& p = *g.myPlayer;
  const Item& item = *g.myItem;
  // Asked before the bins, so a player at zero morale is told about the mood and does not learn
  // whether there is anything inside.
  if (p.morale <= 0) return refuseUI(g, "noMoodTrash");
  // The tile is not compared. A record of type 0 counts as no trash, so an emptied record and a
  // building without one give the same refusal.
  for (std::size_t b = 0; b < item.trashBuilding.size(); ++b)
    if (item.trashBuilding[b] == p.building && item.trashType[b] != 0)
      return sayUI(g, "trashUI", ACTRUMMAGETRASH, "pTrash");
  refuseUI(g, "trashEmpty");
}

void mushroomSpot(SVGainwright& g, int y, int x) {
  const Item& item = *g.myItem;
  // Sector, row and column must all fit, so several spots in one building are told apart. A record
  // of type 0 is passed over as if it were absent.
  for (std::size_t m = 0; m < item.mushroomSector.size(); ++m)
    if (item.mushroomSector[m] == g.myPlayer->building && item.mushroomY[m] == y && item.mushroomX[m] == x &&
        item.mushroomType[m] != 0)
      return sayUI(g, "mushroomUI", ACTMUSHROOM, "pMush");
  refuseUI(g, "mushEmpty");
}

void furnitureCatalogue(SVGainwright& g, int, int) { sayUI(g, "furnitureUI", ACTFURNITURE, "pRent"); }

// --- 22 to 28. Screens, beds, dressers, stoves, bathrooms, gardens -------------------------------

// A screen is watched from the seat two rows below it; a screen on the last two
// rows has no seat on the grid, and cellAt reads that as nobody sitting there.
bool freeScreen(const TileMap& m, int y, int x) {
  // For a screen on row 10 it is the creature on row 12 that counts. When the seat is taken the
  // tile is not claimed here, and as no later test knows these objects, it ends as an obstacle
  // unless a person stands on the tile itself.
  return oneOf(objectAt(m, y, x), {1089, 1090, 1092, 1093, 1096, 1097}) && creatureAt(m, y + 2, x) == 0;
}

void television(SVGainwright& g, int, int) { sayUI(g, "wTVUI", ACTWATCHTV, "pTV"); }

void bed(SVGainwright& g, int, int) { sayUI(g, "sleepUI", ACTSLEEP, "pSleep"); }

struct Cell {
  int y, x;
};
// Where the home layouts put the dresser and the cooking cell of each stove unit.
struct HomeFurniture {
  std::int32_t building;
  // The number in each stove's name is the object id it belongs to, so a unit can be used only
  // from the one cell given for its own id.
  Cell dresser, stove1121, stove1123, stove1133;
};
constexpr std::array<HomeFurniture, 4> kHomeFurniture{{
    {BFLATOLDA, {6, 11}, {11, 3}, {11, 4}, {13, 4}},
    {BAPARTMENT, {6, 16}, {11, 3}, {11, 4}, {13, 4}},
    {BCONDOMINIUM, {6, 26}, {11, 3}, {11, 4}, {13, 4}},
    {BTOWNHOUSEA, {11, 1}, {3, 3}, {3, 4}, {5, 4}},
}};

const HomeFurniture* myHomeFurniture(const Player& p) {
  // Null has two meanings that the callers treat alike: the player lives elsewhere, or the home
  // has no layout in the table. Either way the furniture is of no use, apart from the shared
  // stoves.
  if (!livesHere(p)) return nullptr;
  for (const HomeFurniture& h : kHomeFurniture)
    if (h.building == p.building) return &h;
  return nullptr;
}

bool at(Cell c, int y, int x) { return atTile(y, x, c.y, c.x); }

void dresser(SVGainwright& g, int y, int x) {
  const HomeFurniture* home = myHomeFurniture(*g.myPlayer);
  if (home && at(home->dresser, y, x)) return sayUI(g, "dresserUI", ACTCHANGECLOTH, "pCloth");
  obstacle(g);
}

void massageBed(SVGainwright& g, int, int) { sayUI(g, "massageUI", ACTMASSAGE, "pSleep"); }

// Flat B's kitchen serves everyone; its second stove once Anna's story has begun.
bool sharedStove(const Player& p, int object, int y, int x) {
  // Only object 1123 cooks here. The stove at row 11 is open to all, and the one at row 20 needs a
  // quest step other than 0.
  if (p.building != BFLATOLDB || object != 1123) return false;
  return atTile(y, x, 11, 55) || (atTile(y, x, 20, 55) && p.NPCQuest[NPCANNA - 1] != 0);
}

void stove(SVGainwright& g, int y, int x) {
  const Player& p = *g.myPlayer;
  const int object = objectAt(*g.tileMap, y, x);
  bool cooks = sharedStove(p, object, y, x);
  if (const HomeFurniture* home = myHomeFurniture(p)) {
    // The last branch needs no comparison, because the test lets only 1121, 1123 and 1133 through.
    // An id added to the test would be measured against the cell of 1133 unless it gets a branch
    // here.
    const Cell cell = object == 1121 ? home->stove1121 : object == 1123 ? home->stove1123 : home->stove1133;
    cooks = cooks || at(cell, y, x);
  }
  if (cooks) return sayUI(g, "cookUI", ACTCOOK, "pEat");
  obstacle(g);
}

void bathroom(SVGainwright& g, int y, int x) {
  // 1139 is the shower and the other ids the test passes, 1140 to 1143, are baths. Only the text
  // differs; the target is the same.
  if (objectAt(*g.tileMap, y, x) == 1139) return sayUI(g, "showerUI", ACTSHOWERBATH, "pShower");
  sayUI(g, "bathUI", ACTSHOWERBATH, "pShower");
}

void gardenBed(SVGainwright& g, int, int) { sayUI(g, "gardenUI", ACTGARDENING, "pGarden"); }

// --- 29 and 30. Venue and food counters ----------------------------------------------------

// The top of the season table shuts the clubs, the cafe and the shows to everyone.
constexpr int kBanSeason = 100;

struct DailyAccess {
  std::int32_t building;
  // Points to the building's own flag in Player, so one loop serves all four venues.
  bool Player::*paid;
  const char* payText;
  int rate;
  const char* paidText;
};
constexpr std::array<DailyAccess, 4> kDailyAccess{{
    {BDANCECLUB, &Player::danceDailyOK, "dancePayUI", RATEDANCEDAILY, "dancePaidUI"},
    {BSPA, &Player::spaDailyOK, "spaPayUI", RATESPADAILY, "spaPaidUI"},
    {BYOGACLUB, &Player::yogaDailyOK, "yogaPayUI", RATEYOGADAILY, "yogaPaidUI"},
    {BGYMCLUB, &Player::gymDailyOK, "gymPayUI", RATEGYMDAILY, "gymPaidUI"},
}};

// The dance club's counter on row 22 is its door counter; the others are its bars.
constexpr int kDanceDoorRow = 22;

bool dailyAccess(SVGainwright& g, int y) {
  const Player& p = *g.myPlayer;
  for (const DailyAccess& a : kDailyAccess) {
    if (a.building != p.building) continue;
    const bool paid = p.*(a.paid);
    // The ban comes before a ticket already bought. Otherwise an unpaid visitor is asked to pay at
    // every counter, the bars included. Once paid, the dance club's row 22 says so, while any
    // other row there serves drinks.
    if (p.season != kBanSeason && !paid) {
      sayUI(g, a.payText, ACTPAYDAILYACCESS, "pPay", money(a.rate));
    } else if (p.season == kBanSeason) {
      refuseUI(g, "indoorBanUI");
    } else if (a.building == BDANCECLUB && y != kDanceDoorRow) {
      sayUI(g, "bAlcoholUI", ACTBUYALCOHOL, "pFood");
    } else {
      refuseUI(g, a.paidText);
    }
    return true;
  }
  return false;
}

void venueCounter(SVGainwright& g, int y, int) {
  const Player& p = *g.myPlayer;
  const int b = p.building;
  if (oneOf(b, {BFASTFOODSTAR, BBISTRO, BFASTFOODOLD, BDINER, BFASTFOODPARK, BFASTFOODMETRO, BSUSHI}))
    return sayUI(g, "bMealUI", ACTBUYMEAL, "pPay");
  if (b == BCAKESHOP || b == B24HOURSHOP) return sayUI(g, "bFoodUI", ACTBUYFOOD, "pFood");
  if (b == BBAR) return sayUI(g, "bAlcoholUI", ACTBUYALCOHOL, "pFood");
  // True means one of the four venues with a daily ticket has answered, so the cafe below is
  // reached only from other buildings.
  if (dailyAccess(g, y)) return;
  if (b == BINTERNETCAFE) {
    // The cafe's shared games are paid for here, apart from the private room at its other counter,
    // so having paid for the room changes nothing at this one.
    if (p.season != kBanSeason) return sayUI(g, "gamesPayUI", ACTPLAYGAMECAFE, "pPlay", money(RATEINTERNET));
    return refuseUI(g, "indoorBanUI");
  }
  obstacle(g);
}

void foodCounter(SVGainwright& g, int, int) {
  if (g.myPlayer->building == BHYPERMARKET) return sayUI(g, "bFoodUI", ACTBUYFOOD, "pFood");
  obstacle(g);
}

// --- 31 and 32. The firms' own desks and meeting tables ---------------------------------------

struct OwnDesk {
  std::int32_t object, building;
  int y, x;
  int job;
  // A row with a task here also needs a refuseID, since that text is used when today's task is
  // another one.
  int task;              // 0: whatever today holds, weekends too
  const char* textID;    // in the job list
  const char* refuseID;  // in the job list; for a desk kept for one task
};
constexpr std::array<OwnDesk, 6> kOwnDesks{{
    {1169, BADAGENCY, 10, 14, JOBADCLERK, 0, "wInvCleUI", nullptr},
    {1169, BADAGENCY, 19, 2, JOBACCOUNTEXEC, WORKWRITEPROPOSAL, "wWProExecUI", "wDeskNoUI"},
    {1169, BLAWFIRM, 19, 32, JOBLAWCLERK, 0, "wResCleUI", nullptr},
    {1173, BFASHIONFIRM, 18, 33, JOBTAILOR, 0, "wSewTaiUI", nullptr},
    {1173, BFASHIONFIRM, 22, 51, JOBASSISTANTDESIGN, 0, "wPCloAssUI", nullptr},
    {1176, BFASHIONFIRM, 22, 54, JOBFASHIONDESIGN, WORKDESIGNCLOTH, "wDCloDesUI", "wTabNoUI"},
}};

void ownDesk(SVGainwright& g, int y, int x) {
  g.checkWorkHere();
  const Player& p = *g.myPlayer;
  const int object = objectAt(*g.tileMap, y, x);
  if (g.workHere)
    for (const OwnDesk& d : kOwnDesks) {
      // The job is part of the match, so a colleague with another rank finds no row and gets an
      // obstacle. The refusal is kept for the desk's own user on the wrong day.
      if (d.object != object || d.building != p.building || !atTile(y, x, d.y, d.x) || d.job != p.job) continue;
      // With task 0 this line always returns, so the rows whose refuseID is null never get to the
      // refusal below.
      if (d.task == 0 || todaysTask(p) == d.task) return sayJob(g, d.textID, ACTWORK, "pWork");
      return refuseJob(g, d.refuseID);
    }
  obstacle(g);
}

struct MeetingRow {
  std::int32_t building;
  int job;
  // A rank has one text for all its meetings, so the line shown does not tell which of them is
  // due.
  std::array<int, 3> meetings;  // 0 unused
  const char* textID;           // in the job list
};
constexpr std::array<MeetingRow, 13> kMeetings{{
    {BADAGENCY, JOBACCOUNTEXEC, {WORKCREATIVEMEETING, WORKACCOUNTMEETING, WORKCLIENTMEETING}, "wMeetExecUI"},
    {BADAGENCY, JOBACCOUNTMANAGER, {WORKPRODUCTIONMEETING, WORKACCOUNTMEETING, WORKCLIENTMEETING}, "wMeetManUI"},
    {BADAGENCY, JOBADDIRECTOR, {WORKACCOUNTMEETING, WORKCLIENTMEETING, 0}, "wMeetDirUI"},
    {BADAGENCY, JOBADCEO, {WORKACCOUNTMEETING, WORKCLIENTMEETING, 0}, "wMeetCEOUI"},
    {BLAWFIRM, JOBLAWLAWYER, {WORKCLIENTMEETING, 0, 0}, "wMeetLawUI"},
    {BLAWFIRM, JOBLAWPARTNER, {WORKCLIENTMEETING, 0, 0}, "wMeetParUI"},
    {BLAWFIRM, JOBLAWDIRECTOR, {WORKCLIENTMEETING, 0, 0}, "wMeetDirUI"},
    {BLAWFIRM, JOBLAWCEO, {WORKCLIENTMEETING, 0, 0}, "wMeetCEOUI"},
    {BMODELAGENCY, JOBMODELDIRECTOR, {WORKSHOWMEETING, WORKCLIENTMEETING, 0}, "wMeetDirUI"},
    {BMODELAGENCY, JOBMODELCEO, {WORKCLIENTMEETING, 0, 0}, "wMeetCEOUI"},
    {BFASHIONFIRM, JOBFASHIONDESIGN, {WORKSUPPLIERMEETING, WORKRETAILMEETING, 0}, "wMeetDesUI"},
    {BFASHIONFIRM, JOBFASHIONDIRECTOR, {WORKCLIENTMEETING, WORKSUPPLIERMEETING, WORKRETAILMEETING}, "wMeetDirUI"},
    {BFASHIONFIRM, JOBFASHIONCEO, {WORKCLIENTMEETING, WORKSUPPLIERMEETING, WORKRETAILMEETING}, "wMeetCEOUI"},
}};

// A meeting table is only furniture unless one of my meetings is due today.
void meetingTable(SVGainwright& g, int, int) {
  g.checkWorkHere();
  const Player& p = *g.myPlayer;
  const int task = todaysTask(p);
  // Without the test for 0, a free day would match the padding in most rows and offer a meeting on
  // a weekend.
  if (g.workHere && task != 0)
    for (const MeetingRow& m : kMeetings)
      if (m.building == p.building && m.job == p.job && oneOf(task, {m.meetings[0], m.meetings[1], m.meetings[2]}))
        return sayJob(g, m.textID, ACTWORK, "pWork");
  obstacle(g);
}

// --- 33. Service counters: tickets, reception, bank ------------------------------------------

// A status line put together from texts and amounts; the caller did the lookups.
void sayLine(SVGainwright& g, int target, const char* icon, const std::string& line) {
  g.currentTarget = target;
  if (g.frameBD[11]) g.showFrame(11, icon);
  g.tempString1 = line;
  g.writeCursorStatus();
  g.cursorDecided = true;
}

void cinema(SVGainwright& g) {
  g.tempString1.clear();
  g.queryUIText("movie1UI");
  // The first text and the price are put together before the field is emptied for the second text.
  // No blank is added on either side of the price, unlike in classSeat.
  const std::string line = g.tempString1 + money(MOVIETICKET);
  g.tempString1.clear();
  g.queryUIText("movie2UI");
  sayLine(g, ACTWATCHMOVIE, "pMovie", line + g.tempString1);
}

void theatre(SVGainwright& g) {
  g.tempString1.clear();
  g.queryUIText("wShow1UI");
  const std::string line = g.tempString1 + money(SHOWTICKET);
  g.tempString1.clear();
  g.queryUIText("wShow2UI");
  sayLine(g, ACTWATCHSHOW, "pShow", line + g.tempString1);
}

void reception(SVGainwright& g) {
  g.checkWorkHere();
  if (!g.workHere) return obstacle(g);
  // Quitting is possible up to the building's own closing hour, not the fixed 18:00 of the job and
  // pay counters. Anyone not on the staff gets no text here, only an obstacle.
  if (g.myPlayer->hour < g.buildingCloseHour) return sayJob(g, "qJobUI", ACTQUITJOB, "pQuit");
  refuseJob(g, "recLeftUI");  // the receptionist has gone home
}

// The clerk's words, the sum and a blank; the caller adds the verdict.
std::string clerkSays(SVGainwright& g, std::int64_t cents) {
  g.tempString1.clear();
  g.queryUIText("bClerkUI");
  const std::string line = g.tempString1 + money(cents) + " ";
  // The field is left empty on purpose: the caller looks up its verdict next and adds what it
  // finds to the line returned here.
  g.tempString1.clear();
  return line;
}

// Amounts are in cents, so a deposit needs 1,000 dollars in hand and a withdrawal 1,100 on
// account. Both tests use >=, so the exact sum is accepted.
constexpr std::int64_t kLeastDeposit = 100000;
constexpr std::int64_t kLeastBalance = 110000;

// Column 4 takes deposits, column 5 pays out, on every row.
void bank(SVGainwright& g, int x) {
  const Player& p = *g.myPlayer;
  if (x == 4) {
    // The cash that can be paid in is read from slot 0 alone, whereas a withdrawal adds up all
    // slots holding a bank account. In both cases the sum stays in g.k and is shown even when the
    // clerk then refuses.
    g.k = p.moneyValue[0];
    const std::string line = clerkSays(g, g.k);
    if (g.k >= kLeastDeposit) {
      g.queryUIText("depositOKUI");
      return sayLine(g, ACTSAVECASH, "pDeposit", line + g.tempString1);
    }
    g.queryUIText("depositNoUI");
    return sayLine(g, 0, "pObstacle", line + g.tempString1);
  }
  if (x == 5) {
    g.k = 0;
    for (std::size_t s = 0; s < Player::kListSlots; ++s)
      if (p.moneyType[s] == ITEMBANKACCOUNT) g.k += p.moneyValue[s];
    const std::string line = clerkSays(g, g.k);
    if (g.k >= kLeastBalance) {
      g.queryUIText("wDrawOKUI");
      return sayLine(g, ACTWITHDRAWCASH, "pPay", line + g.tempString1);
    }
    g.queryUIText("wDrawNoUI");
    return sayLine(g, 0, "pObstacle", line + g.tempString1);
  }
  obstacle(g);
}

void ticketsAndClerks(SVGainwright& g, int, int x) {
  const Player& p = *g.myPlayer;
  const int b = p.building;
  if (b == BCINEMA || b == BTHEATRE) {
    // Asked before the ticket text is built, so during the ban no price is shown. The firms and
    // the bank are not affected.
    if (p.season == kBanSeason) return refuseUI(g, "indoorBanUI");
    return b == BCINEMA ? cinema(g) : theatre(g);
  }
  if (oneOf(b, {BADAGENCY, BLAWFIRM, BMODELAGENCY, BFASHIONFIRM})) return reception(g);
  if (b == BBANK) return bank(g, x);
  obstacle(g);
}

// --- 34 and 35. Shop counters ------------------------------------------------------------------

void clothesCounter(SVGainwright& g, int, int) {
  const int b = g.myPlayer->building;
  if (b == BSHOESHOP || b == BCLOTHSHOP) return sayUI(g, "bClothUI", ACTBUYCLOTH, "pCloth");
  obstacle(g);
}

constexpr std::array<std::int32_t, 4> kGold{ITEMGOLDNECK, ITEMGOLDBRACELET, ITEMGOLDRING, ITEMGOLDBAR};

// The pawnshop buys gold only; without any it sells lottery tickets.
void pawnshop(SVGainwright& g) {
  const Player& p = *g.myPlayer;
  g.k = 0;
  for (std::size_t s = 0; s < Player::kListSlots; ++s)
    for (std::int32_t gold : kGold)
      if (p.jewelType[s] == gold) g.k += p.jewelValue[s];
  // The value decides, not the possession: gold worth nothing in total leads to the lottery just
  // as having none does.
  if (g.k != 0) return sayUI(g, "sJewelUI", ACTSELLJEWELLERY, "pPay", money(g.k));
  sayUI(g, "lotteryUI", ACTLOTTERY, "pPay");
}

// The hypermarket has no till of these: it sells food at its checkouts only.
void shopCounter(SVGainwright& g, int, int) {
  const int b = g.myPlayer->building;
  if (b == BJEWELLERY) return sayUI(g, "bJewelUI", ACTBUYJEWELLERY, "pJewel");
  if (b == BBOUTIQUE) return sayUI(g, "bClothUI", ACTBUYCLOTH, "pCloth");
  if (b == BCOSMETIC) return sayUI(g, "bToiletUI", ACTBUYTOILET, "pToilet");
  if (b == BPAWNSHOP) return pawnshop(g);
  obstacle(g);
}

// --- 36. Characters -----------------------------------------------------------------

struct Talk {
  std::int32_t creature;
  // Usually the same as the creature, but the two can differ: the row for NPCCECILIA2 opens the
  // talk with NPCCECILIA and reads her perception.
  std::int32_t character;  // whom the talk is with, and whose perception picks the text
  const char* notMet;      // Job texts: before the first meeting, and after it
  const char* met;
  bool (*when)(const Player& p);  // null: always; otherwise the bystander answers
};

bool ownsDeed(const Player& p) { return holds(p.moneyType, ITEMGAINWRIGHT); }
// She talks only while one of these three jobs is held. At other times her row fails its condition
// and she is treated as a bystander.
bool onMaiasErrand(const Player& p) { return oneOf(p.noticeBoard, {NOTICEWEED, NOTICEMETH, NOTICEEVER}); }

// clang-format off
constexpr std::array<Talk, 22> kTalks{{
    {NPCSARAH, NPCSARAH, "sarah1UI", "sarah2UI", nullptr},
    {NPCMADAMLUZ, NPCMADAMLUZ, "luz1UI", "luz2UI", nullptr},
    {NPCCECILIA2, NPCCECILIA, "cecilia1UI", "cecilia2UI", nullptr},
    {NPCMARK, NPCMARK, "mark1UI", "mark2UI", nullptr},
    {NPCBRITNEY, NPCBRITNEY, "britney1UI", "britney2UI", nullptr},
    {NPCNED, NPCNED, "ned1UI", "ned2UI", nullptr},
    {NPCPATRICK, NPCPATRICK, "patrick1UI", "patrick2UI", nullptr},
    {NPCPRENNY, NPCPRENNY, "prenny1UI", "prenny2UI", nullptr},
    {NPCMARIA, NPCMARIA, "maria2UI", "maria2UI", nullptr},
    {NPCMADAMZUE, NPCMADAMZUE, "mZue1UI", "mZue2UI", nullptr},
    {NPCALLI, NPCALLI, "alli1UI", "alli2UI", nullptr},
    {NPCJEREMY, NPCJEREMY, "jeremy1UI", "jeremy2UI", nullptr},
    {NPCDARIUS, NPCDARIUS, "darius1UI", "darius2UI", nullptr},
    {NPCRYUKU, NPCRYUKU, "ryuku1UI", "ryuku2UI", nullptr},
    {NPCDAMIEN, NPCDAMIEN, "damien1UI", "damien2UI", nullptr},
    {NPCALONSO, NPCALONSO, "alonso1UI", "alonso2UI", nullptr},
    {NPCANNA, NPCANNA, "anna1UI", "anna2UI", nullptr},
    {NPCNAOMI, NPCNAOMI, "naomi1UI", "naomi2UI", nullptr},
    {NPCASHA, NPCASHA, "asha1UI", "asha2UI", nullptr},
    {NPCRADIZIDEV, NPCRADIZIDEV, "kathy1UI", "kathy2UI", ownsDeed},
    {NPCSAMUEL, NPCSAMUEL, "sam1UI", "sam2UI", nullptr},
    {NPCMAIA, NPCMAIA, "maiaUI", "maiaUI", onMaiasErrand},
}};
// clang-format on

struct ModelWork {
  std::int32_t creature;
  // Only the row is compared with 0 to see whether the place matters, so a row for any cell must
  // have y negative whatever x says.
  int y, x;                          // -1: any cell
  std::array<std::int32_t, 4> jobs;  // 0: no more
  std::int32_t task;
  const char* icon;
  const char* ok;
  const char* notToday;
  const char* otherJob;
};

// clang-format off
constexpr std::array<ModelWork, 4> kModelWork{{
    {NPCPHOTOGRAPHER, 9, 4, {JOBMODEL, JOBSUPERMODEL, 0, 0}, WORKPHOTOSHOOTSESSION, "pWork",
     "wPhotoOKUI", "wPhotoNoUI", "wPhotoUI"},
    {NPCTRAINER, 10, 6, {JOBTRAINEEMODEL, JOBMODEL, JOBSUPERMODEL, 0}, WORKPHYSICALTRAINING, "pExercise",
     "wPhyOKUI", "wPhyNoUI", "wPhyUI"},
    {NPCCATWALK, -1, -1, {JOBMODEL, JOBSUPERMODEL, 0, 0}, WORKCATWALKREHEARSAL, "pWork",
     "wCatOKUI", "wCatNoUI", "wCatUI"},
    {NPCRUNWAY, 25, 5, {JOBMODEL, JOBSUPERMODEL, JOBMODELDIRECTOR, JOBMODELCEO}, WORKRUNAWAYSHOW, "pWork",
     "wRunOKUI", "wRunNoUI", "wRunUI"},
}};
// clang-format on

void modelWork(SVGainwright& g, const ModelWork& w, int y, int x) {
  g.checkWorkHere();
  // Visitors, and staff away from the fixed spot, see a bystander and no word about work. Only
  // after that are the rank and then the day looked at, so somebody of the wrong rank is told
  // about the rank even on a day when the session takes place.
  if (!g.workHere || (w.y >= 0 && !atTile(y, x, w.y, w.x))) return bystander(g);
  const Player& p = *g.myPlayer;
  bool serves = false;
  for (std::int32_t job : w.jobs) serves = serves || (job != 0 && job == p.job);
  if (!serves) return refuseJob(g, w.otherJob);
  if (todaysTask(p) != w.task) return refuseJob(g, w.notToday);
  sayJob(g, w.ok, ACTWORK, w.icon);
}

constexpr std::array<std::int32_t, 4> kWholeFish{ITEMWHOLESALMON, ITEMWHOLESARDINE, ITEMWHOLEMACKEREL, ITEMWHOLEEEL};

// The sushi bar's buyer pays for whole fish by weight; part of a fish counts,
// a fraction of a cent does not.
void fishBuyer(SVGainwright& g) {
  if (g.frameBD[11]) g.showFrame(11, "pPay");
  const Item& it = *g.myItem;
  std::int64_t value = 0;
  for (std::size_t s = 0; s < it.foodType.size(); ++s) {
    if (!oneOf(it.foodType[s], {kWholeFish[0], kWholeFish[1], kWholeFish[2], kWholeFish[3]})) continue;
    // Price and weight both come back through g.k, so the price is copied out before the weight is
    // asked for. Setting it to 0 before each lookup keeps the last answer from passing for a new
    // one.
    g.k = 0;
    g.queryItemPrice(it.foodType[s]);
    const std::int64_t price = g.k;
    g.k = 0;
    g.queryItemWeight(it.foodType[s]);
    const std::int64_t weight = g.k;
    // A fish the item list cannot weigh is worth nothing rather than a division by zero.
    if (weight <= 0) continue;
    // A fish listed at 1200 cents for a weight of 800, with 500 of it held, adds 1200 * 500 / 800
    // = 750 cents. The cast cuts the running sum after each slot, so two slots worth 0.6 cents
    // each add up to 0 and not to 1.
    value = static_cast<std::int64_t>(static_cast<double>(value) + static_cast<double>(price) *
                                                                       static_cast<double>(it.foodWeight[s]) /
                                                                       static_cast<double>(weight));
  }
  g.k = value;
  if (value == 0) return bystander(g);
  sayUI(g, "sFishUI", ACTSELLFISH, "pPay", money(value));
}

bool characterRow(int creature) {
  for (const Talk& t : kTalks)
    if (t.creature == creature) return true;
  for (const ModelWork& w : kModelWork)
    if (w.creature == creature) return true;
  // This list and character have to agree. Whoever passes here without a branch of their own there
  // is treated like the worker, which in the sushi bar means as the fish buyer. The dancers are
  // four codes in a row.
  return inRange(creature, NPCDANCE1, NPCDANCE1 + 3) || creature == NPCWORKER1;
}

void character(SVGainwright& g, int y, int x) {
  const int creature = creatureAt(*g.tileMap, y, x);
  const Player& p = *g.myPlayer;
  for (const Talk& t : kTalks) {
    if (t.creature != creature) continue;
    // The search stops here and does not go on to the other tables, since each creature has one
    // row.
    if (t.when && !t.when(p)) return bystander(g);
    // Maia has no slot among the story characters: her one text serves every meeting.
    const bool met = static_cast<std::size_t>(t.character) <= Player::kCharacterSlots &&
                     p.NPCPerception[static_cast<std::size_t>(t.character - 1)] != 0;
    // Once she has handed the parcel over, the notice board's job is the delivery.
    if (creature == NPCMAIA && oneOf(p.errandHook, {201, 202, 203})) return talkTo(g, "maiaGaveUI", t.character);
    // The perception is only compared with 0, so any standing, good or bad, counts as having met.
    // Where a row repeats one text, the answer is the same either way.
    return talkTo(g, met ? t.met : t.notMet, t.character);
  }
  for (const ModelWork& w : kModelWork)
    if (w.creature == creature) return modelWork(g, w, y, x);
  if (inRange(creature, NPCDANCE1, NPCDANCE1 + 3)) {
    // Outside the club the dancers are an obstacle and not a bystander, unlike the others who have
    // nothing to say.
    if (p.building == BDANCECLUB) return sayUI(g, "danceUI", ACTDANCE, "pDance");
    return obstacle(g);
  }
  // The fish buyer's row holds in the sushi bar only; elsewhere the worker is a bystander.
  if (p.building == BSUSHI) return fishBuyer(g);
  bystander(g);
}

// --- 37 and 38. Bystanders and the exercise mat -------------------------------------------

void bystanderTile(SVGainwright& g, int, int) { bystander(g); }

void exerciseMat(SVGainwright& g, int, int) {
  // The mat is asked about last, after the people, so a mat with somebody on it names the person.
  // Here the building alone decides between a yoga session and plain exercise.
  if (g.myPlayer->building == BYOGACLUB) return sayUI(g, "exerYogaUI", ACTYOGASESSION, "pExercise");
  sayUI(g, "exerUI", ACTEXERCISEFLOOR, "pExercise");
}

// clang-format off
constexpr std::array<IndoorTest, 25> kFacilityTests{{
    {14, "game computer",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1021; }, gameComputer},
    {15, "easel",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1023; }, easel},
    {16, "notice board",
     [](const TileMap& m, int y, int x) { return oneOf(objectAt(m, y, x), {1027, 1028}); }, noticeBoard},
    {17, "basin",
     [](const TileMap& m, int y, int x) {
       const int o = objectAt(m, y, x);
       return o == 1031 || o == 1033 || inRange(o, 1039, 1042) || o == 1131;
     }, basin},
    {18, "exercise machine",
     [](const TileMap& m, int y, int x) { return inRange(objectAt(m, y, x), 1048, 1053); }, exerciseMachine},
    {19, "trash bin",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1066; }, trashBin},
    {20, "mushroom spot",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1068; }, mushroomSpot},
    {21, "furniture catalogue",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1087; }, furnitureCatalogue},
    {22, "television screen", freeScreen, television},
    {23, "bed",
     [](const TileMap& m, int y, int x) { return oneOf(objectAt(m, y, x), {1102, 1104, 1107, 1111}); }, bed},
    {24, "dresser",
     [](const TileMap& m, int y, int x) { return inRange(objectAt(m, y, x), 1114, 1117); }, dresser},
    {25, "massage bed",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1118; }, massageBed},
    {26, "stove unit",
     [](const TileMap& m, int y, int x) { return oneOf(objectAt(m, y, x), {1121, 1123, 1133}); }, stove},
    {27, "shower or bath",
     [](const TileMap& m, int y, int x) { return inRange(objectAt(m, y, x), 1139, 1143); }, bathroom},
    {28, "garden bed",
     [](const TileMap& m, int y, int x) { return inRange(objectAt(m, y, x), 1144, 1147); }, gardenBed},
    {29, "venue counter",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1149; }, venueCounter},
    {30, "food counter",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1154; }, foodCounter},
    {31, "work desk of a firm",
     [](const TileMap& m, int y, int x) { return oneOf(objectAt(m, y, x), {1169, 1173, 1176}); }, ownDesk},
    {32, "meeting table",
     [](const TileMap& m, int y, int x) { return oneOf(objectAt(m, y, x), {1179, 1180}); }, meetingTable},
    {33, "ticket or clerk's counter",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1189; }, ticketsAndClerks},
    {34, "clothes counter",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1191; }, clothesCounter},
    {35, "shop counter",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1195; }, shopCounter},
    {36, "character",
     [](const TileMap& m, int y, int x) { return characterRow(creatureAt(m, y, x)); }, character},
    {37, "bystander",
     [](const TileMap& m, int y, int x) { return creatureAt(m, y, x) != 0; }, bystanderTile},
    {38, "exercise mat",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1047; }, exerciseMat},
}};
// clang-format on

// --- The order ----------------------------------------------------------------------------

// clang-format off
constexpr std::array<IndoorTest, 13> kTests{{
    {1, "exit floor",
     [](const TileMap& m, int y, int x) { return floorAt(m, y, x) == 15; }, exitFloor},
    {2, "bare floor",
     [](const TileMap& m, int y, int x) {
       // All four layers are needed, because a floor under a chair or a person is not bare. The
       // exit floor would pass as well when nothing stands on it, which is why its test has to
       // come first.
       return floorAt(m, y, x) != 0 && wallAt(m, y, x) == 0 && objectAt(m, y, x) == 0 && creatureAt(m, y, x) == 0;
     }, bareFloor},
    {3, "closed door",
     [](const TileMap& m, int y, int x) { return closedDoorWall(wallAt(m, y, x)); }, closedDoor},
    {4, "open door",
     [](const TileMap& m, int y, int x) { return openDoorWall(wallAt(m, y, x)) && creatureAt(m, y, x) == 0; },
     openDoor},
    {5, "museum notice wall",
     [](const TileMap& m, int y, int x) { return oneOf(wallAt(m, y, x), {878, 879, 895, 896}); }, noticeWall},
    {6, "museum way out",
     [](const TileMap& m, int y, int x) { return wallAt(m, y, x) == 912; }, wayOut},
    {7, "seat",
     [](const TileMap& m, int y, int x) { return inRange(objectAt(m, y, x), 929, 952) && creatureAt(m, y, x) == 0; },
     seat},
    {8, "blocking object",
     [](const TileMap& m, int y, int x) { return oneOf(objectAt(m, y, x), {993, 994}); }, blocking},
    {9, "fridge",
     [](const TileMap& m, int y, int x) { return oneOf(objectAt(m, y, x), {1007, 1008}); }, fridge},
    {10, "reading desk",
     [](const TileMap& m, int y, int x) {
       const int o = objectAt(m, y, x);
       // 1013 and 1014 are left out, so a tile with one of them goes on to the later tests.
       return inRange(o, 1009, 1012) || o == 1015 || o == 1016;
     }, readingDesk},
    {11, "counter",
     [](const TileMap& m, int y, int x) { return oneOf(objectAt(m, y, x), {1017, 1018}); }, counter},
    {12, "work desk",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1019; }, workDesk},
    {13, "service counter or senior desk",
     [](const TileMap& m, int y, int x) { return objectAt(m, y, x) == 1020; }, serviceCounter},
}};
// clang-format on

}  // namespace

namespace indoor_targets {

// The view points at a table that lasts as long as the program, so it can be kept. These tests are
// the first half of the search; the second half is in facilityTests.
std::span<const IndoorTest> indoorTests() { return kTests; }

std::span<const IndoorTest> facilityTests() { return kFacilityTests; }

// Gives only the number of the test that would answer and runs no outcome, so neither the cursor
// nor the player changes. 0 stands both for a tile off the grid and for one that no test takes.
int firstFacilityTest(const TileMap& m, int y, int x) {
  if (!TileMap::onGrid(y, x)) return 0;
  for (const IndoorTest& test : kFacilityTests)
    if (test.holds(m, y, x)) return test.number;
  return 0;
}

// Asks the first list alone, so a result of 0 does not yet mean an obstacle: the tile may still
// belong to one of the tests from 14 on, which firstFacilityTest can tell.
int firstIndoorTest(const TileMap& m, int y, int x) {
  if (!TileMap::onGrid(y, x)) return 0;
  for (const IndoorTest& test : kTests)
    if (test.holds(m, y, x)) return test.number;
  return 0;
}

int exitDistrict(int building) {
  // The first matching row wins, and building 0 can match none, so it always ends at the port like
  // any building without a row. The church, for example, gives SVCOVE.
  for (const ExitRow& row : kExits)
    if (row.building == building && building != 0) return row.district;
  return SVPORT;
}

}  // namespace indoor_targets

void SVGainwright::findIndoorTargets() {
  // The target tile must have been set before, and the map, the player and the item records must
  // exist, because the tests and outcomes use them without checking.
  const int y = targetTileY, x = targetTileX;
  for (const IndoorTest& test : kTests) {
    if (!test.holds(*tileMap, y, x)) continue;
    // The first test that holds has the last word even if its outcome is only an obstacle. A
    // closed door without a row, for example, is not offered to the later tests.
    test.outcome(*this, y, x);
    return;
  }
  // Reached only when none of the first thirteen tests took the tile, so the facility tests can
  // count on there being no exit floor, bare floor or closed door here.
  findIndoorFacilityTargets();
}

// The room's furniture, facilities and counters from object 1021 on, then
// its people and the exercise mat, asked in order; a tile none of them takes
// is only an obstacle.
void SVGainwright::findIndoorFacilityTargets() {
  const int y = targetTileY, x = targetTileX;
  if (TileMap::onGrid(y, x))
    for (const IndoorTest& test : kFacilityTests) {
      if (!test.holds(*tileMap, y, x)) continue;
      test.outcome(*this, y, x);
      return;
    }
  // Serves two cases, a target off the grid and a tile that no test claims, so the search always
  // ends with an answer.
  obstacle(*this);
}

}  // namespace sv
