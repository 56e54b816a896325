#include "artgen/VisionArt.h"

#include <algorithm>
#include <cmath>

#include "artgen/DistrictPaint.h"

namespace items {

using district::Brush;
using district::Color;
using district::hash01;
using district::lerp;
using district::rgb;
using district::withAlpha;

// The harbour the day the ferry came in: roofs, the lighthouse, the ferry at
// the quay, all in the warm browns of an old print, with the edges gone soft.
sv::Picture drawVision0BD() {
  district::Sheet sheet(kVisionW, kVisionH);
  Brush b(sheet, 0, 0, kVisionW, kVisionH);
  b.gradient(0, 0, kVisionW, 300, rgb(0xe9d8b4), rgb(0xcfae7c));
  b.ellipse(610, 150, 46, 46, withAlpha(rgb(0xfff3d6), 220));
  // The old town's roofs along the shore.
  for (int i = 0; i < 22; ++i) {
    const int w = 34 + static_cast<int>(hash01(i, 1, 91) * 26);
    const int x = i * 40 - 12;
    const int h = 40 + static_cast<int>(hash01(i, 2, 91) * 60);
    const Color wall = lerp(rgb(0x8a6a48), rgb(0x6e5238), hash01(i, 3, 91));
    b.rect(x, 300 - h, w, h, wall);
    b.polygon({{x - 3.0, 300.0 - h}, {x + w / 2.0, 284.0 - h}, {x + w + 3.0, 300.0 - h}}, rgb(0x5a4030));
    for (int wy = 300 - h + 10; wy < 292; wy += 14)
      for (int wx = x + 6; wx < x + w - 8; wx += 10)
        if (hash01(wx, wy, 92) < 0.3) b.rect(wx, wy, 4, 6, rgb(0xf0dcb0));
  }
  // The lighthouse on the point.
  b.polygon({{742, 300}, {752, 170}, {770, 170}, {780, 300}}, rgb(0xf2e6cc));
  b.rect(748, 200, 30, 12, rgb(0x7a5a3e));
  b.rect(748, 240, 30, 12, rgb(0x7a5a3e));
  b.rect(750, 156, 22, 16, rgb(0xfff0c8));
  // The water, and the ferry at the quay.
  b.gradient(0, 300, kVisionW, 180, rgb(0xb8956a), rgb(0x8c6c4c));
  for (int y = 308; y < kVisionH; y += 7)
    for (int x = 0; x < kVisionW; x += 24)
      if (hash01(x, y, 93) < 0.35)
        b.rect(x + static_cast<int>(hash01(x, y, 94) * 16), y, 12, 2, withAlpha(rgb(0xe8d4ac), 110));
  b.polygon({{180, 330}, {470, 330}, {440, 372}, {206, 372}}, rgb(0x4e3a2a));
  b.rect(236, 300, 170, 30, rgb(0xeee0c4));
  for (int x = 248; x < 396; x += 22) b.rect(x, 308, 12, 10, rgb(0x6e5238));
  b.rect(300, 270, 24, 30, rgb(0x5a4030));
  b.rect(0, 372, 520, 16, rgb(0x6a5038));  // the quay
  // Grain, then the edges fade away like a memory.
  b.grain(0, 0, kVisionW, kVisionH, 0.06, 95);
  sv::Picture out(kVisionW, kVisionH, true, 0);
  out.copyPixels(sheet.day, out.bounds(), {0, 0});
  for (int y = 0; y < kVisionH; ++y)
    for (int x = 0; x < kVisionW; ++x) {
      const double dx = (x - kVisionW / 2.0) / (kVisionW / 2.0), dy = (y - kVisionH / 2.0) / (kVisionH / 2.0);
      const double fade = std::clamp(1.35 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
      const std::uint32_t p = out.getPixel(x, y);
      const auto a = static_cast<std::uint32_t>(((p >> 24) & 0xff) * fade);
      out.setPixel(x, y, (a << 24) | (p & 0x00ffffff));
    }
  return out;
}

}  // namespace items
