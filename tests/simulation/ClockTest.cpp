/*
 * Moves the game clock and checks what changes with it: the carries of the calendar, the clock
 * texts, the daily and weekly steps, rain, light, and the opening and closing of buildings. A
 * typical test sets the state, places the clock just short of a boundary, calls advanceTime and
 * reads the player, the map or the dashboard. At 23:50, for example, a call with 15 crosses
 * midnight. Random results are pinned by reseeding the generator right before the call, since any
 * draw in between would shift the ones that follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace sv::testing_support {
namespace {

class ClockTest : public SimFixture {
 protected:
  // Writes the five fields directly and runs none of the hourly or daily steps. A test can
  // therefore stand right before a boundary without having set anything off.
  void setClock(int year, int month, int day, int hour, int minute) {
    Player& p = player();
    p.year = year;
    p.month = month;
    p.day = day;
    p.hour = hour;
    p.minute = minute;
  }
};

// ---- Carries ----

struct Carry {
  // The starting date and time, followed by the minutes to add. The next line holds the date and
  // time expected after one call.
  int y, m, d, h, min, advance;
  int ey, em, ed, eh, emin;
};

// A month has seven days here, so day 7 at 23:55 plus 15 minutes gives day 1 of the next month at
// 0:10. From December 7 the same carry also raises the year.
TEST_F(ClockTest, MinutesCarryIntoHoursDaysMonthsAndYears) {
  const std::vector<Carry> cases = {
      {2004, 1, 1, 9, 0, 15, 2004, 1, 1, 9, 15},    {2004, 1, 1, 9, 59, 1, 2004, 1, 1, 10, 0},
      {2004, 1, 1, 10, 45, 60, 2004, 1, 1, 11, 45}, {2004, 1, 3, 23, 50, 15, 2004, 1, 4, 0, 5},
      {2004, 1, 7, 23, 55, 15, 2004, 2, 1, 0, 10},  {2004, 12, 7, 23, 59, 1, 2005, 1, 1, 0, 0},
      {2006, 5, 6, 23, 45, 15, 2006, 5, 7, 0, 0},
  };
  for (const Carry& c : cases) {
    setClock(c.y, c.m, c.d, c.h, c.min);
    game_->advanceTime(c.advance);
    const Player& p = player();
    EXPECT_EQ((std::vector<int>{p.year, p.month, p.day, p.hour, p.minute}),
              (std::vector<int>{c.ey, c.em, c.ed, c.eh, c.emin}))
        << "from " << c.m << "/" << c.d << " " << c.h << ":" << c.min << " + " << c.advance;
  }
}

// A sickness loses one unit for each call that reaches a new hour. A full 60 minutes from 10:45
// ends at 11:45 and counts once, and the 14 minutes up to 11:59 count not at all.
TEST_F(ClockTest, OneCallRunsTheHourlyStepsOnceForTheHourReached) {
  player().sicknessPeriod = 5;
  setClock(2004, 1, 1, 10, 45);
  game_->advanceTime(60);
  EXPECT_EQ(player().sicknessPeriod, 4);
  game_->advanceTime(14);  // 11:59: no hour crossed
  EXPECT_EQ(player().sicknessPeriod, 4);
}

// Zero and negative amounts are refused with a log line and leave even the herbal period
// untouched. A request for 600 minutes is cut to 60, so 9:30 becomes 10:30 and not 19:30.
TEST_F(ClockTest, TimeOutsideOneToSixtyMinutesIsRefusedOrCut) {
  log::Capture capture;
  setClock(2004, 1, 1, 9, 30);
  player().chemPeriod = 180;
  game_->advanceTime(0);
  game_->advanceTime(-20);
  EXPECT_EQ(player().hour, 9);
  EXPECT_EQ(player().minute, 30);
  EXPECT_EQ(player().chemPeriod, 180);
  game_->advanceTime(600);
  EXPECT_EQ(player().hour, 10);
  EXPECT_EQ(player().minute, 30);
  EXPECT_TRUE(capture.contains("no time passes"));
}

// Each call takes 15 off the period, whether it lasts 1 minute or 15. Eleven calls leave 180 - 165
// = 15, and the twelfth reaches 0 and clears the effect with it.
TEST_F(ClockTest, HerbalEffectLastsANumberOfCallsWhateverTheirLength) {
  player().chemID = CHEMCRIMSON;
  player().chemPeriod = 180;
  for (int call = 1; call <= 11; ++call) game_->advanceTime(call % 2 ? 1 : 15);
  EXPECT_EQ(player().chemID, CHEMCRIMSON);
  EXPECT_EQ(player().chemPeriod, 15);
  game_->advanceTime(1);
  EXPECT_EQ(player().chemID, 0);
  EXPECT_EQ(player().chemPeriod, 0);
}

// ---- Clock texts ----

struct TimeText {
  int hour, minute;
  const char* time;
  const char* hourText;
};

// Hours 0 and 12 both read 12, one as am and the other as pm, and 13 becomes 1. Besides the
// dashboard text, the whole time is left in tempString3 and the bare hour in tempString2.
TEST_F(ClockTest, WriteTimeShowsTheTwelveHourClock) {
  showDashboard();
  const std::vector<TimeText> cases = {{0, 5, "12:05 am", "12"},  {9, 0, "9:00 am", "9"},  {11, 59, "11:59 am", "11"},
                                       {12, 0, "12:00 pm", "12"}, {13, 7, "1:07 pm", "1"}, {18, 45, "6:45 pm", "6"}};
  for (const TimeText& c : cases) {
    player().hour = c.hour;
    player().minute = c.minute;
    game_->writeTime();
    EXPECT_EQ(text(game_->dashboardPanel, "timeText"), c.time);
    EXPECT_EQ(game_->tempString3, c.time);
    EXPECT_EQ(game_->tempString2, c.hourText);
  }
}

TEST_F(ClockTest, WriteTimeShowsTheDateOnlyOnTheDashboardScreens) {
  showDashboard();
  setClock(2005, 12, 7, 23, 50);
  game_->writeTime();
  EXPECT_EQ(text(game_->dashboardPanel, "dayText"), "Sun");
  EXPECT_EQ(text(game_->dashboardPanel, "monthText"), "Dec");
  EXPECT_EQ(text(game_->dashboardPanel, "yearText"), "2005");
  EXPECT_EQ(game_->tempString1, "Dec");

  // March 2 would read Tue. The day text still shows Sun afterwards, which proves that the date
  // was left alone under the popup.
  setClock(2006, 3, 2, 8, 0);
  game_->panel = EXPRESSIONPANEL;  // the time shows under the popup, the date does not change
  game_->writeTime();
  EXPECT_EQ(text(game_->dashboardPanel, "timeText"), "8:00 am");
  EXPECT_EQ(text(game_->dashboardPanel, "dayText"), "Sun");

  game_->panel = MAPPANEL;  // nothing shown, the results still left
  player().hour = 14;
  game_->writeTime();
  EXPECT_EQ(text(game_->dashboardPanel, "timeText"), "8:00 am");
  EXPECT_EQ(game_->tempString3, "2:00 pm");
  EXPECT_EQ(game_->tempString1, "Mar");
}

// No call to writeTime is made here, so the new texts can only come from advanceTime itself. They
// show the state after the carry: day 4 at 0:05.
TEST_F(ClockTest, AdvanceTimeEndsByWritingTheNewTime) {
  showDashboard();
  setClock(2004, 1, 3, 23, 50);
  game_->advanceTime(15);
  EXPECT_EQ(text(game_->dashboardPanel, "timeText"), "12:05 am");
  EXPECT_EQ(text(game_->dashboardPanel, "dayText"), "Thu");
}

TEST_F(ClockTest, DamagedCalendarShowsNoNamesInsteadOfCrashing) {
  showDashboard();
  // Month 0 and day 9 both lie outside the name tables, and they must give empty texts and not a
  // read past the ends.
  setClock(2004, 0, 9, 10, 0);
  game_->writeTime();
  EXPECT_EQ(text(game_->dashboardPanel, "monthText"), "");
  EXPECT_EQ(text(game_->dashboardPanel, "dayText"), "");
}

// Each home leads to an id in the text list, and having no home leads to an id of its own. The
// apartment is left out of this small list on purpose, to show what a missing text does.
TEST_F(ClockTest, WriteHomeNamesTheHomeOnTheStatisticsScreen) {
  game_->loadJournalXMLData(
      "<JournalList><UI><ID>hFlat</ID><text>Old town flat</text></UI>"
      "<UI><ID>hCondo</ID><text>Downtown condo</text></UI>"
      "<UI><ID>homeless</ID><text>No fixed abode</text></UI></JournalList>");
  auto stats = std::make_shared<DisplayObject>();
  addText(*stats, "homeText");
  game_->statisticPanel = stats;
  struct Case {
    int home;
    const char* line;
  };
  for (const Case& c : {Case{BFLATOLDA, "Old town flat"}, Case{BCONDOMINIUM, "Downtown condo"},
                        Case{0, "No fixed abode"}, Case{BAPARTMENT, ""}}) {
    // Fills the shared result string with a wrong word. If the lookup did not clear it, the home
    // without a text would show this word.
    game_->tempString1 = "stale";
    player().home = c.home;
    game_->writeHome();
    EXPECT_EQ(text(stats, "homeText"), c.line) << c.home;  // a text the list lacks shows empty
  }
}

// ---- Order of the steps ----

// The rain roll of hour 24 draws before the new day's voucher, which draws
// before the bins and the forage spots are refilled.
TEST_F(ClockTest, MidnightDrawsRainThenVoucherThenRefills) {
  for (std::uint64_t seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u}) {
    setClock(2004, 5, 1, 23, 50);  // the new date, May 2, has no fixed voucher
    player().season = 100;
    player().raining = 0;
    game_->myItem->mushroomSector[0] = SVFOREST;
    runtime_->random.reseed(seed);
    Random expected(seed);
    const double rain = expected.next();
    const double voucher = expected.next();
    // Skips the sixty draws that come between the voucher and the first forage spot. Only their
    // number matters here, not their values.
    for (int n = 0; n < 60; ++n) expected.next();
    const double mushroom = expected.next();

    game_->advanceTime(15);
    // With season 100 the roll is draw x 40 + 60, so a draw of 0.25 gives exactly 70 and brings
    // rain.
    EXPECT_EQ(player().raining, static_cast<int>(rain * 40 + 60) >= 70 ? 1 : 0) << seed;
    const int d = static_cast<int>(voucher * 100 + 1);
    // The draw becomes a number from 1 to 100: up to 20 is one voucher, up to 40 the other, and
    // above that there is none. A draw of 0.5 gives 51 and no voucher.
    EXPECT_EQ(player().promotion, d <= 20 ? PROMOHYPERMART : d <= 40 ? PROMOSFC : 0) << seed;
    const int m = static_cast<int>(mushroom * 100) + 1;
    EXPECT_EQ(game_->myItem->mushroomType[0], m < 20 ? ITEMRAWLINGZHI : m < 50 ? ITEMRAWOYSTER : ITEMRAWBEETLE) << seed;
  }
}

// The calendar has to roll to February 1 before the voucher and the headline are picked. The
// values expected here belong to the new date, not to the end of January.
TEST_F(ClockTest, WeekRollRunsBeforeTheVoucherAndTheHeadline) {
  setClock(2004, 1, 7, 23, 50);
  game_->advanceTime(15);
  EXPECT_EQ(player().month, 2);
  EXPECT_EQ(player().day, 1);
  EXPECT_EQ(player().promotion, PROMONIGHT);
  EXPECT_EQ(player().news, NEWSBOOMING);
}

TEST_F(ClockTest, EachMonthSetsItsEconomyCrimeAndSeason) {
  // The columns are economy, crime and season, with one row for each month from January on.
  const int rows[12][3] = {{100, 0, 60},  {80, 20, 40},   {60, 20, 20},  {80, 40, 20},  {100, 40, 0},   {120, 60, 0},
                           {140, 80, 20}, {160, 100, 40}, {180, 80, 60}, {160, 60, 80}, {140, 40, 100}, {120, 20, 80}};
  for (int month = 1; month <= 12; ++month) {
    // The clock is set to the last day of the month before. January is reached from December 7,
    // which also moves on to the next year.
    setClock(2004, month == 1 ? 12 : month - 1, 7, 23, 50);
    game_->advanceTime(15);
    ASSERT_EQ(player().month, month);
    EXPECT_EQ(player().economy, rows[month - 1][0]) << month;
    EXPECT_EQ(player().crime, rows[month - 1][1]) << month;
    EXPECT_EQ(player().season, rows[month - 1][2]) << month;
  }
}

// Every daily value is set to something else first, so that a reset can be seen. The visa shows a
// step that is more than a reset: a pending value of 1 runs out and raises the visa from 2 to 3.
TEST_F(ClockTest, NewDayResetsTheDailyState) {
  Player& p = player();
  setClock(2004, 3, 3, 23, 50);
  p.jobTime = 240;
  p.gymDailyOK = p.yogaDailyOK = p.danceDailyOK = p.spaDailyOK = true;
  p.randomEvent = p.goodDeed = 1;
  p.partTimeReveal = 1;
  p.noticeBoard = 100;
  p.errandHook = 202;
  p.NPCTalk.fill(2);
  p.NPCAction.fill(1);
  p.workVisa = 2;
  p.workVisaPending = 1;
  p.roomDailyOK = true;
  game_->soupKitchenEat = game_->lateWork = game_->workBreak = true;
  game_->advanceTime(15);
  EXPECT_EQ(p.jobTime, 0);
  EXPECT_FALSE(p.gymDailyOK || p.yogaDailyOK || p.danceDailyOK || p.spaDailyOK);
  EXPECT_EQ(p.randomEvent + p.goodDeed + p.partTimeReveal + p.noticeBoard + p.errandHook, 0);
  EXPECT_EQ(p.NPCTalk, Player::CharacterSlots{});
  EXPECT_EQ(p.NPCAction, Player::CharacterSlots{});
  EXPECT_EQ(p.workVisa, 3);
  EXPECT_EQ(p.workVisaPending, 0);
  EXPECT_TRUE(p.roomDailyOK);  // the room runs until 8:00
  EXPECT_FALSE(game_->soupKitchenEat || game_->lateWork || game_->workBreak);
  EXPECT_EQ(p.news, 0);  // Mar 4 brings the opera only at Mark's stage 4
  // Quest stages are stored under the character's id minus one. The clock is set back as well,
  // because the first call has already moved on to March 4.
  p.NPCQuest[NPCMARK - 1] = 4;
  setClock(2004, 3, 3, 23, 50);
  game_->advanceTime(15);
  EXPECT_EQ(p.news, NEWSOPERA);
}

// Reaching 8:00 exactly is enough to end the rental. The test above shows that midnight does not.
TEST_F(ClockTest, RoomRentalEndsAtEight) {
  player().roomDailyOK = true;
  setClock(2004, 1, 2, 7, 59);
  game_->advanceTime(1);
  EXPECT_FALSE(player().roomDailyOK);
}

// One home with the rent and the bill that a single midnight adds for it.
struct Dues {
  int home;
  std::int64_t rent, bill;
};

// Starting from 1000 and 50 shows that the dues are added to what is already owed and do not
// replace it. The flat adds 400 and 100, the town house only a bill, and a player without a home
// nothing.
TEST_F(ClockTest, DuesAccrueByHomeEachMidnight) {
  const std::vector<Dues> cases = {{BFLATOLDA, 400, 100}, {BAPARTMENT, 800, 200}, {BCONDOMINIUM, 1500, 400},
                                   {BTOWNHOUSEA, 0, 800}, {BFLATCOVE, 0, 0},      {0, 0, 0}};
  for (const Dues& c : cases) {
    player().home = c.home;
    player().dueRent = 1000;
    player().dueBill = 50;
    setClock(2004, 2, 2, 23, 50);
    game_->advanceTime(15);
    EXPECT_EQ(player().dueRent, 1000 + c.rent) << c.home;
    EXPECT_EQ(player().dueBill, 50 + c.bill) << c.home;
  }
}

// The new week brings September, and everything whose price follows the economy is valued again.
// Vehicles lose value instead: the scooter drops from 11000 to 8500 and then stays there, while
// the sedan at 190000 does not move at all.
TEST_F(ClockTest, WeekRollRevaluesGoldSharesDeedsAndWearsVehicles) {
  game_->loadItemXMLData(readAsset("xml/Item.xml"));
  Player& p = player();
  p.jewelType[3] = ITEMGOLDRING;
  p.jewelWeight[3] = 25;
  p.moneyType[3] = ITEMBANKSTOCK;
  p.moneyWeight[3] = 150;  // one and a half blocks
  p.vehicleType[2] = ITEMSUBURBDEED;
  p.vehicleType[3] = ITEMSCOOTER;
  p.vehicleValue[3] = 11000;
  p.vehicleType[4] = ITEMSEDANCAR;
  p.vehicleValue[4] = 190000;  // at its floor already
  p.documentID[DOCTREND - 1] = 1;
  setClock(2004, 8, 7, 23, 50);
  game_->advanceTime(15);
  // The expected prices are queried after the roll. They only match if the economy is already the
  // one the roll used, so this is asserted first.
  ASSERT_EQ(p.economy, 180);

  game_->queryItemPrice(ITEMGOLDRING);
  // Every query leaves its result in k, so the price is copied out before the weight query
  // overwrites it.
  const std::int64_t ring = game_->k;
  game_->queryItemWeight(ITEMGOLDRING);
  const std::int64_t piece = game_->k;
  ASSERT_GT(piece, 0);
  // The value is the price of a full piece times the share of its weight that is held. 25.0 keeps
  // the division from being done in whole numbers, which would drop the fraction.
  EXPECT_EQ(p.jewelValue[3], static_cast<std::int64_t>(ring * (25.0 / piece)));
  game_->queryItemPrice(ITEMBANKSTOCK);
  EXPECT_EQ(p.moneyValue[3], static_cast<std::int64_t>(game_->k * 1.5));
  game_->queryItemPrice(ITEMSUBURBDEED);
  EXPECT_EQ(p.vehicleValue[2], game_->k);
  EXPECT_EQ(p.vehicleValue[3], 8500);
  EXPECT_EQ(p.vehicleValue[4], 190000);
  EXPECT_EQ(p.documentID[DOCTREND - 1], 0);

  setClock(2004, 9, 7, 23, 50);  // below the floor now: the scooter keeps its value
  game_->advanceTime(15);
  EXPECT_EQ(p.vehicleValue[3], 8500);
}

TEST_F(ClockTest, ItemsMissingFromTheListKeepTheirValue) {
  Player& p = player();  // no item list loaded
  p.moneyType[1] = ITEMSFCSTOCK;
  p.moneyWeight[1] = 100;
  p.moneyValue[1] = 777;
  // A leftover result from some earlier query. If a failed lookup were not noticed, the shares
  // would be valued from this 5 and not keep their 777.
  game_->k = 5;
  setClock(2004, 8, 7, 23, 50);
  game_->advanceTime(15);
  EXPECT_EQ(p.moneyValue[1], 777);
}

// February 7 to March 1 is a new day and a new week in one call, so daily and weekly story steps
// both apply. A story moves by one weekly rule at most, which is why the third one stops at 3.
TEST_F(ClockTest, StoriesMoveOnByDayAndByWeek) {
  Player& p = player();
  p.NPCQuest[NPCASHA - 1] = 1;     // 1 to 2, then back to 0 in month 3
  p.NPCQuest[NPCSARAH - 1] = 9;    // a weekly step
  p.NPCQuest[NPCCECILIA - 1] = 2;  // only the first weekly rule that applies
  p.NPCQuest[NPCDAMIEN - 1] = 1;   // the new day is a Monday
  setClock(2004, 2, 7, 23, 50);
  game_->advanceTime(15);
  EXPECT_EQ(p.NPCQuest[NPCASHA - 1], 0);
  EXPECT_EQ(p.NPCQuest[NPCSARAH - 1], 10);
  EXPECT_EQ(p.NPCQuest[NPCCECILIA - 1], 3);
  EXPECT_EQ(p.NPCQuest[NPCDAMIEN - 1], 2);
}

// ---- Workday rating ----

TEST_F(ClockTest, AnUnworkedWeekdayScoresOneAtMidnightOnce) {
  Player& p = player();
  p.job = JOBADCLERK;
  p.jobTime = 0;
  game_->maxJobTime = 0;  // the work screen was never opened today
  // Day 2 is a weekday, and its score is entry 1. A player with a job who did no work gets a 1 at
  // midnight, and the same 1 is added to the experience.
  setClock(2004, 1, 2, 23, 50);
  game_->advanceTime(15);
  EXPECT_EQ(p.jobPerformance[1], 1);
  EXPECT_EQ(p.jobExperience, 1);
  // The following day has its score before midnight comes. The 4 must survive, and the experience
  // must not grow a second time.
  p.jobPerformance[2] = 4;
  setClock(2004, 1, 3, 23, 50);
  game_->advanceTime(15);
  EXPECT_EQ(p.jobPerformance[2], 4);
  EXPECT_EQ(p.jobExperience, 1);
}

// ---- People at midnight ----

TEST_F(ClockTest, MidnightClearsThePeopleButTheVehicleTaxiAndFire) {
  // Midnight on the street removes ordinary people both from the creature list and from layer 4.
  // The player, the taxi, the camp fire and the mirror stay.
  makeGrid();
  player().building = SVSTAR;
  place(0, TileMap::PLAYERCREATURE, 10, 10);
  place(1, NPCTAXI1, 11, 10);
  place(2, NPCSARAH, 12, 10);
  place(3, NPCCAMPFIRE, 13, 10);
  place(4, NPCMIRROR1, 10, 11);
  setClock(2004, 1, 1, 23, 50);
  game_->advanceTime(15);
  const TileMap& map = *game_->tileMap;
  EXPECT_EQ(map.creatureID[0], TileMap::PLAYERCREATURE);
  EXPECT_EQ(map.creatureID[1], NPCTAXI1);
  EXPECT_EQ(map.creatureID[2], 0);
  EXPECT_EQ(map.tileMapLayer4[12][10], 0);
  EXPECT_EQ(map.creatureID[3], NPCCAMPFIRE);
  EXPECT_EQ(map.creatureID[4], NPCMIRROR1);
}

TEST_F(ClockTest, MidnightInAFastFoodPlaceKeepsTheStaff) {
  makeGrid();
  player().building = BFASTFOODOLD;
  game_->buildingCloseHour = 24;  // open all night: no closing step
  place(1, NPCCASHIER2, 5, 5);
  // The same taxi that stays on the street is removed inside the restaurant, while the cashier is
  // kept. What survives midnight thus depends on the building.
  place(2, NPCTAXI1, 6, 5);
  setClock(2004, 1, 1, 23, 50);
  game_->advanceTime(15);
  EXPECT_EQ(game_->tileMap->creatureID[1], NPCCASHIER2);
  EXPECT_EQ(game_->tileMap->creatureID[2], 0);
}

// ---- Closing and opening hours ----

TEST_F(ClockTest, ClosingHourPutsTheShopperAtTheDoorAlone) {
  // The slice ends exactly at the closing hour, 21:45 plus 15 minutes. The player is moved to the
  // door facing south, everyone else goes, and the running activity ends together with its ticket.
  makeGrid();
  player().building = BBOUTIQUE;
  game_->buildingCloseHour = 22;
  place(0, TileMap::PLAYERCREATURE, 12, 14);
  place(1, NPCCASHIER1, 5, 5);
  game_->activity = ACTWATCHMOVIE;
  game_->activityFrame = 3;
  game_->ticketPurchased = true;
  setClock(2004, 1, 1, 21, 45);
  game_->advanceTime(15);
  const TileMap& map = *game_->tileMap;
  EXPECT_EQ(map.creatureTileY[0], 28);
  EXPECT_EQ(map.creatureTileX[0], 10);
  EXPECT_EQ(map.direction[0], SOUTH);
  EXPECT_EQ(map.tileMapLayer4[28][10], TileMap::PLAYERCREATURE);
  // The old tile must be emptied when the player is moved, or the map would show the player in two
  // places.
  EXPECT_EQ(map.tileMapLayer4[12][14], 0);
  EXPECT_EQ(map.creatureID[1], 0);
  EXPECT_EQ(game_->activity, 0);
  EXPECT_EQ(game_->activityFrame, -1);
  EXPECT_FALSE(game_->ticketPurchased);
}

TEST_F(ClockTest, ClosingCafeLeavesARenterInTheRoom) {
  makeGrid();
  player().building = BINTERNETCAFE;
  // The rental is what makes the difference: with a room the player stays at row 3, column 3 past
  // closing, though the cashier still leaves.
  player().roomDailyOK = true;
  game_->buildingCloseHour = 22;
  place(0, TileMap::PLAYERCREATURE, 3, 3);
  place(1, NPCCASHIER1, 5, 5);
  setClock(2004, 1, 1, 21, 45);
  game_->advanceTime(15);
  EXPECT_EQ(game_->tileMap->creatureTileY[0], 3);
  EXPECT_EQ(game_->tileMap->creatureID[1], 0);
}

// At 8:00 the rental ends, the room's door closes and the sleeper is put in front of it. The door
// is stored as its closed tile plus an offset, so closing it means going from 600 plus the offset
// back to 600.
TEST_F(ClockTest, OpeningHourEndsTheCafeRoomRentalAndWakesTheSleeper) {
  makeGrid();
  showDashboard();
  player().building = BINTERNETCAFE;
  player().roomDailyOK = true;
  game_->buildingOpenHour = 8;
  game_->buildingCloseHour = 24;
  game_->tileMap->tileMapLayer2[4][2] = 600 + TileMap::openDoorOffset;
  place(0, TileMap::PLAYERCREATURE, 3, 3);
  game_->activity = ACTSLEEP;
  game_->activityFrame = 0;
  setClock(2004, 1, 1, 7, 45);
  game_->advanceTime(15);
  const TileMap& map = *game_->tileMap;
  EXPECT_FALSE(player().roomDailyOK);
  EXPECT_EQ(map.tileMapLayer2[4][2], 600);
  EXPECT_EQ(map.creatureTileY[0], 5);
  EXPECT_EQ(map.creatureTileX[0], 2);
  EXPECT_EQ(game_->activity, 0);
  game_->tempString1.clear();
  game_->queryUIText("wakeUpWorker");
  EXPECT_EQ(text(game_->dashboardPanel, "statusText"), game_->tempString1);
  // Guards the comparison before it: if the text were missing, two empty strings would be equal
  // and the check would prove nothing.
  EXPECT_FALSE(game_->tempString1.empty());
}

// ---- Day and night ----

TEST_F(ClockTest, SevenAndNineteenAskForTheOtherMap) {
  makeGrid();
  game_->shownArea = player().building;  // the area on screen, as after its load
  game_->shownFlushCount = game_->tileMap->flushCount;
  struct Case {
    int hour, minute;
    bool reload;
    const char* suffix;
  };
  for (const Case& c : {Case{6, 59, true, "Day.tmx"}, Case{18, 59, true, "Dark.tmx"}, Case{7, 59, false, ""},
                        Case{18, 45, false, ""}}) {
    game_->dayNightCycle = false;
    const std::uint64_t before = game_->mapLoadSerial;
    setClock(2004, 1, 1, c.hour, c.minute);
    game_->advanceTime(1);
    EXPECT_EQ(game_->mapLoadSerial != before, c.reload) << c.hour;
    EXPECT_EQ(game_->dayNightCycle, c.reload) << c.hour;
    if (c.reload) {
      EXPECT_TRUE(game_->pendingMapLoad.reload);  // the people stay
      const std::string& file = game_->pendingMapLoad.file;
      // The name has to be at least as long as the suffix. Otherwise the subtraction in the next
      // line would wrap around, and substr would throw.
      ASSERT_GE(file.size(), std::string(c.suffix).size());
      EXPECT_EQ(file.substr(file.size() - std::string(c.suffix).size()), c.suffix);
    }
  }
}

// Uses the very minute that reloads the map elsewhere, 6:59 plus 1, so the building alone accounts
// for the difference.
TEST_F(ClockTest, TheMuseumReloadsNothing) {
  makeGrid();
  player().building = UMUSEUM;
  const std::uint64_t before = game_->mapLoadSerial;
  setClock(2004, 1, 1, 6, 59);
  game_->advanceTime(1);
  EXPECT_EQ(game_->mapLoadSerial, before);
  EXPECT_FALSE(game_->dayNightCycle);
}

// Reaching 19:00 ends the watching as a stop would: the activity is cleared, its frame returns to
// -1, the stop button is hidden and the status line gives the reason.
TEST_F(ClockTest, TheEveningMapSwitchesTheTelevisionOff) {
  makeGrid();
  showDashboard();
  game_->activity = ACTWATCHTV;
  game_->activityFrame = 2;
  setClock(2004, 1, 1, 18, 59);
  game_->advanceTime(1);
  EXPECT_EQ(game_->activity, 0);
  EXPECT_EQ(game_->activityFrame, -1);
  EXPECT_FALSE(game_->dashboardPanel->child("stopButton").visible);
  game_->tempString1.clear();
  game_->queryUIText("wTVOff");
  EXPECT_EQ(text(game_->dashboardPanel, "statusText"), game_->tempString1);
}

// ---- Rain and light ----

// The first draw of each seed, for picking seeds on either side of a boundary.
double firstDraw(std::uint64_t seed) {
  Random r(seed);
  return r.next();
}

// Tries seeds in order until the first draw falls in the range, with the lower end included and
// the upper end left out. A result of 0 means that none was found.
std::uint64_t seedWithFirstDraw(double lo, double hi) {
  for (std::uint64_t seed = 1; seed < 100000; ++seed)
    if (firstDraw(seed) >= lo && firstDraw(seed) < hi) return seed;
  return 0;
}

// The draws lie close to the limit of 70. With season 60, a draw of 0.85 gives 34 + 36 = 70 and
// rain, while 0.849 gives 69.96, cut to 69, and none. At season 40 even the highest draw stays
// below 64, so it cannot rain.
TEST_F(ClockTest, RainRollFollowsTheSeason) {
  struct Case {
    int season;
    double lo, hi;  // the first draw's range
    int raining;
  };
  // Rain needs int(draw x 40 + season x 0.6) of 70 or more.
  const std::vector<Case> cases = {
      {60, 0.85, 0.86, 1},  {60, 0.80, 0.849, 0},  {80, 0.55, 0.56, 1}, {80, 0.50, 0.549, 0},
      {100, 0.25, 0.26, 1}, {100, 0.20, 0.249, 0}, {40, 0.99, 1.0, 0},  {0, 0.99, 1.0, 0},
  };
  for (const Case& c : cases) {
    const std::uint64_t seed = seedWithFirstDraw(c.lo, c.hi);
    ASSERT_NE(seed, 0u);
    player().season = c.season;
    // Starts from the opposite weather, so the expected result always has to come from a change
    // and never from the old value.
    player().raining = 1 - c.raining;
    setClock(2004, 1, 1, 2, 45);
    runtime_->random.reseed(seed);
    game_->advanceTime(15);
    EXPECT_EQ(player().raining, c.raining) << "season " << c.season << " draw " << firstDraw(seed);
  }
}

TEST_F(ClockTest, RainRollsOnlyEveryThirdHour) {
  player().season = 100;
  // None of these hours is a multiple of three. Season and seed are chosen so that any roll would
  // bring rain, as 0.9 x 40 + 60 = 96, so dry weather means that no roll was made.
  for (int hour : {1, 2, 4, 5, 7, 8, 10}) {
    player().raining = 0;
    runtime_->random.reseed(seedWithFirstDraw(0.9, 1.0));
    setClock(2004, 1, 1, hour - 1, 50);
    game_->advanceTime(15);
    EXPECT_EQ(player().raining, 0) << hour;
  }
}

TEST_F(ClockTest, RainBeginningOutdoorsStartsTheEmitterAndTheRainLoop) {
  showDashboard();
  game_->emitterHD = std::make_shared<RainEmitter>(runtime_->random);
  game_->rendererHD = std::make_shared<RainView>(game_->emitterHD, 1280, 600);
  player().season = 100;
  player().raining = 0;
  runtime_->random.reseed(seedWithFirstDraw(0.9, 1.0));
  // The call ends at 12:00, an hour at which the weather is rolled. Both the emitter and its view
  // have to be in place by then, since beginning rain starts the one and puts the other on the
  // dashboard.
  setClock(2004, 1, 1, 11, 45);
  game_->advanceTime(15);
  ASSERT_EQ(player().raining, 1);
  EXPECT_TRUE(game_->emitterHD->running());
  EXPECT_GT(game_->emitterHD->count(), 0u);  // already full when first drawn
  EXPECT_EQ(game_->rendererHD->parent(), game_->dashboardPanel.get());
  EXPECT_EQ(game_->currentSoundPlaying, SOUNDCITYRAIN);
  EXPECT_EQ(sound().count("CityRainLoop"), 1);

  // Without the season's share the roll stays below 40, so the rain ends whatever is drawn at
  // 15:00.
  player().season = 0;  // the next roll ends it
  setClock(2004, 1, 1, 14, 45);
  game_->advanceTime(15);
  EXPECT_EQ(player().raining, 0);
  EXPECT_FALSE(game_->emitterHD->running());
  EXPECT_EQ(game_->rendererHD->parent(), nullptr);
}

// The weather changes indoors as well, but nothing of it is seen or heard there. The player's rain
// value is set while the emitter stays still and the sound is not started.
TEST_F(ClockTest, RainBeginningIndoorsTouchesNeitherEmitterNorSound) {
  showDashboard();
  game_->emitterHD = std::make_shared<RainEmitter>(runtime_->random);
  game_->rendererHD = std::make_shared<RainView>(game_->emitterHD, 1280, 600);
  player().building = BBANK;
  player().season = 100;
  player().raining = 0;
  runtime_->random.reseed(seedWithFirstDraw(0.9, 1.0));
  setClock(2004, 1, 1, 20, 45);
  game_->advanceTime(15);
  ASSERT_EQ(player().raining, 1);
  EXPECT_FALSE(game_->emitterHD->running());
  EXPECT_EQ(sound().count("CityRainLoop"), 0);
}

// One place, time and weather with the minutes to add, and how often the light is expected to be
// redone.
struct Light {
  int building, hour, minute, advance, raining;
  int retints;
};

// The street and the bank change their light at different times: the street at 6:00 and 18:15, the
// bank at 12:00 and 18:30. The exact minute counts, as 18:10 plus 15 passes over 18:15 and changes
// nothing. In rain the street's light also stays as it is at 18:45.
TEST_F(ClockTest, TheLightChangesAtItsHoursAndQuarters) {
  makeWorld();
  const std::vector<Light> cases = {
      {SVSTAR, 5, 45, 15, 0, 1},  {BBANK, 5, 45, 15, 0, 0},  {BBANK, 11, 45, 15, 0, 1},
      {SVSTAR, 8, 45, 15, 0, 0},  {SVSTAR, 18, 14, 1, 0, 1}, {BBANK, 18, 29, 1, 0, 1},
      {SVSTAR, 18, 10, 15, 0, 0}, {SVSTAR, 18, 44, 1, 1, 0}, {SVSTAR, 20, 45, 15, 0, 0},
  };
  for (const Light& c : cases) {
    player().building = c.building;
    player().season = 0;  // no change of weather
    player().raining = c.raining;
    setClock(2004, 1, 1, c.hour, c.minute);
    // The counter belongs to the fixture and adds up over calls, so it is cleared before each one.
    retints = 0;
    game_->advanceTime(c.advance);
    EXPECT_EQ(retints, c.retints) << c.building << " " << c.hour << ":" << c.minute << " + " << c.advance;
  }
}

TEST_F(ClockTest, RainChangingIndoorsAtNightLeavesTheLight) {
  makeWorld();
  player().building = BBANK;
  player().season = 100;
  player().raining = 0;
  runtime_->random.reseed(seedWithFirstDraw(0.9, 1.0));
  setClock(2004, 1, 1, 20, 45);
  // Cleared after the set-up, so only the call itself is counted. The second half does not clear
  // it again, and its expected 1 holds because this first half adds nothing.
  retints = 0;
  game_->advanceTime(15);
  ASSERT_EQ(player().raining, 1);
  EXPECT_EQ(retints, 0);
  player().building = SVSTAR;  // outdoors a change of weather shows at once
  player().season = 0;
  setClock(2004, 1, 1, 23, 45);
  game_->advanceTime(15);
  EXPECT_EQ(player().raining, 0);
  EXPECT_EQ(retints, 1);
}

}  // namespace
}  // namespace sv::testing_support
