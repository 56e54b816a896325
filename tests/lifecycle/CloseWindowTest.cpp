// The window asked to close, over the real assets: a game loaded from slot 1
// and played on is not thrown away. Wherever the player is, the menu's exit
// question comes up over that screen; No gives the screen back as it was,
// Yes quits. A game just loaded, or none, quits at once.
#include <functional>
#include <ostream>

#include "LoadScreenFixture.h"
#include "dialog/Dialog.h"
#include "lifecycle/ConfirmRequests.h"

namespace sv::slot_screen_test {
namespace {

class CloseWindowTest : public SlotScreenTest {
 public:
  // The conversations' own files too, for the partner's call.
  void SetUp() override {
    SlotScreenTest::SetUp();
    linkEveryDataFile();
  }

  // For the table's ways to each place.
  using SlotScreenTest::key;
  using SlotScreenTest::runMs;

 protected:
  // Slot 1 loaded into the port, then a step: play the save does not hold.
  void loadAndPlay() {
    seedSlot(1, SeedGame{"Wren"});
    bootToMenu();
    openLoadScreen();
    key(key::Enter);
    ASSERT_TRUE(runUntil([&] { return onDashboard(); }, 10000));
    ASSERT_FALSE(game_->unsavedChanges()) << "just loaded";
    key(key::Left);
    runMs(600);
    ASSERT_TRUE(game_->unsavedChanges()) << "the step changed the game";
  }

  int questionsOnStage() const {
    int n = 0;
    for (int c = 0; c < runtime_->stage->numChildren(); ++c)
      if (runtime_->stage->childAt(c)->name == "confirmPanel") ++n;
    return n;
  }

  // The window's close, as the backend passes it on.
  void closeWindow() { runtime_->requestClose(); }

  void expectAsked() {
    ASSERT_TRUE(game_->confirmPanel) << "no question";
    EXPECT_EQ(game_->panel, CONFIRMPANEL);
    EXPECT_EQ(game_->currentTarget, confirm_requests::kExit);
    EXPECT_FALSE(runtime_->quitRequested());
    runMs(600);
    EXPECT_EQ(text(game_->confirmPanel.get(), "titleText"), longText("exitTitle"));
    EXPECT_EQ(questionsOnStage(), 1);
  }
};

struct Place {
  const char* name;
  std::function<void(CloseWindowTest&, SVGainwright&)> reach;  // from play on the dashboard
  int beneath;                                                 // the screen a No gives back
  friend void PrintTo(const Place& place, std::ostream* os) { *os << place.name; }
};

class CloseWindowAnywhere : public CloseWindowTest, public ::testing::WithParamInterface<Place> {};

TEST_P(CloseWindowAnywhere, AsksOverTheScreenNoGivesItBackYesQuits) {
  loadAndPlay();
  GetParam().reach(*this, *game_);
  ASSERT_FALSE(HasFatalFailure());
  const int beneath = GetParam().beneath;
  ASSERT_EQ(game_->panel == CONFIRMPANEL ? CONFIRMPANEL : beneath, game_->panel) << "reached";
  const int target = game_->panel == CONFIRMPANEL ? 0 : game_->currentTarget;
  DisplayObject* focus = game_->panel == CONFIRMPANEL ? nullptr : runtime_->stage->focus();
  auto* const dialog = game_->dialogPanel.get();

  closeWindow();
  expectAsked();
  shoot(std::string("close-asked-") + GetParam().name + ".png");
  const auto* asked = game_->confirmPanel.get();
  closeWindow();  // asked again while it is up
  EXPECT_EQ(game_->confirmPanel.get(), asked);
  EXPECT_EQ(questionsOnStage(), 1);
  EXPECT_FALSE(runtime_->quitRequested());

  key(key::Space);  // No
  EXPECT_FALSE(game_->confirmPanel);
  EXPECT_FALSE(runtime_->quitRequested());
  EXPECT_EQ(game_->panel, beneath);
  runMs(50);
  if (beneath != MAINMENUPANEL) {
    if (focus) {
      EXPECT_EQ(runtime_->stage->focus(), focus) << "the screen has the keys again";
    }
    if (target) {
      EXPECT_EQ(game_->currentTarget, target);
    }
  }
  EXPECT_EQ(game_->dialogPanel.get(), dialog) << "a conversation beneath goes on";
  EXPECT_TRUE(game_->unsavedChanges());

  closeWindow();
  expectAsked();
  key(key::Enter);  // Yes
  EXPECT_TRUE(runtime_->quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Places, CloseWindowAnywhere,
                         ::testing::Values(Place{"Dashboard", [](CloseWindowTest&, SVGainwright&) {}, DASHBOARDPANEL},
                                           Place{"MapScreen",
                                                 [](CloseWindowTest& t, SVGainwright&) {
                                                   t.key(key::End);
                                                   t.runMs(900);
                                                 },
                                                 MAPPANEL},
                                           Place{"Conversation",
                                                 [](CloseWindowTest& t, SVGainwright& g) {
                                                   // Without the firm's deed the partner calls as the dashboard opens.
                                                   g.myPlayer->moneyType[1] = 0;
                                                   g.removeDashboardPanel();
                                                   g.runDashboardPanel();
                                                   t.runMs(900);
                                                   ASSERT_TRUE(g.dialogPanel);
                                                 },
                                                 DIALOGPANEL},
                                           Place{"OverTheFerrysQuestion",
                                                 [](CloseWindowTest& t, SVGainwright& g) {
                                                   g.currentTarget = ACTLEAVECITY;
                                                   g.showConfirm();
                                                   t.runMs(600);
                                                   ASSERT_TRUE(g.confirmPanel);
                                                 },
                                                 DASHBOARDPANEL},
                                           Place{"MainMenuPaused",
                                                 [](CloseWindowTest& t, SVGainwright&) {
                                                   t.key(key::Home);
                                                   t.runMs(600);
                                                 },
                                                 MAINMENUPANEL}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloseWindowTest, InAConversationTheKeysAnswerTheQuestionNotTheTalk) {
  loadAndPlay();
  game_->myPlayer->moneyType[1] = 0;
  game_->removeDashboardPanel();
  game_->runDashboardPanel();
  runMs(900);
  ASSERT_TRUE(game_->dialogPanel);
  Dialog& talk = *game_->dialogPanel;
  const auto said = [&] { return std::to_string(talk.sequenceNum) + ":" + talk.dialogText->text(); };
  const std::string before = said();
  closeWindow();
  key(key::Space);  // while the question fades in: it answers nothing, and the talk does not hear it
  EXPECT_TRUE(game_->confirmPanel);
  EXPECT_EQ(said(), before);
  runMs(600);
  EXPECT_EQ(said(), before);
  key(key::Space);  // No
  EXPECT_FALSE(game_->confirmPanel);
  EXPECT_EQ(game_->panel, DIALOGPANEL);
  EXPECT_EQ(said(), before);
  runMs(50);
  key(key::Space);  // the talk has the keys again
  runMs(300);
  EXPECT_NE(said(), before);
}

// Nothing the saves do not hold: before any game, while a load lands (the
// loaded game is the saved one from the press on), and once it has landed.
enum class When { BeforeAnyGame, WhileALoadLands, JustLoaded };

const char* nameOf(When when) {
  switch (when) {
    case When::BeforeAnyGame:
      return "BeforeAnyGame";
    case When::WhileALoadLands:
      return "WhileALoadLands";
    case When::JustLoaded:
      return "JustLoaded";
  }
  return "?";
}

class CloseWithNothingUnsaved : public CloseWindowTest, public ::testing::WithParamInterface<When> {};

TEST_P(CloseWithNothingUnsaved, QuitsAtOnce) {
  seedSlot(1, SeedGame{"Wren"});
  bootToMenu();
  if (GetParam() != When::BeforeAnyGame) {
    openLoadScreen();
    key(key::Enter);
    if (GetParam() == When::JustLoaded) {
      ASSERT_TRUE(runUntil([&] { return onDashboard(); }, 10000));
    }
  }
  closeWindow();
  EXPECT_TRUE(runtime_->quitRequested());
  EXPECT_FALSE(game_->confirmPanel);
}

INSTANTIATE_TEST_SUITE_P(Moments, CloseWithNothingUnsaved,
                         ::testing::Values(When::BeforeAnyGame, When::WhileALoadLands, When::JustLoaded),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace sv::slot_screen_test
