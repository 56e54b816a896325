// The tile world's two editor bitmaps: the loading picture shown over the
// canvas while an area's sheets load, and the backdrop wherever no floor lies.
#include <algorithm>
#include <cmath>

#include "artgen/DistrictPaint.h"
#include "artgen/ProgressSheets.h"

namespace items {
namespace {
using district::Brush;
using district::Color;
using district::hash01;
using district::lerp;
using district::rgb;
using district::shade;
using district::withAlpha;

// Smooth value noise on a lattice of `step` pixels, for broad swells.
double swellNoise(int x, int y, int step, int seed) {
  const int i = x / step, j = y / step;
  const double fx = (x % step) / static_cast<double>(step), fy = (y % step) / static_cast<double>(step);
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = hash01(i, j, seed) + (hash01(i + 1, j, seed) - hash01(i, j, seed)) * sx;
  const double b = hash01(i, j + 1, seed) + (hash01(i + 1, j + 1, seed) - hash01(i, j + 1, seed)) * sx;
  return a + (b - a) * sy;
}
}  // namespace

// Dusk over the harbour skyline, a paper panel in the middle saying so.
sv::Picture drawLoadingBD() {
  district::Sheet sheet(kLoadingW, kLoadingH);
  Brush b(sheet, 0, 0, kLoadingW, kLoadingH);
  b.gradient(0, 0, kLoadingW, 470, rgb(0x2a4a6a), rgb(0xf6b26b));
  b.ellipse(1120, 300, 56, 56, withAlpha(rgb(0xffe9a8), 230));
  // Towers, lower towards the edges, with a few warm windows lit.
  for (int i = 0; i < 32; ++i) {
    const int w = 30 + static_cast<int>(hash01(i, 1, 71) * 30);
    const int x = i * 40 - 10;
    const double mid = 1 - std::abs(i - 16) / 18.0;
    const int h = 80 + static_cast<int>(mid * 170 + hash01(i, 2, 71) * 90);
    const Color wall = lerp(rgb(0x125f78), rgb(0x0d3a4a), hash01(i, 3, 71));
    b.rect(x, 480 - h, w, h, wall);
    b.rect(x + w - std::max(4, w / 5), 480 - h, std::max(4, w / 5), h, shade(wall, 0.8));
    for (int wy = 480 - h + 10; wy < 470; wy += 14)
      for (int wx = x + 5; wx < x + w - 8; wx += 9)
        if (hash01(wx, wy, 72) < 0.35) b.rect(wx, wy, 4, 6, rgb(0xf6d28a));
  }
  // The sea, with the sun's glitter.
  b.gradient(0, 480, kLoadingW, kLoadingH - 480, rgb(0x2f7f86), rgb(0x0d3a4a));
  for (int i = 0; i < 9; ++i) b.rect(1120 - 80 + i * 9 - (i % 3) * 12, 494 + i * 22, 160 - i * 14, 3, withAlpha(rgb(0xffe9a8), 110));
  for (int y = 500; y < kLoadingH; y += 18)
    for (int x = 0; x < kLoadingW; x += 40)
      if (hash01(x, y, 73) < 0.4) b.rect(x + static_cast<int>(hash01(x, y, 74) * 20), y, 14, 2, withAlpha(rgb(0x8ac8c8), 90));
  // The panel: warm paper with a teal border, the word and three dots.
  const int pw = 520, ph = 170, px = (kLoadingW - pw) / 2, py = (kLoadingH - ph) / 2;
  b.rect(px + 6, py + 8, pw, ph, withAlpha(rgb(0x000000), 60));
  b.rect(px, py, pw, ph, rgb(0x125f78));
  b.rect(px + 2, py + 2, pw - 4, ph - 4, withAlpha(rgb(0xf4efe4), 242));
  b.text("LOADING", kLoadingW / 2, py + 40, 8, rgb(0x1e2a3a));
  for (int i = 0; i < 3; ++i) b.ellipse(kLoadingW / 2 - 40 + i * 40, py + 130, 8, 8, i == 2 ? rgb(0xe8dcc4) : rgb(0x2f7f86));
  sv::Picture out(kLoadingW, kLoadingH, false, 0xff000000);
  out.copyPixels(sheet.day, out.bounds(), {0, 0});
  return out;
}

// Deep water all round the city, with slow swells, so the edge of an area
// reads as coast rather than as a hole.
sv::Picture drawBackgroundBD() {
  sv::Picture pic(kBackdropW, kBackdropH, false, 0xff000000);
  const Color deep = rgb(0x0d3a4a), shallow = rgb(0x17566a);
  for (int y = 0; y < kBackdropH; ++y) {
    std::uint32_t* row = pic.row(y);
    for (int x = 0; x < kBackdropW; ++x) {
      const double swell = swellNoise(x, y, 160, 75) * 0.75 + swellNoise(x, y, 40, 76) * 0.25;
      Color c = lerp(deep, shallow, swell);
      // Thin crests along the rows where the swell is high, broken up by the fine noise.
      const double crest = swellNoise(x, y, 12, 78);
      if (swell > 0.58 && (y + static_cast<int>(swell * 40)) % 28 < 2 && crest > 0.45) c = lerp(c, rgb(0x4f9aa0), 0.45);
      row[x] = shade(c, 0.98 + hash01(x, y, 77) * 0.03);
    }
  }
  return pic;
}

}  // namespace items
