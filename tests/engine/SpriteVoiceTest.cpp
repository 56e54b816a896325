// The player's voice lines and the credits portraits.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "SpriteFixture.h"

namespace sv::sprite_test {
namespace {

// Checks which voice line sayOK and sayNo play and which portrait the credits show. The voice
// tests set the player's figure and options, then compare the recorded play events as one string.
// For the credits, assignCreditsNPC draws a sheet number into docContentID and asks for that
// sheet, and showCreditsNPC draws a face name into tempString1, copies the face from avatarBD into
// slot 1 and fades in the NPC clip. Since the draws vary, these tests repeat them many times and
// collect what came up.
class VoiceTest : public SpriteTest {
 protected:
  // Joins the class names of the play events in order, separated by a space, and skips events of
  // other kinds. Events pile up until clearEvents, so two calls give "Male2OKSound Male2OKSound".
  std::string soundsPlayed() const {
    std::string played;
    for (const SoundEvent& e : sound_->events())
      if (e.kind == SoundEvent::Play) played += (played.empty() ? "" : " ") + e.className;
    return played;
  }
};

struct VoiceCase {
  int figure;
  const char* ok;  // "" for silence
  const char* no;
};

class VoiceByFigure : public VoiceTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(VoiceByFigure, PicksTheFiguresVoice) {
  const VoiceCase c = GetParam();
  game_->myProfile.voiceOn = true;
  game_->myPlayer->character = c.figure;
  game_->sayOK();
  EXPECT_EQ(soundsPlayed(), c.ok);
  // Without this the second check would also see the line sayOK has just played.
  sound_->clearEvents();
  game_->sayNo();
  EXPECT_EQ(soundsPlayed(), c.no);
}

// Figures 1 to 3 have the male voices and 4 to 6 the female ones, numbered from 1 again, so 4
// gives Female1. 0, 7 and -1 lie outside and must stay silent.
INSTANTIATE_TEST_SUITE_P(Table, VoiceByFigure,
                         ::testing::Values(VoiceCase{1, "Male1OKSound", "Male1NoSound"},
                                           VoiceCase{2, "Male2OKSound", "Male2NoSound"},
                                           VoiceCase{3, "Male3OKSound", "Male3NoSound"},
                                           VoiceCase{4, "Female1OKSound", "Female1NoSound"},
                                           VoiceCase{5, "Female2OKSound", "Female2NoSound"},
                                           VoiceCase{6, "Female3OKSound", "Female3NoSound"}, VoiceCase{0, "", ""},
                                           VoiceCase{7, "", ""}, VoiceCase{-1, "", ""}));

TEST_F(VoiceTest, SilentWithTheVoiceOff) {
  game_->myProfile.voiceOn = false;
  // The sound option is on, so the silence can only come from the voice option.
  game_->myProfile.soundOn = true;
  game_->myPlayer->character = 4;
  game_->sayOK();
  game_->sayNo();
  EXPECT_EQ(soundsPlayed(), "");
}

TEST_F(VoiceTest, TheVoiceOptionAloneDecidesAndEachCallPlaysAgain) {
  game_->myProfile.voiceOn = true;
  game_->myProfile.soundOn = false;
  game_->myPlayer->character = 2;
  game_->sayOK();
  game_->sayOK();
  EXPECT_EQ(soundsPlayed(), "Male2OKSound Male2OKSound");
}

class CreditsTest : public SpriteTest {
 protected:
  void SetUp() override {
    SpriteTest::SetUp();
    credits_ = std::make_shared<DisplayObject>();
    npc_ = std::make_shared<DisplayObject>();
    npc_->name = "NPC";
    credits_->addChild(npc_);
    game_->creditsPanel = credits_;
    game_->panel = CREDITSPANEL;
    game_->avatarBD = std::make_shared<Picture>(1000, 1000, true);
    game_->avatarRect = {0, 0, 10, 10};
    game_->avatarPoint = {0, 0};
    // The portrait lands in slot 1. The tests read it through frameBD[1], so the returned pointer
    // is not kept.
    slot(1, 10, 10);
  }

  std::shared_ptr<DisplayObject> credits_, npc_;
};

TEST_F(CreditsTest, EachOfTheFourSheetsIsChosenAndAskedFor) {
  const std::map<int, std::string> sheets{{1, "NPCFemale1"}, {2, "NPCFemale2"}, {3, "NPCMale1"}, {4, "NPCMale2"}};
  std::set<int> seen;
  for (int n = 0; n < 200; ++n) {
    game_->assignCreditsNPC();
    // An ASSERT, because at() on the next line would throw for a number missing from the map.
    ASSERT_EQ(sheets.count(game_->docContentID), 1u) << game_->docContentID;
    EXPECT_EQ(game_->pngString, sheets.at(game_->docContentID));
    EXPECT_TRUE(game_->pngLoader.pending());
    seen.insert(game_->docContentID);
  }
  // With even draws, the chance that 200 of them miss one of four sheets is about 4 * 0.75^200,
  // practically nil.
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(CreditsTest, TheLastSheetOnlyEverShowsItsNineFaces) {
  const std::map<std::string, Point> corners{{"taxi1", {0, 0}},       {"taxi2", {10, 0}},      {"taxi3", {20, 0}},
                                             {"taxi4", {30, 0}},      {"maleExpl", {0, 10}},   {"hugoExpl", {10, 10}},
                                             {"hugoHappy", {20, 10}}, {"maskAngry", {30, 10}}, {"boboAngry", {0, 20}}};
  game_->avatarBD = paintedSheet(64, 64, kFace);
  game_->docContentID = 4;
  std::set<std::string> seen;
  for (int n = 0; n < 300; ++n) {
    game_->showCreditsNPC();
    ASSERT_EQ(corners.count(game_->tempString1), 1u) << game_->tempString1;
    const Point c = corners.at(game_->tempString1);
    ASSERT_EQ(game_->frameBD[1]->getPixel(0, 0), sheetPixel(c.x, c.y, kFace)) << game_->tempString1;
    // Together with (0, 0) this opposite corner shows that the full 10 x 10 face was copied from
    // the right place.
    ASSERT_EQ(game_->frameBD[1]->getPixel(9, 9), sheetPixel(c.x + 9, c.y + 9, kFace)) << game_->tempString1;
    seen.insert(game_->tempString1);
  }
  // Every listed face has to turn up, not just no unlisted one.
  EXPECT_EQ(seen.size(), corners.size());
}

TEST_F(CreditsTest, TheFaceFadesIn) {
  game_->docContentID = 4;
  game_->showCreditsNPC();
  EXPECT_DOUBLE_EQ(npc_->alpha, 0.1);
  runMs(400);
  EXPECT_GT(npc_->alpha, 0.1);
  EXPECT_LT(npc_->alpha, 1.0);
  runMs(450);
  // 850 ms after the start the fade must have ended at exactly 1.
  EXPECT_DOUBLE_EQ(npc_->alpha, 1.0);
}

TEST_F(CreditsTest, AFaceMissingFromTheListLeavesTheSlot) {
  // Only the sheet of docContentID 4 has its faces in the test list, and one of
  // sheet 1; every other draw of sheet 1 misses.
  game_->avatarBD = paintedSheet(64, 64, kFace);
  game_->docContentID = 1;
  int misses = 0;
  for (int n = 0; n < 50; ++n) {
    // The fill is renewed before each draw; otherwise a face left by an earlier hit would make a
    // later miss look like a copy.
    game_->frameBD[1]->fill(kOld);
    game_->showCreditsNPC();
    if (game_->tempString1 == "sarahExpl") {
      EXPECT_EQ(game_->frameBD[1]->getPixel(0, 0), sheetPixel(10, 20, kFace));
    } else {
      ++misses;
      EXPECT_EQ(game_->frameBD[1]->getPixel(0, 0), kOld) << game_->tempString1;
    }
  }
  // Guards against a run that drew only the one listed face and so never tested a miss.
  EXPECT_GT(misses, 0);
}

TEST_F(CreditsTest, AnUnknownSheetNumberShowsNothing) {
  game_->docContentID = 9;
  // A marker: it must survive, which shows that no face name was drawn at all.
  game_->tempString1 = "before";
  game_->showCreditsNPC();
  EXPECT_EQ(game_->tempString1, "before");
  EXPECT_EQ(game_->frameBD[1]->getPixel(0, 0), kOld);
}

}  // namespace
}  // namespace sv::sprite_test
