// What the cursor names in the streets: the order of the steps, and what
// each stall, stop, bench, spot, board and person offers by the hour, the
// weather, the story and what the player holds.
#include <functional>
#include <string>

#include "CursorFixture.h"
#include "interaction/OutdoorTargets.h"

namespace sv::cursor_test {
namespace {

// Fixture for aiming at outdoor tiles. A test picks a district with walkIn, writes tile numbers
// into the four map layers of one cell, then calls aim. What the cursor decided is read back from
// the game: currentTarget, the icon, the status text and, where it matters, activity and the alert
// tile.
class OutdoorTargetsTest : public CursorTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the parsing after it already goes through game_.
    CursorTest::SetUp();
    game_->parseDataList(readAsset("xml/Job.xml"), game_->jobList, game_->totalJob, "xml/Job.xml");
    game_->parseDataList(readAsset("xml/Building.xml"), game_->buildingXML, game_->totalBuilding, "xml/Building.xml");
  }

  // A player on foot in `district` at noon on a dry Monday of 2004, knowing
  // nobody and owning no vehicle.
  void walkIn(int district) {
    // Resets what the cases vary, so that each one states only its own difference. It neither
    // places the player nor touches the map or the mushroom and consumable lists; a test that
    // depends on those sets them itself.
    Player& p = player();
    p.building = district;
    p.year = 2004;
    p.day = 1;
    p.hour = 12;
    p.raining = 0;
    p.crime = 0;
    // Economy 100 is the level at which the pump asks 5.00 for the can; at 60 it asks 3.00, which
    // is 5.00 * 60 / 100.
    p.economy = 100;
    p.vehicleUsed = 0;
    p.vehicleType = {};
    p.vehicleValue = {};
    // Zero perception is what the "never met" cases rely on, and zero action means the person has
    // not had their turn today.
    p.NPCPerception = {};
    p.NPCAction = {};
    // A leftover activity would turn an offer to talk into the busy text.
    game_->activity = 0;
    game_->pathPossible = false;
    game_->cursorShown = false;
  }

  // Both coordinates must be stored before the call, since findOutdoorCursor takes no arguments
  // and works from the target tile in the game. The row comes first, then the column.
  void aim(int y, int x) {
    game_->targetTileY = y;
    game_->targetTileX = x;
    game_->findOutdoorCursor();
  }

  std::string jobText(const std::string& id) {
    // queryJob leaves its answer in tempString1. Emptying it first keeps the text of an earlier
    // query from passing for an id that is not in the list.
    game_->tempString1.clear();
    game_->queryJob(id);
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void.
    EXPECT_FALSE(game_->tempString1.empty()) << "Job.xml lacks " << id;
    return game_->tempString1;
  }
};

constexpr int kY = 12, kX = 20;  // the targeted tile, two rows above the player

// Asks firstOutdoorStep directly, so only the map counts here: no hour, reach or story. Several
// cases put two candidates in one cell to pin which wins: pump 499 over stall 1140 gives step 4,
// not 6. An occupied bench does not hold as step 12 and falls through to 21 for Zach or 22 for a
// stranger.
TEST_F(OutdoorTargetsTest, TheFirstStepThatHoldsDecidesAndTheOrderIsTheBehaviour) {
  struct Case {
    const char* what;
    int floor, wall, object, creature;
    // Number of the first step that holds, from 1 to 22, or 23 when none does.
    int step;
  };
  const Case cases[] = {
      {"fishing water with someone swimming in it", 145, 0, 0, 97, 1},
      {"fishing water", 146, 0, 0, 0, 1},
      {"bare ground", 3, 0, 0, 0, 2},
      {"a boutique door", 3, 510, 1012, NPCZACH, 3},
      {"a pump outranks a stall before it", 3, 499, 1140, 0, 4},
      {"the diner's door outranks a stall", 3, 558, 1140, 0, 5},
      {"a stall", 3, 0, 1137, 0, 6},
      {"the high school", 3, 797, 0, 0, 7},
      {"the bank's door", 3, 834, 0, 0, 8},
      {"the museum's entrance", 3, 0, 1163, 0, 9},
      {"a forage spot", 3, 0, 1007, 0, 10},
      {"a bus stop decides though someone stands on it", 3, 0, 1010, NPCZACH, 11},
      {"a free bench", 3, 0, 1013, 0, 12},
      {"a bench with someone on it goes on to the people", 3, 0, 1012, NPCZACH, 21},
      {"a bench with a stranger on it", 3, 0, 1012, 97, 22},
      {"a scooter facing north", 3, 0, 1019, 0, 13},
      {"a small car facing west", 3, 0, 1030, 0, 14},
      {"a sedan facing east", 3, 0, 1036, 0, 15},
      {"a luxury car facing south", 3, 0, 1045, 0, 16},
      {"a car's tail cell is nothing", 3, 0, 1047, 0, 23},
      {"the notice board", 3, 0, 1086, 0, 17},
      {"the soup kitchen", 3, 0, 1090, 0, 18},
      {"the campfire spot", 3, 0, 1200, 0, 19},
      {"the ferry", 3, 0, 1203, 0, 20},
      {"the dealer", 3, 0, 0, NPCMANNY, 21},
      {"Sarah is nobody the streets know", 3, 0, 0, NPCSARAH, 22},
      {"the player", 3, 0, 0, TileMap::PLAYERCREATURE, 22},
      {"a plain wall", 3, 601, 0, 0, 23},
      {"no floor at all", 0, 0, 0, 0, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All four layers are written for each case, so nothing of the previous one remains in the
    // cell.
    map().tileMapLayer1[kY][kX] = c.floor;
    map().tileMapLayer2[kY][kX] = c.wall;
    map().tileMapLayer3[kY][kX] = c.object;
    map().tileMapLayer4[kY][kX] = c.creature;
    EXPECT_EQ(outdoor_targets::firstOutdoorStep(map(), kY, kX), c.step);
  }
  // The steps must be numbered 1, 2, 3 and so on without a gap. The counter ends one past the
  // last, so 23 means 22 steps, the same number the cases above expect when no step holds. Adding
  // a step changes both.
  int expected = 1;
  for (const outdoor_targets::OutdoorStep& step : outdoor_targets::outdoorSteps()) EXPECT_EQ(step.number, expected++);
  EXPECT_EQ(expected, 23);
}

// Runs the whole cursor search for each case and checks everything it leaves behind: target, icon,
// status text, refusal voices and the alert tile. Cases in pairs sit on either side of a limit,
// such as the campfire at 06:00, which is offered, and at 07:00, which is not.
TEST_F(OutdoorTargetsTest, EveryStepAnswersByTheHourTheWeatherAndTheStory) {
  struct Case {
    const char* what;
    int district;
    int floor, wall, object, creature;
    // Runs after walkIn and after the cell is filled, so it can override the noon, dry, crime-free
    // defaults.
    std::function<void(Player&, SVGainwright&)> state;
    // An ACT code, 10000 plus the person's number for a talk, or 0 when nothing can be done.
    int target;
    const char* icon;
    const char* text;
    char list;           // 'U' UIText, 'J' Job, '-' no text at all
    const char* amount;  // appended money, or null
    // Refusals voiced during this one aim. Only the two curfew refusals expect one; other dead
    // ends answer by text alone.
    int refusalVoices;
  };
  const auto none = [](Player&, SVGainwright&) {};
  // The hour is captured by value because the returned function runs in the loop below, long after
  // this parameter is gone.
  const auto at = [](int hour) { return [hour](Player& p, SVGainwright&) { p.hour = hour; }; };
  const auto rainAt = [](int hour) {
    return [hour](Player& p, SVGainwright&) {
      p.hour = hour;
      p.raining = 1;
    };
  };
  const std::string idle = "nothingPCUI";
  const Case cases[] = {
      {"fishing water from a diagonal neighbour", SVCOVE, 145, 0, 0, 0,
       [](Player&, SVGainwright&) {}, ACTFISHING, "pFish", "fishUI", 'U', nullptr, 0},
      {"a pump at economy 60 sells the can for 3", SVSTAR, 3, 500, 0, 0,
       [](Player& p, SVGainwright&) { p.economy = 60; }, ACTREFUEL, "pRefuel", "bGasJerry", 'U', "3.00", 0},
      {"a pump at economy 100", SVSTAR, 3, 499, 0, 0, none, ACTREFUEL, "pRefuel", "bGasJerry", 'U', "5.00", 0},
      {"a food stall at 17:59", SVPARK, 3, 0, 1150, 0,
       [](Player& p, SVGainwright&) {
         // The last minute before the stall opens; the next case shows it selling at 18:00.
         p.hour = 17;
         p.minute = 59;
       },
       0, "pObstacle", "stallUI", 'U', nullptr, 0},
      {"a food stall at 18:00", SVPARK, 3, 0, 1155, 0, at(18), ACTBUYFOOD, "pFood", "stallUI", 'U', nullptr, 0},
      {"the high school", SVPARK, 3, 797, 0, 0, none, 0, "pObstacle", "hSchoolUI", 'U', nullptr, 0},
      {"a forage spot with a mushroom", SVFOREST, 3, 0, 1007, 0,
       [](Player&, SVGainwright& g) {
         // Entry 4 describes the very cell aimed at: same district, row and column, with a type
         // other than 0. All of these must agree for the mushroom to be offered, as the next two
         // cases show.
         g.myItem->mushroomSector[4] = SVFOREST;
         g.myItem->mushroomY[4] = kY;
         g.myItem->mushroomX[4] = kX;
         g.myItem->mushroomType[4] = 1;
       },
       ACTMUSHROOM, "pMush", "mushroomUI", 'U', nullptr, 0},
      {"a forage spot picked today", SVFOREST, 3, 0, 1007, 0,
       [](Player&, SVGainwright& g) {
         g.myItem->mushroomSector[4] = SVFOREST;
         g.myItem->mushroomY[4] = kY;
         g.myItem->mushroomX[4] = kX;
         // The place still matches, but type 0 marks the spot as picked.
         g.myItem->mushroomType[4] = 0;
       },
       0, "pObstacle", "mushEmpty", 'U', nullptr, 0},
      {"a spot of another district", SVFOREST, 3, 0, 1007, 0,
       [](Player&, SVGainwright& g) {
         // Tile and type match but the district does not. Coordinates repeat from one district to
         // the next, so they cannot identify a spot alone.
         g.myItem->mushroomSector[4] = SVPARK;
         g.myItem->mushroomY[4] = kY;
         g.myItem->mushroomX[4] = kX;
         g.myItem->mushroomType[4] = 1;
       },
       0, "pObstacle", "mushEmpty", 'U', nullptr, 0},
      {"the bus stop at 05:00 under curfew", SVSTAR, 3, 0, 1011, 0,
       [](Player& p, SVGainwright&) {
         // With crime at 100 the stop refuses at 05:00 and 20:00 but serves at 06:00, so the
         // curfew is over by six and in force by eight in the evening.
         p.crime = 100;
         p.hour = 5;
       },
       0, "pObstacle", "nCurfew", 'U', nullptr, 1},
      {"the bus stop at 06:00 under curfew", SVSTAR, 3, 0, 1011, 0,
       [](Player& p, SVGainwright&) {
         p.crime = 100;
         p.hour = 6;
       },
       ACTWAITBUS, "pWait", "waitBusUI", 'U', nullptr, 0},
      {"the bus stop at 20:00 under curfew", SVSTAR, 3, 0, 1010, 0,
       [](Player& p, SVGainwright&) {
         p.crime = 100;
         p.hour = 20;
       },
       0, "pObstacle", "nCurfew", 'U', nullptr, 1},
      {"the bus stop at 03:00 with crime 80", SVSTAR, 3, 0, 1010, 0,
       [](Player& p, SVGainwright&) {
         // Crime 80 is not enough for a curfew: the stop serves at 03:00, although the hour is
         // deep in the night.
         p.crime = 80;
         p.hour = 3;
       },
       ACTWAITBUS, "pWait", "waitBusUI", 'U', nullptr, 0},
      {"a bus stop with Zach on it stays a bus stop", SVPARK, 3, 0, 1010, NPCZACH, none, ACTWAITBUS, "pWait",
       "waitBusUI", 'U', nullptr, 0},
      {"a free bench", SVPARK, 3, 0, 1012, 0, none, ACTWAIT, "pWait", "waitUI", 'U', nullptr, 0},
      {"a bench with Zach on it", SVPARK, 3, 0, 1012, NPCZACH, none, 10000 + NPCZACH, "pShow", "zach1UI", 'J',
       nullptr, 0},
      {"the notice board", SVPORT, 3, 0, 1085, 0, none, ACTNOTICEBOARD, "pInvest", "notice2UI", 'U', nullptr, 0},
      {"the soup kitchen at 21:00", SVPARK, 3, 0, 1089, 0, at(21), ACTSOUPKITCHEN, "pEat", "sKitchenUI", 'U',
       nullptr, 0},
      {"the soup kitchen at 21:00 in rain", SVPARK, 3, 0, 1091, 0, rainAt(21), 0, "pObstacle", "sKitchenRUI", 'U',
       nullptr, 0},
      {"the soup kitchen at 19:00 in rain", SVPARK, 3, 0, 1091, 0, rainAt(19), 0, "pObstacle", "sKitchenNoUI", 'U',
       nullptr, 0},
      {"the campfire at 19:00", SVFOREST, 3, 0, 1200, 0, at(19), ACTCAMPFIRE, "pGenerator", "campFireUI", 'U',
       nullptr, 0},
      {"the campfire at 06:00", SVFOREST, 3, 0, 1200, 0, at(6), ACTCAMPFIRE, "pGenerator", "campFireUI", 'U',
       nullptr, 0},
      {"the campfire at 07:00", SVFOREST, 3, 0, 1200, 0, at(7), 0, "pObstacle", "nothingPCUI", 'U', nullptr, 0},
      {"the campfire in rain", SVFOREST, 3, 0, 1200, 0, rainAt(22), 0, "pObstacle", "nothingPCUI", 'U', nullptr, 0},
      {"the ferry's other cell", SVPORT, 3, 0, 1203, 0, none, ACTLEAVECITY, "pPort", "ferryUI", 'U', nullptr, 0},
      {"Cecilia busking", SVSTAR, 3, 0, 0, NPCCECILIA, none, 10000 + NPCCECILIA, "pShow", "cecilia3UI", 'J', nullptr,
       0},
      {"Cecilia after her turn today", SVSTAR, 3, 0, 0, NPCCECILIA,
       [](Player& p, SVGainwright&) { p.NPCAction[NPCCECILIA - 1] = 1; }, 0, "pObstacle", "cecilia4UI", 'J', nullptr,
       0},
      {"Britney on her run", SVPARK, 3, 0, 0, NPCBRITNEY, none, 10000 + NPCBRITNEY, "pShow", "britney3UI", 'J',
       nullptr, 0},
      {"Britney after her turn today", SVPARK, 3, 0, 0, NPCBRITNEY,
       [](Player& p, SVGainwright&) { p.NPCAction[NPCBRITNEY - 1] = 1; }, 0, "pObstacle", "britney4UI", 'J', nullptr,
       0},
      {"Ned", SVOLD, 3, 0, 0, NPCNED, none, 10000 + NPCNED, "pShow", "ned2UI", 'J', nullptr, 0},
      {"Zach once met", SVPARK, 3, 0, 0, NPCZACH, [](Player& p, SVGainwright&) { p.NPCPerception[NPCZACH - 1] = 1; },
       10000 + NPCZACH, "pShow", "zach2UI", 'J', nullptr, 0},
      {"Maria never met", SVSUBURB, 3, 0, 0, NPCMARIA, none, 10000 + NPCMARIA, "pShow", "maria1UI", 'J', nullptr, 0},
      {"Maria met", SVSUBURB, 3, 0, 0, NPCMARIA, [](Player& p, SVGainwright&) { p.NPCPerception[NPCMARIA - 1] = 30; },
       10000 + NPCMARIA, "pShow", "maria2UI", 'J', nullptr, 0},
      {"Old Barnaby", SVPORT, 3, 0, 0, NPCBUM, none, 10000 + NPCBUM, "pShow", "bum2UI", 'J', nullptr, 0},
      {"Rudolfo met", SVOLD, 3, 0, 0, NPCRUDOLFO,
       [](Player& p, SVGainwright&) { p.NPCPerception[NPCRUDOLFO - 1] = 5; }, 10000 + NPCRUDOLFO, "pShow",
       "rudolfo2UI", 'J', nullptr, 0},
      {"Anna never met", SVCOVE, 3, 0, 0, NPCANNA, none, 10000 + NPCANNA, "pShow", "anna1UI", 'J', nullptr, 0},
      {"Patrick", SVDOWNTOWN, 3, 0, 0, NPCPATRICK, none, 10000 + NPCPATRICK, "pShow", "patrick2UI", 'J', nullptr, 0},
      {"the dealer on foot, owning a scooter and a car", SVOLD, 3, 0, 0, NPCMANNY,
       [](Player& p, SVGainwright&) {
         // The car sits in an earlier slot than the scooter, yet the scooter's text is expected,
         // so slot order does not decide. With only a sedan owned, the answer is sCarNoUI.
         p.vehicleType[1] = ITEMLUXURYCAR;
         p.vehicleType[6] = ITEMSCOOTER;
       },
       0, "pObstacle", "sScoNoUI", 'U', nullptr, 0},
      {"the dealer on foot, owning a sedan", SVOLD, 3, 0, 0, NPCMANNY,
       [](Player& p, SVGainwright&) { p.vehicleType[9] = ITEMSEDANCAR; }, 0, "pObstacle", "sCarNoUI", 'U', nullptr, 0},
      {"the dealer on foot, owning nothing", SVOLD, 3, 0, 0, NPCMANNY, none, 0, "pObstacle", "sVecNoUI", 'U', nullptr,
       0},
      {"the dealer from the small car", SVOLD, 3, 0, 0, NPCMANNY,
       [](Player& p, SVGainwright&) {
         // The vehicle being driven is the one the dealer bids for, not merely one that is owned.
         // The bid is 60 percent of its value in hundredths: 1234567 * 0.6 = 740740.2, shown as
         // 7407.40.
         p.vehicleUsed = TRANSSMALLCAR;
         p.vehicleType[2] = ITEMSMALLCAR;
         p.vehicleValue[2] = 1234567;
       },
       ACTSELLTRANSPORT, "pPay", "sSmaCarUI", 'U', "7407.40", 0},
      {"the forest's teenager has a remark", SVFOREST, 3, 0, 0, NPCTEEN6,
       [](Player&, SVGainwright&) {}, 0, "pObstacle", "tDark", 'J', nullptr, 0},
      {"a stranger anywhere else is only busy", SVSTAR, 3, 0, 0, 97, none, 0, "pObstacle", "busyNPC", 'U', nullptr, 0},
      {"a plain wall", SVSTAR, 3, 601, 0, 0, none, 0, "pObstacle", "nothingPCUI", 'U', nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    walkIn(c.district);
    // walkIn leaves the mushrooms alone, so one set by an earlier case has to be removed here.
    game_->myItem->mushroomType = {};
    placePlayer(kY + 1, kX + 1, NORTH);  // a diagonal neighbour of the target
    // The teenager is aimed at on row 9, column 27, while the player stays on row 13, column 21.
    // That is no neighbouring tile, and the remark is expected all the same.
    const int y = c.district == SVFOREST && c.creature == NPCTEEN6 ? 9 : kY;
    const int x = c.district == SVFOREST && c.creature == NPCTEEN6 ? 27 : kX;
    map().tileMapLayer1[y][x] = c.floor;
    map().tileMapLayer2[y][x] = c.wall;
    map().tileMapLayer3[y][x] = c.object;
    map().tileMapLayer4[y][x] = c.creature;
    c.state(player(), *game_);
    // refusals() is a running count, so it is read just before the aim and only the difference is
    // compared.
    const int voices = refusals();
    aim(y, x);
    EXPECT_EQ(game_->currentTarget, c.target);
    expectIcon(c.icon);
    const std::string text = c.list == 'U' ? uiText(c.text) : c.list == 'J' ? jobText(c.text) : "";
    // A price is followed by a full stop, so the pump at economy 60 ends in "3.00.".
    EXPECT_EQ(status(), c.amount ? text + c.amount + "." : text);
    EXPECT_EQ(refusals() - voices, c.refusalVoices);
    // The alert marks the aimed tile only when there is something to do there; otherwise both
    // coordinates are -1.
    EXPECT_EQ(player().alertInteractionY, c.target != 0 ? y : -1);
    EXPECT_EQ(player().alertInteractionX, c.target != 0 ? x : -1);
    // Back to bare ground, floor 3 with nothing on it. The map is shared by all cases, and the
    // teenager's cell would not be overwritten by the next one.
    map().tileMapLayer1[y][x] = 3;
    map().tileMapLayer2[y][x] = map().tileMapLayer3[y][x] = map().tileMapLayer4[y][x] = 0;
  }
}

// The player stands two rows straight below the water. The diagonal neighbour in the cases above
// may fish, so reach is one tile in any direction.
TEST_F(OutdoorTargetsTest, FishingWaterTwoTilesAwayIsOutOfReach) {
  walkIn(SVCOVE);
  placePlayer(kY + 2, kX, NORTH);
  map().tileMapLayer1[kY][kX] = 145;
  aim(kY, kX);
  EXPECT_EQ(game_->currentTarget, 0);
  expectIcon("pObstacle");
  EXPECT_EQ(status(), uiText("fishCloseUI"));
  // Bare ground would end a running activity; fishing water is not bare ground.
  game_->activity = ACTWAIT;
  aim(kY, kX);
  EXPECT_EQ(game_->activity, ACTWAIT);
}

TEST_F(OutdoorTargetsTest, TheOwnLuxuryCarShowsItsOwnFuelGauge) {
  walkIn(SVDOWNTOWN);
  Player& p = player();
  p.vehicleType[0] = ITEMLUXURYCAR;
  // The car in the cell counts as the player's own because its recorded district, row and column
  // match the tile, besides the luxury car in a vehicle slot.
  p.luxuryCarSector = SVDOWNTOWN;
  p.luxuryCarY = kY;
  p.luxuryCarX = kX;
  p.luxuryCarFuel = 20000;
  // A decoy: 40000 on the same scale would read 50, so the 25 expected below can only come from
  // the luxury car's own fuel.
  p.smallCarFuel = 40000;
  map().tileMapLayer3[kY][kX] = 1044;
  aim(kY, kX);
  EXPECT_EQ(game_->currentTarget, ACTRIDELUXURYCAR);
  expectIcon("pCLux");
  EXPECT_EQ(status(), uiText("rLuxCarUI"));
  // The search leaves the gauge's percentage in j: 20000 * 100 / 80000 = 25.
  EXPECT_EQ(game_->j, 25);  // 20000 of 80000

  // An empty tank and no jerry can: only the empty-tank text, nothing to do.
  p.luxuryCarFuel = 0;
  // Emptying the consumables makes sure no jerry can is at hand.
  game_->myItem->consumeType = {};
  aim(kY, kX);
  EXPECT_EQ(game_->currentTarget, 0);
  expectIcon("pObstacle");
  EXPECT_EQ(status(), uiText("rLuxCarFUI"));

  // The desktop build steers by keys whatever the phone's direction buttons say.
  p.luxuryCarFuel = 100;
  game_->myProfile.dPad = false;
  aim(kY, kX);
  EXPECT_EQ(game_->currentTarget, ACTRIDELUXURYCAR);
}

// The same person is aimed at twice, and only the activity differs. While it runs there is no
// target and no alert tile; once it is 0 the talk is offered. The test clears it by hand because
// aiming at a person does not end it.
TEST_F(OutdoorTargetsTest, NoTalkIsOfferedWhileAnActivityRuns) {
  walkIn(SVPARK);
  map().tileMapLayer4[kY][kX] = NPCZACH;
  game_->activity = ACTWAIT;  // sitting on a bench beside him
  aim(kY, kX);
  EXPECT_EQ(game_->currentTarget, 0);
  expectIcon("pObstacle");
  EXPECT_EQ(status(), uiText("talkBusyUI"));
  EXPECT_EQ(player().alertInteractionY, -1);
  EXPECT_EQ(game_->activity, ACTWAIT) << "naming the person ends nothing";
  game_->activity = 0;
  aim(kY, kX);
  EXPECT_EQ(game_->currentTarget, 10000 + NPCZACH);
}

}  // namespace
}  // namespace sv::cursor_test
