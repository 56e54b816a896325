// Inner walls: the common sheet (set 1) and one sheet per building group. A
// wall cell is 64 x 256: its top (the wall seen from above) fills the tile two
// rows up, its face rises 128 pixels from the front of its own tile. Faces
// carry no side outline so that runs of wall join without seams. A wall with
// a room north of it is drawn cut away inside its own tile, doors included, so
// that it never hides a person standing behind it.
#include <utility>
#include <vector>

#include "artgen/BuildingSheets.h"

namespace indoor {
namespace {

constexpr int kCapTop = 64, kFaceTop = 128, kBottom = 256;
// The cut-away: a wall top from kCutTop over the foot of the face from kCutFace.
constexpr int kCutTop = 196, kCutFace = 230;

struct WallStyle {
  Color face, skirt, trim, door;
  int pattern;    // 0 plaster, 1 wainscot, 2 tiled dado, 3 striped paper, 4 boards, 5 brick, 6 stone
  int doorStyle;  // 0 panelled wood, 1 glass, 2 arched heavy wood
};

WallStyle styleOf(int group) {
  switch (group) {
    case 2:
      return {rgb(0x8c6f8e), rgb(0x3b2a2e), rgb(0xd8c8a0), rgb(0x5a3a2c), 1, 0};  // venues, offices
    case 3:
      return {rgb(0xf2dc8c), rgb(0x2f7f5a), rgb(0xffffff), rgb(0x2f7f86), 2, 1};  // shops, food
    case 4:
      return {rgb(0xb8d4b0), rgb(0x8a6a4a), rgb(0xf4efe4), rgb(0xa0704a), 3, 0};  // homes
    case 5:
      return {rgb(0xf2ede2), rgb(0x3aa6a8), rgb(0x3aa6a8), rgb(0x9a8a72), 4, 0};  // cove flat
    case 6:
      return {rgb(0xb4563c), rgb(0x6a4a3a), rgb(0xe0cfa8), rgb(0x6a3e24), 5, 2};  // old brick
    case 7:
      return {rgb(0xa8a49a), rgb(0x5a5650), rgb(0xc8a45a), rgb(0x4a3a2a), 6, 2};  // museum stone
    default:
      return {rgb(0xeadfca), rgb(0x8a5e3a), rgb(0xffffff), rgb(0x9a6a40), 0, 0};  // common
  }
}

// Wall tops share one colour on every sheet, so the common walls of set 1 and
// a group's doors join without a seam.
void cap(Brush& b) {
  const Color top = rgb(0x6a5e50);
  b.rect(0, kCapTop, 64, kFaceTop - kCapTop, top);
  b.grain(0, kCapTop, 64, kFaceTop - kCapTop, 0.08, 3);
  b.hline(0, kCapTop, 64, darkest(top));
  b.hline(0, kCapTop + 1, 64, shade(top, 1.25));  // lit upper rim
}

// The top of a wall cut away at knee height; `under` is the face it stands on.
void cutTop(Brush& b, Color under, int seed) {
  const Color top = rgb(0x6a5e50);
  b.rect(0, kCutTop, 64, kCutFace - kCutTop, top);
  b.grain(0, kCutTop, 64, kCutFace - kCutTop, 0.08, seed);
  b.hline(0, kCutTop, 64, darkest(top));
  b.hline(0, kCutTop + 1, 64, shade(top, 1.25));
  b.hline(0, kCutFace, 64, darkest(under));
}

void face(Brush& b, const WallStyle& s, int seed) {
  b.gradient(0, kFaceTop, 64, kBottom - kFaceTop, shade(s.face, 1.08), shade(s.face, 0.9));
  b.grain(0, kFaceTop, 64, kBottom - kFaceTop, 0.06, seed);
  switch (s.pattern) {
    case 1:  // wood wainscot on the lower half
      b.rect(0, 196, 64, 48, shade(s.skirt, 1.5));
      for (int x = 4; x < 64; x += 20) b.frame(x, 202, 16, 36, shade(s.skirt, 1.1));
      b.hline(0, 196, 64, s.trim);
      break;
    case 2:  // tiled dado
      for (int y = 200; y < 244; y += 11)
        for (int x = 0; x < 64; x += 16) {
          b.rect(x, y, 16, 11, (x / 16 + y / 11) % 2 ? rgb(0xffffff) : shade(s.skirt, 1.6));
          b.frame(x, y, 16, 11, shade(s.face, 0.75));
        }
      break;
    case 3:  // striped wallpaper
      for (int x = 0; x < 64; x += 16) b.rect(x + 6, kFaceTop + 4, 4, 112, shade(s.face, 1.12));
      b.hline(0, 200, 64, s.trim);
      break;
    case 4:  // whitewashed boards with a sea-blue band
      for (int x = 0; x < 64; x += 16) b.vline(x, kFaceTop, 128, shade(s.face, 0.82));
      b.rect(0, 204, 64, 6, s.trim);
      break;
    case 5:  // brick courses
      for (int y = kFaceTop + 4; y < 244; y += 10) {
        b.hline(0, y, 64, rgb(0xe0cfa8));
        for (int x = ((y / 10) % 2) * 8; x < 64; x += 16) b.vline(x, y, 10, rgb(0xe0cfa8));
      }
      b.grain(0, kFaceTop, 64, 116, 0.14, seed + 1, 8);
      break;
    case 6:  // dressed stone blocks
      for (int y = kFaceTop + 4; y < 244; y += 28) {
        b.hline(0, y, 64, shade(s.face, 0.7));
        b.hline(0, y + 1, 64, shade(s.face, 1.12));
        for (int x = ((y / 28) % 2) * 32; x < 64; x += 64) b.vline(x, y, 28, shade(s.face, 0.7));
      }
      break;
    default:
      break;
  }
  b.rect(0, kFaceTop, 64, 4, s.trim);  // cornice
  b.hline(0, kFaceTop + 4, 64, shade(s.trim, 0.7));
  b.rect(0, 244, 64, 12, s.skirt);  // skirting board
  b.hline(0, 244, 64, shade(s.skirt, 1.3));
  b.hline(0, kBottom - 1, 64, darkest(s.skirt));
  b.hline(0, kFaceTop, 64, darkest(s.face));
}

void window(Brush& b, const WallStyle& s) {
  const Color frameC = s.trim, glass = rgb(0x9fd0e6);
  b.rect(11, 145, 42, 58, darkest(frameC));
  b.rect(12, 146, 40, 56, frameC);
  b.gradient(15, 149, 34, 50, shade(glass, 1.15), shade(glass, 0.8));
  b.polygon({{18, 196}, {26, 196}, {44, 152}, {36, 152}}, withAlpha(rgb(0xffffff), 90));  // reflection
  b.rect(31, 149, 2, 50, frameC);
  b.rect(15, 172, 34, 2, frameC);
  b.rect(47, 149, 2, 50, shade(glass, 0.6));   // the right jamb in shade
  b.rect(8, 203, 48, 4, shade(frameC, 0.92));  // sill
  b.hline(8, 207, 48, darkest(frameC));
  b.glowRect(15, 149, 34, 50, withAlpha(rgb(0xffc870), 150));
}

void shelf(Brush& b, const WallStyle&) {
  const Color wood = rgb(0x9a6a40);
  static const Color spines[] = {rgb(0xc0392b), rgb(0x2f7f86), rgb(0xe0a030),
                                 rgb(0x3a5a9a), rgb(0x5a8a3a), rgb(0x8a4a8a)};
  for (int k = 0; k < 3; ++k) {
    const int y = 162 + k * 26;
    for (int x = 8, n = k * 5; x < 54; ++n) {
      const int w = 4 + static_cast<int>(hash01(n, k, 41) * 4), h = 14 + static_cast<int>(hash01(n, k, 42) * 6);
      const Color c = spines[n % 6];
      b.rect(x, y - h, w, h, c);
      b.vline(x + w - 1, y - h, h, shade(c, 0.7));
      b.hline(x, y - h, w, darkest(c));
      x += w + 1;
    }
    b.rect(6, y, 52, 4, wood);
    b.hline(6, y + 4, 52, darkest(wood));
    b.rect(54, y, 4, 4, shade(wood, 0.72));
  }
}

void painting(Brush& b, const WallStyle&, int variant) {
  const Color gilt = rgb(0xc8a45a);
  b.rect(12, 152, 40, 36, darkest(gilt));
  b.rect(13, 153, 38, 34, gilt);
  b.rect(48, 153, 3, 34, shade(gilt, 0.72));
  static const Color skies[] = {rgb(0x8cc8e8), rgb(0xf6b26b), rgb(0x6a8ac8)};
  b.gradient(16, 156, 32, 18, skies[variant % 3], shade(skies[variant % 3], 1.3));
  b.rect(16, 174, 32, 10, rgb(0x5a9a4a));
  b.polygon({{16, 176}, {30, 162}, {42, 176}}, rgb(0x6a7a8a));
  b.ellipse(40, 162, 3, 3, rgb(0xfff2b0));
  b.rect(26, 142, 12, 3, rgb(0x4a4a4a));  // picture lamp
  b.glowEllipse(32, 160, 24, 22, withAlpha(rgb(0xffd090), 120));
}

// Closed door, set in a wall cut away: `style` picks panelled wood, glass or a
// heavy arched leaf.
void doorClosed(Brush& b, const WallStyle& s, Color leaf, int style) {
  const int x = 14, w = 36, top = kCutTop + 2;
  b.rect(x - 3, top - 3, w + 6, kBottom - top + 3, s.trim);  // casing
  b.vline(x - 3, top - 3, kBottom - top + 3, darkest(s.trim));
  b.vline(x + w + 2, top - 3, kBottom - top + 3, darkest(s.trim));
  b.hline(x - 3, top - 3, w + 6, darkest(s.trim));
  if (style == 2) b.ellipse(x + w / 2.0, top + 6, w / 2.0, 10, leaf);
  b.rect(x, top, w, kBottom - top, leaf);
  b.grain(x, top, w, kBottom - top, 0.1, 9, 1);
  b.rect(x + w - 4, top, 4, kBottom - top, shade(leaf, 0.72));
  if (style == 1) {
    b.gradient(x + 5, top + 5, w - 12, 24, rgb(0xbfe4ee), rgb(0x86b8cc));
    b.frame(x + 5, top + 5, w - 12, 24, darkest(leaf));
    b.glowRect(x + 5, top + 5, w - 12, 24, withAlpha(rgb(0xffc870), 140));
  } else {
    b.frame(x + 5, top + 6, w - 12, 22, shade(leaf, 0.75));
    b.frame(x + 5, top + 32, w - 12, 20, shade(leaf, 0.75));
    b.hline(x + 6, top + 7, w - 14, shade(leaf, 1.2));
  }
  b.frame(x, top, w, kBottom - top, darkest(leaf));
  b.ellipse(x + w - 8, top + 30, 2.5, 2.5, rgb(0xe8c060));  // handle
  b.px(x + w - 9, top + 29, rgb(0xfff2b0));
}

void doorOpen(Brush& b, const WallStyle& s, Color leaf) {
  const int x = 14, w = 36, top = kCutTop + 2;
  b.rect(x - 3, top - 3, w + 6, kBottom - top + 3, s.trim);
  b.vline(x - 3, top - 3, kBottom - top + 3, darkest(s.trim));
  b.vline(x + w + 2, top - 3, kBottom - top + 3, darkest(s.trim));
  b.hline(x - 3, top - 3, w + 6, darkest(s.trim));
  // The opening: the room beyond in shadow, fading out so the floor below shows.
  for (int y = top; y < kBottom; ++y) {
    const double t = (y - top) / double(kBottom - top);
    const int alpha = t < 0.55 ? 235 : static_cast<int>(235 * (1 - (t - 0.55) / 0.45));
    for (int xx = x; xx < x + w; ++xx) b.set(xx, y, withAlpha(rgb(0x2a2430), alpha));
  }
  // The leaf swung inwards, seen edge-on against the left jamb.
  b.polygon({{x, double(top)}, {x + 9.0, top + 8.0}, {x + 9.0, kBottom - 10.0}, {double(x), double(kBottom)}}, leaf);
  b.polygon({{x + 7.0, top + 7.0}, {x + 9.0, top + 8.0}, {x + 9.0, kBottom - 10.0}, {x + 7.0, kBottom - 8.0}},
            shade(leaf, 0.7));
  b.vline(x, top, kBottom - top, darkest(leaf));
  b.ellipse(x + 6, top + 30, 1.8, 1.8, rgb(0xe8c060));
}

void plaque(Brush& b, int number) {
  const Color brass = rgb(0xc8a45a);
  b.rect(18, 160, 28, 36, darkest(brass));
  b.rect(19, 161, 26, 34, brass);
  b.rect(42, 161, 3, 34, shade(brass, 0.72));
  b.hline(19, 161, 24, shade(brass, 1.3));
  // Its number in raised studs, one to four.
  for (int k = 0; k < number; ++k) b.ellipse(32 - (number - 1) * 3.5 + k * 7, 178, 2.5, 2.5, darkest(brass));
  b.glowEllipse(32, 178, 22, 26, withAlpha(rgb(0xffd090), 110));
}

void wayOut(Brush& b) {
  // Daylight through a hatch at the top of the wall, and an iron ladder to it.
  b.rect(18, 132, 28, 20, rgb(0x2a2a30));
  b.gradient(20, 134, 24, 16, rgb(0xbfe0f0), rgb(0xf6e2a8));
  b.glowRect(20, 134, 24, 16, withAlpha(rgb(0xffc870), 200));
  const Color iron = rgb(0x5a5e66);
  b.rect(20, 150, 3, 106, iron);
  b.rect(41, 150, 3, 106, shade(iron, 0.72));
  for (int y = 160; y < 254; y += 12) {
    b.rect(20, y, 24, 3, iron);
    b.hline(20, y + 3, 24, darkest(iron));
  }
  // An arrow sign that points up.
  const Color sign = rgb(0x2f9a5a);
  b.rect(48, 170, 12, 16, sign);
  b.polygon({{49, 178}, {59, 178}, {54, 172}}, rgb(0xffffff));
  b.rect(53, 178, 2, 6, rgb(0xffffff));
  b.glowRect(48, 170, 12, 16, withAlpha(rgb(0x8affb0), 120));
}

void wallCell(Brush& b, const WallStyle& s, int o, int group) {
  const bool common = group == 1;
  const int closedLast = common ? 51 : 43, openLast = common ? 63 : 55;
  // Every door inside stands between two rooms: it is cut away with its wall.
  if ((o >= 40 && o <= closedLast) || (o >= 52 && o <= openLast)) {
    face(b, s, o + group * 64);
    for (int y = 0; y < kCutTop; ++y)
      for (int x = 0; x < 64; ++x) b.set(x, y, 0);
    cutTop(b, s.face, o + group * 64);
  } else {
    cap(b);
    face(b, s, o + group * 64);
  }
  static const Color leaves[] = {rgb(0x9a6a40), rgb(0xf0ece2), rgb(0x7a4a2a), rgb(0x4a7a8a)};
  if (o == 1) window(b, s);
  if (o == 2) shelf(b, s);
  if (o == 3) painting(b, s, group);
  if (o >= 40 && o <= closedLast) {
    const int v = o - 40;
    const Color leaf = common ? leaves[v % 4] : shade(s.door, 1 + 0.06 * v);
    doorClosed(b, s, leaf, common ? (v / 4) % 3 : s.doorStyle);
  }
  if (o >= 52 && o <= openLast) {
    const int v = o - 52;
    doorOpen(b, s, common ? leaves[v % 4] : shade(s.door, 1 + 0.06 * v));
  }
  if (group == 7) {
    if (o == 13) plaque(b, 1);
    if (o == 14) plaque(b, 2);
    if (o == 30) plaque(b, 3);
    if (o == 31) plaque(b, 4);
    if (o == 47) wayOut(b);
  }
}

bool drawn(int o, int group) {
  if (o <= 3) return true;  // wall, window, shelf, picture
  if (group == 1) return o >= 40;
  if ((o >= 40 && o <= 43) || (o >= 52 && o <= 55)) return true;
  return group == 7 && (o == 13 || o == 14 || o == 30 || o == 31 || o == 47);
}

// A wall of `from` cut away into the cell `to`: the wall top over the foot of
// its own face, so each kind of wall keeps its colours when cut.
void cutAway(Sheet& sheet, int from, int to) {
  const int fx = (from % 16) * 64, fy = (from / 16) * 256, tx = (to % 16) * 64, ty = (to / 16) * 256;
  for (int y = kCutFace; y < kBottom; ++y)
    for (int x = 0; x < 64; ++x) {
      sheet.day.setPixel(tx + x, ty + y, sheet.day.getPixel(fx + x, fy + y));
      sheet.lit.setPixel(tx + x, ty + y, sheet.lit.getPixel(fx + x, fy + y));
    }
  Brush b(sheet, tx, ty, 64, 256);
  cutTop(b, sheet.day.getPixel(fx + 32, fy + kCutFace + 4), from);
}

// The cut-away walls each group draws from its own: (the wall's cell, the cut's cell).
std::vector<std::pair<int, int>> cutAwaysOf(int group) {
  switch (group) {
    case 2:
      return {{5, 38}, {9, 39}, {11, 44}, {14, 45}, {23, 46}, {25, 47}, {30, 48}, {31, 49}, {32, 50}};
    case 3:
      return {{32, 5}, {32, 17}};  // the second is the cafe's, which its 07:00 reload lowers to the first
    case 6:
      return {{5, 14}};
    case 7:
      return {{36, 4}};
    default:
      return {};
  }
}

}  // namespace

void paintWalls(Sheet& sheet, int group) {
  const WallStyle s = styleOf(group);
  for (int o = 0; o < 64; ++o) {
    if (!drawn(o, group)) continue;
    Brush b(sheet, (o % 16) * 64, (o / 16) * 256, 64, 256);
    wallCell(b, s, o, group);
  }
  paintInteriorWallsShops(sheet, group);
  paintInteriorWallsClubs(sheet, group);
  paintInteriorWallsOffices(sheet, group);
  paintInteriorWallsHomes(sheet, group);
  for (const auto& [from, to] : cutAwaysOf(group)) cutAway(sheet, from, to);
}

}  // namespace indoor
