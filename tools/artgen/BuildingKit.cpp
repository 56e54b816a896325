/*
 * Paints clipped shapes into one cell of a sheet and folds its day picture and glow layer into a
 * night picture. Most day shapes end in px, which drops pixels outside the cell and blends the
 * rest, so later shapes cover earlier ones. grain and set overwrite instead of blending, and the
 * glow methods write to the lit layer alone. nightOf reads both layers, so it belongs after the
 * last brush stroke.
 */
#include "artgen/BuildingKit.h"

#include <algorithm>
#include <cmath>

namespace indoor {

using sv::alphaOf;
using sv::argb;
using sv::blueOf;
using sv::greenOf;
using sv::redOf;

namespace {
// Source-over of one pixel.
Color over(Color d, Color s, double cover) {
  // Coverage scales the source alpha. A shadow of 0x30000000 has sa = 48/255, about 0.19, so an
  // opaque channel of 200 falls to about 162. The early return also keeps oa from being zero in
  // the division below.
  const double sa = alphaOf(s) / 255.0 * std::clamp(cover, 0.0, 1.0);
  if (sa <= 0) return d;
  const double da = alphaOf(d) / 255.0;
  const double oa = sa + da * (1 - sa);
  // Channels are not premultiplied, hence the division by oa. On a clear pixel da is 0 and the
  // source keeps its full colour with a partial alpha.
  auto ch = [&](std::uint32_t sc, std::uint32_t dc) { return clampByte((sc * sa + dc * da * (1 - sa)) / oa); };
  return argb(clampByte(oa * 255), ch(redOf(s), redOf(d)), ch(greenOf(s), greenOf(d)), ch(blueOf(s), blueOf(d)));
}
}  // namespace

Color darkest(Color c) { return shade(c, 0.42); }

sv::Picture nightOf(const Sheet& sheet) {
  sv::Picture out = sheet.day;
  for (int y = 0; y < out.height(); ++y) {
    std::uint32_t* row = out.row(y);
    const std::uint32_t* lit = sheet.lit.row(y);
    for (int x = 0; x < out.width(); ++x) {
      const Color d = row[x];
      if (alphaOf(d) == 0 && alphaOf(lit[x]) == 0) continue;
      // Darker and bluer: the blue channel keeps more of itself and borrows
      // from the others, so shadows turn to deep blue rather than grey.
      const double r = redOf(d), g = greenOf(d), b = blueOf(d);
      const double lum = 0.3 * r + 0.59 * g + 0.11 * b;
      // The added constants keep black from staying black: it becomes 8, 12, 22, while white
      // becomes about 100, 114, 155.
      Color n =
          argb(alphaOf(d), clampByte(r * 0.36 + 8), clampByte(g * 0.4 + 12), clampByte(b * 0.46 + lum * 0.06 + 22));
      if (alphaOf(d) == 0) n = 0;
      row[x] = over(n, lit[x], 1.0);
    }
  }
  return out;
}

void Brush::px(int x, int y, Color c, double cover) {
  if (!inside(x, y)) return;
  sv::Picture& p = s_.day;
  std::uint32_t& d = p.row(oy_ + y)[ox_ + x];
  d = over(d, c, cover);
}

void Brush::set(int x, int y, Color c) {
  if (inside(x, y)) s_.day.row(oy_ + y)[ox_ + x] = c;
}

// Outside the cell this reads 0, the same as a clear pixel.
Color Brush::at(int x, int y) const { return inside(x, y) ? s_.day.row(oy_ + y)[ox_ + x] : 0; }

void Brush::rect(int x, int y, int w, int h, Color c) {
  for (int yy = std::max(0, y); yy < std::min(h_, y + h); ++yy)
    for (int xx = std::max(0, x); xx < std::min(w_, x + w); ++xx) px(xx, yy, c);
}

void Brush::frame(int x, int y, int w, int h, Color c) {
  hline(x, y, w, c);
  hline(x, y + h - 1, w, c);
  vline(x, y, h, c);
  vline(x + w - 1, y, h, c);
}

void Brush::gradient(int x, int y, int w, int h, Color top, Color bottom) {
  // Dividing by h - 1 makes the last row reach the bottom colour; a single row takes the top
  // colour.
  for (int r = 0; r < h; ++r) hline(x, y + r, w, lerp(top, bottom, h > 1 ? r / double(h - 1) : 0.0));
}

void Brush::ellipse(double cx, double cy, double rx, double ry, Color c) {
  if (rx <= 0 || ry <= 0) return;
  const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Sixteen sample points per pixel give the edge its coverage in steps of 1/16.
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const double dx = (x + (sx + 0.5) / 4 - cx) / rx, dy = (y + (sy + 0.5) / 4 - cy) / ry;
          if (dx * dx + dy * dy <= 1) ++hits;
        }
      if (hits) px(x, y, c, hits / 16.0);
    }
}

void Brush::polygon(const std::vector<std::pair<double, double>>& pts, Color c) {
  if (pts.size() < 3) return;
  double minX = pts[0].first, maxX = minX, minY = pts[0].second, maxY = minY;
  for (const auto& [x, y] : pts) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  auto in = [&](double px, double py) {
    bool odd = false;
    // Even-odd test: a ray to the right flips the flag at each crossing. Comparing both ends with
    // the same strict sign skips horizontal edges, so the slope division never meets a zero.
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
      if ((pts[i].second > py) != (pts[j].second > py) &&
          px < (pts[j].first - pts[i].first) * (py - pts[i].second) / (pts[j].second - pts[i].second) + pts[i].first)
        odd = !odd;
    return odd;
  };
  for (int y = static_cast<int>(minY) - 1; y <= static_cast<int>(maxY) + 1; ++y)
    for (int x = static_cast<int>(minX) - 1; x <= static_cast<int>(maxX) + 1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          if (in(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)) ++hits;
      if (hits) px(x, y, c, hits / 16.0);
    }
}

// Clear pixels stay clear. Integer division by stretch gives neighbouring columns one shared
// value, so 4 draws streaks four pixels long.
void Brush::grain(int x, int y, int w, int h, double amount, int seed, int stretch) {
  for (int yy = std::max(0, y); yy < std::min(h_, y + h); ++yy)
    for (int xx = std::max(0, x); xx < std::min(w_, x + w); ++xx) {
      const Color d = at(xx, yy);
      if (alphaOf(d) == 0) continue;
      // Noise keyed to the sheet position, not the cell, so neighbours differ.
      const double n = hash01((ox_ + xx) / stretch, oy_ + yy, seed) - 0.5;
      set(xx, yy, shade(d, 1 + n * amount));
    }
}

void Brush::box(int x, int base, int w, int height, int depth, Color c, bool leftEdge, bool rightEdge) {
  // Base is exclusive: with base 184, height 38 and depth 8 the top starts at row 138, the front
  // at 146, and the outline ends on 183.
  const int top = base - height - depth;
  rect(x, top, w, depth, shade(c, 1.18));  // lit top
  rect(x, base - height, w, height, c);    // front
  if (rightEdge) {
    // An eighth of the width, held to 2 to 6 pixels: 28 gives 3, 60 gives 6.
    const int side = std::max(2, std::min(6, w / 8));
    rect(x + w - side, top, side, depth + height, shade(c, 0.72));  // right side in shade
  }
  hline(x, base - height, w, shade(c, 0.86));  // edge between top and front
  const Color line = darkest(c);
  hline(x, top, w, line);
  hline(x, base - 1, w, line);
  if (leftEdge) vline(x, top, depth + height, line);
  if (rightEdge) vline(x + w - 1, top, depth + height, line);
}

void Brush::shadow(double cx, double cy, double rx, double ry) {
  ellipse(cx + 3, cy + 2, rx, ry, 0x30000000);
  ellipse(cx + 3, cy + 2, rx * 0.75, ry * 0.7, 0x22000000);
}

void Brush::glowRect(int x, int y, int w, int h, Color c) {
  for (int yy = std::max(0, y); yy < std::min(h_, y + h); ++yy)
    for (int xx = std::max(0, x); xx < std::min(w_, x + w); ++xx) {
      std::uint32_t& d = s_.lit.row(oy_ + yy)[ox_ + xx];
      d = over(d, c, 1.0);
    }
}

void Brush::glowEllipse(double cx, double cy, double rx, double ry, Color c) {
  for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
    for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
      if (!inside(x, y)) continue;
      // The cover falls with the squared distance, so halfway to the rim it is still 0.75.
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      const double d = dx * dx + dy * dy;
      if (d >= 1) continue;
      std::uint32_t& t = s_.lit.row(oy_ + y)[ox_ + x];
      t = over(t, c, 1 - d);  // fades to nothing at the rim
    }
}

}  // namespace indoor
