// The expression popup, its faces and sounds, the ending it may hand over to,
// the progress icon and the taxi hand-off.
#include <gtest/gtest.h>

#include <string>

#include "DashboardFixture.h"

namespace sv::dashboard_test {
namespace {

// Starts each test with the dashboard open and wired, since closing the popup has to hand the
// panel and the keyboard focus back to it.
class ExpressionTest : public DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    openAndWire();
  }
  // Valid only while the popup is open, because closing it sets expressionPanel to null.
  std::string instruction() { return game_->expressionPanel->child<TextField>("instructionText").text(); }
  // Overwrites tempString1, the game's shared text buffer, and returns a copy of what the query
  // left there.
  std::string longText(const std::string& id) {
    game_->tempString1.clear();
    game_->queryLongText(id);
    return game_->tempString1;
  }
  void click() {
    runtime_->stage->pointerDown(640, 300);
    runtime_->stage->pointerUp(640, 300);
  }
  void pressSpace() {
    runtime_->stage->keyDown(32);
    runtime_->stage->keyUp(32);
  }
  // Reads a face sheet straight from the assets, so the expected pixels do not pass through the
  // game's own loading. A failed read is reported but does not stop the test.
  static Picture sheet(const std::string& name) {
    Picture pic;
    EXPECT_TRUE(Picture::readPng(std::string(SOLVANE_ASSETS) + "/png/" + name + ".png", pic)) << name;
    return pic;
  }
};

// Modal here means the last child of the stage, above everything else, with the panel set to
// EXPRESSIONPANEL.
TEST_F(ExpressionTest, OpensModalWithItsTextAndTakesInput) {
  game_->showAvatarExpression("happy");
  EXPECT_EQ(game_->panel, EXPRESSIONPANEL);
  ASSERT_NE(game_->expressionPanel, nullptr);
  EXPECT_EQ(game_->expressionPanel->parent(), runtime_->stage.get());
  EXPECT_EQ(runtime_->stage->childIndex(*game_->expressionPanel), runtime_->stage->numChildren() - 1);
  EXPECT_EQ(instruction(), longText("expTitlePC"));
  EXPECT_FALSE(instruction().empty());
  ASSERT_NE(game_->frameBitmap[0], nullptr);
  EXPECT_EQ(game_->frameBitmap[0]->parent(), &game_->expressionPanel->child("avatarFace"));
  EXPECT_EQ(game_->avatarBD->width(), 1000);

  // Asleep, the card says to wait; a second face reuses the open card.
  const auto card = game_->expressionPanel;
  game_->showAvatarExpression("sleep");
  EXPECT_EQ(game_->expressionPanel, card);
  EXPECT_EQ(instruction(), longText("waitNow"));
}

// The face drawn is the cell of the outfit's band on the figure's sheet.
TEST_F(ExpressionTest, TheFaceComesFromTheFiguresSheetAndTheOutfitsBand) {
  struct Case {
    int character, cloth;
    const char* sheet;
    int bandY;
  };
  // The character gives the number in the sheet's name and the outfit gives letter and band: 1 and
  // 2 are on sheet A, 3 and 4 on sheet B, with the even one 400 pixels lower. Character 5 in cloth
  // 2 thus uses Expression5A from y 400.
  const Case cases[] = {
      {5, 3, "Expression5B", 0}, {5, 2, "Expression5A", 400}, {1, 1, "Expression1A", 0}, {3, 4, "Expression3B", 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    player().character = c.character;
    player().cloth = c.cloth;
    game_->showAvatarExpression("surprised");
    EXPECT_EQ(game_->pngString, c.sheet);
    // The sheet arrives after the call, so time has to run before the face can be compared.
    runMs(100);
    EXPECT_EQ(game_->tempString5, "avaSurp");
    const Picture expected = sheet(c.sheet);
    // avaSurp lies at (0, 200) of the band.
    int differing = 0, drawn = 0;
    // Every seventh pixel is sampled, 29 by 29 or 841 in all. With the band at 400, the face's
    // pixel (0, 7) is compared with (0, 607) of the sheet.
    for (int y = 0; y < 200; y += 7)
      for (int x = 0; x < 200; x += 7) {
        const std::uint32_t got = game_->frameBD[0]->getPixel(x, y);
        if (got != expected.getPixel(x, c.bandY + 200 + y)) ++differing;
        // The top byte is alpha. Counting visible pixels keeps two blank pictures from passing as
        // a match.
        if ((got >> 24) != 0) ++drawn;
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(drawn, 100) << "the face is drawn";
    // Closing drops the sheet, so the next case has to fetch its own.
    game_->closeExpressionNow();
  }
}

TEST_F(ExpressionTest, EachFaceHasItsSoundUnderItsOption) {
  struct Case {
    const char* word;
    int gender;
    bool soundOn, voiceOn;
    const char* heard;  // nullptr: silence
  };
  // Disappointed and tired follow the voice option, and disappointed has a sound for each gender;
  // hungry, surprised and sleep follow the sound option. The rows with only the other option on
  // must be silent, and happy and avaAngry are silent with both on.
  const Case cases[] = {
      {"disappointed", 1, true, false, nullptr},
      {"disappointed", 1, false, true, "GrrMaleSound"},
      {"disappointed", 2, false, true, "GrrFemaleSound"},
      {"hungry", 1, true, false, "IntrigueSound"},
      {"surprised", 2, true, true, "IntrigueSound"},
      {"hungry", 1, false, true, nullptr},
      {"tired", 2, false, true, "TiredFemaleSound"},
      {"sleep", 1, true, false, "FaintSound"},
      {"happy", 1, true, true, nullptr},
      {"avaAngry", 1, true, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    player().gender = c.gender;
    game_->myProfile.soundOn = c.soundOn;
    game_->myProfile.voiceOn = c.voiceOn;
    sound().clearEvents();
    game_->showAvatarNow(c.word);
    int plays = 0;
    // Plays are counted as well as named, so a second sound or one in a silent case fails too.
    for (const SoundEvent& e : sound().events())
      if (e.kind == SoundEvent::Play) {
        ++plays;
        if (c.heard) {
          EXPECT_EQ(e.className, c.heard);
        }
      }
    EXPECT_EQ(plays, c.heard ? 1 : 0);
  }
}

// The card says "Press space bar or click the screen": both close it.
TEST_F(ExpressionTest, SpaceOrAClickClosesItAndGivesInputBackToTheDashboard) {
  // Each round opens a new popup, which also shows that the first close left the game able to open
  // another.
  for (const bool space : {true, false}) {
    SCOPED_TRACE(space ? "Space" : "click");
    game_->showAvatarExpression("happy");
    runMs(100);
    if (space)
      pressSpace();
    else
      click();
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
    EXPECT_EQ(game_->expressionPanel, nullptr);
    // The close has to release the face and its sheet, not merely hide the card.
    EXPECT_EQ(game_->frameBD[0], nullptr);
    EXPECT_EQ(game_->avatarBD, nullptr);
    EXPECT_EQ(game_->tempString5, "");
    EXPECT_EQ(runtime_->stage->focus(), &dash());
    EXPECT_EQ(dash().parent(), runtime_->stage.get());
  }
}

// A faint runs to its end under the popup: Space and clicks keep it up, the
// next face shows on it, and once the faint is over Space closes it.
TEST_F(ExpressionTest, DuringAFaintSpaceAndClicksKeepItOpen) {
  player().energy = 5;
  game_->deductEnergy();  // 5 - 12 faints the player and opens the card
  ASSERT_EQ(game_->activity, ACTFAINTED);
  ASSERT_EQ(game_->panel, EXPRESSIONPANEL);
  runMs(100);
  pressSpace();
  click();
  EXPECT_EQ(game_->panel, EXPRESSIONPANEL);
  EXPECT_NE(game_->expressionPanel, nullptr);
  EXPECT_EQ(game_->tempString5, "");
  EXPECT_EQ(game_->activity, ACTFAINTED) << "Space on the card is not the dashboard's stop";
  // How the faint ends once the fainted activity is in: awake, surprised.
  game_->activity = 0;
  game_->activityFrame = -1;
  game_->showAvatarExpression("surprised");
  EXPECT_EQ(game_->tempString5, "avaSurp");
  pressSpace();
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(game_->expressionPanel, nullptr);
}

TEST_F(ExpressionTest, ClosingAfterStarvingOrBleedingToDeathEndsTheGame) {
  struct Case {
    int HP, hunger, bleeding;
    const char* cause;  // nullptr: play goes on
  };
  // Death needs HP at 0 or below and a cause. Hunger at 0 is considered before bleeding, so -10,
  // 0, 30 ends as starving. With HP 0 but neither cause, or with HP 10 and no food, play goes on.
  const Case cases[] = {
      {0, 0, 0, "starveDeath"}, {-10, 0, 30, "starveDeath"}, {0, 500, 30, "bleedDeath"},
      {0, 500, 0, nullptr},     {10, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.HP) + " " + std::to_string(c.hunger) + " " + std::to_string(c.bleeding));
    // A case that ended the game took the dashboard off the stage, so it is put back before the
    // next one.
    if (!dash().parent()) openAndWire();
    game_->gameRunning = true;
    player().HP = c.HP;
    player().hunger = c.hunger;
    player().bleeding = c.bleeding;
    game_->showAvatarExpression("hungry");
    // Capturing starts after the popup is up, so the cause found in the log comes from the close
    // itself.
    log::Capture capture;
    game_->closeExpressionNow();
    if (c.cause) {
      EXPECT_FALSE(game_->gameRunning);
      EXPECT_EQ(game_->panel, GAMEENDINGPANEL);
      EXPECT_EQ(dash().parent(), nullptr);
      EXPECT_TRUE(capture.contains(std::string("\"") + c.cause + "\"")) << capture.text();
    } else {
      EXPECT_TRUE(game_->gameRunning);
      EXPECT_EQ(game_->panel, DASHBOARDPANEL);
    }
  }
}

// tempString5 is shared with other parts of the game, here holding gameSaved. A real close empties
// it, so a close without a popup must return before touching it or the panel.
TEST_F(ExpressionTest, AStrayCloseWithNoPopupChangesNothing) {
  game_->panel = MAINMENUPANEL;
  game_->tempString5 = "gameSaved";
  game_->closeExpressionNow();
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  EXPECT_EQ(game_->tempString5, "gameSaved");
}

// No time runs between opening and closing, so the sheet is still on its way when the popup goes.
// Its late arrival must not bring back the bitmaps that the close released.
TEST_F(ExpressionTest, AFaceSheetArrivingAfterTheCloseIsDropped) {
  game_->showAvatarExpression("happy");
  game_->closeExpressionNow();
  runMs(100);
  EXPECT_EQ(game_->frameBD[0], nullptr);
  EXPECT_EQ(game_->avatarBD, nullptr);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
}

TEST_F(ExpressionTest, TheProgressIconGoesByTens) {
  // The percentage is rounded down to tens, 55 giving p50, and held between p0 and p100, so -5 and
  // 120 land on the end icons.
  const std::pair<int, const char*> cases[] = {{-5, "p0"},  {0, "p0"},   {9, "p0"},     {10, "p10"},
                                               {55, "p50"}, {99, "p90"}, {100, "p100"}, {120, "p100"}};
  const Picture& progress = *game_->progressBD;
  // The empty and the full gauge are told apart by their pixels.
  int distinct = 0;
  // The first gauge starts at x 0 and the last at x 600. If they looked alike, the comparison
  // below could not tell a wrong cell from the right one.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      if (progress.getPixel(x, y) != progress.getPixel(600 + x, y)) ++distinct;
  ASSERT_GT(distinct, 50);
  for (const auto& [percent, id] : cases) {
    SCOPED_TRACE(percent);
    game_->showProgress(percent);
    EXPECT_EQ(game_->tempString3, id);
    // The cell's place comes from the name: p50 gives 50, then 5, then x 300, as the cells are 60
    // wide.
    const int cell = std::stoi(std::string(id).substr(1)) / 10 * 60;
    int differing = 0;
    for (int y = 0; y < 60; y += 3)
      for (int x = 0; x < 60; x += 3)
        if (game_->frameBD[13]->getPixel(x, y) != progress.getPixel(cell + x, y)) ++differing;
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(ExpressionTest, ACountdownShowsItsShareDone) {
  game_->totalTimeSlice = 4;
  // With 4 slices in total and 3 left, 1 is done, which is 25 percent and shows p20; 1 left gives
  // 75 and p70. The exact percentage is left in the game's i.
  const std::pair<int, const char*> cases[] = {{3, "p20"}, {2, "p50"}, {1, "p70"}, {0, "p100"}};
  for (const auto& [left, id] : cases) {
    game_->activityTimeSlice = left;
    game_->showActivityProgress();
    EXPECT_EQ(game_->i, (4 - left) * 25);
    EXPECT_EQ(game_->tempString3, id);
  }
  // A total of zero has no share to compute and must show the empty gauge instead of dividing by
  // it.
  game_->totalTimeSlice = 0;
  game_->showActivityProgress();
  EXPECT_EQ(game_->tempString3, "p0");
}

TEST_F(ExpressionTest, TheTaxiDriversFaceAndTheHandBack) {
  struct Case {
    int gender, cloth, randomEvent, hour;
    bool nightDriver;
  };
  // The night driver needs gender 2, cloth 2, no random event and an hour before 6. Each later row
  // changes one of these, and that alone brings back another face.
  const Case cases[] = {
      {2, 2, 0, 5, true}, {2, 2, 0, 6, false}, {1, 2, 0, 5, false}, {2, 1, 0, 5, false}, {2, 2, 1, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gender) + " " + std::to_string(c.cloth) + " " + std::to_string(c.randomEvent) + " " +
                 std::to_string(c.hour));
    player().gender = c.gender;
    player().cloth = c.cloth;
    player().randomEvent = c.randomEvent;
    player().hour = c.hour;
    game_->myProfile.soundOn = true;
    // The activity, key and target are set to leftovers of waiting for a bus, so the checks below
    // prove that the taxi screen cleared them.
    game_->activity = ACTWAITBUS;
    game_->activityFrame = 0;
    game_->keyPress = 39;
    game_->currentTarget = BCINEMA;
    sound().clearEvents();
    game_->removeDashboardPanel();
    game_->showTaxiPanel();
    EXPECT_EQ(game_->keyPress, 0);
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(game_->activityFrame, -1);
    EXPECT_EQ(game_->currentTarget, 0);
    // The taxi4 face lies at x 600 of the sheet, the other three before it.
    if (c.nightDriver) {
      EXPECT_EQ(game_->avatarRect.x, 600);
    } else {
      EXPECT_LT(game_->avatarRect.x, 600);
    }
    EXPECT_EQ(sound().count("HornSound"), 1);
    // The taxi screen takes over with the canvas up; declining brings both back.
    EXPECT_EQ(game_->panel, TAXIPANEL);
    // The canvas is shifted up by 80 while the taxi screen is open, and the close has to return it
    // to 0.
    EXPECT_EQ(map().canvasBitmap->y, -80);
    game_->closeTaxiPanelNow();
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
    EXPECT_EQ(map().canvasBitmap->y, 0);
    runMs(700);
  }
}

}  // namespace
}  // namespace sv::dashboard_test
