/*
 * Paints shapes pixel by pixel into the two pictures of a sheet, the day colours and a separate
 * layer of night lights, and merges the two into a night version. A Brush covers one area of the
 * sheet: positions are relative to its corner and clipped to its size. Solid shapes end up in px,
 * which blends into the day picture, while the glow methods write only to the light layer. The
 * pieces at the end, such as bricks, windows and foliage, are built from those calls, and later
 * calls cover earlier ones. nightOf is therefore run once the painting is finished.
 */
#include "artgen/DistrictPaint.h"

#include <algorithm>
#include <cmath>

namespace district {

using sv::alphaOf;
using sv::argb;
using sv::blueOf;
using sv::greenOf;
using sv::redOf;

Color darkest(Color c) {
  // Darker and a little more saturated, never black.
  const double r = redOf(c), g = greenOf(c), bl = blueOf(c);
  // Each channel is pushed 1.3 times further from the mean, scaled to 0.34 and lifted by 8. The
  // colour (200, 100, 60) has a mean of 120 and becomes roughly (84, 40, 22). The result is opaque
  // even if the input was not.
  const double m = (r + g + bl) / 3;
  auto ch = [m](double v) { return clampByte((m + (v - m) * 1.3) * 0.34 + 8); };
  return argb(255, ch(r), ch(g), ch(bl));
}

// Smooth noise from random values on a lattice of 8 pixels. The lattice index wraps after period /
// 8 cells, so with a period of 64 the value at x 64 equals that at x 0 and tiles join without a
// seam. That needs a period that is a multiple of 8, and x and y that are not negative, since the
// division rounds towards zero.
double tileNoise(int x, int y, int period, int seed) {
  const int step = 8;
  const int n = std::max(1, period / step);
  auto lat = [&](int i, int j) { return hash01(((i % n) + n) % n, ((j % n) + n) % n, seed); };
  const int i = x / step, j = y / step;
  const double fx = (x % step) / static_cast<double>(step), fy = (y % step) / static_cast<double>(step);
  // Eases the blend so that its slope is zero at the lattice points; plain linear weights would
  // show the 8-pixel grid as creases.
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = lat(i, j) + (lat(i + 1, j) - lat(i, j)) * sx;
  const double b = lat(i, j + 1) + (lat(i + 1, j + 1) - lat(i, j + 1)) * sx;
  return a + (b - a) * sy;
}

// Works on a copy, so the sheet keeps its day picture. Both layers are read at the same x and y,
// so the light layer must be at least as large as the day picture.
sv::Picture nightOf(const Sheet& sheet) {
  sv::Picture out = sheet.day;
  const int w = out.width(), h = out.height();
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = out.row(y);
    const std::uint32_t* lit = sheet.lit.row(y);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t d = row[x];
      // Red and green are cut harder than blue, and blue is lifted by 18, which gives the cold
      // night tone. White comes out near (77, 92, 151) and black still has a trace of blue.
      const double r = redOf(d) * 0.30, g = greenOf(d) * 0.36, b = blueOf(d) * 0.52 + 18;
      double a = alphaOf(d);
      double nr = r, ng = g, nb = b;
      const std::uint32_t l = lit[x];
      if (alphaOf(l)) {
        // The night light is laid over the darkened picture, where there is one,
        // or stands on its own as a halo in the empty parts of a cell.
        const double la = alphaOf(l) / 255.0;
        // Usual "over" blending for colours not multiplied by alpha. The light's alpha is above
        // zero here, so oa is too and the divisions hold. A fully opaque light makes la 1 and
        // replaces the day colour completely.
        const double oa = la + a / 255.0 * (1 - la);
        const double da = a / 255.0;
        nr = (redOf(l) * la + r * da * (1 - la)) / oa;
        ng = (greenOf(l) * la + g * da * (1 - la)) / oa;
        nb = (blueOf(l) * la + b * da * (1 - la)) / oa;
        a = oa * 255;
      }
      row[x] = argb(clampByte(a), clampByte(nr), clampByte(ng), clampByte(nb));
    }
  }
  return out;
}

// ---- Brush ----------------------------------------------------------------

void Brush::px(int x, int y, Color c, double cover) {
  // Clips first to the brush's own area, so a shape cannot spill into the neighbouring cell, and
  // then to the sheet itself.
  if (x < 0 || y < 0 || x >= w_ || y >= h_ || cover <= 0) return;
  const int X = ox_ + x, Y = oy_ + y;
  if (X < 0 || Y < 0 || X >= s_.day.width() || Y >= s_.day.height()) return;
  std::uint32_t* p = s_.day.row(Y) + X;
  // Coverage from the soft edges of a shape scales the alpha of the colour. Only a fully covered
  // pixel of an opaque colour takes the shortcut that overwrites.
  const double sa = alphaOf(c) / 255.0 * std::min(1.0, cover);
  if (sa >= 1.0) {
    *p = c;
    return;
  }
  const std::uint32_t d = *p;
  const double da = alphaOf(d) / 255.0;
  // The result is divided by the combined alpha, so a faint colour on an empty pixel keeps its hue
  // instead of darkening towards black.
  const double oa = sa + da * (1 - sa);
  if (oa <= 0) return;
  auto ch = [&](std::uint32_t s, std::uint32_t dv) { return clampByte((s * sa + dv * da * (1 - sa)) / oa); };
  *p = argb(clampByte(oa * 255), ch(redOf(c), redOf(d)), ch(greenOf(c), greenOf(d)), ch(blueOf(c), blueOf(d)));
}

// Replaces the pixel, alpha included, where px would blend. grain, slabs and outline depend on
// this, as they supply the final colour themselves.
void Brush::set(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  const int X = ox_ + x, Y = oy_ + y;
  if (X < 0 || Y < 0 || X >= s_.day.width() || Y >= s_.day.height()) return;
  s_.day.row(Y)[X] = c;
}

Color Brush::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  return s_.day.getPixel(ox_ + x, oy_ + y);
}

// The bounds are clipped before the loop, and a width or height of zero or less paints nothing.
void Brush::rect(int x, int y, int w, int h, Color c) {
  for (int j = std::max(0, y); j < std::min(h_, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(w_, x + w); ++i) px(i, j, c);
}

// The four lines share their corner pixels, so a translucent colour would be laid on twice there.
void Brush::frame(int x, int y, int w, int h, Color c) {
  hline(x, y, w, c);
  hline(x, y + h - 1, w, c);
  vline(x, y, h, c);
  vline(x + w - 1, y, h, c);
}

void Brush::gradient(int x, int y, int w, int h, Color top, Color bottom) {
  // Dividing by h - 1 makes the last row reach the bottom colour exactly. A single row takes the
  // top colour, which also avoids dividing by zero.
  for (int j = 0; j < h; ++j) hline(x, y + j, w, lerp(top, bottom, h > 1 ? j / double(h - 1) : 0));
}

void Brush::ellipse(double cx, double cy, double rx, double ry, Color c) {
  if (rx <= 0 || ry <= 0) return;
  const int x0 = std::max(0, static_cast<int>(cx - rx) - 1), x1 = std::min(w_ - 1, static_cast<int>(cx + rx) + 1);
  const int y0 = std::max(0, static_cast<int>(cy - ry) - 1), y1 = std::min(h_ - 1, static_cast<int>(cy + ry) + 1);
  const double k = std::min(rx, ry);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      // Scaling by the smaller radius turns the relative distance into rough pixels. Coverage is
      // then full from half a pixel inside the edge, half on it and zero half a pixel outside. On
      // a long flat ellipse the soft edge gets wider towards the two far ends.
      const double d = (std::sqrt(dx * dx + dy * dy) - 1) * k;  // approximate distance in pixels
      const double cover = std::clamp(0.5 - d, 0.0, 1.0);
      if (cover > 0) px(x, y, c, cover);
    }
}

void Brush::polygon(const std::vector<std::pair<double, double>>& pts, Color c) {
  if (pts.size() < 3) return;
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (auto [x, y] : pts) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  const int x0 = std::max(0, static_cast<int>(minX)), x1 = std::min(w_ - 1, static_cast<int>(maxX));
  const int y0 = std::max(0, static_cast<int>(minY)), y1 = std::min(h_ - 1, static_cast<int>(maxY));
  // Even-odd test: a point is inside if a ray to its right crosses the edges an odd number of
  // times. The direction of the points does not matter, and the last one joins the first by
  // itself. The first half of the condition rules out level edges, so the division by yj - yi is
  // never by zero.
  auto inside = [&](double qx, double qy) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const auto [xi, yi] = pts[i];
      const auto [xj, yj] = pts[j];
      if ((yi > qy) != (yj > qy) && qx < (xj - xi) * (qy - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Tests 16 sample points per pixel and uses the share that hit as coverage: 4 hits give a
      // quarter of the colour.
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
      if (hits) px(x, y, c, hits / 16.0);
    }
}

void Brush::grain(int x, int y, int w, int h, double amount, int seed) {
  for (int j = std::max(0, y); j < std::min(h_, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(w_, x + w); ++i) {
      const Color c = at(i, j);
      // Empty pixels are skipped, so the texture stays on what is already painted. Call it after
      // the fill and before any detail that should stay smooth.
      if (!alphaOf(c)) continue;
      const double n = hash01(i, j, seed) - 0.5;
      set(i, j, shade(c, 1 + n * amount));
    }
}

void Brush::glowRect(int x, int y, int w, int h, Color c) {
  for (int j = std::max(0, y); j < std::min(h_, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(w_, x + w); ++i) {
      const int X = ox_ + i, Y = oy_ + j;
      // Overwrites any light already there, even with a weaker one, so the order of glowRect calls
      // matters. window() uses this to put dark bars over a lit pane.
      if (X < s_.lit.width() && Y < s_.lit.height()) s_.lit.row(Y)[X] = c;
    }
}

void Brush::glowEllipse(double cx, double cy, double rx, double ry, Color c) {
  for (int y = std::max(0, int(cy - ry)); y <= std::min(h_ - 1, int(cy + ry)); ++y)
    for (int x = std::max(0, int(cx - rx)); x <= std::min(w_ - 1, int(cx + rx)); ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      const double d = dx * dx + dy * dy;
      if (d > 1) continue;
      // A soft pool: full at the heart, fading out to its rim.
      const double a = alphaOf(c) / 255.0 * (1 - d) * (1 - d);
      const int X = ox_ + x, Y = oy_ + y;
      std::uint32_t& p = s_.lit.row(Y)[X];
      // Keeps the stronger light and does not add the two up, so overlapping pools do not burn out
      // and their order hardly matters.
      if (a * 255 > alphaOf(p)) p = withAlpha(c, static_cast<int>(a * 255));
    }
}

namespace {
// 3 x 5 capitals and digits, one row of three bits per entry, top first.
const std::uint16_t* glyph(char ch) {
  static const std::uint16_t letters[26][5] = {
      {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6}, {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7}, {7, 4, 6, 4, 4},
      {3, 4, 5, 5, 3}, {5, 5, 7, 5, 5}, {7, 2, 2, 2, 7}, {1, 1, 1, 5, 2}, {5, 5, 6, 5, 5}, {4, 4, 4, 4, 7},
      {5, 7, 7, 5, 5}, {6, 5, 5, 5, 5}, {2, 5, 5, 5, 2}, {6, 5, 6, 4, 4}, {2, 5, 5, 6, 3}, {6, 5, 6, 5, 5},
      {3, 4, 2, 1, 6}, {7, 2, 2, 2, 2}, {5, 5, 5, 5, 7}, {5, 5, 5, 5, 2}, {5, 5, 7, 7, 5}, {5, 5, 2, 5, 5},
      {5, 5, 2, 2, 2}, {7, 1, 2, 4, 7}};
  static const std::uint16_t digits[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {6, 1, 2, 4, 7}, {6, 1, 2, 1, 6},
                                              {5, 5, 7, 1, 1}, {7, 4, 6, 1, 6}, {3, 4, 7, 5, 7}, {7, 1, 2, 2, 2},
                                              {7, 5, 7, 5, 7}, {7, 5, 7, 1, 6}};
  // Characters other than capitals and digits return null, lower case included; text() then leaves
  // a blank space of the usual width.
  if (ch >= 'A' && ch <= 'Z') return letters[ch - 'A'];
  if (ch >= '0' && ch <= '9') return digits[ch - '0'];
  return nullptr;
}
}  // namespace

int Brush::textWidth(std::string_view s, int scale) {
  // A character takes 3 columns and a gap of 1, and the gap after the last one is dropped: "SOUP"
  // at scale 2 is 4 * 4 * 2 - 2 = 30 wide. Leaving that gap in would push centred text to the
  // left.
  return s.empty() ? 0 : static_cast<int>(s.size()) * 4 * scale - scale;
}

void Brush::text(std::string_view s, int cx, int y, int scale, Color c, bool lit) {
  int x = cx - textWidth(s, scale) / 2;
  for (char ch : s) {
    // The mask 4 >> col reads the bits from high to low, so the highest bit is the left column. A
    // set bit becomes a square of scale by scale pixels.
    if (const std::uint16_t* g = glyph(ch))
      for (int r = 0; r < 5; ++r)
        for (int col = 0; col < 3; ++col)
          if (g[r] & (4 >> col)) {
            rect(x + col * scale, y + r * scale, scale, scale, c);
            if (lit) glowRect(x + col * scale, y + r * scale, scale, scale, shade(c, 1.2));
          }
    x += 4 * scale;
  }
}

void Brush::block(int x, int y, int w, int h, Color base, int topBand) {
  rect(x, y, w, h, base);
  // The shaded side takes a fifth of the width but at least 2 pixels: 8 for a width of 44, and 2
  // for a post 6 wide. Top band and highlight stop where it starts, and the frame goes last over
  // the edges.
  const int side = std::max(2, w / 5);
  rect(x + w - side, y, side, h, shade(base, 0.78));
  if (topBand > 0) rect(x, y, w - side, topBand, shade(base, 1.25));
  hline(x + 1, y + 1, w - side - 1, shade(base, 1.35));
  frame(x, y, w, h, darkest(base));
}

void Brush::shadow(double cx, double cy, double rx, double ry) {
  // Two faint ellipses, both shifted to the lower right, overlap into a darker core. On an empty
  // cell the core has an alpha of about 87, below the 128 at which outline() would treat it as
  // part of the object.
  ellipse(cx + rx * 0.18, cy + ry * 0.25, rx, ry, 0x30101828);
  ellipse(cx + rx * 0.12, cy + ry * 0.15, rx * 0.8, ry * 0.75, 0x30101828);
}

void Brush::outline() {
  // Neighbours are read from a copy, as otherwise each new rim pixel would count as solid for the
  // next and the rim would spread.
  std::vector<Color> copy(static_cast<std::size_t>(w_) * h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) copy[static_cast<std::size_t>(y) * w_ + x] = at(x, y);
  auto solid = [&](int x, int y) -> Color {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    const Color c = copy[static_cast<std::size_t>(y) * w_ + x];
    // Pixels from 200 up cast a rim and those below 128 can receive one. What lies between, such
    // as glass of alpha 150, does neither. Neighbours outside the brush count as empty.
    return alphaOf(c) >= 200 ? c : 0;
  };
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      if (alphaOf(copy[static_cast<std::size_t>(y) * w_ + x]) >= 128) continue;
      // The first solid neighbour, in the order left, right, above, below, sets the tint of the
      // rim.
      Color n = solid(x - 1, y);
      if (!n) n = solid(x + 1, y);
      if (!n) n = solid(x, y - 1);
      if (!n) n = solid(x, y + 1);
      if (n) set(x, y, darkest(n));
    }
}

// ---- Common pieces ----------------------------------------------------------

void bricks(Brush& b, int x, int y, int w, int h, Color brick, Color mortar, int seed) {
  b.rect(x, y, w, h, mortar);
  const int bw = 16, bh = 8;
  for (int row = 0; row * bh < h; ++row) {
    // Odd rows shift by half a brick, 8 pixels. The column loop starts at -1 so that a cut brick
    // fills the gap this leaves on the left.
    const int off = (row % 2) * (bw / 2);
    for (int col = -1; col * bw < w; ++col) {
      const int bx = x + col * bw + off, by = y + row * bh;
      const double v = hash01(col + (row % 2) * 97, row, seed);
      const Color c = shade(brick, 0.88 + v * 0.24);
      // Clip each brick to the wall and keep a one-pixel joint.
      const int l = std::max(bx, x), r = std::min(bx + bw - 1, x + w);
      // A brick is at most 7 high and 15 wide in its 8 by 16 slot, so the mortar painted first
      // shows as the joint. The last row is cut at the foot of the wall.
      const int hh = std::min(bh - 1, y + h - by);
      if (r > l && hh > 0) {
        b.rect(l, by, r - l, hh, c);
        b.hline(l, by, r - l, shade(c, 1.12));
      }
    }
  }
  b.grain(x, y, w, h, 0.08, seed + 1);
}

void planks(Brush& b, int x, int y, int w, int h, Color wood, int plank, bool vertical, int seed) {
  // Rounds up so that a narrower last board closes the area: a height of 64 with boards of 10
  // gives 7 boards, the last 4 high. The plank width must be above zero.
  const int n = ((vertical ? w : h) + plank - 1) / plank;
  for (int k = 0; k < n; ++k) {
    const Color c = shade(wood, 0.9 + hash01(k, seed, 7) * 0.2);
    if (vertical) {
      b.rect(x + k * plank, y, std::min(plank, x + w - (x + k * plank)), h, c);
      b.vline(x + k * plank, y, h, shade(wood, 0.68));
    } else {
      b.rect(x, y + k * plank, w, std::min(plank, y + h - (y + k * plank)), c);
      b.hline(x, y + k * plank, w, shade(wood, 0.68));
      b.hline(x, y + k * plank + 1, w, shade(c, 1.12));
    }
  }
  // Grain streaks along the boards.
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      // Dividing one coordinate by 6 gives 6 pixels in a row along the board the same value, which
      // makes short streaks and not single dots.
      const double g = vertical ? hash01(i, j / 6, seed) : hash01(i / 6, j, seed);
      if (g > 0.93) b.px(i, j, shade(b.at(i, j), 0.85));
    }
}

void slabs(Brush& b, int x, int y, int w, int h, Color stone, int size, int seed) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      const int sx = (i - x) / size, sy = (j - y) / size;
      const double v = hash01(sx, sy, seed);
      // Each slab has its own tone, and soft noise runs across the joints. Masking with 63 repeats
      // the noise every 64 pixels and keeps its inputs from going negative.
      Color c = shade(stone, 0.93 + v * 0.12 + (tileNoise(i & 63, j & 63, 64, seed + 3) - 0.5) * 0.08);
      const int lx = (i - x) % size, ly = (j - y) % size;
      if (lx == 0 || ly == 0) c = shade(stone, 0.72);
      else if (lx == 1 || ly == 1) c = shade(c, 1.1);
      b.set(i, j, c);
    }
}

void window(Brush& b, int x, int y, int w, int h, Color frameColor, bool mullions) {
  const Color glass = rgb(0x7fb4cc);
  // The layers are nested: a dark edge of 1 pixel, the frame, then glass set in by 3 on every
  // side. Width and height must exceed 6 for any glass to show, and the sill takes two more rows
  // below and a pixel on either side.
  b.rect(x, y, w, h, darkest(frameColor));
  b.rect(x + 1, y + 1, w - 2, h - 2, frameColor);
  b.gradient(x + 3, y + 3, w - 6, h - 6, shade(glass, 1.2), shade(glass, 0.8));
  // A diagonal sky reflection from the upper left.
  for (int j = 0; j < h - 6; ++j)
    for (int i = 0; i < w - 6; ++i) {
      const int d = i + j;
      if (d > 4 && d < 8) b.px(x + 3 + i, y + 3 + j, 0x70ffffff);
    }
  b.rect(x + w - 3 - (w - 6) / 4, y + 3, (w - 6) / 4, h - 6, 0x20000000);  // darker right side
  if (mullions) {
    b.vline(x + w / 2, y + 2, h - 4, frameColor);
    b.hline(x + 2, y + h / 2, w - 4, frameColor);
  }
  b.hline(x - 1, y + h, w + 2, shade(frameColor, 1.2));  // sill
  b.hline(x - 1, y + h + 1, w + 2, darkest(frameColor));
  // Lit at night: warm, a little brighter low in the pane.
  for (int j = 3; j < h - 3; ++j) b.glowRect(x + 3, y + j, w - 6, 1, lerp(rgb(0xffd27a), rgb(0xffb347), j / double(h)));
  if (mullions) {
    // Must follow the pane's light: glowRect replaces it with an opaque dark line, so the bars
    // stand out against the lit glass at night.
    b.glowRect(x + w / 2, y + 2, 1, h - 4, withAlpha(darkest(frameColor), 255));
    b.glowRect(x + 2, y + h / 2, w - 4, 1, withAlpha(darkest(frameColor), 255));
  }
}

void door(Brush& b, int x, int y, int w, int h, Color wood, bool glass) {
  // The surround reaches 2 pixels past the door at the top and sides, and the step 3 at the sides,
  // so leave that much room around x, y, w and h.
  b.rect(x - 2, y - 2, w + 4, h + 2, darkest(wood));
  b.rect(x - 1, y - 1, w + 2, h + 1, shade(wood, 0.7));
  b.rect(x, y, w, h, wood);
  b.rect(x + w - w / 4, y, w / 4, h, shade(wood, 0.82));
  b.vline(x + w / 2, y, h, darkest(wood));
  if (glass) {
    const Color g = rgb(0x8cbcd0);
    // Each leaf holds a pane w / 2 - 5 wide, so a door narrower than 12 shows none. Only this
    // branch adds light; a solid door stays dark at night.
    b.rect(x + 3, y + 4, w / 2 - 5, h - 14, g);
    b.rect(x + w / 2 + 2, y + 4, w / 2 - 5, h - 14, shade(g, 0.85));
    b.glowRect(x + 3, y + 4, w / 2 - 5, h - 14, rgb(0xffc867));
    b.glowRect(x + w / 2 + 2, y + 4, w / 2 - 5, h - 14, rgb(0xf0b050));
  } else {
    b.frame(x + 3, y + 4, w / 2 - 5, h / 2 - 6, shade(wood, 0.75));
    b.frame(x + w / 2 + 2, y + 4, w / 2 - 5, h / 2 - 6, shade(wood, 0.7));
    b.frame(x + 3, y + h / 2 + 2, w / 2 - 5, h / 2 - 8, shade(wood, 0.75));
    b.frame(x + w / 2 + 2, y + h / 2 + 2, w / 2 - 5, h / 2 - 8, shade(wood, 0.7));
  }
  b.rect(x + w / 2 - 4, y + h / 2, 2, 4, rgb(0xe6c35c));  // handles
  b.rect(x + w / 2 + 2, y + h / 2, 2, 4, rgb(0xe6c35c));
  b.hline(x - 3, y + h - 1, w + 6, rgb(0x9a948a));  // step
}

void foliage(Brush& b, double cx, double cy, double r, Color green, int seed) {
  const Color dark = darkest(green);
  b.ellipse(cx, cy, r + 1, r + 1, dark);
  b.ellipse(cx + r * 0.12, cy + r * 0.1, r, r, shade(green, 0.72));
  // Clumps, lit from the upper left.
  for (int k = 0; k < 9; ++k) {
    // Arguments 1 to 4 give separate values for angle, distance, size and tone. With hash01
    // between 0 and 1, a clump has a radius of 0.32 to 0.5 of r and can reach past the base disc,
    // which breaks up its round edge.
    const double a = hash01(k, 1, seed) * 6.283, d = hash01(k, 2, seed) * r * 0.55;
    const double qx = cx + std::cos(a) * d - r * 0.12, qy = cy + std::sin(a) * d - r * 0.12;
    const double qr = r * (0.32 + hash01(k, 3, seed) * 0.18);
    b.ellipse(qx, qy, qr, qr, shade(green, 0.9 + hash01(k, 4, seed) * 0.15));
    b.ellipse(qx - qr * 0.3, qy - qr * 0.3, qr * 0.5, qr * 0.5, shade(green, 1.18));
  }
}

void awning(Brush& b, int x, int y, int w, int h, Color a, Color c2) {
  for (int i = 0; i < w; ++i) {
    const Color c = ((i / 6) % 2) ? c2 : a;
    // Each stripe darkens downwards, from a factor of 1.08 in the top row to about 0.85 in the
    // last row at a height of 16.
    for (int j = 0; j < h; ++j) b.px(x + i, y + j, shade(c, 1.08 - 0.25 * j / h));
  }
  // Scalloped lower edge.
  for (int i = 0; i < w; i += 6) b.ellipse(x + i + 3, y + h, 3, 2.5, shade(((i / 6) % 2) ? c2 : a, 0.85));
  b.hline(x, y, w, darkest(a));
  b.rect(x, y + h + 2, w, 2, 0x30000000);
}

}  // namespace district
