// The per-frame game loop: play time, the one-second activity tick and the
// frame meter, at each performance level and on the screens that matter.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "LoadChainFixture.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv::startup_test {
namespace {

// Brings the game up to the menu through the load chain before a test sets the panel and the
// counters it wants to watch.
class GameLoopTest : public LoadChainTest {
 protected:
  // Running on the menu at the given performance level, with a dashboard
  // whose frame meter field starts out as "--".
  void runAtLevel(int level) {
    copyScreens();
    // copyScreens alone gives no dashboard, which the last test in the file relies on, so a small
    // one with only the meter's field is written here. It has to be in place before the game
    // starts.
    writeAsset("screens/DashboardPanel.xml",
               "<clip class=\"DashboardPanel\" width=\"1280\" height=\"720\"><text name=\"fpsText\" x=\"10\" "
               "y=\"10\" w=\"80\" h=\"24\">--</text></clip>");
    // Stored before start-up so that the game picks the level up from the saved profile.
    seedStore("Profile", [level](LocalStore& store) {
      store.setBool("dPad", false);
      store.setInt("highPerformance", level);
    });
    runToMovie();
    ASSERT_TRUE(runToMenu());
    ASSERT_NE(game_->dashboardPanel, nullptr);
  }

  std::string fpsText() const {
    auto* field = dynamic_cast<TextField*>(game_->dashboardPanel->findChild("fpsText"));
    return field ? field->text() : "<none>";
  }
};

// Ties a stored highPerformance value to the frame rate it must lead to: 1 to 60, 2 to 30, 3 to
// 20.
struct Level {
  int level;
  int gameFPS;
};

// --- Play time ---

struct PlayTimeCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  Level level;
  int panel;
  bool lightCycle;
};

class PlayTime : public GameLoopTest, public ::testing::WithParamInterface<PlayTimeCase> {};

// Play time is counted in frames, and it goes on during a light cycle, unlike the activity tick
// and the frame meter.
TEST_P(PlayTime, OneMinuteIsSixtySecondsOfFrames) {
  const PlayTimeCase& c = GetParam();
  runAtLevel(c.level.level);
  ASSERT_EQ(game_->gameFPS, c.level.gameFPS);
  game_->panel = c.panel;
  game_->tileMap->lightCycle = c.lightCycle;
  game_->sessionFrame = 0;
  game_->secondPlayTime = 0;
  // Compared as a difference, so the test does not depend on the minutes already in the profile.
  const int before = game_->myProfile.totalMinute;

  const int minute = 60 * c.level.gameFPS;
  // Stops one frame short. At 30 frames a second that is 1799 frames: 59 full seconds take 1770
  // and leave 29, so secondPlayTime is 59 and sessionFrame is 29. The next frame rolls both over
  // to 0 and adds the minute.
  for (int n = 0; n < minute - 1; ++n) frame();
  EXPECT_EQ(game_->myProfile.totalMinute, before);
  EXPECT_EQ(game_->secondPlayTime, 59);
  EXPECT_EQ(game_->sessionFrame, c.level.gameFPS - 1);
  frame();
  EXPECT_EQ(game_->myProfile.totalMinute, before + 1);
  EXPECT_EQ(game_->secondPlayTime, 0);
  EXPECT_EQ(game_->sessionFrame, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, PlayTime,
                         ::testing::Values(PlayTimeCase{"HighOnTheMenu", {1, 60}, MAINMENUPANEL, false},
                                           PlayTimeCase{"MediumOnTheDashboard", {2, 30}, DASHBOARDPANEL, false},
                                           PlayTimeCase{"LowOnTheNews", {3, 20}, NEWSPANEL, false},
                                           PlayTimeCase{"WhileReTinting", {1, 60}, DASHBOARDPANEL, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The activity tick ---

struct TickCase {
  const char* name;
  Level level;
  int panel;
  bool lightCycle;
};

class ActivityTick : public GameLoopTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(ActivityTick, ASliceEveryGameFPSFramesNoneWhileReTinting) {
  const TickCase& c = GetParam();
  runAtLevel(c.level.level);
  game_->panel = c.panel;
  game_->tileMap->lightCycle = c.lightCycle;
  // Starts partway through a cycle, so a counter that was wrongly reset at the start would show on
  // the first frame.
  constexpr int kStart = 5;
  game_->activityFrame = kStart;
  int slices = 0;
  for (int n = 1; n <= 3 * c.level.gameFPS; ++n) {
    frame();
    // At 20 frames a second the counter reaches 0 at frames 15, 35 and 55, which makes three
    // slices in 60 frames. During a light cycle it must hold still at 5.
    const int expected = c.lightCycle ? kStart : (kStart + n) % c.level.gameFPS;
    ASSERT_EQ(game_->activityFrame, expected) << "frame " << n;
    if (game_->activityFrame == 0) ++slices;
  }
  EXPECT_EQ(slices, c.lightCycle ? 0 : 3);
}

INSTANTIATE_TEST_SUITE_P(Table, ActivityTick,
                         ::testing::Values(TickCase{"High", {1, 60}, DASHBOARDPANEL, false},
                                           TickCase{"MediumOnTheCredits", {2, 30}, CREDITSPANEL, false},
                                           TickCase{"Low", {3, 20}, WORKPANEL, false},
                                           TickCase{"WhileReTinting", {1, 60}, DASHBOARDPANEL, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A value of -1 means the tick is switched off, and over three seconds of frames must not count it
// back up to 0.
TEST_F(GameLoopTest, AStoppedTickStaysStopped) {
  runAtLevel(1);
  game_->activityFrame = -1;
  for (int n = 0; n < 200; ++n) frame();
  EXPECT_EQ(game_->activityFrame, -1);
}

TEST_F(GameLoopTest, ATickPastALoweredFrameRateStillFires) {
  runAtLevel(1);
  game_->activityFrame = 45;
  // The options screen switches from high to low.
  game_->myProfile.highPerformance = 3;
  game_->applyPerformanceLevel();
  ASSERT_EQ(game_->gameFPS, 20);
  frame();
  // The counter is already beyond the new limit of 20, so a test for equality would never be met.
  // One frame must take it from 45 to 0, not to 46.
  EXPECT_EQ(game_->activityFrame, 0);
}

// --- The frame meter ---

class FrameMeterOnTheWorld : public GameLoopTest, public ::testing::WithParamInterface<int> {};

TEST_P(FrameMeterOnTheWorld, ShowsFramesOverTheMillisecondsSinceTheLastReading) {
  runAtLevel(1);
  game_->panel = GetParam();
  const int since = static_cast<int>(clock_.nowMs());
  // Starts a fresh measurement at the current virtual time, so the start-up before it does not
  // count.
  game_->last = since;
  game_->ticks = 0;
  int frames = 0;
  std::int64_t readAt = -1;
  // The limit of 200 frames makes a meter that never reads fail at the assertion below instead of
  // looping for ever.
  for (int n = 0; n < 200 && readAt < 0; ++n) {
    // Taken before the frame runs, because that is the time the game itself sees; the last check
    // compares it with what the game stored.
    const std::int64_t t = clock_.nowMs();
    frame();
    ++frames;
    // The meter sets ticks back to 0 when it takes a reading, which is how the test notices one.
    if (game_->ticks == 0) readAt = t;
  }
  ASSERT_GE(readAt, since + 1000);
  EXPECT_LT(readAt, since + 1020);
  // Whole-number division cuts the result down: 60 frames over 1003 ms would give 59, which is why
  // the lower bound is 59 and not 60.
  EXPECT_EQ(game_->myFPS, static_cast<int>(frames * 1000 / (readAt - since)));
  EXPECT_GE(game_->myFPS, 59);
  EXPECT_EQ(fpsText(), std::to_string(game_->myFPS));
  EXPECT_EQ(game_->last, readAt);
}

INSTANTIATE_TEST_SUITE_P(Table, FrameMeterOnTheWorld, ::testing::Values(DASHBOARDPANEL, WORKPANEL, SCHOOLPANEL));

class FrameMeterOffTheWorld : public GameLoopTest, public ::testing::WithParamInterface<int> {};

TEST_P(FrameMeterOffTheWorld, StandsStill) {
  runAtLevel(1);
  game_->panel = GetParam();
  // Values other than zero, so that a reset would show up as well as further counting.
  game_->ticks = 7;
  game_->last = 123;
  game_->myFPS = 42;
  for (int n = 0; n < 200; ++n) frame();
  EXPECT_EQ(game_->ticks, 7);
  EXPECT_EQ(game_->last, 123);
  EXPECT_EQ(game_->myFPS, 42);
  EXPECT_EQ(fpsText(), "--");
}

INSTANTIATE_TEST_SUITE_P(Table, FrameMeterOffTheWorld, ::testing::Values(0, MAINMENUPANEL, MAPPANEL, DIALOGPANEL));

// The dashboard is a panel where the meter normally runs, so here the light cycle alone must be
// what stops it.
TEST_F(GameLoopTest, FrameMeterStandsStillWhileReTinting) {
  runAtLevel(1);
  game_->panel = DASHBOARDPANEL;
  game_->tileMap->lightCycle = true;
  game_->ticks = 3;
  for (int n = 0; n < 200; ++n) frame();
  EXPECT_EQ(game_->ticks, 3);
  EXPECT_EQ(fpsText(), "--");
}

// The meter divides the frames it counted by the time it counted them: the
// seconds spent on the menus before play, or on a full screen in between,
// are not spread over the world's frames.
struct AwayCase {
  const char* name;
  int away;  // the screen in front of the world, 0 for the menus' start-up
  int ms;    // how long
};

class FrameMeterBack : public GameLoopTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(FrameMeterBack, ReadsTheWorldsOwnRateAtOnce) {
  const AwayCase& c = GetParam();
  runAtLevel(1);
  // Takes a first reading in the world before leaving it, so the meter has old values to come back
  // to. The start-up case skips this and arrives with no reading in the world.
  if (c.away != 0) {
    game_->panel = DASHBOARDPANEL;
    for (int n = 0; n < 150; ++n) frame();
    ASSERT_GE(game_->myFPS, 59);
    game_->panel = c.away;
  }
  for (const std::int64_t end = clock_.nowMs() + c.ms; clock_.nowMs() < end;) frame();
  game_->panel = DASHBOARDPANEL;
  game_->myFPS = -1;  // no reading yet
  const std::int64_t back = clock_.nowMs();
  for (int n = 0; n < 200 && game_->myFPS == -1; ++n) frame();
  ASSERT_NE(game_->myFPS, -1) << "a reading came";
  // If the time away were counted, the first frame back would end the measurement at once, and a
  // few frames over five seconds would read far below 59.
  EXPECT_GE(clock_.nowMs() - back, 1000) << "a whole second of the world";
  EXPECT_GE(game_->myFPS, 59);
  EXPECT_LE(game_->myFPS, 62);
  EXPECT_EQ(fpsText(), std::to_string(game_->myFPS));
}

INSTANTIATE_TEST_SUITE_P(Table, FrameMeterBack,
                         ::testing::Values(AwayCase{"AfterStartUp", 0, 3000}, AwayCase{"AfterTheMap", MAPPANEL, 5000},
                                           AwayCase{"AfterTheJournal", CHECKLISTPANEL, 10000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameLoopTest, WithoutADashboardTheMeterStillCounts) {
  copyScreens();
  runToMovie();
  ASSERT_TRUE(runToMenu());
  ASSERT_EQ(game_->dashboardPanel, nullptr);
  game_->panel = DASHBOARDPANEL;
  // The first frame on the dashboard starts the measurement and stores the clock time in last; the
  // 70 frames after it cover more than a second at 60 a second, enough for one reading.
  frame();
  const int started = game_->last;
  EXPECT_GT(started, 0);
  for (int n = 0; n < 70; ++n) frame();
  EXPECT_GT(game_->last, started) << "a reading was taken";
  EXPECT_GE(game_->myFPS, 59);
}

}  // namespace
}  // namespace sv::startup_test
