#include <gtest/gtest.h>

#include <string>

#include "platform/core/Random.h"
#include "platform/display/DisplayTestUtil.h"

namespace sv {
namespace {

using test::makeShape;

struct ShapeCase {
  const char* name;
  int w, h, radius, border;
  std::uint32_t fill, borderColour;
};

// Every way the corners, borders and straight middles can meet: no band at
// all, radius wider than the border and the other way round, shapes too
// small for a straight middle in one direction or both, a circle, a border
// wider than half the shape, translucent colours.
const ShapeCase kShapes[] = {
    {"plain", 23, 11, 0, 0, 0xff336699, 0},
    {"rounded", 40, 30, 9, 0, 0xffeeddcc, 0},
    {"bordered square", 30, 20, 0, 3, 0xffff0000, 0xff0000ff},
    {"radius over border", 41, 33, 12, 2, 0xf2f4efe4, 0xff125f78},
    {"border over radius", 36, 28, 3, 6, 0xff00ff00, 0x80ff00ff},
    {"too narrow for a middle", 9, 40, 6, 2, 0xffffffff, 0xff000000},
    {"too low for a middle", 50, 7, 5, 1, 0xc0102030, 0xffa0b0c0},
    {"circle", 31, 31, 15, 0, 0xff808000, 0},
    {"all border", 12, 10, 2, 9, 0x40ffffff, 0xffff8000},
    {"one pixel", 1, 1, 3, 1, 0xff123456, 0xff654321},
    {"translucent dim", 64, 48, 0, 0, 0x59000000, 0},
    {"big circle", 520, 520, 260, 4, 0xff2f7f86, 0xffa9c3c4},  // corners too big to keep worked out
};

Picture noise(int w, int h, std::uint64_t seed) {
  Random rng(seed);
  Picture p(w, h, false);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.setPixel(x, y, static_cast<std::uint32_t>(rng.next() * 4294967296.0));
  return p;
}

std::shared_ptr<Shape> shapeOf(const ShapeCase& c) {
  auto s = makeShape(c.name, 0, 0, c.w, c.h, c.fill);
  s->cornerRadius = c.radius;
  s->borderWidth = c.border;
  s->borderColor = c.borderColour;
  return s;
}

// A shape is drawn in pieces (corners pixel by pixel, straight parts as plain
// colour), each clipped on its own; whatever part of it a target shows, the
// pixels must be those of the whole drawing.
TEST(ShapeDrawing, AnyClippedPartMatchesTheWholeDrawing) {
  constexpr int kMargin = 8;
  const ColorTransform tint{0.8f, 1.f, 1.2f, 0.9f, 10.f, 0.f, -10.f, 0.f};
  for (const ShapeCase& c : kShapes) {
    for (const bool tinted : {false, true}) {
      const auto shape = shapeOf(c);
      const ColorTransform ct = tinted ? tint : ColorTransform{};
      const float alpha = tinted ? 0.7f : 1.f;
      const Picture background = noise(c.w + 2 * kMargin, c.h + 2 * kMargin, 5);
      Picture whole = background;
      shape->drawOwn(whole, kMargin, kMargin, ct, alpha);

      // Small windows onto the big picture, at every offset of a coarse grid.
      for (int wy = 0; wy < whole.height(); wy += 5) {
        for (int wx = 0; wx < whole.width(); wx += 7) {
          Picture window(9, 6, false);
          window.copyPixels(background, {wx, wy, 9, 6}, {0, 0});
          shape->drawOwn(window, kMargin - wx, kMargin - wy, ct, alpha);
          for (int y = 0; y < window.height() && wy + y < whole.height(); ++y)
            for (int x = 0; x < window.width() && wx + x < whole.width(); ++x)
              ASSERT_EQ(window.getPixel(x, y), whole.getPixel(wx + x, wy + y))
                  << c.name << (tinted ? " tinted" : "") << " at " << wx + x - kMargin << "," << wy + y - kMargin;
        }
      }
    }
  }
}

// The outline is the same seen from each side, so each corner is the
// mirror of the others.
TEST(ShapeDrawing, CornersAndEdgesMirrorEachOther) {
  for (const ShapeCase& c : kShapes) {
    Picture p(c.w, c.h, true, 0);
    shapeOf(c)->drawOwn(p, 0, 0, ColorTransform{}, 1.f);
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        ASSERT_EQ(p.getPixel(x, y), p.getPixel(c.w - 1 - x, y)) << c.name << " at " << x << "," << y;
        ASSERT_EQ(p.getPixel(x, y), p.getPixel(x, c.h - 1 - y)) << c.name << " at " << x << "," << y;
      }
    }
  }
}

// Inside its border a shape is its fill colour, blended exactly as a
// picture of that colour would be, and its straight border is the border
// colour all along.
TEST(ShapeDrawing, InsideAndStraightBorderAreTheirColoursExactly) {
  const ShapeCase& c = kShapes[3];  // radius over border, translucent fill
  const auto shape = shapeOf(c);
  for (const float alpha : {1.f, 0.35f}) {
    const Picture background = noise(c.w, c.h, 6);
    Picture drawn = background;
    shape->drawOwn(drawn, 0, 0, ColorTransform{}, alpha);
    Picture fill = background, border = background;
    fill.drawPixels(Picture(c.w, c.h, true, c.fill), {0, 0, c.w, c.h}, {0, 0}, alpha);
    border.drawPixels(Picture(c.w, c.h, true, c.borderColour), {0, 0, c.w, c.h}, {0, 0}, alpha);
    for (int y = c.radius; y < c.h - c.radius; ++y) {
      for (int x = 0; x < c.w; ++x) {
        const bool inside = x >= c.border && x < c.w - c.border;
        ASSERT_EQ(drawn.getPixel(x, y), (inside ? fill : border).getPixel(x, y)) << x << "," << y << " " << alpha;
      }
    }
    for (int x = c.radius; x < c.w - c.radius; ++x) {
      ASSERT_EQ(drawn.getPixel(x, 0), border.getPixel(x, 0)) << x << " " << alpha;
      ASSERT_EQ(drawn.getPixel(x, c.h - 1), border.getPixel(x, c.h - 1)) << x << " " << alpha;
      ASSERT_EQ(drawn.getPixel(x, c.border), fill.getPixel(x, c.border)) << x << " " << alpha;
    }
  }
}

TEST(ShapeDrawing, AHugeRoundedShapeCostsOnlyWhatIsSeen) {
  auto huge = makeShape("huge", 0, 0, 100000, 100000, 0xff00ff00);
  huge->cornerRadius = 50000;
  Picture p(32, 32, false, 0xff000000);
  // The target shows the circle's leftmost point, at local (0, 50000).
  huge->drawOwn(p, 10, -50000 + 16, ColorTransform{}, 1.f);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (x == 10) continue;  // the soft edge
      EXPECT_EQ(p.getPixel(x, y), x < 10 ? 0xff000000u : 0xff00ff00u) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace sv
