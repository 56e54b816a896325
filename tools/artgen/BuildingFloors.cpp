// Indoor floors: boards, tiles, carpet, stone and gym flooring. Cells that no
// map names are plain variants of these grounds, so every cell is a floor.
#include <cmath>

#include "artgen/BuildingSheets.h"

namespace indoor {
namespace {

void boards(Brush& b, Color wood, int seed) {
  b.rect(0, 0, 64, 64, wood);
  b.grain(0, 0, 64, 64, 0.22, seed, 6);
  for (int k = 0; k < 4; ++k) {
    const int y = k * 16;
    b.hline(0, y, 64, shade(wood, 0.62));        // the gap between boards
    b.hline(0, y + 1, 64, shade(wood, 1.12));    // lit edge of the next board
    const int joint = (k * 23 + seed * 7) % 64;  // staggered butt joints
    b.vline(joint, y + 1, 15, shade(wood, 0.66));
  }
}

void ceramic(Brush& b, Color tile, Color grout, int seed) {
  b.rect(0, 0, 64, 64, tile);
  b.grain(0, 0, 64, 64, 0.06, seed);
  for (int k = 0; k < 2; ++k) {
    b.hline(0, k * 32, 64, grout);
    b.vline(k * 32, 0, 64, grout);
    b.hline(1, k * 32 + 1, 63, shade(tile, 1.08));
    b.vline(k * 32 + 1, 1, 63, shade(tile, 1.05));
  }
}

void carpet(Brush& b, Color c, int seed) {
  b.rect(0, 0, 64, 64, c);
  b.grain(0, 0, 64, 64, 0.16, seed);
  // A faint woven diamond so large rooms are not a flat colour.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if ((x + y) % 16 == 0 || (x - y + 64) % 16 == 0) b.px(x, y, shade(c, 0.9), 0.6);
}

void stone(Brush& b, Color c, int seed) {
  b.rect(0, 0, 64, 64, c);
  b.grain(0, 0, 64, 64, 0.08, seed, 3);
  for (int i = 0; i < 3; ++i) {  // pale veins
    double x = hash01(i, 1, seed) * 64, y = hash01(i, 2, seed) * 64;
    for (int s = 0; s < 40; ++s) {
      b.px(static_cast<int>(x) & 63, static_cast<int>(y) & 63, shade(c, 1.25), 0.5);
      x += 1;
      y += hash01(i, s, seed) - 0.5;
    }
  }
  b.hline(0, 0, 64, shade(c, 0.78));
  b.hline(0, 32, 64, shade(c, 0.78));
  b.vline(0, 0, 32, shade(c, 0.78));
  b.vline(32, 32, 32, shade(c, 0.78));
}

void gym(Brush& b, Color c, int seed) {
  b.rect(0, 0, 64, 64, c);
  b.grain(0, 0, 64, 64, 0.1, seed);
  b.frame(0, 0, 64, 64, shade(c, 0.72));
  for (int k = 8; k < 64; k += 16) {  // rubber studs
    for (int j = 8; j < 64; j += 16) b.ellipse(k, j, 2, 2, shade(c, 1.2));
  }
}

void exitTile(Brush& b) {
  boards(b, rgb(0xb98a52), 15);
  const Color mat = rgb(0x2f7f86);
  b.rect(6, 8, 52, 48, darkest(mat));
  b.rect(7, 9, 50, 46, mat);
  b.grain(7, 9, 50, 46, 0.18, 77);
  // An arrow pointing out of the room, towards the viewer.
  const Color arrow = rgb(0xf4efe4);
  b.rect(27, 16, 10, 18, arrow);
  b.polygon({{18, 33}, {46, 33}, {32, 48}}, arrow);
  b.glowRect(27, 16, 10, 18, withAlpha(rgb(0xffd98a), 120));
}

void marker(Brush& b) {
  // Laid over whatever is under it, so it keeps transparency: a soft golden
  // ring and corners, lit at night as well.
  const Color gold = rgb(0xffd24a), edge = darkest(rgb(0xffd24a));
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const double d = std::hypot(x + 0.5 - 32, y + 0.5 - 32);
      if (d > 20 && d < 24) {
        b.set(x, y, withAlpha(gold, 150));
        b.glowRect(x, y, 1, 1, withAlpha(gold, 150));
      }
      if (d >= 24 && d < 25) b.set(x, y, withAlpha(edge, 110));
    }
  for (int sx = 0; sx < 2; ++sx)
    for (int sy = 0; sy < 2; ++sy) {
      const int x = sx ? 50 : 2, y = sy ? 50 : 2;
      b.rect(x, y + (sy ? 10 : 0), 12, 2, gold);
      b.rect(x + (sx ? 10 : 0), y, 2, 12, gold);
      b.glowRect(x, y + (sy ? 10 : 0), 12, 2, withAlpha(gold, 160));
      b.glowRect(x + (sx ? 10 : 0), y, 2, 12, withAlpha(gold, 160));
    }
}

// A plain floor of one of the five kinds in one of several colourings.
void plain(Brush& b, int kind, int tint, int seed) {
  static const Color woods[] = {rgb(0xb98a52), rgb(0x8f6238), rgb(0xd0a872), rgb(0x7a5a40)};
  static const Color tiles[] = {rgb(0xe9e2d2), rgb(0xb8d4d6), rgb(0xe8c9a4), rgb(0xd4d8dc)};
  static const Color carpets[] = {rgb(0x8e3b46), rgb(0x2f6f78), rgb(0x6b5a8e), rgb(0x9a7a4a)};
  static const Color stones[] = {rgb(0xcfc8bc), rgb(0x9aa0a8), rgb(0xe4dccb), rgb(0x7f8790)};
  static const Color gyms[] = {rgb(0x4a6a8a), rgb(0x5a5f66), rgb(0x3f7a5a), rgb(0x8a4a3a)};
  tint %= 4;
  switch (kind % 5) {
    case 0:
      return boards(b, woods[tint], seed);
    case 1:
      return ceramic(b, tiles[tint], shade(tiles[tint], 0.7), seed);
    case 2:
      return carpet(b, carpets[tint], seed);
    case 3:
      return stone(b, stones[tint], seed);
    default:
      return gym(b, gyms[tint], seed);
  }
}

}  // namespace

void paintFloors(Sheet& sheet, bool second) {
  for (int o = 0; o < 240; ++o) {
    Brush b(sheet, (o % 16) * 64, (o / 16) * 64, 64, 64);
    const int gid = o + 1;
    if (!second && gid == 15) {
      exitTile(b);
    } else if (!second && gid == 16) {
      marker(b);
    } else if (!second && gid <= 5) {
      plain(b, gid - 1, 0, gid);  // woodfloor, tilefloor, carpet, stonefloor, matfloor
    } else {
      // Columns choose the kind and rows the colouring, so variants are easy to find.
      plain(b, o % 16, o / 16 + (second ? 2 : 0), gid + (second ? 500 : 0));
    }
  }
  paintInteriorFloorsShops(sheet, second);
  paintInteriorFloorsClubs(sheet, second);
  paintInteriorFloorsOffices(sheet, second);
  paintInteriorFloorsHomes(sheet, second);
}

}  // namespace indoor
