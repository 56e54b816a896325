// Who the population pass puts where: the people of the districts, shops and
// eateries at named moments, the class of the hour in the schools, the
// parked and ridden vehicles, and the refusals that keep two people off one tile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimFixture.h"
#include "platform/core/Log.h"
#include "simulation/PeopleForms.h"

namespace sv {
namespace {

// One person as the grid holds them: the id, then row before column, then the facing. The
// defaulted comparison takes all four fields, so a person on the right tile but facing the wrong
// way still fails a test.
struct Placed {
  int id, y, x, facing;
  bool operator==(const Placed&) const = default;
};

// Lets gtest print a mismatch as readable text. It has to live in the same namespace as Placed,
// because gtest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Placed& p) {
  return out << "{" << p.id << " at " << p.y << "," << p.x << " facing " << p.facing << "}";
}

constexpr int N = NORTH, E = EAST, S = SOUTH, W = WEST;

// Each test sets the clock and the story fields on the player, runs the population pass through
// enter() or restore(), then reads the creature slots and layer 4 back from the map.
class PopulationTest : public testing_support::SimFixture {
 protected:
  // The base set-up has to come first, since makeGrid() builds the map from the runtime and the
  // player it leaves ready. The map has no sheets, which is enough for rules that only edit the
  // grid.
  void SetUp() override {
    SimFixture::SetUp();
    makeGrid();
  }

  TileMap& map() { return *game_->tileMap; }

  // Changes the player's fields only; nobody moves until a pass runs. Quest stages, likings, the
  // dialog hook and the vehicle in use are left alone, so they carry over from one moment to the
  // next within a test. Day 1 is a Monday here, which makes day 6 the Saturday and day 7 the
  // Sunday.
  void moment(int area, int month, int day, int hour, int raining = 0, int year = 2004) {
    Player& p = player();
    p.building = area;
    p.previousBuilding = area;
    p.year = year;
    p.month = month;
    p.day = day;
    p.hour = hour;
    p.raining = raining;
  }

  // A fresh entry into the area, as after a change of area.
  void enter() {
    // The flush empties the slots and marks of the moment before, so what people() reads
    // afterwards comes from this pass alone.
    map().flushTileMap();
    map().putCreatureTileMap(true, "", true);
  }

  // A game loaded where the player stood.
  void restore(int y, int x, int facing) {
    map().flushTileMap();
    // The tile and facing must be on the player before the pass runs, because the last argument,
    // false here, makes the pass keep them instead of choosing an entry tile.
    player().tileY = y;
    player().tileX = x;
    player().direction = facing;
    map().putCreatureTileMap(true, "", false);
  }

  // Slots 1 up, in slot order, up to the first empty one.
  std::vector<Placed> people() {
    // Slot 0 belongs to the player and is left out, so index n of the result is slot n + 1. Anyone
    // behind a cleared slot is not listed, which matters after a departure.
    std::vector<Placed> out;
    for (int s = 1; s < TOTALCREATURE && map().creatureID[s] != 0; ++s)
      out.push_back({map().creatureID[s], map().creatureTileY[s], map().creatureTileX[s], map().direction[s]});
    return out;
  }

  std::vector<int> ids() {
    std::vector<int> out;
    for (const Placed& p : people()) out.push_back(p.id);
    return out;
  }

  bool holds(int id) {
    for (const Placed& p : people())
      if (p.id == id) return true;
    return false;
  }

  // The player's arrays start at 0 while the ids start at 1, hence the shift by one here and in
  // setPerception().
  void setQuest(int who, int stage) { player().NPCQuest[who - 1] = stage; }
  void setPerception(int who, int value) { player().NPCPerception[who - 1] = value; }
};

// ---- Shops and eateries ----

TEST_F(PopulationTest, TheFastFoodStaffStandAllNightAndTheCustomersComeAtEight) {
  moment(BFASTFOODSTAR, 1, 1, 3);
  enter();
  const std::vector<Placed> staff{
      {NPCCASHIER2, 11, 6, S}, {NPCCASHIER3, 11, 9, S}, {NPCMANAGER, 0, 2, S}, {NPCWORKER4, 6, 5, N}};
  EXPECT_EQ(people(), staff);
  moment(BFASTFOODSTAR, 1, 1, 8);
  enter();
  // The customers are appended after the staff because vectors compare in order: the four staff
  // must keep slots 1 to 4 and the newcomers take 5 and 6.
  std::vector<Placed> all = staff;
  all.push_back({NPCCUSTOMER2, 20, 1, S});
  all.push_back({NPCCUSTOMER1, 20, 4, S});
  EXPECT_EQ(people(), all);
  // Every placement leaves its mark, and the player's stays.
  for (const Placed& p : all) EXPECT_EQ(map().tileMapLayer4[p.y][p.x], p.id);
  EXPECT_EQ(map().tileMapLayer4[28][10], TileMap::PLAYERCREATURE);
}

TEST_F(PopulationTest, TheTheatreFollowsTheYearAndMarksStory) {
  struct Case {
    int year, mark, cecilia, hour;
    std::vector<int> expected;
  };
  // Each row is a full state, so neighbours differ by what is being tested. In 2005 at hour 21,
  // Mark's stage 4 leaves the theatre empty, 5 brings him alone and 6 brings the whole company;
  // Cecilia's stage 10 then removes her and nobody else.
  const std::vector<Case> cases{
      {2005, 4, 0, 21, {}},
      // The takings of a run paid for late in the first year: Mark alone.
      {2005, 5, 0, 21, {NPCMARK}},
      {2005, 5, 0, 17, {}},
      {2005, 6, 0, 21, {NPCMARK, NPCCECILIA2, NPCCASHIER5, NPCCUSTOMER8}},
      {2005, 6, 10, 21, {NPCMARK, NPCCASHIER5, NPCCUSTOMER8}},
      {2004, 0, 0, 18, {NPCMARK, NPCCECILIA2}},
      {2004, 0, 3, 22, {NPCMARK, NPCCASHIER5, NPCCUSTOMER8}},
      {2004, 0, 0, 17, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("year " + std::to_string(c.year) + " Mark " + std::to_string(c.mark) + " Cecilia " +
                 std::to_string(c.cecilia) + " hour " + std::to_string(c.hour));
    moment(BTHEATRE, 3, 2, c.hour, 0, c.year);
    // The stages have to be set before enter(), which is when the pass reads them.
    setQuest(NPCMARK, c.mark);
    setQuest(NPCCECILIA, c.cecilia);
    enter();
    EXPECT_EQ(ids(), c.expected);
  }
}

TEST_F(PopulationTest, SarahIsInTheCosmeticShopByYearStageAndLiking) {
  struct Case {
    int year, stage, perception, hour;
    bool there;
  };
  // In 2005 at stage 2 the liking decides, and 21 is enough where 20 is not. At stage 6 she comes
  // even with a liking of 0, while at stage 4 a liking of 30 does not help. In 2004 at stage 0 she
  // is there at 12 and gone by 18.
  const std::vector<Case> cases{
      {2005, 2, 21, 12, true}, {2005, 2, 20, 12, false}, {2005, 6, 0, 12, true},  {2005, 4, 30, 12, false},
      {2004, 4, 0, 12, false}, {2004, 0, 0, 12, true},   {2004, 0, 0, 18, false}, {2006, 9, 0, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("year " + std::to_string(c.year) + " stage " + std::to_string(c.stage) + " perception " +
                 std::to_string(c.perception) + " hour " + std::to_string(c.hour));
    moment(BCOSMETIC, 2, 2, c.hour, 0, c.year);
    setQuest(NPCSARAH, c.stage);
    setPerception(NPCSARAH, c.perception);
    enter();
    EXPECT_EQ(holds(NPCSARAH), c.there);
    // Never twice, whichever way she came.
    int count = 0;
    // holds() stops at the first match and would accept a second Sarah, so the copies are counted:
    // each comparison adds 0 or 1.
    for (int id : ids()) count += id == NPCSARAH;
    EXPECT_LE(count, 1);
  }
}

TEST_F(PopulationTest, TheSlotsFollowTheRowsThatHold) {
  // Britney takes slot 1 ahead of the hypermarket's staff in her hours.
  moment(BHYPERMARKET, 1, 1, 9);
  enter();
  // An ASSERT, not an EXPECT, so that the test stops here rather than index into a list that is
  // too short.
  ASSERT_EQ(ids().size(), 7u);
  EXPECT_EQ(ids()[0], NPCBRITNEY);
  EXPECT_EQ(ids()[1], NPCCASHIER1);
  moment(BHYPERMARKET, 1, 1, 17);
  enter();
  ASSERT_EQ(ids().size(), 6u);
  EXPECT_EQ(ids()[0], NPCCASHIER1);

  // The flat block's evening: Jeremy from 20, Alli before him from 22.
  moment(BFLATOLDA, 1, 1, 21);
  enter();
  EXPECT_EQ(ids(), (std::vector<int>{NPCFEMALEOFF1, NPCFEMALEOFF2, NPCMANAGER, NPCJEREMY}));
  moment(BFLATOLDA, 1, 1, 22);
  enter();
  // Jeremy was already there at 21, yet Alli gets the slot before him. Slots follow the order of
  // the rows, not the order in which people turn up.
  EXPECT_EQ(ids(), (std::vector<int>{NPCFEMALEOFF1, NPCFEMALEOFF2, NPCMANAGER, NPCALLI, NPCJEREMY}));
  moment(BFLATOLDA, 1, 1, 7);
  enter();
  EXPECT_TRUE(ids().empty());

  // Asha comes to the clothes shop once she likes the player enough.
  moment(BCLOTHSHOP, 1, 1, 18);
  setPerception(NPCASHA, 3);
  enter();
  ASSERT_EQ(people().size(), 3u);
  EXPECT_EQ(people()[2], (Placed{NPCASHA, 1, 38, N}));
}

TEST_F(PopulationTest, MadamJWaitsWhileHerCallIsPendingAndAnnasStoryFillsTheBlock) {
  moment(BFLATOLDB, 1, 1, 21);
  player().dialogHook = 999;
  setQuest(NPCANNA, 1);
  enter();
  EXPECT_EQ(ids(), (std::vector<int>{NPCMADAMJ, NPCPATRICK}));
  player().dialogHook = 997;
  moment(BFLATOLDB, 1, 1, 10);
  enter();
  EXPECT_EQ(ids(), (std::vector<int>{NPCMADAMJ, NPCANNA}));
  player().dialogHook = 0;
  // The hook and Anna's stage both outlive moment(), so each has to be put back by hand. The hour
  // is still 10, which leaves the story as the only reason for the block to be empty.
  setQuest(NPCANNA, 0);
  enter();
  EXPECT_TRUE(ids().empty());
}

TEST_F(PopulationTest, TheWeekShapesTheBakeryTheChurchAndTheEateries) {
  moment(BBAKERY, 1, 6, 12);  // a Saturday
  enter();
  EXPECT_TRUE(ids().empty());
  moment(BBAKERY, 1, 5, 17);  // a Friday
  enter();
  EXPECT_EQ(ids().size(), 7u);

  moment(BCHURCH, 1, 7, 10);  // a Sunday
  setPerception(NPCMARIA, 1);
  enter();
  EXPECT_EQ(ids(), (std::vector<int>{NPCCUSTOMER1, NPCCUSTOMER6}));
  // One more point of liking brings Maria in, and she takes slot 1, pushing both customers back by
  // one.
  setPerception(NPCMARIA, 2);
  enter();
  EXPECT_EQ(ids(), (std::vector<int>{NPCMARIA, NPCCUSTOMER1, NPCCUSTOMER6}));
  moment(BCHURCH, 1, 3, 10);
  enter();
  EXPECT_TRUE(ids().empty());

  moment(BBISTRO, 1, 1, 18);
  enter();
  EXPECT_EQ(ids(), (std::vector<int>{NPCCASHIER2, NPCCASHIER4, NPCMANAGER, NPCWORKER1}));
  moment(BDINER, 1, 1, 18);
  enter();
  EXPECT_EQ(ids().size(), 6u);
}

// ---- Districts ----

TEST_F(PopulationTest, StarHillInMonthFourGivesTheBuskersSpotToADancer) {
  moment(SVSTAR, 4, 7, 16);
  // The liking stays at 5 for the rest of the test. She does busk in month 3 at the same hour, so
  // here it is the dancer and not her liking that keeps her off the spot.
  setPerception(NPCCECILIA, 5);
  enter();
  EXPECT_TRUE(holds(NPCDANCE4));
  EXPECT_FALSE(holds(NPCCECILIA));
  EXPECT_EQ(map().tileMapLayer4[20][39], NPCDANCE4);

  // Day 1: the first dancer on the spot, and the fight on the square.
  moment(SVSTAR, 4, 1, 16);
  setPerception(NPCANNA, 1);
  enter();
  EXPECT_EQ(map().tileMapLayer4[20][39], NPCDANCE1);
  EXPECT_EQ(map().tileMapLayer4[23][35], NPCDANCE4);
  EXPECT_EQ(map().tileMapLayer4[24][35], NPCWANDERER);
  EXPECT_EQ(map().tileMapLayer4[18][35], NPCANNA);

  // Another month: Cecilia busks, except at the stages that keep her away.
  moment(SVSTAR, 3, 2, 16);
  enter();
  EXPECT_EQ(map().tileMapLayer4[20][39], NPCCECILIA);
  // Nothing but the stage changes between the two entries, so the empty tile, a 0 in layer 4, is
  // due to stage 13 alone.
  setQuest(NPCCECILIA, 13);
  enter();
  EXPECT_EQ(map().tileMapLayer4[20][39], 0);
}

TEST_F(PopulationTest, TheProtestComesWithoutAnnaUntilShesMet) {
  moment(SVSTAR, 1, 2, 12);
  enter();
  EXPECT_EQ(ids(), (std::vector<int>{NPCGANGAN, NPCGANGBN, NPCGANGCN, NPCGANGDN}));
  setPerception(NPCANNA, 1);
  enter();
  // Anna's row stands before the protesters', so meeting her moves all four of them one slot on.
  EXPECT_EQ(ids(), (std::vector<int>{NPCANNA, NPCGANGAN, NPCGANGBN, NPCGANGCN, NPCGANGDN}));
}

TEST_F(PopulationTest, ARainyEveningEmptiesTheStreetsButTheNightMarket) {
  // The last argument is the rain. The same evening is used for the old town below, first wet and
  // then dry, so the weather is the only difference between its two results.
  moment(SVPARK, 3, 3, 19, 1);
  enter();
  EXPECT_EQ(ids(), (std::vector<int>{NPCCASHIER2, NPCCASHIER4, NPCZACH, NPCCASHIER3, NPCCASHIER5, NPCCASHIER6}));
  moment(SVOLD, 3, 3, 19, 1);
  enter();
  EXPECT_TRUE(ids().empty());
  moment(SVOLD, 3, 3, 19, 0);
  enter();
  EXPECT_EQ(ids(), (std::vector<int>{NPCWORKER3, NPCWORKER2}));
  moment(SVCOVE, 3, 3, 10, 1);
  enter();
  EXPECT_TRUE(ids().empty());
  moment(SVCOVE, 3, 3, 16, 0);
  enter();
  EXPECT_EQ(ids(), (std::vector<int>{NPCVILLAGER2}));
}

TEST_F(PopulationTest, TheBusiestParkNightFillsFifteenSlotsAndARestoredCarTheNextTwo) {
  moment(SVPARK, 2, 1, 21);
  setPerception(NPCANNA, 1);
  player().vehicleUsed = TRANSSEDANCAR;
  // The car needs the restore path: the body is laid behind the tile where the player is put back,
  // after the people have taken their slots.
  restore(14, 40, EAST);
  const std::vector<int> got = ids();
  // Fifteen people and two cells of car. The checks below cover the first seven and the last six;
  // the four between are held only by this count.
  ASSERT_EQ(got.size(), 17u);
  EXPECT_EQ(got[0], NPCBUM);
  EXPECT_EQ(std::vector<int>(got.begin() + 1, got.begin() + 7),
            (std::vector<int>{NPCCASHIER2, NPCCASHIER4, NPCZACH, NPCCASHIER3, NPCCASHIER5, NPCCASHIER6}));
  EXPECT_EQ(std::vector<int>(got.begin() + 11, got.end()),
            (std::vector<int>{NPCMARIA, NPCANNA, NPCWORKER3, NPCWANDERER, NPCMIRROR1, NPCMIRROR2}));
  // The body trails behind the player: he faces east at column 40, so the cells lie at 39 and 38.
  // Index 15 is slot 16, which is why the action is read from slot 16 below.
  EXPECT_EQ(people()[15], (Placed{NPCMIRROR1, 14, 39, E}));
  EXPECT_EQ(people()[16], (Placed{NPCMIRROR2, 14, 38, E}));
  EXPECT_EQ(map().action[16], ANIMSEDANCAR);
}

TEST_F(PopulationTest, TheForestDrawDecidesBritneysFireAndElseNed) {
  moment(SVFOREST, 1, 3, 20);
  setPerception(NPCBRITNEY, 2);
  setPerception(NPCNED, 2);
  int fires = 0, quiet = 0;
  for (int pass = 0; pass < 200; ++pass) {
    enter();
    // The pass leaves its random draw in the map's j, so the test can read which outcome to expect
    // instead of forcing one.
    const int draw = map().j;
    ASSERT_GE(draw, 1);
    ASSERT_LE(draw, 100);
    if (draw >= 75) {
      ++fires;
      EXPECT_EQ(ids(), (std::vector<int>{NPCBRITNEY, NPCTEEN6, NPCCAMPFIRE}));
      // The edited floor runs along the diagonal through (8, 27), and layer 3 is cleared on that
      // middle tile.
      EXPECT_EQ(map().tileMapLayer1[7][26], 292);
      EXPECT_EQ(map().tileMapLayer1[8][27], 309);
      EXPECT_EQ(map().tileMapLayer1[9][28], 326);
      EXPECT_EQ(map().tileMapLayer3[8][27], 0);
    } else {
      ++quiet;
      EXPECT_TRUE(ids().empty()) << "draw " << draw;
    }
  }
  // About one entry in four lights the fire.
  EXPECT_GT(fires, 25);
  EXPECT_GT(quiet, 100);

  // With her story past the fire, Ned comes instead on a good draw.
  setQuest(NPCBRITNEY, 7);
  bool sawNed = false;
  for (int pass = 0; pass < 100; ++pass) {
    enter();
    // Compares both ways: Ned must come on a draw of 75 or more and must stay away below it.
    EXPECT_EQ(holds(NPCNED), map().j >= 75);
    EXPECT_FALSE(holds(NPCBRITNEY));
    sawNed = sawNed || holds(NPCNED);
  }
  // Without this the loop would also pass if no good draw ever came up and Ned was never seen.
  EXPECT_TRUE(sawNed);
}

TEST_F(PopulationTest, TheSpringPartyLightsItsOwnFireInAnyWeather) {
  moment(SVFOREST, 4, 5, 21, 1);
  enter();
  EXPECT_EQ(ids(), (std::vector<int>{NPCTEEN5, NPCTEEN6, NPCTEEN1, NPCWANDERER, NPCCAMPFIRE}));
  EXPECT_EQ(map().tileMapLayer4[18][14], NPCCAMPFIRE);
  // Floor value 292 lies one up and one left of the fire at (18, 14), the same offset as (7, 26)
  // has from (8, 27) at Britney's fire.
  EXPECT_EQ(map().tileMapLayer1[17][13], 292);
  EXPECT_EQ(map().tileMapLayer3[18][14], 0);
}

TEST_F(PopulationTest, PatrickWaitsDowntownAtHisStageUntilTalkedToThatDay) {
  moment(SVDOWNTOWN, 5, 2, 21, 1);
  setQuest(NPCPATRICK, 7);
  enter();
  EXPECT_TRUE(ids().empty());  // rain keeps everyone in
  // Set directly rather than through moment(), so that the rain is plainly the one thing that
  // changed.
  player().raining = 0;
  enter();
  EXPECT_EQ(map().tileMapLayer4[23][18], NPCPATRICK);
  // One pair of office workers besides him.
  EXPECT_EQ(ids().size(), 3u);
  player().NPCTalk[NPCPATRICK - 1] = 1;
  enter();
  EXPECT_FALSE(holds(NPCPATRICK));
  // The talk mark is cleared again before the stage moves on; otherwise it would hide whether
  // stage 8 keeps him away by itself.
  player().NPCTalk[NPCPATRICK - 1] = 0;
  setQuest(NPCPATRICK, 8);
  enter();
  EXPECT_FALSE(holds(NPCPATRICK));
}

TEST_F(PopulationTest, TheSuburbAndTheMetroHoldOnlyARestoredRidersBody) {
  for (int area : {SVSUBURB, SVMETRO}) {
    SCOPED_TRACE(area);
    moment(area, 2, 1, 21);
    enter();
    EXPECT_TRUE(ids().empty());
    player().vehicleUsed = TRANSSCOOTER;
    restore(10, 20, NORTH);
    // A scooter has one cell of body where the cars have two. Facing north from row 10, it lies
    // behind the player on row 11.
    EXPECT_EQ(people(), (std::vector<Placed>{{NPCMIRROR1, 11, 20, N}}));
    EXPECT_EQ(map().action[1], ANIMSCOOTER);
    // The player is shared by both rounds of the loop, and the next area's plain entry must start
    // with no vehicle in use.
    player().vehicleUsed = 0;
  }
}

TEST_F(PopulationTest, ATaxiCalledAfterTheProtestTakesTheThreeSlotsAfterThePeople) {
  moment(SVSTAR, 1, 2, 12);
  setPerception(NPCANNA, 1);
  enter();
  ASSERT_EQ(ids().size(), 5u);
  // Has to follow enter(), because the taxi starts at the next free slot: five people fill 1 to 5,
  // so it takes 6, 7 and 8 and leaves i at 9. Its cells run west from column 28, behind its
  // eastward front.
  map().addTaxi();
  const std::vector<Placed> all = people();
  ASSERT_EQ(all.size(), 8u);
  EXPECT_EQ(all[5], (Placed{NPCTAXI1, 28, 28, E}));
  EXPECT_EQ(all[6], (Placed{NPCTAXI2, 28, 27, E}));
  EXPECT_EQ(all[7], (Placed{NPCTAXI3, 28, 26, E}));
  for (int s = 6; s <= 8; ++s) EXPECT_EQ(map().action[s], ANIMMOVE);
  EXPECT_EQ(map().i, 9);
  EXPECT_EQ(map().tileMapLayer4[28][26], NPCTAXI3);
  // The cove has no stand.
  moment(SVCOVE, 1, 2, 12);
  enter();
  map().addTaxi();
  EXPECT_FALSE(holds(NPCTAXI1));
}

TEST_F(PopulationTest, TheCityOnAWeekdayMorningAndAWeekendNight) {
  struct Case {
    const char* when;
    int area, month, day, hour;
    std::size_t count;
    std::vector<int> among;  // some of those who must be there
  };
  // The count covers everyone and the list names just a few, so an empty list with a count of 2,
  // as for Star Hill, checks the number alone.
  const std::vector<Case> cases{
      {"a Tuesday morning", BFASTFOODSTAR, 3, 2, 9, 6, {NPCMANAGER, NPCCUSTOMER1}},
      {"a Tuesday morning", BBOUTIQUE, 3, 2, 9, 0, {}},
      {"a Tuesday morning", BHYPERMARKET, 3, 2, 9, 7, {NPCBRITNEY, NPCCUSTOMER6}},
      {"a Tuesday morning", BBISTRO, 3, 2, 9, 7, {NPCMADAMLUZ}},
      {"a Tuesday morning", BBAKERY, 3, 2, 9, 7, {NPCRECEPTIONIST3, NPCWORKER1}},
      {"a Tuesday morning", BCHURCH, 3, 2, 9, 0, {}},
      {"a Tuesday morning", BFLATOLDA, 3, 2, 9, 3, {NPCMANAGER}},
      {"a Tuesday morning", B24HOURSHOP, 3, 2, 9, 1, {NPCCASHIER1}},
      {"a Tuesday morning", SVCOVE, 3, 2, 9, 1, {NPCVILLAGER1}},
      {"a Tuesday morning", SVPORT, 3, 2, 9, 0, {}},
      {"a Tuesday morning", SVFOREST, 3, 2, 9, 3, {NPCRUDOLFO, NPCTOURIST1, NPCTOURIST4}},
      {"a Tuesday morning", SVSTAR, 3, 2, 9, 2, {}},
      {"a Tuesday morning", SVOLD, 3, 2, 9, 0, {}},
      {"a Saturday night", SVPARK, 1, 6, 22, 10, {NPCBUM, NPCZACH, NPCMARIA}},
      {"a Saturday night", SVOLD, 1, 6, 22, 2, {NPCWORKER3, NPCWORKER2}},
      {"a Saturday night", SVDOWNTOWN, 1, 6, 22, 2, {}},
      {"a Saturday night", SVFOREST, 1, 6, 22, 0, {}},
      {"a Saturday night", SVPORT, 1, 6, 3, 1, {NPCMANNY}},
      {"a Saturday night", BFLATOLDA, 1, 6, 22, 5, {NPCALLI, NPCJEREMY}},
      {"a Saturday night", BFASTFOODOLD, 1, 6, 22, 6, {NPCWORKER4}},
      {"a Saturday night", BTHEATRE, 1, 6, 22, 4, {NPCMARK, NPCCECILIA2}},
      {"a Saturday night", BCHURCH, 1, 6, 22, 0, {}},
      {"a Saturday night", BBAKERY, 1, 6, 22, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.when) + " in " + std::to_string(c.area));
    moment(c.area, c.month, c.day, c.hour);
    enter();
    EXPECT_EQ(ids().size(), c.count);
    for (int id : c.among) EXPECT_TRUE(holds(id)) << id;
  }
}

// ---- The walk of a table ----

TEST_F(PopulationTest, ChainsSkipTheirLaterRowsOnceOneApplied) {
  using namespace people::forms;
  // Built by hand to give it the Otherwise link, and reused below behind a row that fails.
  people::Row last;
  last.link = people::Link::Otherwise;
  last.places = {{NPCTEEN4, 4, 1, S}};
  // At 9 the first two rows both pass their hours, but the first ends the chain and only TEEN1
  // comes. At 15 the second applies. At 20 the third does, as it has no tests, so the Otherwise
  // row never gets its turn here. The fifth row opens a chain of its own and applies each time.
  const people::Table table{
      row({hours(8, 12)}, {{NPCTEEN1, 1, 1, S}}),
      orElse({hours(8, 18)}, {{NPCTEEN2, 2, 1, S}}),
      orElse({}, {{NPCTEEN3, 3, 1, S}}),
      last,
      row({}, {{NPCTEEN5, 5, 1, S}}),  // a new chain
  };
  struct Case {
    int hour;
    std::vector<int> expected;
  };
  for (const Case& c :
       std::vector<Case>{{9, {NPCTEEN1, NPCTEEN5}}, {15, {NPCTEEN2, NPCTEEN5}}, {20, {NPCTEEN3, NPCTEEN5}}}) {
    player().hour = c.hour;
    map().flushTileMap();
    // i is the next slot to fill. Starting at 1 keeps slot 0 for the player.
    map().i = 1;
    people::runTable(table, map(), player());
    EXPECT_EQ(ids(), c.expected) << c.hour;
  }
  // The Otherwise row applies when nothing before it did.
  const people::Table onlyOtherwise{row({hours(0, 1)}, {{NPCTEEN1, 1, 1, S}}), last};
  player().hour = 12;
  map().flushTileMap();
  map().i = 1;
  people::runTable(onlyOtherwise, map(), player());
  EXPECT_EQ(ids(), (std::vector<int>{NPCTEEN4}));
}

TEST_F(PopulationTest, ADrawIsMadeOnlyWhenTheRowsOtherTestsHold) {
  using namespace people::forms;
  // The first row makes the draw from 1 to 3, and the two rows after it test that same number
  // rather than draw again.
  const people::Table table{drawRow(3, {hours(8, 12), drawIs(1)}, {{NPCTEEN1, 1, 1, S}}),
                            row({hours(8, 12), drawIs(2)}, {{NPCTEEN2, 2, 1, S}}),
                            row({hours(8, 12), drawIs(3)}, {{NPCTEEN3, 3, 1, S}})};
  // Out of hours: no draw, so the field keeps what it held and nobody comes.
  player().hour = 20;
  map().flushTileMap();
  map().i = 1;
  // A value no draw from 1 to 3 can give, so finding it unchanged proves that none was made.
  map().j = 77;
  people::runTable(table, map(), player());
  EXPECT_EQ(map().j, 77);
  EXPECT_TRUE(ids().empty());
  // In hours every pass shows exactly the pair its one draw names, and all three come up.
  player().hour = 10;
  std::vector<int> seen(4, 0);
  // With three equal outcomes, the chance that a given one is missing after 60 passes is (2/3) to
  // the 60th, far below one in a billion.
  for (int pass = 0; pass < 60; ++pass) {
    map().flushTileMap();
    map().i = 1;
    people::runTable(table, map(), player());
    ASSERT_GE(map().j, 1);
    ASSERT_LE(map().j, 3);
    ASSERT_EQ(ids().size(), 1u);
    // Relies on the ids of the three teens being consecutive: a draw of 2 gives NPCTEEN1 + 1, the
    // person of the second row.
    EXPECT_EQ(ids()[0], NPCTEEN1 + map().j - 1);
    ++seen[map().j];
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
}

TEST_F(PopulationTest, PlacementsPastTheLastSlotAreRefusedAndTheEditsStillStand) {
  using namespace people::forms;
  people::Row crowd;
  // Gives 26 different tiles, so no refusal can come from two people on one tile. Slots 1 to 24
  // take n = 0 to 23; n = 24 at (2, 4) and n = 25 at (2, 5) find none left.
  for (int n = 0; n < 26; ++n) crowd.places.push_back({NPCCUSTOMER1, n / 10, n % 10, S});
  // An edit is layer, row, column, value. The first must be applied although the slots ran out;
  // the second aims at layer 4 and must be refused.
  crowd.edits = {{3, 20, 20, 1200}, {4, 1, 1, 5}};
  log::Capture log;
  map().flushTileMap();
  map().i = 1;
  people::runTable({crowd}, map(), player());
  EXPECT_EQ(ids().size(), 24u);
  EXPECT_EQ(map().i, TOTALCREATURE);
  EXPECT_TRUE(
      log.contains("population: refused " + std::to_string(NPCCUSTOMER1) + " at (2, 4): no creature slot left"));
  EXPECT_TRUE(log.contains("at (2, 5): no creature slot left"));
  EXPECT_EQ(map().tileMapLayer4[2][4], 0);
  EXPECT_EQ(map().tileMapLayer3[20][20], 1200);
  EXPECT_TRUE(log.contains("names layer 4"));
  // The customer with n = 11 stands here, since 11 / 10 is 1 and 11 % 10 is 1.
  EXPECT_EQ(map().tileMapLayer4[1][1], NPCCUSTOMER1);  // the occupancy layer is not a table's to edit
}

// ---- Refusals ----

TEST_F(PopulationTest, APlacementOntoSomeoneIsRefusedAndTheTableGoesOn) {
  // A game saved on the first cashier's tile.
  moment(BFASTFOODSTAR, 1, 1, 9);
  log::Capture log;
  restore(11, 6, SOUTH);
  EXPECT_TRUE(log.contains("population: refused " + std::to_string(NPCCASHIER2) + " at (11, 6)"));
  // A refused placement uses up no slot: the second cashier moves to slot 1 and the rest close up
  // behind her.
  EXPECT_EQ(ids(), (std::vector<int>{NPCCASHIER3, NPCMANAGER, NPCWORKER4, NPCCUSTOMER2, NPCCUSTOMER1}));
  EXPECT_EQ(map().tileMapLayer4[11][6], TileMap::PLAYERCREATURE);
}

TEST_F(PopulationTest, TheOpeningHourRefillPutsThePeopleBackOnTheirOwnTiles) {
  moment(BBOUTIQUE, 1, 1, 12);
  enter();
  const std::vector<Placed> before = people();
  ASSERT_EQ(before.size(), 2u);
  log::Capture log;
  // Runs without a flush, over people who are already placed. Their old marks have to be lifted
  // before they are put back, or each of them would be refused on their own tile.
  map().putCreatureTileMap(false, "", true);
  EXPECT_EQ(people(), before);
  EXPECT_FALSE(log.contains("population: refused"));
}

TEST_F(PopulationTest, ARidersBodyNeverLeavesTheGridNorLandsOnSomeone) {
  // Driving north on the bottom row: the body would hang below the map.
  moment(SVSUBURB, 1, 1, 12);
  player().vehicleUsed = TRANSSMALLCAR;
  log::Capture log;
  // Row 29 is the last, so facing north both cells of the body would fall on rows 30 and 31.
  restore(29, 20, NORTH);
  EXPECT_TRUE(ids().empty());
  EXPECT_TRUE(log.contains("population: refused the vehicle's body"));
  // One row up: the first cell fits, the second does not.
  restore(28, 20, NORTH);
  EXPECT_EQ(people(), (std::vector<Placed>{{NPCMIRROR1, 29, 20, N}}));
  // In the port before dawn, Manny stands right behind the restored scooter.
  moment(SVPORT, 1, 1, 3);
  player().vehicleUsed = TRANSSCOOTER;
  // The scooter's cell would be (14, 13), one row behind the player. Manny was placed first and
  // keeps both his tile and his slot.
  restore(13, 13, NORTH);
  EXPECT_EQ(ids(), (std::vector<int>{NPCMANNY}));
  EXPECT_EQ(map().tileMapLayer4[14][13], NPCMANNY);
}

// ---- The class of the hour ----

TEST_F(PopulationTest, EachSchoolShowsTheClassOfTheHour) {
  struct Case {
    int school, hour;
    std::vector<Placed> expected;
  };
  // A class moves as a whole. From 10 to 11 in the business school the teacher goes from column 2
  // to 10, and the students from 1, 2 and 5 to 9, 10 and 13, eight columns each.
  const std::vector<Case> cases{
      {BBUSINESSSCHOOL,
       10,
       {{NPCCEOAD, 20, 2, S}, {NPCSTUDENT1, 24, 1, N}, {NPCSTUDENT3, 24, 2, N}, {NPCSTUDENT5, 24, 5, N}}},
      {BBUSINESSSCHOOL,
       11,
       {{NPCCEOAD, 20, 10, S}, {NPCSTUDENT1, 24, 9, N}, {NPCSTUDENT3, 24, 10, N}, {NPCSTUDENT5, 24, 13, N}}},
      {BLAWSCHOOL,
       19,
       {{NPCCEOLAW, 20, 30, S}, {NPCSTUDENT2, 24, 26, N}, {NPCSTUDENT4, 24, 27, N}, {NPCSTUDENT5, 24, 30, N}}},
      {BARTSCHOOL, 12, {{NPCCEOFASHION, 20, 10, S}, {NPCSTUDENT1, 24, 10, N}, {NPCSTUDENT3, 26, 10, N}}},
      {BARTSCHOOL, 8, {{NPCCEOMODEL, 20, 2, S}, {NPCSTUDENT4, 24, 1, N}, {NPCSTUDENT2, 24, 2, N}}},
      {BTECHSCHOOL, 16, {{NPCRECEPTIONIST3, 20, 10, S}, {NPCSTUDENT2, 24, 10, N}}},
      {BTECHSCHOOL, 17, {{NPCRYUKU, 20, 30, S}, {NPCSTUDENT6, 24, 27, N}}},
      {BTECHSCHOOL, 22, {{NPCMALEOFF1, 20, 38, S}, {NPCSTUDENT1, 24, 34, N}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.school) + " at " + std::to_string(c.hour));
    moment(c.school, 1, 1, c.hour);
    map().flushTileMap();
    // Called directly rather than through the full pass, so the slots hold the class and nobody
    // else.
    map().addTeacherStudent();
    EXPECT_EQ(people(), c.expected);
    EXPECT_EQ(map().i, 1 + static_cast<int>(c.expected.size()));
  }
  // The hours on either side of the teaching day: classes at 8 and at 22 appear in the table
  // above.
  for (int hour : {23, 0, 7}) {
    moment(BBUSINESSSCHOOL, 1, 1, hour);
    map().flushTileMap();
    map().addTeacherStudent();
    EXPECT_TRUE(ids().empty()) << hour;
  }
  moment(BBOOKSHOP, 1, 1, 12);
  map().flushTileMap();
  map().addTeacherStudent();
  EXPECT_TRUE(ids().empty());
}

TEST_F(PopulationTest, TheClassFollowsTheClockFromRoomToRoom) {
  moment(BBUSINESSSCHOOL, 1, 1, 10);
  enter();
  ASSERT_TRUE(holds(NPCCEOAD));
  player().minute = 50;
  // Opening hours from 8 to 23 keep 11 clear of both the opening and the closing hour, so the
  // change of class is what the new hour brings.
  game_->buildingOpenHour = 8;
  game_->buildingCloseHour = 23;
  // 10:50 plus 15 minutes is 11:05, which crosses the hour once.
  game_->advanceTime(15);
  ASSERT_EQ(player().hour, 11);
  // Counted rather than looked up, because a teacher left behind in the old room would show as a
  // second one.
  int teachers = 0;
  for (const Placed& p : people()) {
    if (p.id == NPCCEOAD) {
      ++teachers;
      EXPECT_EQ(p.x, 10);
    }
  }
  EXPECT_EQ(teachers, 1);
  // The room left behind holds no marks of the old class.
  EXPECT_EQ(map().tileMapLayer4[20][2], 0);
  EXPECT_EQ(map().tileMapLayer4[24][5], 0);
  EXPECT_EQ(map().tileMapLayer4[20][10], NPCCEOAD);
}

// ---- Arrivals and departures of the hour ----

TEST_F(PopulationTest, ADepartureClearsOnlyItsOwnMark) {
  // Rudolfo leaves at 19:00; the player had stepped onto his tile's mark
  // being replaced, so the player's mark must stay.
  moment(SVFOREST, 1, 1, 18);
  enter();
  // Also guards the search below, which has no end of its own and would run past the slots if he
  // were missing.
  ASSERT_TRUE(holds(NPCRUDOLFO));
  int slot = 1;
  while (map().creatureID[slot] != NPCRUDOLFO) ++slot;
  map().tileMapLayer4[8][30] = TileMap::PLAYERCREATURE;  // someone else's mark on his tile
  player().minute = 50;
  game_->advanceTime(15);
  EXPECT_FALSE(holds(NPCRUDOLFO));
  // Read from the remembered slot, because people() stops at the first cleared slot and so cannot
  // tell an emptied slot from a shorter list.
  EXPECT_EQ(map().creatureID[slot], 0);
  EXPECT_EQ(map().tileMapLayer4[8][30], TileMap::PLAYERCREATURE);
}

TEST_F(PopulationTest, AnArrivalOfTheHourKeepsOffAnOccupiedTile) {
  moment(SVPARK, 1, 1, 17, 1);
  enter();
  // The player stands where Zach would arrive at 18:00.
  map().tileMapLayer4[map().creatureTileY[0]][map().creatureTileX[0]] = 0;
  // The player is moved by hand, which means three things must agree: the old mark lifted, the
  // coordinates of slot 0 changed, and the new mark set on layer 4.
  map().creatureTileY[0] = 6;
  map().creatureTileX[0] = 40;
  map().tileMapLayer4[6][40] = TileMap::PLAYERCREATURE;
  player().minute = 50;
  game_->advanceTime(15);
  EXPECT_FALSE(holds(NPCZACH));
  EXPECT_EQ(map().tileMapLayer4[6][40], TileMap::PLAYERCREATURE);
  // Elsewhere he arrives, facing the stalls, with a fresh pose.
  moment(SVPARK, 1, 1, 17, 1);
  // The fresh entry clears the player's mark from (6, 40), so this time the tile is free when
  // 18:00 comes.
  enter();
  player().minute = 50;
  game_->advanceTime(15);
  ASSERT_TRUE(holds(NPCZACH));
  EXPECT_EQ(map().tileMapLayer4[6][40], NPCZACH);
}

// ---- Parked vehicles ----

TEST_F(PopulationTest, ParkedVehiclesAreStampedWhereTheyWereLeft) {
  moment(SVOLD, 1, 1, 12);
  // A parked vehicle shows when its type is owned, its sector is the current area and it is not
  // being ridden. The scooter and small car meet all three here, and the sedan fails on the
  // sector.
  player().vehicleType[0] = ITEMSCOOTER;
  player().scooterSector = SVOLD;
  player().scooterY = 24;
  player().scooterX = 19;
  player().scooterDirection = WEST;
  player().vehicleType[1] = ITEMSMALLCAR;
  player().smallCarSector = SVOLD;
  player().smallCarY = 20;
  player().smallCarX = 16;
  player().smallCarDirection = WEST;
  player().vehicleType[2] = ITEMSEDANCAR;
  player().sedanCarSector = SVSTAR;  // elsewhere: not here
  player().sedanCarY = 5;
  player().sedanCarX = 5;
  player().sedanCarDirection = NORTH;
  enter();
  EXPECT_EQ(map().tileMapLayer3[24][19], 1023);
  EXPECT_EQ(map().tileMapLayer3[24][20], 1024);
  // The stored tile is the front. Facing west, the small car's other two cells follow to the east,
  // at columns 17 and 18.
  EXPECT_EQ(map().tileMapLayer3[20][16], 1030);
  EXPECT_EQ(map().tileMapLayer3[20][17], 1031);
  EXPECT_EQ(map().tileMapLayer3[20][18], 1032);
  EXPECT_NE(map().tileMapLayer3[5][5], 1033);
  // Riding it, the small car is not scenery.
  player().vehicleUsed = TRANSSMALLCAR;
  enter();
  EXPECT_NE(map().tileMapLayer3[20][16], 1030);
  // A car left facing east at the map's west edge keeps to the grid.
  player().vehicleUsed = 0;
  // Facing east, the other cells would follow to the west at columns -1 and -2, so only the front
  // at column 0 can be stamped.
  player().smallCarX = 0;
  player().smallCarDirection = EAST;
  enter();
  EXPECT_EQ(map().tileMapLayer3[20][0], 1028);
}

}  // namespace
}  // namespace sv
