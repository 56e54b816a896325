// The spending families: a class and its tuition, the soup kitchen, a day at
// a club bought at its desk, and the sessions behind the paid doors.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "engine/CodeSets.h"

namespace sv::testing_support {
namespace {

// Runs paid and timed activities slice by slice and compares the clock, the money, the status line
// and the face shown. A test sets the player's needs and funds, calls start(), and then advances
// with slices() or runUntilEnd(). A slice that is carried out takes a quarter of an hour, while
// one that is refused, or that ends the activity because a need or the opening hours fail, adds no
// time in the tests that check the clock. Rows share one player and one game, so flags, bag and
// balances are reset inside the loops, and closeFace() clears the previous reaction.
class ActivityStudyTest : public ActivityFixture {
 protected:
  // The base fixture is set up first, because the item data is loaded into the game it holds.
  void SetUp() override {
    ActivityFixture::SetUp();
    game_->loadItemXMLData(readAsset("xml/Item.xml"));
  }
  // Returns a reference, so tests both set and read the cash through it.
  std::int64_t& cash() { return player().moneyValue[0]; }
};

TEST_F(ActivityStudyTest, AClassRunsToTheEndOfItsPeriod) {
  Player& p = player();
  p.hour = 8;
  p.minute = 20;
  // Morale falls as the class goes on, and a class ends in boredom at 0, so it starts high enough
  // to last the whole period.
  p.morale = 1000;
  game_->classID = CLASSMARKET;
  game_->classTime = 15;
  at(BBUSINESSSCHOOL, 20, 20, NORTH);
  start(ACTATTENDCLASS);
  // Eleven slices of 15 minutes are 165 minutes, which takes 8:20 to 11:05. The twelfth tick adds
  // no time.
  EXPECT_EQ(runUntilEnd(), 12);  // 11 slices, and the tick that ends it
  EXPECT_EQ(p.hour, 11);
  EXPECT_EQ(p.minute, 5);
  EXPECT_EQ(status(), ui("aClassOK"));
  EXPECT_EQ(px(), 19);
  EXPECT_LT(p.morale, 1000);
  EXPECT_FALSE(stopButton().visible);
}

TEST_F(ActivityStudyTest, AClassEndsForBoredomTirednessOrHunger) {
  struct Case {
    const char* name;
    int morale, energy, hunger;
    const char* wantText;
    const char* wantFace;
  };
  // Each row lowers one value and keeps the others high enough, so a single cause can end the
  // class. Hunger counts downwards: 199 is hungry and 2000 is not.
  const std::vector<Case> cases = {
      {"bored", 0, 1000, 2000, "boringClass", "disappointed"},
      {"tired", 500, 99, 2000, "tired", "tired"},
      {"hungry", 500, 1000, 199, "hungry", "hungry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeFace();
    Player& p = player();
    p.hour = 14;
    p.minute = 0;
    p.morale = c.morale;
    p.energy = c.energy;
    p.hunger = c.hunger;
    game_->classTime = 30;
    // Set by hand so that finding it false afterwards shows that the ending took the schedule
    // down.
    game_->classScheduleShown = true;
    at(BLAWSCHOOL, 20, 20, NORTH);
    start(ACTATTENDCLASS);
    slices(1);
    EXPECT_EQ(game_->activity, 0);
    EXPECT_FALSE(game_->classScheduleShown);
    EXPECT_EQ(status(), ui(c.wantText));
    EXPECT_EQ(face(), c.wantFace);
    EXPECT_EQ(px(), 19);
    // The needs are tested before any time is charged, so the clock still reads 14:00.
    EXPECT_EQ(minutes(), 14 * 60);
  }
}

TEST_F(ActivityStudyTest, TheClosingHourTakesTheClassScreenDown) {
  Player& p = player();
  p.hour = 21;
  // One slice of 15 minutes from 21:45 reaches 22:00, the closing hour set below. The class then
  // ends with the general stop text and not with one of its own.
  p.minute = 45;
  p.morale = 1000;
  game_->buildingCloseHour = 22;
  game_->classTime = 60;
  game_->classScheduleShown = true;
  at(BBUSINESSSCHOOL, 20, 20, NORTH);
  start(ACTATTENDCLASS);
  slices(1);
  EXPECT_EQ(game_->activity, 0);
  EXPECT_FALSE(game_->classScheduleShown);
  EXPECT_EQ(status(), ui("stopAct"));
  EXPECT_FALSE(stopButton().visible);
}

TEST_F(ActivityStudyTest, TuitionIsPaidWholeOrNotAtAll) {
  Player& p = player();
  at(BARTSCHOOL, 20, 20, NORTH);
  p.artTuitionDue = 6000;
  // Exactly the sum due is enough: 6000 against 6000 leaves both at 0.
  cash() = 6000;
  start(ACTPAYTUITION);
  slices(1);
  EXPECT_EQ(game_->activity, 0);
  EXPECT_EQ(cash(), 0);
  EXPECT_EQ(p.artTuitionDue, 0);
  EXPECT_EQ(status(), ui("pTuitionAct"));
  EXPECT_EQ(minutes(), 9 * 60 + 15);

  closeFace();
  p.artTuitionDue = 6000;
  // One unit short, the payment is refused outright: neither the cash nor the debt changes, so no
  // part payment is taken.
  cash() = 5999;
  start(ACTPAYTUITION);
  slices(1);
  EXPECT_EQ(game_->activity, 0);
  EXPECT_EQ(cash(), 5999);
  EXPECT_EQ(p.artTuitionDue, 6000);
  EXPECT_EQ(status(), ui("poorPayTut"));
  EXPECT_EQ(face(), "disappointed");
  // Still 9:15, the time the successful payment ended at, because a refusal costs no time.
  EXPECT_EQ(minutes(), 9 * 60 + 15);
}

TEST_F(ActivityStudyTest, TheSoupKitchenServesTheDishOfTheDayOnce) {
  struct Case {
    int day;
    int dish;
  };
  // Days 4 and 5, and 6 and 7, stand on either side of a change of dish, so a limit shifted by one
  // day would show.
  const std::vector<Case> cases = {{1, ITEMEGGFRIEDRICE},
                                   {4, ITEMEGGFRIEDRICE},
                                   {5, ITEMCHICKENFRIEDRICE},
                                   {6, ITEMCHICKENFRIEDRICE},
                                   {7, ITEMBEEFFRIEDRICE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    closeFace();
    Player& p = player();
    Item& it = *game_->myItem;
    // The bag is emptied so that the dish lands in slot 0 and slot 1 can show whether a second one
    // was handed out.
    it.foodType = {};
    it.foodWeight = {};
    p.day = c.day;
    p.hour = 20;
    p.minute = 0;
    // The previous row's meal left this true, which would have the first bowl of this row refused.
    game_->soupKitchenEat = false;
    start(ACTSOUPKITCHEN);
    slices(1);
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(it.foodType[0], c.dish);
    EXPECT_GT(it.foodWeight[0], 0);
    EXPECT_TRUE(game_->soupKitchenEat);
    EXPECT_EQ(status(), ui("sKitchenAct"));
    EXPECT_EQ(minutes(), 20 * 60 + 15);
    // A second bowl the same evening is refused.
    start(ACTSOUPKITCHEN);
    slices(1);
    EXPECT_EQ(status(), ui("noSKitchen"));
    EXPECT_EQ(face(), "disappointed");
    EXPECT_EQ(it.foodType[1], 0);
  }
}

TEST_F(ActivityStudyTest, AFullBagLeavesTheBowlInThePot) {
  Item& it = *game_->myItem;
  // Every slot gets both a type and a weight, so no slot can pass for empty.
  for (std::size_t s = 0; s < it.foodType.size(); ++s) {
    it.foodType[s] = ITEMBEEFBURGER;
    it.foodWeight[s] = 100;
  }
  player().day = 2;
  player().hour = 21;
  player().minute = 0;
  start(ACTSOUPKITCHEN);
  slices(1);
  EXPECT_EQ(game_->activity, 0);
  EXPECT_FALSE(game_->soupKitchenEat);  // still owed tonight
  EXPECT_EQ(status(), ui("sKitchenFull"));
  // Being turned away with a full bag takes no time, unlike a meal, which takes 15 minutes.
  EXPECT_EQ(minutes(), 21 * 60);
  // No burger may be overwritten to make room for the dish.
  for (std::size_t s = 0; s < it.foodType.size(); ++s) EXPECT_EQ(it.foodType[s], ITEMBEEFBURGER);
}

TEST_F(ActivityStudyTest, ADayPassIsBoughtByVoucherOrCash) {
  struct Case {
    const char* name;
    int building;
    int promotion;
    std::int64_t balance, cash;
    const char* wantText;
    std::int64_t wantBalance, wantCash;
    bool wantDay;
    int minutesPassed;
  };
  // Claiming a voucher and buying the day are separate steps: the first row raises the balance
  // from 0 to 4000 but gives no day and takes no time. A balance is spent before cash, and the
  // spa's 500 covers a whole day although the cash is 0. Yoga ignores the gym promotion and looks
  // at the cash alone, where 999 is too little and 1500 leaves 500.
  const std::vector<Case> cases = {
      {"dance voucher of the day claimed only", BDANCECLUB, PROMODANCE, 0, 5000, "getVouDance", 4000, 5000, false, 0},
      {"dance paid from the balance", BDANCECLUB, 0, 4000, 5000, "dancePayV", 2000, 5000, true, 15},
      {"a small balance is used up and still buys the day", BSPA, 0, 500, 0, "spaPayV", 0, 0, true, 15},
      {"gym in cash", BGYMCLUB, 0, 0, 1000, "gymPayCash", 0, 0, true, 15},
      {"yoga takes no vouchers", BYOGACLUB, PROMOGYM, 0, 999, "poorSpend", 0, 999, false, 0},
      {"yoga in cash", BYOGACLUB, 0, 0, 1500, "yogaPayCash", 0, 500, true, 15},
      {"the cafe room in cash", BINTERNETCAFE, 0, 0, 1000, "roomPayCash", 0, 0, true, 15},
      {"the cafe room short of cash", BINTERNETCAFE, 0, 0, 999, "poorSpend", 0, 999, false, 0},
  };
  // Ties a building to its door tile and to the player fields that hold its day pass and voucher
  // balance. The member pointers let one loop check all five places; balance is null for the two
  // that keep none.
  struct Door {
    int building, y, x;
    bool Player::*flag;
    std::int64_t Player::*balance;
  };
  const Door doors[] = {{BDANCECLUB, 20, 1, &Player::danceDailyOK, &Player::promoDance},
                        {BSPA, 20, 31, &Player::spaDailyOK, &Player::promoSpa},
                        {BGYMCLUB, 25, 29, &Player::gymDailyOK, &Player::promoGym},
                        {BYOGACLUB, 25, 9, &Player::yogaDailyOK, nullptr},
                        {BINTERNETCAFE, 4, 2, &Player::roomDailyOK, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeFace();
    Player& p = player();
    const Door* d = nullptr;
    for (const Door& door : doors)
      if (door.building == c.building) d = &door;
    // A row whose building has no door entry must stop the test here, since d is dereferenced
    // below.
    ASSERT_NE(d, nullptr);
    // All passes and balances are cleared, not just the one in use, because the player carries
    // over from row to row.
    p.danceDailyOK = p.spaDailyOK = p.gymDailyOK = p.yogaDailyOK = p.roomDailyOK = false;
    p.promoDance = p.promoSpa = p.promoGym = 0;
    if (d->balance) p.*(d->balance) = c.balance;
    p.promotion = c.promotion;
    cash() = c.cash;
    p.hour = 10;
    p.minute = 0;
    at(c.building, 10, 10, SOUTH);
    // The door starts as tile 500, so 512 afterwards can come only from this purchase.
    map().tileMapLayer2[d->y][d->x] = 500;
    // Put back in each row, because a paid visit to the cafe sets it to 0.
    game_->buildingOpenHour = 8;
    start(ACTPAYDAILYACCESS);
    slices(1);
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(status(), ui(c.wantText));
    if (d->balance) {
      EXPECT_EQ(p.*(d->balance), c.wantBalance);
    }
    EXPECT_EQ(cash(), c.wantCash);
    EXPECT_EQ(p.*(d->flag), c.wantDay);
    EXPECT_EQ(map().tileMapLayer2[d->y][d->x], c.wantDay ? 512 : 500);
    EXPECT_EQ(minutes(), 10 * 60 + c.minutesPassed);
    if (std::string(c.wantText) == "poorSpend") {
      EXPECT_EQ(face(), "disappointed");
    }
    // Only a paid visit sets the cafe's opening hour aside.
    if (c.building == BINTERNETCAFE) {
      EXPECT_EQ(game_->buildingOpenHour, c.wantDay ? 0 : 8);
    }
  }
}

TEST_F(ActivityStudyTest, ClubSessionsRunUntilATestFails) {
  struct Case {
    const char* name;
    int act;
    int building;
    int hour, energy, hunger;
    bool dayBought;
    const char* wantText;
    // Text that follows the looked-up message. The two opening-hours rows add the hour itself, so
    // 8 reads " 8:00 am." and 22 reads " 10:00 pm.".
    const char* wantSuffix;
    const char* wantFace;
    int wantX, wantFacing;
  };
  // Where the player ends up depends on the cause as well as on the activity. At the gym, hunger
  // or a missing day pass moves the player west to column 9, while closing time leaves the player
  // on column 10. Hour 22 already counts as closed when the closing hour is 22.
  const std::vector<Case> cases = {
      {"tired dancer stays where she danced", ACTDANCE, BDANCECLUB, 21, 99, 2000, true, "tired", "", "tired", 10,
       SOUTH},
      {"tired yoga gets off the mat facing north", ACTYOGASESSION, BYOGACLUB, 10, 99, 2000, true, "tired", "", "tired",
       9, NORTH},
      {"hungry at the gym", ACTEXERCISEGYM, BGYMCLUB, 10, 1000, 199, true, "hungry", "", "hungry", 9, SOUTH},
      {"massage before opening", ACTMASSAGE, BSPA, 7, 1000, 2000, true, "buildingC1", " 8:00 am.", "disappointed", 10,
       SOUTH},
      {"gym after closing", ACTEXERCISEGYM, BGYMCLUB, 22, 1000, 2000, true, "buildingC2", " 10:00 pm.", "disappointed",
       10, SOUTH},
      {"no day bought", ACTEXERCISEGYM, BGYMCLUB, 10, 1000, 2000, false, "noDayPass", "", "disappointed", 9, SOUTH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeFace();
    Player& p = player();
    p.hour = c.hour;
    p.minute = 0;
    p.energy = c.energy;
    p.hunger = c.hunger;
    // All four passes share the row's value, so the row need not say which one its building reads.
    p.danceDailyOK = p.spaDailyOK = p.gymDailyOK = p.yogaDailyOK = c.dayBought;
    game_->buildingOpenHour = 8;
    game_->buildingCloseHour = 22;
    at(c.building, 10, 10, SOUTH);
    start(c.act, 0, ANIMDANCE1);
    slices(1);
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(status(), ui(c.wantText) + c.wantSuffix);
    EXPECT_EQ(face(), c.wantFace);
    EXPECT_EQ(px(), c.wantX);
    EXPECT_EQ(map().direction[0], c.wantFacing);
    EXPECT_FALSE(stopButton().visible);
    // The clock has not moved, so the failing test comes before the slice is charged.
    EXPECT_EQ(minutes(), c.hour * 60);
  }
}

TEST_F(ActivityStudyTest, ASessionRaisesMoraleExceptAtTheGym) {
  for (const int act : {ACTDANCE, ACTMASSAGE, ACTYOGASESSION, ACTEXERCISEGYM}) {
    SCOPED_TRACE(act);
    Player& p = player();
    p.hour = 10;
    p.minute = 0;
    p.morale = 100;
    // With every pass held, no session can end for want of one, and the morale is what differs
    // between them.
    p.spaDailyOK = p.gymDailyOK = p.yogaDailyOK = p.danceDailyOK = true;
    const int building = act == ACTDANCE         ? BDANCECLUB
                         : act == ACTMASSAGE     ? BSPA
                         : act == ACTYOGASESSION ? BYOGACLUB
                                                 : BGYMCLUB;
    at(building, 10, 10, SOUTH);
    start(act, 0, ANIMDANCE1);
    // Two slices take the clock from 10:00 to 10:30 and leave the session running, so the status
    // is the activity's own text and not an ending.
    slices(2);
    EXPECT_EQ(game_->activity, act);
    EXPECT_EQ(minutes(), 10 * 60 + 30);
    const char* text = act == ACTDANCE         ? "danceAct"
                       : act == ACTMASSAGE     ? "massageAct"
                       : act == ACTYOGASESSION ? "exerYogaAct"
                                               : "gymAct";
    EXPECT_EQ(status(), ui(text));
    // The gym must leave morale at exactly 100, so a gain applied to all sessions alike would fail
    // here.
    if (act == ACTEXERCISEGYM)
      EXPECT_EQ(p.morale, 100);
    else
      EXPECT_GT(p.morale, 100);
    // The session is still running at this point and is ended by hand before the next one starts.
    game_->activity = 0;
  }
}

}  // namespace
}  // namespace sv::testing_support
