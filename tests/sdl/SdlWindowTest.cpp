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
  ManualClock clock;
  std::unique_ptr<Runtime> runtime;
  std::vector<bool> calls;
};

TEST(SdlWindow, TheFullScreenFlagWinsOverAStoredWindowedOption) {
  const auto dir = std::filesystem::temp_directory_path() / ("sv-window-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    WindowStart first(dir);  // the first run writes the defaults: full screen
    startWindowGame(*first.runtime, ProgramOptions{});
    ASSERT_FALSE(first.calls.empty());
    EXPECT_TRUE(first.calls.back()) << "the first start is full screen";
    LocalStore& profile = first.runtime->stores.open("Profile");
    profile.setBool("screen", false);
    ASSERT_TRUE(profile.flush());
  }
  struct Case {
    bool flag;
    bool fullScreen;
  };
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
  const Case cases[] = {{1280, 720, false}, {2560, 1440, false}, {3840, 2160, false}, {1920, 1080, true},
                        {1366, 768, true},  {2560, 1600, false}, {1280, 1024, false}, {1600, 720, false},
                        {1600, 900, true},  {1000, 600, true},   {640, 360, true},    {0, 0, false}};
  for (const Case& c : cases) EXPECT_EQ(smoothStageScaling(c.w, c.h), c.smooth) << c.w << " x " << c.h;
}

}  // namespace
}  // namespace sv
