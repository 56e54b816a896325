/*
 * Puts the player in a school at a chosen time, opens the class screen and plays it by key presses
 * and direct calls, then reads the widgets, the player and the global game state. The clock and
 * the building must be set before the screen opens, because they decide which class is on offer.
 * Starting a class adds its fee to what the player owes that school, while paying the debt is a
 * separate call that moves cash and time.
 */
#include <gtest/gtest.h>

#include "JobsFixture.h"

namespace sv::jobs_test {
namespace {

class ClassScreenTest : public JobsTest {
 protected:
  // The business school is the default, so tests that set no building see its five classes and its
  // tuition account.
  void SetUp() override {
    JobsTest::SetUp();
    player().building = BBUSINESSSCHOOL;
    placePlayer(22, 10, NORTH);
  }
  DisplayObject* screen() { return g().classSchedule.get(); }
  // Clears the activity first, since Enter starts nothing new while a class is already running.
  void open(int hour, int minute) {
    player().hour = hour;
    player().minute = minute;
    g().activity = 0;
    g().showClassSchedule();
    ASSERT_NE(screen(), nullptr);
  }
  // Shows one of the four bonuses and hides the others, so a test need not wait for the game to
  // offer one. In the tests below Left takes bonus 1 and Down takes bonus 3.
  void offerBonus(int n) {
    for (int b = 1; b <= 4; ++b) find(screen(), "skillBonus" + std::to_string(b))->visible = b == n;
  }
  void close() {
    g().activity = 0;
    g().removeClassSchedule();
  }
};

// Outside the periods the button, class and time are all 0.
struct PeriodCase {
  int hour, minute;
  int button;  // 0 none
  int classID, classTime;
};

TEST_F(ClassScreenTest, EachPeriodOpensItsOwnClassFromTheClock) {
  // Periods start at 8, 11, 14, 17 and 20 o'clock and last three hours. The class time is the
  // minutes since the start, rounded down to a quarter of an hour: 10:50 is 170 minutes in and
  // gives 165, and 8:14 still gives 0. 7:30 and 23:00 lie just outside the school day.
  const PeriodCase cases[] = {{8, 14, 1, CLASSMARKET, 0},
                              {8, 15, 1, CLASSMARKET, 15},
                              {10, 50, 1, CLASSMARKET, 165},
                              {12, 30, 2, CLASSSTRATEGY, 90},
                              {14, 0, 3, CLASSTRADE, 0},
                              {19, 59, 4, CLASSPERSUADE, 165},
                              {22, 0, 5, CLASSWRITE, 120},
                              {7, 30, 0, 0, 0},
                              {23, 0, 0, 0, 0}};
  for (const PeriodCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    open(c.hour, c.minute);
    EXPECT_EQ(g().panel, SCHOOLPANEL);
    EXPECT_EQ(g().classID, c.classID);
    EXPECT_EQ(g().classTime, c.classTime);
    for (int n = 1; n <= 5; ++n)
      EXPECT_EQ(shownIn(screen(), "class" + std::to_string(n) + "Button"), n == c.button) << n;
    // These labels are checked in each case, so they must be filled in even when no class is on.
    EXPECT_EQ(textIn(screen(), "class1Text"), jobText("marketClass"));
    EXPECT_EQ(textIn(screen(), "class3TimeText"), "2:00 pm to 4:59 pm");
    EXPECT_EQ(textIn(screen(), "class5LengthText"), "3:00 hours");
    close();
  }
  // 12:30: the strategy class shows marketing at 50%.
  player().marketingSP = 250000;
  open(12, 30);
  EXPECT_EQ(textIn(screen(), "skillTitle"), jobText("marketID"));
  // The percentage is of a full skill of 1000000, so 250000 reads as 25%.
  EXPECT_EQ(textIn(screen(), "skillText"), "250000(25%)");
  EXPECT_EQ(g().tempString3, "p50");
}

TEST_F(ClassScreenTest, StartingAClassChargesItsSchoolsFeeAndSeatsThePlayer) {
  struct Case {
    int building;
    // A pointer to the member lets one loop check four separate debts.
    std::int64_t Player::*due;
    std::int64_t fee;
    int hour, seatY, seatX;
  } cases[] = {{BBUSINESSSCHOOL, &Player::businessTuitionDue, 1000, 15, 24, 29},
               {BLAWSCHOOL, &Player::lawTuitionDue, 2000, 9, 24, 4},
               {BARTSCHOOL, &Player::artTuitionDue, 3000, 12, 24, 13},
               {BTECHSCHOOL, &Player::techTuitionDue, 4000, 15, 24, 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.building);
    player().building = c.building;
    player().*(c.due) = 500;  // owing already does not stop a class
    // With no cash at all the class must still start, because the fee goes on the debt: 500 owed
    // becomes 1500 at the business school.
    player().moneyValue[0] = 0;
    open(c.hour, 0);
    pressKey(key::Enter);
    EXPECT_EQ(g().activity, ACTATTENDCLASS);
    EXPECT_EQ(player().*(c.due), 500 + c.fee);
    EXPECT_FALSE(shownIn(screen(), "day"));
    EXPECT_EQ(map().creatureTileY[0], c.seatY);
    EXPECT_EQ(map().creatureTileX[0], c.seatX);
    // Enter again while the class runs charges nothing more.
    pressKey(key::Enter);
    EXPECT_EQ(player().*(c.due), 500 + c.fee);
    close();
  }
}

TEST_F(ClassScreenTest, EnterOutsideTheClassPeriodsStartsNothingAndSaysWhy) {
  open(23, 10);
  pressKey(key::Enter);
  EXPECT_EQ(g().activity, 0);
  EXPECT_EQ(player().businessTuitionDue, 0);
  EXPECT_EQ(text("statusText"), jobText("noClassNow"));
  // Without this, an empty status line would match an empty text and the check above would prove
  // nothing.
  EXPECT_FALSE(jobText("noClassNow").empty());
}

TEST_F(ClassScreenTest, ABonusGainsByIntelligenceDoubledForTheTalent) {
  // A bonus is worth ten times the intelligence, doubled when the genetic talent suits the class:
  // 37 gives 370, or 740 with talent 4 at law. Skill stops at 1000000, so 999800 rises by only
  // 200, yet the title still announces the full +1000. Intelligence 0 gains nothing, even with the
  // talent.
  struct Case {
    int building, hour, intelligence, genetic;
    std::int32_t Player::*skill;
    int before, after;
    const char* title;
  } cases[] = {{BLAWSCHOOL, 9, 37, 1, &Player::lawSP, 0, 370, "XP +370"},
               {BLAWSCHOOL, 9, 37, 4, &Player::lawSP, 0, 740, "XP +740"},
               {BLAWSCHOOL, 9, 0, 4, &Player::lawSP, 10, 10, "XP +0"},
               {BBUSINESSSCHOOL, 21, 100, 1, &Player::writingSP, 999800, 1000000, "XP +1000"},
               {BARTSCHOOL, 8, 50, 3, &Player::modellingSP, 0, 1000, "XP +1000"},
               {BTECHSCHOOL, 17, 80, 4, &Player::computerSP, 5, 1605, "XP +1600"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    player().building = c.building;
    player().intelligence = c.intelligence;
    player().genetic = c.genetic;
    player().*(c.skill) = c.before;
    open(c.hour, 0);
    g().startClassNow();
    offerBonus(3);
    pressKey(key::Right);  // hidden: nothing
    EXPECT_EQ(player().*(c.skill), c.before);
    pressKey(key::Down);
    EXPECT_EQ(player().*(c.skill), c.after);
    EXPECT_EQ(textIn(screen(), "skillTitle"), c.title);
    close();
  }
}

TEST_F(ClassScreenTest, TheIQClassGivesOnePointOnTheEighthBonus) {
  player().building = BLAWSCHOOL;
  player().intelligence = 99;
  open(20, 0);
  g().startClassNow();
  // Starting from 99 leaves room for one point: seven bonuses change nothing, the eighth makes 100
  // and the last four leave it there.
  for (int n = 1; n <= 12; ++n) {
    offerBonus(1);
    pressKey(key::Left);
    EXPECT_EQ(player().intelligence, n < 8 ? 99 : 100) << n;
  }
  EXPECT_EQ(textIn(screen(), "skillTitle"), jobText("intelID"));
  EXPECT_EQ(textIn(screen(), "skillText"), "100");
  close();
  // At 100 the eighth bonus leaves it there and starts the count again.
  open(20, 0);
  g().startClassNow();
  for (int n = 1; n <= 8; ++n) {
    offerBonus(1);
    pressKey(key::Left);
  }
  EXPECT_EQ(player().intelligence, 100);
  EXPECT_EQ(g().classCounter, 0);
}

TEST_F(ClassScreenTest, StoppingWhileWaitingClosesTheScreenAndChargesNothing) {
  open(9, 0);
  pressKey(key::Space);
  EXPECT_FALSE(g().classScheduleShown);
  pressKey(key::Enter);  // sliding out: nothing starts
  EXPECT_EQ(g().activity, 0);
  EXPECT_EQ(player().businessTuitionDue, 0);
  // The screen object outlives the key press while it slides out, and only then is it dropped and
  // the dashboard restored.
  runMs(700);
  EXPECT_EQ(g().classSchedule, nullptr);
  EXPECT_EQ(g().panel, DASHBOARDPANEL);
}

TEST_F(ClassScreenTest, TheClassSlideOutLeavesAScreenOpenedMeanwhileAlone) {
  open(9, 0);
  g().classScheduleShown = false;
  // This second reference keeps the screen alive after the game lets go of it, so its parent can
  // still be checked.
  const auto shown = g().classSchedule;
  // Stands for another screen opened during the slide. Removing the class screen may bring back
  // the dashboard only if no other panel has taken over.
  g().panel = CHECKLISTPANEL;
  g().removeClassSchedule();
  EXPECT_EQ(g().classSchedule, nullptr);
  EXPECT_EQ(shown->parent(), nullptr);
  EXPECT_EQ(g().panel, CHECKLISTPANEL);
}

struct TuitionCase {
  const char* name;
  int building;
  std::int64_t Player::*due;
  std::int64_t owed, cash;
  bool paid;
};

TEST_F(ClassScreenTest, TuitionIsPaidInFullOrNotAtAll) {
  // Cash equal to the debt is enough and leaves 0, while 3999 against 4000 changes neither amount.
  const TuitionCase cases[] = {
      {"business, cash equals the due", BBUSINESSSCHOOL, &Player::businessTuitionDue, 3000, 3000, true},
      {"law, one cent short", BLAWSCHOOL, &Player::lawTuitionDue, 4000, 3999, false},
      {"art, plenty of cash", BARTSCHOOL, &Player::artTuitionDue, 9000, 50000, true},
      {"technical, short", BTECHSCHOOL, &Player::techTuitionDue, 8000, 100, false},
  };
  for (const TuitionCase& c : cases) {
    SCOPED_TRACE(c.name);
    player().building = c.building;
    player().*(c.due) = c.owed;
    player().moneyValue[0] = c.cash;
    player().hour = 10;
    player().minute = 0;
    const bool paid = g().payTuition();
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(player().*(c.due), c.paid ? 0 : c.owed);
    EXPECT_EQ(player().moneyValue[0], c.paid ? c.cash - c.owed : c.cash);
    // Paying takes a quarter of an hour; a refusal costs no time.
    EXPECT_EQ(player().minute, c.paid ? 15 : 0);
    EXPECT_EQ(text("statusText"), uiText(c.paid ? "pTuitionAct" : "poorPayTut"));
    g().closeExpressionNow();
    g().panel = DASHBOARDPANEL;
  }
}

}  // namespace
}  // namespace sv::jobs_test
