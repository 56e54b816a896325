/*
 * Renders small trees into a Picture and checks single pixels for placement, alpha, colour
 * transforms, bitmap scaling, borders and corners. Tree tests go through draw(), whose canvas
 * starts opaque black, so an untouched pixel reads as kBlack. Where blending or filtering makes
 * the last bit a matter of rounding, expectNear allows one level per channel. Whole frames go
 * through Stage::renderFrame, partly into pictures that already hold other content, since that is
 * where old pixels could survive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/display/DisplayTestUtil.h"
#include "platform/display/Stage.h"

namespace sv {
namespace {

using test::makeClip;
using test::makeShape;
using test::solidPicture;

constexpr std::uint32_t kBlack = 0xff000000;
constexpr std::uint32_t kWhite = 0xffffffff;

// Renders `root` into an opaque black canvas.
Picture draw(const DisplayObject& root, int w = 64, int h = 64) {
  Picture canvas(w, h, false, kBlack);
  // Zero offset, a default transform and full alpha draw the root as if it had no parent. Its own
  // position, alpha and transform still apply.
  root.render(canvas, 0, 0, ColorTransform{}, 1.f);
  return canvas;
}

void expectNear(std::uint32_t actual, std::uint32_t expected, int tolerance, const std::string& where) {
  // Channels are compared one at a time, alpha included, so the tolerance counts levels out of 255
  // in each.
  for (int shift : {24, 16, 8, 0}) {
    const int a = static_cast<int>((actual >> shift) & 0xff), e = static_cast<int>((expected >> shift) & 0xff);
    EXPECT_LE(std::abs(a - e), tolerance) << where << std::hex << ": got 0x" << actual << " want 0x" << expected;
  }
}

TEST(Render, ChildrenDrawInOrderAtRoundedPositions) {
  // Red lands at 2 + 10.6 = 12.6, rounded to 13, and covers columns 13 to 16. Green lands at 2 +
  // 13.4 = 15.4, rounded to 15, and covers 15 to 18, so it hides red in the columns they share.
  auto root = makeClip("root", 2, 1);
  root->addChild(makeShape("red", 10.6, 0, 4, 4, 0xffff0000));
  root->addChild(makeShape("green", 13.4, 0, 4, 4, 0xff00ff00));  // on top of red's last column
  const Picture p = draw(*root);
  EXPECT_EQ(p.getPixel(12, 1), kBlack);
  EXPECT_EQ(p.getPixel(13, 1), 0xffff0000u);
  EXPECT_EQ(p.getPixel(15, 1), 0xff00ff00u);
  EXPECT_EQ(p.getPixel(18, 1), 0xff00ff00u);
  EXPECT_EQ(p.getPixel(19, 1), kBlack);
  EXPECT_EQ(p.getPixel(15, 0), kBlack);  // the root's y moves everything down one
}

TEST(Render, AlphaMultipliesDownTheTree) {
  struct Case {
    double parent, child;
    std::uint32_t expected;
  };
  // White over black shows the product of the alphas as grey: 0.5 * 0.5 * 255 = 63.75, which is
  // 0x40 after rounding.
  for (const Case& k : {Case{1.0, 1.0, 0xffffffff}, Case{0.5, 1.0, 0xff808080}, Case{0.5, 0.5, 0xff404040},
                        Case{1.0, 0.0, kBlack}, Case{0.0, 1.0, kBlack}}) {
    auto parent = makeClip("parent");
    parent->alpha = k.parent;
    auto shape = makeShape("s", 0, 0, 8, 8, kWhite);
    shape->alpha = k.child;
    parent->addChild(shape);
    expectNear(draw(*parent).getPixel(4, 4), k.expected, 1,
               "alpha " + std::to_string(k.parent) + "*" + std::to_string(k.child));
  }
}

TEST(Render, InvisibleObjectsAndTheirSubtreesAreSkipped) {
  auto root = makeClip("root");
  auto hidden = makeShape("hidden", 0, 0, 10, 10, kWhite);
  hidden->visible = false;
  // This child is visible itself and lies outside its parent's box, so a black pixel at 25,5 shows
  // that the parent's flag stops the whole subtree.
  hidden->addChild(makeShape("child", 20, 0, 10, 10, kWhite));
  root->addChild(hidden);
  root->addChild(makeShape("shown", 40, 0, 10, 10, 0xff0000ff));
  const Picture p = draw(*root);
  EXPECT_EQ(p.getPixel(5, 5), kBlack);
  EXPECT_EQ(p.getPixel(25, 5), kBlack);
  EXPECT_EQ(p.getPixel(45, 5), 0xff0000ffu);
}

TEST(Render, ParentOffsetLightsAChildBitmap) {
  auto parent = makeClip("parent", 4, 4);
  // The clip draws nothing of its own, so the offset shows only if it is handed down: red becomes
  // 16 + 50 = 66.
  parent->setColorTransform(ColorTransform::offset(50, 50, 50));
  parent->addChild(std::make_shared<Bitmap>(solidPicture(8, 8, 0xff102030)));
  const Picture p = draw(*parent);
  EXPECT_EQ(p.getPixel(6, 6), argb(255, 0x10 + 50, 0x20 + 50, 0x30 + 50));
  EXPECT_EQ(p.getPixel(2, 2), kBlack);  // the background is not a child
}

TEST(Render, TransformsConcatenateParentOverChild) {
  // The child's +100 applies first, then the parent's halving: (100+100)/2.
  auto parent = makeClip("parent");
  // In the opposite order red would be 100 * 0.5 + 100 = 150, far outside the tolerance.
  parent->setColorTransform(ColorTransform::multiply(0.5f, 1, 1));
  auto child = std::make_shared<Bitmap>(solidPicture(4, 4, argb(255, 100, 0, 0)));
  child->setColorTransform(ColorTransform::offset(100, 0, 0));
  parent->addChild(child);
  expectNear(draw(*parent).getPixel(1, 1), argb(255, 100, 0, 0), 1, "concat");
}

TEST(Render, ColourTransformIsHeldByValue) {
  auto bmp = std::make_shared<Bitmap>(solidPicture(4, 4, argb(255, 10, 10, 10)));
  ColorTransform ct = ColorTransform::offset(50, 0, 0);
  bmp->setColorTransform(ct);
  // If the bitmap followed these later edits, red and green would both come out as 10 + 200 = 210.
  ct.redOffset = 200;
  ct.greenOffset = 200;
  EXPECT_EQ(draw(*bmp).getPixel(1, 1), argb(255, 60, 10, 10));
}

TEST(Render, ScaledBitmapNearestOrBilinear) {
  // A 2 x 1 picture, black then white, stretched to 8 x 2.
  auto pic = std::make_shared<Picture>(2, 1, true);
  pic->setPixel(0, 0, kBlack);
  pic->setPixel(1, 0, kWhite);
  auto bmp = std::make_shared<Bitmap>(pic);
  bmp->scaleX = 4;
  bmp->scaleY = 2;
  EXPECT_EQ(bmp->ownBounds(), (Rect{0, 0, 8, 2}));

  const Picture nearest = draw(*bmp);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(nearest.getPixel(x, 1), x < 4 ? kBlack : kWhite) << "nearest x=" << x;
  EXPECT_EQ(nearest.getPixel(0, 2), kBlack);  // two rows only
  EXPECT_EQ(nearest.getPixel(8, 0), kBlack);

  bmp->smoothing = true;
  const Picture smooth = draw(*bmp);
  // Pixel centres at (x + 0.5) / 4 source pixels; the edges hold their colour.
  const int expected[8] = {0, 0, 32, 96, 159, 223, 255, 255};
  // For x = 3 the source position is 3.5 / 4 = 0.875, which is 0.375 past the first pixel's
  // centre, and 0.375 * 255 gives 96. Positions before the first centre or after the last are
  // clamped, so both ends stay flat.
  for (int x = 0; x < 8; ++x) {
    const auto v = static_cast<std::uint32_t>(expected[x]);
    expectNear(smooth.getPixel(x, 0), argb(255, v, v, v), 1, "bilinear x=" + std::to_string(x));
  }
}

TEST(Render, BilinearDoesNotBleedTheColourOfTransparentPixels) {
  auto pic = std::make_shared<Picture>(2, 1, true);
  // Averaging the channels without weighting them by alpha would bring this red into the middle
  // columns. The canvas has no red either, so any red that is read comes from here.
  pic->setPixel(0, 0, 0x00ff0000);  // invisible red
  pic->setPixel(1, 0, 0xff0000ff);
  auto bmp = std::make_shared<Bitmap>(pic);
  bmp->smoothing = true;
  bmp->scaleX = 4;
  const Picture p = draw(*bmp);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(redOf(p.getPixel(x, 0)), 0u) << x;
  // Keeps the test from passing on an empty canvas: at x = 3 the blue pixel already has a weight
  // of 0.375.
  EXPECT_GT(blueOf(p.getPixel(3, 0)), 0u);
}

TEST(Render, BitmapWithoutAPictureOrWithABadScaleDrawsNothing) {
  auto empty = std::make_shared<Bitmap>();
  EXPECT_EQ(draw(*empty).getPixel(0, 0), kBlack);
  auto bad = std::make_shared<Bitmap>(solidPicture(4, 4, kWhite));
  // NaN makes every ordered comparison false, so a check such as scale <= 0 does not catch it.
  bad->scaleX = std::nan("");
  EXPECT_EQ(draw(*bad).getPixel(0, 0), kBlack);
  EXPECT_TRUE(bad->ownBounds().empty());
}

TEST(Render, ShapeBorderAndRoundedCorners) {
  auto box = makeShape("box", 0, 0, 20, 20, 0xffff0000);
  box->borderColor = 0xff0000ff;
  // The border lies inside the box: it takes columns 0 and 1, and the fill starts at column 2.
  box->borderWidth = 2;
  const Picture square = draw(*box);
  EXPECT_EQ(square.getPixel(0, 10), 0xff0000ffu);
  EXPECT_EQ(square.getPixel(1, 10), 0xff0000ffu);
  EXPECT_EQ(square.getPixel(2, 10), 0xffff0000u);
  EXPECT_EQ(square.getPixel(10, 19), 0xff0000ffu);
  EXPECT_EQ(square.getPixel(0, 0), 0xff0000ffu);  // square corners are full

  auto round = makeShape("round", 0, 0, 20, 20, kWhite);
  // The corner takes columns 0 to 7, so 8,0 is the first pixel of the straight edge. The centre of
  // pixel 2,2 is about 7.8 from the arc's centre at 8,8, so the curve of radius 8 crosses that
  // pixel.
  round->cornerRadius = 8;
  const Picture r = draw(*round);
  EXPECT_EQ(r.getPixel(0, 0), kBlack);
  EXPECT_EQ(r.getPixel(8, 0), kWhite);  // straight edge is crisp
  EXPECT_EQ(r.getPixel(10, 10), kWhite);
  const std::uint32_t arc = redOf(r.getPixel(2, 2));  // on the curve: partly covered
  EXPECT_GT(arc, 0u);
  EXPECT_LT(arc, 255u);
  EXPECT_EQ(r.getPixel(19, 19), kBlack);  // every corner is rounded
}

TEST(Render, ShapeHonoursAlphaTransformAndTranslucentFill) {
  auto s = makeShape("s", 0, 0, 10, 10, 0x80ffffff);
  expectNear(draw(*s).getPixel(5, 5), 0xff808080, 1, "half-transparent fill");
  s->fillColor = kWhite;
  // Keeps only the red of the white fill; half alpha over black then brings it to about 0x80.
  s->setColorTransform(ColorTransform::multiply(1, 0, 0));
  s->alpha = 0.5;
  expectNear(draw(*s).getPixel(5, 5), 0xff800000, 1, "tinted and faded");
}

TEST(Render, ShapesPartlyOffTheTargetAreClipped) {
  // Covers x from -5 to 5 and y from 60 to 70, of which columns 0 to 4 and rows 60 to 63 are on
  // the canvas.
  auto s = makeShape("s", -5, 60, 10, 10, kWhite);
  const Picture p = draw(*s);
  EXPECT_EQ(p.getPixel(0, 63), kWhite);
  EXPECT_EQ(p.getPixel(4, 60), kWhite);
  EXPECT_EQ(p.getPixel(5, 60), kBlack);
}

TEST(StageFrame, RecreatesAWrongFrameAndStaysOpaque) {
  Stage stage;
  stage.addChild(makeShape("glass", 100, 100, 50, 50, 0x40ffffff));
  // Starts on the last pixel and hangs over both edges, so it tests clipping and the final row and
  // column together.
  stage.addChild(makeShape("corner", Stage::kWidth - 1, Stage::kHeight - 1, 5, 5, 0xff00ff00));
  // The first picture has the wrong size, the second the right size but an alpha channel. The loop
  // variable is a copy, which renderFrame is free to replace.
  for (Picture frame : {Picture(10, 10, true), Picture(Stage::kWidth, Stage::kHeight, true)}) {
    stage.renderFrame(frame, 0x00203040);  // the background's alpha is forced to 255
    ASSERT_EQ(frame.width(), Stage::kWidth);
    ASSERT_EQ(frame.height(), Stage::kHeight);
    EXPECT_FALSE(frame.transparent());
    EXPECT_EQ(frame.getPixel(0, 0), 0xff203040u);
    EXPECT_EQ(frame.getPixel(Stage::kWidth - 1, Stage::kHeight - 1), 0xff00ff00u);
    // Alpha 0x40 moves each channel about a quarter of the way to white: for red, 64 / 255 * (255
    // - 32) = 56.
    expectNear(frame.getPixel(120, 120), argb(255, 0x20 + 56, 0x30 + 52, 0x40 + 48), 1, "glass");
    // Gathered into one flag, so a bad frame gives one failure and not one for each pixel.
    bool allOpaque = true;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) allOpaque &= alphaOf(frame.getPixel(x, y)) == 255;
    EXPECT_TRUE(allOpaque);
  }
}

TEST(StageFrame, FillsWithTheBackgroundEveryFrame) {
  Stage stage;
  auto moving = makeShape("moving", 0, 0, 10, 10, kWhite);
  stage.addChild(moving);
  Picture frame;
  stage.renderFrame(frame);
  // The same picture is used again, so the white left at 5,5 by the first frame must be covered by
  // the new background.
  moving->x = 100;
  stage.renderFrame(frame, 0xff112233);
  EXPECT_EQ(frame.getPixel(5, 5), 0xff112233u);
  EXPECT_EQ(frame.getPixel(105, 5), kWhite);
}


// A frame is drawn into the picture of the last one. Where the bottom child
// is an opaque picture over the whole stage the clearing is left out, so the
// cases round that one must still show nothing of the last frame.
struct StaleFrameCase {
  const char* name;
  bool opaque;  // the bottom picture is an opaque one
  int width, height;
  double x, y, alpha, scale;
  bool colourTransform;
};

TEST(Render, NothingOfTheLastFrameShowsThroughTheNext) {
  // Moved by -100,-150 the picture still reaches 1308,746, while a shift of 3 to the right bares
  // columns 0 to 2. Size and place are not enough to skip the clearing: half alpha, a fading
  // transform or a picture with an alpha channel also lets the background through.
  const StaleFrameCase cases[] = {
      {"OpaqueOverTheWholeStage", true, 1408, 896, 0, 0, 1, 1, false},
      {"OpaqueMovedUpAndLeftStillCovering", true, 1408, 896, -100, -150, 1, 1, false},
      {"OpaqueMovedDown", true, 1408, 896, 0, 80, 1, 1, false},
      {"OpaqueMovedRight", true, 1408, 896, 3, 0, 1, 1, false},
      {"OpaqueTooSmall", true, 1279, 720, 0, 0, 1, 1, false},
      {"OpaqueHalfSeen", true, 1408, 896, 0, 0, 0.5, 1, false},
      {"OpaqueScaledDown", true, 1408, 896, 0, 0, 1, 0.5, false},
      {"OpaqueFadedByItsColourTransform", true, 1408, 896, 0, 0, 1, 1, true},
      {"TransparentOverTheWholeStage", false, 1408, 896, 0, 0, 1, 1, false},
  };
  for (const StaleFrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    Stage stage;
    auto picture = std::make_shared<Picture>(c.width, c.height, !c.opaque, 0xff336699);
    // One translucent pixel in an otherwise solid picture: looking at a few sample pixels would
    // miss it, so the picture's transparent flag has to decide.
    if (!c.opaque) picture->setPixel(640, 360, 0x40ff0000);  // partly clear
    auto bottom = std::make_shared<Bitmap>(picture);
    bottom->x = c.x;
    bottom->y = c.y;
    bottom->alpha = c.alpha;
    bottom->scaleX = bottom->scaleY = c.scale;
    if (c.colourTransform) {
      ColorTransform fade;
      fade.alphaMultiplier = 0.5f;
      bottom->setColorTransform(fade);
    }
    stage.addChild(bottom);
    // Being half clear, the panel mixes in whatever lies beneath it, so a leftover there would
    // show as well.
    stage.addChild(makeShape("panel", 10, 10, 50, 20, 0x80ffffff));
    Picture fresh;
    stage.renderFrame(fresh, 0xff102030);
    // Already opaque and of stage size, so it can be drawn into as it is. The loud fill makes any
    // pixel that is not repainted differ from the fresh frame.
    Picture stale(Stage::kWidth, Stage::kHeight, false, 0xffff00ff);
    stage.renderFrame(stale, 0xff102030);
    int differ = 0;
    for (int y = 0; y < Stage::kHeight; ++y)
      for (int x = 0; x < Stage::kWidth; ++x) differ += fresh.getPixel(x, y) != stale.getPixel(x, y);
    EXPECT_EQ(differ, 0);
    // Two equal frames could both be wrong, so this also looks at one point directly. In the
    // half-scale case, where the picture ends at row 448, the point shows the background.
    EXPECT_NE(fresh.getPixel(640, 700), 0xffff00ffu);
  }
}

}  // namespace
}  // namespace sv
