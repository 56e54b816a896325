/*
 * Rasterises ellipses and polylines, and reworks finished pixels with an outline, a shadow and an
 * area resampler. The two shape functions hand cover() a bounding box and an inside test; it
 * counts samples per pixel and blends the colour with the resulting share. The passes outline()
 * and dropShadow() read from a copy taken before the first write, so a pixel they have changed
 * never influences the next one. Colours are not premultiplied, so code that mixes them here
 * weights the channels by alpha.
 */
#include "artgen/FaceKit.h"

#include <algorithm>
#include <cmath>

namespace art::kit {

using sv::alphaOf;
using sv::argb;
using sv::blueOf;
using sv::greenOf;
using sv::redOf;

namespace {

constexpr double kPi = 3.14159265358979323846;

std::uint32_t clamp8(double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Coverage by a 4 x 4 grid of samples per pixel, clipped to the picture.
template <class Inside>
void cover(sv::Picture& pic, double x0, double y0, double x1, double y1, std::uint32_t color, Inside inside) {
  // The box is widened by a pixel on each side and cut to the picture, so a shape partly or wholly
  // outside never touches a pixel that does not exist.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(pic.width() - 1, static_cast<int>(std::ceil(x1)) + 1);
  const int iy1 = std::min(pic.height() - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      int hits = 0;
      // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel both ways; a shape that holds 8 of the
      // 16 is blended at 0.5.
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          if (inside(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0)) ++hits;
      if (hits) blend(pic, x, y, color, hits / 16.0);
    }
}

}  // namespace

std::uint32_t argbOf(Rgb rgb, int alpha) {
  return (static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24) | (rgb & 0xffffff);
}

std::uint32_t shaded(std::uint32_t c, double f) {
  // At f = 0.8 a channel of 100 becomes 80; at 1.2 it becomes 100 + 155 * 0.2 = 131, and f = 2
  // gives white.
  auto ch = [f](std::uint32_t v) { return clamp8(f <= 1 ? v * f : v + (255 - v) * (f - 1)); };
  return argb(alphaOf(c), ch(redOf(c)), ch(greenOf(c)), ch(blueOf(c)));
}

std::uint32_t outlineOf(std::uint32_t c) {
  const double r = redOf(c), g = greenOf(c), b = blueOf(c);
  const double m = (r + g + b) / 3;
  // Saturation is raised around the mean before darkening, so the line keeps its hue: 200, 100, 60
  // has the mean 120 and turns into 84, 40, 22.
  auto ch = [m](double v) { return clamp8((m + (v - m) * 1.3) * 0.34 + 8); };
  return argb(255, ch(r), ch(g), ch(b));
}

void ellipse(sv::Picture& pic, double cx, double cy, double rx, double ry, std::uint32_t color) {
  if (rx <= 0 || ry <= 0) return;
  cover(pic, cx - rx, cy - ry, cx + rx, cy + ry, color, [&](double x, double y) {
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    return u * u + v * v <= 1.0;
  });
}

void stroke(sv::Picture& pic, const std::vector<Vec>& pts, double width, std::uint32_t color) {
  if (pts.empty() || width <= 0) return;
  const double h = width / 2;
  double x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (const Vec& p : pts) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  cover(pic, x0 - h, y0 - h, x1 + h, y1 + h, color, [&](double x, double y) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
      // The last point is paired with itself, a segment of length zero that keeps t at 0 and tests
      // a disc, so a single point draws a dot.
      const Vec a = pts[i], b = i + 1 < pts.size() ? pts[i + 1] : pts[i];
      const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
      double t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0;
      // Holding t within the segment is what makes the ends round.
      t = std::clamp(t, 0.0, 1.0);
      const double ex = a.x + t * dx - x, ey = a.y + t * dy - y;
      if (ex * ex + ey * ey <= h * h) return true;
    }
    return false;
  });
}

std::vector<Vec> arc(double cx, double cy, double rx, double ry, double a0, double a1, int steps) {
  std::vector<Vec> pts;
  steps = std::max(1, steps);
  // Both ends are included, so steps + 1 points come back.
  for (int i = 0; i <= steps; ++i) {
    const double a = (a0 + (a1 - a0) * i / steps) * kPi / 180;
    pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return pts;
}

void outline(sv::Picture& pic, sv::Rect r) {
  const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
  const int x1 = std::min(pic.width(), r.x + r.w), y1 = std::min(pic.height(), r.y + r.h);
  if (x1 <= x0 || y1 <= y0) return;
  const sv::Picture copy = pic;
  // Gives 0 outside the region and for pixels too thin to cast an outline; a real result can't be
  // 0, because its alpha is at least 200.
  auto solid = [&](int x, int y) -> std::uint32_t {
    if (x < x0 || y < y0 || x >= x1 || y >= y1) return 0;
    const std::uint32_t c = copy.getPixel(x, y);
    return alphaOf(c) >= 200 ? c : 0;
  };
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t here = copy.getPixel(x, y);
      if (alphaOf(here) >= 128) continue;
      // The first solid neighbour wins, in the order left, right, above, below.
      std::uint32_t n = solid(x - 1, y);
      if (!n) n = solid(x + 1, y);
      if (!n) n = solid(x, y - 1);
      if (!n) n = solid(x, y + 1);
      if (!n) continue;
      // Under the soft rim of a shape the outline shows through in proportion.
      pic.setPixel(x, y, outlineOf(n));
      if (alphaOf(here) > 0) blend(pic, x, y, here, alphaOf(here) / 255.0);
    }
}

void dropShadow(sv::Picture& pic, sv::Rect r, int dx, int dy, int alpha) {
  const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
  const int x1 = std::min(pic.width(), r.x + r.w), y1 = std::min(pic.height(), r.y + r.h);
  const sv::Picture copy = pic;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const int sx = x - dx, sy = y - dy;
      if (sx < x0 || sy < y0 || sx >= x1 || sy >= y1) continue;
      const std::uint32_t caster = alphaOf(copy.getPixel(sx, sy));
      const std::uint32_t here = copy.getPixel(x, y);
      if (!caster || alphaOf(here) >= 250) continue;
      // The shadow goes under what is already there.
      const double sa = alpha / 255.0 * caster / 255.0;
      const double ha = alphaOf(here) / 255.0;
      // The existing pixel lies over the shadow: a coverage of 0.5 over a shadow of 0.5 gives 0.5
      // + 0.5 * 0.5 = 0.75.
      const double oa = ha + sa * (1 - ha);
      auto ch = [&](std::uint32_t hv, std::uint32_t sv) {
        // The floor under oa avoids 0 / 0 where an alpha of 0 meets an empty pixel.
        return clamp8((hv * ha + sv * sa * (1 - ha)) / std::max(oa, 1e-9));
      };
      pic.setPixel(x, y, argb(clamp8(oa * 255), ch(redOf(here), 0x10), ch(greenOf(here), 0x18), ch(blueOf(here), 0x28)));
    }
}

sv::Picture resample(const sv::Picture& src, sv::Rect r, int w, int h) {
  sv::Picture out(std::max(1, w), std::max(1, h), true, 0);
  const double sx = static_cast<double>(r.w) / out.width(), sy = static_cast<double>(r.h) / out.height();
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      const double fx0 = r.x + x * sx, fx1 = fx0 + sx, fy0 = r.y + y * sy, fy1 = fy0 + sy;
      double a = 0, rr = 0, gg = 0, bb = 0, area = 0;
      for (int yy = static_cast<int>(std::floor(fy0)); yy < static_cast<int>(std::ceil(fy1)); ++yy)
        for (int xx = static_cast<int>(std::floor(fx0)); xx < static_cast<int>(std::ceil(fx1)); ++xx) {
          // Overlap of the source pixel with the target's footprint: shrinking 3 columns to 2
          // makes sx 1.5, so the first target column takes column 0 whole and half of column 1.
          const double wx = std::min<double>(xx + 1, fx1) - std::max<double>(xx, fx0);
          const double wy = std::min<double>(yy + 1, fy1) - std::max<double>(yy, fy0);
          const double wgt = wx * wy;
          if (wgt <= 0) continue;
          // Area grows before the bounds test, so parts of the region outside the source count as
          // transparent and thin out the edge.
          area += wgt;
          if (xx < 0 || yy < 0 || xx >= src.width() || yy >= src.height()) continue;
          const std::uint32_t c = src.getPixel(xx, yy);
          const double pa = alphaOf(c) / 255.0 * wgt;
          // Weighting by alpha keeps the hidden colour of transparent pixels out of the average.
          a += pa, rr += redOf(c) * pa, gg += greenOf(c) * pa, bb += blueOf(c) * pa;
        }
      if (a <= 0 || area <= 0) continue;
      out.setPixel(x, y, argb(clamp8(a / area * 255), clamp8(rr / a), clamp8(gg / a), clamp8(bb / a)));
    }
  return out;
}

}  // namespace art::kit
