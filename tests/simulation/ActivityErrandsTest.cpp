// The one-slice errands: fuel at the pump, the boards, the voucher, the jerry
// can, the lottery and the sale of the ridden vehicle.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "dialog/Dialog.h"
#include "platform/core/Random.h"

namespace sv::testing_support {
namespace {

// Runs each errand through the game itself: a test sets the player, map and items, calls start
// with an activity, then either runs it to its end or runs a single slice to look at the state in
// between. The helpers fix what would otherwise vary, namely the random draw, the free consumable
// slots and a talk left open. Money is in cents throughout.
class ActivityErrandsTest : public ActivityFixture {
 protected:
  // The base set-up has to come first, because game_ is used right after it. Emptying the
  // consumables makes slot 0 the first free one, which the fuel can checks rely on.
  void SetUp() override {
    ActivityFixture::SetUp();
    game_->loadItemXMLData(readAsset("xml/Item.xml"));
    game_->loadLayoutXMLData(readAsset("xml/Layout.xml"));
    item().consumeType.fill(0);
    item().consumeWeight.fill(0);
  }

  Item& item() { return *game_->myItem; }

  // Seeds the random source so that its next draw, scaled by n, is `want`.
  void nextDraw(int n, int want) {
    // Tries each seed on a throwaway generator and reseeds the real one with the first that fits,
    // so the real one repeats that draw. Only the first draw after this call is fixed, so it
    // belongs directly before the errand. For n = 110 and want = 8 the errand's 1-110 draw is 9.
    for (std::uint64_t seed = 1; seed < 200000; ++seed) {
      Random peek(seed);
      if (static_cast<int>(peek.next() * n) == want) {
        runtime_->random.reseed(seed);
        return;
      }
    }
    // FAIL returns from this helper only; the calling test is marked failed but carries on.
    FAIL() << "no seed draws " << want << " of " << n;
  }

  // Leaves no slot empty, so there is nowhere to put a new item.
  void fillConsumables(int code) {
    for (std::size_t s = 0; s < item().consumeType.size(); ++s) {
      item().consumeType[s] = code;
      item().consumeWeight[s] = 100;
    }
  }

  // Also works with no talk open. Tests call it between talks, since an open one would satisfy the
  // next check for a dialog panel and stops a lottery ticket from being sold.
  void closeTalk() {
    if (game_->dialogPanel) game_->exitDialog();
    game_->dialogPanel.reset();
    game_->panel = DASHBOARDPANEL;
  }
};

TEST_F(ActivityErrandsTest, RefuelAtThePump) {
  struct Case {
    const char* name;
    int vehicle;  // 0 on foot
    int tank;
    int economy;
    int hour;
    std::int64_t cash;
    bool consumablesFull;
    std::int64_t price;  // 0: refused
    std::string text;
    std::string face;
    bool stopShown;
  };
  // At economy 100 ten units cost a cent: a scooter missing 5000 - 1200 = 3800 units pays 380.
  // Economy 160 lifts a 5000-unit can from 500 to 800. A tank fill costs at least 100, so 3
  // missing units cost 100. That minimum is also checked before the full tank is noticed, so 99
  // cents at a full tank gives the poor message.
  const std::vector<Case> cases = {
      {"a scooter topped up", TRANSSCOOTER, 1200, 100, 9, 1000, false, 380, "rScooRFuel", "", true},
      {"a sedan filled from dry", TRANSSEDANCAR, 0, 100, 9, 10000, false, 6000, "rSedCarRFuel", "", true},
      {"a can on foot in a boom", 0, 0, 160, 9, 1000, false, 800, "gasBought", "", false},
      {"three units short cost a dollar", TRANSSMALLCAR, 39997, 100, 9, 1000, false, 100, "rSmaCarRFuel", "", true},
      {"before six", 0, 0, 100, 5, 1000, false, 0, "petrolC1", "disappointed", false},
      {"before six while driving", TRANSSCOOTER, 0, 100, 5, 1000, false, 0, "petrolC1", "disappointed", true},
      {"too little cash", 0, 0, 100, 9, 499, false, 0, "poorRefuel", "disappointed", false},
      {"a full tank", TRANSLUXURYCAR, 80000, 100, 9, 1000, false, 0, "refuelFull", "", true},
      {"a full tank and under a dollar", TRANSSCOOTER, 5000, 100, 9, 99, false, 0, "poorRefuel", "disappointed", true},
      {"nowhere to carry a can", 0, 0, 100, 9, 1000, true, 0, "gasNoRoom", "disappointed", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one game, and most expect no face, so one left by an earlier refusal has to
    // go first.
    closeFace();
    Player& p = player();
    p.vehicleUsed = c.vehicle;
    // Every tank gets the same level, so the vehicle in use alone decides which capacity the price
    // is worked out from.
    p.scooterFuel = p.smallCarFuel = p.sedanCarFuel = p.luxuryCarFuel = c.tank;
    p.economy = c.economy;
    p.hour = c.hour;
    p.minute = 0;
    p.moneyValue[0] = c.cash;
    item().consumeType.fill(0);
    item().consumeWeight.fill(0);
    if (c.consumablesFull) fillConsumables(ITEMRAWBEETLE);
    const int before = minutes();
    const int money = sound().count("MoneySound");
    start(ACTREFUEL);
    EXPECT_EQ(runUntilEnd(), 1);
    // The opening hour is set whether the sale goes through or not; the refusal text below builds
    // its 6:00 am from the same hour.
    EXPECT_EQ(game_->buildingOpenHour, 6);
    EXPECT_EQ(p.moneyValue[0], c.cash - c.price);
    EXPECT_EQ(minutes() - before, c.price > 0 ? 15 : 0);
    EXPECT_EQ(sound().count("MoneySound") - money, c.price > 0 ? 1 : 0);
    EXPECT_EQ(stopButton().visible, c.stopShown);
    EXPECT_EQ(face(), c.face);
    std::string want = ui(c.text);
    // The number at the end is the full tank in thousands of units, not the amount added: the
    // small car that took 3 units still reports 40.
    if (c.text == "petrolC1") want += " 6:00 am.";
    if (c.price > 0 && c.vehicle == TRANSSCOOTER) want += " 5.";
    if (c.price > 0 && c.vehicle == TRANSSMALLCAR) want += " 40.";
    if (c.price > 0 && c.vehicle == TRANSSEDANCAR) want += " 60.";
    EXPECT_EQ(status(), want);
    if (c.price > 0 && c.vehicle == 0) {
      EXPECT_EQ(item().consumeType[0], ITEMGASOLINE);
      EXPECT_EQ(item().consumeWeight[0], 5000);
    }
    // A refused can must not overwrite anything already carried.
    if (c.consumablesFull) {
      for (std::size_t s = 0; s < item().consumeType.size(); ++s) EXPECT_EQ(item().consumeType[s], ITEMRAWBEETLE);
    }
  }
}

TEST_F(ActivityErrandsTest, TheJobBoardPicksANoticeByDrawAndAcquaintance) {
  struct Case {
    const char* name;
    int draw;  // 1-110
    bool everyoneMet;
    int year;
    int markQuest;
    int notice;
    const char* text;
  };
  // Each notice belongs to a range of draws and to the person who posts it. When that person is
  // not met, or Mark's quest is below 6 in the later year, the draw falls back to the cat, which
  // also holds 100 to 110. Draw 12 in 2005 thus gives the cat at quest 5 and the glass at quest 6,
  // while in 2004 Mark's metal needs no quest progress.
  const std::vector<Case> cases = {
      {"Luz's eel", 1, true, 2004, 0, NOTICEEEL, "noticeLuz"},
      {"Luz's skewers", 9, true, 2004, 0, NOTICESKEWER, "noticeLuz"},
      {"Luz not met", 5, false, 2004, 0, NOTICECAT, "noticeKat"},
      {"Mark later with his story short", 12, true, 2005, 5, NOTICECAT, "noticeKat"},
      {"Mark later with his story on", 12, true, 2005, 6, NOTICEGLASS, "noticeMark"},
      {"Mark's metal in the first year", 15, true, 2004, 0, NOTICEMETAL, "noticeMark"},
      {"Zue's last", 69, true, 2004, 0, NOTICEEVER, "noticeZue"},
      {"Alli's chicken", 74, true, 2004, 0, NOTICECHICKEN, "noticeAll"},
      {"Ryuku's aluminium", 99, true, 2004, 0, NOTICEALUMINIUM, "noticeRyu"},
      {"the cat at 100", 100, true, 2004, 0, NOTICECAT, "noticeKat"},
      {"the cat at 110", 110, true, 2004, 0, NOTICECAT, "noticeKat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player& p = player();
    p.NPCPerception.fill(c.everyoneMet ? 1 : 0);
    p.year = c.year;
    // Quest progress is indexed by the character's number less one.
    p.NPCQuest[NPCMARK - 1] = c.markQuest;
    // A notice left from the previous case would stop the board from drawing, as the next test
    // shows.
    p.noticeBoard = 0;
    p.hour = 10;
    p.minute = 0;
    const int correct = sound().count("CorrectSound");
    // The table counts draws from 1, but the scaled random value runs from 0 to 109.
    nextDraw(110, c.draw - 1);
    start(ACTNOTICEBOARD);
    EXPECT_EQ(runUntilEnd(), 1);
    EXPECT_EQ(p.noticeBoard, c.notice);
    EXPECT_EQ(status(), ui(c.text));
    EXPECT_EQ(minutes(), 10 * 60 + 15);
    EXPECT_EQ(sound().count("CorrectSound"), correct + 1);
  }
}

// A notice a day: once today's is drawn (or its errand done), the board draws
// no other and the look costs nothing.
TEST_F(ActivityErrandsTest, ABoardWhoseNoticeIsTakenDrawsNoOtherAndCostsNothing) {
  for (const int taken : {NOTICECAT, NOTICEEGG, NOTICEGOLD, 100}) {
    SCOPED_TRACE(taken);
    Player& p = player();
    p.NPCPerception.fill(1);
    p.year = 2004;
    p.noticeBoard = taken;
    p.hour = 10;
    p.minute = 0;
    // Known levels, so that even a small cost of looking would show below.
    p.energy = p.hunger = p.hygiene = 800;
    const int correct = sound().count("CorrectSound");
    // On an empty board these draws give the eel, the chicken and the cat, so a board that still
    // drew would change its notice in at least two of the three looks.
    for (int draw : {1, 74, 110}) {
      nextDraw(110, draw - 1);
      start(ACTNOTICEBOARD);
      EXPECT_EQ(runUntilEnd(), 1);
      EXPECT_EQ(p.noticeBoard, taken);
      EXPECT_EQ(status(), ui("noticeNoUI"));
    }
    // Checked after all three looks, so a charge for any of them would show.
    EXPECT_EQ(minutes(), 10 * 60);
    EXPECT_EQ(p.energy, 800);
    EXPECT_EQ(p.hunger, 800);
    EXPECT_EQ(p.hygiene, 800);
    EXPECT_EQ(sound().count("CorrectSound"), correct);
  }
}

TEST_F(ActivityErrandsTest, OutdoorBoardsAndMuseumOrdersOpenTheirTalk) {
  at(SVPARK, 20, 20, SOUTH);
  start(ACTNOTICEBOARD);
  // One slice opens the talk; the errand is not run to its end, because the checks need the panel
  // still there.
  game_->runActivityTimeSlice();
  ASSERT_TRUE(game_->dialogPanel);
  EXPECT_EQ(game_->dialogPanel->myString, "sPark");
  EXPECT_EQ(game_->NPCIDDialog, NPCINFO);
  EXPECT_EQ(minutes(), 9 * 60 + 15);
  closeTalk();

  at(UMUSEUM, 20, 20, SOUTH);
  game_->targetTileY = 19;
  game_->targetTileX = 20;
  // In the museum the targeted tile chooses the talk: tile 895 on the second layer, indexed row
  // first, leads to the third order.
  map().tileMapLayer2[19][20] = 895;
  start(ACTNOTICEBOARD);
  game_->runActivityTimeSlice();
  ASSERT_TRUE(game_->dialogPanel);
  EXPECT_EQ(game_->dialogPanel->myString, "sOrder3");
  closeTalk();

  // A district with no board scene ends the errand, free.
  at(SVSUBURB, 20, 20, SOUTH);
  const int before = minutes();
  start(ACTNOTICEBOARD);
  EXPECT_EQ(runUntilEnd(), 1);
  EXPECT_FALSE(game_->dialogPanel);
  EXPECT_EQ(minutes(), before);
}

TEST_F(ActivityErrandsTest, ClaimingTheVoucherOfTheDay) {
  struct Case {
    int promotion;
    std::int64_t Player::*balance;
    std::int64_t cents;
    const char* text;
  };
  // Each promotion has its own balance, reached through a member pointer. The balance starts at
  // 300 to show that a voucher adds to it: the night voucher makes 2300.
  const std::vector<Case> cases = {
      {PROMONIGHT, &Player::promoNight, 2000, "getVouNight"},
      {PROMOCLOTH, &Player::promoCloth, 5000, "getVouCloth"},
      {PROMOJEWELLERY, &Player::promoJewellery, 10000, "getVouJewel"},
      {PROMOCINEMA, &Player::promoCinema, 2000, "getVouCin"},
      {PROMOTHEATER, &Player::promoTheater, 4000, "getVouThe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Player& p = player();
    p.promotion = c.promotion;
    p.*(c.balance) = 300;
    const int money = sound().count("MoneySound");
    const int before = minutes();
    start(ACTCLAIMVOUCHER);
    EXPECT_EQ(runUntilEnd(), 1);
    EXPECT_EQ(p.*(c.balance), 300 + c.cents);
    // Claiming uses the promotion up, so each case has to set it again.
    EXPECT_EQ(p.promotion, 0);
    EXPECT_EQ(status(), ui(c.text));
    EXPECT_EQ(minutes() - before, 15);
    EXPECT_EQ(sound().count("MoneySound"), money + 1);
  }
  // A balance at the top stays there.
  player().promotion = PROMOJEWELLERY;
  // Adding 10000 here would overflow the signed 64-bit balance, so the sum has to be capped at the
  // maximum.
  player().promoJewellery = std::numeric_limits<std::int64_t>::max() - 5;
  start(ACTCLAIMVOUCHER);
  runUntilEnd();
  EXPECT_EQ(player().promoJewellery, std::numeric_limits<std::int64_t>::max());
}

TEST_F(ActivityErrandsTest, PouringAJerryCan) {
  struct Case {
    const char* name;
    int act;
    std::int32_t Player::*tank;
    int capacity;
    int can;
    int tankAfter;
    int canAfter;  // 0: the slot is emptied
  };
  // A pour moves only what the tank can take: 10000 units into an empty scooter fill its 5000 and
  // leave 5000 in the slot. A can poured out completely clears both the type and the weight.
  const std::vector<Case> cases = {
      {"a can into an empty small car", ACTJERRYSMALL, &Player::smallCarFuel, 40000, 5000, 5000, 0},
      {"a can fills an empty scooter exactly", ACTJERRYSCOO, &Player::scooterFuel, 5000, 5000, 5000, 0},
      {"two cans into a scooter keep one", ACTJERRYSCOO, &Player::scooterFuel, 5000, 10000, 5000, 5000},
      {"a can into a luxury car", ACTJERRYLUXURY, &Player::luxuryCarFuel, 80000, 5000, 5000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player& p = player();
    p.*(c.tank) = 0;
    item().consumeType.fill(0);
    item().consumeWeight.fill(0);
    // The first can sits in slot 2 behind another item, so the errand has to search for it and
    // leave slot 0 alone.
    item().consumeType[0] = ITEMRAWBEETLE;
    item().consumeWeight[0] = 30;
    item().consumeType[2] = ITEMGASOLINE;
    item().consumeWeight[2] = c.can;
    item().consumeType[5] = ITEMGASOLINE;  // only the first can is used
    item().consumeWeight[5] = 5000;
    const int before = minutes();
    start(c.act);
    EXPECT_EQ(runUntilEnd(), 1);
    EXPECT_EQ(p.*(c.tank), c.tankAfter);
    EXPECT_EQ(item().consumeType[2], c.canAfter == 0 ? 0 : ITEMGASOLINE);
    EXPECT_EQ(item().consumeWeight[2], c.canAfter);
    EXPECT_EQ(item().consumeWeight[5], 5000);
    EXPECT_EQ(item().consumeType[0], ITEMRAWBEETLE);
    EXPECT_EQ(status(), ui("jerryAct"));
    EXPECT_EQ(minutes() - before, 15);
    // With the tank checked above against the same number, this bounds the poured fuel by the
    // vehicle's capacity.
    EXPECT_LE(c.tankAfter, c.capacity);
  }
}

TEST_F(ActivityErrandsTest, TheLotteryPaysBeforeTheSceneTellsIt) {
  struct Case {
    int draw;  // 1-100
    std::int64_t change;
    const char* cue;
  };
  // The change is the prize less the 500 ticket: a prize of 100 gives -400, 500 breaks even, 5000
  // gives 4500 and 20000 gives 19500. The draws are the two ends of each prize's range, so a limit
  // moved by one fails.
  const std::vector<Case> cases = {
      {1, -500, "sLott0"},     {24, -500, "sLott0"},     {25, -400, "sLott1"},  {74, -400, "sLott1"},
      {75, 0, "sLott5"},       {94, 0, "sLott5"},        {95, 4500, "sLott50"}, {98, 4500, "sLott50"},
      {99, 19500, "sLott200"}, {100, 19500, "sLott200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    closeTalk();
    Player& p = player();
    p.moneyValue[0] = 1000;
    nextDraw(100, c.draw - 1);
    start(ACTLOTTERY);
    // After a single slice the talk is still open, yet the ticket and the prize are already
    // settled.
    game_->runActivityTimeSlice();
    EXPECT_EQ(p.moneyValue[0], 1000 + c.change);
    ASSERT_TRUE(game_->dialogPanel);
    EXPECT_EQ(game_->dialogPanel->myString, c.cue);
    EXPECT_EQ(game_->NPCIDDialog, NPCRANDOM);
  }
  closeTalk();

  // The top prize on a fortune near the top stops at the top.
  player().moneyValue[0] = std::numeric_limits<std::int64_t>::max() - 100;
  nextDraw(100, 99);
  start(ACTLOTTERY);
  game_->runActivityTimeSlice();
  EXPECT_EQ(player().moneyValue[0], std::numeric_limits<std::int64_t>::max());
  closeTalk();

  // While a talk is open no ticket is sold.
  at(SVSTAR, 20, 20, SOUTH);
  // Opens the board's talk directly; the lottery must then neither take money nor replace that
  // talk.
  game_->runNoticeBoardTalk();
  ASSERT_TRUE(game_->dialogPanel);
  player().moneyValue[0] = 1000;
  start(ACTLOTTERY);
  EXPECT_EQ(runUntilEnd(), 1);
  EXPECT_EQ(player().moneyValue[0], 1000);
  EXPECT_EQ(game_->dialogPanel->myString, "sStar");
  closeTalk();

  // Short of a ticket: refused, no time.
  player().moneyValue[0] = 499;
  const int before = minutes();
  start(ACTLOTTERY);
  EXPECT_EQ(runUntilEnd(), 1);
  EXPECT_FALSE(game_->dialogPanel);
  EXPECT_EQ(player().moneyValue[0], 499);
  EXPECT_EQ(minutes(), before);
  EXPECT_EQ(status(), ui("poorLottery"));
  EXPECT_EQ(face(), "disappointed");
}

// The scooter is recorded in several places: its slot, its parked position, the vehicle in use, a
// creature on the map and that creature's tile on layer 4. Selling has to clear them all, or part
// of the scooter would outlast the sale.
TEST_F(ActivityErrandsTest, SellingTheRiddenVehicleSellsThatOneOnly) {
  Player& p = player();
  at(SVSTAR, 20, 20, EAST);
  p.vehicleUsed = TRANSSCOOTER;
  p.scooterSector = SVSTAR;
  p.scooterY = 20;
  p.scooterX = 20;
  p.scooterDirection = EAST;
  p.vehicleType[0] = ITEMSCOOTER;
  p.vehicleValue[0] = 250;
  p.vehicleType[1] = ITEMSMALLCAR;
  p.vehicleValue[1] = 900000;
  // It matches slot 0 in type and value, so only stopping after the first match keeps it.
  p.vehicleType[3] = ITEMSCOOTER;  // a second scooter stays
  p.vehicleValue[3] = 250;
  map().creatureID[4] = NPCMIRROR1;
  map().creatureTileY[4] = 20;
  map().creatureTileX[4] = 19;
  map().direction[4] = EAST;
  // The creature list and layer 4 both hold the creature, at row 20, column 19, and have to agree.
  map().tileMapLayer4[20][19] = NPCMIRROR1;
  map().action[0] = 7;
  p.moneyValue[0] = 1000;
  // Differs from the slot's value of 250, so the 1150 below proves that the agreed price is paid.
  game_->transportSellPrice = 150;
  const int money = sound().count("MoneySound");
  start(ACTSELLTRANSPORT);
  EXPECT_EQ(runUntilEnd(), 1);
  EXPECT_EQ(p.vehicleType[0], 0);
  EXPECT_EQ(p.vehicleValue[0], 0);
  EXPECT_EQ(p.vehicleType[3], ITEMSCOOTER);
  EXPECT_EQ(p.vehicleValue[3], 250);
  EXPECT_EQ(p.vehicleType[1], ITEMSMALLCAR);
  EXPECT_EQ(p.moneyValue[0], 1150);
  EXPECT_EQ(status(), ui("sScooAct") + "1.50!");
  EXPECT_EQ(p.vehicleUsed, 0);
  EXPECT_EQ(p.scooterSector, 0);
  EXPECT_EQ(p.scooterY, 0);
  EXPECT_EQ(p.scooterX, 0);
  EXPECT_EQ(p.scooterDirection, 0);
  EXPECT_EQ(map().creatureID[4], 0);
  EXPECT_EQ(map().tileMapLayer4[20][19], 0);
  EXPECT_EQ(map().action[0], 0);
  EXPECT_FALSE(stopButton().visible);
  EXPECT_EQ(sound().count("MoneySound"), money + 1);
  EXPECT_EQ(minutes(), 9 * 60 + 15);
}

TEST_F(ActivityErrandsTest, AnErrandDoneOnTheLastOfTheEnergyStandsAndTheFaintToo) {
  Player& p = player();
  // Too little for the errand's 15 minutes, so the player faints in the same slice that completes
  // the purchase.
  p.energy = 5;
  p.moneyValue[0] = 1000;
  start(ACTREFUEL);
  game_->runActivityTimeSlice();
  EXPECT_EQ(p.moneyValue[0], 500);
  EXPECT_EQ(game_->myItem->consumeType[0], ITEMGASOLINE);
  EXPECT_EQ(game_->activity, ACTFAINTED);
  // The faint comes after the errand's effect, and its message must not be replaced by the
  // errand's own.
  EXPECT_NE(status(), ui("gasBought"));

  // Lowered again so that the second errand brings on its own faint.
  p.energy = 5;
  p.promotion = PROMOCINEMA;
  p.promoCinema = 0;
  start(ACTCLAIMVOUCHER);
  game_->runActivityTimeSlice();
  EXPECT_EQ(p.promoCinema, 2000);
  EXPECT_EQ(p.promotion, 0);
  EXPECT_EQ(game_->activity, ACTFAINTED);
  EXPECT_NE(status(), ui("getVouCin"));
}

}  // namespace
}  // namespace sv::testing_support
