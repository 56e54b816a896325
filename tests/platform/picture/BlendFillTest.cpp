/*
 * Checks the picture drawing calls by running them on small pictures and comparing pixels with a
 * second source: another drawing path, hand-worked rectangles or a lerp computed in floating
 * point. The random cases use fixed seeds, so a failing case number or position comes back on the
 * next run. The later tests watch the version counter: a table pairs operations with whether they
 * must raise it, and one loop runs the table on transparent and opaque pictures. Assignment and
 * moving are then checked on their own, including the state left in a moved-from picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "LaneWidths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/picture/Picture.h"

namespace sv {
namespace {

// The factor is 2^32, so a next() in [0, 1) reaches the whole 32-bit range; a result of 1 would no
// longer fit the cast.
std::uint32_t randomPixel(Random& rng) { return static_cast<std::uint32_t>(rng.next() * 4294967296.0); }
// Both ends are included, hence the + 1. With lo -10, hi 40 and next() at 0.5, 51 * 0.5 is cut to
// 25 and gives 15.
int randomInt(Random& rng, int lo, int hi) { return lo + static_cast<int>(rng.next() * (hi - lo + 1)); }

Picture randomPicture(int w, int h, bool transparent, Random& rng) {
  Picture p(w, h, transparent);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.setPixel(x, y, randomPixel(rng));
  return p;
}

// The sizes are compared first so that the loops can use one picture's bounds for both. A failed
// ASSERT leaves only this helper, at the first wrong pixel; the calling test goes on with its next
// case.
void expectSame(const Picture& actual, const Picture& expected, const std::string& what) {
  ASSERT_EQ(actual.width(), expected.width()) << what;
  ASSERT_EQ(actual.height(), expected.height()) << what;
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x)
      ASSERT_EQ(actual.getPixel(x, y), expected.getPixel(x, y))
          << what << " at " << x << "," << y << std::hex << ": got 0x" << actual.getPixel(x, y) << " want 0x"
          << expected.getPixel(x, y);
}

class BlendFillLanes : public picture_test::LaneWidths {};
INSTANTIATE_TEST_SUITE_P(Lanes, BlendFillLanes, testing::Values(true, false), picture_test::laneName);

// A blend fill must give exactly what drawing a picture of that one colour
// gives, whatever the colour's alpha, the alpha factor, the transform, the
// kind of target and the region (rows of every length, so each stretch of
// the row loops is reached).
TEST_P(BlendFillLanes, MatchesDrawingASolidPicture) {
  Random rng(11);
  const std::uint32_t alphas[] = {0, 1, 127, 128, 254, 255};
  const float factors[] = {1.f, 0.6f, 0.35f, 1.f / 255, 0.f};
  const ColorTransform transforms[] = {
      {},
      ColorTransform::multiply(0.5f, 1.2f, 0.9f),
      {1, 1, 1, 0.5f, 10, -20, 30, 0},
      {1, 1, 1, 1, 0, 0, 0, 255},  // reveals an invisible colour
  };
  // The three indices count like digits, so 120 cases pass through each pairing of alpha, factor
  // and transform. For example, k = 100 takes alpha 254, factor 0.6 and the transform that adds
  // 255 to alpha.
  for (int k = 0; k < 400; ++k) {
    const bool transparent = k % 3 == 0;
    const std::uint32_t colour = (randomPixel(rng) & 0xffffff) | (alphas[k % 6] << 24);
    const float alpha = factors[(k / 6) % 5];
    const ColorTransform& ct = transforms[(k / 30) % 4];
    // The region may start left of or above the 41 by 17 picture, run past its far edges, miss it
    // altogether, or have a width or height of 0.
    const Rect region{randomInt(rng, -10, 40), randomInt(rng, -5, 20), randomInt(rng, 0, 60), randomInt(rng, 0, 12)};
    const std::string what = "case " + std::to_string(k);

    Picture filled = randomPicture(41, 17, transparent, rng);
    // Copied before the fill, so both paths blend onto the same random pixels.
    Picture drawn = filled;
    // Even cases with the identity transform go through the overload that takes no transform; the
    // other cases pass it explicitly.
    if (ct.isIdentity() && k % 2 == 0)
      filled.blendFillRect(region, colour, alpha);
    else
      filled.blendFillRect(region, colour, ct, alpha);
    // For an empty region nothing is drawn here, so the comparison then demands that the fill left
    // the picture as it was.
    if (!region.empty())
      drawn.drawPixels(Picture(region.w, region.h, true, colour), {0, 0, region.w, region.h}, {region.x, region.y}, ct,
                       alpha);
    expectSame(filled, drawn, what);
  }
}

TEST(BlendFill, HugeRegionsAreClipped) {
  // With this width, x + w does not fit an int once x is above 0, so clipping must not rely on
  // that sum.
  const int big = std::numeric_limits<int>::max();
  const struct {
    Rect region;
    // The part of the region on the 8 by 6 picture, worked out by hand. A region from -3 with size
    // 5 ends before 2, leaving 2 by 2; one from -big with size big ends exactly at 0 and leaves
    // nothing.
    Rect inside;
  } cases[] = {
      {{1, 2, big, big}, {1, 2, 7, 4}},
      {{std::numeric_limits<int>::min(), 0, big, 3}, {0, 0, 0, 0}},
      {{-big, -big, big, big}, {0, 0, 0, 0}},
      {{-3, -3, 5, 5}, {0, 0, 2, 2}},
  };
  for (const auto& c : cases) {
    Picture p(8, 6, false, 0xff000000);
    p.blendFillRect(c.region, 0xffffffff, 0.5f);
    // White at half alpha over black is 127.5 per channel, expected as 128 (0x80); outside the
    // clipped part the black must be untouched.
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x)
        EXPECT_EQ(p.getPixel(x, y), c.inside.contains(x, y) ? 0xff808080u : 0xff000000u) << x << "," << y;
  }
}

class BadBlendFill : public ::testing::Test {
 protected:
  // Quiet is set outside the fixture object, so TearDown has to switch it back for the tests that
  // follow; it runs even when an assertion has failed.
  void SetUp() override { log::setQuiet(true); }
  void TearDown() override { log::setQuiet(false); }
};

TEST_F(BadBlendFill, NanAlphaDrawsNothingAndNonFiniteTransformIsDropped) {
  Picture p(4, 4, false, 0xff000000);
  {
    // The inner block ends this capture before the next begins, so each message is looked for in
    // the output of its own call.
    log::Capture capture;
    p.blendFillRect(p.bounds(), 0xffffffff, std::nanf(""));
    EXPECT_EQ(p.getPixel(1, 1), 0xff000000u);
    EXPECT_TRUE(capture.contains("NaN"));
  }
  log::Capture capture;
  // Only the transform is dropped, not the fill: the colour is opaque, so it must arrive
  // unaltered.
  p.blendFillRect(p.bounds(), 0xff204060, ColorTransform::multiply(std::nanf(""), 1, 1));
  EXPECT_EQ(p.getPixel(1, 1), 0xff204060u);
  EXPECT_TRUE(capture.contains("not finite"));
}

// Long solid and empty runs are settled many pixels at a time; every pixel
// must still come out as the exact lerp by its (8-bit) alpha.
TEST(DrawPixelsRuns, LongRunsOntoOpaqueMatchTheLerp) {
  Random rng(12);
  Picture src(203, 6);
  for (int y = 0; y < 6; ++y) {
    // The inner loop advances x, and a run is at least 1 long, so the row always finishes.
    for (int x = 0; x < 203;) {
      const double kind = rng.next();
      const int run = randomInt(rng, 1, 40);
      for (int i = 0; i < run && x < 203; ++i, ++x) {
        // The kind is fixed for a whole run: about 45% solid, 45% empty and the rest partial,
        // where each pixel draws its own alpha from 1 to 254.
        const std::uint32_t a = kind < 0.45 ? 255 : kind < 0.9 ? 0 : static_cast<std::uint32_t>(randomInt(rng, 1, 254));
        src.setPixel(x, y, (randomPixel(rng) & 0xffffff) | (a << 24));
      }
    }
  }
  for (const auto& [alpha, factor] : {std::pair{1.f, 255u}, std::pair{0.6f, 153u}}) {
    Picture dst = randomPicture(203, 6, false, rng);
    const Picture before = dst;
    dst.drawPixels(src, src.bounds(), {0, 0}, alpha);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 203; ++x) {
        const std::uint32_t s = src.getPixel(x, y), d = before.getPixel(x, y), out = dst.getPixel(x, y);
        ASSERT_EQ(alphaOf(out), 255u);
        // The combined alpha is rounded to 8 bits before the lerp. Alpha 128 at factor 153 gives
        // 76.8, so the blend uses 77 / 255. The tolerance of a half below then leaves room only
        // for rounding the channel.
        const double a = std::lround(alphaOf(s) * factor / 255.0) / 255.0;
        for (auto channel : {redOf, greenOf, blueOf})
          ASSERT_NEAR(channel(out), channel(s) * a + channel(d) * (1 - a), 0.5 + 1e-9) << x << "," << y;
      }
    }
  }
}

// ---- the version counter ----

struct Change {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything; a shared source
  // has to come from a function such as sourcePicture().
  void (*apply)(Picture&);
  // True means the version must grow, false that it must stay exactly equal.
  bool changes;
};

const Picture& sourcePicture() {
  static const Picture source(4, 4, true, 0x80ff0000);
  return source;
}

// clang-format off
const Change kChanges[] = {
    {"setPixel", [](Picture& p) { p.setPixel(1, 1, 0xff00ff00); }, true},
    {"setPixel outside", [](Picture& p) { p.setPixel(-1, 1, 0xff00ff00); }, false},
    {"fillRect", [](Picture& p) { p.fillRect({0, 0, 2, 2}, 0xff0000ff); }, true},
    {"fillRect outside", [](Picture& p) { p.fillRect({50, 0, 2, 2}, 0xff0000ff); }, false},
    {"blendFillRect", [](Picture& p) { p.blendFillRect({0, 0, 2, 2}, 0x800000ff); }, true},
    {"blendFillRect of nothing", [](Picture& p) { p.blendFillRect({0, 0, 2, 2}, 0x000000ff); }, false},
    {"copyPixels", [](Picture& p) { p.copyPixels(sourcePicture(), {0, 0, 2, 2}, {1, 1}); }, true},
    {"copyPixels outside", [](Picture& p) { p.copyPixels(sourcePicture(), {0, 0, 2, 2}, {90, 1}); }, false},
    {"drawPixels", [](Picture& p) { p.drawPixels(sourcePicture(), {0, 0, 2, 2}, {1, 1}); }, true},
    {"drawPixels transformed",
     [](Picture& p) { p.drawPixels(sourcePicture(), {0, 0, 2, 2}, {1, 1}, ColorTransform::offset(9, 0, 0)); }, true},
    {"drawPixels at alpha 0", [](Picture& p) { p.drawPixels(sourcePicture(), {0, 0, 2, 2}, {1, 1}, 0.f); }, false},
    {"drawPixels onto itself", [](Picture& p) { p.drawPixels(p, {0, 0, 2, 2}, {1, 1}); }, true},
    {"colorTransform", [](Picture& p) { p.colorTransform(ColorTransform::offset(5, 5, 5)); }, true},
    {"identity colorTransform", [](Picture& p) { p.colorTransform(ColorTransform{}); }, false},
    {"dispose", [](Picture& p) { p.dispose(); }, true},
    {"writable data()", [](Picture& p) { p.data()[0] = 1; }, true},
    {"writable row()", [](Picture& p) { p.row(2)[0] = 1; }, true},
    {"copy assigned", [](Picture& p) { p = sourcePicture(); }, true},
    {"move assigned", [](Picture& p) { p = Picture(3, 3); }, true},
    {"decoded into", [](Picture& p) {
       const std::vector<std::uint8_t> png = sourcePicture().encodePng();
       Picture::decodePng(png.data(), png.size(), p);
     }, true},
    {"read only", [](Picture& p) {
       // The const reference selects the const data() and row(); the writable ones count as a
       // change, as the entries above expect.
       const Picture& view = p;
       (void)view.getPixel(1, 1);
       (void)view.data();
       (void)view.row(1);
       (void)view.encodePng();
       Picture other(4, 4);
       other.drawPixels(view, view.bounds(), {0, 0});
       const Picture copy = view;
       (void)copy;
     }, false},
};
// clang-format on

TEST(PictureVersion, GrowsWithEveryChangeAndOnlyThen) {
  for (const Change& c : kChanges) {
    for (bool transparent : {true, false}) {
      Picture p(6, 5, transparent, 0xff102030);
      p.setPixel(0, 0, 0xff405060);  // not at the first version
      const std::uint64_t before = p.version();
      c.apply(p);
      // Only growth is required, not a step of one, so an operation may raise the counter several
      // times.
      if (c.changes) {
        EXPECT_GT(p.version(), before) << c.name;
      } else {
        EXPECT_EQ(p.version(), before) << c.name;
      }
    }
  }
}

TEST(PictureVersion, NeverComesBackForTheSamePicture) {
  // A fresh picture starts where every picture starts; assigning one must
  // not take this picture back to a version it already had.
  Picture p(2, 2);
  std::uint64_t seen = p.version();
  p.fill(0xff000000);
  EXPECT_GT(p.version(), seen);
  // Taken again after each step, so every comparison is with the latest version and not just the
  // first.
  seen = p.version();
  p = Picture(2, 2);
  EXPECT_GT(p.version(), seen);
  seen = p.version();
  Picture other(2, 2);
  other = std::move(p);
  EXPECT_GT(p.version(), seen);  // the emptied source changed too
}

TEST(PictureVersion, MovingEmptiesTheSource) {
  Picture p(3, 2, true, 0xff00ff00);
  const Picture moved(std::move(p));
  EXPECT_EQ(moved.width(), 3);
  EXPECT_EQ(moved.getPixel(2, 1), 0xff00ff00u);
  EXPECT_TRUE(p.disposed());
  EXPECT_EQ(p.width(), 0);
  EXPECT_EQ(p.height(), 0);
  // With no pixels left, a read gives 0 instead of failing.
  EXPECT_EQ(p.getPixel(0, 0), 0u);
  p.fill(0xffffffff);  // harmless on the emptied picture
  EXPECT_TRUE(p.disposed());
}

}  // namespace
}  // namespace sv
