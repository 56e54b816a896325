// What the cursor names inside a building: the order of the tests, and what
// each door, seat, fridge, desk and counter offers by building, tile, clock,
// job, home and story.
#include <ostream>
#include <string>

#include "CursorFixture.h"
#include "interaction/IndoorTargets.h"
#include "world/TmxReader.h"

namespace sv::cursor_test {
namespace {

// Covers the finder from three sides: the bare order of its tests, tables of single tiles with the
// state each needs, and the shipped maps with nothing laid by hand. Most tests follow one path:
// enter() gives a neutral player, put() lays a tile, a few fields are changed, aim() runs the
// finder, and the target, icon, status line and marker are compared. The order matters, because
// enter() would wipe a state set before it.
class IndoorTargetsTest : public CursorTest {
 protected:
  // Job.xml supplies the lines marked 'J' in the tables, and Item.xml the vehicle prices that are
  // compared further down.
  void SetUp() override {
    CursorTest::SetUp();
    game_->parseDataList(readAsset("xml/Job.xml"), game_->jobList, game_->totalJob, "xml/Job.xml");
    game_->parseDataList(readAsset("xml/Item.xml"), game_->itemXML, game_->totalItem, "xml/Item.xml");
  }

  // A player in `building` at noon on a Monday of 2004, owing, owning and
  // knowing nothing; the building opens at 8.
  void enter(int building) {
    // The season, the passes for the dance club, spa, yoga club and gym, the morale, the jewels
    // and the closing hour are not among the fields set here. A table row gets a fresh fixture, so
    // it sets only what it needs; a test that loops over several buildings has to set such a field
    // itself.
    Player& p = player();
    p.building = building;
    p.home = 0;
    p.year = 2004;
    p.day = 1;
    p.hour = 12;
    p.minute = 0;
    p.job = 0;
    p.jobSchedule = {};
    p.economy = 100;
    p.duePay = p.dueRent = p.dueBill = 0;
    p.businessTuitionDue = p.lawTuitionDue = p.artTuitionDue = p.techTuitionDue = 0;
    p.moneyType = {};
    p.moneyValue = {};
    p.vehicleType = {};
    p.scrapType = {};
    p.scrapValue = {};
    p.NPCQuest = {};
    p.NPCPerception = {};
    p.NPCAction = {};
    p.noticeBoard = 0;
    p.workVisa = p.workVisaPending = 0;
    p.marketingSP = p.lawSP = p.fashionSP = p.modellingSP = 0;
    p.promotion = 0;
    p.roomDailyOK = false;
    p.partTimeBegin = 0;
    // With 8 as the opening hour, a row at hour 7 or 6 is before opening and the noon default is
    // well inside it.
    game_->buildingOpenHour = 8;
    game_->targetBuilding = building;  // set on entering, read by the firms' rows
    // No walk is possible unless a case says so. Open doors and bare floor look at this flag when
    // they choose between the walk and the obstacle.
    game_->pathPossible = false;
    game_->cursorShown = false;
  }

  // One cell on the tile, the rest of the layers empty above the floor.
  void put(int y, int x, int wall, int object) {
    // Floor 3 is bare floor, so neither the exit test nor a missing floor gets in the way. The
    // creature layer is left alone: a case that puts somebody on the tile must also take them off
    // again.
    map().tileMapLayer1[y][x] = 3;
    map().tileMapLayer2[y][x] = wall;
    map().tileMapLayer3[y][x] = object;
  }
  void clear(int y, int x) { put(y, x, 0, 0); }

  // The tile goes in through the two target fields, and the answer comes back in the game's own
  // fields, which the next call overwrites. Compare them before aiming again.
  void aim(int y, int x) {
    game_->targetTileY = y;
    game_->targetTileX = x;
    game_->findIndoorCursor();
  }

  // The string is emptied before the query, because it would otherwise still hold the last line
  // and hide an id that Job.xml lacks.
  std::string jobText(const std::string& id) {
    game_->tempString1.clear();
    game_->queryJob(id);
    EXPECT_FALSE(game_->tempString1.empty()) << "Job.xml lacks " << id;
    return game_->tempString1;
  }

  // The marker follows the target: the tile's row and column when something is offered, -1 for
  // both when nothing is. The expectation is built from currentTarget itself, so the caller has to
  // check that value separately.
  void expectMarker(int y, int x) {
    const bool marked = game_->currentTarget != 0;
    EXPECT_EQ(player().alertInteractionY, marked ? y : -1);
    EXPECT_EQ(player().alertInteractionX, marked ? x : -1);
  }
};

TEST_F(IndoorTargetsTest, TheFirstTestThatHoldsDecidesAndTheRestAreNotAsked) {
  struct Case {
    const char* what;
    int floor, wall, object, creature;
    int test;  // 0: left to the room's later tests
  };
  // Each case sets several claims against each other and names the winner. Exit floor 15 wins over
  // door 521, seat 930 and Sarah together. A closed door ignores who stands in it, while an open
  // door, a seat and bare floor hold only without a creature. Numbers just beside a list, such as
  // 1013 next to the reading desks, check that the lists have no extra members.
  const Case cases[] = {
      {"exit floor under a closed door and a person", 15, 521, 930, NPCSARAH, 1},
      {"bare floor", 3, 0, 0, 0, 2},
      {"bare floor with someone on it", 3, 0, 0, NPCSARAH, 0},
      {"no floor at all", 0, 0, 0, 0, 0},
      {"a closed door outranks a seat", 3, 521, 930, 0, 3},
      {"a closed door holds with someone in it", 3, 777, 0, NPCSARAH, 3},
      {"917 is in both lists and always closed", 3, 917, 0, 0, 3},
      {"open door", 3, 533, 0, 0, 4},
      {"open door with someone in it goes on down", 3, 789, 0, NPCSARAH, 0},
      {"open door with someone in it, over a seat: still not the seat", 3, 725, 930, NPCSARAH, 0},
      {"notice wall", 3, 895, 0, 0, 5},
      {"way out", 3, 912, 0, 0, 6},
      {"seat", 3, 0, 952, 0, 7},
      {"seat with someone on it goes on down", 3, 0, 929, NPCSARAH, 0},
      {"blocking object, whoever stands there", 3, 0, 994, NPCSARAH, 8},
      {"fridge", 3, 0, 1008, 0, 9},
      {"reading desk", 3, 0, 1016, 0, 10},
      {"1013 is no desk", 3, 0, 1013, 0, 0},
      {"counter", 3, 0, 1018, NPCSARAH, 11},
      {"work desk", 3, 0, 1019, 0, 12},
      {"service counter", 3, 0, 1020, 0, 13},
      {"furniture of the room", 3, 0, 1021, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All four layers are written for each case, so nothing is carried over from the case before
    // and no clearing is needed.
    map().tileMapLayer1[5][30] = c.floor;
    map().tileMapLayer2[5][30] = c.wall;
    map().tileMapLayer3[5][30] = c.object;
    map().tileMapLayer4[5][30] = c.creature;
    EXPECT_EQ(indoor_targets::firstIndoorTest(map(), 5, 30), c.test);
  }
  // The numbers must run from 1 without a gap in the order of the list, because the first test
  // that holds decides. Ending on 14 fixes the list at 13 tests; the facility tests go on from
  // there.
  int expected = 1;
  for (const indoor_targets::IndoorTest& test : indoor_targets::indoorTests()) EXPECT_EQ(test.number, expected++);
  EXPECT_EQ(expected, 14);
}

TEST_F(IndoorTargetsTest, TheExitFloorLeadsToTheBuildingsDistrict) {
  struct Case {
    int building, district;
  };
  // One building for most districts and two for SVMETRO: the way out depends on the building
  // alone, with the same tile used throughout.
  const Case cases[] = {{BHYPERMARKET, SVSTAR},     {BBAKERY, SVOLD},     {BFLATCOVE, SVCOVE}, {BAPARTMENT, SVPARK},
                        {BCONDOMINIUM, SVDOWNTOWN}, {BCITYHALL, SVMETRO}, {BHOSPITAL, SVPORT}, {UMUSEUM, SVMETRO}};
  // The exit tile is laid once, before the loop. enter() does not touch the map, so it serves all
  // the buildings.
  map().tileMapLayer1[29][15] = 15;
  map().tileMapLayer3[29][15] = 1017;  // a counter on the exit floor does not count
  for (const Case& c : cases) {
    SCOPED_TRACE(c.building);
    enter(c.building);
    aim(29, 15);
    EXPECT_EQ(game_->currentTarget, c.district);
    expectIcon("pDoor");
    EXPECT_EQ(status(), uiText("exitUI"));
    expectMarker(29, 15);
  }
}

TEST_F(IndoorTargetsTest, BareFloorEndsTheActivityAndOffersTheWalk) {
  enter(BCINEMA);
  // The activity and its frame are given running values, so that 0 and -1 afterwards can only come
  // from the finder. Aiming at bare floor is thus more than a question: it stops what the player
  // is doing.
  game_->activity = ACTWAIT;
  game_->activityFrame = 3;
  // Set after enter(), which turns the flag off. Without a path the tile would not show the walk.
  game_->pathPossible = true;
  aim(5, 30);
  EXPECT_EQ(game_->activity, 0);
  EXPECT_EQ(game_->activityFrame, -1);
  EXPECT_EQ(game_->currentTarget, 0);
  expectIcon("pWalk");
  EXPECT_EQ(status(), uiText("wPCUI"));
  // A walk is no target: currentTarget stays 0, and so no marker is expected.
  expectMarker(5, 30);
}

// One row of the tables: a building, a tile with its wall and object, the
// state that matters, and what the cursor then shows.
struct Row {
  const char* what;
  int building, y, x, wall, object;
  // Runs after enter() and put() and before aim(), so it can override any neutral value or change
  // the map near the tile. It is a plain function pointer, so the lambdas in the tables cannot
  // capture anything.
  void (*state)(Player& p, SVGainwright& g);
  int target;
  const char* icon;
  const char* textID;
  // Says how the expected status line is put together, not only where it comes from: 'U' and 'J'
  // take one text by its id, while 'C' and 'V' build a sentence from two fixed texts and ignore
  // textID.
  char list;           // 'U' UIText, 'J' Job, 'C' the class line, 'V' the pending visa line
  // Required for 'C' and 'V', where it stands in the middle of the sentence and is used without a
  // null check.
  const char* amount;  // appended with "." after the text; nullptr for none
};

// Lets a failing row be reported by its description; the test library would otherwise print the
// struct as raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.what; }

void none(Player&, SVGainwright&) {}
// Makes the building just entered the player's home, so one function serves all the rows about
// one's own door, dresser, stove or computer. It depends on enter() having set the building.
void homeHere(Player& p, SVGainwright&) { p.home = p.building; }

// One test is run for each row, each with its own fixture, so a row's state cannot reach the next
// row.
class IndoorRowsTest : public IndoorTargetsTest, public testing::WithParamInterface<Row> {};

TEST_P(IndoorRowsTest, ShowsWhatTheRowOffers) {
  const Row& r = GetParam();
  enter(r.building);
  put(r.y, r.x, r.wall, r.object);
  // The state comes after enter(), which would reset it, and after put(), so that it may also
  // write to the map.
  r.state(player(), *game_);
  aim(r.y, r.x);
  EXPECT_EQ(game_->currentTarget, r.target);
  expectIcon(r.icon);
  std::string expected;
  switch (r.list) {
    case 'J':
      expected = jobText(r.textID);
      break;
    case 'C':
      // The fee sits between two texts: for "10.00" the line is the first text, 10.00, a blank and
      // the second text, with no full stop added here.
      expected = uiText("aClass1UI") + r.amount + " " + uiText("aClass2UI");
      break;
    case 'V':
      expected = uiText("wVisaPen1UI") + " " + r.amount + " " + uiText("wVisaPen2UI");
      break;
    default:
      expected = uiText(r.textID);
  }
  // The class and visa lines already contain their amount, so only the one-text lines get it
  // appended: "12.50" after the rent text ends the line with "12.50.".
  if (r.amount && (r.list == 'U' || r.list == 'J')) expected += std::string(r.amount) + ".";
  EXPECT_EQ(status(), expected);
  expectMarker(r.y, r.x);
  clear(r.y, r.x);
}

// The status line of a tile that offers nothing and has no reason to give. Rows that expect
// another text together with target 0 check that the player is told why.
constexpr const char* kIdle = "nothingPCUI";

// clang-format off
const Row kDoorRows[] = {
    {"flat A, my home's door", BFLATOLDA, 15, 8, 521, 0, homeHere, 8000, "pDoor", "dOpenUI", 'U', nullptr},
    {"flat A, someone else's door", BFLATOLDA, 15, 8, 521, 0, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the firm's office before the deed", BFLATOLDB, 15, 51, 713, 0, none, 8008, "pDoor", "dGainwright1UI", 'U', nullptr},
    {"the firm's office with the deed", BFLATOLDB, 15, 51, 713, 0,
     [](Player& p, SVGainwright&) { p.moneyType[4] = ITEMGAINWRIGHT; }, 8008, "pDoor", "dGainwright2UI", 'U', nullptr},
    {"the safe house once Anna has begun", BFLATOLDB, 19, 51, 713, 0,
     [](Player& p, SVGainwright&) { p.NPCQuest[NPCANNA - 1] = 1; }, 8010, "pDoor", "safeUI", 'U', nullptr},
    {"the safe house before", BFLATOLDB, 19, 51, 713, 0, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"apartment, my home's door", BAPARTMENT, 15, 8, 521, 0, homeHere, 8002, "pDoor", "dOpenUI", 'U', nullptr},
    {"Ned late at night on the magazine job", BAPARTMENT, 15, 48, 521, 0,
     [](Player& p, SVGainwright&) { p.hour = 23; p.NPCPerception[NPCNED - 1] = 1; p.noticeBoard = NOTICEMAGAZINE; },
     10000 + NPCNED, "pShow", "ned3UI", 'J', nullptr},
    {"Ned at nine", BAPARTMENT, 15, 48, 521, 0,
     [](Player& p, SVGainwright&) { p.hour = 21; p.NPCPerception[NPCNED - 1] = 1; p.noticeBoard = NOTICEMAGAZINE; },
     0, "pObstacle", kIdle, 'U', nullptr},
    {"Sarah in 2004", BAPARTMENT, 19, 48, 521, 0,
     [](Player& p, SVGainwright&) { p.hour = 18; p.NPCPerception[NPCSARAH - 1] = 2; },
     10000 + NPCSARAH, "pShow", "sarah3UI", 'J', nullptr},
    {"Sarah in 2005, stage 5, perception 20", BAPARTMENT, 19, 48, 521, 0,
     [](Player& p, SVGainwright&) { p.year = 2005; p.hour = 21; p.NPCQuest[NPCSARAH - 1] = 5; p.NPCPerception[NPCSARAH - 1] = 20; },
     0, "pObstacle", "sarahNoUI", 'J', nullptr},
    {"Sarah in 2005, perception 21", BAPARTMENT, 19, 48, 521, 0,
     [](Player& p, SVGainwright&) { p.year = 2005; p.hour = 21; p.NPCPerception[NPCSARAH - 1] = 21; },
     10000 + NPCSARAH, "pShow", "sarah3UI", 'J', nullptr},
    {"Sarah after today's act", BAPARTMENT, 19, 48, 521, 0,
     [](Player& p, SVGainwright&) { p.hour = 19; p.NPCPerception[NPCSARAH - 1] = 5; p.NPCAction[NPCSARAH - 1] = 1; },
     0, "pObstacle", kIdle, 'U', nullptr},
    {"condominium, my home's door", BCONDOMINIUM, 15, 8, 777, 0, homeHere, 8004, "pDoor", "dOpenUI", 'U', nullptr},
    {"town house, my home's door", BTOWNHOUSEA, 26, 13, 713, 0, homeHere, 8006, "pDoor", "dOpenUI", 'U', nullptr},
    {"town house with the deed, living elsewhere", BTOWNHOUSEA, 26, 13, 713, 0,
     [](Player& p, SVGainwright&) { p.home = BAPARTMENT; p.vehicleType[6] = ITEMTOWNDEED; },
     ACTSETHOME, "pRent", "sHomeUI", 'U', nullptr},
    {"town house without the deed", BTOWNHOUSEA, 26, 13, 713, 0, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"Madam Luz in the evening on a dish job", BTOWNHOUSEA, 26, 16, 713, 0,
     [](Player& p, SVGainwright&) { p.hour = 20; p.NPCPerception[NPCMADAMLUZ - 1] = 1; p.noticeBoard = NOTICESTEAK; },
     10000 + NPCMADAMLUZ, "pShow", "luz3UI", 'J', nullptr},
    {"Madam Luz on another job", BTOWNHOUSEA, 26, 16, 713, 0,
     [](Player& p, SVGainwright&) { p.hour = 20; p.NPCPerception[NPCMADAMLUZ - 1] = 1; p.noticeBoard = NOTICEMAGAZINE; },
     0, "pObstacle", kIdle, 'U', nullptr},
    {"917 where no door row stands", BCINEMA, 5, 30, 917, 0, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"flat A, closing my door", BFLATOLDA, 15, 8, 533, 0, homeHere, 8001, "pDoor", "dCloseUI", 'U', nullptr},
    {"apartment, closing my door", BAPARTMENT, 15, 8, 533, 0, homeHere, 8003, "pDoor", "dCloseUI", 'U', nullptr},
    {"condominium, closing my door", BCONDOMINIUM, 15, 8, 789, 0, homeHere, 8005, "pDoor", "dCloseUI", 'U', nullptr},
    {"town house, closing my door", BTOWNHOUSEA, 26, 13, 725, 0, homeHere, 8007, "pDoor", "dCloseUI", 'U', nullptr},
    {"closing the firm's office", BFLATOLDB, 15, 51, 725, 0, none, 8009, "pDoor", "dCloseUI", 'U', nullptr},
    {"closing the safe house", BFLATOLDB, 19, 51, 725, 0,
     [](Player& p, SVGainwright&) { p.NPCQuest[NPCANNA - 1] = 3; }, 8011, "pDoor", "dCloseUI", 'U', nullptr},
    {"someone else's open door with a path", BFLATOLDA, 15, 8, 533, 0,
     [](Player&, SVGainwright& g) { g.pathPossible = true; }, 0, "pWalk", "wPCUI", 'U', nullptr},
    {"someone else's open door without one", BFLATOLDA, 15, 8, 533, 0, none, 0, "pObstacle", kIdle, 'U', nullptr},
};
// Door targets come in pairs, an even number to open and the next odd one to close: 8000 and 8001
// for flat A, up to 8010 and 8011 for the safe house. The talks at a door depend on several fields
// at once. In 2005 Sarah refuses at a perception of 20 and talks at 21, while in 2004 a perception
// of 2 is enough; once her NPCAction is set, the door offers nothing.
INSTANTIATE_TEST_SUITE_P(Doors, IndoorRowsTest, testing::ValuesIn(kDoorRows));

// The building changes what the same kind of object offers: a seat gives a nap at home and in the
// food court but a wait at the cinema, and a plaque wall can be read only in the museum. 1011 is a
// reading desk and 1014 is not, so the desk numbers cannot be treated as one unbroken run.
const Row kRoomRows[] = {
    {"the museum's plaque", UMUSEUM, 3, 12, 878, 0, none, ACTNOTICEBOARD, "pInvest", "readUI", 'U', nullptr},
    {"a plaque wall elsewhere", BCITYHALL, 3, 12, 896, 0, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"a seat at home", BAPARTMENT, 8, 30, 0, 940, none, ACTNAP, "pSleep", "napUI", 'U', nullptr},
    {"a seat in the food court", BFASTFOODMETRO, 8, 30, 0, 929, none, ACTNAP, "pSleep", "napUI", 'U', nullptr},
    {"a seat at the cinema", BCINEMA, 8, 30, 0, 952, none, ACTWAIT, "pWait", "waitUI", 'U', nullptr},
    {"a blocking object", BCINEMA, 8, 30, 0, 993, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"a reading desk", BBOOKSHOP, 8, 30, 0, 1011, none, ACTREADBOOK, "pRead", "rDeskUI", 'U', nullptr},
    {"1014 is left to the room's later tests", BBOOKSHOP, 8, 30, 0, 1014, none, 0, "pObstacle", kIdle, 'U', nullptr},
};
INSTANTIATE_TEST_SUITE_P(Rooms, IndoorRowsTest, testing::ValuesIn(kRoomRows));

// Counters are told apart by building and tile, since the object is 1017 or 1018 in all of these
// rows. Sums are kept in cents and shown in dollars, so a dueRent of 1250 reads "12.50". The time
// limits are tested on both sides: renting works at 23:14 and is refused at 23:15, and promotion
// is granted a hearing at 17:00 but not at 18:00.
const Row kCounterRows[] = {
    {"renting a flat", BFLATOLDA, 23, 23, 0, 1017, none, ACTRENTHOME, "pRent", "rHomeUI", 'U', nullptr},
    {"renting the flat I live in", BFLATOLDA, 23, 23, 0, 1017, homeHere, 0, "pObstacle", kIdle, 'U', nullptr},
    {"renting before the office opens", BAPARTMENT, 23, 28, 0, 1017,
     [](Player& p, SVGainwright&) { p.hour = 7; }, 0, "pObstacle", "rHomeEarly", 'U', nullptr},
    {"renting at 23:14", BAPARTMENT, 23, 28, 0, 1017,
     [](Player& p, SVGainwright&) { p.hour = 23; p.minute = 14; }, ACTRENTHOME, "pRent", "rHomeUI", 'U', nullptr},
    {"renting at 23:15", BAPARTMENT, 23, 28, 0, 1017,
     [](Player& p, SVGainwright&) { p.hour = 23; p.minute = 15; }, 0, "pObstacle", "rLateUI", 'U', nullptr},
    {"the condominium with the third visa, already living there", BCONDOMINIUM, 23, 18, 0, 1018,
     [](Player& p, SVGainwright&) { p.home = BCONDOMINIUM; p.workVisa = 3; }, ACTRENTHOME, "pRent", "rHomeUI", 'U', nullptr},
    {"the condominium without it", BCONDOMINIUM, 23, 18, 0, 1018,
     [](Player& p, SVGainwright&) { p.home = BFLATOLDA; p.workVisa = 2; }, 0, "pObstacle", "condoV3UI", 'U', nullptr},
    {"the condominium without it, living there", BCONDOMINIUM, 23, 18, 0, 1018,
     [](Player& p, SVGainwright&) { p.home = BCONDOMINIUM; p.workVisa = 2; }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"paying the rent", BFLATOLDA, 23, 17, 0, 1017,
     [](Player& p, SVGainwright&) { p.dueRent = 1250; }, ACTPAYRENT, "pPay", "pRentUI", 'U', "12.50"},
    {"paying the rent with nothing owed", BCONDOMINIUM, 23, 12, 0, 1017, none, ACTPAYRENT, "pPay", "pRentUI", 'U', "0.00"},
    {"paying the rent before opening", BFLATOLDA, 23, 17, 0, 1017,
     [](Player& p, SVGainwright&) { p.hour = 6; p.dueRent = 1250; }, 0, "pObstacle", "clerkLUI", 'U', nullptr},
    {"paying the bills", BAPARTMENT, 23, 25, 0, 1018,
     [](Player& p, SVGainwright&) { p.dueBill = 100000; }, ACTPAYBILL, "pPay", "pBillUI", 'U', "1000.00"},
    {"a letting office's other counter", BAPARTMENT, 23, 26, 0, 1017, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"recycling only fabric", BPAWNSHOP, 9, 18, 0, 1017,
     [](Player& p, SVGainwright&) { p.scrapType[0] = 28; p.scrapValue[0] = 500; }, ACTRECYCLE, "pRecycle", "recycleUI", 'U', "0.00"},
    {"recycling paper and metal", BPAWNSHOP, 9, 18, 0, 1017,
     [](Player& p, SVGainwright&) {
       // Only paper and metal count here: 150 + 1000 = 1150 cents, shown as "11.50". Each sort has
       // its own slot, so the finder must look through the slots and add up.
       p.scrapType[0] = ITEMNEWSPAPER; p.scrapValue[0] = 150;
       // Type 28 is also the only scrap in the row above, where the sum is "0.00". Counted in, its
       // 500 would turn the result into 16.50.
       p.scrapType[1] = 28; p.scrapValue[1] = 500;
       p.scrapType[2] = ITEMMETALSCRAP; p.scrapValue[2] = 1000;
     }, ACTRECYCLE, "pRecycle", "recycleUI", 'U', "11.50"},
    {"the business school's seat at 14:00", BBUSINESSSCHOOL, 21, 30, 0, 1017,
     [](Player& p, SVGainwright&) { p.hour = 14; }, ACTATTENDCLASS, "pClass", "", 'C', "10.00"},
    {"the law school's seat at 19:00", BLAWSCHOOL, 21, 30, 0, 1017,
     [](Player& p, SVGainwright&) { p.hour = 19; }, ACTATTENDCLASS, "pClass", "", 'C', "20.00"},
    {"the art school's seat at 20:00", BARTSCHOOL, 21, 30, 0, 1017,
     [](Player& p, SVGainwright&) { p.hour = 20; }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the tech school's morning seat at 16:00", BTECHSCHOOL, 21, 10, 0, 1018,
     [](Player& p, SVGainwright&) { p.hour = 16; }, ACTATTENDCLASS, "pClass", "", 'C', "40.00"},
    {"the tech school's evening seat is no counter", BTECHSCHOOL, 21, 30, 0, 1017,
     [](Player& p, SVGainwright&) { p.hour = 18; }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"tuition owed", BARTSCHOOL, 6, 19, 0, 1017,
     [](Player& p, SVGainwright&) { p.artTuitionDue = 3000; p.lawTuitionDue = 7000; }, ACTPAYTUITION, "pPay", "pTuitionUI", 'U', "30.00"},
    {"no tuition owed here", BLAWSCHOOL, 6, 16, 0, 1017,
     [](Player& p, SVGainwright&) { p.artTuitionDue = 3000; }, 0, "pObstacle", "pTuitionNoUI", 'U', nullptr},
    {"the internet cafe, unpaid", BINTERNETCAFE, 3, 40, 0, 1017,
     [](Player& p, SVGainwright&) { p.hour = 8; }, ACTPAYDAILYACCESS, "pPay", "roomPayUI", 'U', "10.00"},
    {"the internet cafe before 8, paid", BINTERNETCAFE, 3, 40, 0, 1017,
     [](Player& p, SVGainwright&) { p.hour = 7; p.roomDailyOK = true; }, 0, "pObstacle", "nobody", 'U', nullptr},
    {"the internet cafe, paid", BINTERNETCAFE, 3, 40, 0, 1018,
     [](Player& p, SVGainwright&) { p.roomDailyOK = true; }, 0, "pObstacle", "roomPaidUI", 'U', nullptr},
    {"applying for a job", BADAGENCY, 13, 19, 0, 1018, none, ACTAPPLYJOB, "pApply", "aJobUI", 'J', nullptr},
    {"employed elsewhere in a hot economy", BADAGENCY, 13, 19, 0, 1018,
     [](Player& p, SVGainwright&) { p.economy = 180; p.job = JOBLAWCLERK; }, 0, "pObstacle", "noJobFrozUI", 'J', nullptr},
    {"employed elsewhere", BLAWFIRM, 12, 49, 0, 1018,
     [](Player& p, SVGainwright&) { p.job = JOBADCLERK; }, 0, "pObstacle", "noJobHaveUI", 'J', nullptr},
    {"a clerk asks for promotion at 17:00", BADAGENCY, 13, 19, 0, 1018,
     [](Player& p, SVGainwright&) { p.job = JOBACCOUNTEXEC; p.hour = 17; }, ACTASKPROMOTION, "pPromotion", "aPromoUI", 'J', nullptr},
    {"a clerk asks at 18:00", BMODELAGENCY, 12, 26, 0, 1018,
     [](Player& p, SVGainwright&) { p.job = JOBMODEL; p.hour = 18; }, 0, "pObstacle", "aPromoLeftUI", 'J', nullptr},
    {"the top rank at the job counter", BFASHIONFIRM, 12, 49, 0, 1018,
     [](Player& p, SVGainwright&) { p.job = JOBFASHIONCEO; }, 0, "pObstacle", "aPromo2UI", 'J', nullptr},
    {"collecting pay", BADAGENCY, 13, 16, 0, 1017,
     [](Player& p, SVGainwright&) { p.job = JOBADDIRECTOR; p.duePay = 4550; }, ACTCOLLECTPAY, "pPay", "cPayUI", 'J', "45.50"},
    {"no pay yet", BLAWFIRM, 12, 46, 0, 1017,
     [](Player& p, SVGainwright&) { p.job = JOBLAWCEO; }, 0, "pObstacle", "noPayYetUI", 'J', nullptr},
    {"pay after 18:00", BFASHIONFIRM, 12, 46, 0, 1017,
     [](Player& p, SVGainwright&) { p.job = JOBTAILOR; p.duePay = 100; p.hour = 18; }, 0, "pObstacle", "payLeftUI", 'J', nullptr},
    {"pay from a firm I don't work for", BMODELAGENCY, 12, 23, 0, 1017,
     [](Player& p, SVGainwright&) { p.job = JOBTAILOR; p.duePay = 100; }, 0, "pObstacle", "payNoWorkUI", 'J', nullptr},
    {"the psychiatrist on session day", BMODELAGENCY, 18, 25, 0, 1017,
     [](Player& p, SVGainwright&) { p.job = JOBSUPERMODEL; p.day = 2; p.jobSchedule[1] = WORKPSYCHIATRISTSESSION; },
     ACTWORK, "pWork", "psyOKUI", 'J', nullptr},
    {"the psychiatrist on a Saturday", BMODELAGENCY, 18, 25, 0, 1017,
     [](Player& p, SVGainwright&) { p.job = JOBTRAINEEMODEL; p.day = 6; p.jobSchedule = {35, 35, 35, 35, 35}; },
     0, "pObstacle", "psyNoUI", 'J', nullptr},
    {"the psychiatrist for a director", BMODELAGENCY, 18, 25, 0, 1017,
     [](Player& p, SVGainwright&) { p.job = JOBMODELDIRECTOR; }, 0, "pObstacle", "psyUI", 'J', nullptr},
    {"a counter in a shop with none", BCINEMA, 13, 19, 0, 1017, none, 0, "pObstacle", kIdle, 'U', nullptr},
};
// The order of refusals matters at the firms' counters. Someone employed elsewhere hears
// noJobFrozUI when the economy is at 180 and noJobHaveUI when it is at 100. At the pay counter a
// stranger to the firm is turned away even with pay due, and an employee with nothing due at noon
// hears that there is no pay yet. Paying rent with nothing owed is still offered, at "0.00", while
// tuition with nothing owed at that school is refused.
INSTANTIATE_TEST_SUITE_P(Counters, IndoorRowsTest, testing::ValuesIn(kCounterRows));

// A desk needs the building, the tile, the job and today's task to agree. The right job on the
// wrong task gets wDeskNoUI, whereas another rank at the same desk gets the idle line. The
// part-time counter compares hours: with a shift beginning at 14, hour 13 is early, 14 is offered
// and 15 is late. A vehicle already owned is found in whichever slot it lies, here 2, 9 and 0.
const Row kDeskRows[] = {
    {"the account manager reads proposals", BADAGENCY, 27, 6, 0, 1019,
     [](Player& p, SVGainwright&) { p.job = JOBACCOUNTMANAGER; p.jobSchedule[0] = WORKREADPROPOSAL; },
     ACTWORK, "pWork", "wRProManUI", 'J', nullptr},
    {"the account manager on another task", BADAGENCY, 27, 6, 0, 1019,
     [](Player& p, SVGainwright&) { p.job = JOBACCOUNTMANAGER; p.jobSchedule[0] = 7; }, 0, "pObstacle", "wDeskNoUI", 'J', nullptr},
    {"another rank at the manager's desk", BADAGENCY, 27, 6, 0, 1019,
     [](Player& p, SVGainwright&) { p.job = JOBADDIRECTOR; p.jobSchedule[0] = WORKREADPROPOSAL; }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the law firm's chief prepares a case", BLAWFIRM, 6, 53, 0, 1019,
     [](Player& p, SVGainwright&) { p.job = JOBLAWCEO; p.day = 5; p.jobSchedule[4] = WORKPREPARECASE; },
     ACTWORK, "pWork", "wPCaseCEOUI", 'J', nullptr},
    {"the fashion director designs", BFASHIONFIRM, 6, 33, 0, 1019,
     [](Player& p, SVGainwright&) { p.job = JOBFASHIONDIRECTOR; p.jobSchedule[0] = WORKDESIGNCLOTH; },
     ACTWORK, "pWork", "wDeskUI", 'J', nullptr},
    {"a work desk in the firm's other building", BMODELAGENCY, 6, 33, 0, 1019,
     [](Player& p, SVGainwright&) { p.job = JOBFASHIONDIRECTOR; p.jobSchedule[0] = WORKDESIGNCLOTH; }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"a part-time shift on the hour", BFASTFOODPARK, 1, 2, 0, 1020,
     [](Player& p, SVGainwright&) { p.partTimeBegin = 14; p.hour = 14; }, ACTPARTTIME, "pWork", "pTimeNowUI", 'U', nullptr},
    {"a part-time shift early", BSUSHI, 1, 22, 0, 1020,
     [](Player& p, SVGainwright&) { p.partTimeBegin = 14; p.hour = 13; }, 0, "pObstacle", "pTimeEarlyUI", 'U', nullptr},
    {"a part-time shift late", BDINER, 1, 32, 0, 1020,
     [](Player& p, SVGainwright&) { p.partTimeBegin = 14; p.hour = 15; }, 0, "pObstacle", "pTimeLateUI", 'U', nullptr},
    {"a sedan already owned", BCARSHOP, 6, 35, 0, 1020,
     [](Player& p, SVGainwright&) { p.vehicleType[2] = ITEMSEDANCAR; }, 0, "pObstacle", "noNeedSedCar", 'U', nullptr},
    {"a luxury car already owned", BCARSHOP, 6, 38, 0, 1020,
     [](Player& p, SVGainwright&) { p.vehicleType[9] = ITEMLUXURYCAR; }, 0, "pObstacle", "noNeedLuxCar", 'U', nullptr},
    {"a scooter already owned", BMOTORSHOP, 1, 49, 0, 1020,
     [](Player& p, SVGainwright&) { p.vehicleType[0] = ITEMSCOOTER; }, 0, "pObstacle", "noNeedScooter", 'U', nullptr},
    {"the tech school's evening class", BTECHSCHOOL, 21, 30, 0, 1020,
     [](Player& p, SVGainwright&) { p.hour = 17; }, ACTATTENDCLASS, "pClass", "", 'C', "40.00"},
    {"the tech school's evening seat in the afternoon", BTECHSCHOOL, 21, 30, 0, 1020,
     [](Player& p, SVGainwright&) { p.hour = 16; }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"a director asks the chief, late at night", BADAGENCY, 6, 24, 0, 1020,
     [](Player& p, SVGainwright&) { p.job = JOBADDIRECTOR; p.hour = 22; }, ACTASKPROMOTION, "pPromotion", "aPromoCEOUI", 'J', nullptr},
    {"the chief has nobody to ask", BLAWFIRM, 6, 54, 0, 1020,
     [](Player& p, SVGainwright&) { p.job = JOBLAWCEO; }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"investing", BMUTUALFIRM, 18, 24, 0, 1020, none, ACTINVESTSTOCK, "pFLow", "bStockUI", 'U', nullptr},
    {"selling shares", BMUTUALFIRM, 18, 28, 0, 1020,
     [](Player& p, SVGainwright&) {
       // Cash lies among the shares to show that it is not sold with them: 25000 + 5 = 25005
       // cents, shown as "250.05". With the cash counted in it would read 1250.04.
       p.moneyType[0] = ITEMCASH; p.moneyValue[0] = 99999;
       p.moneyType[3] = ITEMBANKSTOCK; p.moneyValue[3] = 25000;
       // Five cents check the padding of the shown amount: the line must end in ".05" and not
       // ".5".
       p.moneyType[5] = ITEMAPPLEZSTOCK; p.moneyValue[5] = 5;
     }, ACTSELLSTOCK, "pPay", "sStockUI", 'U', "250.05"},
    {"no shares to sell", BMUTUALFIRM, 18, 28, 0, 1020,
     [](Player& p, SVGainwright&) { p.moneyType[0] = ITEMCASH; p.moneyValue[0] = 99999; }, 0, "pObstacle", "noStockUI", 'U', nullptr},
    {"a court session", BCITYHALL, 2, 35, 0, 1020,
     [](Player& p, SVGainwright&) { p.job = JOBLAWPARTNER; p.day = 3; p.jobSchedule[2] = WORKCOURTSESSION; },
     ACTWORK, "pWork", "courtSesUI", 'J', nullptr},
    {"no court on Sunday", BCITYHALL, 2, 35, 0, 1020,
     [](Player& p, SVGainwright&) { p.job = JOBLAWPARTNER; p.day = 7; p.jobSchedule = {13, 13, 13, 13, 13}; },
     0, "pObstacle", kIdle, 'U', nullptr},
    {"applying for the third visa", BCITYHALL, 27, 14, 0, 1020,
     [](Player& p, SVGainwright&) { p.workVisa = 2; p.modellingSP = 400000; }, ACTAPPLYWORKVISA, "pApply", "wVisa3UI", 'U', nullptr},
    {"not skilled enough for it", BCITYHALL, 9, 18, 0, 1020,
     [](Player& p, SVGainwright&) { p.workVisa = 2; p.lawSP = 399999; }, 0, "pObstacle", "wVisa3NoUI", 'U', nullptr},
    {"the visa pending", BCITYHALL, 9, 16, 0, 1020,
     [](Player& p, SVGainwright&) { p.workVisa = 2; p.workVisaPending = 3; p.lawSP = 500000; }, 0, "pObstacle", "", 'V', "3"},
    {"the visa held", BCITYHALL, 9, 16, 0, 1020,
     [](Player& p, SVGainwright&) { p.workVisa = 3; }, 0, "pObstacle", "wVisa3OKUI", 'U', nullptr},
    {"claiming a voucher", BCITYHALL, 0, 4, 0, 1020,
     [](Player& p, SVGainwright&) { p.promotion = PROMOJEWELLERY; }, ACTCLAIMVOUCHER, "pPay", "cVoucherUI", 'U', nullptr},
    {"no voucher today", BCITYHALL, 12, 8, 0, 1020,
     [](Player& p, SVGainwright&) { p.promotion = 12; }, 0, "pObstacle", kIdle, 'U', nullptr},
};
// The third visa needs the second one and skill points of 400000 in one field: modellingSP at
// exactly 400000 passes, lawSP at 399999 does not. A pending application is reported before the
// skill is considered, as 500000 points with three pending still give the pending line. The chief
// at the senior desk and the director there differ only in rank, and the late hour does not stop
// the director from asking.
INSTANTIATE_TEST_SUITE_P(DesksAndServices, IndoorRowsTest, testing::ValuesIn(kDeskRows));

// Leaves one bin record, in slot 3, for the given building; type 0 stands for a bin that has been
// emptied. The morale is set to 500 so that the mood does not refuse first. A row about the mood
// therefore sets its own morale after this call.
void bins(Player& p, SVGainwright& g, int building, int type) {
  p.morale = 500;
  g.myItem->trashBuilding = {};
  g.myItem->trashType = {};
  g.myItem->trashBuilding[3] = building;
  g.myItem->trashType[3] = type;
}
// Leaves one mushroom record, in slot 7. Area, row, column and type are all asked for, so each of
// the refusing rows changes just one of them: type 0 is already picked, column 31 is the
// neighbouring spot and SVCOVE is another area.
void spot(SVGainwright& g, int sector, int y, int x, int type) {
  g.myItem->mushroomSector = {};
  g.myItem->mushroomY = {};
  g.myItem->mushroomX = {};
  g.myItem->mushroomType = {};
  g.myItem->mushroomSector[7] = sector;
  g.myItem->mushroomY[7] = y;
  g.myItem->mushroomX[7] = x;
  g.myItem->mushroomType[7] = type;
}

// Many rows come in pairs around the edge of a list, such as computer 1021 against 1022 or basin
// 1031 against 1032. Others show which condition counts for the same object: the cafe's computer
// asks for the paid room and not for a home there, while a computer in a home asks who lives there
// and does not care about the paid room. Bins open at a morale of 1 and are refused at 0.
const Row kFurnitureRows[] = {
    {"the cafe's computer, room paid", BINTERNETCAFE, 8, 30, 0, 1021,
     [](Player& p, SVGainwright&) { p.roomDailyOK = true; }, ACTPLAYGAMEPRIVATE, "pPlay", "gPrivateUI", 'U', nullptr},
    {"the cafe's computer in the ban season, room paid", BINTERNETCAFE, 8, 30, 0, 1021,
     [](Player& p, SVGainwright&) { p.roomDailyOK = true; p.season = 100; },
     ACTPLAYGAMEPRIVATE, "pPlay", "gPrivateUI", 'U', nullptr},
    {"the cafe's computer, room not paid", BINTERNETCAFE, 8, 30, 0, 1021, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the cafe's computer, not paid, even for one who lives there", BINTERNETCAFE, 8, 30, 0, 1021, homeHere,
     0, "pObstacle", kIdle, 'U', nullptr},
    {"my own computer", BAPARTMENT, 8, 30, 0, 1021, homeHere, ACTPLAYGAMEHOME, "pPlay", "gPrivateUI", 'U', nullptr},
    {"someone else's computer", BAPARTMENT, 8, 30, 0, 1021,
     [](Player& p, SVGainwright&) { p.home = BFLATOLDA; p.roomDailyOK = true; }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"1022 is no computer", BAPARTMENT, 8, 30, 0, 1022, homeHere, 0, "pObstacle", kIdle, 'U', nullptr},
    {"an easel at home", BAPARTMENT, 8, 30, 0, 1023, none, ACTPAINT, "pPaint", "paintUI", 'U', nullptr},
    {"an easel at the art school", BARTSCHOOL, 8, 30, 0, 1023, none, 0, "pObstacle", "paintNoUI", 'U', nullptr},
    {"the notice board, nothing taken", BFLATOLDB, 8, 30, 0, 1027, none, ACTNOTICEBOARD, "pInvest", "noticeOKUI", 'U', nullptr},
    {"the notice board, a job taken", BFLATOLDB, 8, 30, 0, 1028,
     [](Player& p, SVGainwright&) { p.noticeBoard = NOTICEMAGAZINE; }, 0, "pObstacle", "noticeNoUI", 'U', nullptr},
    {"the notice board, today's job done", BFLATOLDB, 8, 30, 0, 1027,
     [](Player& p, SVGainwright&) { p.noticeBoard = 100; }, 0, "pObstacle", "noticeNoUI", 'U', nullptr},
    {"a basin", BCINEMA, 8, 30, 0, 1031, none, ACTWASHHAND, "pWash", "washUI", 'U', nullptr},
    {"a basin of the 1039-1042 run", BCINEMA, 8, 30, 0, 1042, none, ACTWASHHAND, "pWash", "washUI", 'U', nullptr},
    {"the home basin 1131", BFLATOLDA, 8, 30, 0, 1131, none, ACTWASHHAND, "pWash", "washUI", 'U', nullptr},
    {"1032 is no basin", BCINEMA, 8, 30, 0, 1032, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"a punch bag at the gym", BGYMCLUB, 8, 30, 0, 1048, none, ACTEXERCISEGYM, "pPunch", "punchBagUI", 'U', nullptr},
    {"a punch bag at the gym in the ban season, unpaid", BGYMCLUB, 8, 30, 0, 1050,
     [](Player& p, SVGainwright&) { p.season = 100; }, ACTEXERCISEGYM, "pPunch", "punchBagUI", 'U', nullptr},
    {"a punch bag at home", BTOWNHOUSEA, 8, 30, 0, 1049, none, ACTEXERCISEHOME, "pPunch", "punchBagUI", 'U', nullptr},
    {"a treadmill", BCONDOMINIUM, 8, 30, 0, 1051, none, ACTEXERCISEHOME, "pExercise", "treadUI", 'U', nullptr},
    {"a walking machine", BGYMCLUB, 8, 30, 0, 1052, none, ACTEXERCISEGYM, "pExercise", "walkMacUI", 'U', nullptr},
    {"an exercise bike", BYOGACLUB, 8, 30, 0, 1053, none, ACTEXERCISEHOME, "pExercise", "exerBikeUI", 'U', nullptr},
    {"a bin with something in it", BFASTFOODOLD, 8, 30, 0, 1066,
     [](Player& p, SVGainwright& g) { bins(p, g, BFASTFOODOLD, ITEMNEWSPAPER); }, ACTRUMMAGETRASH, "pTrash", "trashUI", 'U', nullptr},
    {"a bin with no mood left", BFASTFOODOLD, 8, 30, 0, 1066,
     [](Player& p, SVGainwright& g) { bins(p, g, BFASTFOODOLD, ITEMNEWSPAPER); p.morale = 0; },
     0, "pObstacle", "noMoodTrash", 'U', nullptr},
    {"a bin with one point of mood", BFASTFOODOLD, 8, 30, 0, 1066,
     [](Player& p, SVGainwright& g) { bins(p, g, BFASTFOODOLD, ITEMNEWSPAPER); p.morale = 1; },
     ACTRUMMAGETRASH, "pTrash", "trashUI", 'U', nullptr},
    {"the building's record emptied", BFASTFOODOLD, 8, 30, 0, 1066,
     [](Player& p, SVGainwright& g) { bins(p, g, BFASTFOODOLD, 0); }, 0, "pObstacle", "trashEmpty", 'U', nullptr},
    {"a building without a record", BDINER, 8, 30, 0, 1066,
     [](Player& p, SVGainwright& g) { bins(p, g, BFASTFOODOLD, ITEMNEWSPAPER); }, 0, "pObstacle", "trashEmpty", 'U', nullptr},
    {"a mushroom on this spot", BFLATCOVE, 8, 30, 0, 1068,
     [](Player&, SVGainwright& g) { spot(g, BFLATCOVE, 8, 30, ITEMNEWSPAPER); }, ACTMUSHROOM, "pMush", "mushroomUI", 'U', nullptr},
    {"a mushroom already picked", BFLATCOVE, 8, 30, 0, 1068,
     [](Player&, SVGainwright& g) { spot(g, BFLATCOVE, 8, 30, 0); }, 0, "pObstacle", "mushEmpty", 'U', nullptr},
    {"a mushroom on another spot", BFLATCOVE, 8, 30, 0, 1068,
     [](Player&, SVGainwright& g) { spot(g, BFLATCOVE, 8, 31, ITEMNEWSPAPER); }, 0, "pObstacle", "mushEmpty", 'U', nullptr},
    {"a mushroom in another area", BFLATCOVE, 8, 30, 0, 1068,
     [](Player&, SVGainwright& g) { spot(g, SVCOVE, 8, 30, ITEMNEWSPAPER); }, 0, "pObstacle", "mushEmpty", 'U', nullptr},
    {"the furniture catalogue", BAPARTMENT, 8, 30, 0, 1087, none, ACTFURNITURE, "pRent", "furnitureUI", 'U', nullptr},
    {"1088 is left to the later tests", BAPARTMENT, 8, 30, 0, 1088, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"a screen with its seat free", BAPARTMENT, 6, 20, 0, 1089, none, ACTWATCHTV, "pTV", "wTVUI", 'U', nullptr},
    {"a screen with me on its seat", BAPARTMENT, 6, 20, 0, 1097,
     [](Player&, SVGainwright& g) { g.tileMap->tileMapLayer4[8][20] = 10000; }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"a screen with someone one row below only", BAPARTMENT, 6, 20, 0, 1092,
     [](Player&, SVGainwright& g) { g.tileMap->tileMapLayer4[7][20] = NPCSARAH; }, ACTWATCHTV, "pTV", "wTVUI", 'U', nullptr},
    {"a wide set's outer cell", BAPARTMENT, 6, 20, 0, 1091, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"another outer cell", BAPARTMENT, 6, 20, 0, 1098, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"a screen on the next to last row", BAPARTMENT, 28, 20, 0, 1093, none, ACTWATCHTV, "pTV", "wTVUI", 'U', nullptr},
    {"a screen on the last row", BAPARTMENT, 29, 20, 0, 1096, none, ACTWATCHTV, "pTV", "wTVUI", 'U', nullptr},
    {"a bed", BCONDOMINIUM, 10, 20, 0, 1111, none, ACTSLEEP, "pSleep", "sleepUI", 'U', nullptr},
    {"1103 is no bed", BCONDOMINIUM, 10, 20, 0, 1103, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"my dresser", BFLATOLDA, 6, 11, 0, 1114, homeHere, ACTCHANGECLOTH, "pCloth", "dresserUI", 'U', nullptr},
    {"my town house dresser", BTOWNHOUSEA, 11, 1, 0, 1117, homeHere, ACTCHANGECLOTH, "pCloth", "dresserUI", 'U', nullptr},
    {"a dresser in someone else's flat", BFLATOLDA, 6, 11, 0, 1114,
     [](Player& p, SVGainwright&) { p.home = BAPARTMENT; }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"my dresser moved aside", BAPARTMENT, 6, 11, 0, 1115, homeHere, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the massage bed", BSPA, 10, 20, 0, 1118, none, ACTMASSAGE, "pSleep", "massageUI", 'U', nullptr},
    {"my stove 1121", BFLATOLDA, 11, 3, 0, 1121, homeHere, ACTCOOK, "pEat", "cookUI", 'U', nullptr},
    {"my stove 1133", BCONDOMINIUM, 13, 4, 0, 1133, homeHere, ACTCOOK, "pEat", "cookUI", 'U', nullptr},
    {"my town house stove 1123", BTOWNHOUSEA, 3, 4, 0, 1123, homeHere, ACTCOOK, "pEat", "cookUI", 'U', nullptr},
    {"stove 1121 on the cell of 1123", BAPARTMENT, 11, 4, 0, 1121, homeHere, 0, "pObstacle", kIdle, 'U', nullptr},
    {"a stove in someone else's home", BAPARTMENT, 11, 3, 0, 1121, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"flat B's kitchen stove, for everyone", BFLATOLDB, 11, 55, 0, 1123, none, ACTCOOK, "pEat", "cookUI", 'U', nullptr},
    {"flat B's second stove before Anna", BFLATOLDB, 20, 55, 0, 1123, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"flat B's second stove once Anna has begun", BFLATOLDB, 20, 55, 0, 1123,
     [](Player& p, SVGainwright&) { p.NPCQuest[NPCANNA - 1] = 1; }, ACTCOOK, "pEat", "cookUI", 'U', nullptr},
    {"flat B's kitchen cell with another unit", BFLATOLDB, 11, 55, 0, 1121, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"a shower", BAPARTMENT, 10, 20, 0, 1139, none, ACTSHOWERBATH, "pShower", "showerUI", 'U', nullptr},
    {"a bath", BAPARTMENT, 10, 20, 0, 1143, none, ACTSHOWERBATH, "pShower", "bathUI", 'U', nullptr},
    {"a garden bed", BTOWNHOUSEA, 10, 20, 0, 1144, none, ACTGARDENING, "pGarden", "gardenUI", 'U', nullptr},
    {"another garden bed", BTOWNHOUSEA, 10, 20, 0, 1147, none, ACTGARDENING, "pGarden", "gardenUI", 'U', nullptr},
    {"1148 is left to the later tests", BTOWNHOUSEA, 10, 20, 0, 1148, none, 0, "pObstacle", kIdle, 'U', nullptr},
};
// A screen looks at the seat two rows below it. For (6, 20) that is (8, 20): a creature there
// blocks the screen, one on (7, 20) does not. From rows 28 and 29 the seat would be on row 30 or
// 31, off the grid, and the screen still counts as free. Dressers and stoves also ask for their
// exact tile: stove 1121 answers at (11, 3) and not at (11, 4).
INSTANTIATE_TEST_SUITE_P(Furniture, IndoorRowsTest, testing::ValuesIn(kFurnitureRows));

// 100 is a season in which the ban holds; the gym row at 99 still sells its pass, which pins the
// lower edge.
void banSeason(Player& p, SVGainwright&) { p.season = 100; }

// Counter 1149 stands in all the venues, so the building decides what it sells. In the dance club
// the row matters too: once paid, the counter on row 22 only confirms the payment, while those on
// rows 5 and 21 sell drinks. Unpaid, both ask for the entry fee. The ban outranks a pass already
// paid for, but the bistro goes on serving meals.
const Row kVenueRows[] = {
    {"a meal at the sushi bar", BSUSHI, 5, 20, 0, 1149, none, ACTBUYMEAL, "pPay", "bMealUI", 'U', nullptr},
    {"a meal at the bistro in the ban season", BBISTRO, 5, 20, 0, 1149, banSeason, ACTBUYMEAL, "pPay", "bMealUI", 'U', nullptr},
    {"food at the cake shop", BCAKESHOP, 5, 20, 0, 1149, none, ACTBUYFOOD, "pFood", "bFoodUI", 'U', nullptr},
    {"food at the all-night shop", B24HOURSHOP, 5, 20, 0, 1149, none, ACTBUYFOOD, "pFood", "bFoodUI", 'U', nullptr},
    {"a drink at the bar", BBAR, 5, 20, 0, 1149, none, ACTBUYALCOHOL, "pFood", "bAlcoholUI", 'U', nullptr},
    {"the dance club unpaid, at the door", BDANCECLUB, 22, 20, 0, 1149, none,
     ACTPAYDAILYACCESS, "pPay", "dancePayUI", 'U', "20.00"},
    {"the dance club unpaid, at a bar", BDANCECLUB, 5, 20, 0, 1149, none, ACTPAYDAILYACCESS, "pPay", "dancePayUI", 'U', "20.00"},
    {"the dance club paid, at the door", BDANCECLUB, 22, 20, 0, 1149,
     [](Player& p, SVGainwright&) { p.danceDailyOK = true; }, 0, "pObstacle", "dancePaidUI", 'U', nullptr},
    {"the dance club paid, at a bar", BDANCECLUB, 21, 20, 0, 1149,
     [](Player& p, SVGainwright&) { p.danceDailyOK = true; }, ACTBUYALCOHOL, "pFood", "bAlcoholUI", 'U', nullptr},
    {"the dance club in the ban season", BDANCECLUB, 5, 20, 0, 1149, banSeason, 0, "pObstacle", "indoorBanUI", 'U', nullptr},
    {"the dance club in the ban season, paid, at a bar", BDANCECLUB, 5, 20, 0, 1149,
     [](Player& p, SVGainwright&) { p.season = 100; p.danceDailyOK = true; }, 0, "pObstacle", "indoorBanUI", 'U', nullptr},
    {"the spa unpaid", BSPA, 5, 20, 0, 1149, none, ACTPAYDAILYACCESS, "pPay", "spaPayUI", 'U', "30.00"},
    {"the spa paid", BSPA, 5, 20, 0, 1149,
     [](Player& p, SVGainwright&) { p.spaDailyOK = true; }, 0, "pObstacle", "spaPaidUI", 'U', nullptr},
    {"the spa in the ban season, paid", BSPA, 5, 20, 0, 1149,
     [](Player& p, SVGainwright&) { p.season = 100; p.spaDailyOK = true; }, 0, "pObstacle", "indoorBanUI", 'U', nullptr},
    {"the yoga club unpaid", BYOGACLUB, 5, 20, 0, 1149, none, ACTPAYDAILYACCESS, "pPay", "yogaPayUI", 'U', "10.00"},
    {"the yoga club paid", BYOGACLUB, 5, 20, 0, 1149,
     [](Player& p, SVGainwright&) { p.yogaDailyOK = true; }, 0, "pObstacle", "yogaPaidUI", 'U', nullptr},
    {"the yoga club in the ban season", BYOGACLUB, 5, 20, 0, 1149, banSeason, 0, "pObstacle", "indoorBanUI", 'U', nullptr},
    {"the gym unpaid, in season 99", BGYMCLUB, 5, 20, 0, 1149,
     [](Player& p, SVGainwright&) { p.season = 99; }, ACTPAYDAILYACCESS, "pPay", "gymPayUI", 'U', "10.00"},
    {"the gym paid", BGYMCLUB, 5, 20, 0, 1149,
     [](Player& p, SVGainwright&) { p.gymDailyOK = true; }, 0, "pObstacle", "gymPaidUI", 'U', nullptr},
    {"the gym in the ban season", BGYMCLUB, 5, 20, 0, 1149, banSeason, 0, "pObstacle", "indoorBanUI", 'U', nullptr},
    {"the internet cafe's games", BINTERNETCAFE, 5, 20, 0, 1149, none, ACTPLAYGAMECAFE, "pPlay", "gamesPayUI", 'U', "2.00"},
    {"the internet cafe in the ban season", BINTERNETCAFE, 5, 20, 0, 1149, banSeason,
     0, "pObstacle", "indoorBanUI", 'U', nullptr},
    {"a venue counter anywhere else", BHYPERMARKET, 5, 20, 0, 1149, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the hypermarket's food counter", BHYPERMARKET, 5, 20, 0, 1154, none, ACTBUYFOOD, "pFood", "bFoodUI", 'U', nullptr},
    {"a food counter anywhere else", B24HOURSHOP, 5, 20, 0, 1154, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"1150 is left to the later tests", BBAR, 5, 20, 0, 1150, none, 0, "pObstacle", kIdle, 'U', nullptr},
};
// Object 1154 is the reverse of 1149: it sells food in the hypermarket and nothing in the
// all-night shop, where 1149 does the selling.
INSTANTIATE_TEST_SUITE_P(Venues, IndoorRowsTest, testing::ValuesIn(kVenueRows));

// A job and a week of one task, on `day`.
Player& working(Player& p, int job, int task, int day) {
  p.job = job;
  // The same task on all five weekdays lets a row pick any day from 1 to 5 without working out the
  // slot. Saturday and Sunday have no slot, so a row on day 6 or 7 shows whether the finder checks
  // the day before it looks at the schedule.
  p.jobSchedule = {task, task, task, task, task};
  p.day = day;
  return p;
}

// Two kinds of desk are kept apart. The clerks, the tailor and the assistant designer work on any
// day, weekend included, and need no task. The executive and the designer need their own task on a
// weekday and are otherwise given a line that says no. The object belongs to the desk as well: the
// executive's tile with 1173 in place of 1169 offers nothing.
const Row kFirmRows[] = {
    {"the ad clerk's desk", BADAGENCY, 10, 14, 0, 1169,
     [](Player& p, SVGainwright&) { working(p, JOBADCLERK, 0, 1); }, ACTWORK, "pWork", "wInvCleUI", 'J', nullptr},
    {"the ad clerk's desk on Sunday", BADAGENCY, 10, 14, 0, 1169,
     [](Player& p, SVGainwright&) { working(p, JOBADCLERK, WORKWRITEPROPOSAL, 7); }, ACTWORK, "pWork", "wInvCleUI", 'J', nullptr},
    {"the ad clerk at the executive's desk", BADAGENCY, 19, 2, 0, 1169,
     [](Player& p, SVGainwright&) { working(p, JOBADCLERK, WORKWRITEPROPOSAL, 1); }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the executive's desk on a proposal day", BADAGENCY, 19, 2, 0, 1169,
     [](Player& p, SVGainwright&) { working(p, JOBACCOUNTEXEC, WORKWRITEPROPOSAL, 3); },
     ACTWORK, "pWork", "wWProExecUI", 'J', nullptr},
    {"the executive's desk on a meeting day", BADAGENCY, 19, 2, 0, 1169,
     [](Player& p, SVGainwright&) { working(p, JOBACCOUNTEXEC, WORKCLIENTMEETING, 3); },
     0, "pObstacle", "wDeskNoUI", 'J', nullptr},
    {"the executive's desk on Saturday", BADAGENCY, 19, 2, 0, 1169,
     [](Player& p, SVGainwright&) { working(p, JOBACCOUNTEXEC, WORKWRITEPROPOSAL, 6); },
     0, "pObstacle", "wDeskNoUI", 'J', nullptr},
    {"the executive's desk as 1173", BADAGENCY, 19, 2, 0, 1173,
     [](Player& p, SVGainwright&) { working(p, JOBACCOUNTEXEC, WORKWRITEPROPOSAL, 3); }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the law clerk's desk", BLAWFIRM, 19, 32, 0, 1169,
     [](Player& p, SVGainwright&) { working(p, JOBLAWCLERK, 0, 6); }, ACTWORK, "pWork", "wResCleUI", 'J', nullptr},
    {"the law clerk's desk for a job elsewhere", BLAWFIRM, 19, 32, 0, 1169,
     [](Player& p, SVGainwright&) { working(p, JOBADCLERK, 0, 1); }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the tailor's table", BFASHIONFIRM, 18, 33, 0, 1173,
     [](Player& p, SVGainwright&) { working(p, JOBTAILOR, 0, 7); }, ACTWORK, "pWork", "wSewTaiUI", 'J', nullptr},
    {"the tailor's table one cell off", BFASHIONFIRM, 18, 34, 0, 1173,
     [](Player& p, SVGainwright&) { working(p, JOBTAILOR, 0, 1); }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the assistant designer's desk on Saturday", BFASHIONFIRM, 22, 51, 0, 1173,
     [](Player& p, SVGainwright&) { working(p, JOBASSISTANTDESIGN, 0, 6); }, ACTWORK, "pWork", "wPCloAssUI", 'J', nullptr},
    {"the designer's table on a design day", BFASHIONFIRM, 22, 54, 0, 1176,
     [](Player& p, SVGainwright&) { working(p, JOBFASHIONDESIGN, WORKDESIGNCLOTH, 5); },
     ACTWORK, "pWork", "wDCloDesUI", 'J', nullptr},
    {"the designer's table on Sunday", BFASHIONFIRM, 22, 54, 0, 1176,
     [](Player& p, SVGainwright&) { working(p, JOBFASHIONDESIGN, WORKDESIGNCLOTH, 7); },
     0, "pObstacle", "wTabNoUI", 'J', nullptr},
    {"the designer's table on a meeting day", BFASHIONFIRM, 22, 54, 0, 1176,
     [](Player& p, SVGainwright&) { working(p, JOBFASHIONDESIGN, WORKRETAILMEETING, 2); },
     0, "pObstacle", "wTabNoUI", 'J', nullptr},
    {"the designer's table for the tailor", BFASHIONFIRM, 22, 54, 0, 1176,
     [](Player& p, SVGainwright&) { working(p, JOBTAILOR, WORKDESIGNCLOTH, 2); }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"a desk with no job at all", BADAGENCY, 10, 14, 0, 1169, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the executive's creative meeting", BADAGENCY, 3, 40, 0, 1179,
     [](Player& p, SVGainwright&) { working(p, JOBACCOUNTEXEC, WORKCREATIVEMEETING, 1); },
     ACTWORK, "pWork", "wMeetExecUI", 'J', nullptr},
    {"the manager's production meeting", BADAGENCY, 3, 40, 0, 1180,
     [](Player& p, SVGainwright&) { working(p, JOBACCOUNTMANAGER, WORKPRODUCTIONMEETING, 2); },
     ACTWORK, "pWork", "wMeetManUI", 'J', nullptr},
    {"the director without a creative meeting", BADAGENCY, 3, 40, 0, 1180,
     [](Player& p, SVGainwright&) { working(p, JOBADDIRECTOR, WORKCREATIVEMEETING, 2); }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the chief's client meeting", BADAGENCY, 3, 40, 0, 1179,
     [](Player& p, SVGainwright&) { working(p, JOBADCEO, WORKCLIENTMEETING, 4); }, ACTWORK, "pWork", "wMeetCEOUI", 'J', nullptr},
    {"the chief's client meeting on Saturday", BADAGENCY, 3, 40, 0, 1179,
     [](Player& p, SVGainwright&) { working(p, JOBADCEO, WORKCLIENTMEETING, 6); }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the lawyer's client", BLAWFIRM, 3, 40, 0, 1179,
     [](Player& p, SVGainwright&) { working(p, JOBLAWLAWYER, WORKCLIENTMEETING, 1); },
     ACTWORK, "pWork", "wMeetLawUI", 'J', nullptr},
    {"the partner's client", BLAWFIRM, 3, 40, 0, 1180,
     [](Player& p, SVGainwright&) { working(p, JOBLAWPARTNER, WORKCLIENTMEETING, 1); },
     ACTWORK, "pWork", "wMeetParUI", 'J', nullptr},
    {"the law clerk has no meetings", BLAWFIRM, 3, 40, 0, 1180,
     [](Player& p, SVGainwright&) { working(p, JOBLAWCLERK, WORKCLIENTMEETING, 1); }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the model director's show meeting", BMODELAGENCY, 3, 40, 0, 1179,
     [](Player& p, SVGainwright&) { working(p, JOBMODELDIRECTOR, WORKSHOWMEETING, 1); },
     ACTWORK, "pWork", "wMeetDirUI", 'J', nullptr},
    {"the model chief has no show meeting", BMODELAGENCY, 3, 40, 0, 1179,
     [](Player& p, SVGainwright&) { working(p, JOBMODELCEO, WORKSHOWMEETING, 1); }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the designer's supplier meeting", BFASHIONFIRM, 3, 40, 0, 1180,
     [](Player& p, SVGainwright&) { working(p, JOBFASHIONDESIGN, WORKSUPPLIERMEETING, 5); },
     ACTWORK, "pWork", "wMeetDesUI", 'J', nullptr},
    {"the designer has no client meetings", BFASHIONFIRM, 3, 40, 0, 1180,
     [](Player& p, SVGainwright&) { working(p, JOBFASHIONDESIGN, WORKCLIENTMEETING, 5); }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the fashion chief's retail meeting", BFASHIONFIRM, 3, 40, 0, 1179,
     [](Player& p, SVGainwright&) { working(p, JOBFASHIONCEO, WORKRETAILMEETING, 5); },
     ACTWORK, "pWork", "wMeetCEOUI", 'J', nullptr},
    {"a meeting at another firm's table", BLAWFIRM, 3, 40, 0, 1179,
     [](Player& p, SVGainwright&) { working(p, JOBADCEO, WORKCLIENTMEETING, 1); }, 0, "pObstacle", kIdle, 'U', nullptr},
};
// A meeting table is known by object 1179 or 1180 and the building, not by a fixed desk. The job
// then decides which meetings count: WORKCLIENTMEETING suits the agency's chief but not the
// fashion designer, who has WORKSUPPLIERMEETING. A meeting that does not fit gets the plain idle
// line, unlike the desks, which name the reason.
INSTANTIATE_TEST_SUITE_P(Firms, IndoorRowsTest, testing::ValuesIn(kFirmRows));

// One object stands for different trades: 1195 sells jewels, clothes or toiletries by building,
// and 1189 is a reception, a till or a bank counter. The rows about receptions set
// buildingCloseHour themselves, because enter() does not. At a closing hour of 18 the player may
// quit at 17 and is turned away at 18.
const Row kServiceRows[] = {
    {"the cinema's ban season", BCINEMA, 4, 9, 0, 1189, banSeason, 0, "pObstacle", "indoorBanUI", 'U', nullptr},
    {"the theatre's ban season", BTHEATRE, 4, 9, 0, 1189, banSeason, 0, "pObstacle", "indoorBanUI", 'U', nullptr},
    {"the ad agency's reception before closing", BADAGENCY, 4, 9, 0, 1189,
     [](Player& p, SVGainwright& g) { p.job = JOBADCEO; p.hour = 17; g.buildingCloseHour = 18; },
     ACTQUITJOB, "pQuit", "qJobUI", 'J', nullptr},
    {"the model agency's reception at closing", BMODELAGENCY, 4, 9, 0, 1189,
     [](Player& p, SVGainwright& g) { p.job = JOBMODEL; p.hour = 18; g.buildingCloseHour = 18; },
     0, "pObstacle", "recLeftUI", 'J', nullptr},
    {"a reception for someone who does not work here", BFASHIONFIRM, 4, 9, 0, 1189,
     [](Player& p, SVGainwright& g) { p.job = JOBLAWCEO; g.buildingCloseHour = 18; }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the bank's counter in column 6", BBANK, 4, 6, 0, 1189,
     [](Player& p, SVGainwright&) { p.moneyValue[0] = 500000; }, 0, "pObstacle", kIdle, 'U', nullptr},
    {"a service counter anywhere else", BBAR, 4, 9, 0, 1189, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the shoe shop's clothes counter", BSHOESHOP, 4, 9, 0, 1191, none, ACTBUYCLOTH, "pCloth", "bClothUI", 'U', nullptr},
    {"the clothes shop's clothes counter", BCLOTHSHOP, 4, 9, 0, 1191, none, ACTBUYCLOTH, "pCloth", "bClothUI", 'U', nullptr},
    {"a clothes counter at the boutique", BBOUTIQUE, 4, 9, 0, 1191, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"the jeweller's counter", BJEWELLERY, 4, 9, 0, 1195, none, ACTBUYJEWELLERY, "pJewel", "bJewelUI", 'U', nullptr},
    {"the boutique's counter", BBOUTIQUE, 4, 9, 0, 1195, none, ACTBUYCLOTH, "pCloth", "bClothUI", 'U', nullptr},
    {"the cosmetics counter", BCOSMETIC, 4, 9, 0, 1195, none, ACTBUYTOILET, "pToilet", "bToiletUI", 'U', nullptr},
    {"the pawnshop with gold", BPAWNSHOP, 4, 9, 0, 1195,
     [](Player& p, SVGainwright&) {
       // enter() leaves the jewels alone, so both arrays are emptied here and the sum contains
       // only the two pieces below.
       p.jewelType = {};
       p.jewelValue = {};
       p.jewelType[1] = ITEMGOLDRING;
       // A ring and a bar in separate slots are added up: 12050 + 100000 = 112050 cents, shown as
       // "1120.50".
       p.jewelValue[1] = 12050;
       p.jewelType[8] = ITEMGOLDBAR;
       p.jewelValue[8] = 100000;
     }, ACTSELLJEWELLERY, "pPay", "sJewelUI", 'U', "1120.50"},
    {"the pawnshop without gold", BPAWNSHOP, 4, 9, 0, 1195,
     [](Player& p, SVGainwright&) {
       // Without gold the same counter sells lottery tickets. The slot filled below holds an item
       // just past the gold ones and worth 50000, so it is the type that decides and not the
       // value.
       p.jewelType = {};
       p.jewelValue = {};
       p.jewelType[3] = ITEMGOLDBAR + 1;  // the next item is no gold
       p.jewelValue[3] = 50000;
     }, ACTLOTTERY, "pPay", "lotteryUI", 'U', nullptr},
    {"a shop counter anywhere else", BCINEMA, 4, 9, 0, 1195, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"1196 is left to the later tests", BJEWELLERY, 4, 9, 0, 1196, none, 0, "pObstacle", kIdle, 'U', nullptr},
    {"1190 is left to the later tests", BBANK, 4, 4, 0, 1190,
     [](Player& p, SVGainwright&) { p.moneyValue[0] = 500000; }, 0, "pObstacle", kIdle, 'U', nullptr},
};
// The rows for the bank here cover only what it does not offer: column 6, and object 1190 on a
// tile where 1189 would take a deposit. Its two working counters build their line from two texts,
// which a Row cannot express, so they have a test of their own below.
INSTANTIATE_TEST_SUITE_P(Services, IndoorRowsTest, testing::ValuesIn(kServiceRows));
// clang-format on

// The composed lines: the tickets' price between two texts, the bank clerk's
// sum and a blank before the verdict.
TEST_F(IndoorTargetsTest, TicketAndBankCountersShowTheirSums) {
  struct Case {
    const char* what;
    int building, x;
    std::int64_t cash, account1, account2;
    int target;
    const char* icon;
    const char* first;
    // The bank's amounts end in a blank, which belongs to the line between the sum and the
    // verdict; the ticket prices have none.
    const char* amount;
    const char* second;
  };
  // Column 4 of the bank takes deposits and column 5 pays out. A deposit looks at cash only: 99999
  // is refused although 900000 lies in an account. A withdrawal looks at accounts only: 60000 +
  // 50000 = 110000 is just enough, and 109999 is refused despite 900000 in cash.
  const Case cases[] = {
      {"cinema", BCINEMA, 9, 0, 0, 0, ACTWATCHMOVIE, "pMovie", "movie1UI", "4.00", "movie2UI"},
      {"theatre", BTHEATRE, 9, 0, 0, 0, ACTWATCHSHOW, "pShow", "wShow1UI", "20.00", "wShow2UI"},
      {"a deposit of exactly 1000", BBANK, 4, 100000, 0, 0, ACTSAVECASH, "pDeposit", "bClerkUI", "1000.00 ",
       "depositOKUI"},
      {"a deposit one cent short", BBANK, 4, 99999, 900000, 0, 0, "pObstacle", "bClerkUI", "999.99 ", "depositNoUI"},
      {"a withdrawal from two accounts, exactly 1100", BBANK, 5, 0, 60000, 50000, ACTWITHDRAWCASH, "pPay", "bClerkUI",
       "1100.00 ", "wDrawOKUI"},
      {"a withdrawal one cent short, whatever the cash", BBANK, 5, 900000, 109999, 0, 0, "pObstacle", "bClerkUI",
       "1099.99 ", "wDrawNoUI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter(c.building);
    Player& p = player();
    p.moneyValue[0] = c.cash;
    // The accounts lie in slots 2 and 6, with a gap between them, so the sum must come from a
    // search by type and not from fixed slots.
    p.moneyType[2] = ITEMBANKACCOUNT;
    p.moneyValue[2] = c.account1;
    p.moneyType[6] = ITEMBANKACCOUNT;
    p.moneyValue[6] = c.account2;
    p.moneyType[7] = ITEMSMALLCAR;  // not an account
    // A large value on something that is no account. Added by mistake, it would lift the 109999
    // case over the limit and change the sum that is shown.
    p.moneyValue[7] = 777700;
    // The last season before the ban, so the cinema and the theatre still sell tickets. It is set
    // for each case because enter() does not touch the season.
    p.season = 99;
    // Two rows far apart give the same answer: for these counters the column may matter, the row
    // does not.
    for (int row : {4, 25}) {
      put(row, c.x, 0, 1189);
      aim(row, c.x);
      EXPECT_EQ(game_->currentTarget, c.target);
      expectIcon(c.icon);
      EXPECT_EQ(status(), uiText(c.first) + c.amount + uiText(c.second));
      expectMarker(row, c.x);
      clear(row, c.x);
    }
    // At the bank the finder also leaves the sum in k, in cents: the cash for column 4, both
    // accounts together for column 5. The shown text alone would not prove that.
    if (c.building == BBANK) {
      EXPECT_EQ(game_->k, c.x == 4 ? c.cash : c.account1 + c.account2);
    }
  }
}

// Someone standing on a piece of furniture does not hide it.
TEST_F(IndoorTargetsTest, FurnitureAnswersWhoeverStandsOnIt) {
  enter(BAPARTMENT);
  // Needed for 1021, the first object of the list: a computer answers only the one who lives
  // there.
  player().home = BAPARTMENT;
  // One number from each kind of furniture that answers in this building. The seat of screen 1089
  // would be (10, 30), which stays free, so Sarah on the screen's own tile is the only creature
  // near it.
  for (int object : {1021, 1023, 1027, 1031, 1051, 1087, 1089, 1102, 1118, 1139, 1144}) {
    SCOPED_TRACE(object);
    put(8, 30, 0, object);
    map().tileMapLayer4[8][30] = NPCSARAH;
    aim(8, 30);
    EXPECT_NE(game_->currentTarget, 0);
    expectMarker(8, 30);
  }
  // put() and clear() leave the creature layer alone, so Sarah is taken off by hand.
  map().tileMapLayer4[8][30] = 0;
  clear(8, 30);
}

TEST_F(IndoorTargetsTest, AVehicleCounterOffersItAtTodaysPrice) {
  struct Case {
    int building, y, x, item, target;
    const char* icon;
    const char* text;
  };
  const Case cases[] = {{BCARSHOP, 1, 29, ITEMSMALLCAR, ACTBUYCAR, "pCSmall", "bSmaCarUI"},
                        {BCARSHOP, 6, 35, ITEMSEDANCAR, ACTBUYCAR, "pCSedan", "bSedCarUI"},
                        {BCARSHOP, 6, 38, ITEMLUXURYCAR, ACTBUYCAR, "pCLux", "bLuxCarUI"},
                        {BMOTORSHOP, 1, 49, ITEMSCOOTER, ACTBUYSCOOTER, "pScooter", "bScooUI"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The same counter under two economies: the offer must show the price of the moment, not one
    // fixed figure.
    for (const int economy : {100, 150}) {
      enter(c.building);
      // Set after enter(), which puts the economy back to 100, and before the price query, so that
      // the expected price and the finder's price rest on the same value.
      player().economy = economy;
      // With -1 in place beforehand, a query that leaves k alone fails the check below and does
      // not pass for a price of nothing.
      game_->k = -1;
      game_->queryItemPrice(c.item);
      // Kept in a local because k is shared by many queries and may hold something else after
      // aim().
      const std::int64_t price = game_->k;
      ASSERT_GT(price, 0);
      put(c.y, c.x, 0, 1020);
      aim(c.y, c.x);
      EXPECT_EQ(game_->currentTarget, c.target);
      expectIcon(c.icon);
      EXPECT_EQ(status(), uiText(c.text) + SVGainwright::dollarText(price) + ".");
      clear(c.y, c.x);
    }
  }
}

TEST_F(IndoorTargetsTest, AFridgeIsTheLowestRecordOfThisBuildingAndTile) {
  // A fridge is found by building, row and column together, and the lowest matching index wins.
  // Record 2 matches the tile but not the building, records 5 and 9 match in full, so the answer
  // is 5. The counter test on (12, 44) then shows that an unmatched fridge gives -1 and no offer,
  // even though record 5 was found a moment earlier.
  Item& item = *game_->myItem;
  enter(BAPARTMENT);
  put(12, 40, 0, 1007);
  // Same tile in another building first, then two of this building.
  item.stashBuilding[2] = BFLATOLDA;
  item.stashTileY[2] = 12;
  item.stashTileX[2] = 40;
  item.stashBuilding[5] = BAPARTMENT;
  item.stashTileY[5] = 12;
  item.stashTileX[5] = 40;
  item.stashBuilding[9] = BAPARTMENT;
  item.stashTileY[9] = 12;
  item.stashTileX[9] = 40;
  aim(12, 40);
  EXPECT_EQ(game_->stashRecord, 5);
  EXPECT_EQ(game_->currentTarget, ACTPUTSTASH);
  expectIcon("pFood");
  EXPECT_EQ(status(), uiText("fridgeUI"));
  expectMarker(12, 40);

  // A fridge no record names.
  put(12, 44, 0, 1008);
  aim(12, 44);
  EXPECT_EQ(game_->stashRecord, -1);
  EXPECT_EQ(game_->currentTarget, 0);
  expectIcon("pObstacle");
  expectMarker(12, 44);
}

TEST_F(IndoorTargetsTest, AFirmsRowsAskWhoWorksHereForTheBuildingEntered) {
  // The player works at the agency; the finder asks about the building entered,
  // never about a stale answer from before.
  enter(BADAGENCY);
  player().job = JOBADCLERK;
  // Starts from the opposite of the right answer, so that true can only come from this call to the
  // finder.
  game_->workHere = false;
  put(13, 19, 0, 1018);
  aim(13, 19);
  EXPECT_TRUE(game_->workHere);
  EXPECT_EQ(game_->currentTarget, ACTASKPROMOTION);

  enter(BLAWFIRM);
  player().job = JOBADCLERK;
  // The same check the other way round: the old answer true must give way to false, otherwise the
  // law firm would treat an agency clerk as its own and talk about promotion.
  game_->workHere = true;
  put(12, 49, 0, 1018);
  aim(12, 49);
  EXPECT_FALSE(game_->workHere);
  EXPECT_EQ(status(), jobText("noJobHaveUI"));
}

// The shipped interiors put their doors, counters and desks where the rows
// look for them: each spot, in the state that opens it, offers its target.
TEST_F(IndoorTargetsTest, TheShippedInteriorsOfferEachRowWhereItStands) {
  // Here the object numbers are not laid by the test. They come from the shipped map, so a case
  // fails when a counter or a door was moved on the map or when the finder's row names another
  // tile. Only the target is compared, as the texts and icons are covered by the tables above.
  struct Case {
    const char* what;
    int building, y, x;
    void (*state)(Player& p);
    int target;
  };
  const Case cases[] = {
      {"flat A door", BFLATOLDA, 15, 8, [](Player& p) { p.home = BFLATOLDA; }, 8000},
      {"flat A letting office", BFLATOLDA, 23, 23, [](Player&) {}, ACTRENTHOME},
      {"flat A rent", BFLATOLDA, 23, 17, [](Player&) {}, ACTPAYRENT},
      {"flat A bills", BFLATOLDA, 23, 20, [](Player&) {}, ACTPAYBILL},
      {"the firm's office", BFLATOLDB, 15, 51, [](Player&) {}, 8008},
      {"the safe house", BFLATOLDB, 19, 51, [](Player& p) { p.NPCQuest[NPCANNA - 1] = 1; }, 8010},
      {"apartment door", BAPARTMENT, 15, 8, [](Player& p) { p.home = BAPARTMENT; }, 8002},
      {"apartment letting office", BAPARTMENT, 23, 28, [](Player&) {}, ACTRENTHOME},
      {"Sarah's door", BAPARTMENT, 19, 48,
       [](Player& p) {
         // The year is 2004 after enter(), and in that year a perception of 2 is enough for her to
         // answer at this hour.
         p.hour = 19;
         p.NPCPerception[NPCSARAH - 1] = 2;
       },
       10000 + NPCSARAH},
      {"condominium door", BCONDOMINIUM, 15, 8, [](Player& p) { p.home = BCONDOMINIUM; }, 8004},
      {"condominium letting office", BCONDOMINIUM, 23, 18, [](Player& p) { p.workVisa = 3; }, ACTRENTHOME},
      {"town house door", BTOWNHOUSEA, 26, 13, [](Player& p) { p.home = BTOWNHOUSEA; }, 8006},
      {"pawnshop recycling", BPAWNSHOP, 9, 18, [](Player&) {}, ACTRECYCLE},
      {"business school morning seat", BBUSINESSSCHOOL, 21, 2, [](Player& p) { p.hour = 9; }, ACTATTENDCLASS},
      {"law school tuition", BLAWSCHOOL, 6, 16, [](Player& p) { p.lawTuitionDue = 2000; }, ACTPAYTUITION},
      {"art school evening seat", BARTSCHOOL, 21, 38, [](Player& p) { p.hour = 21; }, ACTATTENDCLASS},
      {"tech school evening seat", BTECHSCHOOL, 21, 30, [](Player& p) { p.hour = 18; }, ACTATTENDCLASS},
      {"agency job counter", BADAGENCY, 13, 19, [](Player&) {}, ACTAPPLYJOB},
      {"agency pay counter", BADAGENCY, 13, 16,
       [](Player& p) {
         // Both are needed: without the job the counter sends a stranger away, and without pay due
         // there is nothing to collect.
         p.job = JOBADCLERK;
         p.duePay = 100;
       },
       ACTCOLLECTPAY},
      {"agency manager's desk", BADAGENCY, 27, 6,
       [](Player& p) {
         p.job = JOBACCOUNTMANAGER;
         // enter() leaves the day on Monday, so slot 0 is today's task. The same holds for the
         // other desks in this list.
         p.jobSchedule[0] = WORKREADPROPOSAL;
       },
       ACTWORK},
      {"agency senior desk", BADAGENCY, 6, 24, [](Player& p) { p.job = JOBADDIRECTOR; }, ACTASKPROMOTION},
      {"law firm job counter", BLAWFIRM, 12, 49, [](Player&) {}, ACTAPPLYJOB},
      {"lawyer's desk", BLAWFIRM, 27, 51,
       [](Player& p) {
         p.job = JOBLAWLAWYER;
         p.jobSchedule[0] = WORKPREPARECASE;
       },
       ACTWORK},
      {"law firm senior desk", BLAWFIRM, 6, 54, [](Player& p) { p.job = JOBLAWPARTNER; }, ACTASKPROMOTION},
      {"model agency job counter", BMODELAGENCY, 12, 26, [](Player&) {}, ACTAPPLYJOB},
      {"the psychiatrist", BMODELAGENCY, 18, 25,
       [](Player& p) {
         p.job = JOBMODEL;
         p.jobSchedule[0] = WORKPSYCHIATRISTSESSION;
       },
       ACTWORK},
      {"model agency senior desk", BMODELAGENCY, 26, 28, [](Player& p) { p.job = JOBSUPERMODEL; }, ACTASKPROMOTION},
      {"fashion firm job counter", BFASHIONFIRM, 12, 49, [](Player&) {}, ACTAPPLYJOB},
      {"fashion director's desk", BFASHIONFIRM, 6, 33,
       [](Player& p) {
         p.job = JOBFASHIONDIRECTOR;
         p.jobSchedule[0] = WORKDESIGNCLOTH;
       },
       ACTWORK},
      {"fashion senior desk", BFASHIONFIRM, 6, 54, [](Player& p) { p.job = JOBFASHIONDESIGN; }, ACTASKPROMOTION},
      {"mutual firm investing", BMUTUALFIRM, 18, 22, [](Player&) {}, ACTINVESTSTOCK},
      {"city hall court", BCITYHALL, 2, 35,
       [](Player& p) {
         p.job = JOBLAWCEO;
         p.jobSchedule[0] = WORKCOURTSESSION;
       },
       ACTWORK},
      {"small car counter", BCARSHOP, 1, 29, [](Player&) {}, ACTBUYCAR},
      {"sedan counter", BCARSHOP, 6, 35, [](Player&) {}, ACTBUYCAR},
      {"luxury car counter", BCARSHOP, 6, 38, [](Player&) {}, ACTBUYCAR},
      {"scooter counter", BMOTORSHOP, 1, 49, [](Player&) {}, ACTBUYSCOOTER},
      {"part-time at the Star food court", BFASTFOODSTAR, 1, 2, [](Player& p) { p.partTimeBegin = 12; }, ACTPARTTIME},
      {"part-time at the bistro", BBISTRO, 1, 42, [](Player& p) { p.partTimeBegin = 12; }, ACTPARTTIME},
      {"part-time at the diner", BDINER, 1, 32, [](Player& p) { p.partTimeBegin = 12; }, ACTPARTTIME},
      {"part-time at the sushi bar", BSUSHI, 1, 22, [](Player& p) { p.partTimeBegin = 12; }, ACTPARTTIME},
      {"a museum plaque", UMUSEUM, 3, 12, [](Player&) {}, ACTNOTICEBOARD},
      {"the museum's way out", UMUSEUM, 3, 5, [](Player&) {}, SVMETRO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter(c.building);
    // Comes before the map is chosen, because the file is picked by building and hour, and some
    // states move the hour.
    c.state(player());
    const std::string file = SVGainwright::mapFile(c.building, player().hour);
    ASSERT_FALSE(file.empty()) << "no interior map for " << c.building;
    TmxMap tmx;
    std::string error;
    // Without a map the remaining checks would run on leftover tiles, so a failed read ends the
    // whole test with the reader's own message.
    ASSERT_TRUE(readTmxFile(std::string(SOLVANE_ASSETS) + "/" + file, tmx, error)) << error;
    for (int y = 0; y < TOTALTILEROW; ++y)
      for (int x = 0; x < TOTALTILECOL; ++x) {
        // The first three layers of the file are floor, wall and object, in that order. The
        // creature layer is not taken from the file; it is emptied, which also removes anyone left
        // from the previous case.
        map().tileMapLayer1[y][x] = tmx.layers[0][y][x];
        map().tileMapLayer2[y][x] = tmx.layers[1][y][x];
        map().tileMapLayer3[y][x] = tmx.layers[2][y][x];
        map().tileMapLayer4[y][x] = 0;
      }
    // The player stands one row above the tile, or below it when the tile is on row 0: a counter
    // on row 1 puts the player on row 0, one on row 0 puts the player on row 1.
    placePlayer(c.y == 0 ? 1 : c.y - 1, c.x, SOUTH);  // a creature elsewhere changes nothing
    // Keeps the tile itself free, since seats and open doors answer only without a creature on
    // them.
    map().tileMapLayer4[c.y][c.x] = 0;
    aim(c.y, c.x);
    EXPECT_EQ(game_->currentTarget, c.target);
  }
}

}  // namespace
}  // namespace sv::cursor_test
