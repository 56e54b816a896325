// The tile world's editor bitmaps: the loading picture shown over the canvas
// while an area's sheets load, and the backdrops wherever no floor lies.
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

namespace {

// The backdrop's finishing step: pulled towards a haze, so that what lies
// beyond an area reads as distance and the playable tiles stand out.
void haze(sv::Picture& pic, Color mist, double amount) {
  for (int y = 0; y < pic.height(); ++y) {
    std::uint32_t* row = pic.row(y);
    for (int x = 0; x < pic.width(); ++x) row[x] = lerp(row[x] | 0xff000000u, mist, amount) | 0xff000000u;
  }
}

sv::Picture opaque(const sv::Picture& pic) {
  sv::Picture out(pic.width(), pic.height(), false, 0xff000000);
  out.copyPixels(pic, pic.bounds(), {0, 0});
  return out;
}

// The city going on past the edge of an area: blocks of flat roofs with their
// parapets, roof boxes and skylights, between dark lanes, all in haze. At
// night the skylights and a few roof lamps are lit.
district::Sheet cityEdge() {
  district::Sheet sheet(kBackdropW, kBackdropH);
  Brush b(sheet, 0, 0, kBackdropW, kBackdropH);
  b.rect(0, 0, kBackdropW, kBackdropH, rgb(0x3a3f46));
  b.grain(0, 0, kBackdropW, kBackdropH, 0.05, 81);
  const Color roofs[] = {rgb(0x8a6a5a), rgb(0x7a7f86), rgb(0x5f6b74), rgb(0x9a8a6a), rgb(0x6e7a6a), rgb(0x84766e)};
  // Rows of blocks on the tile grid, each row cut into blocks of 2 to 5 tiles.
  int row = 0;
  for (int y = -24; y < kBackdropH; ++row) {
    const int rows = 2 + static_cast<int>(hash01(row, 0, 82) * 3);
    const int height = rows * 64 - 16;
    int col = 0;
    for (int x = -40 + static_cast<int>(hash01(row, 1, 82) * 40); x < kBackdropW; ++col) {
      const int width = (2 + static_cast<int>(hash01(row, col, 83) * 4)) * 64 - 14;
      const Color roof = shade(roofs[static_cast<int>(hash01(row, col, 84) * 6) % 6], 0.9 + hash01(row, col, 85) * 0.2);
      b.rect(x + 8, y + 10, width, height, withAlpha(rgb(0x101828), 70));  // shadow to the lower right
      b.block(x, y, width, height, roof, 10);
      b.grain(x + 2, y + 12, width - 4, height - 14, 0.05, 86 + row * 31 + col);
      // Parapet inside the edge.
      b.frame(x + 5, y + 13, width - 10 - std::max(2, width / 5), height - 18, shade(roof, 0.86));
      // Roof boxes and skylights, a few per block.
      const int items = 1 + static_cast<int>(hash01(row, col, 87) * 4);
      for (int i = 0; i < items; ++i) {
        const int ix = x + 14 + static_cast<int>(hash01(row * 7 + i, col, 88) * std::max(1, width - 60));
        const int iy = y + 22 + static_cast<int>(hash01(row, col * 7 + i, 89) * std::max(1, height - 56));
        if (hash01(i, row + col, 90) < 0.5) {
          b.rect(ix + 4, iy + 5, 24, 18, withAlpha(rgb(0x101828), 60));
          b.block(ix, iy, 24, 18, rgb(0xa7adb2), 5);
        } else {
          b.rect(ix, iy, 20, 14, rgb(0x41576a));
          b.hline(ix + 1, iy + 1, 18, rgb(0x6f8aa0));
          b.frame(ix, iy, 20, 14, rgb(0x26333f));
          if (hash01(ix, iy, 91) < 0.6) b.glowRect(ix + 1, iy + 1, 18, 12, withAlpha(rgb(0xf6d28a), 235));
        }
      }
      if (hash01(row, col, 92) < 0.3) b.glowEllipse(x + width / 2.0, y + height - 8.0, 10, 6, withAlpha(rgb(0xffe2a0), 120));
      x += width + 14;
    }
    y += height + 16;
  }
  return sheet;
}

// Inside a building, what lies past the rooms is the building itself: the
// cut tops of thick walls, dark and plain, with the joints of their blocks.
district::Sheet wallMass() {
  district::Sheet sheet(kBackdropW, kBackdropH);
  Brush b(sheet, 0, 0, kBackdropW, kBackdropH);
  const Color mass = rgb(0x2b2724);
  b.rect(0, 0, kBackdropW, kBackdropH, mass);
  // Large blocks in a running bond, joints barely lighter than the blocks.
  for (int y = 0; y < kBackdropH; y += 64) {
    const int shift = (y / 64) % 2 ? 64 : 0;
    for (int x = -shift; x < kBackdropW; x += 128) {
      const Color c = shade(mass, 0.96 + hash01(x, y, 93) * 0.08);
      b.rect(x, y, 128, 64, c);
      b.hline(x + 1, y, 127, shade(c, 1.18));
      b.hline(x, y + 63, 128, shade(c, 0.8));
      b.vline(x + 127, y, 64, shade(c, 0.84));
    }
  }
  b.grain(0, 0, kBackdropW, kBackdropH, 0.05, 94);
  return sheet;
}

}  // namespace

// The backdrop wherever no floor lies, by day and by night: outdoors the city
// going on past the area, indoors the building's walls.
sv::Picture drawBackgroundBD() {
  district::Sheet sheet = cityEdge();
  haze(sheet.day, rgb(0x9fb0bc), 0.35);
  return opaque(sheet.day);
}

// At night the haze is the dark itself, so the city beyond stays below the
// lit streets of the area.
sv::Picture drawBackgroundDarkBD() {
  sv::Picture night = nightOf(cityEdge());
  haze(night, rgb(0x111726), 0.35);
  return opaque(night);
}

sv::Picture drawBackgroundInBD() { return opaque(wallMass().day); }

sv::Picture drawBackgroundInDarkBD() { return opaque(nightOf(wallMass())); }

}  // namespace items
