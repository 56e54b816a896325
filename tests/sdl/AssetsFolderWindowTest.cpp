// The real binary started over a folder that is not the game's assets: in a
// window it says so in a message box and ends failing once the box is closed;
// headless it says so on standard error and fails at once. Neither leaves a
// black window running.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "../support/TestFolder.h"
#include "app/Program.h"
// Last: Xlib's macros (None, Status ...) would clash with the game's names.
#include "RealWindow.h"

namespace sv {
namespace {

namespace fs = std::filesystem;
using namespace real_window;

std::string readAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class AssetsFolderWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::freshTestFolder();
    fs::create_directories(dir_ / "data");
    fs::create_directories(dir_ / "notAssets" / "xml");  // some other folder with an xml in it
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }
  std::vector<std::string> args(bool headless) const {
    std::vector<std::string> a{SOLVANE_BINARY, "--assets", (dir_ / "notAssets").string(), "--data-dir",
                               (dir_ / "data").string()};
    if (headless) a.push_back("--headless");
    return a;
  }
  fs::path dir_;
};

// Closed by a key, or by closing the window.
TEST_F(AssetsFolderWindow, AWindowShowsTheMessageAndTheProgramFails) {
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "a key" : "the window closed");
    VirtualDisplay display(1280, 720, dir_);
    ASSERT_TRUE(display.ok()) << "no virtual display: is Xvfb installed (scripts/setup-deps)?";
    Child game(args(false), windowGameEnvironment(display), (dir_ / "game.log").string());
    // The game says why before it shows the notice; the notice then waits for the player.
    const std::string why = (dir_ / "notAssets").string() + " is not the folder";
    ASSERT_TRUE(waitFor([&] { return readAll(dir_ / "game.log").find(why) != std::string::npos; }, kDeadlineMs))
        << readAll(dir_ / "game.log");
    Window window = 0;
    ASSERT_TRUE(waitFor([&] { return (window = findWindow(display.x(), "Solvane")) != 0; }, kDeadlineMs))
        << readAll(dir_ / "game.log");
    // Drawn, not a black window.
    ASSERT_TRUE(waitFor([&] { return litShare(grab(display.x(), window)) > 0.5; }, kDeadlineMs));
    grab(display.x(), window).writePng(shotPath("assets-folder-notice.png").string());
    EXPECT_TRUE(game.running());
    // The notice hears its keys only once its own loop runs, which a busy
    // machine may delay past the drawing: asked again until the program ends.
    std::optional<int> code;
    waitFor(
        [&] {
          if (byKey)
            pressKey(display.x(), window, XK_space);
          else
            sendCloseRequest(display.x(), window);
          return (code = game.exitWithin(3000)).has_value();
        },
        kDeadlineMs);
    ASSERT_TRUE(code.has_value()) << "still running after the notice was closed";
    EXPECT_EQ(*code, 1);
    const std::string said = readAll(dir_ / "game.log");
    EXPECT_NE(said.find((dir_ / "notAssets").string() + " is not the folder"), std::string::npos) << said;
    EXPECT_NE(said.find("has no screens folder"), std::string::npos) << said;
  }
}

TEST_F(AssetsFolderWindow, HeadlessItFailsAtOnceAndSaysWhy) {
  Child game(args(true), {}, (dir_ / "game.log").string());
  const auto code = game.exitWithin(kDeadlineMs);
  ASSERT_TRUE(code.has_value()) << "still running";
  EXPECT_EQ(*code, 1);
  const std::string said = readAll(dir_ / "game.log");
  EXPECT_NE(said.find("; not started"), std::string::npos) << said;
  EXPECT_NE(said.find((dir_ / "notAssets").string()), std::string::npos) << said;
}

}  // namespace
}  // namespace sv
