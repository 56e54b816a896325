/*
 * Drives the weekly work schedule from opening it, through starting a task, to scoring the day and
 * sliding the screen away. A test sets the clock and job, calls open, starts work by key or by
 * startWorkNow, then sets jobTime by hand in place of playing the slices. Scores go to
 * jobPerformance, whose index is the day less one, and into jobExperience. Closing has two stages:
 * the shown flag drops at once, but the screen object lives until the slide ends, which is why
 * runMs comes before the null checks.
 */
#include <gtest/gtest.h>

#include "JobsFixture.h"
#include "engine/LayoutRecords.h"

namespace sv::jobs_test {
namespace {

class WorkScreenTest : public JobsTest {
 protected:
  void SetUp() override {
    JobsTest::SetUp();
    player().building = BADAGENCY;
    player().hour = 9;
    employ(JOBACCOUNTEXEC);  // write proposal x2, creative, account, client meeting
    // Coordinates are row first, then column. The work spot is row 10, column 10, and the player
    // stands one row below it, facing it.
    g().targetTileY = 10;
    g().targetTileX = 10;
    placePlayer(11, 10, NORTH);
  }
  DisplayObject* screen() { return g().workSchedule.get(); }
  void open() {
    // setMaxJobTime leaves both values alone on a day without a task, so they are zeroed first;
    // otherwise a length or start hour from an earlier case would carry over.
    g().maxJobTime = 0;
    g().j = 0;
    g().setMaxJobTime();
    g().showWorkSchedule();
    ASSERT_NE(screen(), nullptr);
  }
  // One bonus button shown, as a slice shows it.
  void offerBonus(int n) {
    // Assigns the comparison itself, so button n is shown and the other three are hidden in the
    // same pass.
    for (int b = 1; b <= 4; ++b) find(screen(), "skillBonus" + std::to_string(b))->visible = b == n;
  }
  // The pixels of a day's score picture match the layout's icon.
  bool scoreIs(int day, const char* icon) {
    const pugi::xml_node rec = findLayout(g(), icon, 0);
    // The pictures sit one slot above the day number: Monday, day 1, is slot 2.
    const auto& pic = g().frameBD[static_cast<std::size_t>(day + 1)];
    if (!rec || !pic || !g().progressBD) return false;
    const int sx = rec.child("sourceX").text().as_int(), sy = rec.child("sourceY").text().as_int();
    // Samples every seventh pixel of a 40 by 40 icon, 36 points in all, which is enough to tell
    // the icons apart without comparing the whole picture.
    for (int y = 0; y < 40; y += 7)
      for (int x = 0; x < 40; x += 7)
        if (pic->getPixel(x, y) != g().progressBD->getPixel(sx + x, sy + y)) return false;
    return true;
  }
};

TEST_F(WorkScreenTest, TheWeekShowsEveryDaysTaskAndOnlyTodaysButton) {
  player().day = 3;
  // Monday's 5 must appear as scoreA and Tuesday's 3 as scoreC; a day not yet scored holds 0 and
  // shows score0.
  player().jobPerformance = {5, 3, 0, 0, 0};
  open();
  EXPECT_EQ(g().panel, WORKPANEL);
  EXPECT_TRUE(g().workScheduleShown);
  EXPECT_EQ(textIn(screen(), "mondayTitle"), jobText("mondayID"));
  EXPECT_EQ(textIn(screen(), "monWorkText"), jobText("writeProposal"));
  EXPECT_EQ(textIn(screen(), "monTimeText"), "9:00 am");
  EXPECT_EQ(textIn(screen(), "monLengthText"), "8:00 hours");
  EXPECT_EQ(textIn(screen(), "wedWorkText"), jobText("creativeMeeting"));
  EXPECT_EQ(textIn(screen(), "friLengthText"), "4:00 hours");
  EXPECT_EQ(textIn(screen(), "instructionText"), jobText("startJob"));
  EXPECT_EQ(textIn(screen(), "skillTitle"), jobText("marketID"));
  for (const char* b : {"monWorkButton", "tueWorkButton", "thuWorkButton", "friWorkButton"})
    EXPECT_FALSE(shownIn(screen(), b)) << b;
  EXPECT_TRUE(shownIn(screen(), "wedWorkButton"));
  EXPECT_TRUE(scoreIs(1, "scoreA"));
  EXPECT_TRUE(scoreIs(2, "scoreC"));
  EXPECT_TRUE(scoreIs(3, "score0"));
  // Enter starts Wednesday's task.
  pressKey(key::Enter);
  EXPECT_EQ(g().activity, ACTCREATIVEMEETING);
  // Starting work hides the day clip with the week's buttons, so its flag tells whether a task has
  // begun.
  EXPECT_FALSE(shownIn(screen(), "day"));
  EXPECT_EQ(text("statusText"), jobText("instJob"));
  // The meeting seats the player one row below the spot, facing north.
  EXPECT_EQ(map().creatureTileY[0], 11);
  EXPECT_EQ(map().direction[0], NORTH);
  EXPECT_EQ(map().action[0], ANIMWORK);
  // Enter while it runs does nothing.
  g().activity = ACTCREATIVEMEETING;
  pressKey(key::Enter);
  EXPECT_FALSE(shownIn(screen(), "day"));
}

TEST_F(WorkScreenTest, TheRunwayShowStartsAtSixPmAndOnlyTheHourMakesAStartLate) {
  employ(JOBSUPERMODEL);
  player().building = BMODELAGENCY;
  player().day = 4;
  // The show begins at hour 18. At 18:45 the hour still matches, so the start is on time; at 19:00
  // it is late. At 21:00 with 60 minutes already done the player is resuming, which does not count
  // as a late start.
  struct Case {
    int hour, minute, jobTime;
    bool late;
  } cases[] = {{18, 45, 0, false}, {19, 0, 0, true}, {21, 0, 60, false}};
  for (const Case& c : cases) {
    player().hour = c.hour;
    player().minute = c.minute;
    player().jobTime = c.jobTime;
    // Cleared for each case so that a late mark from the 19:00 start cannot leak into the resumed
    // one.
    g().lateWork = false;
    g().activity = 0;
    open();
    EXPECT_EQ(textIn(screen(), "thuTimeText"), "6:00 pm");
    g().startWorkNow();
    EXPECT_EQ(g().activity, ACTRUNAWAYSHOW);
    EXPECT_EQ(g().lateWork, c.late) << c.hour << ":" << c.minute;
    g().activity = 0;
    g().removeWorkSchedule();
  }
}

TEST_F(WorkScreenTest, ABonusGrowsTheLadderSkillDoubledForTheSuitedTalentAndCapped) {
  // A plain bonus is 250 and a suited talent makes it 500. The cap is 1000000: from 999900 both
  // sizes end there, yet the title still names the full bonus, not the 100 actually gained.
  struct Case {
    int job, genetic, before, after;
    const char* title;
  } cases[] = {
      {JOBTAILOR, 3, 0, 500, "XP +500"},           {JOBTRAINEEMODEL, 3, 100, 600, "XP +500"},
      {JOBADCLERK, 3, 0, 250, "XP +250"},          {JOBLAWCLERK, 4, 0, 500, "XP +500"},
      {JOBADCLERK, 2, 999900, 1000000, "XP +500"}, {JOBLAWCLERK, 1, 999900, 1000000, "XP +250"},
  };
  for (const Case& c : cases) {
    employ(c.job);
    player().genetic = c.genetic;
    // All four skills start equal, so a sum of four times the start proves that none of them
    // moved, whichever ladder the job is on.
    player().marketingSP = player().lawSP = player().fashionSP = player().modellingSP = c.before;
    open();
    offerBonus(2);
    pressKey(key::Left);  // its button is hidden: nothing
    EXPECT_EQ(player().marketingSP + player().lawSP + player().fashionSP + player().modellingSP, 4 * c.before);
    pressKey(key::Up);
    // Job numbers run in blocks of five: 1 to 5 marketing, 6 to 10 law, 11 to 15 fashion, and the
    // rest modelling.
    const int after = c.job <= 5    ? player().marketingSP
                      : c.job <= 10 ? player().lawSP
                      : c.job <= 15 ? player().fashionSP
                                    : player().modellingSP;
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(textIn(screen(), "skillTitle"), c.title);
    // Whole-number division gives the percentage, so 600 shows as 600(0%) and 1000000 as
    // 1000000(100%).
    EXPECT_EQ(textIn(screen(), "skillText"), std::to_string(c.after) + "(" + std::to_string(c.after / 10000) + "%)");
    // One bonus a slice: all four are hidden again.
    for (int b = 1; b <= 4; ++b) EXPECT_FALSE(shownIn(screen(), "skillBonus" + std::to_string(b)));
    // The second press finds its button hidden and must add nothing: three skills keep their start
    // value and one holds the single bonus.
    pressKey(key::Up);
    EXPECT_EQ(player().marketingSP + player().lawSP + player().fashionSP + player().modellingSP,
              3 * c.before + c.after);
    g().removeWorkSchedule();
  }
}

// Times are in minutes. An act of 0 stands for scoring at midnight with no task running; late and
// broke are copied into the game's lateWork and workBreak.
struct ScoreCase {
  const char* name;
  int act;
  int jobTime, maxJobTime;
  bool late, broke;
  int score;
};

TEST_F(WorkScreenTest, TheDayScoreFollowsTimeLatenessAndBreaks) {
  // A full day earns 5 and loses one for a late start. A break costs a client meeting one more, so
  // late and broken gives 5 - 1 - 1 = 3, but costs a supplier meeting nothing. Part of a day gives
  // 4, or 3 when late, and no work at all gives 1.
  const ScoreCase cases[] = {
      {"complete, on time", ACTINVOICE, 480, 480, false, false, 5},
      {"complete, late", ACTINVOICE, 480, 480, true, false, 4},
      {"client meeting broken off and resumed", ACTCLIENTMEETING, 240, 240, false, true, 4},
      {"client meeting broken off, late", ACTCLIENTMEETING, 240, 240, true, true, 3},
      {"supplier meeting broken off", ACTSUPPLIERMEETING, 240, 240, false, true, 5},
      {"part of the day, at midnight", 0, 120, 480, false, true, 4},
      {"part of the day, late, at midnight", 0, 120, 480, true, true, 3},
      {"no work at all", 0, 0, 480, true, true, 1},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    player().day = 2;
    // Scores and experience are reset for each case, so a score of 5 must leave the experience at
    // exactly 15.
    player().jobPerformance.fill(0);
    player().jobExperience = 10;
    player().jobTime = c.jobTime;
    g().maxJobTime = c.maxJobTime;
    g().lateWork = c.late;
    g().workBreak = c.broke;
    g().activity = c.act;
    // Both ways of scoring must reach Tuesday's slot, index 1: with a task running workDay names
    // the day, and with workDay at 0 the player's own day is still 2.
    g().workDay = c.act ? 2 : 0;
    g().rateWorkPerformance();
    EXPECT_EQ(player().jobPerformance[1], c.score);
    EXPECT_EQ(player().jobExperience, 10 + c.score);
  }
}

TEST_F(WorkScreenTest, TheDayWorkedIsTheDayScoredWhenTheLastSliceCrossesMidnight) {
  player().day = 2;
  open();
  g().startWorkNow();  // Tuesday's proposal
  ASSERT_EQ(g().activity, ACTWRITEPROPOSAL);
  // The clock has rolled into Wednesday when the task completes.
  player().day = 3;
  player().hour = 0;
  player().jobTime = 480;
  g().rateWorkPerformance();
  // Index 1 is Tuesday, when the task was started. Wednesday's slot must stay 0 although the
  // player's day is already 3.
  EXPECT_EQ(player().jobPerformance[1], 5);
  EXPECT_EQ(player().jobPerformance[2], 0);
  EXPECT_TRUE(scoreIs(2, "scoreA"));
}

TEST_F(WorkScreenTest, WorkingThroughMidnightScoresTheDayAndClosesTheScreen) {
  player().day = 1;
  player().hour = 20;
  open();
  g().startWorkNow();
  ASSERT_EQ(g().activity, ACTWRITEPROPOSAL);
  player().jobTime = 240;
  // The score is taken while the hour reads 24, before the clock wraps. With 240 of 480 minutes
  // done and a start at 20 instead of 9, the day earns 3.
  player().hour = 24;
  g().rateWorkPerformance();
  EXPECT_EQ(player().jobPerformance[0], 3);  // worked part of the day, started late
  EXPECT_EQ(g().activity, 0);
  EXPECT_FALSE(g().workScheduleShown);
  EXPECT_TRUE(g().workBreak);
  EXPECT_EQ(text("statusText"), jobText("leaveOffice"));
  EXPECT_TRUE(scoreIs(1, "scoreC"));
  EXPECT_FALSE(shownIn(screen(), "monWorkButton"));
  // The player got up from the desk: one row down.
  EXPECT_EQ(map().creatureTileY[0], 11);
  EXPECT_EQ(map().action[0], 0);
  // The surprised face keeps input until it is closed, the slide-out notwithstanding.
  EXPECT_EQ(g().panel, EXPRESSIONPANEL);
  // 700 ms outlasts the slide. Its end removes the work screen but must not hand input to the
  // dashboard while the face is open; closing the face does that.
  runMs(700);
  EXPECT_EQ(g().workSchedule, nullptr);
  EXPECT_EQ(g().panel, EXPRESSIONPANEL);
  g().closeExpressionNow();
  EXPECT_EQ(g().workSchedule, nullptr);
  EXPECT_EQ(g().panel, DASHBOARDPANEL);
}

TEST_F(WorkScreenTest, ThePlayerCanLeaveBeforeStartingTheTask) {
  player().day = 1;
  open();
  pressKey(key::Space);
  // The flag falls as soon as the player leaves, ahead of the screen's removal.
  EXPECT_FALSE(g().workScheduleShown);
  runMs(700);
  EXPECT_EQ(g().workSchedule, nullptr);
  EXPECT_EQ(g().panel, DASHBOARDPANEL);
  EXPECT_EQ(player().jobTime, 0);
  EXPECT_FALSE(g().workBreak);  // nothing was broken off
}

TEST_F(WorkScreenTest, ClosingTimeClosesTheWorkScreenThroughTheStop) {
  player().day = 1;
  player().hour = 17;
  open();
  g().startWorkNow();
  ASSERT_EQ(g().activity, ACTWRITEPROPOSAL);
  g().buildingCloseHour = 18;
  player().minute = 45;
  // One slice takes 17:45 to the closing hour of 18:00, which has to stop the running task, mark
  // it as broken off and send the screen away.
  g().advanceTime(15);
  EXPECT_EQ(g().activity, 0);
  EXPECT_FALSE(g().workScheduleShown);
  EXPECT_TRUE(g().workBreak);
  runMs(700);
  EXPECT_EQ(g().workSchedule, nullptr);
  EXPECT_EQ(g().panel, DASHBOARDPANEL);
  // A schedule still waiting for its start goes too.
  player().day = 2;
  player().hour = 17;
  player().minute = 45;
  g().workBreak = false;
  open();
  g().advanceTime(15);
  EXPECT_FALSE(g().workScheduleShown);
  runMs(700);
  EXPECT_EQ(g().workSchedule, nullptr);
  EXPECT_EQ(g().panel, DASHBOARDPANEL);
}

TEST_F(WorkScreenTest, TheSlideOutLeavesInputWithAScreenOpenedMeanwhile) {
  player().day = 1;
  open();
  player().jobTime = 480;
  g().maxJobTime = 480;
  g().leaveWorkSchedule();
  // The journal opens while the work screen is still sliding away.
  g().panel = CHECKLISTPANEL;
  runMs(700);
  EXPECT_EQ(g().workSchedule, nullptr);
  EXPECT_EQ(g().panel, CHECKLISTPANEL);
}

TEST_F(WorkScreenTest, OtherKeysGiveTheStopHint) {
  player().day = 1;
  open();
  pressKey('A');
  EXPECT_EQ(text("statusText"), uiText("stopPCUI"));
  EXPECT_EQ(g().activity, 0);
}

TEST_F(WorkScreenTest, TheAfterWorkTalkNeedsAFinishedTaskWithACueTheOutfitAndTheMood) {
  // The first four cases each spoil one condition of the last: the gender, the outfit, a mood
  // above 60, or a finished task that gives no cue.
  struct Case {
    const char* name;
    int gender, cloth, attitude, finished;
    bool talkPossible;
  } cases[] = {
      {"a man after filing", 1, 2, 10, ACTINVOICE, false},
      {"casual clothes", 2, 1, 10, ACTINVOICE, false},
      {"too cheerful to be approached", 2, 2, 70, ACTINVOICE, false},
      {"after a meeting nobody comes", 2, 2, 10, ACTCLIENTMEETING, false},
      {"fitness outfit after filing", 2, 2, 10, ACTINVOICE, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().gender = c.gender;
    player().cloth = c.cloth;
    player().attitude = c.attitude;
    int talks = 0, happy = 0;
    // The talk is drawn at random, so one try proves little. At 26 chances in 50, forty tries
    // without a talk are less likely than one in a billion.
    for (int n = 0; n < 40; ++n) {
      player().day = 1;
      player().randomEvent = 0;
      g().activity = 0;
      g().panel = DASHBOARDPANEL;
      open();
      // A full jobTime makes the task complete, and currentTarget tells the closing step which
      // task it was.
      player().jobTime = g().maxJobTime;
      g().currentTarget = c.finished;
      g().removeWorkSchedule();
      if (player().randomEvent == 1) {
        ++talks;
        EXPECT_EQ(g().NPCIDDialog, NPCRANDOM);
      }
      if (g().panel == EXPRESSIONPANEL) ++happy;
      // Closes the face and shows the dashboard again, so the next try starts from the same state.
      g().closeExpressionNow();
      if (g().dashboardPanel) g().dashboardPanel->visible = true;
    }
    if (c.talkPossible) {
      EXPECT_GT(talks, 0);  // 26 chances in 50 each time
      EXPECT_GT(happy, 0);
    } else {
      EXPECT_EQ(talks, 0);
    }
    // When the player's own state rules the talk out, all forty tries end with the happy face. The
    // client meeting case fails on its task instead, and only the absence of talks is checked for
    // it.
    if (c.gender == 1 || c.cloth != 2 || c.attitude > 60) {
      EXPECT_EQ(happy, 40);
    }
  }
}

TEST_F(WorkScreenTest, TheRunwayShowLinesUpTheModelsPresentAndSeatsTwoSpectators) {
  employ(JOBSUPERMODEL);
  player().building = BMODELAGENCY;
  player().day = 4;
  player().hour = 18;
  // The arguments are slot, creature, row, column, facing and action. Slots 3 and 4 are to be
  // moved into the line-up; slots 6 and 7 are there to show what must stay put.
  map().placeCreature(3, NPCMODEL1, 12, 20, NORTH, 0);
  map().placeCreature(4, NPCNAOMI, 14, 22, NORTH, 0);
  map().placeCreature(6, NPCNAOMI, 15, 22, NORTH, 0);  // a second of her stays where she is
  map().placeCreature(7, NPCCUSTOMER1, 8, 17, NORTH, 0);  // on a spectator's tile: the spectator sits all the same
  open();
  g().startWorkNow();
  // The line-up is on row 6: the player at column 13, the first model at 14 and Naomi at 16.
  // Column 15 stays empty for the absent second model, so the others do not close the gap.
  EXPECT_EQ(map().creatureTileY[0], 6);
  EXPECT_EQ(map().creatureTileX[0], 13);
  EXPECT_EQ(map().creatureTileX[3], 14);
  EXPECT_EQ(map().creatureTileY[3], 6);
  // A moved model must also be cleared from her old tile, or the map would hold her twice.
  EXPECT_EQ(map().tileMapLayer4[12][20], 0);
  EXPECT_EQ(map().creatureTileX[4], 16);
  EXPECT_EQ(map().tileMapLayer4[6][15], 0);  // the second model is not in today
  EXPECT_EQ(map().tileMapLayer4[8][12], NPCCUSTOMER7);
  EXPECT_EQ(map().tileMapLayer4[8][17], NPCCUSTOMER6);
  EXPECT_EQ(map().creatureTileY[6], 15);
  EXPECT_EQ(map().tileMapLayer4[15][22], NPCNAOMI);
  // The tile at row 8, column 17 now names the spectator, but slot 7 keeps its own creature.
  EXPECT_EQ(map().creatureID[7], NPCCUSTOMER1);
}

}  // namespace
}  // namespace sv::jobs_test
