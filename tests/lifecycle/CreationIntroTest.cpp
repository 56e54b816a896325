// The disclaimer, the intro's cards on the virtual clock, and the new game
// they end in: the port at 08:00 on day 1 of 2004, also over a running game.
#include <cctype>
#include <string>

#include "CreationFixture.h"

namespace sv::creation_test {
namespace {

class IntroTest : public CreationTest {
 protected:
  // Creation confirmed under the given name; the disclaimer is up.
  void toDisclaimer(const std::string& name) {
    openCreation();
    key(key::Space);
    runtime_->stage->textInput(name);
    key(key::Enter);
    ASSERT_EQ(game_->panel, DISCLAIMPANEL);
  }

  DisplayObject* card(const char* name) const {
    return game_->introPanel ? game_->introPanel->findChild(name) : nullptr;
  }
  std::string cardText(const char* name, const char* field) const {
    auto* text = card(name) ? dynamic_cast<TextField*>(card(name)->findChild(field)) : nullptr;
    return text ? text->text() : "<none>";
  }
  // Frames up to `ms` after `startMs` on the virtual clock.
  void runUntil(std::int64_t startMs, std::int64_t ms) {
    while (clock_.nowMs() < startMs + ms) frame();
  }
};

TEST_F(IntroTest, TheDisclaimerShowsItsTextAndOnlyEnterOrAPressCloseIt) {
  toDisclaimer("Kim");
  auto* text = dynamic_cast<TextField*>(game_->disclaimerPanel->findChild("disclaimerText"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), shippedText("LongText.xml", "discGainwright"));
  for (int code : {key::Space, key::Right, key::Left, key::Home, key::Tab, int{'A'}}) key(code);
  runMs(500);
  EXPECT_TRUE(game_->disclaimerPanel) << "only Enter and a press act";
  EXPECT_FALSE(game_->introPanel);
  clickAt("disclaimerPanel.card");
  EXPECT_FALSE(game_->disclaimerPanel);
  EXPECT_EQ(runtime_->stage->findPath("disclaimerPanel"), nullptr);
  ASSERT_TRUE(game_->introPanel);
  EXPECT_EQ(game_->panel, DISCLAIMPANEL) << "the intro keeps the disclaimer's code";
}

struct CardCase {
  int atMs;
  const char* visibleCard;  // the card showing then
  const char* textID;       // its text, from LongText.xml; "last" for the named card
  bool fullyShown;
};

// Each card stands fully for its time; the new game starts at 21 s, not before.
TEST_F(IntroTest, CardsFollowOnTheClockAndTheGameStartsAt21Seconds) {
  toDisclaimer("Kim");
  const std::uint64_t serial = game_->mapLoadSerial;
  key(key::Enter);
  const std::int64_t start = clock_.nowMs();
  ASSERT_TRUE(game_->introPanel);
  EXPECT_FALSE(card("character")->visible);
  EXPECT_FALSE(card("description")->visible);
  EXPECT_EQ(card("producer")->alpha, 0);
  EXPECT_EQ(cardText("producer", "nameText"), shippedText("LongText.xml", "producer"));

  const std::string last = shippedText("LongText.xml", "intro4") + " Kim" + shippedText("LongText.xml", "intro5");
  const CardCase cases[] = {{900, "producer", "producer", false},   {1100, "description", "intro1", true},
                            {5400, "description", "intro1", true},  {6600, "description", "intro2", true},
                            {10400, "description", "intro2", true}, {11600, "description", "intro3", true},
                            {16600, "description", "intro4", true}, {20400, "description", "intro4", true}};
  for (const CardCase& c : cases) {
    runUntil(start, c.atMs);
    SCOPED_TRACE(c.atMs);
    ASSERT_TRUE(game_->introPanel);
    EXPECT_TRUE(card(c.visibleCard)->visible);
    EXPECT_EQ(card("producer")->visible, std::string(c.visibleCard) == "producer");
    const char* field = std::string(c.visibleCard) == "producer" ? "nameText" : "statusText";
    const std::string want = std::string(c.textID) == "intro4" ? last : shippedText("LongText.xml", c.textID);
    EXPECT_EQ(cardText(c.visibleCard, field), want);
    if (c.fullyShown) {
      EXPECT_EQ(card(c.visibleCard)->alpha, 1);
    }
    // Nothing acts during the intro.
    key(key::Enter);
    key(key::Space);
    EXPECT_TRUE(game_->introPanel);
    EXPECT_EQ(game_->mapLoadSerial, serial);
  }
  runUntil(start, 20950);
  EXPECT_TRUE(game_->introPanel);
  EXPECT_EQ(game_->mapLoadSerial, serial);
  while (game_->introPanel && clock_.nowMs() < start + 22000) frame();
  EXPECT_GE(clock_.nowMs(), start + 21000);
  EXPECT_LE(clock_.nowMs(), start + 21050) << "within a frame or two of 21 s";
  EXPECT_FALSE(game_->introPanel);
  EXPECT_EQ(runtime_->stage->findPath("introPanel"), nullptr);
  EXPECT_EQ(game_->mapLoadSerial, serial + 1);
  EXPECT_EQ(game_->pendingMapLoad.file, "tmx/SVPortDay.tmx");
  const Player& p = *game_->myPlayer;
  EXPECT_EQ(p.building, SVPORT);
  EXPECT_EQ(p.previousBuilding, SVPORT);
  EXPECT_EQ(p.year, 2004);
  EXPECT_EQ(p.month, 1);
  EXPECT_EQ(p.day, 1);
  EXPECT_EQ(p.hour, 8);
  EXPECT_EQ(p.minute, 0);
  EXPECT_EQ(p.playerName, "Kim");
  EXPECT_TRUE(game_->moveToNewSector);
}

// An emptied name field chooses the name the screen offered: nobody is
// welcomed as "Solvane, .".
TEST_F(IntroTest, AnEmptyNameFieldIsWelcomedByTheOfferedName) {
  openCreation();
  const std::string offered = nameField()->text();
  ASSERT_FALSE(offered.empty());
  key(key::Space);
  ASSERT_EQ(nameField()->text(), "");
  key(key::Enter);
  ASSERT_EQ(game_->panel, DISCLAIMPANEL);
  EXPECT_EQ(game_->myPlayer->playerName, offered);
  key(key::Enter);
  const std::int64_t start = clock_.nowMs();
  runUntil(start, 17000);
  EXPECT_EQ(cardText("description", "statusText"),
            shippedText("LongText.xml", "intro4") + " " + offered + shippedText("LongText.xml", "intro5"));
}

// The game begins on the first of January: the story before it tells of no
// other season.
TEST_F(IntroTest, TheIntroTellsOfNoSeasonButWinter) {
  for (const char* id : {"intro1", "intro2", "intro3", "intro4", "intro5"}) {
    std::string text = shippedText("LongText.xml", id);
    ASSERT_FALSE(text.empty()) << id;
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const char* season : {"spring", "summer", "autumn"})
      EXPECT_EQ(text.find(season), std::string::npos) << id << " speaks of " << season;
  }
}

// Played from the menu's button to the dashboard: the figure chosen stands on
// the port's landing at (19, 4) facing north with ten times its endurance in HP.
struct StartCase {
  const char* name;
  int rights;
  int hp;
};

class NewGameStart : public CreationTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(NewGameStart, PutsTheChosenFigureOnThePortsLanding) {
  const StartCase& c = GetParam();
  bootToMenu();
  key(key::Enter);
  for (int n = 0; n < c.rights; ++n) key(key::Right);
  playIntoThePort();
  const Player& p = *game_->myPlayer;
  EXPECT_EQ(p.character, c.rights + 1);
  EXPECT_EQ(p.HP, c.hp);
  EXPECT_EQ(p.building, SVPORT);
  EXPECT_EQ(game_->tileMap->creatureTileY[0], 19);
  EXPECT_EQ(game_->tileMap->creatureTileX[0], 4);
  EXPECT_EQ(game_->tileMap->direction[0], NORTH);
  EXPECT_EQ(game_->currentSaveSlot, 0);
  EXPECT_TRUE(game_->gameRunning);
  EXPECT_EQ(canvasY(), 0);
}

// The first screen of a new game already looks at the tile in front of the
// player (row 18 above the landing): its row and column, its icon, its line.
TEST_F(CreationTest, TheFirstScreenAimsAtTheTileInFront) {
  bootToMenu();
  playIntoThePort();
  runMs(700);
  const DisplayObject& dash = *game_->dashboardPanel;
  EXPECT_EQ(dash.child<TextField>("tileYText").text(), "Y:18");
  EXPECT_EQ(dash.child<TextField>("tileXText").text(), "X:4");
  EXPECT_EQ(game_->targetTileY, 18);
  EXPECT_EQ(game_->targetTileX, 4);
  EXPECT_FALSE(dash.child<TextField>("statusText").text().empty());
  ASSERT_TRUE(game_->frameBD[11]);
  int drawn = 0;
  for (int y = 0; y < 64; y += 4)
    for (int x = 0; x < 64; x += 4) drawn += (game_->frameBD[11]->getPixel(x, y) >> 24) != 0;
  EXPECT_GT(drawn, 10) << "the cursor shows the target's icon";
}

INSTANTIATE_TEST_SUITE_P(Table, NewGameStart,
                         ::testing::Values(StartCase{"FirstFigure", 0, 700}, StartCase{"FourthFigure", 3, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing of the running game survives a new one: not its records, not the
// counters and walk state the game object kept, not the tile it aimed at.
TEST_F(CreationTest, ANewGameOverARunningGameKeepsNothingOfIt) {
  bootToMenu();
  playIntoThePort();
  game_->myPlayer->playerName = "Old";
  game_->myPlayer->day = 5;
  game_->myPlayer->moneyValue[0] = 123456789;
  game_->myItem->foodType[0] = 99;
  game_->currentSaveSlot = 3;
  game_->runKeyboardUI(KeyEvent{KeyEventType::Down, key::Home});
  runMs(600);
  ASSERT_EQ(game_->panel, MAINMENUPANEL);
  ASSERT_EQ(canvasY(), -80);
  game_->lateWork = game_->workBreak = game_->pleaseStopWalk = true;
  game_->napCounter = 4;
  game_->hungryCounter = 7;
  game_->currentTarget = BBANK;
  game_->fastIndex = 200;
  // As a load leaves it: the greeting, and a tile aimed at elsewhere.
  auto& status = game_->dashboardPanel->child<TextField>("statusText");
  status.setText(shippedText("UIText.xml", "gameLGainwright"));
  game_->targetTileY = 5;
  game_->targetTileX = 50;

  playIntoThePort();
  const Player& p = *game_->myPlayer;
  EXPECT_NE(p.playerName, "Old");
  EXPECT_EQ(p.day, 1);
  EXPECT_NE(p.moneyValue[0], 123456789);
  EXPECT_NE(game_->myItem->foodType[0], 99);
  EXPECT_EQ(game_->currentSaveSlot, 0);
  EXPECT_FALSE(game_->lateWork);
  EXPECT_FALSE(game_->workBreak);
  EXPECT_FALSE(game_->pleaseStopWalk);
  EXPECT_EQ(game_->napCounter, 0);
  EXPECT_EQ(game_->hungryCounter, 0);
  EXPECT_NE(game_->currentTarget, BBANK);
  EXPECT_EQ(canvasY(), 0) << "down exactly once";
  runMs(700);
  EXPECT_NE(status.text(), shippedText("UIText.xml", "gameLGainwright")) << "a new game has its own status";
  EXPECT_EQ(game_->dashboardPanel->child<TextField>("tileYText").text(), "Y:18");
  EXPECT_EQ(game_->dashboardPanel->child<TextField>("tileXText").text(), "X:4");
}

}  // namespace
}  // namespace sv::creation_test
