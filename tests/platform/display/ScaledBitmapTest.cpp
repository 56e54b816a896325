#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/Random.h"
#include "platform/display/DisplayTestUtil.h"

namespace sv {
namespace {

// Random colours, and random alphas unless `opaque`.
std::shared_ptr<Picture> noisePicture(int w, int h, std::uint64_t seed, bool opaque = false) {
  Random rng(seed);
  auto p = std::make_shared<Picture>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p->setPixel(x, y, static_cast<std::uint32_t>(rng.next() * 4294967296.0) | (opaque ? 0xff000000u : 0u));
  return p;
}

Picture drawOnGrey(const Bitmap& b, int w, int h, int originX = 0, int originY = 0) {
  Picture canvas(w, h, false, 0xff808080);
  b.drawOwn(canvas, originX, originY, ColorTransform{}, 1.f);
  return canvas;
}

bool samePixels(const Picture& a, const Picture& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.getPixel(x, y) != b.getPixel(x, y)) return false;
  return true;
}

struct PictureChange {
  const char* name;
  void (*apply)(Bitmap&);
};

// Every way a scaled bitmap's look can change between two frames. Scaled
// bitmaps keep their resampled picture; none of these may show a stale one.
// clang-format off
const PictureChange kChanges[] = {
    {"setPixel", [](Bitmap& b) { b.picture->setPixel(3, 2, 0xff00ff00); }},
    {"fillRect", [](Bitmap& b) { b.picture->fillRect({0, 0, 4, 4}, 0xffff0000); }},
    {"blendFillRect", [](Bitmap& b) { b.picture->blendFillRect({2, 2, 5, 5}, 0x800000ff); }},
    {"write through row()", [](Bitmap& b) { b.picture->row(5)[5] = 0xffffffff; }},
    {"write through data()", [](Bitmap& b) { b.picture->data()[0] = 0xff000000; }},
    {"drawn onto", [](Bitmap& b) { b.picture->drawPixels(Picture(3, 3, true, 0xffabcdef), {0, 0, 3, 3}, {6, 1}); }},
    {"colour transformed", [](Bitmap& b) { b.picture->colorTransform(ColorTransform::offset(60, 0, 0)); }},
    {"another picture assigned into it", [](Bitmap& b) { *b.picture = *noisePicture(12, 10, 77); }},
    {"replaced by a new picture", [](Bitmap& b) { b.picture = noisePicture(12, 10, 78); }},
    {"smoothing switched", [](Bitmap& b) { b.smoothing = !b.smoothing; }},
    {"scale changed", [](Bitmap& b) { b.scaleX = 3.5; }},
};
// clang-format on

TEST(ScaledBitmap, EveryChangeShowsOnTheNextDraw) {
  for (const PictureChange& change : kChanges) {
    for (const bool smoothing : {false, true}) {
      Bitmap bitmap(noisePicture(12, 10, 7));
      bitmap.smoothing = smoothing;
      bitmap.scaleX = 2.5;
      bitmap.scaleY = 2;
      const Picture before = drawOnGrey(bitmap, 48, 24);
      EXPECT_TRUE(samePixels(drawOnGrey(bitmap, 48, 24), before)) << change.name;  // a second draw is the same
      change.apply(bitmap);
      const Picture after = drawOnGrey(bitmap, 48, 24);

      // The same bitmap built afresh from a copy of the changed picture.
      Bitmap fresh(std::make_shared<Picture>(*bitmap.picture));
      fresh.smoothing = bitmap.smoothing;
      fresh.scaleX = bitmap.scaleX;
      fresh.scaleY = bitmap.scaleY;
      EXPECT_TRUE(samePixels(after, drawOnGrey(fresh, 48, 24))) << change.name << " smoothing " << smoothing;
      EXPECT_FALSE(samePixels(after, before)) << change.name << " smoothing " << smoothing;
    }
  }
}

TEST(ScaledBitmap, TwoBitmapsOfOnePictureAtDifferentSizesBothDrawRight) {
  const auto shared = noisePicture(8, 8, 9, true);
  Bitmap small(shared), large(shared);
  small.scaleX = small.scaleY = 2;
  large.scaleX = large.scaleY = 3;
  for (int round = 0; round < 2; ++round) {  // the second round draws from what was kept
    const Picture s = drawOnGrey(small, 24, 24), l = drawOnGrey(large, 24, 24);
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 24; ++x) {
        EXPECT_EQ(l.getPixel(x, y), shared->getPixel(x / 3, y / 3)) << x << "," << y;
        if (x < 16 && y < 16) {
          EXPECT_EQ(s.getPixel(x, y), shared->getPixel(x / 2, y / 2)) << x << "," << y;
        }
      }
    }
  }
}

// Pictures held inside one shared object share its owner; each is still a
// picture of its own.
TEST(ScaledBitmap, PicturesWithOneOwnerAreToldApart) {
  struct Pair {
    Picture a{4, 4, true, 0xffff0000};
    Picture b{4, 4, true, 0xff0000ff};
  };
  const auto pair = std::make_shared<Pair>();
  Bitmap first(std::shared_ptr<Picture>(pair, &pair->a)), second(std::shared_ptr<Picture>(pair, &pair->b));
  first.scaleX = first.scaleY = second.scaleX = second.scaleY = 2;
  EXPECT_EQ(drawOnGrey(first, 8, 8).getPixel(3, 3), 0xffff0000u);
  EXPECT_EQ(drawOnGrey(second, 8, 8).getPixel(3, 3), 0xff0000ffu);
}

// A scaled bitmap partly off the target shows the same pixels as the
// matching part of the whole one.
TEST(ScaledBitmap, APartlyVisibleBitmapMatchesTheWholeOne) {
  Bitmap bitmap(noisePicture(16, 12, 10));
  bitmap.smoothing = true;
  bitmap.scaleX = 1.75;
  bitmap.scaleY = 2.25;
  const Picture whole = drawOnGrey(bitmap, 28, 27);
  ASSERT_EQ(bitmap.ownBounds(), (Rect{0, 0, 28, 27}));
  for (const Point origin : {Point{-5, -3}, Point{-20, 4}, Point{6, -26}, Point{-27, -26}}) {
    const Picture part = drawOnGrey(bitmap, 9, 8, origin.x, origin.y);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 9; ++x) {
        // `whole` is exactly the bitmap's size; beyond it the grey stays.
        const int wx = x - origin.x, wy = y - origin.y;
        const bool over = whole.bounds().contains(wx, wy);
        ASSERT_EQ(part.getPixel(x, y), over ? whole.getPixel(wx, wy) : 0xff808080u)
            << origin.x << "," << origin.y << " at " << x << "," << y;
      }
    }
  }
}

// A scale far too big to keep whole is sampled only where it lands, strip
// by strip; it must look the same as any other scaled bitmap.
TEST(ScaledBitmap, AHugeScaleIsSampledWhereItLands) {
  auto pic = std::make_shared<Picture>(2, 1);
  pic->setPixel(0, 0, 0xff000000);
  pic->setPixel(1, 0, 0xffffffff);
  const struct {
    double scaleX, scaleY;
    Point origin;  // puts the black-to-white step inside the target
  } cases[] = {
      {1000, 1000, {-968, -500}},  // 2000 x 1000: too many pixels
      {10000, 2, {-9968, 0}},      // 20000 x 2: few pixels, but far too wide
  };
  for (const auto& c : cases) {
    Bitmap bitmap(pic);
    bitmap.scaleX = c.scaleX;
    bitmap.scaleY = c.scaleY;
    for (const bool smoothing : {false, true}) {
      bitmap.smoothing = smoothing;
      const Picture p = drawOnGrey(bitmap, 64, 40, c.origin.x, c.origin.y);
      const int rows = std::min(40, static_cast<int>(c.scaleY));
      for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 64; ++x) {
          if (y >= rows) {
            ASSERT_EQ(p.getPixel(x, y), 0xff808080u) << x << "," << y;
            continue;
          }
          // Centre of the pixel in source pixels; bilinear weights from half a pixel in.
          const double u = (x - c.origin.x + 0.5) / c.scaleX;
          const double white = smoothing ? std::clamp(u - 0.5, 0.0, 1.0) : (u >= 1 ? 1.0 : 0.0);
          const int got = static_cast<int>(redOf(p.getPixel(x, y)));
          ASSERT_LE(std::abs(got - static_cast<int>(std::lround(white * 255))), 1)
              << c.scaleX << " at " << x << "," << y << " smoothing " << smoothing;
        }
      }
    }
  }
}

}  // namespace
}  // namespace sv
