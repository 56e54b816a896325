#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/time/Timer.h"

namespace sv {
namespace {

class TimerTest : public testing::Test {
 protected:
  TimerTest() { log::setQuiet(true); }
  ~TimerTest() override { log::setQuiet(false); }

  void at(std::int64_t ms) {
    clock.set(ms);
    timers.update();
  }

  ManualClock clock;
  TimerQueue timers{clock};
  std::string fired;  // one letter per tick, in firing order
};

TEST_F(TimerTest, RepeatingTimerKeepsItsBeatAndCatchesUp) {
  struct Step {
    std::int64_t ms;
    int ticksSoFar;
  };
  // Every 100 ms. Frames that miss a due time fire it late; long frames fire every
  // interval they covered. Due times stay on the 100 ms grid.
  const Step steps[] = {{99, 0}, {130, 1}, {260, 2}, {390, 3}, {520, 5}, {1000, 10}, {1099, 10}, {1100, 11}};
  int ticks = 0;
  timers.every(100, [&] { ++ticks; });
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "at " << s.ms << " ms");
    at(s.ms);
    EXPECT_EQ(ticks, s.ticksSoFar);
  }
}

TEST_F(TimerTest, TicksRunInOrderOfDueTimeThenId) {
  timers.every(300, [&] { fired += 'A'; });
  timers.after(100, [&] { fired += 'B'; });
  timers.after(300, [&] { fired += 'C'; });
  timers.every(250, [&] { fired += 'D'; });
  at(700);  // one long frame: the catch-up ticks interleave with the others
  EXPECT_EQ(fired, "BDACDA");
}

TEST_F(TimerTest, OneShotFiresOnceAndStopPreventsIt) {
  const int shot = timers.after(500, [&] { fired += 'S'; });
  const int stopped = timers.after(500, [&] { fired += 'X'; });
  EXPECT_GT(shot, 0);
  EXPECT_NE(shot, stopped);
  timers.stop(stopped);
  timers.stop(stopped);  // twice is fine
  timers.stop(987654);   // so is an id never handed out
  at(499);
  EXPECT_EQ(fired, "");
  at(500);
  EXPECT_EQ(fired, "S");
  at(5000);
  EXPECT_EQ(fired, "S");
}

TEST_F(TimerTest, TimerStoppedByAnEarlierTickInTheSameUpdateDoesNotFire) {
  int victim = 0;
  timers.after(100, [&] {
    fired += 'K';
    timers.stop(victim);
  });
  victim = timers.every(100, [&] { fired += 'V'; });
  at(1000);
  EXPECT_EQ(fired, "K");
}

TEST_F(TimerTest, RepeatingTimerStoppedAtItsFirstTickFiresExactlyOnce) {
  struct Case {
    const char* how;
    int frameMs;
  };
  const Case cases[] = {{"frame by frame", 16}, {"one long frame", 10000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ManualClock local;
    TimerQueue queue{local};
    int ticks = 0;
    int id = 0;
    id = queue.every(2000, [&] {
      ++ticks;
      queue.stop(id);
    });
    std::int64_t tickedAt = -1;
    while (local.nowMs() < 10000) {
      local.advance(c.frameMs);
      queue.update();
      if (ticks == 1 && tickedAt < 0) tickedAt = local.nowMs();
    }
    EXPECT_EQ(ticks, 1);
    EXPECT_GE(tickedAt, 2000);
    EXPECT_LT(tickedAt, 2000 + c.frameMs);
  }
}

TEST_F(TimerTest, TimerMadeInsideATickFiresOnALaterUpdate) {
  timers.every(100, [&] {
    fired += 'R';
    if (fired.size() == 1) timers.after(0, [&] { fired += 'N'; });
  });
  at(100);
  EXPECT_EQ(fired, "R");
  at(100);
  EXPECT_EQ(fired, "RN");
}

TEST_F(TimerTest, BadInputIsLoggedAndFallsBack) {
  log::Capture captured;
  int ticks = 0;
  timers.every(0, [&] { ++ticks; });  // would never end an update; runs every millisecond instead
  EXPECT_TRUE(captured.contains("not positive"));
  const int empty = timers.after(10, {});
  EXPECT_GT(empty, 0);
  EXPECT_TRUE(captured.contains("no function"));
  timers.after(-5, [&] { fired += 'L'; });
  EXPECT_TRUE(captured.contains("negative delay"));
  at(0);
  EXPECT_EQ(fired, "L");
  at(5);
  EXPECT_EQ(ticks, 5);
  at(20);  // the empty timer's due time passes quietly
  EXPECT_EQ(ticks, 20);
}

}  // namespace
}  // namespace sv
