// Work days played over the real assets from a saved game: a new file clerk
// at the advertising agency works the day's filing to the closing hour, and
// a day part worked, saved and loaded again in a game just started scores as
// it would have without the reload.
#include <functional>

#include "LoadScreenFixture.h"
#include "world/TileMap.h"

namespace sv::slot_screen_test {
namespace {

class WorkDayPlayTest : public SlotScreenTest {
 protected:
  // The tenth shown by the dashboard's progress icon, told by its pixels; -1 none.
  int progressTenth() const {
    const auto& icon = game_->frameBD[13];
    if (!icon || !game_->progressBD) return -1;
    for (int tenth = 0; tenth <= 10; ++tenth) {
      bool same = true;
      for (int y = 0; y < 60 && same; y += 3)
        for (int x = 0; x < 60 && same; x += 3)
          same = icon->getPixel(x, y) == game_->progressBD->getPixel(tenth * 60 + x, y);
      if (same) return tenth;
    }
    return -1;
  }

  std::string jobText(const std::string& id) const { return menu_test::shippedJobText(id); }
  int py() const { return game_->tileMap->creatureTileY[0]; }
  int px() const { return game_->tileMap->creatureTileX[0]; }

  // From the work spot on the dashboard: the schedule, then today's task started.
  void startTodaysTask(int act) {
    ASSERT_EQ(game_->currentTarget, ACTWORK);
    key(key::Enter);
    ASSERT_EQ(game_->panel, WORKPANEL);
    runMs(600);
    key(key::Enter);
    ASSERT_EQ(game_->activity, act);
  }
};

TEST_F(WorkDayPlayTest, ANewClerkHiredAtTenFilesToTheClosingHourAndTheDayIsDoneAndScored) {
  seedGame([](SVGainwright& g, Player& p) {
    p.building = BADAGENCY;
    p.tileY = 11;
    p.tileX = 14;
    p.direction = NORTH;
    p.day = 1;
    p.hour = 10;
    p.minute = 0;
    hire(g, p, JOBADCLERK);
  });
  loadSlot1(BADAGENCY);
  ASSERT_EQ(game_->buildingCloseHour, 18);
  startTodaysTask(ACTINVOICE);
  EXPECT_TRUE(game_->lateWork);  // an hour past the filing's start

  // Eight hours at a quarter an hour a second: the last quarter ends at 18:00.
  ASSERT_TRUE(runUntil([&] { return game_->activity == 0; }, 40000));
  const Player& p = *game_->myPlayer;
  EXPECT_EQ(p.hour, 18);
  EXPECT_EQ(p.jobTime, 480);
  EXPECT_EQ(p.duePay, 3200);
  EXPECT_EQ(status(), jobText("workDone"));
  EXPECT_EQ(p.jobPerformance[0], 4);  // whole, one off for the late start
  EXPECT_EQ(p.jobExperience, 4);
  EXPECT_EQ(progressTenth(), 10);
  EXPECT_EQ(py(), 28);  // put out at the agency's door
  EXPECT_EQ(px(), 16);
  shoot("workday-closing.png");

  runMs(700);
  EXPECT_EQ(game_->workSchedule, nullptr);
  EXPECT_EQ(game_->panel, EXPRESSIONPANEL);
  EXPECT_EQ(game_->tempString5, "avaHappy");
  EXPECT_EQ(p.jobPerformance[0], 4) << "midnight finds the day already scored";
}

// Started late or on time: two hours of the eight filed, saved at 23:30 with
// the shift left off, loaded again in a game just started and slept past midnight.
class PartWorkedDayPlayTest : public WorkDayPlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PartWorkedDayPlayTest, SavedAndLoadedItScoresAtMidnightAsWithoutTheReload) {
  const bool late = GetParam();
  const int want = late ? 3 : 4;
  int unloaded = -1;
  seedGame(
      [&](SVGainwright& g, Player& p) {
        p.building = BAPARTMENT;
        p.home = BAPARTMENT;
        p.tileY = 20;
        p.tileX = 30;
        p.day = 1;
        p.hour = 23;
        p.minute = 30;
        p.energy = 500;
        hire(g, p, JOBADCLERK);
        g.setMaxJobTime();  // as the work spot measured the day
        p.jobTime = 120;
        g.lateWork = late;
        g.workBreak = true;
      },
      [&](SVGainwright& g) {
        // That run going on to midnight without a reload.
        g.advanceTime(15);
        g.advanceTime(15);
        unloaded = g.myPlayer->jobPerformance[0];
      });
  EXPECT_EQ(unloaded, want);

  loadSlot1(BAPARTMENT);
  Player& p = *game_->myPlayer;
  int bedY = -1, bedX = -1;
  ASSERT_TRUE(bedWithRoomBeside(bedY, bedX)) << "the apartment has a bed with room beside it";
  game_->placePlayerNow(bedY, bedX + 1, WEST, 0);
  game_->showContextPlayer();
  ASSERT_EQ(game_->currentTarget, ACTSLEEP);
  key(key::Enter);
  ASSERT_EQ(game_->activity, ACTSLEEP);
  ASSERT_TRUE(runUntil([&] { return p.day == 2; }, 5000));
  EXPECT_EQ(p.jobPerformance[0], want);
  EXPECT_EQ(p.jobExperience, want);
}

INSTANTIATE_TEST_SUITE_P(OnTimeOrLate, PartWorkedDayPlayTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Late" : "OnTime"; });

TEST_F(WorkDayPlayTest, AMeetingBrokenOffThenSavedLoadedAndFinishedKeepsTheBreaksPointOff) {
  seedGame([](SVGainwright& g, Player& p) {
    p.building = BADAGENCY;
    p.tileY = 6;
    p.tileX = 14;
    p.direction = EAST;
    p.day = 5;  // the account executive's Friday: the client meeting
    p.hour = 13;
    p.minute = 0;
    hire(g, p, JOBACCOUNTEXEC);
    p.jobTime = 120;
    g.workBreak = true;
  });
  loadSlot1(BADAGENCY);
  startTodaysTask(ACTCLIENTMEETING);
  EXPECT_FALSE(game_->lateWork);  // a resumed task is never late
  ASSERT_TRUE(runUntil([&] { return game_->activity == 0; }, 15000));
  const Player& p = *game_->myPlayer;
  EXPECT_EQ(p.jobTime, 240);
  EXPECT_EQ(status(), jobText("workDone"));
  EXPECT_EQ(p.jobPerformance[4], 4);  // whole, one off for the break before the save
  EXPECT_EQ(p.jobExperience, 4);
}

}  // namespace
}  // namespace sv::slot_screen_test
