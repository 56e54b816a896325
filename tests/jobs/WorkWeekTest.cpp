/*
 * Checks the rules behind a working week without opening the schedule screen: pay per slice, the
 * tasks and start hours a job brings, and the progress, title and experience texts. Assigning a
 * job fills jobSchedule and clears the scores; the task table then gives each entry its length and
 * activity. The game's month is a single week, so five days of tasks make up the monthly pay, and
 * Sunday's midnight installs the week again.
 */
#include <gtest/gtest.h>

#include "JobsFixture.h"
#include "jobs/CareerTables.h"

namespace sv::jobs_test {
namespace {

class WorkWeekTest : public JobsTest {
 protected:
  // Every slice of the job's five tasks, paid as the slice engine pays them.
  std::int64_t workTheWeek(int job) {
    employ(job);
    // Zeroed after the job is assigned, so the sum holds this week's pay alone.
    player().duePay = 0;
    for (int d = 0; d < 5; ++d) {
      const career::Task* t = career::taskOf(player().jobSchedule[static_cast<std::size_t>(d)]);
      if (!t) continue;
      // An activity number is the task's work number plus 100; increaseDuePay depends on it to set
      // the rate.
      g().activity = t->work + 100;
      // One call for each quarter hour, so a task of 480 minutes is paid 32 times. Psychiatrist
      // sessions are skipped here and add nothing to the sum.
      for (int m = 0; m < t->length; m += 15)
        if (g().activity != ACTPSYCHIATRISTSESSION) g().increaseDuePay();
    }
    g().activity = 0;
    return player().duePay;
  }
};

TEST_F(WorkWeekTest, AWholeWeekPaysTheMonthlyPayAndTheMapShowsIt) {
  // Amounts are in cents and indexed by job number, with entry 0 for being out of work. The 16000
  // of job 1 must appear on the map as $160.00.
  const std::int64_t monthly[21] = {0,     16000, 22400, 44800, 102400, 204800, 16000, 24000,  48000,  96000, 192000,
                                    16000, 32000, 51200, 64000, 128000, 12800,  51200, 128000, 102400, 128000};
  g().mapPanel = runtime_->screens.createClip("MapPanel");
  ASSERT_NE(g().mapPanel, nullptr);
  g().panel = MAPPANEL;
  for (int job = 1; job <= 20; ++job) {
    SCOPED_TRACE(job);
    EXPECT_EQ(workTheWeek(job), monthly[job]);
    g().writeJobTitlePay();
    EXPECT_EQ(textIn(g().mapPanel.get(), "monthlyRentText"), "$" + std::to_string(monthly[job] / 100) + ".00");
  }
  player().job = 0;
  g().writeJobTitlePay();
  EXPECT_EQ(textIn(g().mapPanel.get(), "monthlyRentText"), "$0.00");
}

TEST_F(WorkWeekTest, TheSupermodelIsPaidForTheShootAndFourfoldForTheShowOnly) {
  employ(JOBSUPERMODEL);
  // Monday's shoot of 240 minutes is 16 slices at 1600, or 25600. Thursday's show is as long but
  // pays 6400 a slice, or 102400. Together they make the 128000 of the monthly table.
  const std::int64_t perDay[5] = {25600, 0, 0, 102400, 0};
  for (int d = 0; d < 5; ++d) {
    SCOPED_TRACE(d);
    player().duePay = 0;
    const career::Task* t = career::taskOf(player().jobSchedule[static_cast<std::size_t>(d)]);
    ASSERT_NE(t, nullptr);
    g().activity = t->work + 100;
    for (int m = 0; m < t->length; m += 15) g().increaseDuePay();
    EXPECT_EQ(player().duePay, perDay[d]);
  }
  // A model director's show is paid at the plain rate.
  player().job = JOBMODELDIRECTOR;
  player().duePay = 0;
  g().activity = ACTRUNAWAYSHOW;
  g().increaseDuePay();
  EXPECT_EQ(player().duePay, 800);
}

TEST_F(WorkWeekTest, AssigningTheWeekWritesTheJobsTasksAndClearsTheScores) {
  player().jobPerformance = {5, 4, 3, 0, 0};
  employ(JOBLAWPARTNER);
  EXPECT_EQ(player().jobSchedule,
            (Player::WorkWeek{WORKCLIENTMEETING, WORKPREPARECASE, WORKPREPARECASE, WORKPREPARECASE, WORKCOURTSESSION}));
  EXPECT_EQ(player().jobPerformance, (Player::WorkWeek{0, 0, 0, 0, 0}));
  // Out of work the old tasks stay; only the scores go.
  player().jobPerformance = {2, 2, 2, 2, 2};
  employ(0);
  EXPECT_EQ(player().jobSchedule[4], WORKCOURTSESSION);
  EXPECT_EQ(player().jobPerformance, (Player::WorkWeek{0, 0, 0, 0, 0}));
}

TEST_F(WorkWeekTest, TodaysTaskSetsItsLengthAndStartHour) {
  employ(JOBSUPERMODEL);
  // Length is in minutes and start is an hour of the day, which setMaxJobTime leaves in the game's
  // j.
  struct Case {
    int day, length, start;
  } cases[] = {{1, 240, 9}, {2, 480, 9}, {4, 240, 18}, {5, 120, 9}};
  for (const Case& c : cases) {
    player().day = c.day;
    // Cleared so that a value left by the previous case cannot pass for this one's.
    g().maxJobTime = 0;
    g().j = 0;
    g().setMaxJobTime();
    EXPECT_EQ(g().maxJobTime, c.length);
    EXPECT_EQ(g().j, c.start);
  }
  // No task that day: both stay as they were.
  player().jobSchedule.fill(0);
  player().day = 1;
  g().maxJobTime = 77;
  g().j = 3;
  g().setMaxJobTime();
  EXPECT_EQ(g().maxJobTime, 77);
  EXPECT_EQ(g().j, 3);
}

TEST_F(WorkWeekTest, ThePunchTimeShowsTodaysShareInTenthSteps) {
  // The share is cut down to a full tenth: 105 of 120 is 87.5 percent and gives p80, and 15 of 480
  // is about 3 percent and gives p0. A length of zero must give p0 as well, without a division.
  struct Case {
    int done, length;
    const char* icon;
  } cases[] = {{15, 480, "p0"}, {240, 480, "p50"}, {105, 120, "p80"}, {480, 480, "p100"}, {0, 0, "p0"}};
  for (const Case& c : cases) {
    player().jobTime = c.done;
    g().maxJobTime = c.length;
    g().writePunchTime();
    EXPECT_EQ(g().tempString3, c.icon);
  }
}

TEST_F(WorkWeekTest, TheExperienceLineShowsTheProgressTowardTheNextRung) {
  g().mapPanel = runtime_->screens.createClip("MapPanel");
  ASSERT_NE(g().mapPanel, nullptr);
  // The goal depends on the rung: 30 is 60 percent of 50, 70 is 70 percent of 100, 151 is 75
  // percent of 200 and 90 is 22 percent of 400. Fractions are dropped, and the figure may pass
  // 100, as 500 of 400 gives 125.
  struct Case {
    int job, xp;
    const char* line;
  } cases[] = {{JOBADCLERK, 30, "30(60%)"},
               {JOBMODEL, 70, "70(70%)"},
               {JOBMODEL, 60, "60(60%)"},
               {JOBLAWPARTNER, 151, "151(75%)"},
               {JOBFASHIONDESIGN, 45, "45(22%)"},
               {JOBMODELDIRECTOR, 90, "90(22%)"},
               {JOBLAWDIRECTOR, 500, "500(125%)"},
               {JOBFASHIONDIRECTOR, 500, "500(125%)"},
               {JOBMODELCEO, 801, "801(200%)"}};
  for (const Case& c : cases) {
    player().job = c.job;
    player().jobExperience = c.xp;
    g().showJobExperience();
    EXPECT_EQ(textIn(g().mapPanel.get(), "xpText"), c.line);
  }
}

TEST_F(WorkWeekTest, TheStatisticsScreenShowsTheTitle) {
  g().statisticPanel = runtime_->screens.createClip("StatisticPanel");
  ASSERT_NE(g().statisticPanel, nullptr);
  g().panel = STATISTICPANEL;
  for (const auto& [job, id] :
       {std::pair{0, "jNo"}, std::pair{JOBLAWPARTNER, "jPartner"}, std::pair{JOBMODELCEO, "jCEOModel"}}) {
    player().job = job;
    g().writeJobTitlePay();
    // Asked after the screen is written, because the expected title arrives in the shared
    // tempString1.
    g().queryJournal(id, 0);
    EXPECT_EQ(textIn(g().statisticPanel.get(), "jobText"), g().tempString1);
  }
}

TEST_F(WorkWeekTest, MidnightScoresAnIdleWeekdayAndTheNewMonthBringsTheWeekBack) {
  employ(JOBTAILOR);
  player().jobSchedule.fill(0);  // the week runs out with nothing planned
  player().jobPerformance = {5, 5, 5, 5, 0};
  player().jobExperience = 20;
  player().day = 5;
  player().hour = 23;
  player().minute = 45;
  player().jobTime = 0;
  // A length of 480 with no minutes worked is an idle day, which still earns 1: Friday's slot
  // becomes 1 and the experience goes from 20 to 21.
  g().maxJobTime = 480;
  g().advanceTime(15);
  EXPECT_EQ(player().jobPerformance[4], 1);
  EXPECT_EQ(player().jobExperience, 21);
  EXPECT_EQ(player().day, 6);
  // Sunday night: the month turns and the tailor's week is installed again, unrated.
  player().day = 7;
  player().hour = 23;
  player().minute = 45;
  // Day 7 wraps to 1, and the emptied schedule must be filled again from the job.
  g().advanceTime(15);
  EXPECT_EQ(player().day, 1);
  EXPECT_EQ(player().jobSchedule,
            (Player::WorkWeek{WORKSEWCLOTH, WORKSEWCLOTH, WORKSEWCLOTH, WORKSEWCLOTH, WORKSEWCLOTH}));
  EXPECT_EQ(player().jobPerformance, (Player::WorkWeek{0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace sv::jobs_test
