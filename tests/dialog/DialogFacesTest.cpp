// Faces on the conversation screen, compared with the cells of the shipped
// sheets: the player's band by figure and outfit, the speaker's own faces,
// a side character's from the sheet its Layout entry names, and the words
// that leave the face as it was.
#include <gtest/gtest.h>

#include <string>

#include "DialogFixture.h"

namespace sv::dialog_test {
namespace {

Picture sheet(const std::string& name) {
  Picture pic;
  EXPECT_TRUE(Picture::readPng(std::string(SOLVANE_ASSETS) + "/png/" + name + ".png", pic)) << name;
  return pic;
}

// Whether the face slot shows the 200 x 186 cell at (x, y) of `from`.
bool shows(const Picture& slot, const Picture& from, int x, int y) {
  for (int row = 0; row < 186; ++row)
    for (int col = 0; col < 200; ++col)
      if (slot.getPixel(col, row) != from.getPixel(x + col, y + row)) return false;
  return true;
}

TEST_F(DialogTest, ThePlayersBandIsChosenByFigureAndOutfit) {
  struct Case {
    int figure, cloth;
    const char* picture;
    int bandY;
  };
  const Case cases[] = {
      {4, 3, "Expression4B", 0}, {4, 2, "Expression4A", 400}, {1, 1, "Expression1A", 0}, {6, 4, "Expression6B", 400}};
  // A line of the player's in the normal face: the first cell of the band.
  writeDialog("Samuel", file(rec(1, "Avatar", "sGreet", "Hello.", "normal", 0)));
  player().NPCPerception[NPCSAMUEL - 1] = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    player().character = c.figure;
    player().cloth = c.cloth;
    talk(NPCSAMUEL);
    ASSERT_TRUE(open());
    EXPECT_TRUE(shows(*d().frame1BD, sheet(c.picture), 0, c.bandY));
    game_->exitDialog();
  }
}

TEST_F(DialogTest, EachLineShowsTheFaceItsCharacterAndWordName) {
  writeDialog("Naomi",
              file(rec(1, "Naomi", "sGreet", "A", "explaining", 2) + rec(2, "Avatar", "sGreet", "B", "questioning", 3) +
                   rec(3, "Avatar", "sGreet", "C", "grin", 4) + rec(4, "Ned", "sGreet", "D", "angry", 5) +
                   rec(5, "Naomi", "sGreet", "E", "angry", 6) + rec(6, "Tourist", "sGreet", "F", "explaining", 7) +
                   rec(7, "Avatar", "sGreet", "G", "scared", 999999)));
  player().NPCPerception[NPCNAOMI - 1] = 5;
  player().NPCTalk[NPCNAOMI - 1] = 1;  // a later talk today opens at the greeting
  player().character = 2;
  player().cloth = 1;
  talk(NPCNAOMI);
  ASSERT_TRUE(open());
  const Picture female2 = sheet("NPCFemale2"), male1 = sheet("NPCMale1"), band = sheet("Expression2A");
  struct Step {
    const char* what;
    const Picture& from;
    int x, y;
  };
  const Step steps[] = {
      {"Naomi explaining: her own face", female2, 400, 400},           // naomiExpl
      {"the player questioning looks as explaining", band, 800, 200},  // avaExpl
      {"a word the player lacks keeps the last face", band, 800, 200},
      {"Ned in her file: his face from his own sheet", male1, 800, 600},  // nedAngry
      {"a word Naomi lacks keeps the last face", male1, 800, 600},
      {"a stranger's line keeps it too", male1, 800, 600},
      {"scared looks as disappointed", band, 800, 0},  // avaDis
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    runner_->step(5);  // a side face's sheet arrives
    EXPECT_TRUE(shows(*d().frame1BD, s.from, s.x, s.y));
    press(key::Space);
  }
  EXPECT_FALSE(open());
}

TEST_F(DialogTest, FacePicturesHoldOnlyWhatTheyShow) {
  writeDialog("Naomi", file(rec(1, "Naomi", "sGreet", "A", "explaining", 999999)));
  player().NPCPerception[NPCNAOMI - 1] = 5;
  player().character = 2;
  player().cloth = 1;
  talk(NPCNAOMI);
  ASSERT_TRUE(open());
  // The player's band of the expression picture, and the person's sheet as read.
  ASSERT_TRUE(d().avatarBD && d().npcBD);
  EXPECT_EQ(d().avatarBD->width(), 1000);
  EXPECT_EQ(d().avatarBD->height(), 400);
  const Picture female2 = sheet("NPCFemale2");
  EXPECT_EQ(d().npcBD->width(), female2.width());
  EXPECT_EQ(d().npcBD->height(), female2.height());
  EXPECT_TRUE(shows(*d().frame1BD, female2, 400, 400));
  // With no sheet of the person's, their face is clear, not what was there.
  d().npcBD.reset();
  d().frame1BD->fill(0xffff0000);
  d().runNPCExpression("naomiExpl");
  for (int y = 0; y < 186; ++y)
    for (int x = 0; x < 200; ++x) ASSERT_EQ(d().frame1BD->getPixel(x, y), 0u) << x << ", " << y;
  EXPECT_EQ(d().frame1BD->getPixel(0, 190), 0xffff0000u);  // below the cell: untouched
}

}  // namespace
}  // namespace sv::dialog_test
