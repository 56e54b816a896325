// The achievements: the progress each line shows, the screen with its keys
// and its guard against a close during the slide, and the popup with the
// record it writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "MenuScreensFixture.h"
#include "lifecycle/Achievements.h"

namespace sv::menu_screens_test {
namespace {

using menu_test::shippedJobText;

// --- The progress of the eight lines, from the records alone ---

struct ProgressCase {
  // The suite's last argument builds the test's name from this, so it must be unique in the table
  // and hold only letters, digits and underscores.
  const char* name;
  int slot;
  // A plain function pointer, so the lambdas in the table can capture nothing; all a case needs
  // goes through the three records.
  void (*set)(Achievement&, Player&, Profile&);
  // What follows the line's own wording: the screen shows the shipped text for the line and then,
  // for example, "99%).".
  std::string ending;
  bool lit;
};

class AchievementProgress : public ::testing::TestWithParam<ProgressCase> {};

// Each case starts from default records and changes only what its lambda sets, so the rest of the
// record counts as nothing won and nothing owned.
TEST_P(AchievementProgress, LineAndIcon) {
  const ProgressCase& c = GetParam();
  Achievement a;
  Player p;
  Profile profile;
  c.set(a, p, profile);
  const achievements::Progress got = achievements::progressOf(c.slot, a, p, profile);
  EXPECT_EQ(achievements::lineEnding(got), c.ending);
  EXPECT_EQ(got.lit, c.lit);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AchievementProgress,
    ::testing::Values(
        ProgressCase{"FishJustShort", 1, [](Achievement& a, Player&, Profile&) { a.aFish = 999'999; }, "99%).", false},
        ProgressCase{"FishReached", 1, [](Achievement& a, Player&, Profile&) { a.aFish = 1'000'000; }, "100%).", true},
        // 290,000 / 1,000,000 x 100 is 28.999... as a fraction; the line says 29.
        ProgressCase{"CookNoRoundingSlip", 2, [](Achievement& a, Player&, Profile&) { a.aCook = 290'000; }, "29%).",
                     false},
        ProgressCase{"ScrapPastGoal", 3, [](Achievement& a, Player&, Profile&) { a.aScrap = 1'400'000; }, "100%).",
                     true},
        ProgressCase{"ExperienceUncapped", 4, [](Achievement&, Player& p, Profile&) { p.jobExperience = 600; },
                     "150%).", false},
        ProgressCase{"CeoWon", 4,
                     [](Achievement& a, Player& p, Profile&) {
                       // The flag outranks the figure: 600 points read 150% in the case above, so
                       // 10 points alone would read far below 100, yet a won line says 100% and is
                       // lit.
                       a.aCEO = true;
                       p.jobExperience = 10;
                     },
                     "100%).", true},
        ProgressCase{"WorthBeforeTheNotice", 5,
                     [](Achievement&, Player& p, Profile&) {
                       // A nonzero type marks a slot as held. Money and jewels add up to
                       // 15'000'000, which is 150% of a 10'000'000 goal; with no flag set the
                       // figure is not capped.
                       p.moneyType[0] = 1;
                       p.moneyValue[0] = 10'000'000;
                       p.jewelType[3] = 5;
                       p.jewelValue[3] = 5'000'000;
                     },
                     "150%).", false},
        ProgressCase{"WorthCountsOnlyHeldSlots", 6,
                     [](Achievement&, Player& p, Profile&) {
                       // Only the vehicle's 50'000'000 may count, half of the goal. The scrap
                       // value has no type set beside it; if it were added, the line would read
                       // 950%.
                       p.vehicleType[0] = 3;
                       p.vehicleValue[0] = 50'000'000;
                       p.scrapValue[2] = 900'000'000;  // an empty slot's leftover value
                     },
                     "50%).", false},
        ProgressCase{"WorthPast32Bits", 7,
                     [](Achievement&, Player& p, Profile&) {
                       // Three slots make 3'000'000'000, more than a signed 32-bit integer holds
                       // (2'147'483'647), so the sum has to be carried in 64 bits to give 300%.
                       for (int n = 0; n < 3; ++n) {
                         p.moneyType[static_cast<std::size_t>(n)] = 1;
                         p.moneyValue[static_cast<std::size_t>(n)] = 1'000'000'000;
                       }
                     },
                     "300%).", false},
        ProgressCase{"WorthThatWouldOverflow", 7,
                     [](Achievement& a, Player& p, Profile&) {
                       // Two slots of half the maximum still fit in 64 bits; a third does not.
                       // With the flag set the line must read 100% whatever the sum comes to.
                       a.a10M = true;
                       for (std::size_t n = 0; n < p.moneyType.size(); ++n) {
                         p.moneyType[n] = 1;
                         p.moneyValue[n] = std::numeric_limits<std::int64_t>::max() / 2;
                       }
                     },
                     "100%).", true},
        ProgressCase{"MinutesJustShort", 8, [](Achievement&, Player&, Profile& pr) { pr.totalMinute = 1199; }, "99%).",
                     false},
        ProgressCase{"MinutesReachedBeforeTheDashboard", 8,
                     [](Achievement&, Player&, Profile& pr) { pr.totalMinute = 1200; }, "100%).", false},
        ProgressCase{"MinutesWon", 8,
                     [](Achievement& a, Player&, Profile& pr) {
                       // 1300 minutes is 108% of the 1200 that make twenty hours; once won, the
                       // line stays at 100%.
                       a.a20H = true;
                       pr.totalMinute = 1300;
                     },
                     "100%).", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AchievementWorth, HugeHoldingsStopAtTheTopInsteadOfWrapping) {
  Player p;
  // One loop fills both arrays, so the jewel slots must be at least as many as the money slots.
  // Three thirds of the maximum just fit, and the fourth entry passes it.
  for (std::size_t n = 0; n < p.moneyType.size(); ++n) {
    p.moneyType[n] = p.jewelType[n] = 1;
    p.moneyValue[n] = p.jewelValue[n] = std::numeric_limits<std::int64_t>::max() / 3;
  }
  EXPECT_EQ(achievements::netWorth(p), std::numeric_limits<std::int64_t>::max());
  // No flag is set, so the percentage comes from the capped worth itself. A sum or product that
  // wrapped to a negative number would fail here.
  const achievements::Progress got = achievements::progressOf(5, Achievement{}, p, Profile{});
  EXPECT_GT(got.percent, 100);
}

// Only aCEO has an icon per figure, the number being added to its name. Figures 0 and 9 are out of
// range and fall back to 1, while aFish ignores the figure.
TEST(AchievementIcons, TheCeoIconFollowsTheFigure) {
  EXPECT_EQ(achievements::iconID("aCEO", 5), "aCEO5");
  EXPECT_EQ(achievements::iconID("aCEO", 0), "aCEO1");
  EXPECT_EQ(achievements::iconID("aCEO", 9), "aCEO1");
  EXPECT_EQ(achievements::iconID("aFish", 5), "aFish");
}

// --- The screen ---

class AchievementScreen : public MenuScreensTest {
 protected:
  // The panel number changes with the click, but the lines and icons are filled only when the
  // slide ends, so the wait must come before anything reads them.
  void open() {
    click(5);
    ASSERT_EQ(game_->panel, ACHIEVEPANEL);
    runMs(600);
  }
  // The pointer is borrowed from the panel and is null when the screen is closed or has no such
  // part.
  DisplayObject* part(const std::string& name) const {
    return game_->achievementPanel ? findIn(*game_->achievementPanel, name) : nullptr;
  }
  std::string line(int n) const { return textIn(game_->achievementPanel, "text" + std::to_string(n)); }
};

TEST_F(AchievementScreen, OpensFromTheMenuWithEveryLineFilled) {
  menuOverAGame();
  game_->myAchievement->aFish = 999'999;
  game_->myAchievement->aScrap = 1'000'000;
  game_->myPlayer->jobExperience = 600;
  game_->myProfile.totalMinute = 1200;
  // Counted before the screen opens, so the check at the end sees just the sounds that opening
  // made.
  const int turns = played("PageTurnSound");
  open();
  EXPECT_FALSE(game_->mainMenuPanel);
  EXPECT_EQ(menuPanels(), 0);
  EXPECT_EQ(textIn(game_->achievementPanel, "titleText"), shippedJobText("achieveID"));
  EXPECT_EQ(line(1), shippedJobText("aFish") + "99%).");
  EXPECT_EQ(line(3), shippedJobText("aScrap") + "100%).");
  EXPECT_EQ(line(4), shippedJobText("aCEO") + "150%).");
  EXPECT_EQ(line(8), shippedJobText("a20H") + "100%).");
  // An unlit icon is drawn at alpha 0.2 and a lit one at 1.0. Icon 4 stays dim although its line
  // reads 150%, because aCEO is not set.
  EXPECT_DOUBLE_EQ(part("icon1")->alpha, 0.2);
  EXPECT_DOUBLE_EQ(part("icon3")->alpha, 1.0);
  EXPECT_DOUBLE_EQ(part("icon4")->alpha, 0.2);
  EXPECT_DOUBLE_EQ(part("icon8")->alpha, 0.2) << "the play-time icon waits for its flag";
  EXPECT_FALSE(part("previousButton")->visible);
  EXPECT_FALSE(part("nextButton")->visible);
  EXPECT_EQ(played("PageTurnSound"), turns + 1) << "the first page's";
}

TEST_F(AchievementScreen, TheFiguresCeoIconIsDrawn) {
  menuOverAGame(5);
  game_->myAchievement->aCEO = true;
  open();
  ASSERT_TRUE(game_->frameBD[4] && game_->animationBD);
  // aCEO5 sits at 160, 432 on the interface sheet.
  const Picture& icon = *game_->frameBD[4];
  // Every fourth pixel of an 80 by 80 cell is compared: 20 by 20 samples, hence the 400 below. The
  // opaque count is needed because two blank areas would match as well.
  int same = 0, opaque = 0;
  for (int y = 0; y < 80; y += 4)
    for (int x = 0; x < 80; x += 4) {
      if (icon.getPixel(x, y) == game_->animationBD->getPixel(160 + x, 432 + y)) ++same;
      if ((icon.getPixel(x, y) >> 24) != 0) ++opaque;
    }
  EXPECT_EQ(same, 400);
  EXPECT_GT(opaque, 20) << "an icon, not an empty cell";
}

TEST_F(AchievementScreen, ArrowsTurnThePageAndSpaceGoesBack) {
  menuOverAGame();
  open();
  const std::string first = line(1);
  const int turns = played("PageTurnSound");
  // Changed while page 1 is showing, so the test can tell when the lines are worked out: not on
  // the turn to page 2, but on the return to page 1.
  game_->myAchievement->aFish = 500'000;
  key(key::Right);
  EXPECT_EQ(game_->unlockPage, 2);
  EXPECT_EQ(line(1), first) << "page 2 keeps page 1's lines";
  key(key::Right);
  EXPECT_EQ(game_->unlockPage, 1);
  EXPECT_EQ(line(1), shippedJobText("aFish") + "50%).") << "back on page 1 the lines are worked out again";
  // Left from page 1 wraps round to page 2, just as Right from page 2 wrapped to page 1.
  key(key::Left);
  EXPECT_EQ(game_->unlockPage, 2);
  EXPECT_EQ(played("PageTurnSound"), turns + 3);
  key(key::Enter);
  EXPECT_EQ(game_->panel, ACHIEVEPANEL) << "Enter does nothing here";
  key(key::Space);
  EXPECT_FALSE(game_->achievementPanel);
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  EXPECT_EQ(menuPanels(), 1);
  // Slot 1 is the menu's logo again; the other icon slots are released.
  for (std::size_t n = 2; n <= 8; ++n) EXPECT_FALSE(game_->frameBD[n]) << "slot " << n;
}

TEST_F(AchievementScreen, TheCloseButtonReturnsToTheMenu) {
  menuOverAGame();
  open();
  clickAt("achievementPanel.closeButton");
  EXPECT_FALSE(game_->achievementPanel);
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  // The listener sits on the stage, not on the panel, so it does not go away with the panel and
  // has to be removed by the close.
  EXPECT_FALSE(runtime_->stage->hasPointerListener(PointerEventType::Down, "gotoMainMenuFromAchieve"));
}

TEST_F(AchievementScreen, SpaceDuringTheSlideLeavesNothingToFill) {
  menuOverAGame();
  key(key::Right);  // a lit button other than new game, then Enter on achievements
  key(key::Right);
  key(key::Right);
  key(key::Right);
  ASSERT_EQ(game_->highlightItem, 5);
  key(key::Enter);
  ASSERT_EQ(game_->panel, ACHIEVEPANEL);
  // A weak pointer does not keep the panel alive, so it can show later that no tween or callback
  // still holds the closed screen.
  const std::weak_ptr<DisplayObject> closed = game_->achievementPanel;
  // Well inside the slide, which open() gives 600 ms; the 800 ms run after the close then goes
  // past the moment the page would have been filled.
  runMs(100);
  key(key::Space);
  ASSERT_EQ(game_->panel, MAINMENUPANEL);
  const int turns = played("PageTurnSound");
  runMs(800);
  EXPECT_EQ(played("PageTurnSound"), turns) << "no page drawn for the closed screen";
  EXPECT_FALSE(game_->achievementPanel);
  EXPECT_TRUE(closed.expired());
  EXPECT_EQ(menuPanels(), 1);
}

// --- The popup and the record ---

class AchievementPopupTest : public MenuScreensTest {
 protected:
  // Returns -1 with no popup, which matches neither the start at 740 nor the rest at 560.
  double popupY() const { return game_->achievementPopup ? game_->achievementPopup->y : -1; }
};

TEST_F(AchievementPopupTest, RisesRestsAndSinksAndTheRecordIsWrittenAtOnce) {
  menuOverAGame();
  game_->myAchievement->aCEO = true;
  game_->showAchievementPopup("aCEO");
  // No time has run since the call, so the record must be written in the call itself, not when the
  // popup ends.
  onDisk("Achievement", [](const LocalStore& s) { EXPECT_EQ(s.getBool("aCEO"), std::optional<bool>(true)); });
  ASSERT_TRUE(game_->achievementPopup);
  EXPECT_DOUBLE_EQ(popupY(), 740);
  EXPECT_EQ(textIn(game_->achievementPopup, "description"), shippedJobText("aCEO") + "100%).");
  runMs(600);
  EXPECT_DOUBLE_EQ(popupY(), 560);
  // 600 and 3800 make the 4.4 s of the message; the next 800 bring it to 5.2 s, by which time the
  // popup has sunk and is released.
  runMs(3800);
  EXPECT_DOUBLE_EQ(popupY(), 560) << "still resting at 4.4 s";
  runMs(800);
  EXPECT_FALSE(game_->achievementPopup);
  EXPECT_FALSE(game_->frameBD[31]);
  EXPECT_EQ(game_->panel, MAINMENUPANEL) << "the popup never takes the panel";
}

TEST_F(AchievementPopupTest, TwoWonTogetherShowOneAfterTheOther) {
  menuOverAGame();
  game_->myAchievement->aFish = 999'000;
  game_->myAchievement->aScrap = 999'900;
  // 999'000 and 1000 reach the goal exactly; 999'900 and 200 pass it, and the record keeps the
  // full 1'000'100. Both are on disk while the second popup is still waiting.
  game_->testAchFish(1000);
  game_->testAchScrap(200);
  onDisk("Achievement", [](const LocalStore& s) {
    EXPECT_EQ(s.getInt("aFish"), std::optional<std::int32_t>(1'000'000));
    EXPECT_EQ(s.getInt("aScrap"), std::optional<std::int32_t>(1'000'100));
  });
  ASSERT_TRUE(game_->achievementPopup);
  EXPECT_EQ(textIn(game_->achievementPopup, "description"), shippedJobText("aFish") + "100%).");
  // Counts the stage's children by name, since achievementPopup points to one popup only and would
  // not show a second one lying on the stage.
  auto popups = [this] {
    int count = 0;
    for (int n = 0; n < runtime_->stage->numChildren(); ++n)
      if (runtime_->stage->childAt(n)->name == "achievementPopup") ++count;
    return count;
  };
  EXPECT_EQ(popups(), 1);
  // One popup's whole life, so the first is gone and the second has been taken from the queue.
  runMs(5200);
  ASSERT_TRUE(game_->achievementPopup) << "the second one's turn";
  EXPECT_EQ(textIn(game_->achievementPopup, "description"), shippedJobText("aScrap") + "100%).");
  EXPECT_EQ(popups(), 1);
  runMs(5200);
  EXPECT_FALSE(game_->achievementPopup);
  EXPECT_EQ(popups(), 0);
  EXPECT_TRUE(game_->pendingPopups.empty());
}

TEST_F(AchievementPopupTest, PressesGoThroughToWhatIsBeneath) {
  menuOverAGame();
  game_->showAchievementPopup("a20H");
  runMs(600);
  ASSERT_DOUBLE_EQ(popupY(), 560);
  // The middle of the popup's card: whatever is hit there, it is not the popup.
  for (DisplayObject* hit = runtime_->stage->hitTest(640, 640); hit; hit = hit->parent())
    EXPECT_NE(hit, game_->achievementPopup.get());
}

TEST_F(AchievementPopupTest, LeavesTheFurnitureShopsCellAlone) {
  menuOverAGame();
  // A marker value in the rectangle the shop uses. The wait of 5600 ms covers the popup's whole
  // life, so neither showing nor removing it may change the marker.
  game_->unlockRect = Rect{300, 150, 150, 150};
  game_->unlockPoint = Point{0, 0};
  game_->showAchievementPopup("aCook");
  runMs(5600);
  ASSERT_FALSE(game_->achievementPopup);
  EXPECT_EQ(game_->unlockRect.x, 300);
  EXPECT_EQ(game_->unlockRect.w, 150);
}

}  // namespace
}  // namespace sv::menu_screens_test
