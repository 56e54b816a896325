// The direction pad: a held button walks tile after tile; every way of letting
// go ends it after the tile under way, even one the dashboard did not hear.
#include "WalkFixture.h"

namespace sv::walk_test {
namespace {

enum class Release { OnTheButton, OffThePad, FocusLost, UnheardByTheDashboard };

// The text becomes the test's name suffix, so it may hold only letters, digits and underscores.
struct ReleaseCase {
  const char* what;
  Release how;
};

class DPadReleaseTest : public WalkTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(DPadReleaseTest, HeldButtonWalksUntilLetGo) {
  placePlayer(20, 10, EAST);
  Stage& stage = *runtime_->stage;
  // Buttons are 64 pixels square and placed by their top left corner, so adding 32 aims at the
  // middle.
  const double bx = kPadX + 32, by = kPadY - 64 + 32;  // topButton
  stage.pointerDown(bx, by);
  EXPECT_EQ(game_->directionPress, NORTH);
  EXPECT_TRUE(walking());
  EXPECT_EQ(game_->dashboardPanel->child("interaction").x, 1190);
  const int f = game_->totalWalkFrame;
  // Two tiles' worth of frames and two more: the player has gone from row 20 to 18 and is already
  // into a third step when the button is let go.
  frames(2 * f + 2);
  EXPECT_EQ(py(), 18);
  switch (GetParam().how) {
    case Release::OnTheButton:
      stage.pointerUp(bx, by);
      break;
    case Release::OffThePad:
      stage.pointerMove(500, 300);
      stage.pointerUp(500, 300);
      break;
    case Release::FocusLost:
      stage.focusLost();
      break;
    case Release::UnheardByTheDashboard:
      // With this listener gone the dashboard gets no word of the release, yet the held direction
      // must still be cleared by the time it is checked below, before another frame runs.
      stage.removePointerListener(PointerEventType::Up, "releaseCursor");
      stage.pointerUp(500, 300);
      break;
  }
  EXPECT_EQ(game_->directionPress, 0);
  // The step under way is finished, not cut short, which brings the player to row 17; the four
  // further tiles' worth of frames then show that no new step begins.
  walkToEnd();
  EXPECT_EQ(py(), 17);
  frames(4 * f);
  EXPECT_EQ(py(), 17);
  EXPECT_EQ(px(), 10);
}

INSTANTIATE_TEST_SUITE_P(Ways, DPadReleaseTest,
                         ::testing::Values(ReleaseCase{"onTheButton", Release::OnTheButton},
                                           ReleaseCase{"offThePad", Release::OffThePad},
                                           ReleaseCase{"focusLost", Release::FocusLost},
                                           ReleaseCase{"unheardByTheDashboard", Release::UnheardByTheDashboard}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(WalkTest, HeldKeyEndsWhenTheWindowLosesFocus) {
  placePlayer(20, 10, EAST);
  runtime_->stage->keyDown(key::Left);
  // One frame past the first tile, so focus is lost during the second step: from column 10 the
  // player still completes it and stops at 8.
  frames(game_->totalWalkFrame + 1);
  runtime_->stage->focusLost();
  EXPECT_EQ(game_->keyPress, 0);
  walkToEnd();
  frames(3 * game_->totalWalkFrame);
  EXPECT_EQ(px(), 8);
}

struct PadCase {
  const char* button;
  double x, y;
  int direction, dy, dx;
};

TEST_F(WalkTest, EachButtonStepsItsWay) {
  const PadCase cases[] = {{"topButton", kPadX, kPadY - 64, NORTH, -1, 0},
                           {"rightButton", kPadX + 64, kPadY, EAST, 0, 1},
                           {"bottomButton", kPadX, kPadY + 64, SOUTH, 1, 0},
                           {"leftButton", kPadX - 64, kPadY, WEST, 0, -1}};
  for (const PadCase& c : cases) {
    SCOPED_TRACE(c.button);
    // Layer 4 is emptied so that nothing recorded there by the previous button's walk can block
    // this one.
    map().tileMapLayer4 = {};
    // The player starts out facing another way than the button points, so the direction check
    // proves that the press turned them.
    placePlayer(15, 30, c.direction == NORTH ? SOUTH : NORTH);
    press(c.x + 32, c.y + 32);
    EXPECT_EQ(map().direction[0], c.direction);
    walkToEnd();
    EXPECT_EQ(py(), 15 + c.dy);
    EXPECT_EQ(px(), 30 + c.dx);
  }
}

TEST_F(WalkTest, ButtonHeldAgainstAWallTurnsOnce) {
  placePlayer(20, 10, EAST);
  // The wall is two rows up, leaving one free tile: the player steps to row 19 and stops there,
  // with the button still held and its direction still recorded.
  map().tileMapLayer2[18][10] = 600;
  runtime_->stage->pointerDown(kPadX + 32, kPadY - 32);
  frames(6 * game_->totalWalkFrame);
  EXPECT_EQ(py(), 19);
  EXPECT_EQ(map().direction[0], NORTH);
  EXPECT_FALSE(walking());
  EXPECT_EQ(game_->directionPress, NORTH);
  runtime_->stage->pointerUp(kPadX + 32, kPadY - 32);
}

// A press in mid-walk neither turns the player nor cuts the walk short. The two tiles to column 12
// are finished first, and the held button then starts a step south, which ends on row 21 though it
// is released partway.
TEST_F(WalkTest, ButtonPressedDuringAWalkIsTakenWhenTheWalkEnds) {
  placePlayer(20, 10, EAST);
  walkTo(20, 12);
  runtime_->stage->pointerDown(kPadX + 32, kPadY + 96);  // bottomButton
  EXPECT_EQ(map().direction[0], EAST);
  frames(2 * game_->totalWalkFrame);
  EXPECT_EQ(px(), 12);
  EXPECT_TRUE(walking());
  EXPECT_EQ(map().direction[0], SOUTH);
  runtime_->stage->pointerUp(kPadX + 32, kPadY + 96);
  walkToEnd();
  EXPECT_EQ(py(), 21);
}

TEST_F(WalkTest, PadDuringAnActivityRefusesWithTheStopHint) {
  game_->myProfile.voiceOn = true;
  player().character = 1;
  placePlayer(20, 10, EAST);
  game_->activity = ACTWAIT;
  auto& sound = dynamic_cast<HeadlessSound&>(runtime_->sound());
  // The count is taken beforehand, so the check further down asks for exactly one new refusal
  // sound whatever was played earlier.
  const int refusals = sound.count("Male1NoSound");
  press(kPadX + 32, kPadY - 32);
  EXPECT_EQ(game_->directionPress, 0);
  EXPECT_FALSE(walking());
  EXPECT_EQ(text("statusText"), uiText("stopPCUI"));
  // Equality alone would also hold if both texts were empty, so the hint must be shown to have
  // words in it.
  EXPECT_FALSE(text("statusText").empty());
  EXPECT_EQ(sound.count("Male1NoSound"), refusals + 1);
  frames(game_->totalWalkFrame * 2);
  EXPECT_EQ(py(), 20);
}

}  // namespace
}  // namespace sv::walk_test
