// Closing the real window, as a window manager asks it to close: with play
// not saved the game keeps running and asks, No plays on, Yes quits; with
// nothing to lose it quits at once. The answers are given by keys, and every
// step waits for the screen the game reports, so a stalled game only takes
// longer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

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
// The middle of the dashboard's Menu button (assets/screens/DashboardPanel.xml).
constexpr int kMenuButtonX = 862, kMenuButtonY = 42;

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

  // Slot 1 holds a game saved by an earlier run at `spot`.
  void seedSave(const Spot& spot, const std::function<void(Player&)>& edit = {}) {
    real_window::seedSave(dir_ / "data", spot, edit);
  }

  void startGame() {
    game_ = std::make_unique<GameOnDisplay>(*display_, dir_);
    ASSERT_TRUE(game_->waitForMenu()) << game_->log();
    window_ = game_->window();
  }

  // The main menu's Load (Right from New game, Resume being hidden), then the
  // slot: the game stands on the dashboard in `area`. Its report.
  std::string load(int area) {
    const std::string arrived = game_->loadFromMenu();
    EXPECT_NE(arrived.find("; area " + std::to_string(area) + " "), std::string::npos)
        << "the game did not load\n"
        << log();
    return arrived;
  }

  // The window's close; the report of the question it brings, or "" if none came.
  std::string askToClose() {
    sendCloseRequest(display_->x(), window_);
    return game_->waitForScreen("question");
  }

  double cardChange(const Picture& a, const Picture& b) const {
    return changedShare(a, b, kCardX, kCardY, kCardW, kCardH);
  }
  Picture shot(const std::string& name) const {
    Picture p = grab(display_->x(), window_);
    p.writePng(shotPath(name).string());
    return p;
  }
  // The shot once the card's place differs from `from`: the game reports a
  // screen as it comes to rest, and a stalled game shows it a little later.
  Picture shotOnceTheCardChanged(const std::string& name, const Picture& from) const {
    Picture p;
    waitFor(
        [&] {
          p = grab(display_->x(), window_);
          return cardChange(p, from) > 0.3;
        },
        kDeadlineMs);
    p.writePng(shotPath(name).string());
    return p;
  }

  std::string log() const { return game_->log(); }

  fs::path dir_;
  std::unique_ptr<VirtualDisplay> display_;
  std::unique_ptr<GameOnDisplay> game_;
  Window window_ = 0;
};

TEST_F(CloseWindowTest, WithUnsavedPlayItAsksAndNoPlaysOnYesQuits) {
  seedSave({SVPORT, 14, 34, SOUTH});
  startGame();
  load(SVPORT);
  ASSERT_FALSE(HasFatalFailure());
  Display* d = display_->x();
  const Picture playing = shot("close-window-playing.png");
  pressKey(d, window_, XK_Left);  // a step: play the save does not hold

  // Had the step not been taken, the close would have quit at once.
  const std::string asked = askToClose();
  ASSERT_EQ(asked.rfind("question exit", 0), 0u) << "the close did not ask\n" << log();
  ASSERT_TRUE(game_->process().running());
  const Picture card = shotOnceTheCardChanged("close-window-asked.png", playing);
  EXPECT_GT(cardChange(card, playing), 0.3) << "the question is shown";

  // Asked again while it is up: one question still, which one No answers.
  sendCloseRequest(d, window_);
  pressKey(d, window_, XK_space);  // No
  const std::string back = game_->nextScreen();
  EXPECT_EQ(back.rfind("dashboard", 0), 0u) << "back to play\n" << log();
  EXPECT_EQ(log().find("already asking"), std::string::npos) << log();
  EXPECT_TRUE(game_->process().running());
  EXPECT_GT(cardChange(shotOnceTheCardChanged("close-window-no.png", card), card), 0.3) << "the question is gone";

  ASSERT_EQ(askToClose().rfind("question exit", 0), 0u) << log();
  pressKey(d, window_, XK_Return);  // Yes
  EXPECT_EQ(game_->process().exitWithin(kDeadlineMs), 0) << log();
}

TEST_F(CloseWindowTest, WithNothingUnsavedItQuitsAtOnce) {
  startGame();
  sendCloseRequest(display_->x(), window_);
  EXPECT_EQ(game_->process().exitWithin(kDeadlineMs), 0) << log();
}

// The window is shown once, as the one the game keeps: a close given to it
// the moment it appears is heard, however early. A window shown and then
// put back by a new one took such a close with it, and the game played on.
TEST_F(CloseWindowTest, TheWindowShowsOnceAndHearsACloseFromTheStart) {
  ShownWindows windows(*display_);
  ASSERT_TRUE(windows.ok());
  game_ = std::make_unique<GameOnDisplay>(*display_, dir_);
  ASSERT_TRUE(waitFor([&] { return !windows.shown().empty() || !game_->process().running(); }, kDeadlineMs))
      << log();
  ASSERT_FALSE(windows.shown().empty()) << log();
  sendCloseRequest(display_->x(), windows.shown().front());
  EXPECT_EQ(game_->process().exitWithin(kDeadlineMs), 0) << log();
  EXPECT_EQ(windows.shown().size(), 1u) << "windows shown";
}

// Under the Star Hill restaurant's door, Up and Enter, and the window closed
// a moment later: the restaurant lands beneath the question. Yes quits, with
// no ending played; No gives the restaurant back, with its keys, and the
// menu's question later on gives the menu back as it was.
struct DoorCase {
  int closeAfterMs;
  bool yes;
  friend void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.closeAfterMs << (c.yes ? " ms, yes" : " ms, no"); }
};

class CloseAtTheDoor : public CloseWindowTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(CloseAtTheDoor, TheQuestionKeepsItsOwnRequest) {
  const DoorCase c = GetParam();
  seedSave({SVSTAR, 14, 33, NORTH});
  startGame();
  load(SVSTAR);
  ASSERT_FALSE(HasFatalFailure());
  Display* d = display_->x();
  // A step up to the door, given ample time on a busy machine (a step takes a
  // quarter of a second): Enter only finds the door once it is taken. Had it
  // not been, Enter would not go in and nothing below would be reported.
  pressKey(d, window_, XK_Up);
  std::this_thread::sleep_for(std::chrono::milliseconds(3000));
  // At 0 ms the close comes with the Enter, before the restaurant's map is read.
  pressKeys(d, window_, {XK_Return}, c.closeAfterMs);
  const std::string asked = askToClose();
  ASSERT_EQ(asked.rfind("question exit", 0), 0u) << log();
  // The restaurant lands beneath before the answer, and the question stays the close's own.
  std::string landed = asked;
  while (!landed.empty() && landed.find(" over dashboard;") == std::string::npos &&
         landed.rfind("question leave", 0) != 0)
    landed = game_->nextScreen();
  ASSERT_EQ(landed.rfind("question exit over dashboard; area " + std::to_string(BFASTFOODSTAR) + " ", 0), 0u)
      << landed << "\n"
      << log();
  shot("close-door-asked.png");
  // The restaurant's dashboard lies beneath the question, its Menu button out of reach.
  const Geometry g = geometryOf(d, window_);
  clickAt(d, g.x + kMenuButtonX, g.y + kMenuButtonY);

  if (c.yes) {
    pressKey(d, window_, XK_Return);
    EXPECT_EQ(game_->process().exitWithin(kDeadlineMs), 0) << "yes quits\n" << log();
    EXPECT_EQ(log().find("screen: game ending"), std::string::npos) << log();
    return;
  }

  pressKey(d, window_, XK_space);  // No
  const std::string back = game_->nextScreen();
  EXPECT_EQ(back.rfind("dashboard; area " + std::to_string(BFASTFOODSTAR) + " ", 0), 0u) << back << "\n" << log();
  pressKey(d, window_, XK_Home);  // the dashboard hears its keys
  const std::string menu = game_->nextScreen();
  ASSERT_EQ(menu.rfind("main menu", 0), 0u) << menu << "\n" << log();

  pressKey(d, window_, XK_Right);  // the next button lit: Load (Resume is not shown to this seeded game)
  ASSERT_EQ(askToClose().rfind("question exit over main menu", 0), 0u) << log();
  pressKey(d, window_, XK_space);  // No: the menu again, Load still lit, not Exit
  EXPECT_EQ(game_->nextScreen().rfind("main menu", 0), 0u) << log();
  pressKey(d, window_, XK_Return);
  EXPECT_EQ(game_->nextScreen().rfind("load", 0), 0u) << log();
  EXPECT_TRUE(game_->process().running());
}

INSTANTIATE_TEST_SUITE_P(Moments, CloseAtTheDoor,
                         ::testing::Values(DoorCase{0, true}, DoorCase{0, false}, DoorCase{20, true},
                                           DoorCase{20, false}, DoorCase{300, true}, DoorCase{300, false}),
                         [](const auto& info) {
                           return std::to_string(info.param.closeAfterMs) + "ms" + (info.param.yes ? "Yes" : "No");
                         });

// Gardening at the town house from ten, and the window closed: with the
// question up for a while, no time passes and no energy goes. No gives the
// garden back, still being tended.
TEST_F(CloseWindowTest, UnderTheQuestionTheWorldStandsStill) {
  seedSave({BTOWNHOUSEA, 4, 9, EAST}, [](Player& p) {
    p.home = BTOWNHOUSEA;
    p.energy = 1000;
  });
  startGame();
  load(BTOWNHOUSEA);
  ASSERT_FALSE(HasFatalFailure());
  Display* d = display_->x();
  pressKey(d, window_, XK_Up);  // the bed is in the way: she turns to it
  pressKey(d, window_, XK_Return);
  const std::string tending = game_->nextScreen();
  ASSERT_NE(tending.find("; activity " + std::to_string(ACTGARDENING)), std::string::npos) << tending << "\n" << log();

  const std::string asked = askToClose();
  ASSERT_EQ(asked.rfind("question exit", 0), 0u) << log();
  // Three seconds of the game running would be three quarter hours of gardening.
  std::this_thread::sleep_for(std::chrono::milliseconds(3000));
  pressKey(d, window_, XK_space);  // No
  const std::string back = game_->waitForScreen("dashboard");
  ASSERT_FALSE(back.empty()) << log();
  EXPECT_EQ(reportField(back, "clock"), reportField(asked, "clock")) << asked << "\n" << back;
  EXPECT_EQ(reportField(back, "energy"), reportField(asked, "energy")) << asked << "\n" << back;
  EXPECT_EQ(reportField(back, "activity"), "activity " + std::to_string(ACTGARDENING));
}

}  // namespace
}  // namespace sv
