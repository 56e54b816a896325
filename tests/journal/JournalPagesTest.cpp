// The statistics, skills, news, documents and help pages: what each shows
// for a few states, and their own controls.
#include <pugixml.hpp>
#include <string>

#include "JournalFixture.h"
#include "journal/JournalFrame.h"

namespace sv::journal_test {
namespace {

class JournalPages : public JournalTest {
 protected:
  // Starts from the dashboard, as the first Tab must open the journal. The panel has to be one of
  // the seven in the cycle, or the loop would go round without end.
  void openAt(int panel) {
    openJournal();
    while (game_->panel != panel) {
      key(key::Tab);
      runMs(700);
      ASSERT_TRUE(screen()) << "lost the journal";
    }
  }
  // The bar is found first and its slider inside it, because the name "slider" is shared by the
  // bars. A width of 300 is a full bar: strength 60 of 100 gives 180. A missing bar or slider
  // gives -1.
  int slider(const std::string& bar) {
    return panel_parts::find(panel_parts::find(screen(), bar), "slider")
               ? dynamic_cast<Shape*>(panel_parts::find(panel_parts::find(screen(), bar), "slider"))->width
               : -1;
  }
};

TEST_F(JournalPages, StatisticsFixTheWeightOnceAndBandTheTraits) {
  Player& p = player();
  p.strength = 60;
  p.agility = 65;
  // Zero means the weight has not been fixed yet; the first visit to the page works it out and
  // stores it in the player.
  p.playerWeight = 0;
  p.endurance = 100;
  p.charisma = 0;
  p.social = 20;
  p.determination = 81;
  p.attitude = 40;
  p.rating = 12;
  p.workVisaPending = 3;
  p.sickness = SICKFLU;
  p.sicknessPeriod = 48;
  p.chemID = CHEMLINGZHI;
  p.chemPeriod = 360;
  openAt(STATISTICPANEL);
  EXPECT_EQ(slider("endurance"), 300);
  EXPECT_EQ(slider("charisma"), 0);
  EXPECT_EQ(slider("strength"), 180);
  EXPECT_EQ(shown("titleText"), journalText("statID"));
  EXPECT_EQ(shown("attitudeTitle"), journalText("attID"));
  EXPECT_EQ(shown("heightText"), "170");
  EXPECT_EQ(shown("weightText"), "52.5");
  // Stored in thousandths of what is shown, 52500 for "52.5". The page writes to the player here,
  // which is why the second visit below can be checked against it.
  EXPECT_EQ(p.playerWeight, 52500);
  EXPECT_EQ(shown("nameText"), "Ada (Gainwright)");
  EXPECT_EQ(shown("healthText"), journalText("sFlu1"));
  EXPECT_EQ(shown("recoveryText"), "48");
  EXPECT_EQ(shown("chemText"), journalText("cLingzhi") + "360 minutes left)");
  EXPECT_EQ(shown("visaText"), journalText("vPending") + "3)");
  EXPECT_EQ(shown("jobText"), journalText("jNo"));
  EXPECT_EQ(shown("psychicText"), journalText("wealth0") + " (" + journalText("rating10") + ")");
  EXPECT_EQ(shown("socialText"), journalText("pNormal") + " (20)");
  EXPECT_EQ(shown("determinationText"), journalText("pDet4") + " (81)");
  EXPECT_EQ(shown("attitudeText"), journalText("pAtt2") + " (40)");
  // Later strength moves the height, never the weight.
  key(key::Space);
  // Height is worked out anew on each visit, and 20 more points of strength make it 190 instead of
  // 170. The stored weight is no longer zero and so stays.
  p.strength = 80;
  p.bleeding = 30;
  openAt(STATISTICPANEL);
  EXPECT_EQ(shown("heightText"), "190");
  EXPECT_EQ(shown("weightText"), "52.5");
  EXPECT_EQ(shown("healthText"), journalText("sBleed1")) << "bleeding comes before the flu";
}

TEST_F(JournalPages, SkillsShowPointsAndAClickedTitlesDescription) {
  player().cookingSP = 300000;
  // One point short of a million must read 99%, not 100%: the percentage is cut, not rounded. The
  // bar uses the same scale, so 300000 points fill 90 of its 300.
  player().lawSP = 999999;
  player().computerSP = 1000000;
  game_->myProfile.soundOn = true;
  openAt(SKILLPANEL);
  EXPECT_EQ(slider("cooking"), 90);
  EXPECT_EQ(shown("cookingText"), "300000(30%)");
  EXPECT_EQ(shown("lawText"), "999999(99%)");
  EXPECT_EQ(shown("computerText"), "1000000(100%)");
  EXPECT_EQ(slider("computer"), 300);
  EXPECT_EQ(shown("meleeText"), "0(0%)");
  EXPECT_EQ(shown("cookingTitle"), journalText("cookID"));
  EXPECT_EQ(shown("infoText"), journalText("skillInfo"));
  // Drops the sounds of opening and tabbing, so that the count below is the click's alone.
  sound().clearEvents();
  clickOn("lawTitle");
  EXPECT_EQ(shown("infoText"), journalText("lawInfo"));
  EXPECT_EQ(sound().count("TypeSound"), 1);
  // Investigation is called what its schools call it, and what its own description opens with.
  pugi::xml_document jobs;
  // The fixture does not load the job list, so it is read here directly to get the name the
  // schools use.
  ASSERT_TRUE(jobs.load_string(readAsset("xml/Job.xml").c_str()));
  std::string school;
  for (pugi::xml_node n : jobs.first_child().children())
    if (std::string(n.child_value("ID")) == "investID") school = n.child_value("text");
  ASSERT_FALSE(school.empty());
  EXPECT_EQ(shown("investigationTitle"), school);
  clickOn("investigationTitle");
  // A search backwards from position 0 can match at the very start and nowhere else, which makes
  // this a test for the prefix.
  EXPECT_EQ(shown("infoText").rfind(school + ":", 0), 0u) << shown("infoText");
  // Puts a description on show again before leaving; without it the check after the round trip
  // could not tell a reset from a text that never changed.
  clickOn("lawTitle");
  for (int n = 0; n < 7; ++n) {  // once round the journal and back
    key(key::Tab);
    runMs(700);
  }
  ASSERT_EQ(game_->panel, SKILLPANEL);
  EXPECT_EQ(shown("infoText"), journalText("skillInfo")) << "a new visit starts with the general note";
}

TEST_F(JournalPages, NewsOfTheFirstDayRevealsTheVoucherAfterThreeSeconds) {
  Player& p = player();
  p.day = 1;
  p.month = 1;
  p.year = 2004;
  p.news = NEWSPETTYCRIME;
  p.economy = 100;
  p.crime = 0;
  p.season = 60;
  // A promotion is running, yet the page is read about 700 ms after its Tab, so the line still
  // shows nFindVoucher and not the promotion itself.
  p.promotion = PROMOSFC;
  openAt(NEWSPANEL);
  EXPECT_EQ(shown("dayText"), immersionText("mondayID"));
  EXPECT_EQ(shown("monthText"), immersionText("januaryID"));
  EXPECT_EQ(shown("yearText"), "2004");
  EXPECT_EQ(shown("specialText"), immersionText("newYearDay"));
  EXPECT_EQ(shown("newsTitleText"), immersionText("nPettyTitle"));
  EXPECT_EQ(shown("contentText"), immersionText("nPettyDesc"));
  EXPECT_EQ(shown("economyText"), immersionText("normalID") + "100)");
  EXPECT_EQ(shown("crimeText"), immersionText("cleanID") + "0)");
  EXPECT_EQ(shown("seasonText"), immersionText("normalID") + "60)");
  EXPECT_EQ(shown("promotionText"), immersionText("nFindVoucher"));
  EXPECT_EQ(game_->activityFrame, 0) << "the reveal borrows the once-a-second tick";
}

TEST_F(JournalPages, TheLakeStoryFollowsTheYear) {
  player().news = NEWSBODYLAKE;
  player().year = 2006;
  openAt(NEWSPANEL);
  EXPECT_EQ(shown("contentText"), immersionText("nBody3Desc"));
  key(key::Space);
  player().year = 2009;
  openAt(NEWSPANEL);
  EXPECT_EQ(shown("contentText"), immersionText("nBodyLaterDesc"));
}

TEST_F(JournalPages, DocumentsStepThroughHeldItemsWithoutWrapping) {
  Player& p = player();
  // Clears what SetUp handed out, so that the held items are exactly the ones this test names.
  p.documentID.fill(0);
  p.documentID[DOCTREND - 1] = 1;
  // A voucher counts as held when its amount is not zero. It is kept in cents, so 425 reads as
  // $4.25.
  p.promoDance = 425;
  p.month = 1;
  p.year = 2004;
  openAt(DOCUMENTPANEL);
  EXPECT_EQ(game_->docContentID, DOCTREND);
  EXPECT_EQ(shown("note"),
            journalText("tJan") + "\n" + journalText("tGoldDown") + "\n" + journalText("tCookies") + "\n");
  key(key::Left);
  EXPECT_EQ(game_->docContentID, DOCTREND) << "no wrap to the last";
  key(key::Right);
  EXPECT_EQ(game_->docContentID, PROMODANCE) << "straight past what is not held";
  EXPECT_EQ(shown("note"), journalText("promoDance") + "($4.25).");
  key(key::Right);
  EXPECT_EQ(game_->docContentID, PROMODANCE);
  EXPECT_FALSE(panel_parts::find(screen(), "pageButton")->visible);
  key(key::Space);
  // Leaving the page must also drop the key and put the frame back to -1, or play would go on with
  // the page's leftovers.
  EXPECT_EQ(game_->keyPress, 0);
  EXPECT_EQ(game_->activityFrame, -1);
}

// Needs no screen: noteLines works from the player and the document's code alone and returns text
// IDs, which is why the last line can be compared by name.
TEST(DocumentNotes, LinesGrowWithTheStories) {
  Player p;
  p.NPCQuest[NPCSARAH - 1] = 12;
  EXPECT_EQ(journal::noteLines(p, DOCSARAH).size(), 3u);
  p.NPCQuest[NPCSARAH - 1] = 13;
  EXPECT_EQ(journal::noteLines(p, DOCSARAH).size(), 4u);
  p.NPCQuest[NPCSARAH - 1] = 25;
  EXPECT_EQ(journal::noteLines(p, DOCSARAH).size(), 10u);
  p.NPCQuest[NPCCECILIA - 1] = 16;
  EXPECT_EQ(journal::noteLines(p, DOCCECILIA).size(), 7u);
  p.NPCQuest[NPCCECILIA - 1] = 17;
  // One stage further the note gets shorter, 7 lines to 6, so its length must not be taken to grow
  // with the stage.
  EXPECT_EQ(journal::noteLines(p, DOCCECILIA).size(), 6u);
  p.NPCQuest[NPCPATRICK - 1] = 9;
  EXPECT_EQ(journal::noteLines(p, DOCMAFIA1).size(), 6u);
  // Both documents follow the one stage of Patrick, but each picks its own lines from it.
  EXPECT_EQ(journal::noteLines(p, DOCMAFIA2).size(), 4u);
  // The theatre line of March: always in the first year, later only once Mark is back.
  p.month = 3;
  p.year = 2005;
  p.NPCQuest[NPCMARK - 1] = 5;
  EXPECT_EQ(journal::noteLines(p, DOCTREND).back(), "tHall4");
  p.NPCQuest[NPCMARK - 1] = 6;
  EXPECT_EQ(journal::noteLines(p, DOCTREND).back(), "tTheatre");
  p.month = 1;
  p.year = 2006;
  p.NPCQuest[NPCSARAH - 1] = 0;
  EXPECT_EQ(journal::noteLines(p, DOCTREND).back(), "tGoldDown") << "no cookie tip from 2006";
}

TEST_F(JournalPages, HelpWrapsBothWaysAndRedrawsEveryPart) {
  openAt(HELPPANEL);
  EXPECT_EQ(game_->helpCounter, 1);
  EXPECT_EQ(shown("hPageNum"), "1");
  EXPECT_EQ(shown("hPage"), journalText("hPage1"));
  EXPECT_EQ(shown("hSubject3"), journalText("hP1Sub3"));
  key(key::Left);
  EXPECT_EQ(shown("hPageNum"), "7");
  EXPECT_EQ(shown("hDesc4"), journalText("hP7Desc4"));
  // Seven steps forward from page 7 are a full circle through pages 1 to 6 and back, so a wrong
  // page count would show here.
  for (int n = 0; n < 7; ++n) key(key::Right);
  EXPECT_EQ(shown("hPageNum"), "7");
  clickOn("nextButton");
  EXPECT_EQ(shown("hPageNum"), "1");
  key(key::Tab);
  runMs(700);
  EXPECT_EQ(game_->panel, CHECKLISTPANEL) << "Tab on the help closes the cycle";
  // The sheets are let go on leaving by Tab as well, not just by Space.
  EXPECT_FALSE(game_->help1BD);
}

}  // namespace
}  // namespace sv::journal_test
