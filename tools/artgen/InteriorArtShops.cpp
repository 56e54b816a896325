// Star Hill and Old District interiors: the floors, walls and fittings that the
// eateries, shops, cinema, hypermarket, flat block and bakery need beyond the
// common indoor kit. Each painter is called for one sheet cell; cells that are
// not ours are left alone.
#include "artgen/BuildingSheets.h"

namespace indoor {
namespace {

constexpr int kBase = 184;  // front edge of furniture on its tile

const Color kWood = rgb(0x9a6a40), kDarkWood = rgb(0x6a4428), kPaleWood = rgb(0xc89a62);
const Color kWhite = rgb(0xeeeae2), kSteel = rgb(0x9aa2aa), kBlack = rgb(0x34363c);
const Color kGlass = rgb(0xbfe4ee), kWarm = rgb(0xffc870);

// --- floors ------------------------------------------------------------------

void checker(Brush& b, Color light, Color dark) {
  for (int y = 0; y < 64; y += 16)
    for (int x = 0; x < 64; x += 16) b.rect(x, y, 16, 16, ((x + y) / 16) % 2 ? dark : light);
  b.grain(0, 0, 64, 64, 0.05, 216);
  for (int k = 0; k < 64; k += 16) {
    b.hline(0, k, 64, shade(dark, 0.8));
    b.vline(k, 0, 64, shade(dark, 0.8));
  }
}

void terracotta(Brush& b) {
  const Color clay = rgb(0xc8734a);
  b.rect(0, 0, 64, 64, clay);
  b.grain(0, 0, 64, 64, 0.14, 217, 2);
  // Square tiles with a small diamond inset where four corners meet.
  for (int k = 0; k < 64; k += 32) {
    b.hline(0, k, 64, rgb(0xe4d2b4));
    b.vline(k, 0, 64, rgb(0xe4d2b4));
  }
  for (int cy : {0, 32, 64})
    for (int cx : {0, 32, 64})
      b.polygon({{cx - 5.0, double(cy)}, {double(cx), cy - 5.0}, {cx + 5.0, double(cy)}, {double(cx), cy + 5.0}},
                rgb(0x2f6f78));
}

void showroom(Brush& b) {
  const Color grey = rgb(0xb8bcc0);
  b.gradient(0, 0, 64, 64, shade(grey, 1.06), shade(grey, 0.96));
  b.grain(0, 0, 64, 64, 0.07, 218, 3);
  b.hline(0, 0, 64, shade(grey, 0.8));
  b.vline(0, 0, 64, shade(grey, 0.8));
  b.polygon({{6, 58}, {14, 58}, {40, 6}, {32, 6}}, withAlpha(rgb(0xffffff), 40));  // polish
}

void velvet(Brush& b) {
  const Color navy = rgb(0x2a3566), gold = rgb(0xc8a45a);
  b.rect(0, 0, 64, 64, navy);
  b.grain(0, 0, 64, 64, 0.14, 219);
  for (int cy : {16, 48})
    for (int cx : {16, 48}) {
      b.ellipse(cx, cy, 4, 4, shade(gold, 0.8));
      b.ellipse(cx, cy, 2, 2, shade(navy, 1.3));
    }
  b.hline(0, 32, 64, shade(navy, 0.8));
}

void marble(Brush& b) {
  const Color stoneC = rgb(0xf0ece6);
  b.rect(0, 0, 64, 64, stoneC);
  b.grain(0, 0, 64, 64, 0.05, 220, 3);
  double x = 0, y = 18;
  for (int s = 0; s < 90; ++s) {  // one grey vein across the slab
    b.px(static_cast<int>(x) & 63, static_cast<int>(y) & 63, rgb(0xa8a4a0), 0.6);
    x += 0.8;
    y += hash01(s, 3, 220) - 0.35;
  }
  b.frame(0, 0, 64, 64, rgb(0xd4cec6));
}

void linoleum(Brush& b) {
  const Color lino = rgb(0xdcd8c4);
  b.rect(0, 0, 64, 64, lino);
  for (int k = 0; k < 120; ++k)
    b.px(static_cast<int>(hash01(k, 1, 221) * 64), static_cast<int>(hash01(k, 2, 221) * 64),
         k % 3 ? rgb(0x8a9a8a) : rgb(0xc0392b), 0.7);
  b.hline(0, 0, 64, shade(lino, 0.85));
  b.vline(0, 0, 64, shade(lino, 0.85));
}

// --- walls -------------------------------------------------------------------

struct Tones {
  Color face, skirt;
};

Tones tonesOf(int group) {
  switch (group) {
    case 2:
      return {rgb(0x8c6f8e), rgb(0x3b2a2e)};
    case 4:
      return {rgb(0xb8d4b0), rgb(0x8a6a4a)};
    case 6:
      return {rgb(0xb4563c), rgb(0x6a4a3a)};
    default:
      return {rgb(0xf2dc8c), rgb(0x2f7f5a)};
  }
}

// The near wall of a room, cut away at knee height so the room stays in view:
// a wall top over a short strip of face, all inside its own tile.
void cutWall(Brush& b, int group) {
  const Tones t = tonesOf(group);
  const Color top = rgb(0x6a5e50);
  b.rect(0, 196, 64, 34, top);
  b.grain(0, 196, 64, 34, 0.08, 11 + group);
  b.hline(0, 196, 64, darkest(top));
  b.hline(0, 197, 64, shade(top, 1.25));
  b.gradient(0, 230, 64, 18, shade(t.face, 1.05), shade(t.face, 0.88));
  b.rect(0, 248, 64, 8, t.skirt);
  b.hline(0, 230, 64, darkest(t.face));
  b.hline(0, 255, 64, darkest(t.skirt));
}

// The far wall of a room on the map's first row: only its foot shows, so its
// face, and what hangs on it, fits inside the tile. `what` 0 plain, 1 a window,
// 2 a mirror, 3 a lit menu board, 4 a playbill.
void backWall(Brush& b, int group, int what) {
  const Tones t = tonesOf(group);
  const Color top = rgb(0x6a5e50);
  b.rect(0, 180, 64, 10, top);
  b.hline(0, 180, 64, darkest(top));
  b.hline(0, 181, 64, shade(top, 1.25));
  b.gradient(0, 190, 64, 58, shade(t.face, 1.08), shade(t.face, 0.9));
  b.grain(0, 190, 64, 58, 0.05, 31 + group + what);
  if (group == 6)  // brick courses
    for (int y = 194; y < 246; y += 9) {
      b.hline(0, y, 64, rgb(0xe0cfa8));
      for (int x = ((y / 9) % 2) * 8; x < 64; x += 16) b.vline(x, y, 9, rgb(0xe0cfa8));
    }
  b.hline(0, 190, 64, darkest(t.face));
  b.rect(0, 246, 64, 10, t.skirt);
  b.hline(0, 246, 64, shade(t.skirt, 1.3));
  b.hline(0, 255, 64, darkest(t.skirt));
  if (what == 1) {
    b.rect(11, 195, 42, 44, rgb(0xf4efe4));
    b.gradient(14, 198, 36, 38, rgb(0xbfe4f4), rgb(0x86b8cc));
    b.rect(31, 198, 2, 38, rgb(0xf4efe4));
    b.polygon({{17, 234}, {23, 234}, {37, 200}, {31, 200}}, withAlpha(rgb(0xffffff), 90));
    b.rect(9, 239, 46, 3, shade(rgb(0xf4efe4), 0.85));
    b.glowRect(14, 198, 36, 38, withAlpha(kWarm, 150));
  } else if (what == 2) {
    b.rect(8, 194, 48, 42, darkest(kSteel));
    b.gradient(10, 196, 44, 38, rgb(0xe2f2f6), rgb(0x9ac4d4));
    b.polygon({{16, 232}, {22, 232}, {40, 198}, {34, 198}}, withAlpha(rgb(0xffffff), 110));
    b.rect(6, 238, 52, 4, kPaleWood);
    for (int k = 0; k < 4; ++k) b.rect(12 + k * 11, 230, 4, 8, k % 2 ? rgb(0x3a8a6a) : rgb(0xd8904a));
  } else if (what == 3) {
    b.rect(6, 194, 52, 44, darkest(kBlack));
    b.rect(7, 195, 50, 42, rgb(0x24262c));
    for (int k = 0; k < 3; ++k) {
      b.rect(11, 202 + k * 9, 24, 3, rgb(0xf4efe4));
      b.rect(42, 202 + k * 9, 10, 3, rgb(0xffd24a));
    }
    b.ellipse(22, 231, 8, 3, rgb(0xd8904a));
    b.glowRect(7, 195, 50, 42, withAlpha(kWarm, 170));
  } else if (what == 4) {
    b.rect(18, 194, 28, 46, rgb(0xc8a45a));
    b.rect(20, 196, 24, 42, rgb(0xf4e6c8));
    b.ellipse(28, 206, 5, 6, rgb(0xc0392b));
    b.ellipse(37, 208, 5, 6, rgb(0x2f7f86));
    for (int k = 0; k < 3; ++k) b.hline(23, 220 + k * 5, 18, rgb(0x6a5e50));
    b.glowRect(20, 196, 24, 42, withAlpha(kWarm, 120));
  }
}

// A side wall seen from above: a narrow wall top down the middle of its tile,
// lit on the left, with its shadow on the floor to the right.
void sideWall(Brush& b) {
  const Color top = rgb(0x6a5e50);
  b.rect(44, 192, 8, 64, 0x26000000);
  b.rect(20, 192, 24, 64, top);
  b.grain(20, 192, 24, 64, 0.08, 5, 4);
  b.vline(20, 192, 64, darkest(top));
  b.vline(21, 192, 64, shade(top, 1.3));
  b.vline(43, 192, 64, darkest(top));
}

// A full wall face for a wall further down the map: `kind` 0 with a framed film
// poster, 3 plain, 4 the cinema screen.
void posterWall(Brush& b, int group, int kind) {
  const Tones t = tonesOf(group);
  b.rect(0, 64, 64, 64, rgb(0x6a5e50));
  b.hline(0, 64, 64, darkest(rgb(0x6a5e50)));
  b.gradient(0, 128, 64, 128, shade(t.face, 1.08), shade(t.face, 0.9));
  b.rect(0, 244, 64, 12, t.skirt);
  b.hline(0, 128, 64, darkest(t.face));
  if (kind == 4) {  // a silvered sheet in a black border, lit by the projector
    b.rect(0, 134, 64, 104, rgb(0x141820));
    b.gradient(0, 140, 64, 92, rgb(0xf4f4f0), rgb(0xc8ccd4));
    b.glowRect(0, 140, 64, 92, withAlpha(rgb(0xd8e8ff), 210));
    return;
  }
  if (kind != 0) return;
  // A starry sky over a silhouette, and a title band.
  b.rect(14, 142, 36, 54, rgb(0xc8a45a));
  b.gradient(16, 144, 32, 30, rgb(0x3a4a8a), rgb(0xc0392b));
  b.rect(16, 174, 32, 20, rgb(0x1e2a3a));
  b.ellipse(36, 154, 4, 4, rgb(0xfff2b0));
  b.polygon({{20, 174}, {26, 160}, {32, 174}}, rgb(0x141820));
  b.rect(18, 180, 28, 5, rgb(0xffd24a));
  b.glowRect(16, 144, 32, 50, withAlpha(kWarm, 120));
}

// --- objects -----------------------------------------------------------------

void pottedPlant(Brush& b) {
  b.shadow(36, 184, 16, 5);
  b.box(20, kBase, 24, 22, 6, rgb(0xb4563c));
  b.rect(21, 158, 22, 3, shade(rgb(0xb4563c), 1.2));
  const Color leaf = rgb(0x3f8a3a);
  static const double spots[][2] = {{22, 146}, {42, 146}, {16, 134}, {48, 132}, {26, 126},
                                    {38, 124}, {20, 114}, {44, 112}, {32, 104}};
  for (int k = 0; k < 9; ++k) b.ellipse(spots[k][0], spots[k][1], 8, 5, k % 3 ? leaf : shade(leaf, 1.3));
  b.ellipse(32, 96, 5, 7, shade(leaf, 1.15));
}

// Tall shelves; `goods` 0 groceries, 1 cosmetics, 2 shoes.
// Shop shelving stands free in the aisles, so it is kept to chest height: a
// shopper in the aisle behind it stays in sight.
void shelfUnit(Brush& b, int goods) {
  b.shadow(34, 184, 28, 5);
  const Color frameC = goods == 1 ? rgb(0xf4efe4) : goods == 2 ? kDarkWood : kSteel;
  b.box(4, kBase, 56, 84, 10, frameC);
  b.rect(8, 102, 48, 78, shade(frameC, 0.7));
  static const Color packs[] = {rgb(0xc0392b), rgb(0xe0a030), rgb(0x2f7f86),
                                rgb(0x5a8a3a), rgb(0x3a5a9a), rgb(0xf4efe4)};
  static const Color pastel[] = {rgb(0xf0a8c0), rgb(0xb8d8f0), rgb(0xf6e2a8), rgb(0xc8b0e8), rgb(0xffffff)};
  for (int level = 0; level < 3; ++level) {
    const int y = 126 + level * 25;
    b.rect(8, y, 48, 3, frameC);
    b.hline(8, y + 3, 48, darkest(frameC));
    for (int x = 10, n = level * 7; x < 50; ++n) {
      if (goods == 2) {  // pairs of shoes side by side
        const Color c = packs[(n + level) % 6];
        b.ellipse(x + 4, y - 4, 4, 3, c);
        b.ellipse(x + 11, y - 4, 4, 3, shade(c, 0.85));
        x += 17;
        continue;
      }
      const int w = goods == 1 ? 5 : 7 + static_cast<int>(hash01(n, level, 8) * 3);
      const int h =
          goods == 1 ? 8 + static_cast<int>(hash01(n, level, 9) * 8) : 14 + static_cast<int>(hash01(n, level, 10) * 6);
      const Color c = goods == 1 ? pastel[n % 5] : packs[n % 6];
      b.rect(x, y - h, w, h, c);
      b.vline(x + w - 1, y - h, h, shade(c, 0.72));
      b.hline(x, y - h, w, darkest(c));
      if (goods == 1) b.rect(x + 1, y - h - 2, w - 2, 2, rgb(0xc8a45a));  // caps
      x += w + 1;
    }
  }
}

void displayCase(Brush& b) {
  b.shadow(34, 186, 28, 5);
  b.box(4, kBase, 56, 34, 14, kDarkWood);
  b.rect(6, 104, 52, 32, withAlpha(kGlass, 150));
  b.frame(6, 104, 52, 32, darkest(kSteel));
  b.rect(6, 136, 52, 4, kSteel);
  b.ellipse(32, 130, 20, 3, rgb(0x8a2a3a));  // velvet cushion
  static const Color gems[] = {rgb(0xffd24a), rgb(0xe05a7a), rgb(0x6ab0e0), rgb(0xffffff)};
  for (int k = 0; k < 6; ++k) {
    const double x = 13 + k * 8, y = 122 + (k % 2) * 5;
    b.ellipse(x, y, 3, 2, gems[k % 4]);
    b.px(static_cast<int>(x) - 1, static_cast<int>(y) - 1, rgb(0xffffff));
  }
  b.glowRect(7, 105, 50, 4, withAlpha(kWarm, 220));
}

void mannequin(Brush& b, Color dress) {
  b.shadow(34, 184, 12, 4);
  b.ellipse(32, 182, 10, 3, kBlack);
  b.rect(31, 140, 3, 42, kSteel);
  b.polygon({{22, 144}, {42, 144}, {38, 104}, {26, 104}}, dress);  // skirt
  b.polygon({{34, 144}, {42, 144}, {38, 104}, {34, 104}}, shade(dress, 0.8));
  b.rect(25, 80, 14, 26, dress);
  b.rect(35, 80, 4, 26, shade(dress, 0.8));
  b.ellipse(32, 80, 9, 4, shade(dress, 1.1));  // shoulders
  b.rect(30, 66, 4, 12, rgb(0xe8d8c8));
  b.ellipse(32, 62, 6, 7, rgb(0xe8d8c8));
  b.ellipse(34, 63, 3, 5, rgb(0xd0c0b0));
}

// Chest height like the shelving, for the same reason.
void drinksChiller(Brush& b) {
  b.shadow(34, 186, 28, 5);
  const Color body = rgb(0xc0392b);
  b.box(6, kBase, 52, 86, 8, body);
  b.rect(10, 112, 40, 62, rgb(0x24262c));
  b.rect(11, 113, 38, 60, withAlpha(kGlass, 110));
  static const Color cans[] = {rgb(0xe0a030), rgb(0x2f7f86), rgb(0xf4efe4), rgb(0x5a8a3a)};
  for (int level = 0; level < 3; ++level) {
    const int y = 132 + level * 19;
    b.hline(11, y, 38, kSteel);
    for (int k = 0; k < 6; ++k) b.rect(13 + k * 6, y - 13, 4, 13, cans[(k + level) % 4]);
  }
  b.rect(12, 99, 36, 10, rgb(0xf4efe4));  // the lit sign over the door
  b.rect(16, 102, 28, 4, body);
  b.rect(50, 130, 3, 20, kSteel);  // handle
  b.glowRect(11, 113, 38, 60, withAlpha(rgb(0xd8f0ff), 140));
  b.glowRect(12, 99, 36, 10, withAlpha(kWarm, 200));
}

void coffeeBar(Brush& b) {
  b.shadow(32, 186, 30, 5);
  b.box(2, kBase, 60, 44, 24, kDarkWood);
  b.rect(3, 116, 58, 4, kPaleWood);
  b.box(12, 118, 30, 30, 8, kSteel);  // the espresso machine
  b.rect(16, 96, 22, 6, shade(kSteel, 1.2));
  b.rect(18, 106, 4, 8, kBlack);
  b.rect(30, 106, 4, 8, kBlack);
  b.ellipse(20, 116, 3, 2, kWhite);
  b.ellipse(32, 116, 3, 2, kWhite);
  b.ellipse(52, 112, 5, 3, kWhite);  // stacked cups
  b.ellipse(52, 107, 5, 3, kWhite);
  b.glowRect(16, 96, 22, 6, withAlpha(kWarm, 180));
}

void barberChair(Brush& b) {
  b.shadow(34, 184, 20, 6);
  b.ellipse(32, 180, 12, 4, kSteel);
  b.rect(29, 160, 6, 20, kSteel);
  const Color leather = rgb(0xa02a2a);
  b.box(14, 162, 36, 8, 14, leather);
  b.box(18, 158, 28, 40, 4, leather);
  b.box(10, 150, 6, 12, 14, kSteel);
  b.box(48, 150, 6, 12, 14, shade(kSteel, 0.8));
  b.ellipse(32, 112, 10, 5, shade(leather, 1.2));  // headrest
}

// A car on the showroom floor, seen from its side: `left` the rear half.
void carHalf(Brush& b, bool left) {
  const Color paint = rgb(0x2f6aa8);
  b.rect(left ? 8 : 0, 184, left ? 56 : 52, 6, 0x30000000);
  const int x0 = left ? 6 : 0, x1 = left ? 64 : 58;
  if (left) {
    b.polygon({{20, 140}, {64, 140}, {64, 112}, {32, 112}}, paint);
    b.polygon({{30, 138}, {60, 138}, {60, 116}, {36, 116}}, rgb(0xa8d8ee));
  } else {
    b.polygon({{0, 140}, {36, 140}, {22, 112}, {0, 112}}, paint);
    b.polygon({{0, 138}, {30, 138}, {19, 116}, {0, 116}}, rgb(0xa8d8ee));
  }
  b.rect(x0, 138, x1 - x0, 34, paint);
  b.hline(x0, 138, x1 - x0, shade(paint, 1.3));
  b.rect(x0, 166, x1 - x0, 6, shade(paint, 0.7));
  if (left) {
    b.rect(6, 146, 6, 8, rgb(0xc0392b));  // tail light
    b.vline(x0, 138, 34, darkest(paint));
  } else {
    b.rect(50, 146, 8, 6, rgb(0xfff2b0));  // head lamp
    b.glowRect(50, 146, 8, 6, withAlpha(kWarm, 230));
    b.vline(x1 - 1, 138, 34, darkest(paint));
  }
  b.hline(x0, 171, x1 - x0, darkest(paint));
  const double wheel = left ? 22 : 40;
  b.ellipse(wheel, 172, 11, 11, kBlack);
  b.ellipse(wheel, 172, 5, 5, kSteel);
}

void scooter(Brush& b) {
  b.shadow(34, 184, 26, 5);
  const Color paint = rgb(art::kScooterPaint);
  b.ellipse(14, 172, 9, 9, kBlack);
  b.ellipse(50, 172, 9, 9, kBlack);
  b.ellipse(14, 172, 4, 4, kSteel);
  b.ellipse(50, 172, 4, 4, kSteel);
  b.polygon({{8, 164}, {40, 164}, {44, 148}, {20, 140}, {8, 148}}, paint);
  b.rect(18, 136, 20, 6, kBlack);  // seat
  b.polygon({{44, 166}, {52, 166}, {50, 120}, {44, 120}}, shade(paint, 0.85));
  b.rect(40, 114, 16, 4, kBlack);  // handlebar
  b.ellipse(54, 128, 3, 3, rgb(0xfff2b0));
}

void breadOven(Brush& b) {
  b.shadow(34, 186, 30, 5);
  const Color brick = rgb(0xa84a32);
  b.box(2, kBase, 60, 96, 16, brick);
  for (int y = 96; y < 180; y += 8) {
    b.hline(3, y, 54, rgb(0xd8b890));
    for (int x = ((y / 8) % 2) * 6 + 3; x < 57; x += 12) b.vline(x, y, 8, rgb(0xd8b890));
  }
  b.ellipse(30, 140, 18, 16, rgb(0x2a1a14));  // the mouth
  b.rect(12, 140, 36, 18, rgb(0x2a1a14));
  b.ellipse(30, 148, 12, 6, rgb(0xe06a2a));
  b.ellipse(30, 150, 7, 3, rgb(0xffc870));
  b.rect(10, 158, 40, 4, kSteel);
  b.glowEllipse(30, 146, 20, 14, withAlpha(rgb(0xff8a3a), 230));
  b.glowEllipse(30, 146, 10, 6, withAlpha(kWarm, 255));
}

void flourSacks(Brush& b) {
  b.shadow(34, 184, 26, 5);
  b.box(4, kBase, 56, 8, 20, kWood);  // pallet
  const Color sack = rgb(0xe8dcc0);
  for (int k = 0; k < 3; ++k) {
    const double x = 16 + k * 16, y = 160 - (k == 1 ? 20 : 0);
    b.ellipse(x, y, 10, 14, sack);
    b.ellipse(x + 3, y + 2, 5, 10, shade(sack, 0.9));
    b.rect(static_cast<int>(x) - 5, static_cast<int>(y) - 2, 10, 3, rgb(0x2f7f86));
  }
}

void popcornStand(Brush& b) {
  b.shadow(34, 186, 24, 5);
  const Color red = rgb(0xc0392b);
  b.box(10, kBase, 44, 40, 10, red);
  for (int x = 14; x < 50; x += 8) b.rect(x, 146, 4, 36, rgb(0xf4efe4));
  b.rect(12, 90, 40, 44, withAlpha(kGlass, 150));
  b.frame(12, 90, 40, 44, darkest(red));
  for (int k = 0; k < 30; ++k) b.ellipse(16 + hash01(k, 1, 7) * 32, 108 + hash01(k, 2, 7) * 24, 2.5, 2, rgb(0xfff2c0));
  b.rect(10, 80, 44, 10, red);
  b.rect(18, 82, 28, 5, rgb(0xffd24a));
  b.glowRect(12, 90, 40, 44, withAlpha(kWarm, 200));
}

// The front edge of the stage, one piece of a run, with a footlight.
void stageFront(Brush& b) {
  b.rect(0, 150, 64, 12, kPaleWood);
  b.grain(0, 150, 64, 12, 0.15, 1217, 6);
  b.hline(0, 150, 64, shade(kPaleWood, 1.2));
  const Color skirt = rgb(0x6a1a24);
  b.rect(0, 162, 64, 22, skirt);
  for (int x = 4; x < 64; x += 10) b.vline(x, 162, 22, shade(skirt, 0.75));
  b.rect(0, 184, 64, 4, 0x30000000);
  b.ellipse(32, 150, 5, 2, rgb(0xffd24a));
  b.glowEllipse(32, 146, 18, 10, withAlpha(kWarm, 220));
}

void tyreStack(Brush& b) {
  b.shadow(34, 184, 18, 5);
  for (int k = 0; k < 4; ++k) {
    const int y = 178 - k * 14;
    b.ellipse(32, y, 18, 7, kBlack);
    b.ellipse(32, y - 2, 18, 6, shade(kBlack, 1.25));
    b.ellipse(32, y - 2, 8, 3, shade(kBlack, 0.7));
  }
}

}  // namespace

void paintInteriorFloorsShops(Sheet& sheet, bool second) {
  if (second) return;
  const auto cell = [&](int gid) { return Brush(sheet, ((gid - 1) % 16) * 64, ((gid - 1) / 16) * 64, 64, 64); };
  Brush checkerB = cell(216), clay = cell(217), grey = cell(218), navy = cell(219), stoneB = cell(220),
        lino = cell(221);
  checker(checkerB, rgb(0xf4efe4), rgb(0xb03a3a));
  terracotta(clay);
  showroom(grey);
  velvet(navy);
  marble(stoneB);
  linoleum(lino);
}

void paintInteriorWallsShops(Sheet& sheet, int group) {
  const auto cell = [&](int o) { return Brush(sheet, (o % 16) * 64, (o / 16) * 256, 64, 256); };
  // Which of our cells each group sheet carries: the cut-away near wall, the
  // side wall, and the far walls of the first row.
  struct Cells {
    int cut, side, back[5];  // back: plain, window, mirror, menu, playbill (-1 none)
  };
  Cells c{-1, -1, {-1, -1, -1, -1, -1}};
  if (group == 3) c = {4, 11, {7, 8, 12, 13, -1}};
  if (group == 6) c = {4, 12, {10, 11, -1, -1, -1}};
  if (group == 2) c = {15, 37, {13, -1, -1, -1, 22}};
  if (group == 4) c = {8, 9, {-1, -1, -1, -1, -1}};
  if (group == 7) c = {-1, 5, {-1, -1, -1, -1, -1}};  // the museum cuts its own walls
  if (c.side < 0) return;
  if (c.cut >= 0) {
    Brush cut = cell(c.cut);
    cutWall(cut, group);
  }
  Brush side = cell(c.side);
  sideWall(side);
  for (int what = 0; what < 5; ++what)
    if (c.back[what] >= 0) {
      Brush back = cell(c.back[what]);
      backWall(back, group, what);
    }
  if (group == 2) {
    Brush film = cell(6), plainWall = cell(18), screenB = cell(20);
    posterWall(film, 2, 0);
    posterWall(plainWall, 2, 3);
    posterWall(screenB, 2, 4);
  }
}

void paintInteriorShops(Sheet& sheet, int number) {
  const auto cell = [&](int o) { return Brush(sheet, (o % 16) * 64, (o / 16) * 192, 64, 192); };
  if (number == 1) {  // ids 954-964
    Brush plant = cell(25), grocery = cell(26), jewels = cell(28), dummy = cell(30), shoes = cell(32),
          beauty = cell(33), chiller = cell(34), coffee = cell(35);
    pottedPlant(plant);
    shelfUnit(grocery, 0);
    displayCase(jewels);
    mannequin(dummy, rgb(0x8a4a8a));
    shelfUnit(shoes, 2);
    shelfUnit(beauty, 1);
    drinksChiller(chiller);
    coffeeBar(coffee);
  } else if (number == 4) {  // ids 1210-1218
    Brush chair = cell(41), rear = cell(42), front = cell(43), moped = cell(44), oven = cell(45), sacks = cell(46),
          popcorn = cell(47), stage = cell(48), tyres = cell(49);
    barberChair(chair);
    carHalf(rear, true);
    carHalf(front, false);
    scooter(moped);
    breadOven(oven);
    flourSacks(sacks);
    popcornStand(popcorn);
    stageFront(stage);
    tyreStack(tyres);
  }
}

}  // namespace indoor
