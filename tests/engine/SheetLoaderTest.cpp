// The main object's image-sheet loader: the start-up and help chains, each
// completion landing where its own request pointed, and what a missing sheet
// or a screen that let its picture go leaves.
#include <gtest/gtest.h>

#include <string>

#include "SpriteFixture.h"

namespace sv::sprite_test {
namespace {

class SheetLoaderTest : public SpriteTest {
 protected:
  // The sheet landed whole: its pixels, not a copy of a placeholder.
  static void expectSheet(const std::shared_ptr<Picture>& picture, int tag, int width, int height) {
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), width);
    ASSERT_EQ(picture->height(), height);
    EXPECT_EQ(picture->getPixel(0, 0), sheetPixel(0, 0, tag));
    EXPECT_EQ(picture->getPixel(width - 1, height - 1), sheetPixel(width - 1, height - 1, tag));
  }
  static void expectBlank(const std::shared_ptr<Picture>& picture, int width, int height) {
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), width);
    EXPECT_EQ(picture->height(), height);
    EXPECT_EQ(picture->getPixel(width / 2, height / 2), 0u);
  }
  void request(const std::string& name) {
    game_->pngString = name;
    game_->loadPNG();
  }
  // One loader frame, with every read finished so the test sees fixed frames.
  void pumpOnce() {
    runtime_->loader.waitIdle();
    runtime_->loader.pump();
  }
};

TEST_F(SheetLoaderTest, AnimationThenItem) {
  shipSheet("Animation", *paintedSheet(96, 84, kAnimation));
  shipSheet("Item", *paintedSheet(144, 144, kItem));
  game_->animationBD = std::make_shared<Picture>(960, 840, true);
  request("Animation");
  EXPECT_FALSE(game_->itemBD);

  for (int n = 0; n < 10 && game_->animationBD->width() == 960; ++n) pumpOnce();
  expectSheet(game_->animationBD, kAnimation, 96, 84);
  // Asked for only now; until it lands, icons copy the blank placeholder.
  expectBlank(game_->itemBD, 1008, 1008);
  EXPECT_EQ(game_->pngString, "Item");
  EXPECT_TRUE(game_->pngLoader.pending());
  auto icon = slot(3, 72, 72);
  game_->itemRect = {0, 0, 72, 72};
  game_->showItemFrame(3, 1);
  EXPECT_EQ(icon->getPixel(0, 0), 0u);

  deliver();
  expectSheet(game_->itemBD, kItem, 144, 144);
  EXPECT_EQ(runtime_->loader.pending(), 0u);
}

TEST_F(SheetLoaderTest, AMissingSheetGivesAPlaceholderAndTheChainGoesOn) {
  shipSheet("Item", *paintedSheet(144, 144, kItem));
  const auto blank = std::make_shared<Picture>(960, 840, true);
  blank->fill(kOld);  // to tell the placeholder that replaces it from it
  game_->animationBD = blank;
  request("Animation");
  deliver();
  ASSERT_NE(game_->animationBD, blank);
  expectBlank(game_->animationBD, 960, 840);
  expectSheet(game_->itemBD, kItem, 144, 144);
}

TEST_F(SheetLoaderTest, NoSheetsAtAllStillEndsTheChain) {
  game_->animationBD = std::make_shared<Picture>(960, 840, true);
  request("Animation");
  deliver();
  expectBlank(game_->animationBD, 960, 840);
  expectBlank(game_->itemBD, 1008, 1008);
  EXPECT_EQ(runtime_->loader.pending(), 0u);
  EXPECT_FALSE(game_->pngLoader.pending());
}

TEST_F(SheetLoaderTest, HelpPagesChainEvenWhenTheFirstIsMissing) {
  shipSheet("Help2", *paintedSheet(40, 30, kHelp2));
  game_->help1BD = std::make_shared<Picture>(1000, 1000, true);
  game_->help2BD = std::make_shared<Picture>(1000, 1000, true);
  request("Help1");
  deliver();
  expectBlank(game_->help1BD, 1000, 1000);
  expectSheet(game_->help2BD, kHelp2, 40, 30);
}

TEST_F(SheetLoaderTest, OverlappingRequestsLandEachInItsOwnPlace) {
  shipSheet("Cloth", *paintedSheet(80, 60, kCloth));
  shipSheet("Help1", *paintedSheet(50, 50, kHelp1));
  shipSheet("Help2", *paintedSheet(40, 30, kHelp2));
  shipSheet("NPCMale2", *paintedSheet(64, 64, kFace));
  game_->clothBD = std::make_shared<Picture>(800, 600, true);
  game_->help1BD = std::make_shared<Picture>(1000, 1000, true);
  game_->help2BD = std::make_shared<Picture>(1000, 1000, true);
  auto face = slot(1, 10, 10);

  // A face for slot 1 at (20, 10), then two more requests before any lands;
  // the face rectangle moves on meanwhile.
  game_->avatarRect = {20, 10, 10, 10};
  game_->avatarPoint = {0, 0};
  request("NPCMale2");
  request("Cloth");
  request("Help1");
  game_->avatarRect = {0, 0, 10, 10};
  deliver();

  expectSheet(game_->clothBD, kCloth, 80, 60);
  expectSheet(game_->help1BD, kHelp1, 50, 50);
  expectSheet(game_->help2BD, kHelp2, 40, 30);
  EXPECT_EQ(face->getPixel(0, 0), sheetPixel(20, 10, kFace));
  EXPECT_EQ(face->getPixel(9, 9), sheetPixel(29, 19, kFace));
}

TEST_F(SheetLoaderTest, AFreedOrReplacedDestinationDropsTheCompletion) {
  shipSheet("Help1", *paintedSheet(50, 50, kHelp1));
  shipSheet("Help2", *paintedSheet(40, 30, kHelp2));
  shipSheet("Cloth", *paintedSheet(80, 60, kCloth));
  shipSheet("NPCMale2", *paintedSheet(64, 64, kFace));

  // The help screen closes before its pages arrive: nothing lands, nothing more is asked for.
  game_->help1BD = std::make_shared<Picture>(1000, 1000, true);
  game_->help2BD = std::make_shared<Picture>(1000, 1000, true);
  request("Help1");
  game_->help1BD.reset();
  game_->help2BD.reset();

  // The wardrobe closes and opens again: the first opening's sheet is not the second's.
  game_->clothBD = std::make_shared<Picture>(800, 600, true);
  request("Cloth");
  const auto reopened = std::make_shared<Picture>(800, 600, true);
  game_->clothBD = reopened;

  // A face asked for by a screen whose slot 1 another screen has made anew.
  game_->avatarRect = {20, 10, 10, 10};
  auto asked = slot(1, 10, 10);
  request("NPCMale2");
  auto other = slot(1, 10, 10);

  deliver();
  EXPECT_FALSE(game_->help1BD);
  EXPECT_FALSE(game_->help2BD);
  EXPECT_EQ(game_->clothBD, reopened);
  expectBlank(game_->clothBD, 800, 600);
  EXPECT_EQ(other->getPixel(0, 0), kOld);
  EXPECT_EQ(asked->getPixel(0, 0), kOld);
  EXPECT_EQ(runtime_->loader.pending(), 0u);
}

TEST_F(SheetLoaderTest, NothingRunsOnceTheGameIsGone) {
  shipSheet("Cloth", *paintedSheet(80, 60, kCloth));
  game_->clothBD = std::make_shared<Picture>(800, 600, true);
  const auto held = game_->clothBD;  // kept alive beyond the game
  request("Cloth");
  game_.reset();
  deliver();
  EXPECT_EQ(held->getPixel(0, 0), 0u);
}

TEST_F(SheetLoaderTest, NamesThatAreNoneOfOurSheetsAreNotAskedFor) {
  for (const char* name : {"../Secret", "Expression7A", "Expression1C", "npcMale1", ""}) {
    request(name);
    EXPECT_EQ(runtime_->loader.pending(), 0u) << name;
  }
}

TEST_F(SheetLoaderTest, TheExpressionBandFollowsTheOutfit) {
  shipSheet("Expression1B", *paintedSheet(1000, 800, kExpression));
  struct Case {
    int cloth, bandY;
  };
  for (const Case c : {Case{3, 0}, Case{4, 400}}) {
    game_->myPlayer->character = 1;
    game_->myPlayer->cloth = c.cloth;
    game_->avatarBD = std::make_shared<Picture>(1000, 1000, true);
    game_->avatarPoint = {0, 0};
    request("Expression1B");
    deliver();
    EXPECT_EQ(game_->avatarBD->getPixel(5, 5), sheetPixel(5, 5 + c.bandY, kExpression)) << c.cloth;
    EXPECT_EQ(game_->avatarBD->getPixel(999, 399), sheetPixel(999, 399 + c.bandY, kExpression)) << c.cloth;
    EXPECT_EQ(game_->avatarBD->getPixel(5, 405), 0u) << "only one band is copied";
  }
}

TEST_F(SheetLoaderTest, AFaceSheetOnTheCreditsBecomesTheFaceSheetAndDrawsAFace) {
  shipSheet("NPCMale2", *paintedSheet(64, 64, kFace));
  auto credits = std::make_shared<DisplayObject>();
  game_->creditsPanel = credits;
  game_->panel = CREDITSPANEL;
  game_->avatarBD = std::make_shared<Picture>(1000, 1000, true);
  game_->avatarRect = {0, 0, 10, 10};
  auto face = slot(1, 10, 10);
  game_->docContentID = 4;
  request("NPCMale2");
  deliver();
  expectSheet(game_->avatarBD, kFace, 64, 64);
  EXPECT_NE(face->getPixel(0, 0), kOld);
  EXPECT_EQ(face->getPixel(0, 0), sheetPixel(game_->avatarRect.x, game_->avatarRect.y, kFace));
}

TEST_F(SheetLoaderTest, AFaceSheetForClosedCreditsIsDropped) {
  shipSheet("NPCMale2", *paintedSheet(64, 64, kFace));
  game_->creditsPanel = std::make_shared<DisplayObject>();
  game_->panel = CREDITSPANEL;
  game_->avatarBD = std::make_shared<Picture>(1000, 1000, true);
  auto face = slot(1, 10, 10);
  game_->docContentID = 4;
  request("NPCMale2");
  const auto stillHeld = game_->avatarBD;  // the closing screen keeps its own reference a moment longer
  game_->creditsPanel.reset();
  game_->panel = MAINMENUPANEL;
  deliver();
  EXPECT_EQ(game_->avatarBD, stillHeld);
  EXPECT_EQ(face->getPixel(0, 0), kOld);
}

}  // namespace
}  // namespace sv::sprite_test
