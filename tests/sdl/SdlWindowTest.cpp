/*
 * Covers how a window run starts and how the 1280 by 720 stage is placed in a window. The start
 * test runs startWindowGame several times over one data folder and reads the last full-screen
 * request from a recorded list. The other tests feed sizes to smoothStageScaling, stageBox and
 * stagePoint, which share one rule: the smaller of the width and height ratios sets the scale, and
 * the rest becomes bands.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"
#include "sdl/SdlBackend.h"

namespace sv {
namespace {

// A window run's start with the display calls recorded instead of made.
struct WindowStart {
  // Captures this in the runtime's callback, so the object has to stay where it was built.
  explicit WindowStart(const std::filesystem::path& dataDir) {
    log::setQuiet(true);
    RuntimeOptions options;
    options.assetsDir = SOLVANE_ASSETS;
    options.dataDir = dataDir.string();
    options.seeded = true;
    runtime = std::make_unique<Runtime>(clock, std::make_unique<HeadlessSound>(), options);
    runtime->setFullScreen = [this](bool on) { calls.push_back(on); };
  }
  ~WindowStart() { runtime->stage->removeAllChildren(); }
  // Declared before runtime, which is built on it, so the clock is made first and destroyed after
  // it.
  ManualClock clock;
  std::unique_ptr<Runtime> runtime;
  std::vector<bool> calls;
};

TEST(SdlWindow, TheFullScreenFlagWinsOverAStoredWindowedOption) {
  // The process id keeps parallel runs apart, and clearing the folder first makes the first start
  // find no stored option.
  const auto dir = std::filesystem::temp_directory_path() / ("sv-window-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    WindowStart first(dir);  // the first run writes the defaults: full screen
    startWindowGame(*first.runtime, ProgramOptions{});
    ASSERT_FALSE(first.calls.empty());
    EXPECT_TRUE(first.calls.back()) << "the first start is full screen";
    LocalStore& profile = first.runtime->stores.open("Profile");
    profile.setBool("screen", false);
    // The later runs read the option back from the same folder, so the test stops here if it was
    // not written.
    ASSERT_TRUE(profile.flush());
  }
  struct Case {
    bool flag;
    bool fullScreen;
  };
  // The run without the flag goes first, so nothing the flag run may store can affect it.
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.flag ? "--fullscreen" : "no flag");
    WindowStart run(dir);
    ProgramOptions options;
    options.fullScreen = c.flag;
    startWindowGame(*run.runtime, options);
    ASSERT_FALSE(run.calls.empty());
    EXPECT_EQ(run.calls.back(), c.fullScreen);
  }
  std::filesystem::remove_all(dir);
}

TEST(SdlWindow, TheStageIsScaledSmoothlyUnlessTheScaleIsWhole) {
  struct Case {
    int w, h;
    bool smooth;
  };
  // The smaller ratio decides: 2560 x 1600 gives 2 and 2.22, so the scale is a whole 2 and stays
  // sharp, while 1600 x 900 gives 1.25 and is smoothed. Shrinking counts as not whole, and an
  // empty window asks for no smoothing.
  const Case cases[] = {{1280, 720, false}, {2560, 1440, false}, {3840, 2160, false}, {1920, 1080, true},
                        {1366, 768, true},  {2560, 1600, false}, {1280, 1024, false}, {1600, 720, false},
                        {1600, 900, true},  {1000, 600, true},   {640, 360, true},    {0, 0, false}};
  for (const Case& c : cases) EXPECT_EQ(smoothStageScaling(c.w, c.h), c.smooth) << c.w << " x " << c.h;
}

TEST(SdlWindow, TheStageIsDrawnInTheLargestCentredBoxThatFits) {
  struct Case {
    int w, h;
    StageBox box;
  };
  // For 1600 x 1200 the scale is 1.25, so the stage is 900 high and the 300 left over puts 150
  // above it. For 1366 x 768 the width comes to 1365.33 and is cut to 1365; the one spare pixel
  // halves to an x of 0.
  const Case cases[] = {{1280, 720, {0, 0, 1280, 720}},    {1920, 1080, {0, 0, 1920, 1080}},
                        {1600, 1200, {0, 150, 1600, 900}}, {1280, 1024, {0, 152, 1280, 720}},
                        {2000, 720, {360, 0, 1280, 720}},  {1366, 768, {0, 0, 1365, 768}},
                        {640, 480, {0, 60, 640, 360}},     {0, 0, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    const StageBox b = stageBox(c.w, c.h);
    EXPECT_EQ(b.x, c.box.x) << c.w << " x " << c.h;
    EXPECT_EQ(b.y, c.box.y) << c.w << " x " << c.h;
    EXPECT_EQ(b.width, c.box.width) << c.w << " x " << c.h;
    EXPECT_EQ(b.height, c.box.height) << c.w << " x " << c.h;
  }
}

// The pointer is mapped through the box the stage is drawn in, in the window
// as it is: a window, a full screen granted, one refused (the window kept its
// size), and a high-density display with two pixels to a point.
TEST(SdlWindow, APointerLandsOnTheStagePointDrawnUnderIt) {
  struct Case {
    const char* what;
    int windowW, windowH, outputW, outputH;
    double x, y;
    double stageX, stageY;
  };
  // The pointer comes in window units and the box is in output pixels. In the banded case (716.25
  // - 150) / 1.25 gives 453; with two pixels a point, 295 becomes 590 and is halved again by the
  // scale of 2.
  const Case cases[] = {
      {"a stage-sized window", 1280, 720, 1280, 720, 295, 453, 295, 453},
      {"full screen granted", 1920, 1080, 1920, 1080, 442.5, 679.5, 295, 453},
      {"full screen refused: the window kept its size", 1280, 720, 1280, 720, 295, 453, 295, 453},
      {"a taller screen: bands above and below", 1600, 1200, 1600, 1200, 368.75, 716.25, 295, 453},
      {"a wider window: bands left and right", 2000, 720, 2000, 720, 655, 453, 295, 453},
      {"two pixels a point", 1280, 720, 2560, 1440, 295, 453, 295, 453},
      {"the top-left corner of a banded stage", 1600, 1200, 1600, 1200, 0, 150, 0, 0},
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that the corner case really writes its 0, 0.
    double sx = -1, sy = -1;
    ASSERT_TRUE(stagePoint(c.windowW, c.windowH, c.outputW, c.outputH, c.x, c.y, sx, sy)) << c.what;
    EXPECT_NEAR(sx, c.stageX, 0.01) << c.what;
    EXPECT_NEAR(sy, c.stageY, 0.01) << c.what;
  }
  double sx = 0, sy = 0;
  EXPECT_FALSE(stagePoint(0, 0, 0, 0, 10, 10, sx, sy)) << "a window with no size yet";
}

}  // namespace
}  // namespace sv
