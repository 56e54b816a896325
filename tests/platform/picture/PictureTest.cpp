/*
 * Checks the pixel rules of Picture by building small pictures, running one operation and
 * comparing the result with a fixed value or with a slow reference worked out in the test. Two
 * rules run through it: an opaque picture holds alpha 255 whatever is written to it, and clipping
 * a rectangle never moves the pixels that remain. Random input comes from fixed seeds, so a
 * failure repeats. Tests that pass bad input use a fixture that silences the log, and look for the
 * message through a log::Capture that lives while the call runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/picture/Picture.h"

namespace sv {
namespace {

// Scales by 2^32 so that all 32 bits vary, alpha included. next() has to stay below 1, or the cast
// would get a value that does not fit.
std::uint32_t randomPixel(Random& rng) { return static_cast<std::uint32_t>(rng.next() * 4294967296.0); }

Picture randomPicture(int w, int h, bool transparent, std::uint64_t seed) {
  Random rng(seed);
  Picture p(w, h, transparent);
  // With transparent false the random alpha bytes are lost, because setPixel forces 255. The
  // colours are the same as in a transparent picture of the same seed and size.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.setPixel(x, y, randomPixel(rng));
  return p;
}

// Each pixel says where it came from, so a misplaced copy shows.
Picture labelled(int w, int h, std::uint32_t alpha = 255) {
  // x and y take one 8-bit channel each, so labels are unique only while both sides are at most
  // 256.
  Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p.setPixel(x, y, argb(alpha, static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 7));
  return p;
}

// Bad input logs a line; keep those off the test output.
class BadPictureInput : public ::testing::Test {
 protected:
  // The switch outlives a single test, so TearDown has to turn it back or later tests would run
  // with a silent log. A Capture must still receive lines while the log is quiet, since the tests
  // on this fixture use both at once.
  void SetUp() override { log::setQuiet(true); }
  void TearDown() override { log::setQuiet(false); }
};

// ---- construction and single pixels ----

TEST(PictureBasics, OpaquePictureForcesAlphaTransparentKeepsFill) {
  const Picture opaque(3, 2, false, 0x12345678);
  const Picture clear(3, 2, true, 0x12345678);
  // Only the top byte differs: 0x12345678 becomes 0xFF345678 in the opaque picture and is stored
  // unchanged in the transparent one.
  EXPECT_EQ(opaque.getPixel(2, 1), 0xFF345678u);
  EXPECT_EQ(clear.getPixel(2, 1), 0x12345678u);
  EXPECT_FALSE(opaque.transparent());
  EXPECT_EQ(opaque.bounds(), (Rect{0, 0, 3, 2}));
}

TEST(PictureBasics, SetPixelOnOpaquePictureKeepsAlpha255) {
  Picture p(2, 2, false);
  p.setPixel(1, 1, 0x00ABCDEF);
  EXPECT_EQ(p.getPixel(1, 1), 0xFFABCDEFu);
}

TEST(PictureBasics, OutOfRangePixelAccessIsHarmless) {
  Picture p(4, 3, true, 0x11111111);
  // One step past each of the four edges, then the ends of the int range with a valid y, so that x
  // alone has to be rejected.
  const Point outside[] = {
      {-1, 0}, {0, -1}, {4, 0}, {0, 3}, {std::numeric_limits<int>::min(), 0}, {std::numeric_limits<int>::max(), 2}};
  for (Point at : outside) {
    p.setPixel(at.x, at.y, 0xFFFFFFFF);
    EXPECT_EQ(p.getPixel(at.x, at.y), 0u) << at.x << "," << at.y;
  }
  // A write that skipped the range check could land in another row instead of crashing: in rows of
  // 4, (4, 0) has index 4, which is pixel (0, 1). Hence the look at the whole picture.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(p.getPixel(x, y), 0x11111111u);
}

TEST_F(BadPictureInput, UnreasonableSizesMakeAnEmptyPictureAndLog) {
  // The last case has sides far below 100000, but its area is 268,435,456 pixels, or 1 GiB at four
  // bytes each.
  const struct { int w, h; } cases[] = {{-1, 5}, {5, -1}, {100000, 1}, {1, 100000}, {16384, 16384}};
  for (const auto& c : cases) {
    // A new Capture per case, so that a line logged for an earlier size cannot satisfy the check
    // for a later one.
    log::Capture capture;
    const Picture p(c.w, c.h);
    EXPECT_TRUE(p.disposed()) << c.w << "x" << c.h;
    EXPECT_EQ(p.width(), 0);
    EXPECT_TRUE(capture.contains("Picture")) << c.w << "x" << c.h;
  }
}

TEST(PictureBasics, DisposeFreesAndLaterCallsAreHarmless) {
  Picture p(8, 8, true, 0xFF00FF00);
  p.dispose();
  EXPECT_TRUE(p.disposed());
  EXPECT_EQ(p.width(), 0);
  EXPECT_EQ(p.height(), 0);
  p.fill(0xFFFFFFFF);
  p.setPixel(0, 0, 1);
  EXPECT_EQ(p.getPixel(0, 0), 0u);
  Picture target(2, 2, true, 0x01020304);
  // A disposed picture as source counts as empty: its size is 0x0, so the 8x8 rectangle clips to
  // nothing and the target keeps its fill.
  target.copyPixels(p, {0, 0, 8, 8}, {0, 0});
  target.drawPixels(p, {0, 0, 8, 8}, {0, 0});
  EXPECT_EQ(target.getPixel(1, 1), 0x01020304u);
}

TEST(PictureFill, FillRectIsClippedAndOpaqueKeepsAlpha) {
  const struct {
    bool transparent;
    Rect region;
    std::uint32_t colour;
    std::uint32_t expected;
  } cases[] = {
      {true, {-2, -2, 4, 4}, 0x40112233, 0x40112233},
      {false, {-2, -2, 4, 4}, 0x40112233, 0xFF112233},
      {true, {1, 1, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}, 0x00FFFFFF, 0x00FFFFFF},
  };
  for (const auto& c : cases) {
    Picture p(4, 4, c.transparent, 0xFF000000);
    p.fillRect(c.region, c.colour);
    // From -2 with length 4 the region ends before 2, which leaves columns and rows 0 and 1. The
    // huge region starts at 1 and covers the other 3x3 pixels; its right edge, 1 plus the largest
    // int, does not fit an int, so clipping must not compute it in one.
    const Rect inside = c.region.x < 0 ? Rect{0, 0, 2, 2} : Rect{1, 1, 3, 3};
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        EXPECT_EQ(p.getPixel(x, y), inside.contains(x, y) ? c.expected : 0xFF000000u) << x << "," << y;
  }
}

// ---- copyPixels ----

TEST(CopyPixels, IntoTransparentReplacesEveryChannel) {
  Picture src(3, 1);
  src.setPixel(0, 0, 0x00000000);  // fully transparent: must clear the target
  src.setPixel(1, 0, 0x80FF0000);
  src.setPixel(2, 0, 0x00123456);  // colour under zero alpha is kept too
  // Opaque blue makes blending and replacing differ: blending the first source pixel would leave
  // the blue, while a copy has to store zero.
  Picture dst(3, 1, true, 0xFF0000FF);
  dst.copyPixels(src, src.bounds(), {0, 0});
  EXPECT_EQ(dst.getPixel(0, 0), 0x00000000u);
  EXPECT_EQ(dst.getPixel(1, 0), 0x80FF0000u);
  EXPECT_EQ(dst.getPixel(2, 0), 0x00123456u);
}

TEST(CopyPixels, IntoOpaqueBlendsBySourceAlpha) {
  Picture src(4, 1);
  src.setPixel(0, 0, 0x00FFFFFF);
  src.setPixel(1, 0, 0x80FF0000);
  src.setPixel(2, 0, 0xFF00FF00);
  src.setPixel(3, 0, 0x01FFFFFF);
  Picture dst(4, 1, false, 0xFF0000FF);
  dst.copyPixels(src, src.bounds(), {0, 0});
  EXPECT_EQ(dst.getPixel(0, 0), 0xFF0000FFu);  // invisible source leaves the canvas
  EXPECT_EQ(dst.getPixel(1, 0), 0xFF80007Fu);  // 255*128/255 and 255*127/255, rounded
  EXPECT_EQ(dst.getPixel(2, 0), 0xFF00FF00u);
  // At alpha 1 red and green rise from 0 to 255*1/255 = 1. Blue mixes 255 with 255 and has to stay
  // 255, so the two shares may not lose anything to rounding.
  EXPECT_EQ(dst.getPixel(3, 0), 0xFF0101FFu);
}

// Reference: target pixel t receives source pixel srcRect.xy + (t - dest)
// whenever that lies both inside srcRect and inside the source.
void expectCopied(const Picture& src, Rect r, Point dest, const Picture& result, std::uint32_t background) {
  // Compares exactly, so it suits only copies into a transparent target or sources with alpha 255.
  // The background must differ from every source pixel, or a missing copy would go unseen; the
  // labels have alpha 255 and the backgrounds used here either have another alpha or another blue.
  for (int y = 0; y < result.height(); ++y) {
    for (int x = 0; x < result.width(); ++x) {
      // 64-bit, because some cases sit at the ends of the int range.
      const long long sx = 0LL + r.x + x - dest.x, sy = 0LL + r.y + y - dest.y;
      const bool copied = sx >= r.x && sy >= r.y && sx < 0LL + r.x + r.w && sy < 0LL + r.y + r.h && sx >= 0 &&
                          sy >= 0 && sx < src.width() && sy < src.height();
      EXPECT_EQ(result.getPixel(x, y), copied ? src.getPixel(static_cast<int>(sx), static_cast<int>(sy)) : background)
          << "target " << x << "," << y << " rect " << r.x << "," << r.y << " " << r.w << "x" << r.h << " dest "
          << dest.x << "," << dest.y;
    }
  }
}

TEST(CopyPixels, ClipsAtSourceAndTargetEdges) {
  const Picture src = labelled(6, 5);
  // In the case with everything at once, target (x, y) reads source (x - 2, y - 1), so source (0,
  // 0) lands on (2, 1). The last two cases copy nothing: one starts beyond the source and its
  // right edge overflows an int, the other ends at column -1, left of the target.
  const struct {
    Rect r;
    Point dest;
  } cases[] = {
      {{0, 0, 6, 5}, {1, 1}},    // runs off the target's right and bottom
      {{-2, -1, 4, 4}, {0, 0}},  // starts before the source: lands shifted by (2, 1)
      {{-2, -1, 4, 4}, {3, 2}},
      {{2, 1, 3, 3}, {-2, -1}},      // lands before the target
      {{4, 3, 10, 10}, {0, 0}},      // runs off the source
      {{-3, -3, 20, 20}, {-1, -2}},  // everything at once
      {{1, 1, 2, 2}, {4, 0}},        // fully outside the target
      {{6, 0, 2, 2}, {0, 0}},        // fully outside the source
      {{1, 1, 0, 3}, {0, 0}},        // empty
      {{std::numeric_limits<int>::max() - 1, 0, 10, 10}, {0, 0}},
      {{0, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}, {std::numeric_limits<int>::min(), 0}},
  };
  for (const auto& c : cases) {
    Picture dst(4, 4, true, 0x0BADBEEF);
    dst.copyPixels(src, c.r, c.dest);
    expectCopied(src, c.r, c.dest, dst, 0x0BADBEEF);
  }
  // Full-width stripes between pictures of the same width.
  const Picture narrow = labelled(4, 6);
  // Here whole rows move between pictures with equal row length, which one block copy could serve,
  // so clipping of rows is checked on its own. In the last stripe source row 3 would land on row
  // -1, so rows 4 and 5 land on rows 0 and 1.
  for (const auto& [r, dest] : {std::pair{Rect{0, 2, 4, 3}, Point{0, 1}}, std::pair{Rect{0, -1, 4, 9}, Point{0, 0}},
                                std::pair{Rect{0, 3, 4, 3}, Point{0, -1}}}) {
    Picture dst(4, 4, true, 0x0BADBEEF);
    dst.copyPixels(narrow, r, dest);
    expectCopied(narrow, r, dest, dst, 0x0BADBEEF);
  }
}

TEST(CopyPixels, NegativeSourceStartShiftsTheLandingPoint) {
  const Picture src = labelled(4, 4);
  Picture dst(4, 4, true, 0);
  dst.copyPixels(src, {-1, -2, 3, 3}, {0, 0});
  // The target reads source (x - 1, y - 2). Clamping the negative start to 0 without moving the
  // landing point as well would put source (0, 0) on (0, 0) instead.
  EXPECT_EQ(dst.getPixel(1, 2), src.getPixel(0, 0));
  EXPECT_EQ(dst.getPixel(2, 2), src.getPixel(1, 0));
  EXPECT_EQ(dst.getPixel(0, 2), 0u);
  EXPECT_EQ(dst.getPixel(1, 1), 0u);
  EXPECT_EQ(dst.getPixel(1, 3), 0u);  // srcRect height 3 from -2 covers source row 0 only
}

TEST(CopyPixels, RectLargerThanTargetKeepsTopLeftPart) {
  const Picture src = labelled(8, 8);
  Picture dst(3, 2, true, 0);
  dst.copyPixels(src, src.bounds(), {0, 0});
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(dst.getPixel(x, y), src.getPixel(x, y));
}

TEST(CopyPixels, OverlappingCopyWithinOnePictureReadsTheOriginal) {
  // Both directions are needed, because a plain loop fails in only one of them. With shift (2, 0)
  // and rising x, pixel (3, 1) is overwritten from (1, 1) before it is read for (5, 1); with
  // negative shifts a falling loop has the same trouble.
  for (Point shift : {Point{1, 1}, Point{-1, -1}, Point{2, 0}, Point{0, -2}}) {
    Picture p = labelled(6, 6);
    const Picture original = p;
    p.copyPixels(p, {1, 1, 4, 4}, {1 + shift.x, 1 + shift.y});
    // The reference copies between two separate pictures, where no overlap exists. This relies on
    // a copied Picture having its own pixels.
    Picture expected = original;
    expected.copyPixels(original, {1, 1, 4, 4}, {1 + shift.x, 1 + shift.y});
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x) EXPECT_EQ(p.getPixel(x, y), expected.getPixel(x, y)) << shift.x << "," << shift.y;
  }
}

// ---- drawPixels ----

TEST(DrawPixels, CompositesSourceOver) {
  // For half over half, the alpha is 128 + 128*127/255 = 191.75, stored as 0xC0. Red is
  // 255*128/191.75 = 170, or 0xAA, and blue gets the remaining 85, or 0x55. For the factor times
  // source alpha, 0.5 becomes 128 and 128*128/255 rounds to 64, or 0x40.
  const struct {
    const char* name;
    bool transparentTarget;
    std::uint32_t src, dst;
    float alpha;
    std::uint32_t expected;
  } cases[] = {
      {"opaque source is stored", false, 0xFF123456, 0xFF0000FF, 1.f, 0xFF123456},
      {"invisible source is skipped", false, 0x00123456, 0xFF0000FF, 1.f, 0xFF0000FF},
      {"half source on opaque", false, 0x80FF0000, 0xFF0000FF, 1.f, 0xFF80007F},
      {"alpha factor on opaque", false, 0xFFFFFFFF, 0xFF000000, 0.5f, 0xFF808080},
      {"alpha factor times source alpha", false, 0x80FFFFFF, 0xFF000000, 0.5f, 0xFF404040},
      {"zero alpha factor draws nothing", false, 0xFFFFFFFF, 0xFF000000, 0.f, 0xFF000000},
      {"onto transparent nothing", true, 0x80FF0000, 0x00000000, 1.f, 0x80FF0000},
      {"onto transparent with stale colour", true, 0x80FF0000, 0x0000FF00, 1.f, 0x80FF0000},
      {"onto transparent opaque pixel", true, 0x80FF0000, 0xFF0000FF, 1.f, 0xFF80007F},
      {"half over half", true, 0x80FF0000, 0x800000FF, 1.f, 0xC0AA0055},
      {"invisible over half keeps target", true, 0x00FF0000, 0x800000FF, 1.f, 0x800000FF},
      {"opaque over half replaces", true, 0xFF00FF00, 0x800000FF, 1.f, 0xFF00FF00},
      {"alpha factor onto transparent", true, 0xFF00FF00, 0x00000000, 0.25f, 0x4000FF00},
      {"alpha above one counts as one", false, 0x80FF0000, 0xFF0000FF, 3.f, 0xFF80007F},
  };
  for (const auto& c : cases) {
    Picture src(1, 1, true, c.src);
    Picture dst(1, 1, c.transparentTarget, c.dst);
    dst.drawPixels(src, src.bounds(), {0, 0}, c.alpha);
    EXPECT_EQ(dst.getPixel(0, 0), c.expected) << c.name;
  }
}

// Runs of solid, empty and partly covered pixels at odd lengths, so that
// every alignment of uniform and mixed stretches occurs, like sprite edges.
Picture runsPicture(int w, int h, std::uint64_t seed) {
  Random rng(seed);
  Picture p(w, h);
  for (int y = 0; y < h; ++y) {
    int x = 0;
    while (x < w) {
      // Drawn once per run, so all its pixels are of one kind: about 40% of runs are solid, 40%
      // empty and 20% partly covered. Lengths go from 1 to 9.
      const double kind = rng.next();
      const int run = 1 + static_cast<int>(rng.next() * 9);
      for (int i = 0; i < run && x < w; ++i, ++x) {
        // The colour changes with every pixel, also under zero alpha, so colour leaking out of an
        // invisible pixel shows up in the result. Partly covered pixels get alpha 1 to 254, never
        // the two end values.
        const std::uint32_t colour = randomPixel(rng) & 0xffffff;
        const std::uint32_t a = kind < 0.4 ? 255 : kind < 0.8 ? 0 : 1 + static_cast<std::uint32_t>(rng.next() * 254);
        p.setPixel(x, y, colour | (a << 24));
      }
    }
  }
  return p;
}

// The over rule in floating point; the integer result may differ by rounding only.
TEST(DrawPixels, OverTransparentMatchesExactOverWithinRounding) {
  // A row of 67 leaves three pixels over after groups of four or of eight, so the end of a row is
  // tested along with its middle.
  for (const Picture& src : {randomPicture(67, 40, true, 1), runsPicture(67, 40, 8)}) {
    Picture dst = randomPicture(67, 40, true, 2);
    dst.fillRect({0, 0, 67, 10}, 0x00000000);  // clear and opaque targets take shortcuts
    dst.fillRect({0, 10, 67, 10}, 0xFF405060);
    // Taken after the two fills: rows 0 to 9 are clear, 10 to 19 opaque and the rest random.
    const Picture before = dst;
    dst.drawPixels(src, src.bounds(), {0, 0});
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 67; ++x) {
        const std::uint32_t s = src.getPixel(x, y), d = before.getPixel(x, y), out = dst.getPixel(x, y);
        const double sa = alphaOf(s) / 255.0, da = alphaOf(d) / 255.0;
        const double oa = sa + da * (1 - sa);
        ASSERT_NEAR(alphaOf(out), oa * 255, 0.5 + 1e-9);
        // With no coverage at all the colour is undefined, and the division below would be by
        // zero.
        if (oa == 0) continue;
        for (auto channel : {redOf, greenOf, blueOf}) {
          // Divides by the exact alpha, not the stored one. With red 255 at alpha 1 on both sides
          // the exact alpha is 1.996 and red stays 255; dividing by the stored 2 would give 254.5.
          const double expected = (channel(s) * sa + channel(d) * da * (1 - sa)) / oa;
          ASSERT_NEAR(channel(out), expected, 0.5 + 1e-9) << std::hex << s << " over " << d;
        }
      }
    }
  }
}

TEST(DrawPixels, OntoOpaqueAlphaStays255AndMatchesLerp) {
  // The factor is alpha * 255, here 0.6 * 255 = 153. A source alpha of 101 then becomes
  // 101*153/255 = 60.6 and is rounded to 61 before any channel is mixed; a reference using 60.6
  // could differ by more than the tolerance.
  const struct {
    float alpha;
    std::uint32_t factor;  // the alpha as an 8-bit factor
  } alphas[] = {{1.f, 255}, {0.6f, 153}};
  for (const auto& [alpha, factor] : alphas) {
    for (const Picture& src : {randomPicture(67, 32, true, 3), runsPicture(67, 32, 9)}) {
      Picture dst = randomPicture(67, 32, false, 4);
      const Picture before = dst;
      dst.drawPixels(src, src.bounds(), {0, 0}, alpha);
      for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 67; ++x) {
          const std::uint32_t s = src.getPixel(x, y), d = before.getPixel(x, y), out = dst.getPixel(x, y);
          ASSERT_EQ(alphaOf(out), 255u);
          // The effective alpha is rounded to 8 bits first, then each channel.
          const double a = std::lround(alphaOf(s) * factor / 255.0) / 255.0;
          for (auto channel : {redOf, greenOf, blueOf})
            ASSERT_NEAR(channel(out), channel(s) * a + channel(d) * (1 - a), 0.5 + 1e-9) << alpha;
        }
      }
    }
  }
}

TEST(DrawPixels, ClipsLikeCopyPixels) {
  const Picture src = labelled(6, 5);  // opaque labels: drawing them equals copying them
  // With (-2, -1) all 16 target pixels are covered, from source (1, 1) on. With (3, 2) the only
  // rectangle column inside the target is -1, which the source does not have, and with (-10, 0)
  // the rectangle ends left of the target, so both draw nothing.
  for (Point dest : {Point{-2, -1}, Point{3, 2}, Point{-10, 0}}) {
    Picture dst(4, 4, false, 0xFF000000);
    dst.drawPixels(src, {-1, 0, 6, 5}, dest);
    expectCopied(src, {-1, 0, 6, 5}, dest, dst, 0xFF000000);
  }
}

TEST_F(BadPictureInput, NanAlphaDrawsNothingAndLogs) {
  Picture src(2, 2, true, 0xFFFFFFFF);
  Picture dst(2, 2, false, 0xFF000000);
  log::Capture capture;
  // NaN fails every ordered comparison, so limiting alpha to 0..1 does not catch it; it needs a
  // check of its own before it is turned into an integer.
  dst.drawPixels(src, src.bounds(), {0, 0}, std::nanf(""));
  EXPECT_EQ(dst.getPixel(0, 0), 0xFF000000u);
  EXPECT_TRUE(capture.contains("NaN"));
}

// ---- colour transforms ----

TEST(ColorTransformApply, EveryChannelTruncatesAndClamps) {
  // The brace lists hold four multipliers, then four offsets, both in the order red, green, blue,
  // alpha. Fractions are dropped here, so half of 255 is 127, whereas the alpha factor of
  // drawPixels rounds it to 128. In the last case red doubles from 0x40 to 0x80 and is kept
  // although alpha falls to 0.
  const struct {
    ColorTransform ct;
    std::uint32_t in, expected;
  } cases[] = {
      {{}, 0x80FF4001, 0x80FF4001},
      {ColorTransform::multiply(0.5f, 0.5f, 0.5f), 0x80FF4001, 0x807F2000},  // 127.5 -> 127, 0.5 -> 0
      {ColorTransform::offset(50, 50, 50), 0x80F01020, 0x80FF4252},          // 240 + 50 clamps at 255
      {ColorTransform::offset(-300, -20, 0), 0x80F01020, 0x80000020},
      {{1, 1, 1, 0.5f, 0, 0, 0, 0}, 0xFF000000, 0x7F000000},
      {{1, 1, 1, 1, 0, 0, 0, 100}, 0xC0000000, 0xFF000000},
      {{2, 1, 1, 1, 0, 0, 0, -255}, 0xFF400000, 0x00800000},
  };
  for (const auto& c : cases) EXPECT_EQ(c.ct.apply(c.in), c.expected) << std::hex << c.in;
}

TEST(ColorTransformRegion, ChangesColourInsideOnlyAndNeverAlpha) {
  Picture p = randomPicture(16, 12, true, 5);
  const Picture before = p;
  const Rect region{3, 2, 8, 7};
  // The alpha terms would give 99 if they were applied, so any use of them shows. Green reaches
  // both limits: values up to 13 fall to 0 and values from 184 rise to 255. Blue is 50 whatever it
  // was.
  const ColorTransform ct{0.5f, 1.5f, 0.f, 0.f, 10.f, -20.f, 50.f, 99.f};
  p.colorTransform(region, ct);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      const std::uint32_t was = before.getPixel(x, y), now = p.getPixel(x, y);
      if (!region.contains(x, y)) {
        EXPECT_EQ(now, was) << x << "," << y;
        continue;
      }
      const auto expected = [](std::uint32_t c, float mul, float off) {
        const float v = std::trunc(static_cast<float>(c) * mul + off);
        return static_cast<std::uint32_t>(std::clamp(v, 0.f, 255.f));
      };
      EXPECT_EQ(alphaOf(now), alphaOf(was));
      EXPECT_EQ(redOf(now), expected(redOf(was), 0.5f, 10.f));
      EXPECT_EQ(greenOf(now), expected(greenOf(was), 1.5f, -20.f));
      EXPECT_EQ(blueOf(now), 50u);
    }
  }
}

TEST(ColorTransformRegion, OffsetClampsAndRegionIsClipped) {
  Picture p(4, 4, true, 0x40E0C8FF);
  // The region ends before column and row 2, so (1, 1) is the last pixel changed. Red 224 + 50
  // clamps to 255, green 200 + 50 gives 250, and alpha 0x40 stays.
  p.colorTransform({-5, -5, 7, 7}, ColorTransform::offset(50, 50, 50));
  EXPECT_EQ(p.getPixel(1, 1), 0x40FFFAFFu);
  EXPECT_EQ(p.getPixel(2, 2), 0x40E0C8FFu);
}

TEST_F(BadPictureInput, NonFiniteTransformLeavesPixelsAndLogs) {
  Picture p(2, 2, true, 0x80102030);
  log::Capture capture;
  p.colorTransform(ColorTransform::multiply(std::nanf(""), 1, 1));
  EXPECT_EQ(p.getPixel(0, 0), 0x80102030u);
  EXPECT_TRUE(capture.contains("not finite"));
}

TEST(DrawPixelsWithTransform, TransformsSourceThenComposites) {
  // When the transform halves everything, red and alpha both become 127, and 127*127/255 rounds to
  // 63, or 0x3F. With the offset of -55 and factor 0.5, red is 200*128/255, rounded to 100, or
  // 0x64.
  const struct {
    const char* name;
    bool transparentTarget;
    std::uint32_t src, dst;
    ColorTransform ct;
    float alpha;
    std::uint32_t expected;
  } cases[] = {
      {"tint on opaque", false, 0xFFFF8040, 0xFF000000, ColorTransform::multiply(0.5f, 1, 1), 1.f, 0xFF7F8040},
      {"transform alpha halves coverage",
       false,
       0xFFFF8040,
       0xFF000000,
       {0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0, 0},
       1.f,
       0xFF3F2010},
      {"alpha offset reveals hidden pixel", true, 0x00FF0000, 0x00000000, {1, 1, 1, 1, 0, 0, 0, 255}, 1.f, 0xFFFF0000},
      {"transform and alpha factor", false, 0xFFFFFFFF, 0xFF000000, ColorTransform::offset(-55, 0, 0), 0.5f,
       0xFF648080},
      {"onto transparent", true, 0xFF000000, 0x00000000, ColorTransform::offset(0, 0, 200), 0.5f, 0x800000C8},
  };
  for (const auto& c : cases) {
    Picture src(1, 1, true, c.src);
    Picture dst(1, 1, c.transparentTarget, c.dst);
    // Whether a source pixel is invisible must be judged after the transform: 0x00FF0000 with an
    // alpha offset of 255 turns into 0xFFFF0000 and has to be drawn.
    dst.drawPixels(src, src.bounds(), {0, 0}, c.ct, c.alpha);
    EXPECT_EQ(dst.getPixel(0, 0), c.expected) << c.name;
  }
}

TEST(DrawPixelsWithTransform, EqualsTransformingFirstThenDrawing) {
  // Rows longer than any internal buffer, onto both kinds of target.
  const Picture src = randomPicture(700, 3, true, 6);
  const ColorTransform ct{0.8f, 1.2f, 0.3f, 0.9f, 5.f, -7.f, 30.f, 4.f};
  for (bool transparent : {true, false}) {
    Picture viaTransform = randomPicture(700, 3, transparent, 7);
    // Copied before any drawing, so both ways start from the same target pixels.
    Picture viaCopy = viaTransform;
    viaTransform.drawPixels(src, src.bounds(), {0, 0}, ct, 0.6f);
    Picture transformed = src;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 700; ++x) transformed.setPixel(x, y, ct.apply(src.getPixel(x, y)));
    // The alpha factor goes in at this step and not into the transform, to keep the order
    // transform, factor, composite. The comparison is exact, so both ways have to round at the
    // same points.
    viaCopy.drawPixels(transformed, transformed.bounds(), {0, 0}, 0.6f);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 700; ++x) ASSERT_EQ(viaTransform.getPixel(x, y), viaCopy.getPixel(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace sv
