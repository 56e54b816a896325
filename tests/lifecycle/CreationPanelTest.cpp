// Character creation: what it shows on opening, the six figures with their
// genders and attributes, the titles' forward pass, and the faces.
#include <array>
#include <string>

#include "CreationFixture.h"

namespace sv::creation_test {
namespace {

const std::array<const char*, 6> kBars{"strength", "agility", "endurance", "intelligence", "mind", "charisma"};

struct FigureCase {
  int character;
  int gender;
  int genetic;
  const char* geneticID;
  std::array<int, 6> values;  // in the order of kBars
};

const std::array<FigureCase, 6> kFigures{{
    {1, 1, 2, "gTycoon", {60, 60, 70, 60, 50, 60}},
    {2, 1, 3, "gMuse", {60, 70, 60, 60, 50, 60}},
    {3, 1, 1, "gPhysical", {70, 60, 60, 60, 60, 50}},
    {4, 2, 4, "gAnalytic", {50, 60, 60, 60, 70, 60}},
    {5, 2, 3, "gMuse", {60, 70, 60, 60, 50, 60}},
    {6, 2, 1, "gPhysical", {70, 60, 60, 60, 60, 50}},
}};

class CreationScreen : public CreationTest {
 protected:
  void expectShows(const FigureCase& f) const {
    const Player& p = *game_->myPlayer;
    EXPECT_EQ(p.character, f.character);
    EXPECT_EQ(p.gender, f.gender) << "figure " << f.character;
    EXPECT_EQ(p.cloth, 4);
    EXPECT_EQ(p.genetic, f.genetic);
    const std::array<int, 6> record{p.strength, p.agility, p.endurance, p.intelligence, p.mind, p.charisma};
    EXPECT_EQ(record, f.values) << "figure " << f.character;
    int sum = 0;
    for (std::size_t n = 0; n < kBars.size(); ++n) {
      sum += f.values[n];
      EXPECT_EQ(barWidth(kBars[n]), f.values[n] * 3) << kBars[n] << " of figure " << f.character;
      EXPECT_EQ(creationText(std::string(kBars[n]) + "Text"), std::to_string(f.values[n]));
    }
    EXPECT_EQ(sum, 360);
    EXPECT_EQ(creationText("geneticText"), shippedText("Journal.xml", f.geneticID));
  }
};

TEST_F(CreationScreen, OpensOnTheFirstFigureWithItsTextsFadingIn) {
  openCreation();
  EXPECT_FALSE(game_->mainMenuPanel);
  EXPECT_EQ(game_->characterPanel->alpha, 0) << "fades in from transparent";
  expectShows(kFigures[0]);
  EXPECT_EQ(barWidth("strength"), 180);
  EXPECT_EQ(barWidth("mind"), 150);
  EXPECT_EQ(creationText("titleText"), shippedText("LongText.xml", "sGainwright"));
  EXPECT_EQ(creationText("storyText"), shippedText("LongText.xml", "sGainwrightDesc"));
  EXPECT_EQ(creationText("keyboardText"), shippedText("LongText.xml", "charKey"));
  EXPECT_FALSE(nameField()->hasFocus()) << "the focus goes to the screen, not the name";
  // Answering during the fade: Right acts before it has ended.
  runMs(100);
  EXPECT_LT(game_->characterPanel->alpha, 1);
  key(key::Right);
  EXPECT_EQ(game_->myPlayer->character, 2);
  runMs(1000);
  EXPECT_EQ(game_->characterPanel->alpha, 1);
}

// The titles are read in one pass from the start of the list, wherever an
// earlier lookup left the index: past the titles it would find none of them.
TEST_F(CreationScreen, TitlesComeFromTheStartOfTheirList) {
  bootToMenu();
  game_->queryJournal("gAnalytic", 0);  // a record well past the titles
  ASSERT_GT(game_->fastIndex, 0);
  key(key::Enter);
  const std::array<std::pair<const char*, const char*>, 7> titles{{{"strengthTitle", "strID"},
                                                                   {"agilityTitle", "agiID"},
                                                                   {"enduranceTitle", "endID"},
                                                                   {"intelligenceTitle", "intelID"},
                                                                   {"mindTitle", "mindID"},
                                                                   {"charismaTitle", "charmID"},
                                                                   {"geneticTitle", "geneticID"}}};
  for (const auto& [child, id] : titles) EXPECT_EQ(creationText(child), shippedText("Journal.xml", id)) << child;
}

// Right visits the six in turn and wraps; Left goes the other way round.
TEST_F(CreationScreen, ArrowsCycleTheSixFiguresAndTurnThePage) {
  openCreation();
  game_->myProfile.soundOn = true;
  const int before = sound_->count("PageTurnSound");
  for (int n = 1; n <= 6; ++n) {
    key(key::Right);
    expectShows(kFigures[static_cast<std::size_t>(n % 6)]);
  }
  for (int n = 6; n >= 1; --n) {
    key(key::Left);
    expectShows(kFigures[static_cast<std::size_t>(n - 1)]);
  }
  EXPECT_EQ(sound_->count("PageTurnSound"), before + 12);
  game_->myProfile.soundOn = false;
  key(key::Left);
  EXPECT_EQ(game_->myPlayer->character, 6) << "Left on the first figure shows the last";
  EXPECT_EQ(sound_->count("PageTurnSound"), before + 12) << "no page turn with sound off";
}

TEST_F(CreationScreen, TheArrowButtonsBrowseLikeTheKeys) {
  openCreation();
  runMs(1100);
  clickAt("characterPanel.previousButton");
  EXPECT_EQ(game_->myPlayer->character, 6);
  clickAt("characterPanel.nextButton");
  clickAt("characterPanel.nextButton");
  expectShows(kFigures[1]);
}

// The portrait shows the normal face of the figure shown last, in the office
// outfit's band, even when an earlier figure's sheet arrives after it.
TEST_F(CreationScreen, ThePortraitIsTheLastFiguresFace) {
  openCreation();
  key(key::Right);
  key(key::Right);  // both sheets asked for in one frame
  runMs(200);
  ASSERT_TRUE(game_->frameBD[0]);
  Picture sheet;
  ASSERT_TRUE(Picture::readPng(std::string(SOLVANE_ASSETS) + "/png/Expression3B.png", sheet));
  Picture expected(200, 200, true, 0);
  expected.copyPixels(sheet, {0, 400, 200, 200}, {0, 0});  // outfit 4: the lower band, avaNormal at its origin
  const Picture& face = *game_->frameBD[0];
  int differing = 0;
  for (int y = 0; y < 200; y += 4)
    for (int x = 0; x < 200; x += 4)
      if (face.getPixel(x, y) != expected.getPixel(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
  EXPECT_NE(expected.getPixel(100, 100) >> 24, 0u) << "the face is not empty";
}

}  // namespace
}  // namespace sv::creation_test
