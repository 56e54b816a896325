/*
 * Checks easing curves and the tweener that applies them to display objects, with a clock the
 * tests move by hand. A tween is requested with to(), which takes its start time from the clock,
 * and values and completions then come from update(). The fixture's at() sets the clock and
 * updates once, so a test can play many small frames or one long one. Much of the rest is about
 * lifetime: replaced, killed, removed or destroyed targets must neither be written again nor
 * complete.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/time/Tween.h"

namespace sv {
namespace {

TEST(Ease, CurvesAtSamplePoints) {
  struct Case {
    Ease ease;
    double p;
    double expected;
  };
  // The samples fit 1 - 2^(-10p) for ExpoOut and 2^(10(p-1)) for ExpoIn: at p = 0.5 the power is
  // 2^-5, or 1/32. Taken literally, the formulas miss the far ends by 2^-10, so 0 and 1 have to be
  // produced exactly.
  const Case cases[] = {
      {Ease::Linear, 0.0, 0.0},  {Ease::Linear, 0.25, 0.25}, {Ease::Linear, 1.0, 1.0},
      {Ease::ExpoOut, 0.0, 0.0}, {Ease::ExpoOut, 0.1, 0.5},  {Ease::ExpoOut, 0.5, 1.0 - 1.0 / 32},
      {Ease::ExpoOut, 1.0, 1.0}, {Ease::ExpoIn, 0.0, 0.0},   {Ease::ExpoIn, 0.5, 1.0 / 32},
      {Ease::ExpoIn, 0.9, 0.5},  {Ease::ExpoIn, 1.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.p);
    if (c.p == 0.0 || c.p == 1.0)
      EXPECT_EQ(applyEase(c.ease, c.p), c.expected);  // end points are exact, not merely close
    else
      EXPECT_DOUBLE_EQ(applyEase(c.ease, c.p), c.expected);
  }
}

class TweenTest : public testing::Test {
 protected:
  // The object starts out under a parent because several tests take it off again to see its tweens
  // die.
  TweenTest() {
    log::setQuiet(true);
    parent->addChild(object);
  }
  ~TweenTest() override { log::setQuiet(false); }

  // Jumps straight to the given time and updates once, so the whole gap since the last call counts
  // as a single frame.
  void at(std::int64_t ms) {
    clock.set(ms);
    tweens.update();
  }

  // Declared before the tweener, which is built from it and keeps reading it: members are
  // constructed in this order and destroyed in reverse.
  ManualClock clock;
  Tweener tweens{clock};
  std::shared_ptr<DisplayObject> parent = std::make_shared<DisplayObject>();
  std::shared_ptr<DisplayObject> object = std::make_shared<DisplayObject>();
};

TEST_F(TweenTest, ValueFollowsTheCurveOverTime) {
  struct Case {
    Ease ease;
    std::int64_t ms;
    double x;
  };
  // x from 0 to 100 over 1000 ms.
  const Case cases[] = {
      {Ease::Linear, 250, 25},      {Ease::Linear, 500, 50},    {Ease::ExpoOut, 100, 50},
      {Ease::ExpoOut, 500, 96.875}, {Ease::ExpoIn, 500, 3.125}, {Ease::ExpoIn, 900, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.ms << " ms");
    // All cases share one object and clock, so the unfinished tween of the previous case is
    // removed and both are reset before to() reads the start time.
    tweens.kill(*object);
    object->x = 0;
    clock.set(0);
    tweens.to(object, TweenProperty::X, 100, 1000, c.ease);
    at(c.ms);
    EXPECT_DOUBLE_EQ(object->x, c.x);
  }
}

TEST_F(TweenTest, DefaultEaseIsExpoOut) {
  object->alpha = 0;
  tweens.to(object, TweenProperty::Alpha, 1.0, 1000);
  at(500);
  EXPECT_DOUBLE_EQ(object->alpha, 1.0 - 1.0 / 32);
}

TEST_F(TweenTest, ValueDependsOnTimeNotOnFrameCount) {
  auto other = std::make_shared<DisplayObject>();
  Tweener oneFrame{clock};
  tweens.to(object, TweenProperty::Y, 300, 1000, Ease::ExpoIn);
  oneFrame.to(other, TweenProperty::Y, 300, 1000, Ease::ExpoIn);
  for (int frame = 1; frame <= 35; ++frame) at(frame * 20);  // many small frames up to 700 ms
  oneFrame.update();                                          // one long frame
  // At 700 of 1000 ms the ExpoIn factor is 2^(10 * (0.7 - 1)) = 2^-3, so y is 300 / 8 = 37.5.
  EXPECT_DOUBLE_EQ(object->y, 300 * std::exp2(-3.0));
  EXPECT_DOUBLE_EQ(other->y, object->y);
}

TEST_F(TweenTest, DelayHoldsTheValueAndStartsFromWhereTheObjectThenIs) {
  object->x = 10;
  tweens.to(object, TweenProperty::X, 100, 1000, Ease::Linear, 300);
  at(299);
  EXPECT_EQ(object->x, 10);
  object->x = 50;  // moved by someone else while the tween waits
  at(300);
  EXPECT_EQ(object->x, 50);
  at(800);
  // Halfway from 50 to 100, as the run lasts from 300 to 1300 ms. Had the start value been read
  // when the tween was made, this would be 55.
  EXPECT_DOUBLE_EQ(object->x, 75);
}

TEST_F(TweenTest, CompletionFiresOnceAtTheEndWithTheExactTarget) {
  int completions = 0;
  object->alpha = 0;
  tweens.to(object, {{TweenProperty::X, 33.3}, {TweenProperty::Alpha, 0.7}}, 1000, Ease::ExpoOut, 0,
            [&] { ++completions; });
  at(999);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(tweens.isTweening(*object));
  // One millisecond early the curve is already very close to the target, but not on it.
  EXPECT_NE(object->x, 33.3);
  at(1000);
  EXPECT_EQ(completions, 1);
  // Compared exactly: the last step must store the target itself, not a computed value next to it.
  EXPECT_EQ(object->x, 33.3);
  EXPECT_EQ(object->alpha, 0.7);
  EXPECT_FALSE(tweens.isTweening(*object));
  EXPECT_EQ(tweens.count(), 0u);
  object->x = 0;
  at(5000);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(object->x, 0);  // a finished tween no longer writes
}

TEST_F(TweenTest, ZeroDurationSetsAndCompletesOnTheNextUpdate) {
  int completions = 0;
  tweens.to(object, TweenProperty::Y, 42, 0, Ease::Linear, 0, [&] { ++completions; });
  // to() writes nothing by itself, even for zero duration. The update below does the work without
  // the clock having moved.
  EXPECT_EQ(object->y, 0);
  tweens.update();
  EXPECT_EQ(object->y, 42);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ANewerTweenOfTheSamePropertyWinsAndTheOldNeverCompletes) {
  int oldDone = 0, newDone = 0;
  tweens.to(object, TweenProperty::X, 100, 1000, Ease::Linear, 0, [&] { ++oldDone; });
  at(500);
  tweens.to(object, TweenProperty::X, -100, 1000, Ease::Linear, 0, [&] { ++newDone; });
  // The old tween is gone as soon as the new one is made, not at the next update.
  EXPECT_EQ(tweens.count(), 1u);
  at(1000);  // the old one's end time
  EXPECT_DOUBLE_EQ(object->x, -25);  // halfway from 50 to -100
  at(1500);
  EXPECT_EQ(object->x, -100);
  EXPECT_EQ(oldDone, 0);
  EXPECT_EQ(newDone, 1);
}

TEST_F(TweenTest, APartlyReplacedTweenKeepsItsOtherPropertiesButLosesItsCompletion) {
  int oldDone = 0;
  tweens.to(object, {{TweenProperty::X, 100}, {TweenProperty::Y, 200}}, 1000, Ease::Linear, 0, [&] { ++oldDone; });
  at(500);
  tweens.to(object, TweenProperty::X, 0, 100, Ease::Linear);
  at(750);
  EXPECT_EQ(object->x, 0);
  // Y keeps its original timing: 750 of 1000 ms toward 200 is 150, while X finished its own tween
  // at 600 ms.
  EXPECT_DOUBLE_EQ(object->y, 150);
  at(1000);
  EXPECT_EQ(object->y, 200);
  // The old tween would have put X at 100 by now, so it has really let go of that property.
  EXPECT_EQ(object->x, 0);
  EXPECT_EQ(oldDone, 0);
}

TEST_F(TweenTest, KillStopsWithoutCompleting) {
  int done = 0;
  tweens.to(object, {{TweenProperty::X, 100}, {TweenProperty::Y, 100}}, 1000, Ease::Linear, 0, [&] { ++done; });
  at(200);
  tweens.kill(*object, TweenProperty::X);
  at(600);
  // X stays at the 20 it had reached when killed at 200 ms, while Y goes on to 60.
  EXPECT_DOUBLE_EQ(object->x, 20);
  EXPECT_DOUBLE_EQ(object->y, 60);
  tweens.kill(*object);
  EXPECT_FALSE(tweens.isTweening(*object));
  at(2000);
  EXPECT_DOUBLE_EQ(object->y, 60);
  EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, RemovedObjectStopsChangingAndNeverCompletes) {
  int done = 0;
  tweens.to(object, TweenProperty::Alpha, 0, 1000, Ease::Linear, 0, [&] { ++done; });
  at(400);
  EXPECT_DOUBLE_EQ(object->alpha, 0.6);
  parent->removeChild(*object);
  EXPECT_FALSE(tweens.isTweening(*object));
  parent->addChild(object);  // back on screen, but the old tween stays dead
  at(700);
  at(1000);
  EXPECT_DOUBLE_EQ(object->alpha, 0.6);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, DestroyedObjectIsForgottenSafely) {
  int done = 0;
  tweens.to(object, TweenProperty::X, 100, 1000, Ease::Linear, 0, [&] { ++done; });
  at(100);
  // The parent's child list and the fixture's pointer each own the object, so both have to let go.
  parent->removeAllChildren();
  object.reset();  // last owner gone
  at(500);
  at(1000);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, CompletionCanChainANewTweenOnTheSameObject) {
  std::vector<std::int64_t> completedAt;
  tweens.to(object, TweenProperty::Y, -40, 250, Ease::ExpoOut, 0, [&] {
    completedAt.push_back(clock.nowMs());
    tweens.to(object, TweenProperty::Y, 0, 400, Ease::ExpoIn, 0, [&] { completedAt.push_back(clock.nowMs()); });
  });
  at(300);  // a late frame: the chained tween times from now, not from 250
  EXPECT_EQ(object->y, -40);
  EXPECT_EQ(completedAt, std::vector<std::int64_t>{300});
  EXPECT_TRUE(tweens.isTweening(*object));
  at(500);
  // The chained tween runs from 300 to 700 ms, so 500 is its halfway point: ExpoIn gives 1/32
  // there, and y is -38.75.
  EXPECT_DOUBLE_EQ(object->y, -40 + 40 * (1.0 / 32));
  at(699);
  EXPECT_LT(object->y, 0);
  at(700);
  EXPECT_EQ(object->y, 0);
  EXPECT_EQ(completedAt, (std::vector<std::int64_t>{300, 700}));
}

TEST_F(TweenTest, ZeroDurationTweenMadeInACompletionWaitsForTheNextUpdate) {
  int second = 0;
  tweens.to(object, TweenProperty::X, 5, 100, Ease::Linear, 0,
            [&] { tweens.to(object, TweenProperty::X, 9, 0, Ease::Linear, 0, [&] { ++second; }); });
  at(100);
  // A tween made during an update is not advanced by that same update. Otherwise zero-duration
  // tweens that chain themselves from their completions could keep one update running forever.
  EXPECT_EQ(object->x, 5);
  EXPECT_EQ(second, 0);
  tweens.update();
  EXPECT_EQ(object->x, 9);
  EXPECT_EQ(second, 1);
}

TEST_F(TweenTest, CompletionMayKillRemoveAndDestroyOtherTweenedObjects) {
  auto killed = std::make_shared<DisplayObject>();
  auto removed = std::make_shared<DisplayObject>();
  auto destroyed = std::make_shared<DisplayObject>();
  // The braces copy the pointers, but only for the length of the loop, so the reset in the
  // completion can still drop the last owner.
  for (auto& o : {killed, removed, destroyed}) parent->addChild(o);
  int laterDone = 0;
  tweens.to(object, TweenProperty::X, 1, 100, Ease::Linear, 0, [&] {
    tweens.kill(*killed);
    parent->removeChild(*removed);
    parent->removeChild(*destroyed);
    destroyed.reset();
  });
  // Made later and due in the same update: each must die before it writes or completes.
  for (auto& o : {killed, removed, destroyed})
    tweens.to(o, TweenProperty::X, 7, 100, Ease::Linear, 0, [&] { ++laterDone; });
  at(100);
  EXPECT_EQ(killed->x, 0);
  EXPECT_EQ(removed->x, 0);
  EXPECT_EQ(laterDone, 0);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, CompletionMayDestroyItsOwnObject) {
  int done = 0;
  tweens.to(object, TweenProperty::X, 10, 100, Ease::Linear, 0, [&] {
    ++done;
    // Takes away both owners while the object's own completion is still running, so the update
    // must not depend on the object afterwards.
    parent->removeChild(*object);
    object.reset();
  });
  at(100);
  at(200);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(object, nullptr);
}

TEST_F(TweenTest, BadInputIsLoggedAndFallsBack) {
  log::Capture captured;
  tweens.to(nullptr, TweenProperty::X, 1, 100);
  EXPECT_TRUE(captured.contains("no object"));
  EXPECT_EQ(tweens.count(), 0u);

  int done = 0;
  // Only the NaN property is dropped: X stays as it was, while Y in the same call still reaches 8
  // and the completion still fires.
  tweens.to(object, {{TweenProperty::X, std::numeric_limits<double>::quiet_NaN()}, {TweenProperty::Y, 8}}, -50,
            Ease::Linear, -10, [&] { ++done; });
  EXPECT_TRUE(captured.contains("not a number"));
  EXPECT_TRUE(captured.contains("negative duration"));
  EXPECT_TRUE(captured.contains("negative delay"));
  tweens.update();  // treated as zero duration and no delay
  EXPECT_EQ(object->x, 0);
  EXPECT_EQ(object->y, 8);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace sv
