// The sprite lookups: which sheet a region comes from, exactly which pixels
// land in the slot, and what a miss, a refused slot or a damaged record leaves.
#include <gtest/gtest.h>

#include <string>

#include "SpriteFixture.h"

namespace sv::sprite_test {
namespace {

// Runs the game's sprite lookups against sheets painted so that a pixel's value follows from its
// position and its sheet's tag, which lets a wrong sheet or a shifted corner show up in a
// comparison. SetUp hands the game the sheets, a test makes a destination picture with slot(),
// calls a show function, and expectRegion or a direct pixel check compares the result with the
// sheet or with the old fill kOld. The calls share state through game_: rectangles such as
// frameRect and itemRect give the size of the copy and must be set before the lookup, and
// fastIndex carries an unlock search from one call to the next.
constexpr int kNothing = 0;

class SpriteLookupTest : public SpriteTest {
 protected:
  // The base SetUp has to come first, because the lines after it write through game_. The item
  // sheet is 1008 pixels wide to hold 14 icons of 72 in a row; the other sheets only need to
  // contain the small regions the tests copy.
  void SetUp() override {
    SpriteTest::SetUp();
    game_->animationBD = paintedSheet(64, 64, kAnimation);
    game_->adBD = paintedSheet(64, 64, kAd);
    game_->documentBD = paintedSheet(64, 64, kDocument);
    game_->help1BD = paintedSheet(64, 64, kHelp1);
    game_->help2BD = paintedSheet(64, 64, kHelp2);
    game_->furnitureBD = paintedSheet(64, 64, kFurniture);
    game_->clothBD = paintedSheet(64, 64, kCloth);
    game_->itemBD = paintedSheet(1008, 1008, kItem);
    game_->itemBD->fillRect({0, 0, 72, 72}, 0x00000000);  // record 0: the empty icon
    // Only the 8 x 8 size matters here: a hit overwrites the corner with the record's own and
    // keeps the width and height.
    game_->frameRect = {0, 0, 8, 8};
  }

  // The slot shows the w x h region of sheet `tag` at (sx, sy) and, beyond
  // it, what it showed before.
  static void expectRegion(const Picture& slot, int tag, int sx, int sy, int w, int h) {
    for (int y = 0; y < slot.height(); ++y)
      for (int x = 0; x < slot.width(); ++x) {
        // Both limits must hold for a pixel to count as copied. With w = 12 and h = 8 in a 16 x 16
        // slot, (11, 7) must come from the sheet while (12, 0) and (0, 8) must still be kOld. The
        // ASSERT leaves this helper at the first wrong pixel, but the calling test goes on.
        const std::uint32_t want = (x < w && y < h) ? sheetPixel(sx + x, sy + y, tag) : kOld;
        ASSERT_EQ(slot.getPixel(x, y), want) << "at " << x << "," << y;
      }
  }
  // With w and h at 0 no pixel lies inside the region, so the tag and corner passed here are never
  // used.
  static void expectUntouched(const Picture& slot) { expectRegion(slot, 0, 0, 0, 0, 0); }
};

struct FrameCase {
  int slot;
  const char* id;
  int tag;  // sheet expected, kNothing for no copy
  // Corner of the expected region on the sheet; not read in rows whose tag is kNothing.
  int sx, sy;
};

class ShowFrameSheets : public SpriteLookupTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(ShowFrameSheets, CopiesFromTheSheetOfTheSlotAndBitmap) {
  const FrameCase c = GetParam();
  auto picture = slot(c.slot, 8, 8);
  game_->showFrame(c.slot, c.id);
  if (c.tag == kNothing) {
    expectUntouched(*picture);
  } else {
    expectRegion(*picture, c.tag, c.sx, c.sy, 8, 8);
    // After a hit frameRect holds the record's corner with the size it had before the call.
    EXPECT_EQ(game_->frameRect, (Rect{c.sx, c.sy, 8, 8}));
  }
}

// The same bitmap id can give a different sheet in another slot: "logo" comes from the ad sheet in
// slot 1, from the animation sheet in slot 20, and from nowhere in slot 2. "hP1Sub1" moves from
// the help sheet to the animation sheet between slots 3 and 5. Slots 0, 21 and 31 refuse "pIcon",
// which slot 1 accepts.
INSTANTIATE_TEST_SUITE_P(
    Table, ShowFrameSheets,
    ::testing::Values(FrameCase{1, "pIcon", kAnimation, 8, 16}, FrameCase{1, "logo", kAd, 2, 4},
                      FrameCase{2, "logo", kNothing, 0, 0}, FrameCase{1, "noteR", kDocument, 12, 10},
                      FrameCase{2, "noteR", kDocument, 12, 10}, FrameCase{3, "noteR", kNothing, 0, 0},
                      FrameCase{1, "hP1Sub1", kHelp1, 0, 8}, FrameCase{3, "hP1Sub1", kHelp1, 0, 8},
                      FrameCase{4, "hP1Sub2", kHelp2, 8, 8}, FrameCase{5, "hP1Sub1", kAnimation, 0, 8},
                      FrameCase{20, "logo", kAnimation, 2, 4}, FrameCase{1, "p50", kNothing, 0, 0},
                      FrameCase{4, "p50", kNothing, 0, 0}, FrameCase{6, "p50", kAnimation, 24, 0},
                      FrameCase{0, "pIcon", kNothing, 0, 0}, FrameCase{21, "pIcon", kNothing, 0, 0},
                      FrameCase{31, "pIcon", kNothing, 0, 0}, FrameCase{5, "pDup", kAnimation, 0, 0},
                      FrameCase{5, "pPadded", kAnimation, 20, 12}));

TEST_F(SpriteLookupTest, AMissingIdCopiesNothingAndLeavesTheRectangle) {
  auto picture = slot(1, 8, 8);
  // A corner other than (0, 0) makes a reset of the rectangle visible. "picon" and "PIcon" must
  // miss although "pIcon" exists, so ids are matched by case.
  game_->frameRect = {3, 5, 8, 8};
  for (const char* id : {"pNothing", "picon", "PIcon", ""}) {
    game_->showFrame(1, id);
    expectUntouched(*picture);
    EXPECT_EQ(game_->frameRect, (Rect{3, 5, 8, 8})) << id;
  }
}

TEST_F(SpriteLookupTest, BeforeTheListHasLoadedEveryLookupMisses) {
  auto picture = slot(5, 8, 8);
  // totalLayout bounds the search. Slot 5 with "pIcon" is a hit in another test, so the miss here
  // comes from this count alone.
  game_->totalLayout = 0;
  game_->showFrame(5, "pIcon");
  expectUntouched(*picture);
}

TEST_F(SpriteLookupTest, ALargerRectangleFillsTheSlotWithItsTopLeft) {
  // The dashboard's cursor icon: an 80 x 80 region into a 64 x 64 slot.
  game_->animationBD = paintedSheet(128, 128, kAnimation);
  // The region runs from (8, 16) to (88, 96), inside the 128 x 128 sheet, so the slot's own size
  // is the only limit. On the 64 x 64 sheet from SetUp the copy would end after 56 x 48.
  auto picture = slot(11, 64, 64);
  game_->frameRect = {0, 0, 80, 80};
  game_->showFrame(11, "pIcon");
  expectRegion(*picture, kAnimation, 8, 16, 64, 64);
}

TEST_F(SpriteLookupTest, WhatLiesBeyondTheSheetsEdgeIsCutOff) {
  game_->animationBD = paintedSheet(20, 24, kAnimation);
  auto picture = slot(5, 16, 16);
  game_->frameRect = {0, 0, 16, 16};
  game_->showFrame(5, "pIcon");  // corner (8, 16): 12 x 8 of the sheet remain
  // Columns 12 to 15 and rows 8 to 15 of the slot have no source pixel and must keep their old
  // fill.
  expectRegion(*picture, kAnimation, 8, 16, 12, 8);
}

TEST_F(SpriteLookupTest, ACopyReplacesPixelsAlphaIncluded) {
  auto picture = slot(3, 72, 72);
  game_->itemRect = {0, 0, 72, 72};
  // Record 0's region was filled with fully transparent pixels in SetUp. A blending copy would
  // leave the old fill showing, so zeros in the slot prove that the pixels are replaced.
  game_->showItemFrame(3, 0);  // record 0 clears the slot to the empty icon
  for (int y = 0; y < 72; y += 7)
    for (int x = 0; x < 72; x += 7) ASSERT_EQ(picture->getPixel(x, y), 0u) << x << "," << y;
}

TEST_F(SpriteLookupTest, DamagedCornersCopyNothing) {
  auto picture = slot(5, 8, 8);
  game_->frameRect = {3, 5, 8, 8};
  for (const char* id : {"pBadX", "pNegative", "pHuge", "pNoCorner"}) {
    game_->showFrame(5, id);
    expectUntouched(*picture);
    // Checked after each id, so that a corner taken over only in part, say x without y, would
    // show.
    EXPECT_EQ(game_->frameRect, (Rect{3, 5, 8, 8})) << id;
  }
}

TEST_F(SpriteLookupTest, SlotsThatDoNotExistAreRefusedSafely) {
  auto picture = slot(1, 8, 8);
  // -1 and 32 are the nearest numbers outside the slots 0 to 31; 1000 is far beyond them.
  for (int bad : {-1, 32, 1000}) {
    game_->showFrame(bad, "pIcon");
    game_->showItemFrame(bad, 1);
    game_->showUnlockFrame(bad, "uTVSet1");
    game_->showClothFrame(bad, "cM1Casual");
    game_->createFrameSlot(bad, 8, 8);
    game_->removeFrameSlot(bad);
  }
  game_->showFrame(7, "pIcon");  // slot 7 was never made
  expectUntouched(*picture);
  // A lookup must not create the slot it fails to find.
  EXPECT_FALSE(game_->frameBD[7]);
}

TEST_F(SpriteLookupTest, AMissingSheetCopiesNothing) {
  auto picture = slot(1, 8, 8);
  // "logo" in slot 1 and "vSFC" both read this sheet in other tests, so each call now meets an
  // empty pointer.
  game_->adBD.reset();
  game_->showFrame(1, "logo");
  game_->showVoucher("vSFC");
  expectUntouched(*picture);
}

TEST_F(SpriteLookupTest, ItemIconsByCodeOnTheItemGrid) {
  struct Case {
    int slot, code, sx, sy;
  };
  // 200 is the stove's marker; 175 stands twice and the first one counts.
  for (const Case c : {Case{15, 200, 0, 288}, Case{1, 1, 72, 0}, Case{31, 176, 144, 216}, Case{4, 175, 216, 216}}) {
    auto picture = slot(c.slot, 72, 72);
    game_->itemRect = {0, 0, 72, 72};
    game_->showItemFrame(c.slot, c.code);
    // Corners lie on the 72-pixel grid: (144, 216) is column 2, row 3, which is icon 3 * 14 + 2 =
    // 44 counted from 0.
    expectRegion(*picture, kItem, c.sx, c.sy, 72, 72);
  }
  auto picture = slot(2, 72, 72);
  game_->showItemFrame(2, 999);  // not in the list
  game_->showItemFrame(0, 1);    // slot 0 holds faces, never items
  expectUntouched(*picture);
  expectUntouched(*slot(0, 72, 72));
}

TEST_F(SpriteLookupTest, UnlockFramesResumeFromFastIndex) {
  game_->unlockRect = {0, 0, 8, 8};
  auto first = slot(1, 8, 8);
  auto second = slot(2, 8, 8);
  auto third = slot(3, 8, 8);
  game_->fastIndex = 0;
  game_->showUnlockFrame(1, "uTVSet1");
  expectRegion(*first, kFurniture, 4, 2, 8, 8);
  EXPECT_EQ(game_->fastIndex, 9);  // the hit's own index
  // The lookup leaves fastIndex on the record it found, so the caller steps past it: 9 becomes 10,
  // where "uBed1" is found, and then 11.
  ++game_->fastIndex;
  game_->showUnlockFrame(2, "uBed1");
  expectRegion(*second, kFurniture, 14, 6, 8, 8);
  EXPECT_EQ(game_->fastIndex, 10);
  ++game_->fastIndex;
  game_->showUnlockFrame(3, "uDesk1");  // stands before the resume point
  expectUntouched(*third);
  // A miss leaves the resume point where it was.
  EXPECT_EQ(game_->fastIndex, 11);
}

TEST_F(SpriteLookupTest, EachLookupServesOnlyItsOwnSlots) {
  game_->unlockRect = game_->clothRect = game_->voucherRect = {0, 0, 8, 8};
  struct Case {
    const char* lookup;
    int lastSlot;
  };
  for (const Case c : {Case{"unlock", 6}, Case{"cloth", 4}}) {
    for (int n = 0; n <= 8; ++n) {
      auto picture = slot(n, 8, 8);
      // Each unlock search starts at the first record, so a miss can only come from the slot
      // number.
      game_->fastIndex = 0;
      if (std::string(c.lookup) == "unlock")
        game_->showUnlockFrame(n, "uTVSet1");
      else
        game_->showClothFrame(n, "cM1Casual");
      const bool served = n >= 1 && n <= c.lastSlot;
      // One pixel is enough here, since the question is only whether anything was copied. Slot 0
      // and the slots just past lastSlot must stay as they were.
      EXPECT_EQ(picture->getPixel(0, 0) != kOld, served) << c.lookup << " slot " << n;
    }
  }
  auto voucher = slot(1, 8, 8);
  game_->showVoucher("vSFC");
  expectRegion(*voucher, kAd, 6, 20, 8, 8);
  // A new picture takes over slot 1, so the pixels of the voucher just shown cannot be mistaken
  // for a copy.
  auto unchanged = slot(1, 8, 8);
  game_->showVoucher("vNothing");
  expectUntouched(*unchanged);
}

TEST_F(SpriteLookupTest, ClothFramesComeFromTheWardrobeSheet) {
  game_->clothRect = {0, 0, 8, 8};
  auto picture = slot(4, 8, 8);
  game_->showClothFrame(4, "cM1Casual");
  expectRegion(*picture, kCloth, 9, 3, 8, 8);
}

TEST_F(SpriteLookupTest, SlotsAreMadeWrappedAndFreed) {
  auto holder = std::make_shared<DisplayObject>();
  game_->createFrameSlot(3, 40, 80, holder.get());
  ASSERT_TRUE(game_->frameBD[3]);
  ASSERT_TRUE(game_->frameBitmap[3]);
  EXPECT_EQ(game_->frameBD[3]->width(), 40);
  EXPECT_EQ(game_->frameBD[3]->height(), 80);
  EXPECT_TRUE(game_->frameBD[3]->transparent());
  // The last pixel of the 40 x 80 picture: a new slot starts out fully transparent.
  EXPECT_EQ(game_->frameBD[3]->getPixel(39, 79), 0u);
  // The bitmap shares the slot's picture, so what a lookup copies into frameBD is what the bitmap
  // shows.
  EXPECT_EQ(game_->frameBitmap[3]->picture, game_->frameBD[3]);
  EXPECT_EQ(game_->frameBitmap[3]->smoothing, !SVGainwright::mobileVersion);
  EXPECT_EQ(holder->numChildren(), 1);

  // Taking a slot still held replaces it, holder and all.
  const auto old = game_->frameBitmap[3];
  game_->createFrameSlot(3, 10, 10, holder.get());
  EXPECT_NE(game_->frameBitmap[3], old);
  // Still one child: the old bitmap was taken off the holder when the new one was added.
  EXPECT_EQ(holder->numChildren(), 1);

  game_->removeFrameSlot(3);
  EXPECT_FALSE(game_->frameBD[3]);
  EXPECT_FALSE(game_->frameBitmap[3]);
  EXPECT_EQ(holder->numChildren(), 0);

  // A zero, a negative and an oversized dimension are each refused, and the slot stays empty.
  for (const Point size : {Point{0, 10}, Point{10, -1}, Point{100000, 10}}) {
    game_->createFrameSlot(4, size.x, size.y);
    EXPECT_FALSE(game_->frameBD[4]) << size.x << " x " << size.y;
  }
}

}  // namespace
}  // namespace sv::sprite_test
