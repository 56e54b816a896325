// Closing the real window, as a window manager asks it to close: with play
// not saved the game keeps running and asks, No plays on, Yes quits; with
// nothing to lose it quits at once. The answers are given by keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../support/TestFolder.h"
#include "PortSave.h"
// Last: Xlib's macros (None, Status ...) would clash with the game's names.
#include "RealWindow.h"

namespace sv {
namespace {

namespace fs = std::filesystem;
using namespace real_window;

// The confirmation's card, in stage pixels (assets/screens/ConfirmPanel.xml).
constexpr int kCardX = 340, kCardY = 215, kCardW = 600, kCardH = 260;

class CloseWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::freshTestFolder();
    fs::create_directories(dir_ / "data");
    display_ = std::make_unique<VirtualDisplay>(1280, 720, dir_);
    ASSERT_TRUE(display_->ok()) << "no virtual display: is Xvfb installed (scripts/setup-deps)?";
  }
  void TearDown() override {
    game_.reset();
    display_.reset();
    if (!HasFailure()) fs::remove_all(dir_);
  }

  // Slot 1 holds a game standing in the port, saved by an earlier run.
  void seedSave() { seedPortSave(dir_ / "data"); }

  void startGame() {
    game_ = std::make_unique<GameOnDisplay>(*display_, dir_);
    ASSERT_TRUE(game_->waitForMenu()) << game_->log();
    window_ = game_->window();
  }

  // The main menu's Load (Right from New game, Resume being hidden), then the slot, then a step.
  void loadAndStep() {
    Display* d = display_->x();
    const Picture menu = settled(d, window_, 5000);
    pressKey(d, window_, XK_Right);
    pressKey(d, window_, XK_Return);
    const Picture slots = settledAwayFrom(d, window_, menu, 20000);
    ASSERT_GT(slots.width(), 0) << "the load screen did not open\n" << log();
    pressKey(d, window_, XK_Return);
    const Picture arrived = settledAwayFrom(d, window_, slots, 30000);
    ASSERT_GT(arrived.width(), 0) << "the game did not load\n" << log();
    pressKey(d, window_, XK_Left);
    before_ = settled(d, window_, 10000);
    before_.writePng(shotPath("close-window-playing.png").string());
    ASSERT_GT(changedShare(before_, arrived, 0, 0, before_.width(), before_.height()), 0.0) << "the step was taken";
  }

  double cardChangedFrom(const Picture& than) {
    const Picture now = grab(display_->x(), window_);
    return changedShare(now, than, kCardX, kCardY, kCardW, kCardH);
  }

  std::string log() const { return game_->log(); }

  fs::path dir_;
  std::unique_ptr<VirtualDisplay> display_;
  std::unique_ptr<GameOnDisplay> game_;
  Window window_ = 0;
  Picture before_;
};

TEST_F(CloseWindowTest, WithUnsavedPlayItAsksAndNoPlaysOnYesQuits) {
  seedSave();
  startGame();
  loadAndStep();
  ASSERT_FALSE(HasFatalFailure());
  Display* d = display_->x();

  sendCloseRequest(d, window_);
  const Picture asked = settled(d, window_, 5000);
  asked.writePng(shotPath("close-window-asked.png").string());
  ASSERT_TRUE(game_->process().running()) << "the close quit at once\n" << log();
  EXPECT_GT(changedShare(asked, before_, kCardX, kCardY, kCardW, kCardH), 0.3) << "the question is shown";

  sendCloseRequest(d, window_);  // asked again: still one question
  settled(d, window_, 3000);
  EXPECT_TRUE(game_->process().running());
  EXPECT_LT(cardChangedFrom(asked), 0.01) << "no second question over the first";

  pressKey(d, window_, XK_space);  // No
  const Picture back = settled(d, window_, 5000);
  back.writePng(shotPath("close-window-no.png").string());
  EXPECT_TRUE(game_->process().running());
  EXPECT_LT(changedShare(back, before_, kCardX, kCardY, kCardW, kCardH), 0.05) << "back to play";

  sendCloseRequest(d, window_);
  settled(d, window_, 5000);
  ASSERT_TRUE(game_->process().running());
  pressKey(d, window_, XK_Return);  // Yes
  EXPECT_EQ(game_->process().exitWithin(10000), 0) << log();
}

TEST_F(CloseWindowTest, WithNothingUnsavedItQuitsAtOnce) {
  startGame();
  sendCloseRequest(display_->x(), window_);
  EXPECT_EQ(game_->process().exitWithin(10000), 0) << log();
}

}  // namespace
}  // namespace sv
