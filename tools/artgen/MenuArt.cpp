#include "artgen/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "artgen/Colour.h"
#include "artgen/Draw.h"
#include "artgen/JournalArt.h"

namespace menuart {
namespace {

using art::Color;
using art::rgb;
using art::Vec;
using art::withAlpha;
using Path = std::vector<Vec>;

constexpr double kPi = 3.14159265358979323846;

double segmentDistance(double px, double py, const Vec& a, const Vec& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = a.x + t * dx - px, ey = a.y + t * dy - py;
  return std::sqrt(ex * ex + ey * ey);
}

// Round-capped strokes along the paths, drawn as one shape so that crossings
// do not darken: each pixel is covered by its distance to the nearest stroke.
void stroke(sv::Picture& pic, const std::vector<Path>& paths, double width, Color c, double dx = 0, double dy = 0) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Path& p : paths)
    for (const Vec& v : p) {
      x0 = std::min(x0, v.x + dx), y0 = std::min(y0, v.y + dy);
      x1 = std::max(x1, v.x + dx), y1 = std::max(y1, v.y + dy);
    }
  const int pad = static_cast<int>(width) + 2;
  const int ix0 = std::max(0, static_cast<int>(x0) - pad), iy0 = std::max(0, static_cast<int>(y0) - pad);
  const int ix1 = std::min(pic.width() - 1, static_cast<int>(x1) + pad);
  const int iy1 = std::min(pic.height() - 1, static_cast<int>(y1) + pad);
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      const double px = x + 0.5 - dx, py = y + 0.5 - dy;
      double d = 1e9;
      for (const Path& p : paths) {
        if (p.size() == 1) d = std::min(d, segmentDistance(px, py, p[0], p[0]));
        for (std::size_t i = 1; i < p.size(); ++i) d = std::min(d, segmentDistance(px, py, p[i - 1], p[i]));
      }
      const double cover = std::clamp(width / 2 - d + 0.5, 0.0, 1.0);
      if (cover > 0) art::blend(pic, x, y, c, cover);
    }
}

// Points of an elliptical arc; degrees, with y pointing down (90 is the bottom).
Path arc(double cx, double cy, double rx, double ry, double fromDeg, double toDeg) {
  Path p;
  const int steps = std::max(8, static_cast<int>(std::abs(toDeg - fromDeg) / 6));
  for (int i = 0; i <= steps; ++i) {
    const double t = (fromDeg + (toDeg - fromDeg) * i / steps) * kPi / 180;
    p.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
  return p;
}

// The wordmark's letters as stroke centre lines: x-height 36, capitals 54,
// the ascender 58, on the baseline b, starting at x. Returns the letter's width.
constexpr double kXH = 36, kCap = 54, kAsc = 58;
double letter(char ch, double x, double b, std::vector<Path>& out) {
  switch (ch) {
    case 'S': {
      const double cx = x + 15, q = kCap / 4;
      out.push_back(arc(cx, b - kCap + q, 14, q, -28, -270));
      out.push_back(arc(cx, b - q, 15, q, -90, 152));
      return 30;
    }
    case 'o':
      out.push_back(arc(x + 15, b - kXH / 2, 15, kXH / 2, 0, 360));
      return 30;
    case 'l':
      out.push_back({{x, b - kAsc}, {x, b}});
      return 0;
    case 'v':
      out.push_back({{x, b - kXH}, {x + 15, b}, {x + 30, b - kXH}});
      return 30;
    case 'a':
      out.push_back(arc(x + 14, b - kXH / 2, 14, kXH / 2, 0, 360));
      out.push_back({{x + 29, b - kXH}, {x + 29, b}});
      return 29;
    case 'n':
      out.push_back({{x, b - kXH}, {x, b}});
      out.push_back(arc(x + 15, b - kXH + 15, 15, 15, 180, 360));
      out.push_back({{x + 30, b - kXH + 15}, {x + 30, b}});
      return 30;
    case 'e':
      out.push_back({{x + 1, b - kXH / 2}, {x + 29, b - kXH / 2}});
      out.push_back(arc(x + 15, b - kXH / 2, 15, kXH / 2, 0, -318));
      return 30;
    default:
      return 0;
  }
}

// The harbour badge: dusk sky, low sun, sea and a sail, in a round teal frame.
void badge(sv::Picture& pic, double cx, double cy, double r) {
  art::fillCircle(pic, cx + 2, cy + 3, r, 0x40000000);  // shadow, lower right
  art::fillCircle(pic, cx, cy, r, 0xff0d4a5e);
  art::fillCircle(pic, cx - 0.5, cy - 0.5, r - 2, 0xff125f78);
  sv::Picture scene(pic.width(), pic.height(), true, 0);
  const double s = r / 124;  // drawn on a 256 grid around (128, 128)
  auto at = [&](double x, double y) { return Vec{cx + (x - 128) * s, cy + (y - 128) * s}; };
  const Vec top = at(0, 0), horizon = at(256, 150), bottom = at(0, 256);
  art::fillGradient(scene, static_cast<int>(top.x), static_cast<int>(top.y), static_cast<int>(2 * r + 2),
                    static_cast<int>(horizon.y - top.y), 0xfff6b26b, 0xfff9e0b0);
  const Vec sun = at(128, 132);
  art::fillCircle(scene, sun.x, sun.y, 34 * s, 0xffffe9a8);
  art::fillGradient(scene, static_cast<int>(top.x), static_cast<int>(horizon.y), static_cast<int>(2 * r + 2),
                    static_cast<int>(bottom.y - horizon.y + 1), 0xff2f7f86, 0xff125f78);
  for (int i = 0; i < 5; ++i) {
    const Vec g = at(68 + i * 9, 162 + i * 16);
    art::fillRoundRect(scene, g.x, g.y, (120 - i * 18) * s, 3 * s, 1.5 * s, 0x66ffe9a8);
  }
  auto poly = [&](std::initializer_list<Vec> pts, Color c) {
    std::vector<Vec> out;
    for (const Vec& p : pts) out.push_back(at(p.x, p.y));
    art::fillPolygon(scene, out, c);
  };
  poly({{86, 170}, {170, 170}, {158, 186}, {98, 186}}, 0xff5a3a28);  // hull
  poly({{130, 70}, {130, 164}, {176, 164}}, 0xfff4efe4);             // mainsail
  poly({{124, 86}, {124, 164}, {90, 164}}, 0xffe8dcc4);              // jib, in shade
  const Vec mast = at(126, 64);
  art::fillRoundRect(scene, mast.x, mast.y, 4 * s, 108 * s, 2 * s, 0xff3b2a1e);
  const double inner = r - 8;
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double cover = std::clamp(inner - std::sqrt(dx * dx + dy * dy) + 0.5, 0.0, 1.0);
      if (cover > 0) art::blend(pic, x, y, scene.getPixel(x, y), cover);
    }
}

// The menu logo: the badge, then "Solvane" in deep teal over an amber wave.
void drawLogo(sv::Picture& pic) {
  badge(pic, 56, 61, 50);
  const double baseline = 84;
  std::vector<Path> word;
  double x = 124;
  for (const char ch : std::string_view("Solvane")) x += letter(ch, x, baseline, word) + 15;
  const double end = x - 15;
  Path wave;
  for (double wx = 124; wx <= end; wx += 2)
    wave.push_back({wx, baseline + 17 + 3 * std::sin((wx - 124) / 34 * 2 * kPi)});
  stroke(pic, {wave}, 4, 0xffe8873a);
  stroke(pic, word, 10, 0x48000000, 2, 3);  // shadow, lower right
  stroke(pic, word, 10, 0xff0d4a5e);        // the darkest teal as the outline
  stroke(pic, word, 7.5, 0xff125f78);
  // Light from the upper left catches the top of each stroke.
  stroke(pic, word, 3, 0x552f7f86, -1, -1.5);
}

}  // namespace

sv::Picture drawAdBD() {
  sv::Picture pic(kAdW, kAdH, true, 0);
  sv::Picture logo(kLogoW, kLogoH, true, 0);
  drawLogo(logo);
  pic.copyPixels(logo, sv::Rect{0, 0, kLogoW, kLogoH}, sv::Point{0, 0});
  journalart::drawAdverts(pic);
  return pic;
}

// The harbour of Solvane at dusk: the city's towers across the water, the
// lighthouse on its headland, a sail coming home and the quay in front.
sv::Picture drawMainMenuBD() {
  const int w = kBackdropW, h = kBackdropH, sea = 430;
  sv::Picture pic(w, h, true, 0xff000000);
  art::fillGradient(pic, 0, 0, w, 260, 0xff2a4a6a, 0xffc7826a);
  art::fillGradient(pic, 0, 260, w, sea - 260, 0xffc7826a, 0xfff7cf94);
  // The sun low over the water, with a soft glow.
  for (int i = 0; i < 12; ++i) art::fillCircle(pic, 900, 388, 150 - i * 8, 0x0cffe9a8);
  art::fillCircle(pic, 900, 388, 58, 0xffffe4a0);
  // Clouds: long soft bands lit from below.
  for (int i = 0; i < 6; ++i) {
    const double cy = 90 + i * 34, cx = 180 + std::fmod(i * 337.0, 1000.0);
    art::fillRoundRect(pic, cx, cy, 220 + i * 30, 14, 7, 0x40f9e0b0);
    art::fillRoundRect(pic, cx + 40, cy + 8, 160, 10, 5, 0x30ffffff);
  }
  // Towers of the city across the bay, in the haze of the evening.
  for (int i = 0; i < 26; ++i) {
    const int tw = 26 + static_cast<int>(art::hash01(i, 3, 17) * 26);
    const int tx = 520 + i * 28;
    const int th = 40 + static_cast<int>(art::hash01(i, 5, 17) * 120 * (1 - std::abs(i - 11) / 16.0));
    const Color body = art::lerp(rgb(0x4a5a7a), rgb(0x6a6a88), art::hash01(i, 7, 17));
    art::fillRoundRect(pic, tx, sea - th, tw, th, 1, body);
    art::fillRoundRect(pic, tx + tw * 0.66, sea - th, tw * 0.34, th, 1, art::shade(body, 0.82));
    for (int wy = sea - th + 8; wy < sea - 6; wy += 10)
      for (int wx = tx + 4; wx < tx + tw - 5; wx += 8)
        if (art::hash01(wx, wy, 29) < 0.35) art::fillRoundRect(pic, wx, wy, 3, 4, 0.5, 0xffffd98a);
  }
  // The headland and its lighthouse on the right.
  art::fillPolygon(pic, {{1020, sea}, {1090, 360}, {1180, 340}, {1280, 352}, {1280, sea}}, 0xff3a4a3e);
  art::fillPolygon(pic, {{1150, 344}, {1162, 250}, {1186, 250}, {1198, 344}}, 0xfff4efe4);
  art::fillPolygon(pic, {{1178, 250}, {1186, 250}, {1198, 344}, {1184, 344}}, 0xffd9ccb2);
  for (int band = 0; band < 2; ++band)
    art::fillPolygon(pic,
                     {{1156.0 - band * 0, 300.0 - band * 36},
                      {1192.0, 300.0 - band * 36},
                      {1193.5, 314.0 - band * 36},
                      {1154.5, 314.0 - band * 36}},
                     0xffc0503a);
  art::fillRoundRect(pic, 1158, 232, 32, 20, 3, 0xff2b3440);
  art::fillRoundRect(pic, 1163, 236, 22, 12, 2, 0xffffe9a8);
  art::fillPolygon(pic, {{1154, 232}, {1174, 216}, {1194, 232}}, 0xffc0503a);
  for (int i = 0; i < 8; ++i) art::fillCircle(pic, 1174, 242, 30 - i * 3, 0x14ffe9a8);  // the lamp's glow
  // The sea, with the sun's glitter and small swells.
  art::fillGradient(pic, 0, sea, w, h - sea, 0xff3a8a8e, 0xff0d3a4a);
  for (int i = 0; i < 16; ++i) {
    const double gy = sea + 8 + i * 12.0, half = 90 - i * 4.5;
    art::fillRoundRect(pic, 900 - half + art::hash01(i, 1, 41) * 20, gy, 2 * half, 3, 1.5, 0x88ffe4a0);
  }
  for (int i = 0; i < 120; ++i) {
    const double sx = art::hash01(i, 2, 43) * w, sy = sea + 10 + art::hash01(i, 4, 43) * (h - sea - 20);
    art::fillRoundRect(pic, sx, sy, 14 + (sy - sea) / 8, 2, 1, 0x30ffffff);
  }
  // A sail coming home, its reflection beneath it.
  art::fillPolygon(pic, {{700, 520}, {790, 520}, {776, 538}, {712, 538}}, 0xff5a3a28);
  art::fillPolygon(pic, {{748, 420}, {748, 514}, {800, 514}}, 0xfff4efe4);
  art::fillPolygon(pic, {{742, 436}, {742, 514}, {706, 514}}, 0xffe0d2b8);
  art::fillRoundRect(pic, 743, 414, 4, 108, 2, 0xff3b2a1e);
  art::fillPolygon(pic, {{712, 540}, {776, 540}, {770, 552}, {718, 552}}, 0x40000000);
  // Gulls.
  for (int i = 0; i < 4; ++i) {
    const double gx = 640 + i * 70 + art::hash01(i, 9, 5) * 40, gy = 150 + art::hash01(i, 11, 5) * 90;
    stroke(pic, {arc(gx - 7, gy, 7, 5, 200, 340), arc(gx + 7, gy, 7, 5, 200, 340)}, 2.2, 0xcc2a3440);
  }
  // The quay in front: planks, posts and a lamp, lit from the upper left.
  art::fillPolygon(pic, {{560, 720}, {660, 628}, {1280, 628}, {1280, 720}}, 0xff6b4a32);
  for (int i = 0; i < 9; ++i) {
    const double py = 636 + i * 10.0;
    art::fillRoundRect(pic, 660 - (py - 628) * 1.08, py, 1280, 1.5, 0.5, 0x553b2a1e);
  }
  art::fillRoundRect(pic, 600, 620, 680, 10, 2, 0xff8a6442);
  for (int i = 0; i < 5; ++i) {
    const double px = 690 + i * 100.0;
    art::fillRoundRect(pic, px + 3, 600, 16, 32, 4, 0x40000000);
    art::fillRoundRect(pic, px, 596, 16, 32, 4, 0xff5a3a28);
    art::fillRoundRect(pic, px, 596, 10, 32, 4, 0xff7a5434);
  }
  // The quay lamp, already lit, at the end of the quay.
  art::fillRoundRect(pic, 1246, 482, 8, 140, 3, 0xff2b3440);
  for (int i = 0; i < 10; ++i) art::fillCircle(pic, 1250, 478, 44 - i * 4, 0x14ffd98a);
  art::fillRoundRect(pic, 1236, 460, 28, 24, 6, 0xff2b3440);
  art::fillRoundRect(pic, 1241, 464, 18, 16, 4, 0xffffe4a0);
  return pic;
}

}  // namespace menuart
