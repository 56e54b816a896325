#include "artgen/EndingArt.h"

#include <algorithm>
#include <cmath>

#include "artgen/Colour.h"
#include "artgen/Draw.h"

namespace endingart {

// Night falls over the last place the player stood: a deep blue veil, thin
// in the middle so the world still shows through and nearly shut at the
// edges, stars coming out above and a low moon over the left. Transparent
// enough that the city behind reads as a memory, not as play.
sv::Picture drawGameEndingBD() {
  const int w = kVeilW, h = kVeilH;
  sv::Picture pic(w, h, true, 0);
  const double cx = w / 2.0, cy = h / 2.0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double dx = (x - cx) / cx, dy = (y - cy) / cy;
      const double edge = std::clamp(std::sqrt(dx * dx * 0.8 + dy * dy), 0.0, 1.0);
      const double sky = std::clamp(1.0 - y / 260.0, 0.0, 1.0);  // the top darkens into sky
      const double a = std::clamp(0.62 + 0.30 * edge * edge + 0.22 * sky, 0.0, 0.96);
      const std::uint32_t tone = art::mix(0xff16243c, 0xff0a1220, std::max(edge, sky));
      pic.setPixel(x, y,
                   sv::argb(static_cast<std::uint32_t>(std::lround(a * 255)), sv::redOf(tone), sv::greenOf(tone),
                            sv::blueOf(tone)));
    }
  }
  // Stars, thickest high up, a few bright ones with a soft halo.
  for (int i = 0; i < 220; ++i) {
    const double sx = art::hash01(i, 1, 71) * w;
    const double sy = std::pow(art::hash01(i, 2, 71), 1.8) * 300;
    const double bright = art::hash01(i, 3, 71);
    const auto alpha = static_cast<int>(90 + bright * 150);
    if (bright > 0.9) art::fillCircle(pic, sx, sy, 4, art::withAlpha(art::rgb(0xfff4d8), 30));
    art::fillCircle(pic, sx, sy, 0.7 + bright * 0.9, art::withAlpha(art::rgb(0xfff8ea), alpha));
  }
  // The moon low on the left: a warm crescent in a soft glow. Painted per
  // pixel so the dark of its hollow is the veil's own, not a disc over it.
  const double mx = 150, my = 170, mr = 34;
  for (int y = static_cast<int>(my - 110); y <= static_cast<int>(my + 110); ++y) {
    for (int x = static_cast<int>(mx - 110); x <= static_cast<int>(mx + 110); ++x) {
      const double d = std::hypot(x + 0.5 - mx, y + 0.5 - my);
      const double glow = std::clamp(1.0 - (d - mr) / 76.0, 0.0, 1.0);
      if (glow > 0 && d > mr - 1) art::blend(pic, x, y, 0xffffe9b8, 0.16 * glow * glow);
      const double outer = std::clamp(mr + 0.5 - d, 0.0, 1.0);
      const double hollow = std::clamp(31.5 - std::hypot(x + 0.5 - (mx - 15), y + 0.5 - (my - 8)), 0.0, 1.0);
      const double lit = outer * (1 - hollow);
      if (lit > 0) art::blend(pic, x, y, 0xfff4e6c4, lit);
    }
  }
  return pic;
}

}  // namespace endingart
