// The wardrobe over the dashboard: which outfits open, what a change costs,
// and a wardrobe closed or changed before its slide and sheet arrive.
#include <string>

#include "HomeFixture.h"

namespace sv::home_test {
namespace {

class Wardrobe : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    openAndWire();  // the dashboard stays beneath the wardrobe
  }
  void open() {
    g().showChangeCloth();
    slide();
    ASSERT_TRUE(g().clothReady);
  }
  DisplayObject* robe() { return g().clothPanel.get(); }
};

TEST_F(Wardrobe, AtWealthZeroInOfficeWearOnlyClosingIsOffered) {
  player().wealthStatus = 0;
  player().cloth = 4;
  open();
  for (const char* b : {"casualButton", "fitnessButton", "leatherButton", "officeButton"})
    EXPECT_FALSE(shownIn(robe(), b)) << b;
  EXPECT_EQ(textIn(robe(), "officeText"), journal("officeUnlocked"));
  EXPECT_EQ(textIn(robe(), "casualText"), journal("casualLocked"));
  EXPECT_EQ(textIn(robe(), "leatherText"), journal("leatherLocked"));
  EXPECT_EQ(textIn(robe(), "titleText"), journal("clothID"));
  EXPECT_EQ(textIn(robe(), "instructionText"), journal("instructionC"));
  const std::string before = clock();
  pressKey(key::Space);
  EXPECT_EQ(robe(), nullptr);
  EXPECT_EQ(g().panel, DASHBOARDPANEL);
  EXPECT_EQ(clock(), before);
  EXPECT_TRUE(stageWired());  // the dashboard never left
}

TEST_F(Wardrobe, AChangeCostsAQuarterHourAndSaysSoOnTheDashboard) {
  player().wealthStatus = 3;
  player().cloth = 4;
  open();
  EXPECT_TRUE(shownIn(robe(), "casualButton"));
  EXPECT_TRUE(shownIn(robe(), "fitnessButton"));
  EXPECT_TRUE(shownIn(robe(), "leatherButton"));
  EXPECT_FALSE(shownIn(robe(), "officeButton"));
  const int hunger = player().hunger, hygiene = player().hygiene;
  ASSERT_TRUE(press(robe(), "leatherButton"));
  runMs(100);
  EXPECT_EQ(player().cloth, 3);
  EXPECT_EQ(clock(), "8:15");
  EXPECT_LT(player().hunger, hunger);
  EXPECT_LT(player().hygiene, hygiene);
  EXPECT_EQ(text("statusText"), uiText("lClothUI"));
  EXPECT_EQ(g().panel, DASHBOARDPANEL);
  EXPECT_EQ(robe(), nullptr);
  EXPECT_EQ(g().clothBD, nullptr);
  EXPECT_EQ(player().cloth, 3);
}

TEST_F(Wardrobe, ThePressThatClosesItDoesNotAlsoReachTheWorld) {
  open();
  map().tileMapLayer3[12][20] = 0;
  double x = 0, y = 0;
  ASSERT_TRUE(runner_->centreOf("clothPanel.closeButton", x, y));
  const int target = g().currentTarget;
  ASSERT_TRUE(press(robe(), "closeButton"));
  runMs(100);
  EXPECT_EQ(robe(), nullptr);
  EXPECT_EQ(g().panel, DASHBOARDPANEL);
  EXPECT_EQ(g().currentTarget, target);
  EXPECT_EQ(map().action[0], 0);  // no walk toward where the button was
}

TEST_F(Wardrobe, TheRightArrowCyclesAndEnterWearsOnlyAnOpenOutfitNotWorn) {
  player().wealthStatus = 1;
  player().cloth = 1;
  open();
  EXPECT_EQ(g().highlightItem, 1);
  pressKey(key::Enter);  // casual is worn: nothing
  EXPECT_NE(robe(), nullptr);
  pressKey(key::Right);
  pressKey(key::Enter);  // fitness is locked: nothing
  EXPECT_NE(robe(), nullptr);
  EXPECT_EQ(player().cloth, 1);
  for (int n = 0; n < 4; ++n) pressKey(key::Right);
  EXPECT_EQ(g().highlightItem, 2);
  pressKey(key::Right);
  pressKey(key::Right);
  pressKey(key::Enter);  // office, open and not worn
  EXPECT_EQ(player().cloth, 4);
  EXPECT_EQ(robe(), nullptr);
}

TEST_F(Wardrobe, ClosedBeforeItsSlideEndsNothingOfItComesBack) {
  player().wealthStatus = 3;
  player().cloth = 4;
  g().showChangeCloth();
  runMs(100);
  pressKey(key::Enter);  // keys wait for the slide: no change on a stale highlight
  EXPECT_EQ(player().cloth, 4);
  g().gotoHomeClothNow();
  EXPECT_EQ(robe(), nullptr);
  slide();  // the slide's end and the sheet's arrival find it gone
  EXPECT_EQ(robe(), nullptr);
  EXPECT_FALSE(g().clothReady);
  EXPECT_EQ(g().clothBD, nullptr);
  EXPECT_EQ(g().frameBD[1], nullptr);
  EXPECT_EQ(g().panel, DASHBOARDPANEL);
}

TEST_F(Wardrobe, ItsBackdropKeepsPressesFromTheDashboardBeneath) {
  open();
  double x = 0, y = 0;
  ASSERT_TRUE(runner_->centreOf("dashboardPanel.mapButton", x, y));
  DisplayObject* hit = runtime_->stage->hitTest(x, y);
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(robe()->contains(hit)) << hit->name;
}

TEST_F(Wardrobe, ThePicturesAreTheFiguresOwn) {
  player().character = 5;
  open();
  // Drawn from the sheet once it is in: every picture holds some of its figure.
  runMs(200);
  for (int n = 1; n <= 4; ++n) {
    ASSERT_NE(g().frameBD[static_cast<std::size_t>(n)], nullptr);
    const Picture& pic = *g().frameBD[static_cast<std::size_t>(n)];
    int opaque = 0;
    for (int yy = 0; yy < pic.height(); ++yy)
      for (int xx = 0; xx < pic.width(); ++xx) opaque += (pic.getPixel(xx, yy) >> 24) > 200;
    EXPECT_GT(opaque, 2000) << "outfit " << n;
  }
}

}  // namespace
}  // namespace sv::home_test
