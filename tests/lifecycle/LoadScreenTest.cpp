// The load screen: what it shows of the three slots, its keys and pointer,
// and a load that lands the player in the saved area, tile and clock.
#include "LoadScreenFixture.h"

namespace sv::slot_screen_test {
namespace {

// Empty needs no seeding: the test's loop has no branch for it, so such a slot simply has no file.
// Of the other three, only Used may be lit or reached with Right.
enum class Slot { Empty, Used, Damaged, Unreadable };

struct OpeningCase {
  const char* name;
  Slot slots[3];
  // Zero stands for "no slot lit". The first entry is checked before any key, so {1, 3, 1, 3}
  // means slot 1 at opening, then 3, back to 1 and 3 again.
  std::vector<int> litAfterRights;  // lit at opening, then after each Right
};

class LoadScreenOpening : public SlotScreenTest, public ::testing::WithParamInterface<OpeningCase> {
 protected:
  // Copies the whole picture, so two portraits compare equal only if their sizes match as well as
  // their pixels. The frame is dereferenced unchecked and must exist.
  std::vector<std::uint32_t> portraitOf(int slot) const {
    const Picture& p = *game_->frameBD[static_cast<std::size_t>(slot)];
    return {p.data(), p.data() + static_cast<std::size_t>(p.width()) * p.height()};
  }
  // The Layout region as the screen copies it, drawn into a spare slot.
  std::vector<std::uint32_t> region(const std::string& id) {
    // Slot 4 lies outside the three portraits, so drawing here leaves them alone. The pixels are
    // copied out before the slot is removed again.
    game_->createFrameSlot(4, 80, 80);
    game_->showFrame(4, id);
    std::vector<std::uint32_t> pixels = portraitOf(4);
    game_->removeFrameSlot(4);
    return pixels;
  }
};

TEST_P(LoadScreenOpening, LightsOnlyLoadableSlotsAndRightCyclesThem) {
  const OpeningCase& c = GetParam();
  for (int n = 1; n <= 3; ++n) {
    // The figure is one above the slot number on purpose: slot 3 holds "Ada3" with figure 4 and
    // must show pAvatar4. A screen that took the portrait from the slot number would fail.
    if (c.slots[n - 1] == Slot::Used) seedSlot(n, SeedGame{"Ada" + std::to_string(n), n + 1});
    if (c.slots[n - 1] == Slot::Damaged) seedDamagedSlot(n);
    if (c.slots[n - 1] == Slot::Unreadable) seedUnreadableSlot(n);
  }
  bootToMenu();
  openLoadScreen();
  EXPECT_EQ(text(screen(), "titleText"), menu_test::shippedJobText("loadGameID"));
  EXPECT_EQ(text(screen(), "statusText"), menu_test::shippedJobText("loadMessage"));
  for (int n = 1; n <= 3; ++n) {
    const std::string number = std::to_string(n);
    const Slot s = c.slots[n - 1];
    // The name line doubles as the place for the error text, so a slot that cannot be loaded still
    // says why, while an empty one leaves the line blank.
    EXPECT_EQ(text(screen(), "name" + number + "Text"), s == Slot::Used      ? "Ada" + number + " (Gainwright)"
                                                        : s == Slot::Damaged ? uiText("slotDamaged")
                                                        : s == Slot::Unreadable ? uiText("slotUnreadable")
                                                                                : "");
    // The seed gives only a name and a figure, so 10:05 comes from SeedGame's default clock.
    EXPECT_EQ(text(screen(), "time" + number + "Text"), s == Slot::Used ? "10:05 am" : "");
    // The "empty" label is a separate child. It must stay hidden for damaged and unreadable slots,
    // or a lost game would look like a free slot.
    EXPECT_EQ(screen()->child("empty" + number + "Text").visible, s == Slot::Empty) << n;
    // A used slot shows its figure's portrait, an empty, damaged or unreadable one the blank.
    EXPECT_EQ(portraitOf(n), region(s == Slot::Used ? "pAvatar" + std::to_string(n + 1) : "pBlank")) << n;
  }
  // Without this, a row with no expectations would skip the loop below and pass unchecked.
  ASSERT_FALSE(c.litAfterRights.empty());
  const std::vector<int> none;
  // Each round checks first and presses Right afterwards, so the press in the last round is not
  // followed by a check.
  for (std::size_t step = 0; step < c.litAfterRights.size(); ++step) {
    const int lit = c.litAfterRights[step];
    EXPECT_EQ(litSlots(), lit ? std::vector<int>{lit} : none) << "after " << step << " Right";
    EXPECT_EQ(game_->highlightItem, lit);
    key(key::Right);
  }
}

// With slots 1 and 3 damaged, Right from 2 passes over both and comes back to 2, hence {2, 2}.
// With all three used, the third Right wraps from 3 to 1.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadScreenOpening,
    ::testing::Values(OpeningCase{"NoSavedGame", {Slot::Empty, Slot::Empty, Slot::Empty}, {0, 0}},
                      OpeningCase{"OnlySlot3", {Slot::Empty, Slot::Empty, Slot::Used}, {3, 3}},
                      OpeningCase{"Slots1And3", {Slot::Used, Slot::Empty, Slot::Used}, {1, 3, 1, 3}},
                      OpeningCase{"AllThree", {Slot::Used, Slot::Used, Slot::Used}, {1, 2, 3, 1}},
                      OpeningCase{"DamagedSlotIsPassedOver", {Slot::Damaged, Slot::Used, Slot::Damaged}, {2, 2}},
                      OpeningCase{"UnreadableSlotIsNotEmptyAndPassedOver",
                                  {Slot::Unreadable, Slot::Used, Slot::Empty},
                                  {2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotScreenTest, WithNoSavedGameEnterDoesNothingAndSpaceGoesBack) {
  bootToMenu();
  openLoadScreen();
  // Comparing with the count taken here shows that Enter started no map load, whatever start-up
  // had already loaded.
  const std::uint64_t serial = game_->mapLoadSerial;
  key(key::Enter);
  EXPECT_EQ(game_->panel, LOADGAMEPANEL);
  EXPECT_EQ(game_->mapLoadSerial, serial);
  key(key::Space);
  EXPECT_FALSE(game_->loadGamePanel);
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  EXPECT_TRUE(game_->mainMenuPanel);
  for (std::size_t n : {2, 3}) EXPECT_FALSE(game_->frameBitmap[n]) << "portrait " << n;  // 1 is the menu's logo now
}

// Before any game the screen stands on the menu's harbour, not on black;
// over a running game the dimmed world shows instead.
TEST_F(SlotScreenTest, AtFirstStartTheHarbourIsBehindIt) {
  bootToMenu();
  openLoadScreen();
  DisplayObject* backdrop = game_->loadGamePanel->findChild("backdrop");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_TRUE(backdrop->visible);
  const Picture& frame = runtime_->composite();
  int black = 0;
  // Samples 6 columns (10 to 110) by 15 rows (10 to 710), 90 pixels in all, and counts those that
  // are opaque black.
  for (int y = 10; y < 720; y += 50)
    for (int x = 10; x < 120; x += 20) black += frame.getPixel(x, y) == 0xff000000;
  EXPECT_EQ(black, 0) << "beside the card the harbour shows, dimmed";

  key(key::Space);
  // Reopens the menu as over a running game with HP 100, the case in which the backdrop must still
  // exist but be hidden.
  reopenMenu(true, 100);
  openLoadScreen();
  ASSERT_NE(game_->loadGamePanel->findChild("backdrop"), nullptr);
  EXPECT_FALSE(game_->loadGamePanel->findChild("backdrop")->visible) << "the world is the backdrop in play";
}

TEST_F(SlotScreenTest, CloseButtonGoesBackAndKeysDuringTheSlideDoNothing) {
  seedSlot(1, SeedGame{"Ada"});
  bootToMenu();
  // Presses the menu's third button and waits only 200 ms, so the card is still sliding in from
  // the left when the keys arrive.
  click(3);
  runMs(200);
  ASSERT_LT(game_->loadGamePanel->x, 0);
  const std::uint64_t serial = game_->mapLoadSerial;
  // Once the slide is over, Enter would load slot 1 and Space would go back. Here neither may act,
  // nor may any slot be lit yet.
  key(key::Enter);
  key(key::Space);
  EXPECT_EQ(game_->panel, LOADGAMEPANEL);
  EXPECT_EQ(game_->mapLoadSerial, serial);
  EXPECT_TRUE(litSlots().empty());
  // This brings the wait to about 600 ms, enough for the slide to end. Slot 1 then lights as
  // usual, so the early keys left nothing behind.
  runMs(400);
  EXPECT_EQ(litSlots(), std::vector<int>{1});
  clickAt("loadGamePanel.closeButton");
  EXPECT_FALSE(game_->loadGamePanel);
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  EXPECT_EQ(game_->mapLoadSerial, serial);
}

struct LandingCase {
  const char* name;
  bool byPointer;
  // Written to slot 2 and then used as the expected player, area, tile and clock after the load.
  SeedGame saved;
  const char* mapFile;
};

class LoadScreenLanding : public SlotScreenTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LoadScreenLanding, LandsAtTheSavedAreaTileAndClock) {
  const LandingCase& c = GetParam();
  // Slot 1 is a decoy and is lit at opening. If Right or the click on slot 2 were ignored, the
  // game would land as "Other" and the name check would fail.
  seedSlot(1, SeedGame{"Other", 3});
  seedSlot(2, c.saved);
  bootToMenu();
  openLoadScreen();
  game_->currentTarget = 42;  // a target left from before the menu
  if (c.byPointer) {
    clickAt("loadGamePanel.name2Text");  // the summary over the card counts as the card
  } else {
    key(key::Right);
    key(key::Enter);
  }
  EXPECT_FALSE(game_->loadGamePanel);
  // The map file must already be chosen when the screen closes, before any further frame runs. The
  // player and tile are compared only once the dashboard is up.
  EXPECT_EQ(game_->pendingMapLoad.file, c.mapFile);
  ASSERT_TRUE(runUntil([&] { return onDashboard(); }));
  const Player& p = *game_->myPlayer;
  EXPECT_EQ(p.playerName, c.saved.name);
  EXPECT_EQ(p.building, c.saved.area);
  EXPECT_EQ(p.hour, c.saved.hour);
  EXPECT_EQ(p.minute, c.saved.minute);
  EXPECT_EQ(p.day, c.saved.day);
  EXPECT_EQ(game_->tileMap->creatureTileY[0], c.saved.tileY);
  EXPECT_EQ(game_->tileMap->creatureTileX[0], c.saved.tileX);
  EXPECT_EQ(game_->currentSaveSlot, 2);
  EXPECT_EQ(game_->currentTarget, 0) << "nothing of the old target acts in the loaded game";
  EXPECT_TRUE(game_->gameRunning);
  EXPECT_EQ(canvasY(), 0) << "before any game the canvas was never moved";
  EXPECT_EQ(text(game_->dashboardPanel.get(), "statusText"), uiText("gameLGainwright"));
  EXPECT_TRUE(game_->tempString5.empty());
}

// The rows sit close to the change of light: 18:45 still gets the Day map, 19:00 the Dark one, and
// 6:59 is still Dark.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadScreenLanding,
    ::testing::Values(LandingCase{"EnterOnTheLitSlot", false, SeedGame{"Bo", 2, SVPORT, 14, 34, 18, 45},
                                  "tmx/SVPortDay.tmx"},
                      LandingCase{"PointerAtNight", true, SeedGame{"Cy", 5, SVOLD, 15, 32, 19, 0}, "tmx/SVOldDark.tmx"},
                      LandingCase{"BeforeDawn", false, SeedGame{"Di", 6, SVPORT, 14, 34, 6, 59}, "tmx/SVPortDark.tmx"}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged slot, and one whose file the disk would not read this run.
struct RefusedCase {
  const char* name;
  bool unreadable;
  // The id of the message, looked up with uiText, not the words themselves.
  const char* text;
};

class RefusedSlot : public SlotScreenTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSlot, SaysSoAndCannotBeLoaded) {
  const RefusedCase& c = GetParam();
  if (c.unreadable)
    seedUnreadableSlot(2);
  else
    seedDamagedSlot(2);
  seedSlot(3, SeedGame{"Ada"});
  bootToMenu();
  // This slot number and the name below mark the game in memory. A refused load must leave both as
  // they are, so a load that fails halfway would show.
  game_->currentSaveSlot = 3;  // the running game's own slot
  game_->myPlayer->playerName = "InMemory";
  openLoadScreen();
  shoot(std::string("load-") + c.name + ".png");
  const std::uint64_t serial = game_->mapLoadSerial;
  // The first attempt uses the pointer and the second the keyboard. Right passes over such a slot,
  // so the highlight is set by hand to reach Enter's own check.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (attempt == 0) {
      clickSlot(2);
    } else {
      game_->highlightItem = 2;  // as if the keyboard had reached it
      key(key::Enter);
    }
    EXPECT_EQ(game_->panel, LOADGAMEPANEL);
    EXPECT_TRUE(game_->loadGamePanel);
    EXPECT_EQ(game_->mapLoadSerial, serial);
    EXPECT_EQ(game_->myPlayer->playerName, "InMemory");
    EXPECT_EQ(game_->currentSaveSlot, 3);
    EXPECT_EQ(text(screen(), "statusText"), uiText(c.text));
  }
  // An empty slot is ignored outright.
  clickSlot(1);
  EXPECT_EQ(game_->mapLoadSerial, serial);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedSlot,
                         ::testing::Values(RefusedCase{"damaged", false, "slotDamaged"},
                                           RefusedCase{"unreadable", true, "slotUnreadable"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv::slot_screen_test
