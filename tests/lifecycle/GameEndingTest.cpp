// The ending screen: each cause's story and the three scores, how it opens
// (the flags, the canvas, the slide, the sounds), that keys do nothing and
// that its close button leads to a menu that offers only a fresh start.
#include "GameEndingFixture.h"

namespace sv::ending_test {
namespace {

struct CauseCase {
  // The string handed to end(). It also becomes the test's name, so it may hold only letters,
  // digits and underscores and must differ from case to case.
  const char* cause;
  const char* title;  // LongText IDs
  const char* text;
};

class GameEndingCause : public GameEndingTest, public ::testing::WithParamInterface<CauseCase> {};

// Checks the cause-dependent texts against the shipped LongText records, and the scores against
// the holdings of a new game. The titles of the scores stay the same whatever the cause.
TEST_P(GameEndingCause, NamesTheCauseAndShowsTheScores) {
  const CauseCase& c = GetParam();
  playUntilTheEnd();
  end(c.cause);
  EXPECT_EQ(game_->panel, GAMEENDINGPANEL);
  EXPECT_EQ(game_->tempString4, c.cause);
  EXPECT_EQ(endingPanels(), 1);
  EXPECT_EQ(endingText("titleText"), shippedLongText(c.title));
  EXPECT_EQ(endingText("descriptionText"), shippedLongText(c.text));
  EXPECT_EQ(endingText("wealthScoreTitle"), shippedLongText("wealthID"));
  EXPECT_EQ(endingText("survivalScoreTitle"), shippedLongText("survivalID"));
  EXPECT_EQ(endingText("lifeScoreTitle"), shippedLongText("lifeID"));
  // The new-game holdings: $500 cash, $100 in the bank, six skills at 300,000.
  EXPECT_EQ(endingText("wealthScoreText"), "600");
  // The counters are summed and then divided by 100: 6 * 300,000 = 1,800,000 gives 18,000.
  EXPECT_EQ(endingText("survivalScoreText"), "18000");
  // Life is the sum of the other two scores: 600 + 18,000 = 18,600.
  EXPECT_EQ(endingText("lifeScoreText"), "18600");
  // A fatal assertion, because the next line dereferences the button. The same goes for the two
  // buttons below, which must exist in the layout and yet stay hidden.
  ASSERT_TRUE(ending("closeButton"));
  EXPECT_TRUE(ending("closeButton")->visible);
  ASSERT_TRUE(ending("nextButton") && ending("submitScoreButton"));
  EXPECT_FALSE(ending("nextButton")->visible);
  EXPECT_FALSE(ending("submitScoreButton")->visible);
}

INSTANTIATE_TEST_SUITE_P(Causes, GameEndingCause,
                         ::testing::Values(CauseCase{"leaveCity", "eLeaveID", "eLeaveDesc"},
                                           CauseCase{"starveDeath", "eStarveID", "eStarveDesc"},
                                           CauseCase{"bleedDeath", "eBleedID", "eBleedDesc"}),
                         [](const auto& info) { return std::string(info.param.cause); });

// Sets the player's holdings and skills directly, ends the game and compares the stored scores
// with the texts on screen. Each slot is cut to whole dollars before adding, while skill points
// are added first and cut once.
TEST_F(GameEndingTest, ScoresCutEachSlotToDollarsAndSumBeyond32Bits) {
  struct Holding {
    int list;  // 0 money, 1 jewellery, 2 vehicles, 3 scrap
    int slot, type;
    std::int64_t cents;
  };
  // Amounts go in as cents and come out as dollars.
  struct Case {
    const char* what;
    std::vector<Holding> holdings;
    std::int32_t skillPoints;  // every one of the 20 counters
    std::int64_t wealth, survival;
  };
  // In the third case the slots give 1 + 2 + 3 + 4 = 10, the 450 cents counting as 4. Its skills
  // give 20 * 199 = 3,980, hence 39; cutting each counter on its own would give 20. The last case
  // adds 9, 5 and 70 billion dollars, so neither a slot nor the sum fits in 32 bits.
  const Case cases[] = {
      {"two slots of 199 cents make 2 dollars, not 3", {{1, 0, 71, 199}, {1, 4, 72, 199}}, 0, 2, 0},
      {"a value without a type adds nothing", {{0, 0, ITEMCASH, 1000}, {0, 3, 0, 999999}, {2, 9, 0, 5000}}, 0, 10, 0},
      {"every list counts", {{0, 9, ITEMCASH, 100}, {1, 9, 71, 200}, {2, 9, 31, 300}, {3, 9, 41, 450}}, 199, 10, 39},
      {"a fortune beyond 32 bits",
       {{0, 0, ITEMCASH, 900'000'000'099}, {0, 1, ITEMBANKACCOUNT, 500'000'000'000}, {2, 0, 31, 7'000'000'000'000}},
       1'000'000,
       84'000'000'000,
       200'000},
  };
  playUntilTheEnd();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player& p = *game_->myPlayer;
    // Types and values are both cleared, because the same player serves every case: the new game's
    // 600 dollars or an earlier case's slots would otherwise be counted too.
    for (auto* types : {&p.moneyType, &p.jewelType, &p.vehicleType, &p.scrapType}) types->fill(0);
    for (auto* values : {&p.moneyValue, &p.jewelValue, &p.vehicleValue, &p.scrapValue}) values->fill(0);
    // Holding::list indexes both arrays, so the two must name the four lists in the same order.
    Player::Slots* types[] = {&p.moneyType, &p.jewelType, &p.vehicleType, &p.scrapType};
    Player::MoneySlots* values[] = {&p.moneyValue, &p.jewelValue, &p.vehicleValue, &p.scrapValue};
    for (const Holding& h : c.holdings) {
      (*types[h.list])[static_cast<std::size_t>(h.slot)] = h.type;
      (*values[h.list])[static_cast<std::size_t>(h.slot)] = h.cents;
    }
    for (auto* sp : {&p.unarmedSP, &p.meleeSP,     &p.markmanshipSP, &p.cookingSP,       &p.fishingSP,
                     &p.tradeSP,   &p.marketingSP, &p.serviceSP,     &p.recyclingSP,     &p.foragingSP,
                     &p.fashionSP, &p.modellingSP, &p.fineArtSP,     &p.writingSP,       &p.seductionSP,
                     &p.lawSP,     &p.medicalSP,   &p.mechanicalSP,  &p.investigationSP, &p.computerSP})
      *sp = c.skillPoints;
    end("leaveCity");
    EXPECT_EQ(game_->wealthScore, c.wealth);
    EXPECT_EQ(game_->survivalScore, c.survival);
    EXPECT_EQ(game_->totalScore, c.wealth + c.survival);
    EXPECT_EQ(endingText("wealthScoreText"), std::to_string(c.wealth));
    EXPECT_EQ(endingText("survivalScoreText"), std::to_string(c.survival));
    EXPECT_EQ(endingText("lifeScoreText"), std::to_string(c.wealth + c.survival));
    // Leaves the ending and then takes the menu away, so that the next case opens its ending with
    // neither screen still up.
    game_->gotoMainMenuFromEndingNow();
    game_->removeMainMenuPanel();
  }
}

TEST_F(GameEndingTest, TheGameIsOverAndTheCanvasGoesUp) {
  playUntilTheEnd();
  // Read before the ending opens, since the shift of 80 is measured from where play had the
  // canvas.
  const double playY = canvasY();
  end("starveDeath");
  EXPECT_FALSE(game_->gameRunning);
  EXPECT_EQ(game_->gameEndingCounter, 1);
  EXPECT_EQ(canvasY(), playY - 80);
  // The close button stays the only input: no stage key handler, no focus moved to the screen.
  EXPECT_FALSE(runtime_->stage->hasKeyListener(KeyEventType::Down, "runKeyboardUI"));
  EXPECT_NE(runtime_->stage->focus(), game_->gameEndingPanel.get());
}

TEST_F(GameEndingTest, ItSlidesInSlowlyThenFast) {
  playUntilTheEnd();
  end("leaveCity");
  // The panel starts 1280 to the left of its resting place at 0. After 250 ms it must have covered
  // less than 280 of that, and by 550 ms it must have arrived.
  EXPECT_EQ(game_->gameEndingPanel->x, -1280);
  runMs(250);
  // Easing in, half the time covers only a small part of the way.
  EXPECT_LT(game_->gameEndingPanel->x, -1000);
  runMs(300);
  EXPECT_EQ(game_->gameEndingPanel->x, 0);
}

// Runs all four combinations of the two options, because the bad-event sound depends on soundOn
// alone and the music on musicOn alone.
TEST_F(GameEndingTest, TheSoundsFollowTheOptions) {
  struct Case {
    bool soundOn, musicOn;
  };
  playUntilTheEnd();
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(std::string("sound ") + (c.soundOn ? "on" : "off") + ", music " + (c.musicOn ? "on" : "off"));
    // The events pile up from one combination to the next, so the counts below hold only for a
    // list emptied here.
    sound().clearEvents();
    game_->myProfile.soundOn = c.soundOn;
    game_->myProfile.musicOn = c.musicOn;
    end("bleedDeath");
    EXPECT_EQ(events(SoundEvent::Play, "BadEventSound"), c.soundOn ? 1 : 0);
    EXPECT_EQ(events(SoundEvent::Play, "Eerie1Loop"), c.musicOn ? 1 : 0);
    if (c.musicOn) {
      ASSERT_FALSE(sound().events().empty());
      // The last event being the music also shows that the bad-event sound, when on, is started
      // before it.
      EXPECT_EQ(sound().events().back().className, "Eerie1Loop");
      EXPECT_EQ(sound().events().back().repeats, 9) << "ten plays";
    }
    // Closed at once, while the music still plays: it stops with the screen.
    clickClose();
    EXPECT_EQ(events(SoundEvent::Stop, "Eerie1Loop"), c.musicOn ? 1 : 0);
    // The channel must read 0 after closing whether or not music was played, so no handle to a
    // stopped sound stays behind.
    EXPECT_EQ(game_->eerie1Channel.id(), 0u);
    game_->removeMainMenuPanel();
  }
}

TEST_F(GameEndingTest, ClosingDuringTheSlideLeadsToTheMenu) {
  playUntilTheEnd();
  end("leaveCity");
  runMs(100);
  // Makes sure the slide is still under way; with the panel already at 0 the test would pass
  // without covering the early close.
  ASSERT_LT(game_->gameEndingPanel->x, 0);
  clickClose();
  EXPECT_FALSE(game_->gameEndingPanel);
  EXPECT_EQ(endingPanels(), 0);
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  EXPECT_TRUE(game_->mainMenuPanel);
  // The slide's end finds nothing to move.
  runMs(600);
  EXPECT_EQ(endingPanels(), 0);
}

TEST_F(GameEndingTest, KeysDoNothingOnTheEnding) {
  playUntilTheEnd();
  end("starveDeath");
  runMs(600);
  for (int code : {key::Enter, key::Space, key::Home, key::Right, key::Tab, key::Escape}) {
    key(code);
    game_->runKeyboardUI(KeyEvent{KeyEventType::Down, code});  // as if a screen before had left the handler on
  }
  EXPECT_EQ(game_->panel, GAMEENDINGPANEL);
  EXPECT_EQ(endingPanels(), 1);
  EXPECT_FALSE(game_->mainMenuPanel);
  EXPECT_FALSE(runtime_->quitRequested());
}

TEST_F(GameEndingTest, TheMenuAfterwardsOffersOnlyAFreshStart) {
  playUntilTheEnd();
  const double playY = canvasY();
  end("bleedDeath");
  runMs(600);
  clickClose();
  runMs(600);
  // Button 2 (resume) and button 4 (save) are missing, as there is no game left to go back to or
  // to keep. Loading, button 3, is still there.
  EXPECT_EQ(visibleButtons(), (std::vector<int>{1, 3, 6, 7, 8}));
  EXPECT_EQ(textOf("tipsText"), menu_test::shippedJobText("gainwright"));
  EXPECT_EQ(canvasY(), playY - 80) << "the menu leaves the canvas up";
  // One step to the right lands on 3, so the highlight passes over the hidden button 2.
  key(key::Right);
  EXPECT_EQ(game_->highlightItem, 3) << "resume is not offered";
  // A new game from here brings the canvas back to where play shows it.
  click(1);
  EXPECT_FALSE(game_->mainMenuPanel);
  EXPECT_EQ(canvasY(), playY);
  EXPECT_EQ(game_->panel, CHARACTERPANEL) << "a new game begins with character creation";
}

// Goes through ending, menu, new game and ending again, to show that nothing adds up across games:
// the counter is 1 again rather than 2, and the canvas is 80 above play rather than 160.
TEST_F(GameEndingTest, ASecondEndingInTheSameRunIsLikeTheFirst) {
  playUntilTheEnd();
  const double playY = canvasY();
  end("leaveCity");
  clickClose();
  runMs(600);
  key(key::Enter);  // a new game
  ASSERT_EQ(canvasY(), playY);
  // Opens the dashboard directly instead of going through character creation. This sets
  // gameRunning again, without which the check after the second ending would prove nothing.
  game_->runDashboardPanel();
  ASSERT_TRUE(game_->gameRunning);
  game_->removeDashboardPanel();
  end("starveDeath");
  EXPECT_FALSE(game_->gameRunning);
  EXPECT_EQ(game_->gameEndingCounter, 1);
  EXPECT_EQ(canvasY(), playY - 80);
  EXPECT_EQ(endingText("titleText"), shippedLongText("eStarveID"));
  clickClose();
  runMs(600);
  EXPECT_EQ(visibleButtons(), (std::vector<int>{1, 3, 6, 7, 8}));
}

// The test never calls end() itself: closing the popup with HP and hunger both at 0 has to open
// the ending and pick starvation as the cause.
TEST_F(GameEndingTest, EndingFromTheExpressionPopup) {
  fs::copy_file(fs::path(SOLVANE_TEST_DATA) / ".." / ".." / "assets" / "screens" / "ExpressionPanel.xml",
                assets_ / "screens" / "ExpressionPanel.xml", fs::copy_options::overwrite_existing);
  playUntilTheEnd();
  game_->runDashboardPanel();
  Player& p = *game_->myPlayer;
  p.HP = 0;
  p.hunger = 0;
  game_->showAvatarExpression("hungry");
  game_->closeExpressionNow();
  EXPECT_EQ(game_->panel, GAMEENDINGPANEL);
  EXPECT_EQ(endingText("titleText"), shippedLongText("eStarveID"));
}

}  // namespace
}  // namespace sv::ending_test

namespace sv::ending_test {
namespace {

// The shipped LongText.xml without the records of these IDs.
std::string longTextWithout(std::initializer_list<const char*> ids) {
  pugi::xml_document doc;
  const std::string path = std::string(SOLVANE_ASSETS) + "/xml/LongText.xml";
  if (!doc.load_file(path.c_str())) return {};
  // An ID without a record removes nothing. Only the first match of each ID goes, and the loop
  // must stop there, because the node its iterator stands on has just been destroyed.
  for (const char* id : ids)
    for (pugi::xml_node ui : doc.document_element().children("UI"))
      if (std::string(id) == ui.child_value("ID")) {
        doc.document_element().remove_child(ui);
        break;
      }
  std::ostringstream out;
  doc.save(out);
  return out.str();
}

TEST_F(GameEndingTest, AMissingTextKeepsTheLayoutsOwnNotTheLastLookup) {
  // Each removed record is looked up right after one that exists: lifeID after survivalID,
  // eBleedDesc after eBleedID. An answer left over from the lookup before would therefore show up
  // as a wrong text.
  writeAsset("xml/LongText.xml", longTextWithout({"lifeID", "eBleedDesc"}));
  playUntilTheEnd();
  end("bleedDeath");
  EXPECT_EQ(endingText("survivalScoreTitle"), shippedLongText("survivalID"));
  EXPECT_EQ(endingText("lifeScoreTitle"), "") << "not the survival title looked up before it";
  EXPECT_EQ(endingText("titleText"), shippedLongText("eBleedID"));
  EXPECT_EQ(endingText("descriptionText"), "") << "not the title looked up before it";
  EXPECT_EQ(endingText("lifeScoreText"), "18600");
}

TEST_F(GameEndingTest, AnUnknownCauseStillShowsTheScoresAndTheWayBack) {
  playUntilTheEnd();
  // Starts only after play has been set up, so the captured log covers the ending itself.
  log::Capture capture;
  end("fellAsleep");
  EXPECT_TRUE(capture.contains("unknown cause \"fellAsleep\"")) << capture.text();
  EXPECT_EQ(endingText("titleText"), "");
  EXPECT_EQ(endingText("lifeScoreText"), "18600");
  EXPECT_FALSE(game_->gameRunning);
  clickClose();
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
}

// With no panel to show, the ending must still do the rest of its work, stopping the game, setting
// the counter and raising the canvas, before the menu appears.
TEST_F(GameEndingTest, WithoutItsLayoutTheEndingGoesStraightToTheMenu) {
  fs::remove(assets_ / "screens" / "GameEndingPanel.xml");
  playUntilTheEnd();
  const double playY = canvasY();
  log::Capture capture;
  end("starveDeath");
  EXPECT_TRUE(capture.contains("no GameEndingPanel layout")) << capture.text();
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  EXPECT_FALSE(game_->gameRunning);
  EXPECT_EQ(game_->gameEndingCounter, 1);
  EXPECT_EQ(canvasY(), playY - 80) << "so that the next game brings it down as after any ending";
  runMs(600);
  EXPECT_EQ(visibleButtons(), (std::vector<int>{1, 3, 6, 7, 8}));
}

TEST_F(GameEndingTest, OpeningOverAnOpenEndingLeavesOneScreen) {
  playUntilTheEnd();
  const double playY = canvasY();
  // Music has to be on, since the count of stops is what shows that the first screen was properly
  // closed.
  game_->myProfile.musicOn = true;
  end("leaveCity");
  end("starveDeath");
  EXPECT_EQ(endingPanels(), 1);
  // Raised once, not twice: a second shift on top of the first would give playY - 160.
  EXPECT_EQ(canvasY(), playY - 80);
  EXPECT_EQ(events(SoundEvent::Stop, "Eerie1Loop"), 1) << "the first screen's music";
  EXPECT_EQ(endingText("titleText"), shippedLongText("eStarveID"));
  clickClose();
  EXPECT_EQ(endingPanels(), 0);
  // The events were not cleared in between, so this counts one stop for the replaced screen and
  // one for the closed one.
  EXPECT_EQ(events(SoundEvent::Stop, "Eerie1Loop"), 2);
}

}  // namespace
}  // namespace sv::ending_test
