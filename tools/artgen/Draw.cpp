/*
 * Rasterises small shapes into a picture whose colours are stored without alpha premultiplied.
 * Circles, polygons and rounded rectangles each supply a bounding box and an inside test to one
 * shared sampler, which turns the hits in a pixel into a coverage fraction. That fraction goes to
 * blend, the single place where pixels are written and the picture bounds are finally enforced.
 * Gradients skip the sampler and blend whole pixels, with colours from mix.
 */
#include "artgen/Draw.h"

#include <algorithm>
#include <cmath>

namespace art {

using sv::alphaOf;
using sv::argb;
using sv::blueOf;
using sv::greenOf;
using sv::redOf;

// Interpolates alpha along with the colour channels; t = 0 gives a and t = 1 gives b, and t is not
// clamped. The cast to double matters, since an unsigned subtraction would wrap when v is below u:
// 200 to 100 at t = 0.25 gives 175.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
  auto lerp = [t](std::uint32_t u, std::uint32_t v) {
    return static_cast<std::uint32_t>(std::lround(u + (static_cast<double>(v) - u) * t));
  };
  return argb(lerp(alphaOf(a), alphaOf(b)), lerp(redOf(a), redOf(b)), lerp(greenOf(a), greenOf(b)),
              lerp(blueOf(a), blueOf(b)));
}

void blend(sv::Picture& pic, int x, int y, std::uint32_t color, double coverage) {
  if (x < 0 || y < 0 || x >= pic.width() || y >= pic.height() || coverage <= 0) return;
  const double sa = alphaOf(color) / 255.0 * std::min(1.0, coverage);
  const std::uint32_t d = pic.getPixel(x, y);
  const double da = alphaOf(d) / 255.0;
  const double oa = sa + da * (1 - sa);
  // Both source and destination are fully transparent here, and the division by oa below would be
  // by zero.
  if (oa <= 0) return;
  // Dividing by the resulting alpha keeps the colour unpremultiplied: white at half coverage on an
  // empty pixel stays 255 with alpha 128, instead of darkening towards black.
  auto ch = [&](std::uint32_t s, std::uint32_t dv) {
    return static_cast<std::uint32_t>(std::lround((s * sa + dv * da * (1 - sa)) / oa));
  };
  pic.setPixel(x, y, argb(static_cast<std::uint32_t>(std::lround(oa * 255)), ch(redOf(color), redOf(d)),
                          ch(greenOf(color), greenOf(d)), ch(blueOf(color), blueOf(d))));
}

namespace {
// Coverage of a pixel by sampling a 4 x 4 grid inside it: simple and exact
// enough for 64-pixel art.
template <class Inside>
void fillByCoverage(sv::Picture& pic, int x0, int y0, int x1, int y1, std::uint32_t color, Inside inside) {
  // Clipping the box first keeps a shape that is partly or wholly off the picture from sampling
  // pixels that blend would drop.
  x0 = std::max(0, x0);
  y0 = std::max(0, y0);
  x1 = std::min(pic.width() - 1, x1);
  y1 = std::min(pic.height() - 1, y1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          if (inside(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0)) ++hits;
      if (hits) blend(pic, x, y, color, hits / 16.0);
    }
  }
}
}  // namespace

void fillCircle(sv::Picture& pic, double cx, double cy, double r, std::uint32_t color) {
  // The casts truncate, so the box gets a pixel of margin on each side; pixels there that the
  // circle misses score no hits and stay untouched.
  fillByCoverage(pic, static_cast<int>(cx - r) - 1, static_cast<int>(cy - r) - 1, static_cast<int>(cx + r) + 1,
                 static_cast<int>(cy + r) + 1, color,
                 [&](double px, double py) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r; });
}

void fillPolygon(sv::Picture& pic, const std::vector<Vec>& pts, std::uint32_t color) {
  if (pts.size() < 3) return;
  double minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
  for (const Vec& p : pts) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  fillByCoverage(pic, static_cast<int>(minX) - 1, static_cast<int>(minY) - 1, static_cast<int>(maxX) + 1,
                 static_cast<int>(maxY) + 1, color, [&](double px, double py) {
                   bool in = false;  // even-odd rule
                   // j trails i and starts at the last point, which closes the outline without
                   // repeating the first point. An edge counts only if its ends lie on different
                   // sides of py, so horizontal edges are skipped and the divisor is never zero.
                   for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                     if ((pts[i].y > py) != (pts[j].y > py) &&
                         px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                       in = !in;
                   }
                   return in;
                 });
}

void fillRoundRect(sv::Picture& pic, double x, double y, double w, double h, double r, std::uint32_t color) {
  fillByCoverage(pic, static_cast<int>(x) - 1, static_cast<int>(y) - 1, static_cast<int>(x + w) + 1,
                 static_cast<int>(y + h) + 1, color, [&](double px, double py) {
                   if (px < x || py < y || px > x + w || py > y + h) return false;
                   // Finds the nearest point of the rectangle inset by r; a sample is inside when
                   // it lies within r of it, which rounds just the corners. std::clamp needs its
                   // low bound no higher than its high one, so r must not exceed half of w or h.
                   const double cx = std::clamp(px, x + r, x + w - r);
                   const double cy = std::clamp(py, y + r, y + h - r);
                   return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
                 });
}

void fillGradient(sv::Picture& pic, int x, int y, int w, int h, std::uint32_t top, std::uint32_t bottom) {
  for (int row = 0; row < h; ++row) {
    // Dividing by h - 1 makes the last row exactly the bottom colour: with h = 5, row 2 is at 0.5.
    // A single row takes the top colour and avoids dividing by zero.
    const std::uint32_t c = mix(top, bottom, h > 1 ? row / static_cast<double>(h - 1) : 0.0);
    for (int col = 0; col < w; ++col) blend(pic, x + col, y + row, c, 1.0);
  }
}

}  // namespace art
