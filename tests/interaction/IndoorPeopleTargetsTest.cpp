// The people inside: the story characters, the model agency's work
// characters, the dancers, the fish buyer, the bystanders and their remarks,
// and the exercise mat after them.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "CursorFixture.h"
#include "interaction/Bystanders.h"
#include "interaction/IndoorTargets.h"
#include "simulation/PeopleTables.h"

namespace sv::cursor_test {
namespace {

// Each test lays a creature or an object on one tile, points the cursor at it and reads back what
// findIndoorCursor left behind: currentTarget, the icon, the status line and the alert marker.
// enter() resets the player and the game but not the map, so a tile laid for one case stays until
// clear() or another person() call changes it. Some tests lean on that to swap the building and
// nothing else.
class IndoorPeopleTest : public CursorTest {
 protected:
  // The expected lines and the fish sums come from the real assets: jobText() looks ids up in
  // Job.xml, and the sushi bar test takes its prices and weights from Item.xml.
  void SetUp() override {
    CursorTest::SetUp();
    game_->parseDataList(readAsset("xml/Job.xml"), game_->jobList, game_->totalJob, "xml/Job.xml");
    game_->parseDataList(readAsset("xml/Item.xml"), game_->itemXML, game_->totalItem, "xml/Item.xml");
  }

  // Gives the fields listed here a neutral start: Monday noon, no job, no notice taken, a stranger
  // to everybody. Fields that are not listed, such as errandHook, keep what an earlier case in the
  // same test gave them.
  void enter(int building) {
    Player& p = player();
    p.building = building;
    p.home = 0;
    p.day = 1;
    p.hour = 12;
    p.job = 0;
    p.jobSchedule = {};
    p.moneyType = {};
    p.noticeBoard = 0;
    p.NPCPerception = {};
    game_->activity = 0;
    game_->targetBuilding = building;
    game_->myItem->foodType = {};
    game_->myItem->foodWeight = {};
  }

  // The finder takes its tile from targetTileY and targetTileX, so both are set before each call.
  // Aiming again at the same tile asks afresh with the state of that moment.
  void aim(int y, int x) {
    game_->targetTileY = y;
    game_->targetTileX = x;
    game_->findIndoorCursor();
  }

  // queryJob answers through tempString1. It is emptied first, so that an id missing from Job.xml
  // shows as an empty string and not as the line of the previous query. The check is an EXPECT, so
  // the caller goes on with the empty text.
  std::string jobText(const std::string& id) {
    game_->tempString1.clear();
    game_->queryJob(id);
    EXPECT_FALSE(game_->tempString1.empty()) << "Job.xml lacks " << id;
    return game_->tempString1;
  }

  // A creature on bare floor at (y, x), the player two rows below.
  void person(int y, int x, int creature, int object = 0) {
    // Floor 3 and an empty wall keep the exit and door tests from taking the tile before the
    // person on it is reached.
    map().tileMapLayer1[y][x] = 3;
    map().tileMapLayer2[y][x] = 0;
    map().tileMapLayer3[y][x] = object;
    map().tileMapLayer4[y][x] = creature;
    // The last row is 29. A person on row 25 has the player on row 27; for one on row 28 the
    // player goes to row 26, because row 30 is off the grid.
    placePlayer(y + 2 <= 29 ? y + 2 : y - 2, x, NORTH);
  }
  // Only the object and the creature go; the bare floor and empty wall from person() stay.
  void clear(int y, int x) {
    map().tileMapLayer3[y][x] = 0;
    map().tileMapLayer4[y][x] = 0;
  }
};

TEST_F(IndoorPeopleTest, ThePeopleComeAfterTheFurnitureAndTheMatAfterThePeople) {
  struct Case {
    const char* what;
    int object, creature;
    int facilityTest;  // 0: none holds, the obstacle
  };
  // Where a tile has two claims on it, the number shows which one wins: counter 1154 (test 30)
  // beats Sarah, and Sarah (36) beats mat 1047 (38). Test 37 takes creatures that no row before it
  // claims, the player included.
  const Case cases[] = {
      {"Sarah behind a counter: the counter", 1154, NPCSARAH, 30},
      {"Sarah on the exercise mat: Sarah", 1047, NPCSARAH, 36},
      {"a dancer", 0, NPCDANCE1 + 3, 36},
      {"the sushi bar's worker", 0, NPCWORKER1, 36},
      {"Cecilia herself has no row inside", 0, NPCCECILIA, 37},
      {"Zach has no row inside", 0, NPCZACH, 37},
      {"the player's own tile", 0, TileMap::PLAYERCREATURE, 37},
      {"a cashier", 0, 97, 37},
      {"the free exercise mat", 1047, 0, 38},
      {"the outer cell of a wide television", 1094, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    map().tileMapLayer3[5][30] = c.object;
    map().tileMapLayer4[5][30] = c.creature;
    EXPECT_EQ(indoor_targets::firstFacilityTest(map(), 5, 30), c.facilityTest);
  }
  // The count goes on from indoorTests(), which ends at 13. Ending on 39 also fixes the size of
  // the list: 14 to 38 makes 25 tests, so adding one means changing this check and the numbers
  // after it.
  int expected = 14;
  for (const indoor_targets::IndoorTest& test : indoor_targets::facilityTests()) EXPECT_EQ(test.number, expected++);
  EXPECT_EQ(expected, 39);
}

TEST_F(IndoorPeopleTest, EveryStoryCharacterTalksWithTheTextOfHowWellTheyKnowThePlayer) {
  struct Case {
    int creature, character;
    const char* first;
    const char* later;
  };
  // Two rows differ from the rest: creature NPCCECILIA2 answers as character NPCCECILIA, and Maria
  // has maria2UI in both columns, so her first and later talks read the same.
  const Case cases[] = {
      {NPCSARAH, NPCSARAH, "sarah1UI", "sarah2UI"},
      {NPCMADAMLUZ, NPCMADAMLUZ, "luz1UI", "luz2UI"},
      {NPCCECILIA2, NPCCECILIA, "cecilia1UI", "cecilia2UI"},
      {NPCMARK, NPCMARK, "mark1UI", "mark2UI"},
      {NPCBRITNEY, NPCBRITNEY, "britney1UI", "britney2UI"},
      {NPCNED, NPCNED, "ned1UI", "ned2UI"},
      {NPCPATRICK, NPCPATRICK, "patrick1UI", "patrick2UI"},
      {NPCPRENNY, NPCPRENNY, "prenny1UI", "prenny2UI"},
      {NPCMARIA, NPCMARIA, "maria2UI", "maria2UI"},
      {NPCMADAMZUE, NPCMADAMZUE, "mZue1UI", "mZue2UI"},
      {NPCALLI, NPCALLI, "alli1UI", "alli2UI"},
      {NPCJEREMY, NPCJEREMY, "jeremy1UI", "jeremy2UI"},
      {NPCDARIUS, NPCDARIUS, "darius1UI", "darius2UI"},
      {NPCRYUKU, NPCRYUKU, "ryuku1UI", "ryuku2UI"},
      {NPCDAMIEN, NPCDAMIEN, "damien1UI", "damien2UI"},
      {NPCALONSO, NPCALONSO, "alonso1UI", "alonso2UI"},
      {NPCANNA, NPCANNA, "anna1UI", "anna2UI"},
      {NPCNAOMI, NPCNAOMI, "naomi1UI", "naomi2UI"},
      {NPCASHA, NPCASHA, "asha1UI", "asha2UI"},
      {NPCSAMUEL, NPCSAMUEL, "sam1UI", "sam2UI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    enter(BCITYHALL);
    person(14, 30, c.creature);
    aim(14, 30);
    // A talk is 10000 plus the number of the character, not of the creature on the tile; for
    // NPCCECILIA2 the two differ.
    EXPECT_EQ(game_->currentTarget, 10000 + c.character);
    expectIcon("pShow");
    EXPECT_EQ(status(), jobText(c.first));
    EXPECT_EQ(player().alertInteractionY, 14);
    // Only the character the talk is with counts: Cecilia's double (31, no slot of
    // her own) reads Cecilia's.
    player().NPCPerception[static_cast<std::size_t>(c.character - 1)] = 1;
    // Nothing but the perception changed since the first call: at 0 the first text is due, at 1
    // already the later one.
    aim(14, 30);
    EXPECT_EQ(status(), jobText(c.later));
    clear(14, 30);
  }
}

TEST_F(IndoorPeopleTest, KathyAndMaiaTalkOnlyWhenThereIsSomethingToTalkAbout) {
  enter(BCITYHALL);
  person(10, 4, NPCRADIZIDEV);
  aim(10, 4);
  EXPECT_EQ(game_->currentTarget, 0);
  expectIcon("pObstacle");
  EXPECT_EQ(status(), jobText("tNice"));
  EXPECT_EQ(player().alertInteractionY, -1);
  // One money slot holding ITEMGAINWRIGHT turns her remark into a talk. Using slot 7 shows that
  // the item need not lie in the first slot.
  player().moneyType[7] = ITEMGAINWRIGHT;
  aim(10, 4);
  EXPECT_EQ(game_->currentTarget, 10000 + NPCRADIZIDEV);
  EXPECT_EQ(status(), jobText("kathy1UI"));
  clear(10, 4);

  // Maia's tile has no remark: without one of her errands the line is empty.
  const struct {
    int notice;
    bool talks;
  } errands[] = {{0, false},         {NOTICEWEED, true},      {NOTICEMETH, true},
                 {NOTICEEVER, true}, {NOTICEEVER + 1, false}, {NOTICEMAGAZINE, false}};
  for (const auto& e : errands) {
    SCOPED_TRACE(e.notice);
    enter(BBAR);
    person(8, 30, NPCMAIA);
    player().noticeBoard = e.notice;
    aim(8, 30);
    EXPECT_EQ(game_->currentTarget, e.talks ? 10000 + NPCMAIA : 0);
    EXPECT_EQ(status(), e.talks ? jobText("maiaUI") : uiText("busyNPC"));
    expectIcon(e.talks ? "pShow" : "pObstacle");
  }

  // Once she has handed the parcel over, her line is the delivery, not the board.
  for (int hook : {201, 202, 203}) {
    SCOPED_TRACE(hook);
    enter(BBAR);
    person(8, 30, NPCMAIA);
    // The notice moves along with the hook: 201 goes with NOTICEWEED, 202 with NOTICEWEED + 1 and
    // 203 with NOTICEWEED + 2. NOTICEWEED on its own gave maiaUI above, so maiaGaveUI here shows
    // that the hook outranks the board.
    player().noticeBoard = NOTICEWEED + (hook - 201);
    player().errandHook = hook;
    aim(8, 30);
    EXPECT_EQ(game_->currentTarget, 10000 + NPCMAIA);
    EXPECT_EQ(status(), jobText("maiaGaveUI"));
  }
}

TEST_F(IndoorPeopleTest, TheModelAgencysPeopleServeTheirOwnJobsOnTheirOwnTiles) {
  struct Case {
    const char* what;
    int creature, y, x, job, task, day;
    int target;
    const char* icon;
    const char* text;
  };
  // For each worker three answers are told apart: a job served with today's task gives ACTWORK,
  // the same kind of job without the task gives the "No" line, and an agency job the worker does
  // not serve gives a third line. The photographer one column off his tile and the runway for a
  // JOBADCLERK fall through to the ordinary bystander.
  const Case cases[] = {
      {"the photographer, a model with a shoot today", NPCPHOTOGRAPHER, 9, 4, JOBMODEL, WORKPHOTOSHOOTSESSION, 1,
       ACTWORK, "pWork", "wPhotoOKUI"},
      {"the photographer, another task", NPCPHOTOGRAPHER, 9, 4, JOBSUPERMODEL, WORKPHYSICALTRAINING, 1, 0, "pObstacle",
       "wPhotoNoUI"},
      {"the photographer on a Saturday", NPCPHOTOGRAPHER, 9, 4, JOBMODEL, WORKPHOTOSHOOTSESSION, 6, 0, "pObstacle",
       "wPhotoNoUI"},
      {"the photographer and a trainee", NPCPHOTOGRAPHER, 9, 4, JOBTRAINEEMODEL, WORKPHOTOSHOOTSESSION, 1, 0,
       "pObstacle", "wPhotoUI"},
      {"the photographer away from his tile", NPCPHOTOGRAPHER, 9, 5, JOBMODEL, WORKPHOTOSHOOTSESSION, 1, 0, "pObstacle",
       nullptr},
      {"the trainer and a trainee", NPCTRAINER, 10, 6, JOBTRAINEEMODEL, WORKPHYSICALTRAINING, 2, ACTWORK, "pExercise",
       "wPhyOKUI"},
      {"the trainer on a Sunday", NPCTRAINER, 10, 6, JOBTRAINEEMODEL, WORKPHYSICALTRAINING, 7, 0, "pObstacle",
       "wPhyNoUI"},
      {"the trainer and the director", NPCTRAINER, 10, 6, JOBMODELDIRECTOR, WORKPHYSICALTRAINING, 1, 0, "pObstacle",
       "wPhyUI"},
      {"the catwalk coach anywhere", NPCCATWALK, 20, 40, JOBSUPERMODEL, WORKCATWALKREHEARSAL, 3, ACTWORK, "pWork",
       "wCatOKUI"},
      {"the catwalk coach, no rehearsal", NPCCATWALK, 20, 40, JOBMODEL, WORKRUNAWAYSHOW, 3, 0, "pObstacle", "wCatNoUI"},
      {"the catwalk coach and the chief", NPCCATWALK, 20, 40, JOBMODELCEO, WORKCATWALKREHEARSAL, 3, 0, "pObstacle",
       "wCatUI"},
      {"the runway and the chief", NPCRUNWAY, 25, 5, JOBMODELCEO, WORKRUNAWAYSHOW, 5, ACTWORK, "pWork", "wRunOKUI"},
      {"the runway, no show today", NPCRUNWAY, 25, 5, JOBMODEL, 0, 5, 0, "pObstacle", "wRunNoUI"},
      {"the runway and a trainee", NPCRUNWAY, 25, 5, JOBTRAINEEMODEL, WORKRUNAWAYSHOW, 5, 0, "pObstacle", "wRunUI"},
      {"the runway for someone of another firm", NPCRUNWAY, 25, 5, JOBADCLERK, WORKRUNAWAYSHOW, 5, 0, "pObstacle",
       "tDress"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter(BMODELAGENCY);
    player().job = c.job;
    player().day = c.day;
    // The schedule has slots for Monday to Friday only: day 5 writes slot 4, while days 6 and 7
    // have none. The weekend cases therefore run with the empty schedule from enter().
    if (c.day <= 5) player().jobSchedule[static_cast<std::size_t>(c.day - 1)] = c.task;
    person(c.y, c.x, c.creature);
    aim(c.y, c.x);
    EXPECT_EQ(game_->currentTarget, c.target);
    expectIcon(c.icon);
    EXPECT_EQ(status(), c.text ? jobText(c.text) : uiText("busyNPC"));
    clear(c.y, c.x);
  }
}

TEST_F(IndoorPeopleTest, DancersDanceInTheClubAndTheMatServesYogaOrExercise) {
  enter(BDANCECLUB);
  person(15, 20, NPCDANCE1 + 2);
  aim(15, 20);
  EXPECT_EQ(game_->currentTarget, ACTDANCE);
  expectIcon("pDance");
  EXPECT_EQ(status(), uiText("danceUI"));
  // The dancer placed above still stands on (15, 20), since enter() leaves the map alone. Only the
  // building differs, so it is the club that makes the dance.
  enter(BBAR);
  aim(15, 20);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(status(), uiText("nothingPCUI"));
  clear(15, 20);

  // One object, 1047, serves all three buildings; the building alone decides between a yoga
  // session and floor exercise.
  const struct {
    int building, target;
    const char* text;
  } mats[] = {{BYOGACLUB, ACTYOGASESSION, "exerYogaUI"},
              {BGYMCLUB, ACTEXERCISEFLOOR, "exerUI"},
              {BTOWNHOUSEA, ACTEXERCISEFLOOR, "exerUI"}};
  for (const auto& m : mats) {
    SCOPED_TRACE(m.text);
    enter(m.building);
    person(16, 7, 0, 1047);
    aim(16, 7);
    EXPECT_EQ(game_->currentTarget, m.target);
    expectIcon("pExercise");
    EXPECT_EQ(status(), uiText(m.text));
  }
  // Someone on the mat is met as a person: a yoga student's remark.
  enter(BYOGACLUB);
  person(16, 7, 103, 1047);
  aim(16, 7);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(status(), jobText("tTwilight"));
}

TEST_F(IndoorPeopleTest, TheSushiBarBuysWholeFishByWeightAndTheWorkerElsewhereIsABystander) {
  enter(BSUSHI);
  person(6, 26, NPCWORKER1);
  aim(6, 26);
  EXPECT_EQ(game_->currentTarget, 0) << "no fish to sell";
  expectIcon("pObstacle");
  EXPECT_EQ(status(), jobText("tFish7"));

  // One and a half salmon, a third of an eel and a fillet that is not whole fish.
  auto priceAndWeight = [&](int item) {
    // Both queries answer through the shared field k, so the price is copied out before the weight
    // is asked. Setting k to 0 first makes a weight that was never filled in fail the checks
    // below.
    game_->k = 0;
    game_->queryItemPrice(item);
    const std::int64_t price = game_->k;
    game_->k = 0;
    game_->queryItemWeight(item);
    return std::pair<std::int64_t, std::int64_t>{price, game_->k};
  };
  const auto [salmonPrice, salmonWeight] = priceAndWeight(ITEMWHOLESALMON);
  const auto [eelPrice, eelWeight] = priceAndWeight(ITEMWHOLEEEL);
  ASSERT_GT(salmonWeight, 0);
  ASSERT_GT(eelWeight, 0);
  Item& it = *game_->myItem;
  it.foodType[1] = ITEMWHOLESALMON;
  // One and a half fish by weight: if a whole salmon weighed 2000, the slot would hold 3000 and be
  // worth one and a half times the price.
  it.foodWeight[1] = static_cast<std::int32_t>(salmonWeight * 3 / 2);
  // The chicken must add nothing to the sum, although its slot lies between the two fish.
  it.foodType[4] = ITEMWHOLECHICKEN;
  it.foodWeight[4] = 5000;
  it.foodType[7] = ITEMWHOLEEEL;
  it.foodWeight[7] = static_cast<std::int32_t>(eelWeight / 3);
  // Each slot's fraction of a cent is dropped as the slot is added.
  std::int64_t value = salmonPrice * it.foodWeight[1] / salmonWeight;
  // The eel's share is added before the cut to whole cents. With a value of 1500 so far, a price
  // of 900 and 333 of 1000 in weight, 1500 + 299.7 becomes 1799.
  value = static_cast<std::int64_t>(static_cast<double>(value) +
                                    static_cast<double>(eelPrice) * it.foodWeight[7] / static_cast<double>(eelWeight));
  ASSERT_GT(value, 0);
  aim(6, 26);
  EXPECT_EQ(game_->currentTarget, ACTSELLFISH);
  expectIcon("pPay");
  EXPECT_EQ(status(), uiText("sFishUI") + SVGainwright::dollarText(value) + ".");

  // The same worker in another building buys nothing.
  enter(BFASTFOODMETRO);
  // enter() emptied the food slots, so the salmon is put back; otherwise the refusal could come
  // from having no fish at all.
  it.foodType[1] = ITEMWHOLESALMON;
  it.foodWeight[1] = 5000;
  person(11, 6, NPCWORKER1);
  aim(11, 6);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(status(), jobText("tFood1"));
}

TEST_F(IndoorPeopleTest, EveryRemarkBelongsToOneTileOfOneAreaAndHasItsText) {
  std::set<std::tuple<int, int, int>> keys;
  std::set<int> areas;
  for (const bystanders::Remark& r : bystanders::remarks()) {
    SCOPED_TRACE(r.jobTextID);
    EXPECT_TRUE(keys.insert({r.area, r.y, r.x}).second) << "a tile with two remarks";
    areas.insert(r.area);
    EXPECT_TRUE(TileMap::onGrid(r.y, r.x));
    EXPECT_STREQ(bystanders::remarkAt(r.area, r.y, r.x), r.jobTextID);
    // Called for its check alone: the id must have a line in Job.xml.
    jobText(r.jobTextID);
  }
  // Exact sizes, so that a remark added, lost or moved to a new area is noticed. Whoever changes
  // the table on purpose changes these two numbers with it.
  EXPECT_EQ(keys.size(), 184u);
  EXPECT_EQ(areas.size(), 47u);

  // The area is part of the key: one tile of four restaurants, four remarks.
  const struct {
    int building;
    const char* text;
  } cases[] = {{BFASTFOODSTAR, "tSoap1"},
               {BFASTFOODOLD, "tVoucher3"},
               {BFASTFOODPARK, "tStack"},
               {BFASTFOODMETRO, "tFood1"},
               {BBISTRO, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.building);
    enter(c.building);
    person(11, 6, 97);
    // A marker left over from an earlier target. It must read -1 afterwards, which shows that a
    // bystander clears it.
    player().alertInteractionY = 3;
    aim(11, 6);
    EXPECT_EQ(game_->currentTarget, 0);
    expectIcon("pObstacle");
    // A tile without a remark still says something: the passer-by's line.
    EXPECT_EQ(status(), c.text ? jobText(c.text) : uiText("busyNPC"));
    EXPECT_EQ(player().alertInteractionY, -1);
  }
  // The player's own tile is a bystander's too, whatever its remark.
  enter(BFASTFOODSTAR);
  // The creature 97 is taken away first, so that the remark is read with the player on the tile
  // and nobody else.
  clear(11, 6);
  placePlayer(11, 6, NORTH);
  aim(11, 6);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(status(), jobText("tSoap1"));
}

// A remark is the tile's: the area's people table must put somebody there.
TEST(BystanderRemarks, EveryRemarkTileIsOneWhereThePopulationPlacesSomebody) {
  for (const bystanders::Remark& r : bystanders::remarks()) {
    SCOPED_TRACE(std::string(r.jobTextID) + " in " + std::to_string(r.area));
    const people::Table* table = people::peopleTable(r.area);
    ASSERT_NE(table, nullptr);
    // One place in any row of the area's table is enough; the row's other conditions are not
    // looked at.
    bool placed = false;
    for (const people::Row& row : *table)
      for (const people::Place& place : row.places) placed = placed || (place.y == r.y && place.x == r.x);
    EXPECT_TRUE(placed) << "nobody is ever placed on (" << r.y << ", " << r.x << ")";
  }
}

TEST_F(IndoorPeopleTest, NoTalkIsOfferedWhileAnActivityRuns) {
  enter(BCITYHALL);
  person(14, 30, NPCSARAH);
  game_->activity = ACTWAIT;
  aim(14, 30);
  EXPECT_EQ(game_->currentTarget, 0);
  expectIcon("pObstacle");
  EXPECT_EQ(status(), uiText("talkBusyUI"));
  EXPECT_EQ(player().alertInteractionY, -1);
  // Ned behind his door at night: the door talks, and waits as well.
  enter(BAPARTMENT);
  player().hour = 22;
  player().NPCPerception[NPCNED - 1] = 1;
  player().noticeBoard = NOTICEMAGAZINE;
  // 521 is a closed door. With the hour, the perception and the notice set above, this tile offers
  // the talk with Ned, so the running activity is all that can hold it back.
  map().tileMapLayer2[15][48] = 521;
  game_->activity = ACTWATCHTV;
  aim(15, 48);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(status(), uiText("talkBusyUI"));
  game_->activity = 0;
  aim(15, 48);
  EXPECT_EQ(game_->currentTarget, 10000 + NPCNED);
}

// The hypermarket sells food only, at its checkouts: a shop till there is
// only in the way.
TEST_F(IndoorPeopleTest, TheHypermarketHasNoSundriesTill) {
  enter(BHYPERMARKET);
  person(14, 9, 0, 1195);
  aim(14, 9);
  EXPECT_EQ(game_->currentTarget, 0);
  expectIcon("pObstacle");
  EXPECT_EQ(status(), uiText("nothingPCUI"));
  // The cosmetics shop's till sells them.
  enter(BCOSMETIC);
  // The till 1195 from above is still on the tile; only the building has changed.
  aim(14, 9);
  EXPECT_EQ(game_->currentTarget, ACTBUYTOILET);
  EXPECT_EQ(status(), uiText("bToiletUI"));
}

}  // namespace
}  // namespace sv::cursor_test
