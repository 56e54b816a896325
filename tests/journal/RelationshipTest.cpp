// The relationship screen: the roster's pages and cursor, and what the
// details say of a character by value, stage and year.
#include <string>
#include <vector>

#include "JournalFixture.h"
#include "journal/JournalFrame.h"

namespace sv::journal_test {
namespace {

class RelationshipScreen : public JournalTest {
 protected:
  void openRelationships() {
    openJournal();
    key(key::Tab);
    runMs(700);
    ASSERT_EQ(game_->panel, RELATIONSHIPPANEL);
  }
  // Gives the number of the single lit row, or else minus the count of lit ones: 0 for none, -2
  // for two. A failure can thus never look like a valid row. All ten rows must exist on each page,
  // including those past the last character.
  int litRows() {
    int lit = 0, count = 0;
    for (int r = 1; r <= 10; ++r)
      if (panel_parts::find(screen(), "NPC" + std::to_string(r))->colorTransform().redOffset == 50) {
        lit = r;
        ++count;
      }
    return count == 1 ? lit : -count;
  }
};

TEST_F(RelationshipScreen, OpensOnSarahAndPagesWithTheCursor) {
  game_->myProfile.soundOn = true;
  // The journal's opening is part of what is counted, so the events are cleared before it.
  sound().clearEvents();
  openRelationships();
  EXPECT_EQ(game_->NPCIDDialog, NPCSARAH);
  EXPECT_EQ(game_->unlockPage, 1);
  EXPECT_EQ(litRows(), 1);
  EXPECT_EQ(sound().count("PageTurnSound"), 1 + 1) << "the checklist's and the first detail's";
  // Right through Maria to Bum turns the page; Left comes back.
  for (int n = 0; n < 10; ++n) key(key::Right);
  // Ten steps from Sarah in row 1 reach the eleventh character, which is row 1 of page 2, as a
  // page holds ten.
  EXPECT_EQ(game_->NPCIDDialog, NPCBUM);
  EXPECT_EQ(game_->unlockPage, 2);
  EXPECT_EQ(litRows(), 1);
  key(key::Left);
  EXPECT_EQ(game_->NPCIDDialog, NPCMARIA);
  EXPECT_EQ(game_->unlockPage, 1);
  EXPECT_EQ(litRows(), 10);
  // Left from Sarah wraps to Samuel, row 4 of page 3.
  for (int n = 0; n < 9; ++n) key(key::Left);
  ASSERT_EQ(game_->NPCIDDialog, NPCSARAH);
  key(key::Left);
  // Two full pages and four rows make 24 characters; one step back from the first lands on the
  // last.
  EXPECT_EQ(game_->NPCIDDialog, NPCSAMUEL);
  EXPECT_EQ(game_->unlockPage, 3);
  EXPECT_EQ(litRows(), 4);
  key(key::Right);
  EXPECT_EQ(game_->NPCIDDialog, NPCSARAH);
}

TEST_F(RelationshipScreen, ARowClickPicksThatPagesCharacterAndAnEmptyRowKeepsTheChoice) {
  openRelationships();
  clickOn("NPC5");
  EXPECT_EQ(game_->NPCIDDialog, NPCBRITNEY);
  for (int n = 0; n < 19; ++n) key(key::Right);  // Britney + 19 = Samuel... on page 3
  ASSERT_EQ(game_->NPCIDDialog, NPCSAMUEL);
  // Rows are counted within the page on show, so row 1 of page 3 is the twenty-first character,
  // not Sarah.
  clickOn("NPC1");
  EXPECT_EQ(game_->NPCIDDialog, NPCNAOMI);
  // Row 7 here would be the twenty-seventh character, past the last one, so the click must change
  // neither the choice nor the lit row.
  clickOn("NPC7");
  EXPECT_EQ(game_->NPCIDDialog, NPCNAOMI);
  EXPECT_EQ(litRows(), 1);
  key(key::Space);
  EXPECT_EQ(game_->NPCIDDialog, NPCNAOMI) << "the last character viewed stays";
  EXPECT_EQ(game_->keyPress, 0);
}

TEST_F(RelationshipScreen, DetailsFollowTheRelationshipValue) {
  // A value of 0 means not yet met: the face is faint, the name unknown and the details empty,
  // whatever the stage.
  player().NPCPerception[NPCSARAH - 1] = 0;
  openRelationships();
  EXPECT_DOUBLE_EQ(panel_parts::find(screen(), "NPC")->alpha, 0.2);
  EXPECT_EQ(shown("NPCText"), characterText("qUnknown"));
  EXPECT_EQ(shown("profileText"), "");
  EXPECT_EQ(shown("progressText"), "");
  // Changed with the screen already open; stepping to her reads the player afresh, so no reopening
  // is needed.
  player().NPCPerception[NPCMADAMLUZ - 1] = 41;
  player().NPCQuest[NPCMADAMLUZ - 1] = 2;
  key(key::Right);
  EXPECT_DOUBLE_EQ(panel_parts::find(screen(), "NPC")->alpha, 1.0);
  EXPECT_EQ(shown("NPCText"), characterText("luzID"));
  EXPECT_EQ(shown("NPCPerceptionText"), characterText("friend") + "41)");
  EXPECT_EQ(shown("interestText"), characterText("luzInt"));
  // Each profile sentence is followed by a space, the last one too.
  EXPECT_EQ(shown("profileText"), characterText("luz1") + " " + characterText("luz2") + " ");
  EXPECT_EQ(shown("progressText"), characterText("luz5"));
}

TEST(RelationshipDetails, TierBands) {
  const std::pair<int, const char*> cases[] = {{1, "know"},    {20, "know"},   {21, "ally"},    {40, "ally"},
                                               {41, "friend"}, {60, "friend"}, {61, "cFriend"}, {80, "cFriend"},
                                               {81, "love"},   {100, "love"}};
  // Both ends of each band of twenty are tried, so a limit off by one fails. The text is compared,
  // not the pointers.
  for (const auto& [value, tier] : cases) EXPECT_STREQ(journal::tierID(value), tier) << value;
}

// The stages of Mark and Anna come along because some lines about others depend on them: Cecilia's
// profile is cecNo with Mark at 5, but cec1 and cec2 with him at 6.
struct DetailCase {
  const char* name;
  int code, value, stage, year, markStage, annaStage;
  std::vector<std::string> profile;
  std::string progress;
};

class RelationshipDetailTable : public ::testing::TestWithParam<DetailCase> {};

TEST_P(RelationshipDetailTable, ProfileAndProgressLines) {
  const DetailCase& c = GetParam();
  Player p;
  p.year = c.year;
  p.NPCPerception[static_cast<std::size_t>(c.code - 1)] = c.value;
  p.NPCQuest[static_cast<std::size_t>(c.code - 1)] = c.stage;
  // When the row is about Mark or Anna, the stage just set is the one under test; writing
  // markStage or annaStage over it would put it back to 0.
  if (c.code != NPCMARK) p.NPCQuest[NPCMARK - 1] = c.markStage;
  if (c.code != NPCANNA) p.NPCQuest[NPCANNA - 1] = c.annaStage;
  EXPECT_EQ(journal::profileIDs(p, c.code), c.profile);
  EXPECT_EQ(journal::progressID(p, c.code), c.progress);
}

// Most rows sit on a limit. Sarah in 2005 is sarNo at value 20 and gets her lines at 21; in 2004
// she has sar1 even at value 1. Her stages 9, 24 and 25 give sar12, sar13 and sar14. Patrick at
// stage 0 has no progress line, so an empty string is a proper answer.
INSTANTIATE_TEST_SUITE_P(
    Table, RelationshipDetailTable,
    ::testing::Values(DetailCase{"SarahLaterYearUnmet", NPCSARAH, 20, 5, 2005, 0, 0, {"sarNo"}, "sar8"},
                      DetailCase{"SarahLaterYearClose", NPCSARAH, 21, 5, 2005, 0, 0, {"sar1", "sar2"}, "sar8"},
                      DetailCase{"SarahFirstYearNeverSarNo", NPCSARAH, 1, 0, 2004, 0, 0, {"sar1"}, "sar3"},
                      DetailCase{"SarahOddStage", NPCSARAH, 30, 9, 2004, 0, 0, {"sar1", "sar2"}, "sar12"},
                      DetailCase{"SarahEvenStage", NPCSARAH, 30, 24, 2004, 0, 0, {"sar1", "sar2"}, "sar13"},
                      DetailCase{"SarahLastStage", NPCSARAH, 30, 25, 2004, 0, 0, {"sar1", "sar2"}, "sar14"},
                      DetailCase{"CeciliaAtSixteen", NPCCECILIA, 50, 16, 2004, 0, 0, {"cecL"}, "cec17"},
                      DetailCase{"CeciliaMarkAway", NPCCECILIA, 1, 8, 2005, 5, 0, {"cecNo"}, "cec11"},
                      DetailCase{"CeciliaMarkBack", NPCCECILIA, 2, 14, 2005, 6, 0, {"cec1", "cec2"}, "cec11"},
                      DetailCase{"MarkAwayInLaterYear", NPCMARK, 5, 4, 2005, 0, 0, {"markNo"}, "mark6"},
                      DetailCase{"MarkBackWithTheTakings", NPCMARK, 5, 5, 2005, 0, 0, {"mark1"}, "mark7"},
                      DetailCase{"MarkBack", NPCMARK, 5, 6, 2005, 0, 0, {"mark1"}, "mark8"},
                      DetailCase{"PatrickAtStageZero", NPCPATRICK, 1, 0, 2004, 0, 1, {"pat1", "pat3"}, ""},
                      DetailCase{"PatrickLate", NPCPATRICK, 2, 9, 2004, 0, 0, {"pat1", "pat2"}, "pat5"},
                      DetailCase{"AnnaNotYetClose", NPCANNA, 4, 0, 2004, 0, 0, {"anna1"}, "anna4"},
                      DetailCase{"AnnaCloseAtStart", NPCANNA, 5, 0, 2004, 0, 0, {"anna1", "anna2"}, "anna4"},
                      DetailCase{"AnnaCloseLater", NPCANNA, 5, 2, 2004, 0, 0, {"anna1", "anna3"}, "anna6"},
                      DetailCase{"JeremyRepeatsHisLine", NPCJEREMY, 3, 10, 2004, 0, 0, {"jer1"}, "jer4"},
                      DetailCase{
                          "AshaThreeSentences", NPCASHA, 3, 9, 2004, 0, 0, {"asha1", "asha2", "asha3"}, "asha13"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JournalTest, EveryCharacterAtEveryStageHasItsTexts) {
  // Every line the details can show exists in the character list.
  Player p;
  // The player is reused, so characters already visited stay at stage 25 and value 81 while later
  // ones are checked.
  for (int code = NPCSARAH; code <= NPCSAMUEL; ++code)
    for (int stage = 0; stage <= 25; ++stage)
      for (int value : {1, 3, 21, 81}) {
        p.NPCPerception[static_cast<std::size_t>(code - 1)] = value;
        p.NPCQuest[static_cast<std::size_t>(code - 1)] = stage;
        // The result is dropped on purpose: looking up an ID that is not in the list already fails
        // the test.
        for (const std::string& id : journal::profileIDs(p, code)) characterText(id);
        const std::string progress = journal::progressID(p, code);
        // An empty progress means there is nothing to show, and looking it up would fail wrongly.
        if (!progress.empty()) characterText(progress);
      }
}

}  // namespace
}  // namespace sv::journal_test
