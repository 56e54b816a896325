// Art of the Cove, club and Park interiors: the church, the cove flats, the
// dance club, bar and spa, the yoga club, gym and martial arts club, and the
// Park's fast food, bookshop, internet cafe and computer shop.
#include <cmath>
#include <cstdint>

#include "artgen/BuildingSheets.h"

namespace indoor {
namespace {

constexpr int kBase = 184;  // front edge of a standing thing on its object cell
// Wall cells are 256 pixels tall, and the wall painters below put their decoration in the lower
// half, from row 128 down.
constexpr int kFaceTop = 128, kWallBottom = 256;

const Color kWood = rgb(0x9a6a40), kDarkWood = rgb(0x6a4428), kPaleWood = rgb(0xc89a62);
const Color kSteel = rgb(0x9aa2aa), kBlack = rgb(0x34363c), kWhite = rgb(0xeeeae2);
const Color kGold = rgb(0xc8a45a), kWarm = rgb(0xffc870);

// Copies one cell of a sheet (day and lit layers) onto another, so a wall can
// start from the group's own plain wall or window.
void copyCell(Sheet& sheet, int from, int to, int w, int h) {
  // Cells are numbered from 0, 16 to a row: with 64 x 256 cells, cell 36 is column 4 of row 2 and
  // starts at (256, 512). The rows are reached through plain pointers, so both cells must lie
  // inside the sheet.
  const int fx = (from % 16) * w, fy = (from / 16) * h, tx = (to % 16) * w, ty = (to / 16) * h;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* dayFrom = sheet.day.row(fy + y);
    const std::uint32_t* litFrom = sheet.lit.row(fy + y);
    std::uint32_t* dayTo = sheet.day.row(ty + y);
    std::uint32_t* litTo = sheet.lit.row(ty + y);
    for (int x = 0; x < w; ++x) {
      dayTo[tx + x] = dayFrom[fx + x];
      litTo[tx + x] = litFrom[fx + x];
    }
  }
}

// The right edge x1 and the base are exclusive: the right leg covers x1 - 3 to x1 - 1, and both
// stop one row above base. The right leg is darker, as on the side away from the light.
void legs(Brush& b, int x0, int x1, int top, int base, Color c) {
  b.rect(x0, top, 3, base - top, c);
  b.rect(x1 - 3, top, 3, base - top, shade(c, 0.72));
  b.vline(x0, top, base - top, darkest(c));
  b.vline(x1 - 1, top, base - top, darkest(c));
}

// --- floors ----------------------------------------------------------------

void danceFloor(Brush& b) {
  static const Color lights[] = {rgb(0xd0407a), rgb(0x3ab0c8), rgb(0xe8c040), rgb(0x7a4ac0)};
  for (int k = 0; k < 4; ++k) {
    const int x = (k % 2) * 32, y = (k / 2) * 32;
    // The extra k / 2 shifts the second row by one colour, so the tiles take entries 0, 1, 3 and 0
    // and no two that touch along an edge are alike.
    const Color c = lights[(k + (k / 2)) % 4];
    b.gradient(x, y, 32, 32, shade(c, 1.15), shade(c, 0.85));
    b.frame(x, y, 32, 32, rgb(0x241c2c));
    b.hline(x + 1, y + 1, 30, shade(c, 1.3));
    // The glow stays three pixels inside the 32-pixel tile on each side, which leaves the dark
    // frame between lights unlit.
    b.glowRect(x + 3, y + 3, 26, 26, withAlpha(c, 170));
  }
}

void tatami(Brush& b) {
  const Color straw = rgb(0xc8c07a);
  b.rect(0, 0, 64, 64, straw);
  for (int y = 0; y < 64; y += 3) b.hline(0, y, 64, shade(straw, 0.92));  // the weave
  b.grain(0, 0, 64, 64, 0.08, 223, 8);
  const Color binding = rgb(0x3a4a3a);
  // Painted after the weave and grain so that the cloth covers them. Tiles laid one above the
  // other bring their two bands together into one six-pixel strip.
  b.rect(0, 0, 64, 3, binding);  // the cloth binding of each mat
  b.rect(0, 61, 64, 3, shade(binding, 1.2));
  b.vline(31, 3, 58, shade(straw, 0.78));
}

// The lattice is two sets of diagonals 32 pixels apart. As 32 divides the tile size, the lines run
// on from tile to tile; adding 64 to x - y keeps the number positive without moving them.
void aisleRunner(Brush& b) {
  const Color red = rgb(0x9a2a34);
  b.rect(0, 0, 64, 64, red);
  b.grain(0, 0, 64, 64, 0.12, 224);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if ((x + y) % 32 == 0 || (x - y + 64) % 32 == 0) b.px(x, y, kGold, 0.35);  // a faint gold lattice
}

void flagstone(Brush& b) {
  const Color stone = rgb(0xb8ad98);
  b.rect(0, 0, 64, 64, shade(stone, 0.7));  // the joints
  // Each row is x, y, width and height. The stones leave one-pixel gaps that show the dark fill:
  // the first ends at column 37 and the second starts at 39. A gap also stays along all four tile
  // edges, so joints between tiles are two pixels wide.
  const int cuts[][4] = {{1, 1, 37, 27}, {39, 1, 24, 27}, {1, 29, 22, 34}, {24, 29, 39, 34}};
  for (int k = 0; k < 4; ++k) {
    const auto& c = cuts[k];
    // Each stone is a little lighter than the one before, from 0.92 to 1.07 of the base colour, so
    // the four can be told apart.
    const Color s = shade(stone, 0.92 + 0.05 * k);
    b.rect(c[0], c[1], c[2], c[3], s);
    b.grain(c[0], c[1], c[2], c[3], 0.12, 225 + k, 2);
    b.hline(c[0], c[1], c[2], shade(s, 1.12));
    b.vline(c[0], c[1], c[3], shade(s, 1.06));
  }
}

void spaMosaic(Brush& b) {
  static const Color sea[] = {rgb(0x7ac4b8), rgb(0x86ccc0), rgb(0x6ebcb0), rgb(0x92d2c8)};
  b.rect(0, 0, 64, 64, rgb(0xe8f0ec));
  for (int y = 0; y < 64; y += 8)
    for (int x = 0; x < 64; x += 8) {
      // The hash depends only on the grid place, so the same mosaic comes out on every run. The
      // remainder keeps the index inside the four colours even if the product should reach 4.
      const Color c = sea[static_cast<int>(hash01(x / 8, y / 8, 226) * 4) % 4];
      // Seven pixels of each eight are stone, and the pale fill shows at the left and top. The
      // right and bottom joints come from the next stone or the next tile, so the grid stays even
      // across tiles.
      b.rect(x + 1, y + 1, 7, 7, c);
      b.hline(x + 1, y + 1, 7, shade(c, 1.12));
    }
}

void fightMat(Brush& b) {
  const Color blue = rgb(0x2f5a9a);
  b.rect(0, 0, 64, 64, blue);
  b.grain(0, 0, 64, 64, 0.08, 227);
  // Seams are drawn on the top and left edges only; the neighbouring tile supplies the other two,
  // which keeps each seam one pixel wide.
  b.hline(0, 0, 64, shade(blue, 0.7));  // the seams of the mat pieces
  b.vline(0, 0, 64, shade(blue, 0.7));
  b.hline(0, 1, 64, shade(blue, 1.15));
}

void coveBoards(Brush& b) {
  const Color wood = rgb(0xd8c8a8);
  b.rect(0, 0, 64, 64, wood);
  b.grain(0, 0, 64, 64, 0.18, 228, 6);
  for (int k = 0; k < 4; ++k) {
    const int y = k * 16;
    b.hline(0, y, 64, shade(wood, 0.7));
    b.hline(0, y + 1, 64, shade(wood, 1.08));
    // The board ends fall at columns 11, 40, 5 and 34, so joints on neighbouring boards do not
    // line up.
    b.vline((k * 29 + 11) % 64, y + 1, 15, shade(wood, 0.72));
    b.ellipse((k * 17 + 40) % 60 + 2, y + 8, 1.5, 1, shade(wood, 0.6));  // a nail head
  }
}

// --- walls -----------------------------------------------------------------

void mirrorWall(Brush& b) {
  const Color frameC = rgb(0xb8bcc4);
  // The frame stops two pixels short of each side, while the bar below runs the full 64, so
  // several mirror cells in a row share one unbroken bar.
  b.rect(2, 138, 60, 100, frameC);
  b.gradient(4, 140, 56, 96, rgb(0xdce8f0), rgb(0x9ab0c0));
  b.polygon({{8, 232}, {18, 232}, {44, 142}, {34, 142}}, withAlpha(rgb(0xffffff), 80));  // reflections
  b.polygon({{24, 232}, {28, 232}, {54, 142}, {50, 142}}, withAlpha(rgb(0xffffff), 60));
  b.hline(2, 138, 60, darkest(frameC));
  // The practice bar on its brackets.
  b.rect(0, 198, 64, 4, kSteel);
  b.hline(0, 202, 64, darkest(kSteel));
  // The brackets start right under the bar, at row 202, and so cover the dark line there at two
  // places.
  for (int x : {10, 50}) b.rect(x, 202, 3, 8, shade(kSteel, 0.8));
}

void neonWall(Brush& b) {
  const Color pink = rgb(0xff4aa0), cyan = rgb(0x4ae0ff);
  b.rect(8, 146, 48, 44, rgb(0x2a1c30));  // the sign's dark board
  b.frame(8, 146, 48, 44, darkest(rgb(0x2a1c30)));
  // A tube star over a wave.
  b.polygon(
      {{32, 152}, {36, 162}, {46, 163}, {38, 170}, {41, 180}, {32, 174}, {23, 180}, {26, 170}, {18, 163}, {28, 162}},
      pink);
  // A smaller star in the board's own colour covers the middle of the pink one and leaves only its
  // outline, like a bent tube. It must match the board's colour, or the star looks filled.
  b.polygon({{32, 157},
             {34.5, 163.5},
             {40, 164},
             {35.5, 168.5},
             {37, 175},
             {32, 171},
             {27, 175},
             {28.5, 168.5},
             {24, 164},
             {29.5, 163.5}},
            rgb(0x2a1c30));
  // The sine moves the line by at most two pixels, so it stays in rows 182 to 186, exactly the
  // band the cyan glow below covers.
  for (int x = 12; x < 52; ++x) b.px(x, 184 + static_cast<int>(std::lround(2 * std::sin(x * 0.5))), cyan);
  b.glowEllipse(32, 168, 30, 26, withAlpha(pink, 200));
  b.glowRect(12, 182, 40, 5, withAlpha(cyan, 220));
}

void bottleWall(Brush& b) {
  const Color wood = kDarkWood;
  static const Color glass[] = {rgb(0x3a8a4a), rgb(0xc0a040), rgb(0x8a2a3a), rgb(0xd8e0e8), rgb(0x6a3a1a)};
  b.rect(2, 136, 60, 104, shade(wood, 0.7));
  for (int k = 0; k < 3; ++k) {
    const int y = 166 + k * 30;
    // Starting at k * 4 gives each shelf another first colour: entries 0, 4 and 3 of the five.
    // Bottles are nine pixels apart, which puts six on a shelf, from x 6 to x 51.
    for (int x = 6, n = k * 4; x < 56; ++n) {
      const Color c = glass[n % 5];
      // Bodies are 16 to 21 pixels high, and with the five-pixel neck they stay within the 30
      // pixels between shelves.
      const int h = 16 + static_cast<int>(hash01(n, k, 71) * 6), w = 6;
      b.rect(x, y - h, w, h, c);
      b.rect(x + 2, y - h - 5, 2, 5, shade(c, 0.8));  // the neck
      b.vline(x + w - 1, y - h, h, shade(c, 0.7));
      b.vline(x + 1, y - h + 2, h - 4, shade(c, 1.35));
      x += w + 3;
    }
    // The board is drawn after its bottles, with its top at the row where they end, so they stand
    // on it.
    b.rect(2, y, 60, 4, wood);
    b.hline(2, y + 4, 60, darkest(wood));
    b.glowRect(4, y - 24, 56, 24, withAlpha(kWarm, 90));
  }
}

void slatWall(Brush& b) {
  const Color cedar = rgb(0xb07040);
  for (int x = 0; x < 64; x += 8) {
    // Seven pixels of wood and one of dark gap repeat eight times. The tone cycles through 0.95,
    // 1.0 and 1.05, so slats side by side always differ.
    b.rect(x, kFaceTop + 4, 7, 112, shade(cedar, 0.95 + 0.05 * ((x / 8) % 3)));
    b.grain(x, kFaceTop + 4, 7, 112, 0.12, 704 + x, 1);
    b.vline(x + 7, kFaceTop + 4, 112, shade(cedar, 0.55));
  }
}

// A low partition glazed up to the ceiling: the room behind stays in view.
void glassPartition(Brush& b, Color trim) {
  // The cell arrives with a copy of the group's solid wall. It has to be emptied first, or that
  // wall would show through the nearly clear glass.
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 64; ++x) b.set(x, y, 0);
  // An alpha of 46 is about 18 percent, enough to tint the room behind without hiding it.
  b.rect(0, 140, 64, 76, withAlpha(rgb(0xbfe4ee), 46));
  b.polygon({{10, 212}, {18, 212}, {40, 144}, {32, 144}}, withAlpha(rgb(0xffffff), 40));
  b.rect(0, 138, 64, 3, trim);  // top rail
  b.hline(0, 141, 64, darkest(trim));
  b.rect(0, 216, 64, 40, shade(trim, 0.9));  // the knee-high wall
  b.hline(0, 216, 64, shade(trim, 1.2));
  // The darker strip closes the low wall at the floor, and the last line marks its bottom edge at
  // row 255.
  b.rect(0, 244, 64, 12, shade(trim, 0.6));
  b.hline(0, 255, 64, darkest(trim));
}

void gameSign(Brush& b) {
  const Color panel = rgb(0x1e2a3a), lit = rgb(0x6affb0);
  b.rect(10, 146, 44, 40, panel);
  b.frame(10, 146, 44, 40, darkest(panel));
  // A games pad drawn in light.
  b.ellipse(24, 168, 9, 7, lit);
  b.ellipse(40, 168, 9, 7, lit);
  b.rect(24, 162, 16, 12, lit);
  // The cross and the two buttons are painted in the panel's colour, so they read as holes in the
  // lit pad. They must come after the pad's body.
  b.rect(21, 167, 6, 2, panel);
  b.rect(23, 165, 2, 6, panel);
  b.ellipse(40, 166, 1.6, 1.6, panel);
  b.ellipse(43, 169, 1.6, 1.6, panel);
  b.glowEllipse(32, 166, 28, 22, withAlpha(lit, 200));
}

// Only the pane, 34 x 50 pixels from (15, 149), and its bars are repainted. The frame comes from
// the cell copied beforehand, so this painter needs the window cell as its base, not the plain
// wall.
void seaWindow(Brush& b) {
  // The window glass of the group's window cell, repainted with the cove outside.
  b.gradient(15, 149, 34, 22, rgb(0x8ccce8), rgb(0xcfeaf4));
  b.rect(15, 171, 34, 14, rgb(0x2fb0b0));
  // The crests step through rows 176, 179 and 182 as x grows, all within the sea, which ends at
  // row 184.
  for (int x = 16; x < 48; x += 6) b.hline(x, 176 + (x / 6) % 3 * 3, 4, rgb(0xd8f4f0));  // wave crests
  b.rect(15, 185, 34, 14, rgb(0xe8d4a0));
  b.rect(31, 149, 2, 50, rgb(0x3aa6a8));
  // The bars go on after sea and sand, because the scene is painted across the whole pane and
  // would hide them.
  b.rect(15, 172, 34, 2, rgb(0x3aa6a8));
  b.glowRect(15, 149, 34, 50, withAlpha(rgb(0x8ab0ff), 60));
}

// A neighbour's front door: a painted leaf with its number, part of the wall.
void flatDoor(Brush& b) {
  const Color leaf = rgb(0x3aa6a8), casing = rgb(0xf4efe4);
  const int x = 14, w = 36, top = 150;
  // The casing stands out three pixels at the left, right and top. At the bottom it ends with the
  // leaf at row 256, so the door reaches the floor.
  b.rect(x - 3, top - 3, w + 6, kWallBottom - top + 3, casing);
  b.frame(x - 3, top - 3, w + 6, kWallBottom - top + 3, darkest(casing));
  b.rect(x, top, w, kWallBottom - top, leaf);
  b.rect(x + w - 4, top, 4, kWallBottom - top, shade(leaf, 0.72));
  // The grooves lie at columns 20, 27, 34 and 41, marking the boards of the leaf.
  for (int k = 0; k < 4; ++k) b.vline(x + 6 + k * 7, top + 4, kWallBottom - top - 8, shade(leaf, 0.85));
  b.frame(x, top, w, kWallBottom - top, darkest(leaf));
  b.rect(x + 12, top + 10, 12, 8, kGold);  // the number plate
  b.rect(x + 15, top + 12, 2, 4, darkest(kGold));
  b.rect(x + 19, top + 12, 2, 4, darkest(kGold));
  b.ellipse(x + w - 8, 206, 2.5, 2.5, kGold);
}

void stainedGlass(Brush& b) {
  static const Color panes[] = {rgb(0xc0303a), rgb(0x2a5ab0), rgb(0xe0b030), rgb(0x3a9a4a), rgb(0x8a3ab0)};
  const Color lead = rgb(0x2a2a30);
  // A dark slab with an arched top lies behind everything. Each pane fills 6 x 8 of its 8 x 10
  // place, and the rest stays dark as the lead between the panes.
  b.rect(18, 150, 28, 84, lead);
  b.ellipse(32, 152, 14, 12, lead);
  for (int y = 142; y < 232; y += 10)
    for (int x = 20; x < 44; x += 8) {
      const double dx = x + 4 - 32.0, dy = y + 5 - 152.0;
      if (y < 152 && dx * dx / 144 + dy * dy / 100 > 1) continue;
      // The colour hangs on the pane's position alone, so the window looks the same on every run.
      // The glow below takes the same colour, which keeps the light in step with the glass.
      const Color c = panes[static_cast<int>(hash01(x, y, 686) * 5) % 5];
      b.rect(x + 1, y + 1, 6, 8, c);
      b.px(x + 2, y + 2, shade(c, 1.4));
      b.glowRect(x + 1, y + 1, 6, 8, withAlpha(c, 150));
    }
  b.rect(14, 232, 36, 4, shade(rgb(0xe0cfa8), 0.9));  // sill
}

void churchCross(Brush& b) {
  const Color wood = kDarkWood;
  b.rect(29, 140, 8, 92, wood);
  b.rect(17, 160, 32, 8, wood);
  // The dark edges lie on the last column and row inside the beams: 29 + 8 - 1 = 36 and 160 + 8 -
  // 1 = 167.
  b.vline(36, 140, 92, darkest(wood));
  b.hline(17, 167, 32, darkest(wood));
  b.vline(29, 140, 92, shade(wood, 1.3));
  b.hline(17, 160, 32, shade(wood, 1.3));
  b.glowEllipse(32, 170, 26, 40, withAlpha(kWarm, 110));
}

// --- objects ---------------------------------------------------------------

void pottedPalm(Brush& b) {
  b.shadow(34, 182, 14, 5);
  const Color pot = rgb(0xb4563c);
  b.polygon({{20, 158}, {44, 158}, {40, 184}, {24, 184}}, pot);
  b.polygon({{36, 158}, {44, 158}, {40, 184}, {35, 184}}, shade(pot, 0.75));
  // The rim is wider than the pot and painted over its top; the trunk then starts at row 156,
  // inside the rim.
  b.rect(18, 154, 28, 5, shade(pot, 1.15));
  b.hline(18, 154, 28, darkest(pot));
  const Color trunk = rgb(0x8a6a3a);
  b.polygon({{30, 156}, {34, 156}, {36, 104}, {32, 104}}, trunk);
  for (int y = 112; y < 156; y += 6) b.hline(30, y, 6, shade(trunk, 0.7));
  const Color leaf = rgb(0x3f8a4a);
  // The first two numbers move a frond's tip away from the crown at (34, 104): -26 and 8 put it at
  // (8, 112). The last number picks the plain leaf colour for 1 and the lighter one for 0.
  const double fronds[][4] = {
      {-26, 8, 0.9, 1}, {24, 10, 0.8, 1}, {-14, -14, 1.1, 0}, {16, -12, 1.0, 0}, {0, -22, 1.2, 1}};
  for (const auto& f : fronds) {
    const double ex = 34 + f[0], ey = 104 + f[1];
    // The lower corner of the tip is pushed four pixels further out, to the side the frond leans,
    // so that it droops.
    b.polygon({{34, 100}, {ex, ey - 4}, {ex + (f[0] > 0 ? 4 : -4), ey + 4}, {34, 106}}, f[3] ? leaf : shade(leaf, 1.2));
    b.polygon({{34, 103}, {ex, ey}, {34, 105}}, shade(leaf, 0.7));
  }
}

void djBooth(Brush& b) {
  b.rect(5, kBase, 60, 4, 0x30000000);
  // The front is 40 high above row 184, so the top starts at row 144 and goes back 26 to row 118.
  // The turntable and mixer, rows 124 to 136, lie within it.
  b.box(2, kBase, 60, 40, 26, rgb(0x2a2a34));
  b.rect(6, 150, 52, 4, rgb(0xd0407a));  // a lit strip along the front
  b.glowRect(6, 150, 52, 4, withAlpha(rgb(0xff4aa0), 230));
  // A turntable and a mixer on top.
  b.ellipse(24, 130, 12, 6, kBlack);
  b.ellipse(24, 130, 9, 4.5, rgb(0x1a1a1e));
  b.ellipse(24, 130, 2, 1, rgb(0xd0407a));
  b.rect(40, 124, 14, 10, rgb(0x4a4e56));
  for (int k = 0; k < 3; ++k) b.rect(42 + k * 4, 126, 2, 6, rgb(0x4ae0ff));
  b.glowRect(40, 124, 14, 10, withAlpha(rgb(0x4ae0ff), 150));
}

void speaker(Brush& b) {
  b.shadow(34, 182, 18, 5);
  const Color body = rgb(0x2a2a30);
  b.box(14, kBase, 36, 92, 10, body);
  for (int k = 0; k < 2; ++k) {
    // A small cone with radius 8 sits at row 112 and a large one with radius 12 at row 152. Ring,
    // cone and cap follow from large to small, each covering the middle of the one before.
    const double cy = 112 + k * 40, r = k ? 12 : 8;
    b.ellipse(31, cy, r + 2, r + 2, rgb(0x4a4a52));
    b.ellipse(31, cy, r, r, rgb(0x18181c));
    b.ellipse(30, cy - 1, r * 0.35, r * 0.35, rgb(0x5a5a64));
    b.glowEllipse(31, cy, r + 6, r + 6, withAlpha(rgb(0x4ae0ff), 90));
  }
}

void weightRack(Brush& b) {
  b.shadow(34, 182, 26, 5);
  // The legs come before the rails, so the rails cross in front of them.
  legs(b, 8, 58, 138, kBase, kSteel);
  for (int k = 0; k < 2; ++k) {
    const int y = 146 + k * 22;
    b.rect(6, y, 54, 3, kSteel);
    b.hline(6, y + 3, 54, darkest(kSteel));
    for (int x = 10; x < 54; x += 11) {  // dumbbells, the heavier ones below
      // Raising the weights by their own radius puts the bottom of both sizes at y + 2, so light
      // and heavy ones rest on the rail alike.
      const int r = 3 + k;
      b.rect(x, y - r, 8, 2, shade(kSteel, 0.8));
      b.ellipse(x, y - r + 1, r, r + 1, kBlack);
      b.ellipse(x + 8, y - r + 1, r, r + 1, kBlack);
      b.px(x - 1, y - r - 1, rgb(0x6a6e76));
    }
  }
}

void bookcase(Brush& b) {
  b.rect(5, kBase, 58, 4, 0x30000000);
  b.box(2, kBase, 60, 104, 10, kWood);
  static const Color spines[] = {rgb(0xc0392b), rgb(0x2f7f86), rgb(0xe0a030), rgb(0x3a5a9a),
                                 rgb(0x5a8a3a), rgb(0x8a4a8a), rgb(0xf4efe4)};
  for (int k = 0; k < 4; ++k) {
    const int y = 104 + k * 20;
    b.rect(6, y - 17, 50, 17, shade(kWood, 0.55));  // the back of the shelf
    // Each shelf starts at a multiple of seven and so repeats the same order of the seven colours.
    // The hash also takes the shelf number, which lets widths and heights differ between shelves.
    for (int x = 7, n = k * 7; x < 54; ++n) {
      // Books are 3 to 5 pixels wide and 12 to 16 high, so they stay below the top of the 17-pixel
      // shelf back.
      const int w = 3 + static_cast<int>(hash01(n, k, 971) * 3), h = 12 + static_cast<int>(hash01(n, k, 972) * 5);
      const Color c = spines[n % 7];
      b.rect(x, y - h, w, h, c);
      b.vline(x + w - 1, y - h, h, shade(c, 0.7));
      x += w + 1;
    }
    b.rect(5, y, 52, 3, shade(kWood, 1.15));
    b.hline(5, y + 3, 52, darkest(kWood));
  }
}

void pcDisplay(Brush& b) {
  b.rect(7, kBase, 54, 4, 0x30000000);
  // The legs start at row 154 and the worktop is drawn after them, so its front edge covers their
  // upper ends.
  legs(b, 8, 56, 154, kBase, kSteel);
  b.box(4, 158, 56, 5, 26, kWhite);
  // The monitor on its foot, a keyboard before it.
  b.rect(29, 122, 6, 12, kBlack);
  b.rect(22, 132, 20, 3, kBlack);
  // Painted after the foot, whose first two rows it hides, so the screen seems to stand in front
  // of its support.
  b.rect(14, 88, 36, 36, kBlack);
  b.gradient(17, 91, 30, 28, rgb(0x4a8ac8), rgb(0x2a3a6a));
  b.rect(20, 96, 12, 3, rgb(0x9fd8ff));
  b.rect(20, 103, 20, 2, rgb(0x6ab0e0));
  b.rect(20, 108, 16, 2, rgb(0x6ab0e0));
  // The glow has exactly the screen's rectangle, so the black case around it stays unlit.
  b.glowRect(17, 91, 30, 28, withAlpha(rgb(0x9fd8ff), 170));
  b.rect(16, 140, 30, 6, rgb(0x4a4e56));
  b.hline(16, 146, 30, darkest(rgb(0x4a4e56)));
}

void trainingDummy(Brush& b) {
  b.shadow(34, 182, 16, 5);
  b.box(18, kBase, 28, 8, 10, kDarkWood);
  const Color wood = rgb(0xa87a48);
  b.rect(27, 84, 10, 92, wood);
  b.vline(36, 84, 92, shade(wood, 0.7));
  b.vline(27, 84, 92, darkest(wood));
  b.ellipse(32, 82, 6, 4, shade(wood, 1.15));
  for (int k = 0; k < 3; ++k) {  // the arms
    // The arms alternate left, right, left, each 18 rows lower. A left arm covers columns 13 to 26
    // and a right one 37 to 50, so both meet the post, which fills 27 to 36.
    const int y = 104 + k * 18, dir = k % 2 ? 1 : -1;
    b.rect(dir > 0 ? 37 : 13, y, 14, 4, wood);
    b.hline(dir > 0 ? 37 : 13, y + 4, 14, darkest(wood));
  }
}

void surfboards(Brush& b) {
  b.shadow(34, 182, 24, 5);
  const Color rack = kPaleWood;
  b.rect(8, 176, 50, 6, rack);
  b.hline(8, 182, 50, darkest(rack));
  static const Color boards[] = {rgb(0xe05a3a), rgb(0x2fb0b0), rgb(0xf0c040)};
  for (int k = 0; k < 3; ++k) {
    const double cx = 18 + k * 14;
    const Color c = boards[k];
    // The dark ellipse is one pixel larger all round than the coloured one over it, which leaves
    // an outline. The boards reach down to row 177, over the rack painted before them.
    b.ellipse(cx, 128, 6, 50, darkest(c));
    b.ellipse(cx, 128, 5, 49, c);
    b.ellipse(cx - 1.5, 122, 1.5, 38, shade(c, 1.25));
    b.vline(static_cast<int>(cx), 84, 88, shade(c, 0.8));  // the stringer
  }
}

// A church pew seen from behind: the seat beyond its back, ends with arms.
void pew(Brush& b, bool leftEnd, bool rightEnd) {
  const Color wood = rgb(0x7a4a2a);
  // A side without an end runs to the cell's edge, so a middle piece covers 0 to 64 and joins its
  // neighbours. An end piece stops four pixels short.
  const int x0 = leftEnd ? 4 : 0, x1 = rightEnd ? 60 : 64;
  b.rect(x0 + 3, kBase, x1 - x0, 4, 0x30000000);
  // The same two flags tell the box which sides are closed. The seat lies further back and must be
  // drawn first, because the back of the pew stands in front of it.
  b.box(x0, 168, x1 - x0, 6, 18, shade(wood, 0.9), leftEnd, rightEnd);  // the seat behind
  b.box(x0, kBase, x1 - x0, 40, 5, wood, leftEnd, rightEnd);            // the back, towards us
  b.grain(x0 + 1, 140, x1 - x0 - 2, 42, 0.1, 1219, 6);
  b.hline(x0, 150, x1 - x0, shade(wood, 0.75));
  // The arms go last since they cover the outer eight pixels of the back; they are also taller, 48
  // against 40.
  if (leftEnd) b.box(x0, kBase, 8, 48, 22, shade(wood, 1.08));
  if (rightEnd) b.box(x1 - 8, kBase, 8, 48, 22, shade(wood, 0.92));
}

void altar(Brush& b) {
  b.rect(0, kBase, 64, 4, 0x30000000);
  b.box(0, kBase, 64, 44, 28, rgb(0xc8bca8), false, false);  // stone, joining its neighbours
  // The box has a front of 44 and a depth of 28, so its top covers rows 112 to 139. The cloth
  // reaches row 143, and the gold hem from row 140 therefore hangs over the front edge.
  b.rect(0, 112, 64, 32, kWhite);                            // the cloth over the top
  b.rect(0, 140, 64, 4, kGold);
  b.hline(0, 144, 64, darkest(kGold));
  b.rect(26, 116, 12, 24, rgb(0x9a2a34));  // a red band with a gold cross
  b.rect(31, 119, 2, 16, kGold);
  b.rect(27, 124, 10, 2, kGold);
  b.hline(0, 112, 64, shade(kWhite, 0.8));
}

void lectern(Brush& b) {
  b.shadow(34, 182, 14, 5);
  b.box(22, kBase, 20, 6, 8, kDarkWood);
  b.rect(29, 124, 6, 56, kWood);
  b.vline(34, 124, 56, darkest(kWood));
  b.polygon({{12, 126}, {52, 126}, {48, 106}, {16, 106}}, kWood);
  b.polygon({{12, 126}, {52, 126}, {52, 130}, {12, 130}}, darkest(kWood));
  // The two pages share the line from (32, 108) to (32, 120), and the right one is darker, which
  // makes the fold visible.
  b.polygon({{18, 122}, {32, 120}, {32, 108}, {20, 110}}, kWhite);  // the open book
  b.polygon({{32, 120}, {46, 122}, {44, 110}, {32, 108}}, shade(kWhite, 0.9));
  b.rect(31, 120, 2, 8, rgb(0x9a2a34));  // its ribbon
}

void candleStand(Brush& b) {
  b.shadow(34, 182, 14, 5);
  const Color iron = rgb(0x3a3a40);
  b.rect(22, 178, 20, 4, iron);
  b.rect(30, 116, 4, 64, iron);
  b.rect(14, 114, 36, 4, iron);
  b.hline(14, 118, 36, darkest(iron));
  for (int k = 0; k < 5; ++k) {
    // Heights alternate between 10 and 16. The top is counted up from row 114, where the bar
    // begins, so short and long candles all stand on it.
    const int x = 16 + k * 7, h = 10 + (k % 2) * 6;
    b.rect(x, 114 - h, 4, h, rgb(0xf4efe4));
    // The flame is centred three pixels above the candle's top and has a vertical radius of 3, so
    // it just touches the wax at either height.
    b.ellipse(x + 2, 111 - h, 1.6, 3, kWarm);
    b.glowEllipse(x + 2, 110 - h, 8, 9, withAlpha(kWarm, 240));
  }
  b.glowEllipse(32, 104, 30, 22, withAlpha(kWarm, 120));
}

}  // namespace

void paintInteriorClubs(Sheet& sheet, int number) {
  // Object cells are 64 x 192, 16 to a row, numbered from 0. The brush starts at the cell's
  // corner, so painters use coordinates local to the cell. Nothing is cleared here: a painter
  // draws over what the cell already holds.
  const auto at = [&](int o, auto paint) {
    Brush b(sheet, (o % 16) * 64, (o / 16) * 192, 64, 192);
    paint(b);
  };
  // The number in each end comment is the cell plus a fixed start for its sheet: 929 for sheet 1,
  // so cell 36 is 965, and 1169 for sheet 4. Other sheet numbers are left untouched.
  if (number == 1) {
    at(36, pottedPalm);     // 965
    at(37, djBooth);        // 966
    at(38, speaker);        // 967
    at(39, weightRack);     // 968
    at(42, bookcase);       // 971
    at(43, pcDisplay);      // 972
    at(44, trainingDummy);  // 973
    at(45, surfboards);     // 974
  } else if (number == 4) {
    // Left end, middle and right end. Middles can be repeated between the two ends for a longer
    // pew.
    at(50, [](Brush& b) { pew(b, true, false); });   // 1219
    at(51, [](Brush& b) { pew(b, false, false); });  // 1220
    at(52, [](Brush& b) { pew(b, false, true); });   // 1221
    at(53, altar);                                   // 1222
    at(54, lectern);                                 // 1223
    at(55, candleStand);                             // 1224
  }
}

void paintInteriorWallsClubs(Sheet& sheet, int group) {
  // Cells 0 and 1 must already be painted when this runs, since they are copied as the ground for
  // the others. For the same reason no painter here may target them.
  const auto at = [&](int o, int base, auto paint) {
    copyCell(sheet, base, o, 64, 256);  // the group's own plain wall (0) or window (1)
    Brush b(sheet, (o % 16) * 64, (o / 16) * 256, 64, 256);
    paint(b);
  };
  // Adds nothing, for cells that need just the copy of the base wall.
  const auto plain = [](Brush&) {};
  // The end comments are the cell plus 673 in groups 2, 5 and 6, and plus 609 in group 3: cell 36
  // is 709 in the one and cell 32 is 641 in the other.
  if (group == 2) {
    at(36, 0, plain);       // 709 clubwall
    at(4, 0, mirrorWall);   // 677
    at(17, 0, neonWall);    // 690
    at(27, 0, bottleWall);  // 700
    at(31, 0, slatWall);    // 704
  } else if (group == 3) {
    at(32, 0, plain);                                               // 641 parkwall
    at(44, 0, plain);                                               // 653, the same wall
    at(33, 0, [](Brush& b) { glassPartition(b, rgb(0x2f7f5a)); });  // 642
    at(34, 0, gameSign);                                            // 643
  } else if (group == 5) {
    at(11, 1, seaWindow);  // 684
    at(12, 0, flatDoor);   // 685
  } else if (group == 6) {
    at(6, 0, plain);          // 679 churchwall
    at(13, 0, stainedGlass);  // 686
    at(15, 0, churchCross);   // 688
  }
}

void paintInteriorFloorsClubs(Sheet& sheet, bool second) {
  // These floors all belong to the first sheet, so the call for the second leaves it as it is.
  if (second) return;
  const auto at = [&](int gid, auto paint) {
    // Floors are given by their ID, which counts from 1, unlike the cell numbers used for objects
    // and walls. ID 222 is cell 221, in column 13 of row 13, and starts at (832, 832).
    const int o = gid - 1;
    Brush b(sheet, (o % 16) * 64, (o / 16) * 64, 64, 64);
    // Empties the tile first, so that nothing painted there earlier can show through.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) b.set(x, y, 0);
    paint(b);
  };
  at(222, danceFloor);
  at(223, tatami);
  at(224, aisleRunner);
  at(225, flagstone);
  at(226, spaMosaic);
  at(227, fightMat);
  at(228, coveBoards);
}

}  // namespace indoor
