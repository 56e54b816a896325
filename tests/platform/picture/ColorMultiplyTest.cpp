// The colour multiply runs on lane arithmetic where it can; every byte must
// stay what the plain per-channel formula gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "LaneWidths.h"
#include "platform/picture/Picture.h"
#include "platform/picture/PixelMath.h"

namespace sv {
namespace {

// The formula the colour multiply has always had: clamp(trunc(c * mul + off)).
std::uint32_t oldChannel(std::uint32_t c, float mul, float off) {
  const float v = static_cast<float>(c) * mul + off;
  if (!(v > 0.f)) return 0;
  if (v >= 255.f) return 255;
  return static_cast<std::uint32_t>(v);
}

std::uint32_t oldPixel(std::uint32_t p, const ColorTransform& ct) {
  return (p & 0xff000000u) | (oldChannel(redOf(p), ct.redMultiplier, ct.redOffset) << 16) |
         (oldChannel(greenOf(p), ct.greenMultiplier, ct.greenOffset) << 8) |
         oldChannel(blueOf(p), ct.blueMultiplier, ct.blueOffset);
}

// Three rows of 256: every byte value in every channel, in three different
// pairings, with alpha running through its values too.
Picture everyByte() {
  Picture p(256, 3);
  for (std::uint32_t c = 0; c < 256; ++c) {
    p.setPixel(static_cast<int>(c), 0, argb(c ^ 0x5a, c, c, c));
    p.setPixel(static_cast<int>(c), 1, argb(255 - c, c, 255 - c, (c * 37 + 11) & 0xff));
    p.setPixel(static_cast<int>(c), 2, argb(c, (c * 101 + 7) & 0xff, c, 255 - c));
  }
  return p;
}

std::string describe(const ColorTransform& ct) {
  return "mul " + std::to_string(ct.redMultiplier) + "/" + std::to_string(ct.greenMultiplier) + "/" +
         std::to_string(ct.blueMultiplier) + " off " + std::to_string(ct.redOffset) + "/" +
         std::to_string(ct.greenOffset) + "/" + std::to_string(ct.blueOffset);
}

// The factors the world's light uses, and the ones the sheets' benchmark flips between.
const std::vector<std::vector<float>> kLightFactors = {{1, 1, 1},           {0.7f, 0.9f, 1},    {0.8f, 0.9f, 1},
                                                       {0.9f, 0.9f, 0.8f},  {0.9f, 0.8f, 0.6f}, {0.7f, 0.6f, 0.4f},
                                                       {0.5f, 0.4f, 0.2f},  {0.5f, 0.4f, 0.3f}, {0.6f, 0.7f, 0.6f},
                                                       {0.5f, 0.75f, 0.9f}, {2.f, 1.33f, 1.1f}};

std::vector<ColorTransform> sweep() {
  std::vector<ColorTransform> out;
  for (const auto& f : kLightFactors) out.push_back(ColorTransform::multiply(f[0], f[1], f[2]));
  const float offsets[] = {-300.f, -255.f, -100.5f, -1.f, 0.f, 0.5f, 1.f, 49.75f, 127.9f, 255.f, 300.f};
  for (int m = 0; m <= 64; ++m) {
    const float mul = static_cast<float>(m) / 16.f;  // 0 .. 4 in sixteenths
    const float odd = 0.013f * static_cast<float>(m) + 0.37f;
    for (const float off : offsets) {
      out.push_back({mul, odd, static_cast<float>(m % 7) * 0.29f, 1.f, off, -off * 0.5f, off * 0.25f, 0.f});
    }
  }
  // Factors that no lane form holds (negative, huge) and the extremes.
  out.push_back(ColorTransform::multiply(-0.5f, 0.25f, 300.f));
  out.push_back(ColorTransform::multiply(255.f, 0.f, 1e-6f));
  out.push_back({0.f, 0.f, 0.f, 1.f, 12.f, 255.f, -12.f, 0.f});
  return out;
}

class ColorMultiply : public picture_test::LaneWidths {};
INSTANTIATE_TEST_SUITE_P(Lanes, ColorMultiply, testing::Values(true, false), picture_test::laneName);

TEST_P(ColorMultiply, EveryByteMatchesTheOldFormulaAcrossASweepOfFactorsAndOffsets) {
  const Picture source = everyByte();
  const auto transforms = sweep();
  std::size_t laneForm = 0;
  for (const ColorTransform& ct : transforms) {
    SCOPED_TRACE(describe(ct));
    pixel::LinearTransform linear;
    laneForm += pixel::solveLinear(pixel::ChannelTables(ct), ct, linear);
    Picture p = source;
    p.colorTransform(ct);
    int wrong = 0;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) {
        const std::uint32_t want = oldPixel(source.getPixel(x, y), ct);
        if (p.getPixel(x, y) != want && ++wrong <= 3)
          ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << p.getPixel(x, y) << ", want " << want;
      }
    EXPECT_EQ(wrong, 0);
  }
  // Most of the sweep must run on the lanes, or this test says little about them.
  EXPECT_GT(laneForm, transforms.size() * 3 / 4);
}

// Odd widths and regions: the four-pixel blocks, the tail and the clip all
// land where they should, and nothing outside the region changes.
TEST_P(ColorMultiply, OddWidthsAndRegionsChangeExactlyTheRegion) {
  struct Case {
    int w, h;
    Rect region;
  };
  const Case cases[] = {{1, 1, {0, 0, 1, 1}},     {3, 2, {0, 0, 3, 2}},     {7, 3, {1, 1, 5, 2}},
                        {37, 5, {3, 1, 29, 3}},   {64, 4, {-5, -2, 70, 9}}, {1023, 3, {1, 0, 1021, 3}},
                        {19, 19, {18, 0, 5, 19}}, {33, 2, {0, 1, 33, 1}}};
  const ColorTransform ct = ColorTransform::multiply(0.7f, 0.6f, 0.4f);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Picture p(c.w, c.h);
    std::uint32_t seed = 0x9e3779b9u * static_cast<std::uint32_t>(c.w + 3 * c.h);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        seed = seed * 1664525u + 1013904223u;
        p.setPixel(x, y, seed);
      }
    const Picture before = p;
    p.colorTransform(c.region, ct);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const bool inside =
            x >= c.region.x && y >= c.region.y && x < c.region.x + c.region.w && y < c.region.y + c.region.h;
        const std::uint32_t want = inside ? oldPixel(before.getPixel(x, y), ct) : before.getPixel(x, y);
        ASSERT_EQ(p.getPixel(x, y), want) << "at " << x << "," << y << (inside ? " inside" : " outside");
      }
  }
}

// Edge values one by one, on both lane widths and through the one-pass copy:
// alpha 0 and 255 kept, factors 0, 1 and above 1, offsets that clamp.
TEST_P(ColorMultiply, EdgeValuesGiveTheFormulasBytes) {
  struct Case {
    ColorTransform ct;
    std::uint32_t in, want;
  } cases[] = {
      {ColorTransform::multiply(0.f, 0.f, 0.f), 0xffffffffu, 0xff000000u},
      {ColorTransform::multiply(0.f, 1.f, 0.5f), 0x00ffffffu, 0x0000ff7fu},
      {ColorTransform::multiply(1.f, 1.f, 0.7f), 0xff0a0a0au, 0xff0a0a07u},
      {ColorTransform::multiply(2.f, 1.5f, 1.f), 0x80ff8040u, 0x80ffc040u},
      {ColorTransform::multiply(1.1f, 3.f, 0.9f), 0x01646464u, 0x016eff5au},
      {ColorTransform::offset(-1.f, 0.5f, 255.f), 0xff000102u, 0xff0001ffu},
      {ColorTransform::offset(-300.f, 300.f, -0.5f), 0x00808080u, 0x0000ff7fu},
      {{0.5f, 0.25f, 2.f, 1.f, 10.f, -10.f, -200.f, 0.f}, 0xfffe0a64u, 0xff890000u},
      {{0.9f, 0.8f, 0.6f, 1.f, 0, 0, 0, 0}, 0x00000000u, 0x00000000u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.ct) + " on " + std::to_string(c.in));
    ASSERT_EQ(oldPixel(c.in, c.ct), c.want);  // the table itself is what the formula says
    // Odd widths, so the lanes and the tail both meet the value.
    for (const int w : {1, 4, 7, 8, 16, 19, 33}) {
      Picture p(w, 2, true, c.in);
      Picture lit(w, 2);
      lit.copyPixels(p, p.bounds(), {0, 0}, c.ct);
      p.colorTransform(c.ct);
      for (int x = 0; x < w; ++x) {
        ASSERT_EQ(p.getPixel(x, 1), c.want) << "width " << w << " at " << x;
        ASSERT_EQ(lit.getPixel(x, 1), c.want) << "copied, width " << w << " at " << x;
      }
    }
  }
}

// The one-pass copy and tint is exactly the copy followed by the tint, for
// every kind of source and target, clipped rectangles and a copy onto itself.
TEST_P(ColorMultiply, CopyWithATransformIsTheCopyThenTheTransform) {
  struct Case {
    const char* what;
    bool srcTransparent, dstTransparent;
    Rect rect;
    Point at;
    ColorTransform ct;
  } cases[] = {
      {"whole, light", true, true, {0, 0, 37, 21}, {0, 0}, ColorTransform::multiply(0.9f, 0.8f, 0.6f)},
      {"clipped both ways", true, true, {-3, 2, 30, 40}, {5, -4}, ColorTransform::multiply(0.5f, 0.4f, 0.2f)},
      {"opaque to opaque", false, false, {1, 1, 20, 9}, {2, 3}, ColorTransform::multiply(2.f, 1.33f, 1.1f)},
      {"blended onto opaque", true, false, {0, 0, 37, 21}, {0, 0}, ColorTransform::multiply(0.7f, 0.6f, 0.4f)},
      {"long form", true, true, {0, 0, 37, 21}, {1, 0}, {0.6f, 0.7f, 0.6f, 1.f, 49.75f, -100.5f, 0.5f, 0.f}},
      {"tables", true, true, {0, 0, 37, 21}, {0, 0}, ColorTransform::multiply(-0.5f, 0.25f, 300.f)},
      {"identity", true, true, {0, 0, 37, 21}, {0, 0}, ColorTransform{}},
      {"not finite", true, true, {0, 0, 37, 21}, {0, 0}, ColorTransform::multiply(std::nanf(""), 1.f, 1.f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Picture src(37, 21, c.srcTransparent), dst(33, 25, c.dstTransparent);
    std::uint32_t seed = 12345;
    for (Picture* p : {&src, &dst})
      for (int y = 0; y < p->height(); ++y)
        for (int x = 0; x < p->width(); ++x) {
          seed = seed * 1664525u + 1013904223u;
          p->setPixel(x, y, seed);
        }
    Picture onePass = dst;
    onePass.copyPixels(src, c.rect, c.at, c.ct);
    // The copy alone, and where it landed (marked through the same clipping).
    Picture reference = dst;
    reference.copyPixels(src, c.rect, c.at);
    Picture landed(dst.width(), dst.height(), true, 0);
    landed.copyPixels(Picture(src.width(), src.height(), true, 0xffffffffu), c.rect, c.at);
    for (int y = 0; y < dst.height(); ++y)
      for (int x = 0; x < dst.width(); ++x) {
        const std::uint32_t copied = reference.getPixel(x, y);
        const bool tinted = landed.getPixel(x, y) != 0 && pixel::isFinite(c.ct);
        const std::uint32_t want = tinted ? (copied & 0xff000000u) | (c.ct.apply(copied) & 0x00ffffffu) : copied;
        ASSERT_EQ(onePass.getPixel(x, y), want) << x << "," << y;
      }
    // Onto itself: the same as copying from a snapshot.
    Picture self = src, snapshot = src;
    self.copyPixels(self, {2, 1, 20, 10}, {5, 6}, c.ct);
    snapshot.copyPixels(Picture(src), {2, 1, 20, 10}, {5, 6}, c.ct);
    for (int y = 0; y < src.height(); ++y)
      for (int x = 0; x < src.width(); ++x) ASSERT_EQ(self.getPixel(x, y), snapshot.getPixel(x, y)) << x << "," << y;
  }
}

// A copy as big as a sheet, its rows starting off any alignment and ending
// in a tail: every byte is still the formula's.
TEST_P(ColorMultiply, ASheetSizedCopyGivesTheSameBytes) {
  const int w = 1031, h = 270;
  Picture src(w, h);
  std::uint32_t seed = 777;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      src.setPixel(x, y, seed);
    }
  for (const ColorTransform& ct : {ColorTransform::multiply(0.9f, 0.8f, 0.6f), ColorTransform::multiply(2.f, 1.33f, 1.f)}) {
    SCOPED_TRACE(describe(ct));
    Picture lit(w + 3, h, true, 0x12345678u);
    lit.copyPixels(src, src.bounds(), {3, 0}, ct);
    for (int y = 0; y < h; ++y) {
      ASSERT_EQ(lit.getPixel(2, y), 0x12345678u);
      for (int x = 0; x < w; ++x) ASSERT_EQ(lit.getPixel(x + 3, y), oldPixel(src.getPixel(x, y), ct)) << x << "," << y;
    }
  }
}

// The light's factors must take the fast path (otherwise the re-tint is back
// to lookups), and the form found must give the table's every entry.
TEST(ColorMultiplyLaneForm, TheLightsFactorsHaveAnExactLaneForm) {
  for (const auto& f : kLightFactors) {
    const ColorTransform ct = ColorTransform::multiply(f[0], f[1], f[2]);
    SCOPED_TRACE(describe(ct));
    const pixel::ChannelTables tables(ct);
    pixel::LinearTransform linear;
    ASSERT_TRUE(pixel::solveLinear(tables, ct, linear));
    for (std::uint32_t c = 0; c < 256; ++c) {
      EXPECT_EQ(pixel::linearChannel(c, linear.shift, linear.a), c);
      EXPECT_EQ(pixel::linearChannel(c, linear.shift, linear.r), tables.r[c]) << c;
      EXPECT_EQ(pixel::linearChannel(c, linear.shift, linear.g), tables.g[c]) << c;
      EXPECT_EQ(pixel::linearChannel(c, linear.shift, linear.b), tables.b[c]) << c;
    }
    // The lights also take the short form, which must give the same bytes.
    pixel::ShortTransform shortForm;
    ASSERT_TRUE(pixel::solveShort(tables, ct, shortForm));
    for (std::uint32_t c = 0; c < 256; ++c) {
      const std::uint32_t p = argb(255 - c, c, (c * 7) & 0xff, (c * 13 + 5) & 0xff);
      EXPECT_EQ(pixel::shortPixel(p, shortForm), (p & 0xff000000u) | tables.colour(p)) << c;
    }
  }
}

// Wherever the sweep finds a short form, it is exact for every byte.
TEST(ColorMultiplyLaneForm, EveryShortFormFoundIsExact) {
  std::size_t found = 0;
  for (const ColorTransform& ct : sweep()) {
    SCOPED_TRACE(describe(ct));
    const pixel::ChannelTables tables(ct);
    pixel::ShortTransform shortForm;
    if (!pixel::solveShort(tables, ct, shortForm)) continue;
    ++found;
    for (std::uint32_t c = 0; c < 256; ++c) {
      const std::uint32_t p = argb(c, c, 255 - c, (c * 37 + 11) & 0xff);
      ASSERT_EQ(pixel::shortPixel(p, shortForm), (p & 0xff000000u) | tables.colour(p)) << c;
    }
  }
  EXPECT_GT(found, 100u);  // whole offsets and plain factors, a good part of the sweep
}

}  // namespace
}  // namespace sv
