/*
 * Drives RainEmitter with hand-picked settings and exact millisecond steps, then checks the number
 * of drops, their positions and speeds, and the pixels they leave in a Picture. The settings build
 * on one another: still() removes all motion so that a count is just rate times time, and
 * crossing() and single() add back what a test needs. A typical test starts the emitter, steps it,
 * perhaps stops it to end births, and then reads particles() or renders. The last group draws
 * through a RainView in a DisplayObject tree to check its offset, clipping, alpha and colour
 * transform.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/rain/Rain.h"

namespace sv {
namespace {

// Drops that are born and then hang where they are: counts follow births only.
RainSettings still(float birthsPerSecond) {
  // Starts from the default settings, so fields not set here, such as colour and alpha range, keep
  // their defaults.
  RainSettings s;
  s.lineX0 = 0;
  s.lineY0 = 0;
  s.lineX1 = 100;
  s.lineY1 = 0;
  s.birthsPerSecond = birthsPerSecond;
  s.velocityX = s.velocityY = s.velocityJitter = 0;
  s.accelX = s.accelY = 0;
  // The rectangle reaches well past the line on every side, so no resting drop is ever removed and
  // the count can only grow.
  s.killRect = {-10, -10, 200, 200};
  return s;
}

// Drops crossing a 100 px wide kill rectangle at 200 px/s: each lives 0.5 s.
RainSettings crossing() {
  RainSettings s = still(100);
  s.lineX0 = s.lineX1 = 0;
  s.lineY0 = 0;
  s.lineY1 = 50;
  s.velocityX = 200;
  s.killRect = {0, 0, 100, 50};
  return s;
}

// One drop at a known place: a point line and exactly one birth in 1 ms.
RainSettings single(float vx, float vy, float alpha, std::uint32_t color) {
  RainSettings s = still(1000);
  // Half coordinates put the birth in the middle of pixel (10, 5). Small rounding errors in the
  // motion then cannot push the head into a neighbouring pixel.
  s.lineX0 = s.lineX1 = 10.5f;
  s.lineY0 = s.lineY1 = 5.5f;
  s.velocityX = vx;
  s.velocityY = vy;
  // Far above the 1414 px/s of the fastest case below, so the speed limit does not alter the
  // chosen velocity.
  s.maxSpeed = 5000;
  s.alphaMin = s.alphaMax = alpha;
  s.color = color;
  s.dropLength = 5;
  return s;
}

// Left and top edges belong to the rectangle, right and bottom do not: with x 0 and width 100, a
// drop at exactly 100 is outside.
bool insideRect(const Rect& r, const Particle& p) {
  return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h;
}

class Rain : public ::testing::Test {
 protected:
  void SetUp() override { log::setQuiet(true); }
  void TearDown() override { log::setQuiet(false); }
  // googletest builds a new fixture for each test, so the sequence begins afresh and does not
  // depend on which tests ran before.
  Random random{42};
};

// ---------------------------------------------------------------- births

TEST_F(Rain, NothingFallsBeforeStart) {
  RainEmitter rain(random, still(100));
  EXPECT_FALSE(rain.running());
  // Time passed before start() must not be saved up. Otherwise the 100 ms after it would yield 210
  // drops instead of 10.
  rain.step(2000);
  EXPECT_EQ(rain.count(), 0u);
  rain.start();
  EXPECT_TRUE(rain.running());
  rain.step(100);
  EXPECT_EQ(rain.count(), 10u);
}

// One way of cutting a stretch of time into frames. The expected count is the rate times the whole
// time, rounded down.
struct BirthCase {
  const char* name;
  float perSecond;
  int frameMs;
  int frames;
  std::size_t expected;
};
// googletest finds this overload through the parameter's namespace and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const BirthCase& c, std::ostream* os) { *os << c.name; }

class RainBirths : public Rain, public ::testing::WithParamInterface<BirthCase> {};

TEST_P(RainBirths, CountFollowsTimeHoweverTheFramesFall) {
  const BirthCase& c = GetParam();
  RainEmitter rain(random, still(c.perSecond));
  rain.start();
  // Fractions of a drop must carry over between frames. At 37.5 per second, 121 frames of 33 ms
  // make 149.7 births, so 149, while rounding down in each frame would give 121. At 250 per second
  // a 1 ms frame is a quarter of a drop.
  for (int i = 0; i < c.frames; ++i) rain.step(c.frameMs);
  EXPECT_EQ(rain.count(), c.expected);
}

// The lambda turns the case name into part of the test name, so names have to be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Births, RainBirths,
                         ::testing::Values(BirthCase{"OneSecondInOneStep", 100, 1000, 1, 100},
                                           BirthCase{"TwoAndAHalfSecondsInFrames", 100, 20, 125, 250},
                                           BirthCase{"OddRateOddFrames", 37.5f, 33, 121, 149},
                                           BirthCase{"OneMillisecondFrames", 250, 1, 400, 100},
                                           BirthCase{"NoBirths", 0, 16, 100, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rain, DropsAreBornOnTheLineWithinTheAlphaRange) {
  RainSettings s = still(500);
  s.lineX0 = 10;
  s.lineY0 = 20;
  s.lineX1 = 90;
  s.lineY1 = 60;
  s.alphaMin = 0.2f;
  s.alphaMax = 0.6f;
  RainEmitter rain(random, s);
  rain.start();
  rain.step(400);
  ASSERT_EQ(rain.count(), 200u);
  float minX = 1e9f, maxX = -1e9f;
  for (const Particle& p : rain.particles()) {
    // The line rises 40 over a width of 80, hence the factor 0.5: a drop at x = 50 must lie at y =
    // 40.
    EXPECT_NEAR(p.y, 20 + (p.x - 10) * 0.5f, 1e-3f);  // on the line
    EXPECT_GE(p.alpha, 0.2f);
    EXPECT_LE(p.alpha, 0.6f);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
  }
  // An even spread over the 80 px would put about 25 of the 200 drops in the first 10 px and as
  // many in the last, so both bounds leave ample room.
  EXPECT_LT(minX, 20);  // spread along the whole line
  EXPECT_GT(maxX, 80);
}

// ---------------------------------------------------------------- motion

TEST_F(Rain, SpeedNeverExceedsMaxSpeed) {
  RainSettings s;
  s.velocityJitter = 0.5f;
  s.accelX = -300;
  s.accelY = 4000;
  s.maxSpeed = 700;
  RainEmitter rain(random, s);
  rain.start();
  float fastest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    // Long and short frames alternate, so the limit must hold whatever the step length. The factor
    // 1.0001 below allows for float rounding only.
    rain.step(frame % 2 ? 16 : 40);
    for (const Particle& p : rain.particles()) {
      const float speed = std::hypot(p.vx, p.vy);
      ASSERT_LE(speed, 700.f * 1.0001f) << "frame " << frame;
      fastest = std::max(fastest, speed);
    }
  }
  EXPECT_GT(fastest, 699.f);  // the clamp was reached, not merely never needed
}

TEST_F(Rain, AccelerationChangesVelocityOverTime) {
  RainSettings s = single(0, 100, 1, 0xffffffff);
  s.accelY = 500;
  RainEmitter rain(random, s);
  rain.start();
  rain.step(1);
  // Stopping after the first millisecond keeps the count at one, while the existing drop goes on
  // moving and gaining speed for the other 199 ms.
  rain.stop();
  rain.step(199);
  ASSERT_EQ(rain.count(), 1u);
  // 0.2 s under 500 px/s²: 100 + 500 * 0.2 = 200 px/s.
  EXPECT_NEAR(rain.particles()[0].vy, 200.f, 0.5f);
  EXPECT_NEAR(rain.particles()[0].x, 10.5f, 1e-4f);
}

TEST_F(Rain, DropsLeavingTheKillRectangleAreRemoved) {
  RainEmitter rain(random, crossing());
  rain.start();
  for (int frame = 0; frame < 180; ++frame) {  // three seconds
    rain.step(1000 / 60);
    // Checked after every step, so a drop must be removed in the same step in which it leaves,
    // before it could be drawn outside.
    for (const Particle& p : rain.particles()) ASSERT_TRUE(insideRect(crossing().killRect, p));
  }
  // 300 were born; only the last half second's are still crossing.
  EXPECT_NEAR(static_cast<double>(rain.count()), 50.0, 2.0);
}

TEST_F(Rain, AfterStopTheDropsFinishTheirFallAndDrain) {
  RainEmitter rain(random, crossing());
  rain.start();
  rain.step(1000);
  const std::size_t before = rain.count();
  ASSERT_GT(before, 40u);
  rain.stop();
  EXPECT_FALSE(rain.running());
  rain.step(100);
  EXPECT_GT(rain.count(), 0u) << "stop must not remove falling drops";
  EXPECT_LT(rain.count(), before);
  // With the 100 ms above this makes 550 ms since the stop, more than the 500 ms a drop needs to
  // cross, so even the last one born is gone.
  rain.step(450);
  EXPECT_EQ(rain.count(), 0u);
  rain.step(1000);
  EXPECT_EQ(rain.count(), 0u) << "born after stop";
}

TEST_F(Rain, ClearRemovesEveryDrop) {
  RainEmitter rain(random, still(100));
  rain.start();
  rain.step(500);
  ASSERT_EQ(rain.count(), 50u);
  rain.clear();
  EXPECT_EQ(rain.count(), 0u);
  // clear() takes away the drops but does not stop the emitter, so births go on at the old rate.
  EXPECT_TRUE(rain.running());
  rain.step(100);
  EXPECT_EQ(rain.count(), 10u);
}

TEST_F(Rain, SameSeedGivesTheSameDrops) {
  // Every run has its own generator and emitter. The particle list is returned by value, because
  // the emitter is gone when the lambda ends.
  const auto run = [](std::uint64_t seed) {
    Random r(seed);
    RainEmitter rain(r);
    rain.start();
    rain.runAhead(1500);
    for (int i = 0; i < 30; ++i) rain.step(16 + i % 3);
    return rain.particles();
  };
  const auto a = run(7), b = run(7), c = run(8);
  ASSERT_GT(a.size(), 100u);
  ASSERT_EQ(a.size(), b.size());
  bool cDiffers = a.size() != c.size();
  // Values are compared exactly, without a tolerance, since equal seeds and equal steps must
  // repeat the same arithmetic. The third run may be shorter, hence the index check before c is
  // read.
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x);
    EXPECT_EQ(a[i].y, b[i].y);
    EXPECT_EQ(a[i].vx, b[i].vx);
    EXPECT_EQ(a[i].vy, b[i].vy);
    EXPECT_EQ(a[i].alpha, b[i].alpha);
    if (i < c.size() && (a[i].x != c[i].x || a[i].y != c[i].y)) cDiffers = true;
  }
  EXPECT_TRUE(cDiffers);
}

TEST_F(Rain, HugeOrNegativeStepsStayBounded) {
  RainEmitter rain(random);
  rain.start();
  rain.step(-500);
  EXPECT_EQ(rain.count(), 0u);
  // INT_MAX milliseconds is almost 25 days. The step has to finish in reasonable time and leave
  // the rain in its steady state instead of creating every drop of that span.
  rain.step(INT_MAX);
  const std::size_t settled = rain.count();
  EXPECT_GT(settled, 0u);
  rain.step(INT_MAX);
  // A steady state: the default rain keeps a few hundred drops on screen.
  EXPECT_LT(rain.count(), 2000u);
  // A second huge step may change the count by at most a quarter, which shows that the first had
  // already settled.
  EXPECT_NEAR(static_cast<double>(rain.count()), static_cast<double>(settled), settled * 0.25);
  for (const Particle& p : rain.particles()) {
    // Infinite or NaN values would mean that the long step had been fed into the motion unbounded.
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.vx) && std::isfinite(p.vy));
    ASSERT_TRUE(insideRect(rain.settings().killRect, p));
  }
}

TEST_F(Rain, UnusableSettingsAreLoggedAndReplaced) {
  // Must exist before the emitter, whose constructor checks the settings and logs the complaint.
  log::Capture capture;
  RainSettings s = still(100);
  s.birthsPerSecond = std::nanf("");
  s.maxSpeed = -4;
  s.alphaMin = 0.9f;
  s.alphaMax = 0.3f;
  s.dropLength = -3;
  RainEmitter rain(random, s);
  EXPECT_TRUE(capture.contains("rain:"));
  // NaN equals nothing, itself included, so this comparison also proves that the NaN is gone. A
  // bad rate or speed falls back to the default, while an alpha range given the wrong way round is
  // swapped.
  EXPECT_EQ(rain.settings().birthsPerSecond, RainSettings{}.birthsPerSecond);
  EXPECT_EQ(rain.settings().maxSpeed, RainSettings{}.maxSpeed);
  EXPECT_EQ(rain.settings().alphaMin, 0.3f);
  EXPECT_EQ(rain.settings().alphaMax, 0.9f);
  EXPECT_GE(rain.settings().dropLength, 1);
  rain.start();
  rain.step(500);
  EXPECT_GT(rain.count(), 0u);
  // Drawing with the repaired settings only has to complete; no pixel is checked.
  Picture target(64, 64, false);
  rain.render(target, target.bounds(), {0, 0});
}

// ---------------------------------------------------------------- rendering

TEST_F(Rain, RenderDrawsOnlyInsideTheAreaInTheDropColour) {
  RainSettings s = still(3000);
  s.lineX0 = -10;
  s.lineX1 = 74;
  s.velocityY = 120;
  // Full alpha leaves no blended shades, so each pixel is either the background or exactly the
  // drop colour.
  s.alphaMin = s.alphaMax = 1;
  s.color = 0xff3366cc;
  s.dropLength = 6;
  s.killRect = {-20, -20, 120, 120};
  RainEmitter rain(random, s);
  rain.start();
  // In 500 ms the drops fall up to 60 px, which spreads them above, inside and below the area and
  // gives the clipping something to cut.
  rain.step(500);

  Picture target(64, 64, false, 0xff000000);
  const Rect area{16, 12, 24, 30};
  rain.render(target, area, {0, 0});
  int drawn = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const std::uint32_t px = target.getPixel(x, y);
      if (!area.contains(x, y)) {
        ASSERT_EQ(px, 0xff000000u) << x << "," << y;
      } else if (px != 0xff000000u) {
        ASSERT_EQ(px, 0xff3366ccu) << x << "," << y;
        ++drawn;
      }
    }
  }
  EXPECT_GT(drawn, 24 * 30 / 4);
}

TEST_F(Rain, RenderClipsToTheTargetEdges) {
  RainSettings s = still(3000);
  s.lineX0 = -40;
  s.lineX1 = 80;
  s.velocityY = 100;
  s.alphaMin = s.alphaMax = 1;
  s.color = 0xffffffff;
  s.killRect = {-50, -50, 200, 200};
  RainEmitter rain(random, s);
  rain.start();
  rain.step(600);
  Picture target(32, 32, false, 0xff000000);
  // The area is far larger than the picture and the origin is partly negative, so the target's own
  // edges have to limit the drawing.
  rain.render(target, {-100, -100, 400, 400}, {-7, 3});
  int drawn = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) drawn += target.getPixel(x, y) == 0xffffffff;
  }
  EXPECT_GT(drawn, 0);
}

// One drop's velocity and alpha, with the streak they must produce. The tail points against the
// motion, so a falling drop has stepY -1 and a rising one +1.
struct StreakCase {
  const char* name;
  float vx, vy;
  float alpha;
  bool transparentTarget;
  int stepX, stepY;        // from the head towards the tail
  std::uint32_t expected;  // each streak pixel over the background
};
void PrintTo(const StreakCase& c, std::ostream* os) { *os << c.name; }

class RainStreak : public Rain, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(RainStreak, EachDropIsAStreakBehindItsHead) {
  const StreakCase& c = GetParam();
  const std::uint32_t background = c.transparentTarget ? 0x00000000u : 0xff000000u;
  RainEmitter rain(random, single(c.vx, c.vy, c.alpha, 0xffc86432));
  rain.start();
  rain.step(1);
  rain.stop();
  ASSERT_EQ(rain.count(), 1u);
  const Particle head = rain.particles()[0];

  Picture target(40, 40, c.transparentTarget, background);
  const Point origin{9, 11};
  rain.render(target, target.bounds(), origin);
  // floor and a plain cast differ below zero: -0.5 belongs to pixel -1, while a cast would give 0.
  // A falling head at (10.5, 6.5) with this origin lands on pixel (19, 17).
  const int hx = static_cast<int>(std::floor(head.x)) + origin.x;
  const int hy = static_cast<int>(std::floor(head.y)) + origin.y;
  std::vector<std::pair<int, int>> streak;
  // Five pixels, the dropLength set in single(), counted from the head backwards.
  for (int i = 0; i < 5; ++i) streak.emplace_back(hx + c.stepX * i, hy + c.stepY * i);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool onStreak = std::find(streak.begin(), streak.end(), std::make_pair(x, y)) != streak.end();
      // Every pixel of the target is checked, so a streak that is too long or misplaced fails as
      // surely as a missing one.
      EXPECT_EQ(target.getPixel(x, y), onStreak ? c.expected : background) << x << "," << y;
    }
  }
}

// Half alpha over black halves each channel: 200, 100, 50 become 100, 50, 25, or 0x643219. On a
// transparent target the colour stays whole and the alpha becomes 0x80. A drop at rest has no
// direction of its own and trails upwards.
INSTANTIATE_TEST_SUITE_P(
    Render, RainStreak,
    ::testing::Values(StreakCase{"FallingOpaque", 0, 1000, 1, false, 0, -1, 0xffc86432},
                      StreakCase{"FallingHalfAlpha", 0, 1000, 0.5f, false, 0, -1, 0xff643219},
                      StreakCase{"FallingOnTransparent", 0, 1000, 0.5f, true, 0, -1, 0x80c86432},
                      StreakCase{"SlantedRight", 1000, 1000, 1, false, -1, -1, 0xffc86432},
                      StreakCase{"Rising", 0, -1000, 1, false, 0, 1, 0xffc86432},
                      StreakCase{"AtRestTrailsUp", 0, 0, 1, false, 0, -1, 0xffc86432}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- view

TEST_F(Rain, ViewDrawsOnlyInsideItsRectangleAndTakesNoPresses) {
  RainSettings s = still(4000);
  s.lineX0 = -5;
  s.lineX1 = 60;
  s.velocityY = 100;
  s.alphaMin = s.alphaMax = 1;
  s.color = 0xffc86432;
  s.dropLength = 4;
  auto rain = std::make_shared<RainEmitter>(random, s);
  rain->start();
  rain->step(500);

  DisplayObject root;
  auto view = std::make_shared<RainView>(rain, 20, 16);
  view->x = 8;
  view->y = 4;
  root.addChild(view);
  EXPECT_FALSE(view->mouseEnabled);
  // The point (12, 10) lies inside the view's box, so the view would be found here if it accepted
  // the mouse.
  EXPECT_NE(root.hitTest(12, 10), view.get());

  Picture target(48, 48, false, 0xff000000);
  root.render(target, 0, 0, ColorTransform{}, 1.f);
  // The view's rectangle in root coordinates: its position (8, 4) and its size 20 x 16. Drops
  // exist well beyond it on both sides and below, so clipping is really needed.
  const Rect box{8, 4, 20, 16};
  int drawn = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      const std::uint32_t px = target.getPixel(x, y);
      if (!box.contains(x, y)) {
        ASSERT_EQ(px, 0xff000000u) << x << "," << y;
      } else {
        drawn += px == 0xffc86432u;
      }
    }
  }
  // More than half of the 320 pixels must be covered, which rules out a view that draws just a few
  // drops or applies its offset wrongly.
  EXPECT_GT(drawn, 20 * 16 / 2);
}

// The look of one view and the colour that a streak pixel must then have over black.
struct ViewCase {
  const char* name;
  double alpha;
  ColorTransform ct;
  std::uint32_t expected;
};
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class RainViewLook : public Rain, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(RainViewLook, ViewAppliesItsAlphaAndColourTransform) {
  const ViewCase& c = GetParam();
  auto rain = std::make_shared<RainEmitter>(random, single(0, 1000, 1, 0xffc86432));
  rain->start();
  rain->step(1);  // one drop, its head at (10.5, 6.5)
  DisplayObject root;
  auto view = std::make_shared<RainView>(rain, 40, 40);
  view->x = 8;
  view->y = 4;
  view->alpha = c.alpha;
  view->setColorTransform(c.ct);
  root.addChild(view);
  Picture target(48, 48, false, 0xff000000);
  root.render(target, 0, 0, ColorTransform{}, 1.f);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      // The head at (10.5, 6.5) moves by the view's (8, 4) to pixel (18, 10), and the five-pixel
      // streak reaches up to y = 6.
      const bool onStreak = x == 18 && y >= 6 && y <= 10;
      EXPECT_EQ(target.getPixel(x, y), onStreak ? c.expected : 0xff000000u) << x << "," << y;
    }
  }
}

// The transform and the alpha multiply: red 200 is halved to 100 by the transform and to 50 by the
// alpha, while green 100 and blue 50 are halved once. That gives 0x323219.
INSTANTIATE_TEST_SUITE_P(
    View, RainViewLook,
    ::testing::Values(ViewCase{"Plain", 1.0, {}, 0xffc86432}, ViewCase{"HalfAlpha", 0.5, {}, 0xff643219},
                      ViewCase{"HalfRed", 1.0, ColorTransform::multiply(0.5f, 1, 1), 0xff646432},
                      ViewCase{"HalfRedHalfAlpha", 0.5, ColorTransform::multiply(0.5f, 1, 1), 0xff323219}),
    [](const auto& info) { return std::string(info.param.name); });

// A view may be built without an emitter. The constructor logs that, and render() must then leave
// the target as it was instead of following the null pointer.
TEST_F(Rain, ViewWithoutEmitterDrawsNothing) {
  log::Capture capture;
  RainView view(nullptr, 10, 10);
  EXPECT_TRUE(capture.contains("rain:"));
  Picture target(16, 16, false, 0xff000000);
  view.render(target, 0, 0, ColorTransform{}, 1.f);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) ASSERT_EQ(target.getPixel(x, y), 0xff000000u);
  }
}

}  // namespace
}  // namespace sv
