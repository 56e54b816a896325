// The earning families: the part-time shift, the day's task, the pay desk,
// the hiring and visa desks, the promotion request and quitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "../interaction/AreaFixture.h"
#include "ActivityFixture.h"
#include "engine/CodeSets.h"
#include "jobs/CareerTables.h"

namespace sv::testing_support {
namespace {

// Shared ground for the tests of paid work. It adds the item list to what the base fixture
// prepares; the base set-up runs first because the list is loaded into its game_.
class ActivityWorkTest : public ActivityFixture {
 protected:
  void SetUp() override {
    ActivityFixture::SetUp();
    game_->loadItemXMLData(readAsset("xml/Item.xml"));
  }
  // Gives the first money slot by reference, so a test can set the balance and later read it
  // through the same name. The type is 64 bits wide, which the saturation test below relies on.
  std::int64_t& cash() { return player().moneyValue[0]; }
};

// Runs a full shift of 16 quarter hours at five places. Pay is 100 a slice in the restaurants (16
// x 100 = 1600) and 200 at the park stall (3200). The end position also depends on the place: the
// restaurants move the player to a tile of their own, while the stall leaves them at row 6, column
// 10.
TEST_F(ActivityWorkTest, APartTimeShiftIsPaidByItsPlace) {
  struct Case {
    const char* name;
    int building;
    int genetic;
    std::int64_t pay;
    int endY, endX;
  };
  const std::vector<Case> cases = {
      {"fast food, a talented server", BFASTFOODSTAR, 2, 1600, 2, 2},
      {"the bistro", BBISTRO, 1, 1600, 2, 42},
      {"the diner", BDINER, 3, 1600, 2, 32},
      {"the sushi bar", BSUSHI, 1, 1600, 2, 22},
      {"the park stall pays double and keeps the cook in place", SVPARK, 1, 3200, 6, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A paid shift ends with the happy face up. Closing it before each case keeps the face check
    // below from passing on the one left by the case before.
    closeFace();
    Player& p = player();
    p.genetic = c.genetic;
    p.serviceSP = 0;
    p.hour = 10;
    p.minute = 0;
    p.energy = 1000;
    p.hunger = 2000;
    // The stall's notice and a social value of 3 are set for the restaurants too. Their unchanged
    // values at the end then show that only the stall touches them.
    p.noticeBoard = NOTICESTALL;
    p.social = 3;
    p.partTimeBuilding = c.building;
    p.partTimeBegin = 10;
    cash() = 500;
    at(c.building, 6, 10, NORTH);
    start(ACTPARTTIME, 16);
    // Sixteen ticks work the slices and the seventeenth pays and ends the shift. That last tick
    // costs no game time, so the clock below reads 14:00, which is 10:00 plus 16 x 15 minutes.
    EXPECT_EQ(runUntilEnd(), 17);
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(minutes(), 14 * 60);
    EXPECT_EQ(cash(), 500 + c.pay);
    // A slice teaches 500 points to a player with genetic 2 and 250 to the others, so a whole
    // shift gives 8000 or 4000.
    EXPECT_EQ(p.serviceSP, 16 * (c.genetic == 2 ? 500 : 250));
    EXPECT_EQ(status(), ui("pTimePaid") + SVGainwright::dollarText(c.pay) + "!");
    EXPECT_EQ(face(), "happy");
    EXPECT_EQ(p.partTimeBuilding, 0);
    EXPECT_EQ(p.partTimeBegin, 0);
    EXPECT_EQ(py(), c.endY);
    EXPECT_EQ(px(), c.endX);
    EXPECT_FALSE(stopButton().visible);
    // The park is the one place where the shift also closes the notice, setting it to 100, and
    // raises social from 3 to 4.
    const bool stall = c.building == SVPARK;
    EXPECT_EQ(p.noticeBoard, stall ? 100 : NOTICESTALL);
    EXPECT_EQ(p.social, stall ? 4 : 3);
  }
}

// The line of a shift's slice tells the work of the place: tables in a
// restaurant, the cash box at Zach's comics stall in the park.
TEST_F(ActivityWorkTest, AShiftsLineSaysWhatThePlaceHasYouDo) {
  const struct {
    int building;
    const char* text;
  } places[] = {{BFASTFOODSTAR, "pTimeAct"}, {BBISTRO, "pTimeAct"}, {BSUSHI, "pTimeAct"}, {SVPARK, "pStallAct"}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.building);
    Player& p = player();
    p.genetic = 1;
    p.energy = 1000;
    p.hunger = 2000;
    p.partTimeBuilding = place.building;
    p.partTimeBegin = 10;
    p.hour = 10;
    p.minute = 30;  // past the quarter hour: no recipe note takes the line
    at(place.building, 6, 10, NORTH);
    // Each pass starts a new shift over the one before, which is still running after its single
    // slice. That is enough here, because the line is written during the slice and not at the end
    // of the shift.
    start(ACTPARTTIME, 16);
    slices(1);
    // The stored text stops just before the number, so the points of the slice and the closing
    // bracket are appended. With genetic 1 the number is 250.
    EXPECT_EQ(status(), ui(place.text) + "250)");
  }
}

// From 999800 a slice of 500 would reach 1000300, and the skill is held at 1000000. The status
// line still names the full 500, as it tells the gain of the slice and not what was left of it
// after the cap.
TEST_F(ActivityWorkTest, ServiceSkillStopsAtItsCapAndAnEmptyTankFaintsUnpaid) {
  Player& p = player();
  p.genetic = 2;
  p.serviceSP = 999800;
  p.partTimeBuilding = BDINER;
  p.partTimeBegin = 9;
  at(BDINER, 6, 35, NORTH);
  start(ACTPARTTIME, 16);
  slices(1);
  EXPECT_EQ(p.serviceSP, 1000000);
  EXPECT_EQ(status(), ui("pTimeAct") + "500)");

  // Energy gone with slices left: the fainting takes the shift, and the day's shift is spent.
  p.energy = 0;
  // A known balance makes an unwanted payment visible. Only one of the 16 slices has been worked,
  // and the faint must not pay for it.
  cash() = 700;
  slices(1);
  // Fainting is an activity of its own, so the game does not go back to idle here. The booking of
  // the shift is cleared all the same, which keeps the player from taking it up again.
  EXPECT_EQ(game_->activity, ACTFAINTED);
  EXPECT_EQ(status(), "Urgh...");
  EXPECT_EQ(face(), "sleep");
  EXPECT_EQ(cash(), 700);
  EXPECT_EQ(p.partTimeBuilding, 0);
  EXPECT_EQ(p.partTimeBegin, 0);
}

// Recipes are learned by chance, so the test runs 12 seeds at each place and checks whatever turns
// up. Two rules are held: a new dish belongs to the menu of the place, and the clock shows minute
// 15 or less after the slice that taught it.
TEST_F(ActivityWorkTest, AShiftTeachesOnlyItsOwnDishesAndOnlyNearTheQuarterHour) {
  struct Place {
    int building;
    std::vector<int> menu;
  };
  const std::vector<Place> places = {
      {BSUSHI,
       {ITEMSUSHIRICE, ITEMSALMONFILLET, ITEMSARDINEFILLET, ITEMMACKERELFILLET, ITEMEELFILLET, ITEMSALMONSASHIMI,
        ITEMSALMONMAKI, ITEMSALMONNIGIRI, ITEMSARDINENIGIRI, ITEMMACKERELMAKI, ITEMEELNIGIRI}},
      {SVPARK,
       {ITEMBONELESSCHICKEN, ITEMCHICKENKEBAB, ITEMBEEFKEBAB, ITEMBEEFSTEAK, ITEMCHICKENBURGER2, ITEMBEEFBURGER2}},
  };
  int learned = 0;
  for (const Place& place : places) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(place.building);
      // Reseeding makes each run repeatable. The seed also chooses the starting minute: seeds 1 to
      // 12 start at minutes 1 to 12, and a shift from minute 5 passes 20, 35 and 50 before it
      // comes back to 5.
      runtime_->random.reseed(seed);
      Player& p = player();
      // The known recipes are emptied for each seed, since a dish kept from an earlier run could
      // not be learned again and would leave less to check.
      p.recipeKnown = {};
      p.hour = 10;
      p.minute = static_cast<int>(seed % 15);
      p.energy = 1000;
      p.hunger = 2000;
      at(place.building, 6, 10, NORTH);
      start(ACTPARTTIME, 16);
      for (int n = 0; n < 16; ++n) {
        // This is a copy, not a reference. It has to be taken before the slice so that the
        // comparison afterwards can tell which entry is new.
        const auto before = p.recipeKnown;
        slices(1);
        if (p.recipeKnown == before) continue;
        ++learned;
        EXPECT_LE(p.minute, 15);
        bool onMenu = false;
        // Zero marks an empty slot. A dish counts as new when it is in the list now but missing
        // from the copy, and only such a dish is looked up in the menu.
        for (const int r : p.recipeKnown)
          if (r != 0 && std::find(before.begin(), before.end(), r) == before.end())
            onMenu = std::find(place.menu.begin(), place.menu.end(), r) != place.menu.end();
        EXPECT_TRUE(onMenu);
      }
      // All 16 slices are used but the closing tick has not run, so the shift is dropped by hand
      // before the next one starts.
      game_->activity = 0;
    }
  }
  // Slices that teach nothing are skipped above, so the checks would pass without ever running if
  // no recipe came up. This makes sure at least one did.
  EXPECT_GT(learned, 0);
}

// A task ends in one of two ways. It is done when its time reaches the day's maximum, as with 465
// + 15 = 480, or it breaks off before the slice when energy is 99 or hunger is 199. The player
// starts at row 20, column 20, and the expected tile shows the step that goes with each task.
TEST_F(ActivityWorkTest, TheDaysTaskEndsDoneOrInABreak) {
  struct Case {
    const char* name;
    int act;
    int jobTime;
    int energy, hunger;
    const char* wantText;
    const char* wantFace;  // empty: the face is left to the screen's slide-out
    bool done;
    int wantY, wantX;
  };
  const std::vector<Case> cases = {
      {"the last quarter of the filing", ACTINVOICE, 465, 1000, 2000, "workDone", "", true, 21, 20},
      {"tired filing steps south as when done", ACTINVOICE, 60, 99, 2000, "tiredWork", "tired", false, 21, 20},
      {"hungry in a meeting steps west", ACTCLIENTMEETING, 60, 1000, 199, "hungryWork", "hungry", false, 20, 19},
      {"a visit to the psychiatrist ends one row up", ACTPSYCHIATRISTSESSION, 105, 1000, 2000, "workDone", "", true, 19,
       20},
      {"the runway show leaves the model where she stands", ACTRUNAWAYSHOW, 30, 99, 2000, "tiredWork", "tired", false,
       20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeFace();
    Player& p = player();
    p.job = JOBADCLERK;
    p.day = 1;
    p.hour = 10;
    p.minute = 0;
    p.energy = c.energy;
    p.hunger = c.hunger;
    p.jobTime = c.jobTime;
    p.duePay = 0;
    // The maximum differs by task, and the two done cases sit exactly one slice below theirs: 465
    // of 480 for the filing and 105 of 120 for the psychiatrist.
    game_->maxJobTime = c.act == ACTPSYCHIATRISTSESSION ? 120 : c.act == ACTINVOICE ? 480 : 240;
    game_->workBreak = false;
    // An arbitrary earlier target. It tells the two endings apart, because a finished task writes
    // its own id here and a break leaves the 7.
    game_->currentTarget = 7;
    at(BADAGENCY, 20, 20, NORTH);
    start(c.act);
    const int before = minutes();
    // A task done on its last slice ends on the tick after it.
    const int n = runUntilEnd(5);
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(game_->activityFrame, -1);
    EXPECT_EQ(status(), job(c.wantText));
    // Tests the first character, so an empty string skips the face check for tasks that end as
    // done.
    if (*c.wantFace) {
      EXPECT_EQ(face(), c.wantFace);
    }
    EXPECT_EQ(py(), c.wantY);
    EXPECT_EQ(px(), c.wantX);
    EXPECT_FALSE(stopButton().visible);
    if (c.done) {
      // One tick works the slice and a second one closes the task, yet only 15 minutes pass and
      // one slice is paid.
      EXPECT_EQ(n, 2);
      EXPECT_EQ(game_->currentTarget, c.act);
      EXPECT_FALSE(game_->workBreak);
      EXPECT_EQ(minutes(), before + 15);
      EXPECT_EQ(p.duePay, career::slicePay(JOBADCLERK, c.act));
    } else {
      // The break is decided on the first tick, before any work is counted. That is why the time,
      // the job time and the pay are all unchanged.
      EXPECT_EQ(n, 1);
      EXPECT_EQ(game_->currentTarget, 7);  // a break keeps the last finished task
      EXPECT_TRUE(game_->workBreak);
      EXPECT_EQ(p.jobTime, c.jobTime);  // resumable the same day
      EXPECT_EQ(minutes(), before);
      EXPECT_EQ(p.duePay, 0);
    }
  }
}

// The slice starts at 23:45 on day 2 and ends at 0:00 on day 3. Pay and score have to be booked
// before the new day clears the job time, or the quarter hour would be lost or land on the wrong
// day.
TEST_F(ActivityWorkTest, TheSliceThatCrossesMidnightBelongsToTheDayWorked) {
  Player& p = player();
  p.job = JOBADCLERK;
  p.day = 2;
  p.hour = 23;
  p.minute = 45;
  p.jobTime = 300;
  p.duePay = 0;
  // The scores must start empty, because midnight leaves a day that already has a score as it is.
  p.jobPerformance = {};
  game_->maxJobTime = 480;
  at(BADAGENCY, 20, 20, NORTH);
  start(ACTINVOICE);
  slices(1);
  // Tuesday's quarter hour is paid and counted in Tuesday's score, not the next day's.
  EXPECT_EQ(p.day, 3);
  EXPECT_EQ(p.hour, 0);
  EXPECT_EQ(p.duePay, career::slicePay(JOBADCLERK, ACTINVOICE));
  // Scores are indexed from Monday at 0, so day 2 is entry 1. The 315 of 480 minutes worked give a
  // 4.
  EXPECT_EQ(p.jobPerformance[1], 4);
  EXPECT_EQ(p.jobTime, 0);        // nothing of it leaks into Wednesday
  EXPECT_EQ(game_->activity, 0);  // the office closed at midnight and put the player out

  // A task found running at hour 0 breaks off instead of standing still for ever.
  closeFace();
  p.hour = 0;
  p.minute = 15;
  at(BADAGENCY, 20, 20, NORTH);
  start(ACTINVOICE);
  slices(1);
  EXPECT_EQ(game_->activity, 0);
  EXPECT_EQ(status(), job("leaveOffice"));
  EXPECT_TRUE(game_->workBreak);
  EXPECT_EQ(p.jobTime, 0);
  // Still the single slice from before midnight: breaking off at hour 0 adds no pay. The clock
  // also stays at 0:15.
  EXPECT_EQ(p.duePay, career::slicePay(JOBADCLERK, ACTINVOICE));
  EXPECT_EQ(minutes(), 15);
}

// The closing hour puts the player out at the door. A task whose last quarter
// hour ends there is done and scored; anything it cuts short leaves an empty
// progress icon, a film as much as the day's task.
TEST_F(ActivityWorkTest, TheClosingHourFinishesADoneTaskAndEmptiesTheProgressOfWhatItCuts) {
  game_->parseDataList(readAsset("xml/Layout.xml"), game_->layoutList, game_->totalLayout, "xml/Layout.xml");
  game_->progressBD = runtime_->screens.bitmap("ProgressBD");
  ASSERT_NE(game_->progressBD, nullptr);
  // The comparison below reads the progress icon from frame slot 13, so the slot has to exist at
  // 60 by 60 pixels before anything is drawn.
  game_->createFrameSlot(13, 60, 60);
  // The tenth of the progress icon on the dashboard, told by its pixels; -1 none.
  auto progressTenth = [&] {
    // The source picture holds eleven icons side by side, each 60 pixels wide, so tenth 4 begins
    // at x = 240. Every third pixel in both directions is compared, and the first icon that
    // matches is the answer.
    for (int tenth = 0; tenth <= 10; ++tenth) {
      bool same = true;
      for (int y = 0; y < 60 && same; y += 3)
        for (int x = 0; x < 60 && same; x += 3)
          same = game_->frameBD[13]->getPixel(x, y) == game_->progressBD->getPixel(tenth * 60 + x, y);
      if (same) return tenth;
    }
    return -1;
  };
  struct Case {
    const char* name;
    int building, closeHour, act;
    int jobTime;  // minutes of the day's task before the slice
    bool late;
    const char* wantText;  // job text of a finished task
    int wantScore;         // Monday's score after the slice, 0 unscored
    int wantTenth;
    int doorY, doorX;
  };
  const std::vector<Case> cases = {
      {"the last quarter of a late start's filing", BADAGENCY, 18, ACTINVOICE, 465, true, "workDone", 4, 10, 28, 16},
      {"an on-time filing done on the stroke", BADAGENCY, 18, ACTINVOICE, 465, false, "workDone", 5, 10, 28, 16},
      {"filing a quarter short", BADAGENCY, 18, ACTINVOICE, 450, true, nullptr, 0, 0, 28, 16},
      {"a late rehearsal done on the stroke of midnight", BMODELAGENCY, 24, ACTCATWALKREHEARSAL, 465, true, "workDone",
       4, 10, 28, 15},
      {"a film cut off by the cinema's closing", BCINEMA, 22, ACTWATCHMOVIE, 0, false, nullptr, 0, 0, 28, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeFace();
    Player& p = player();
    p.job = JOBADCLERK;
    p.jobSchedule.fill(WORKINVOICE);
    p.jobPerformance = {};
    p.jobExperience = 0;
    p.day = 1;
    // For a closing hour of 24 this gives 23:45, and the slice ends at hour 0. The check after the
    // slice therefore takes the closing hour modulo 24.
    p.hour = c.closeHour - 1;
    p.minute = 45;
    p.jobTime = c.jobTime;
    game_->maxJobTime = 480;
    // The same 465 minutes of filing score 4 after a late start and 5 when on time, and this flag
    // is the only difference between those two cases.
    game_->lateWork = c.late;
    game_->workBreak = false;
    game_->workDay = 1;
    game_->buildingCloseHour = c.closeHour;
    game_->currentTarget = ACTWORK;
    // Draws the icon afresh before the slice. The frame slot is shared by all the cases and would
    // otherwise still show the result of the one before.
    game_->showProgress(60);
    at(c.building, 6, 6, NORTH);
    if (c.act == ACTWATCHMOVIE) {
      game_->ticketPurchased = true;
      start(c.act, 8);
      // Puts the film part way through its 8 slices, so it is the closing hour that ends it and
      // not its own length.
      game_->activityTimeSlice = 4;
    } else {
      // The work screen up over the task, as its start leaves it.
      game_->workSchedule = std::make_shared<DisplayObject>();
      game_->workScheduleShown = true;
      start(c.act);
    }
    slices(1);
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(p.hour, c.closeHour % 24);
    EXPECT_EQ(py(), c.doorY);
    EXPECT_EQ(px(), c.doorX);
    EXPECT_EQ(progressTenth(), c.wantTenth);
    EXPECT_FALSE(game_->ticketPurchased);
    // The checks that follow concern the day's task: score, experience and work break. A film has
    // none of these.
    if (c.act == ACTWATCHMOVIE) continue;
    EXPECT_EQ(p.jobPerformance[0], c.wantScore);
    // Experience started at 0 and grows by the day's score, so the two numbers are equal after the
    // slice.
    EXPECT_EQ(p.jobExperience, c.wantScore);
    EXPECT_EQ(game_->workBreak, c.wantScore == 0);  // cut short: scored at midnight
    if (c.wantText) {
      EXPECT_EQ(status(), job(c.wantText));  // over the cursor's word at the door
    }
    EXPECT_FALSE(game_->workScheduleShown);  // on its way out
  }
}

// The first half moves 3200 of due pay onto 100 in cash and spends a quarter hour. The second adds
// 5 to a balance 2 below the largest 64-bit value; a plain sum would overflow, so the balance has
// to stop at the maximum.
TEST_F(ActivityWorkTest, CollectingPayEmptiesTheDueIntoCashAndSaturates) {
  Player& p = player();
  p.duePay = 3200;
  cash() = 100;
  start(ACTCOLLECTPAY);
  slices(1);
  EXPECT_EQ(game_->activity, 0);
  EXPECT_EQ(cash(), 3300);
  EXPECT_EQ(p.duePay, 0);
  EXPECT_EQ(status(), job("cPayAct"));
  EXPECT_EQ(face(), "happy");
  EXPECT_EQ(minutes(), 9 * 60 + 15);

  p.duePay = 5;
  cash() = std::numeric_limits<std::int64_t>::max() - 2;
  start(ACTCOLLECTPAY);
  slices(1);
  EXPECT_EQ(cash(), std::numeric_limits<std::int64_t>::max());
}

// Lists the refusals of the hiring, visa, promotion and quitting desks. The marker separates a
// player who has just arrived from one who is already asking: at 18:00 a clerk with the marker set
// is told that personnel is closing, and without it that nobody is there.
TEST_F(ActivityWorkTest, OfficeDesksRefuseByTheTable) {
  struct Case {
    const char* name;
    int act;
    int job;
    int day, hour;
    int energy, hunger;
    const char* marker;
    bool jobText;
    const char* wantText;
    const char* wantSuffix;
    const char* wantFace;
  };
  const std::vector<Case> cases = {
      {"job on a Saturday", ACTAPPLYJOB, 0, 6, 10, 1000, 2000, "", true, "officeWeek", "", "disappointed"},
      {"visa on a Sunday", ACTAPPLYWORKVISA, 0, 7, 10, 1000, 2000, "", false, "visaW", "", "disappointed"},
      {"job before opening", ACTAPPLYJOB, 0, 1, 7, 1000, 2000, "", true, "officeClosed1", " 8:00 am.", "disappointed"},
      {"job after closing", ACTAPPLYJOB, 0, 1, 19, 1000, 2000, "", true, "officeClosed2", " 6:00 pm.", "disappointed"},
      {"job closed while asking", ACTAPPLYJOB, 0, 1, 18, 1000, 2000, "applyJob", true, "officeClosing", "",
       "disappointed"},
      {"visa closed while asking", ACTAPPLYWORKVISA, 0, 2, 18, 1000, 2000, "applyWorkVisa", true, "officeClosing", "",
       "disappointed"},
      {"promotion at personnel after hours", ACTASKPROMOTION, JOBADCLERK, 2, 18, 1000, 2000, "askPromotion", true,
       "HRClosing2", " 6:00 pm.", "disappointed"},
      {"promotion with nobody left", ACTASKPROMOTION, JOBADCLERK, 2, 18, 1000, 2000, "", false, "nobody", "",
       "disappointed"},
      {"tired at the visa desk", ACTAPPLYWORKVISA, 0, 3, 10, 99, 2000, "", false, "tired", "", "tired"},
      {"hungry asking the boss", ACTASKPROMOTION, JOBADDIRECTOR, 3, 10, 1000, 199, "", false, "hungry", "", "hungry"},
      {"quitting on a Saturday", ACTQUITJOB, JOBADCLERK, 6, 10, 1000, 2000, "", true, "officeWeek", "", "disappointed"},
      {"quitting before opening", ACTQUITJOB, JOBADCLERK, 1, 7, 1000, 2000, "", true, "officeClosed1", " 8:00 am.",
       "disappointed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeFace();
    Player& p = player();
    p.job = c.job;
    p.duePay = 900;
    p.day = c.day;
    p.hour = c.hour;
    p.minute = 0;
    p.energy = c.energy;
    p.hunger = c.hunger;
    game_->buildingCloseHour = 18;
    // The desks keep this marker from their first slice on. Setting it by hand puts the player in
    // the middle of asking without playing the earlier slices.
    game_->tempString4 = c.marker;
    // More than the visa fee of 20000, so a refusal cannot come from a lack of money, and a fee
    // taken by mistake would show.
    cash() = 50000;
    start(c.act, c.act == ACTQUITJOB ? 0 : 4);
    slices(1);
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(status(), (c.jobText ? job(c.wantText) : ui(c.wantText)) + c.wantSuffix);
    EXPECT_EQ(face(), c.wantFace);
    // A refusal costs nothing: the clock, the job, the due pay and the cash all stay as they were.
    EXPECT_EQ(minutes(), c.hour * 60);
    EXPECT_EQ(p.job, c.job);
    EXPECT_EQ(p.duePay, 900);
    EXPECT_EQ(cash(), 50000);
  }
}

// The two balances lie on either side of the fee. With 20000 the player pays and is left with 0;
// with 19999 nothing is taken and no visa is pending.
TEST_F(ActivityWorkTest, TheVisaFeeIsTakenOnlyWhenItCanBePaid) {
  for (const std::int64_t money : {std::int64_t{20000}, std::int64_t{19999}}) {
    SCOPED_TRACE(money);
    closeFace();
    Player& p = player();
    p.day = 2;
    p.hour = 10;
    p.minute = 0;
    p.workVisaPending = 0;
    cash() = money;
    start(ACTAPPLYWORKVISA, 4);
    // Unlike a shift, the desk gives its answer on the last of its 4 slices, with no extra tick
    // after it.
    EXPECT_EQ(runUntilEnd(), 4);
    EXPECT_EQ(minutes(), 11 * 60);  // the hour is spent either way
    const bool paid = money >= 20000;
    EXPECT_EQ(status(), ui(paid ? "wVisaOK" : "poorVisa"));
    EXPECT_EQ(face(), paid ? "happy" : "disappointed");
    EXPECT_EQ(cash(), paid ? 0 : money);
    EXPECT_EQ(p.workVisaPending, paid ? 7 : 0);
    EXPECT_TRUE(game_->tempString4.empty());
  }
}

// The same applicant is tried with work visa 2 and with 0, which alone decides the result. Being
// hired sets the job, fills the schedule and clears the job time; being refused leaves the 90
// minutes untouched.
TEST_F(ActivityWorkTest, AnApplicationEndsInTheHiringVerdict) {
  for (const int visa : {2, 0}) {
    SCOPED_TRACE(visa);
    closeFace();
    Player& p = player();
    p.job = 0;
    p.jobTime = 90;
    p.jobSchedule = {};
    p.day = 1;
    p.hour = 9;
    p.minute = 0;
    p.genetic = 2;
    p.intelligence = 60;
    p.workVisa = visa;
    at(BADAGENCY, 20, 20, NORTH);
    start(ACTAPPLYJOB, 4);
    slices(1);
    EXPECT_EQ(status(), job("aJobAct"));
    EXPECT_EQ(game_->tempString4, "applyJob");
    EXPECT_EQ(runUntilEnd(), 3);
    EXPECT_EQ(minutes(), 10 * 60);
    // The verdict's own words, whichever way it went.
    game_->checkJobRequirement();
    const std::string verdict = game_->tempString1;
    EXPECT_EQ(status(), verdict);
    if (visa == 2) {
      EXPECT_EQ(p.job, JOBADCLERK);
      EXPECT_EQ(p.jobSchedule[0], WORKINVOICE);
      EXPECT_EQ(p.jobTime, 0);
      EXPECT_EQ(face(), "happy");
    } else {
      EXPECT_EQ(p.job, 0);
      EXPECT_EQ(p.jobTime, 90);
      EXPECT_EQ(face(), "disappointed");
    }
    EXPECT_TRUE(game_->tempString4.empty());
  }
}

// A clerk finds nobody once personnel has closed, but a director asks the boss directly. At 20:00,
// two hours past closing, the first slice therefore goes on, and three more finish the request.
TEST_F(ActivityWorkTest, ASeniorAsksTheBossAfterPersonnelHasClosed) {
  Player& p = player();
  p.job = JOBADDIRECTOR;
  p.day = 2;
  p.hour = 20;
  game_->buildingCloseHour = 18;
  start(ACTASKPROMOTION, 4);
  slices(1);
  EXPECT_EQ(game_->activity, ACTASKPROMOTION);
  EXPECT_EQ(status(), job("askPromoCEO"));
  EXPECT_EQ(game_->tempString4, "askPromotion");
  EXPECT_EQ(runUntilEnd(), 3);
  EXPECT_FALSE(stopButton().visible);
}

// Runs the promotion to the top job with the achievement missing and with it already held; both
// must end the same way. The old boss is removed from the creature list and from layer 4 together,
// since one without the other would leave a figure with no tile or a tile with no figure.
TEST_F(ActivityWorkTest, BecomingTheBossTakesTheOldBossOffTheMap) {
  if (!game_->myAchievement) game_->myAchievement = std::make_shared<Achievement>();
  for (const bool before : {false, true}) {
    SCOPED_TRACE(before);
    closeFace();
    Player& p = player();
    game_->myAchievement->aCEO = before;
    p.job = JOBADDIRECTOR;
    p.marketingSP = 1000000;
    p.workVisa = 3;
    p.jobExperience = 100000;
    p.day = 2;
    p.hour = 10;
    p.minute = 0;
    at(BADAGENCY, 20, 20, NORTH);
    map().creatureID[3] = NPCCEOAD;
    map().creatureTileY[3] = 5;
    map().creatureTileX[3] = 7;
    map().tileMapLayer4[5][7] = NPCCEOAD;
    place(5, NPCCEOAD, 8, 9);  // a second of her: only the first goes
    start(ACTASKPROMOTION, 4);
    EXPECT_EQ(runUntilEnd(), 4);
    EXPECT_EQ(p.job, JOBADCEO);
    EXPECT_TRUE(game_->jobPromotionOK);
    EXPECT_TRUE(game_->myAchievement->aCEO);
    EXPECT_EQ(map().creatureID[3], 0);
    EXPECT_EQ(map().tileMapLayer4[5][7], 0);
    EXPECT_EQ(map().creatureID[5], NPCCEOAD);
    EXPECT_EQ(map().tileMapLayer4[8][9], NPCCEOAD);
    EXPECT_EQ(p.jobPerformance, (std::array<std::int32_t, 5>{}));
    // Drops whatever screen the promotion put up, so the second round starts from the dashboard
    // like the first.
    if (game_->panel != DASHBOARDPANEL) game_->panel = DASHBOARDPANEL;
  }
}

// Leaving clears the job, the experience and the 6400 still due, and takes a quarter hour. The
// schedule entry is left as it was.
TEST_F(ActivityWorkTest, QuittingLosesThePayNotCollected) {
  Player& p = player();
  p.job = JOBADCLERK;
  p.jobExperience = 40;
  p.duePay = 6400;
  p.day = 3;
  p.hour = 10;
  p.jobSchedule[0] = WORKINVOICE;
  start(ACTQUITJOB);
  slices(1);
  EXPECT_EQ(game_->activity, 0);
  EXPECT_EQ(p.job, 0);
  EXPECT_EQ(p.jobExperience, 0);
  EXPECT_EQ(p.duePay, 0);
  EXPECT_EQ(p.jobSchedule[0], WORKINVOICE);
  EXPECT_EQ(status(), job("qJobAct"));
  EXPECT_EQ(minutes(), 10 * 60 + 15);
}

}  // namespace
}  // namespace sv::testing_support

// A whole shift through the real game loop: the schedule's Monday button, the
// ticker working the task to its end, the screen gone, and the pay collected.

namespace sv::areas_test {
namespace {

// Plays through the real area loader and frame loop, so the files it needs are copied into the
// test's own asset folder first. The picture must be copied before it is loaded. The map is taken
// for noon and for midnight, to cover both the day and the night file.
class WorkShiftPlay : public AreaTest {
 protected:
  void SetUp() override {
    AreaTest::SetUp();
    const fs::path shipped(SOLVANE_ASSETS);
    fs::create_directories(dir_ / "assets" / "png");
    fs::copy_file(shipped / "png" / "ProgressBD.png", dir_ / "assets" / "png" / "ProgressBD.png",
                  fs::copy_options::overwrite_existing);
    game_->progressBD = runtime_->screens.bitmap("ProgressBD");
    for (const int hour : {12, 0}) {
      const std::string file = SVGainwright::mapFile(BBUSINESSSCHOOL, hour);
      fs::copy_file(shipped / file, dir_ / "assets" / file, fs::copy_options::overwrite_existing);
    }
  }
  std::string status() { return game_->dashboardPanel->child<TextField>("statusText").text(); }
  // The result string is cleared first, so no earlier text can be mistaken for the answer to this
  // query.
  std::string jobText(const std::string& id) {
    game_->tempString1.clear();
    game_->queryJob(id);
    return game_->tempString1;
  }
};

TEST_F(WorkShiftPlay, AFilingDayIsWorkedThroughAndItsPayCollected) {
  Player& p = player();
  p.day = 1;
  p.hour = 9;
  p.minute = 0;
  p.genetic = 2;
  p.intelligence = 60;
  p.workVisa = 2;
  p.energy = 1000;
  p.hunger = 2000;
  p.moneyValue[0] = 1000;
  enter(BBUSINESSSCHOOL);
  // Hired at the agency (the offices have no map of their own yet, so the
  // day is worked on the school's).
  p.building = BADAGENCY;
  // The check has to come before the schedule is assigned, since it is what sets jobApplyOK and
  // the job that the schedule is made for.
  game_->checkJobRequirement();
  ASSERT_TRUE(game_->jobApplyOK);
  game_->assignWorkSchedule();
  p.jobTime = 0;
  game_->buildingOpenHour = 9;
  // A closing hour of 24 keeps the eight hours from 9:00 to 17:00 from being cut short.
  game_->buildingCloseHour = 24;
  placePlayer(12, 20, NORTH);
  // The target is the tile directly in front of the player, who stands at row 12 and faces north.
  game_->targetTileY = 11;
  game_->targetTileX = 20;
  game_->askForWork();
  ASSERT_EQ(game_->panel, WORKPANEL);
  runner_->step(60);
  std::istringstream script("click workSchedule.day.monWorkButton\nwait 2\n");
  std::string error;
  ASSERT_TRUE(runner_->runScript(script, &error)) << error;
  ASSERT_EQ(game_->activity, ACTINVOICE);

  // The ticker works the eight hours: one slice a second of game frames.
  int frames = 0;
  // The limit of 2400 frames keeps a task that never ends from hanging the test; the assertion
  // after the loop then fails instead.
  while (game_->activity == ACTINVOICE && frames < 40 * 60) {
    runner_->step(1);
    ++frames;
    // Takes a picture at frame 600, but only when the SV_SHOTS variable names a folder for it.
    if (frames == 20 * 30)
      if (const char* dir = std::getenv("SV_SHOTS")) runner_->screenshot(std::string(dir) + "/shift-running.png");
  }
  ASSERT_EQ(game_->activity, 0);
  // Eight hours are 32 slices of 15 minutes, or 480 in all, which brings the clock from 9:00 to
  // 17:00.
  EXPECT_EQ(p.jobTime, 480);
  EXPECT_EQ(p.hour, 17);
  EXPECT_EQ(p.duePay, 3200);  // 32 quarter hours of the clerk's pay
  EXPECT_EQ(p.jobPerformance[0], 5);
  EXPECT_EQ(game_->currentTarget, ACTINVOICE);
  EXPECT_EQ(status(), jobText("workDone"));
  // The work screen is removed over several frames and not at once, so the loop has to run on
  // before the pointer is checked.
  runner_->step(40);
  EXPECT_EQ(game_->workSchedule, nullptr);
  if (game_->panel == EXPRESSIONPANEL) game_->closeExpressionNow();

  // The pay desk.
  game_->activity = ACTCOLLECTPAY;
  // The pay desk is started by setting the activity and its frame directly. The steps that follow
  // cover one second of game frames and one more, enough for its single slice.
  game_->activityFrame = 0;
  runner_->step(game_->gameFPS + 1);
  EXPECT_EQ(game_->activity, 0);
  EXPECT_EQ(p.duePay, 0);
  EXPECT_EQ(p.moneyValue[0], 1000 + 3200);
  EXPECT_EQ(status(), jobText("cPayAct"));
}

}  // namespace
}  // namespace sv::areas_test
