// The window asked to close, over the real assets: a game loaded from slot 1
// and played on is not thrown away. Wherever the player is, the menu's exit
// question comes up over that screen; No gives the screen back as it was,
// Yes quits. A game just loaded, or none, quits at once.
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <tuple>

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

  // For the tables' ways to each place and moment.
  using SlotScreenTest::key;
  using SlotScreenTest::runMs;
  using SlotScreenTest::seedGame;
  using SlotScreenTest::seedSlot;
  using SlotScreenTest::hire;
  using SlotScreenTest::standAt;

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
  int reached;                                                 // the screen that has input then
  int beneath;                                                 // the screen a No gives back
  friend void PrintTo(const Place& place, std::ostream* os) { *os << place.name; }
};

class CloseWindowAnywhere : public CloseWindowTest, public ::testing::WithParamInterface<Place> {};

TEST_P(CloseWindowAnywhere, AsksOverTheScreenNoGivesItBackYesQuits) {
  loadAndPlay();
  GetParam().reach(*this, *game_);
  ASSERT_FALSE(HasFatalFailure());
  const int beneath = GetParam().beneath;
  ASSERT_EQ(game_->panel, GetParam().reached) << "reached";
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
                         ::testing::Values(Place{"Dashboard", [](CloseWindowTest&, SVGainwright&) {}, DASHBOARDPANEL, DASHBOARDPANEL},
                                           Place{"MapScreen",
                                                 [](CloseWindowTest& t, SVGainwright&) {
                                                   t.key(key::End);
                                                   t.runMs(900);
                                                 },
                                                 MAPPANEL, MAPPANEL},
                                           Place{"Conversation",
                                                 [](CloseWindowTest& t, SVGainwright& g) {
                                                   // Without the firm's deed the partner calls as the dashboard opens.
                                                   g.myPlayer->moneyType[1] = 0;
                                                   g.removeDashboardPanel();
                                                   g.runDashboardPanel();
                                                   t.runMs(900);
                                                   ASSERT_TRUE(g.dialogPanel);
                                                 },
                                                 DIALOGPANEL, DIALOGPANEL},
                                           Place{"OverTheFerrysQuestion",
                                                 [](CloseWindowTest& t, SVGainwright& g) {
                                                   g.currentTarget = ACTLEAVECITY;
                                                   g.showConfirm();
                                                   t.runMs(600);
                                                   ASSERT_TRUE(g.confirmPanel);
                                                 },
                                                 CONFIRMPANEL, DASHBOARDPANEL},
                                           Place{"MainMenuPaused",
                                                 [](CloseWindowTest& t, SVGainwright&) {
                                                   t.key(key::Home);
                                                   t.runMs(600);
                                                 },
                                                 MAINMENUPANEL, MAINMENUPANEL}),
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

// What can land beneath the close question while it is up: a load, an
// arrival, an activity's or a fade's end, a work day's end. Each may write
// the world's currentTarget; the question keeps its own request, so Yes
// always quits and No always gives back what landed, keys and all.
struct Landing {
  const char* name;
  int area;                                                     // where slot 1's game stands
  std::function<void(CloseWindowTest&)> seed;                   // slot 1 saved by an earlier run
  std::function<void(CloseWindowTest&, SVGainwright&)> before;  // on the loaded dashboard, up to the close
  std::function<void(CloseWindowTest&, SVGainwright&)> land;    // under the question
  int beneath;                                                  // the screen that landed
  friend void PrintTo(const Landing& l, std::ostream* os) { *os << l.name; }
};

// No by Space, or by a click on the card's No, which must lie over what landed.
enum class Answer { Yes, No, NoByClick };

class CloseQuestionOwnsItsRequest : public CloseWindowTest,
                                    public ::testing::WithParamInterface<std::tuple<Landing, Answer>> {
 protected:
  // Every saved file's bytes, to tell that nothing was written.
  std::map<std::string, std::string> savedFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(data_ / "stores"))
      if (entry.is_regular_file()) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().string()] = bytes.str();
      }
    return files;
  }
};

TEST_P(CloseQuestionOwnsItsRequest, YesQuitsNoGivesBackWhatLandedWithItsKeys) {
  const auto& [landing, answer] = GetParam();
  landing.seed(*this);
  ASSERT_FALSE(HasFatalFailure());
  loadSlot1(landing.area);
  ASSERT_FALSE(HasFatalFailure());
  landing.before(*this, *game_);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(game_->unsavedChanges()) << "play the save does not hold";
  const auto saved = savedFiles();

  closeWindow();
  ASSERT_TRUE(game_->confirmPanel) << "no question";
  landing.land(*this, *game_);
  ASSERT_FALSE(HasFatalFailure());
  runMs(600);
  ASSERT_EQ(game_->closeReturnPanel, landing.beneath) << "what landed beneath";
  ASSERT_TRUE(game_->confirmPanel) << "the question is still up";
  EXPECT_EQ(game_->panel, CONFIRMPANEL);
  EXPECT_EQ(text(game_->confirmPanel.get(), "titleText"), longText("exitTitle"));
  EXPECT_EQ(text(game_->confirmPanel.get(), "descriptionText"), longText("exitDesc"));
  shoot(std::string("close-landed-") + landing.name + ".png");
  const Stage& stage = *runtime_->stage;
  EXPECT_EQ(stage.childAt(stage.numChildren() - 1), game_->confirmPanel.get()) << "the question lies over what landed";
  // What landed is out of reach: its buttons lie beneath the question's backdrop.
  if (game_->dashboardPanel && game_->dashboardPanel->parent()) {
    clickAt("dashboardPanel.mainMenuButton");
    runMs(600);
    ASSERT_TRUE(game_->confirmPanel) << "the dashboard's Menu, pressed under the question";
    EXPECT_EQ(game_->closeReturnPanel, landing.beneath);
    EXPECT_FALSE(game_->mainMenuPanel && game_->mainMenuPanel->parent()) << "no menu opened beneath";
  }

  if (answer == Answer::Yes) {
    key(key::Enter);
    runMs(600);
    EXPECT_TRUE(runtime_->quitRequested());
    EXPECT_FALSE(game_->gameEndingPanel) << "no ending is played";
    EXPECT_NE(game_->panel, GAMEENDINGPANEL);
    EXPECT_TRUE(savedFiles() == saved) << "nothing is saved";
    return;
  }

  if (answer == Answer::NoByClick)
    clickAt("confirmPanel.cancelButton");
  else
    key(key::Space);
  EXPECT_FALSE(game_->confirmPanel);
  EXPECT_FALSE(runtime_->quitRequested());
  EXPECT_EQ(game_->panel, landing.beneath);
  EXPECT_EQ(game_->closeReturnPanel, -1) << "the close leaves nothing behind";
  EXPECT_EQ(game_->closeRequest, 0);
  runMs(50);
  if (game_->panel == EXPRESSIONPANEL) key(key::Space);  // its own key closes it
  ASSERT_TRUE(runUntil([&] { return onDashboard(); }, 3000)) << "the dashboard's keys are heard";
  EXPECT_FALSE(game_->gameEndingPanel);
  EXPECT_TRUE(savedFiles() == saved);

  // Paused, then asked to close over the menu: a No leaves the menu as it was, and it hears its keys.
  key(key::Home);
  runMs(900);
  ASSERT_EQ(game_->panel, MAINMENUPANEL);
  const int lit = game_->highlightItem;
  const int y = game_->tileMap->creatureTileY[0], x = game_->tileMap->creatureTileX[0];
  closeWindow();
  runMs(600);
  ASSERT_TRUE(game_->confirmPanel);
  key(key::Space);
  EXPECT_FALSE(game_->confirmPanel);
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  EXPECT_EQ(game_->highlightItem, lit) << "the lit button stays where it was";
  runMs(50);
  key(key::Right);
  EXPECT_NE(game_->highlightItem, lit) << "the menu hears its keys";
  runMs(600);
  EXPECT_EQ(game_->tileMap->creatureTileY[0], y) << "the hidden player does not walk";
  EXPECT_EQ(game_->tileMap->creatureTileX[0], x);
}

const Landing kLandings[] = {
    // Under the Star Hill restaurant's door: Up and Enter, and the close a moment later.
    {"AnAreaLoadFinishing", SVSTAR,
     [](CloseWindowTest& t) {
       t.seedSlot(1, SeedGame{.name = "Wren", .area = SVSTAR, .tileY = 14, .tileX = 33, .edit = [](Player& p, Item&) {
                                p.direction = NORTH;
                              }});
     },
     [](CloseWindowTest& t, SVGainwright& g) {
       t.key(key::Up);  // a step to the door
       t.runMs(500);
       ASSERT_EQ(g.currentTarget, BFASTFOODSTAR);
       t.key(key::Enter);
       ASSERT_EQ(g.myPlayer->building, BFASTFOODSTAR);
       ASSERT_FALSE(g.dashboardPanel->parent()) << "the restaurant's map still loading as the window is closed";
     },
     [](CloseWindowTest& t, SVGainwright& g) {
       for (int n = 0; n < 600 && !(g.myPlayer->building == BFASTFOODSTAR && g.dashboardWired); ++n) t.runMs(16);
     },
     DASHBOARDPANEL},
    {"AWalkArriving", SVPORT, [](CloseWindowTest& t) { t.seedSlot(1, SeedGame{"Wren"}); },
     [](CloseWindowTest& t, SVGainwright&) {
       t.key(key::Left);
       t.runMs(600);
     },
     [](CloseWindowTest& t, SVGainwright& g) {
       // The arrival writes the target it finds over what the cursor held (a nap, say).
       g.currentTarget = ACTNAP;
       g.endOfWalk();
       t.runMs(50);
     },
     DASHBOARDPANEL},
    // Gardening at the town house, the energy all but gone: a slice or two ends it.
    {"AnActivityEnding", BTOWNHOUSEA,
     [](CloseWindowTest& t) {
       t.seedSlot(1, SeedGame{.name = "Wren", .area = BTOWNHOUSEA, .tileY = 4, .tileX = 9, .edit = [](Player& p, Item&) {
                                p.home = BTOWNHOUSEA;
                                p.direction = EAST;
                                p.energy = 110;
                                p.hunger = 2000;
                                p.endurance = 60;
                              }});
     },
     [](CloseWindowTest& t, SVGainwright& g) {
       t.key(key::Up);
       t.key(key::Enter);
       ASSERT_EQ(g.activity, ACTGARDENING);
     },
     [](CloseWindowTest& t, SVGainwright& g) {
       for (int n = 0; n < 5 && g.activity != 0; ++n) g.runActivityTimeSlice();
       ASSERT_EQ(g.activity, 0) << "the slices ended it";
       t.runMs(900);
     },
     EXPRESSIONPANEL},
    // Back from the map screen: the dashboard fades in under the question.
    {"AFadeEnding", SVPORT, [](CloseWindowTest& t) { t.seedSlot(1, SeedGame{"Wren"}); },
     [](CloseWindowTest& t, SVGainwright& g) {
       t.key(key::Left);
       t.runMs(600);
       t.key(key::End);
       t.runMs(900);
       ASSERT_EQ(g.panel, MAPPANEL);
       t.key(key::Space);
       ASSERT_FALSE(g.dashboardWired) << "the dashboard is still to fade in";
     },
     [](CloseWindowTest& t, SVGainwright&) { t.runMs(900); }, DASHBOARDPANEL},
    // A new clerk's day ended by the closing hour: the schedule slides out under the question.
    {"AWorkDayEnding", BADAGENCY,
     [](CloseWindowTest& t) {
       t.seedGame([](SVGainwright& g, Player& p) {
         CloseWindowTest::standAt(p, BADAGENCY, 11, 14, NORTH, 1, 17, 30);
         CloseWindowTest::hire(g, p, JOBADCLERK);
       });
     },
     [](CloseWindowTest& t, SVGainwright& g) {
       ASSERT_EQ(g.currentTarget, ACTWORK);
       t.key(key::Enter);
       ASSERT_EQ(g.panel, WORKPANEL);
       t.runMs(600);
       t.key(key::Enter);
       ASSERT_NE(g.activity, 0);
       for (int n = 0; n < 700 && g.activity != 0; ++n) t.runMs(16);
       ASSERT_EQ(g.activity, 0) << "the day is done";
       ASSERT_TRUE(g.workSchedule) << "its schedule still sliding out";
     },
     [](CloseWindowTest& t, SVGainwright&) { t.runMs(900); }, DASHBOARDPANEL},
};

INSTANTIATE_TEST_SUITE_P(Landings, CloseQuestionOwnsItsRequest,
                         ::testing::Combine(::testing::ValuesIn(kLandings),
                                            ::testing::Values(Answer::Yes, Answer::No, Answer::NoByClick)),
                         [](const auto& info) {
                           const Answer a = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) +
                                  (a == Answer::Yes ? "Yes" : a == Answer::No ? "No" : "NoByClick");
                         });

// While the close question is up the world stands still, as under the main
// menu: the garden is not tended, the clock and the energy do not move. No
// takes the gardening up again. The ferry's question holds nothing back.
TEST_F(CloseWindowTest, UnderTheCloseQuestionTheWorldStandsStill) {
  seedSlot(1, SeedGame{.name = "Ada", .area = BTOWNHOUSEA, .tileY = 4, .tileX = 9, .hour = 10, .minute = 0,
                       .edit = [](Player& p, Item&) {
                         p.home = BTOWNHOUSEA;
                         p.direction = EAST;
                         p.energy = 1000;
                         p.hunger = 2000;
                         p.endurance = 60;
                       }});
  loadSlot1(BTOWNHOUSEA);
  key(key::Up);
  key(key::Enter);
  ASSERT_EQ(game_->activity, ACTGARDENING);
  Player& p = *game_->myPlayer;
  const auto now = [&] { return p.hour * 60 + p.minute; };
  ASSERT_TRUE(runUntil([&] { return now() == 10 * 60 + 15; }, 2000));
  const int energy = p.energy, hunger = p.hunger, hygiene = p.hygiene;

  closeWindow();
  runMs(10000);
  ASSERT_TRUE(game_->confirmPanel);
  EXPECT_EQ(now(), 10 * 60 + 15) << "the clock stood still";
  EXPECT_EQ(p.energy, energy);
  EXPECT_EQ(p.hunger, hunger);
  EXPECT_EQ(p.hygiene, hygiene);
  EXPECT_EQ(game_->activity, ACTGARDENING);

  key(key::Space);  // No: the garden is tended on
  ASSERT_EQ(game_->panel, DASHBOARDPANEL);
  ASSERT_TRUE(runUntil([&] { return now() == 10 * 60 + 30; }, 1500));
  EXPECT_LT(p.energy, energy);

  // The ferry's question, asked here only to see it: the slice runs under it.
  game_->currentTarget = ACTLEAVECITY;
  game_->showConfirm();
  ASSERT_TRUE(game_->confirmPanel);
  runMs(2100);
  EXPECT_GE(now(), 10 * 60 + 45);
  key(key::Space);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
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
