// The journal's frame: the way in from the dashboard, Tab through all seven
// screens, the tab row, and the way back to play.
#include "JournalFixture.h"

namespace sv::journal_test {
namespace {

// The checklist stands at both ends, so that the seventh Tab can be seen to close the circle.
constexpr int kCycle[] = {CHECKLISTPANEL, RELATIONSHIPPANEL, STATISTICPANEL, SKILLPANEL,
                          NEWSPANEL,      DOCUMENTPANEL,     HELPPANEL,      CHECKLISTPANEL};

TEST_F(JournalTest, TabVisitsEveryScreenInOrderAndSpaceReturnsToPlay) {
  const double canvasY = map().canvasBitmap->y;
  openJournal();
  // The journal lifts the map's canvas by 80 while it is open; leaving has to give exactly that
  // back, or the world would drift with each visit.
  EXPECT_EQ(map().canvasBitmap->y, canvasY - 80);
  // Eight checks but seven Tabs: the last round presses nothing, so the loop ends on the checklist
  // with the journal still open.
  for (int step = 0; step < 8; ++step) {
    EXPECT_EQ(game_->panel, kCycle[step]) << step;
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->x, 0) << "slid in before the next Tab";
    if (step < 7) {
      key(key::Tab);
      runMs(700);
    }
  }
  // Only one journal screen exists at a time.
  int open = 0;
  for (auto* clip :
       {game_->checkListPanel.get(), game_->relationshipPanel.get(), game_->statisticPanel.get(),
        game_->skillPanel.get(), game_->newsPanel.get(), game_->documentPanel.get(), game_->helpPanel.get()})
    open += clip != nullptr;
  EXPECT_EQ(open, 1);
  key(key::Space);
  // No time is run after Space, so the panel, its pointer and the canvas must all change on the
  // key press itself.
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(map().canvasBitmap->y, canvasY);
  runMs(700);
  EXPECT_TRUE(stageWired());
}

TEST_F(JournalTest, NothingReactsWhileAScreenSlidesIn) {
  key(key::Tab);
  // Well inside the slide, which the other tests wait out with 700 ms. The 600 ms run further down
  // completes the same time.
  runMs(100);
  ASSERT_EQ(game_->panel, CHECKLISTPANEL);
  key(key::Tab);
  key(key::Space);
  EXPECT_EQ(game_->panel, CHECKLISTPANEL);
  clickOn("closeButton");
  EXPECT_EQ(game_->panel, CHECKLISTPANEL);
  EXPECT_NE(game_->checkListPanel, nullptr);
  runMs(600);
  key(key::Tab);
  EXPECT_EQ(game_->panel, RELATIONSHIPPANEL) << "once landed, the page takes keys";
}

TEST_F(JournalTest, TabButtonsLeadWhereTheySayAndTheOwnTabDoesNothing) {
  openJournal();
  clickOn("checkListButton");
  EXPECT_EQ(game_->panel, CHECKLISTPANEL);
  // The panel number would be the same if the checklist had been opened again; journalReady would
  // not, as a new slide would have begun.
  EXPECT_TRUE(game_->journalReady) << "the checklist's own tab is inert";
  // Deliberately not in Tab order, so a button that merely went to the next screen would fail.
  const struct {
    const char* button;
    int panel;
  } route[] = {
      {"newsButton", NEWSPANEL},          {"helpButton", HELPPANEL},   {"relationshipButton", RELATIONSHIPPANEL},
      {"documentButton", DOCUMENTPANEL},  {"skillButton", SKILLPANEL}, {"statisticButton", STATISTICPANEL},
      {"checkListButton", CHECKLISTPANEL}};
  for (const auto& r : route) {
    clickOn(r.button);
    runMs(700);
    EXPECT_EQ(game_->panel, r.panel) << r.button;
  }
  // Measured while the journal is open and the canvas is lifted, hence the plus 80 after closing.
  const double canvasY = map().canvasBitmap->y;
  clickOn("closeButton");
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(map().canvasBitmap->y, canvasY + 80);
}

TEST_F(JournalTest, OpeningTheJournalStopsTheRunningActivity) {
  game_->activity = ACTWATCHTV;
  // Frame 0 goes with a running activity and -1 with none, so both the activity and its frame must
  // be reset.
  game_->activityFrame = 0;
  openJournal();
  EXPECT_EQ(game_->activity, 0);
  EXPECT_EQ(game_->activityFrame, -1);
  key(key::Space);
  EXPECT_EQ(game_->activity, 0) << "coming back does not restart it";
}

TEST_F(JournalTest, LeavingTheRelationshipScreenClearsTheHeldKey) {
  openJournal();
  key(key::Tab);
  runMs(700);
  ASSERT_EQ(game_->panel, RELATIONSHIPPANEL);
  // The press and the release are sent apart, unlike in key(), so that keyPress is checked while
  // Space is still down. A key left over here would carry on into the play that follows.
  runtime_->stage->keyDown(key::Space);
  EXPECT_EQ(game_->keyPress, 0);
  runtime_->stage->keyUp(key::Space);
}

}  // namespace
}  // namespace sv::journal_test

namespace sv::journal_test {
namespace {

TEST_F(JournalTest, AMissingTextShowsNothingRatherThanTheLastOneRead) {
  // The checklist read first; then the statistics with no journal texts at all.
  openJournal();
  // Makes sure a text really was read before the list goes away; otherwise there would be no last
  // one to show by mistake.
  ASSERT_FALSE(shown("home1Text").empty());
  // From here on journalText must not be called, since it would follow the null list. The
  // expectations below are literals for that reason.
  game_->journalList.reset();
  game_->totalJournal = 0;
  key(key::Tab);
  runMs(700);
  key(key::Tab);
  runMs(700);
  ASSERT_EQ(game_->panel, STATISTICPANEL);
  EXPECT_EQ(shown("titleText"), "");
  EXPECT_EQ(shown("healthText"), "");
  EXPECT_EQ(shown("nameText"), "Ada (Gainwright)");
}

TEST_F(JournalTest, HelpSheetsArrivingAfterTheScreenClosedAreDropped) {
  openJournal();
  // The help is the seventh screen, six Tabs on from the checklist.
  for (int n = 0; n < 6; ++n) key(key::Tab), runMs(700);
  ASSERT_EQ(game_->panel, HELPPANEL);
  key(key::Space);
  ASSERT_EQ(game_->panel, DASHBOARDPANEL);
  runMs(2000);  // whatever the loader still had on its way lands now
  EXPECT_FALSE(game_->help1BD);
  EXPECT_FALSE(game_->help2BD);
  // Opened again, the pictures come from the sheets loaded anew.
  key(key::Tab);
  runMs(700);
  for (int n = 0; n < 6; ++n) key(key::Tab), runMs(700);
  runMs(1000);
  // Turning away and back makes the help draw page 1 again, now that the sheets have had time to
  // load.
  key(key::Right);
  key(key::Left);
  ASSERT_TRUE(game_->frameBD[1]);
  bool drawn = false;
  const Picture& slot = *game_->frameBD[1];
  // Looks at each eighth pixel and stops at the first one that is not fully transparent; the alpha
  // is the top byte.
  for (int y = 0; y < slot.height() && !drawn; y += 8)
    for (int x = 0; x < slot.width() && !drawn; x += 8) drawn = (slot.getPixel(x, y) >> 24) != 0;
  EXPECT_TRUE(drawn) << "page 1's first picture";
}

}  // namespace
}  // namespace sv::journal_test

namespace sv::journal_test {
namespace {

TEST_F(JournalTest, ThePartnersFirstCallEndsOnTheHelpOnlyInThePort) {
  for (const int area : {SVPORT, SVSTAR}) {
    SCOPED_TRACE(area);
    // Both areas begin from a newly opened dashboard, and canvasY is read after that, so the
    // second round does not measure from where the first one left the canvas.
    openAndWire();
    player().building = area;
    player().dialogHook = 997;
    game_->NPCIDDialog = NPCINVESTIGATE;
    // The talk is never really opened: setting the panel and the partner by hand is enough for
    // exitDialog to take its closing path.
    game_->panel = DIALOGPANEL;
    const double canvasY = map().canvasBitmap->y;
    game_->exitDialog();
    runMs(700);
    if (area == SVPORT) {
      EXPECT_EQ(game_->panel, HELPPANEL);
      EXPECT_EQ(game_->helpCounter, 1);
      EXPECT_EQ(map().canvasBitmap->y, canvasY + 80 - 80) << "down for the talk's end, up for the help";
      EXPECT_EQ(player().dialogHook, 997) << "the call stays owed";
      key(key::Space);
      EXPECT_EQ(game_->panel, DASHBOARDPANEL);
    } else {
      EXPECT_EQ(game_->panel, DASHBOARDPANEL);
      EXPECT_EQ(game_->helpPanel, nullptr);
    }
  }
}

}  // namespace
}  // namespace sv::journal_test
