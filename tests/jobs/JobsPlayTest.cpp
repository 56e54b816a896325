// A first working day played through: hired at the advertising agency, the
// Monday task worked from the schedule to its score, and an evening class at
// the business school, on the shipped school map.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "../interaction/AreaFixture.h"
#include "jobs/CareerTables.h"
#include "platform/text/TextField.h"

namespace sv::areas_test {
namespace {

class JobsPlay : public AreaTest {
 protected:
  void SetUp() override {
    AreaTest::SetUp();
    const fs::path shipped(SOLVANE_ASSETS);
    fs::copy_file(shipped / "xml" / "Journal.xml", dir_ / "assets" / "xml" / "Journal.xml",
                  fs::copy_options::overwrite_existing);
    std::ifstream in(dir_ / "assets" / "xml" / "Journal.xml");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    game_->parseDataList(text, game_->journalList, game_->totalJournal, "Journal.xml");
    fs::create_directories(dir_ / "assets" / "png");
    fs::copy_file(shipped / "png" / "ProgressBD.png", dir_ / "assets" / "png" / "ProgressBD.png",
                  fs::copy_options::overwrite_existing);
    game_->progressBD = runtime_->screens.bitmap("ProgressBD");
    for (const int hour : {12, 0}) {
      const std::string file = SVGainwright::mapFile(BBUSINESSSCHOOL, hour);
      fs::copy_file(shipped / file, dir_ / "assets" / file, fs::copy_options::overwrite_existing);
    }
  }
  bool click(const std::string& path) {
    std::istringstream script("click " + path + "\nwait 2\n");
    std::string error;
    const bool ok = runner_->runScript(script, &error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }
  void shot(const char* name) {
    if (const char* dir = std::getenv("SV_SHOTS")) runner_->screenshot(std::string(dir) + "/" + name);
  }
  std::string status() { return game_->dashboardPanel->child<TextField>("statusText").text(); }
};

TEST_F(JobsPlay, HiredWorkTheFirstDaySeeTheScoreThenAttendAClass) {
  Player& p = player();
  p.day = 1;
  p.hour = 9;
  p.genetic = 2;
  p.intelligence = 60;
  p.workVisa = 2;
  enter(BBUSINESSSCHOOL);

  // The application's verdict at the agency's hire desk (its office map comes later).
  p.building = BADAGENCY;
  game_->checkJobRequirement();
  ASSERT_TRUE(game_->jobApplyOK);
  game_->assignWorkSchedule();
  p.jobTime = 0;
  EXPECT_EQ(p.job, JOBADCLERK);
  EXPECT_EQ(p.jobSchedule[0], WORKINVOICE);

  // The work spot: the schedule opens with Monday's filing.
  game_->buildingOpenHour = 9;
  placePlayer(12, 20, NORTH);
  game_->targetTileY = 11;
  game_->targetTileX = 20;
  game_->askForWork();
  ASSERT_EQ(game_->panel, WORKPANEL);
  runner_->step(60);
  shot("work-waiting.png");
  ASSERT_TRUE(click("workSchedule.day.monWorkButton"));
  ASSERT_EQ(game_->activity, ACTINVOICE);
  EXPECT_FALSE(game_->lateWork);

  // Thirty-two quarter hours, as the work family runs them; a bonus on each.
  for (int slice = 0; slice < 32; ++slice) {
    game_->advanceTime(TIMESLICE);
    p.jobTime += 15;
    game_->writePunchTime();
    game_->increaseDuePay();
    game_->workSchedule->findChild("skillBonus3")->visible = true;
    KeyEvent down;
    down.keyCode = 40;
    game_->runKeyboardUI(down);
  }
  EXPECT_EQ(p.duePay, 3200);
  EXPECT_EQ(p.marketingSP, 32 * 500);  // a tycoon's bonus is doubled in marketing
  game_->rateWorkPerformance();
  EXPECT_EQ(p.jobPerformance[0], 5);
  EXPECT_EQ(p.jobExperience, 5);
  EXPECT_FALSE(game_->workSchedule->findChild("day")->findChild("monWorkButton")->visible);
  shot("work-scored.png");
  game_->activity = 0;
  game_->activityFrame = -1;
  game_->leaveWorkSchedule();
  runner_->step(40);
  EXPECT_EQ(game_->workSchedule, nullptr);
  // A finished day: the happy face, closed by a press.
  EXPECT_EQ(game_->panel, EXPRESSIONPANEL);
  game_->closeExpressionNow();
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);

  // 17:00 at the business school: the persuasion class, at its desk.
  p.building = BBUSINESSSCHOOL;
  ASSERT_EQ(p.hour, 17);
  placePlayer(22, 30, NORTH);
  target(ACTATTENDCLASS, 21, 30);
  game_->interactNowYes();
  ASSERT_EQ(game_->panel, SCHOOLPANEL);
  runner_->step(60);
  shot("class-waiting.png");
  EXPECT_EQ(game_->classID, CLASSPERSUADE);
  ASSERT_TRUE(click("classSchedule.day.class4Button"));
  EXPECT_EQ(game_->activity, ACTATTENDCLASS);
  EXPECT_EQ(p.businessTuitionDue, 1000);
  EXPECT_EQ(py(), 24);
  EXPECT_EQ(px(), 29);
  game_->classSchedule->findChild("skillBonus1")->visible = true;
  ASSERT_TRUE(click("classSchedule.skillBonus1"));
  EXPECT_EQ(p.tradeSP, 1200);  // 2000 x 60 / 100 for the suited talent
  shot("class-running.png");
  KeyEvent space;
  space.keyCode = 32;
  game_->runKeyboardUI(space);
  runner_->step(40);
  ASSERT_EQ(game_->classSchedule, nullptr);

  // Back at the agency on Tuesday morning: the ladder, the clerk's rung marked.
  p.building = BADAGENCY;
  p.day = 2;
  p.hour = 10;
  game_->showAskPromotionNow();
  ASSERT_EQ(game_->panel, PROMOTIONPANEL);
  runner_->step(2);
  shot("promotion.png");
  ASSERT_TRUE(click("promotionPanel.closeButton"));
  EXPECT_EQ(game_->promotionPanel, nullptr);
}

}  // namespace
}  // namespace sv::areas_test
