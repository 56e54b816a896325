// Floors, walls and furniture of the homes, the city hall and the museum: the
// homes read by their letterboxes, radiators, plants and laundry, the empty
// town house by its moving boxes; the city hall by marble, oak panelling, the
// city's crest and flag and its queue machines; the museum by dressed stone,
// gilt frames, lit glass cases, busts, amphoras, armour and the great fossil.
#include <cmath>

#include "artgen/BuildingSheets.h"

namespace indoor {
namespace {

constexpr int kBase = 184;  // front edge of furniture on its tile
constexpr int kCapTop = 64, kFaceTop = 128, kBottom = 256;

const Color kWood = rgb(0x9a6a40), kDarkWood = rgb(0x6a4428), kBrass = rgb(0xc8a45a);
const Color kWhite = rgb(0xeeeae2), kSteel = rgb(0x9aa2aa), kBlack = rgb(0x34363c), kWarm = rgb(0xffc870);

// --- floors ----------------------------------------------------------------

void herringbone(Brush& b) {
  const Color light = rgb(0xc49a62), dark = rgb(0xb0854e);
  b.rect(0, 0, 64, 64, light);
  // Blocks of 16 x 4 laid in zigzag rows: each 8-pixel column steps the pattern.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const int k = ((x / 8) % 2) ? (y + x % 8) : (y + 8 - x % 8);
      const bool seam = k % 16 == 0;
      const bool alt = ((k / 16) + (x / 8)) % 2 == 0;
      b.px(x, y, seam ? shade(dark, 0.82) : (alt ? light : dark));
    }
  b.grain(0, 0, 64, 64, 0.08, 143, 4);
}

void marbleSquares(Brush& b) {
  const Color pale = rgb(0xe8e6e0), grey = rgb(0xb9bcc0);
  for (int q = 0; q < 4; ++q) {
    const int x = (q % 2) * 32, y = (q / 2) * 32;
    const Color c = (q == 0 || q == 3) ? pale : grey;
    b.rect(x, y, 32, 32, c);
    b.grain(x, y, 32, 32, 0.05, 197 + q);
    double vx = x + hash01(q, 1, 197) * 32, vy = y;
    for (int s = 0; s < 32; ++s) {  // one soft vein across each square
      b.px(static_cast<int>(vx), static_cast<int>(vy), shade(c, 0.82), 0.6);
      vx += hash01(q, s, 198) - 0.45;
      vy += 1;
      if (vx < x) vx = x;
      if (vx > x + 31) vx = x + 31;
    }
    b.frame(x, y, 32, 32, shade(grey, 0.72));
    b.hline(x + 1, y + 1, 30, shade(c, 1.06));
  }
}

void galleryCarpet(Brush& b) {
  const Color red = rgb(0x7a2630);
  b.rect(0, 0, 64, 64, red);
  b.grain(0, 0, 64, 64, 0.12, 237);
  // A small gold lozenge in the weave, repeating every tile.
  b.polygon({{32, 24}, {40, 32}, {32, 40}, {24, 32}}, shade(rgb(0xb08a3a), 0.85));
  b.polygon({{32, 28}, {36, 32}, {32, 36}, {28, 32}}, red);
  for (int k = 0; k < 64; k += 4) {
    b.px(k, 0, shade(red, 0.8));
    b.px(0, k, shade(red, 0.8));
  }
}

// --- walls -----------------------------------------------------------------

struct WallLook {
  Color face, skirt, trim;
  bool stone;  // dressed stone blocks; otherwise plaster over oak panelling
};

const WallLook kHall{rgb(0xd8cbb0), rgb(0x5a3a24), rgb(0xc8a45a), false};
const WallLook kStone{rgb(0xa8a49a), rgb(0x5a5650), rgb(0xc8a45a), true};

// The same cap as every wall sheet, so runs of mixed walls join without seams.
void cap(Brush& b) {
  const Color top = rgb(0x6a5e50);
  b.rect(0, kCapTop, 64, kFaceTop - kCapTop, top);
  b.grain(0, kCapTop, 64, kFaceTop - kCapTop, 0.08, 3);
  b.hline(0, kCapTop, 64, darkest(top));
  b.hline(0, kCapTop + 1, 64, shade(top, 1.25));
}

void wallFace(Brush& b, const WallLook& w, int seed) {
  cap(b);
  b.gradient(0, kFaceTop, 64, kBottom - kFaceTop, shade(w.face, 1.08), shade(w.face, 0.9));
  b.grain(0, kFaceTop, 64, kBottom - kFaceTop, 0.06, seed);
  if (w.stone) {
    for (int y = kFaceTop + 4; y < 244; y += 28) {
      b.hline(0, y, 64, shade(w.face, 0.7));
      b.hline(0, y + 1, 64, shade(w.face, 1.12));
      for (int x = ((y / 28) % 2) * 32; x < 64; x += 64) b.vline(x, y, 28, shade(w.face, 0.7));
    }
  } else {
    const Color oak = shade(w.skirt, 1.45);
    b.rect(0, 190, 64, 54, oak);
    b.grain(0, 190, 64, 54, 0.1, seed + 7, 6);
    for (int x = 3; x < 64; x += 32) {
      b.frame(x, 196, 26, 42, shade(oak, 0.78));
      b.hline(x + 1, 197, 24, shade(oak, 1.15));
    }
    b.rect(0, 188, 64, 3, w.trim);
  }
  b.rect(0, kFaceTop, 64, 4, w.trim);
  b.hline(0, kFaceTop + 4, 64, shade(w.trim, 0.7));
  b.rect(0, 244, 64, 12, w.skirt);
  b.hline(0, 244, 64, shade(w.skirt, 1.3));
  b.hline(0, kBottom - 1, 64, darkest(w.skirt));
  b.hline(0, kFaceTop, 64, darkest(w.face));
}

void crest(Brush& b) {
  wallFace(b, kHall, 834);
  const Color blue = rgb(0x2a4a7a), gold = kBrass;
  b.polygon({{18, 140}, {46, 140}, {46, 162}, {32, 182}, {18, 162}}, darkest(gold));
  b.polygon({{20, 142}, {44, 142}, {44, 161}, {32, 179}, {20, 161}}, blue);
  b.rect(31, 142, 2, 36, gold);  // a cross of gold over the blue
  b.rect(20, 156, 24, 2, gold);
  b.ellipse(26, 149, 3, 3, rgb(0xf4efe4));  // a tower and a wave in the quarters
  b.polygon({{36, 170}, {40, 166}, {44, 170}, {40, 172}}, rgb(0x9fd0e6));
  b.glowEllipse(32, 160, 22, 24, withAlpha(kWarm, 90));
}

void tallWindow(Brush& b) {
  wallFace(b, kHall, 835);
  const Color frameC = rgb(0xf4efe4), glass = rgb(0x9fd0e6);
  b.ellipse(32, 146, 15, 12, darkest(frameC));
  b.rect(17, 146, 30, 42, darkest(frameC));
  b.ellipse(32, 146, 14, 11, frameC);
  b.rect(18, 146, 28, 41, frameC);
  b.ellipse(32, 147, 11, 9, shade(glass, 1.15));
  b.gradient(21, 147, 22, 38, shade(glass, 1.1), shade(glass, 0.8));
  b.rect(31, 138, 2, 48, frameC);
  b.rect(21, 164, 22, 2, frameC);
  b.polygon({{23, 182}, {27, 182}, {37, 150}, {33, 150}}, withAlpha(rgb(0xffffff), 80));
  b.glowRect(21, 140, 22, 45, withAlpha(kWarm, 140));
}

void notices(Brush& b) {
  wallFace(b, kHall, 836);
  const Color cork = rgb(0xb88a58);
  b.rect(10, 140, 44, 40, kDarkWood);
  b.rect(12, 142, 40, 36, cork);
  b.grain(12, 142, 40, 36, 0.2, 836);
  static const Color papers[] = {rgb(0xf4efe4), rgb(0xf6e2a8), rgb(0xd8e8f0), rgb(0xf4efe4)};
  const int px[] = {14, 27, 39, 20}, py[] = {145, 144, 147, 161}, pw[] = {11, 10, 11, 14}, ph[] = {14, 12, 13, 14};
  for (int k = 0; k < 4; ++k) {
    b.rect(px[k], py[k], pw[k], ph[k], papers[k]);
    for (int l = 0; l < 3; ++l) b.hline(px[k] + 2, py[k] + 3 + l * 3, pw[k] - 4, shade(kBlack, 1.6));
    b.ellipse(px[k] + pw[k] / 2.0, py[k] + 1, 1.5, 1.5, rgb(0xc0392b));  // pin
  }
}

void giltPainting(Brush& b, int variant) {
  wallFace(b, kStone, 838 + variant);
  b.rect(10, 138, 44, 42, darkest(kBrass));
  b.rect(11, 139, 42, 40, kBrass);
  b.rect(14, 142, 36, 34, shade(kBrass, 0.6));
  // A dark old landscape: a sky going to dusk, a hill and a small house.
  b.gradient(15, 143, 34, 18, rgb(0x6a7a9a), rgb(0xd8a060));
  b.rect(15, 161, 34, 14, rgb(0x4a5a3a));
  b.polygon({{15, 165}, {28, 154}, {40, 163}, {49, 158}, {49, 175}, {15, 175}}, rgb(0x3a4a2e));
  b.rect(33, 158, 5, 5, rgb(0xe0cfa8));
  b.polygon({{32, 158}, {35.5, 154}, {39, 158}}, rgb(0x8a3a2a));
  b.rect(26, 132, 12, 3, kBlack);  // its lamp
  b.glowEllipse(32, 158, 26, 24, withAlpha(kWarm, 150));
}

void tapestry(Brush& b) {
  wallFace(b, kStone, 839);
  const Color red = rgb(0x8a2a30), gold = rgb(0xd8b060);
  b.rect(14, 134, 36, 2, kDarkWood);  // the rod
  b.rect(16, 136, 32, 62, red);
  b.grain(16, 136, 32, 62, 0.15, 839, 2);
  b.frame(18, 138, 28, 56, gold);
  b.polygon({{32, 146}, {42, 166}, {32, 186}, {22, 166}}, shade(gold, 0.9));
  b.polygon({{32, 154}, {37, 166}, {32, 178}, {27, 166}}, rgb(0x2a4a6a));
  for (int x = 17; x < 48; x += 3) b.vline(x, 198, 4, gold);  // fringe
  b.glowRect(16, 136, 32, 62, withAlpha(kWarm, 70));
}

void relief(Brush& b) {
  wallFace(b, kStone, 840);
  const Color stoneC = rgb(0xc8c2b4);
  b.rect(12, 138, 40, 46, shade(stoneC, 0.7));
  b.rect(13, 139, 38, 44, stoneC);
  // A carved ship with a sail, in raised light and cut shadow.
  b.polygon({{17, 170}, {47, 170}, {42, 178}, {22, 178}}, shade(stoneC, 1.15));
  b.hline(22, 178, 20, shade(stoneC, 0.6));
  b.rect(31, 145, 2, 25, shade(stoneC, 0.65));
  b.polygon({{33, 147}, {45, 166}, {33, 166}}, shade(stoneC, 1.12));
  b.polygon({{31, 150}, {21, 166}, {31, 166}}, shade(stoneC, 1.05));
  for (int x = 14; x < 50; x += 6) b.polygon({{x + 0.0, 181}, {x + 3.0, 179}, {x + 6.0, 181}}, shade(stoneC, 0.8));
}

// A near wall drawn low, inside its own tile, so that the room behind it and
// the people in it stay in sight; it joins the caps of the full walls.
void lowWall(Brush& b) {
  const Color top = rgb(0x6a5e50), face = rgb(0xb8d4b0), skirt = rgb(0x8a6a4a);
  b.rect(0, 198, 64, 30, top);
  b.grain(0, 198, 64, 30, 0.08, 845);
  b.hline(0, 198, 64, darkest(top));
  b.hline(0, 199, 64, shade(top, 1.25));
  b.gradient(0, 228, 64, 18, shade(face, 1.05), shade(face, 0.88));
  for (int x = 6; x < 64; x += 16) b.rect(x, 230, 4, 14, shade(face, 1.12));
  b.rect(0, 246, 64, 10, skirt);
  b.hline(0, 246, 64, shade(skirt, 1.3));
  b.hline(0, 228, 64, darkest(face));
  b.hline(0, 255, 64, darkest(skirt));
}

// --- objects ---------------------------------------------------------------

void vitrine(Brush& b) {
  b.shadow(36, 183, 24, 6);
  b.box(10, kBase, 44, 30, 10, kDarkWood);  // the plinth
  const int top = 96, base = kBase - 30;
  b.rect(12, top, 40, base - top, withAlpha(rgb(0xcfe8f0), 70));
  b.frame(12, top, 40, base - top, shade(kBrass, 0.9));
  b.hline(12, top + 10, 40, withAlpha(rgb(0xffffff), 90));
  // The find inside: a golden bowl on a little stand.
  b.rect(29, base - 10, 6, 10, shade(kDarkWood, 1.2));
  b.ellipse(32, base - 16, 12, 6, kBrass);
  b.ellipse(32, base - 19, 10, 3, shade(kBrass, 0.7));
  b.polygon({{18, top + 6}, {22, top + 6}, {16, base - 4}, {14, base - 4}}, withAlpha(rgb(0xffffff), 70));
  b.glowRect(12, top, 40, base - top, withAlpha(rgb(0xfff0c0), 130));
  b.glowEllipse(32, base - 16, 16, 10, withAlpha(kWarm, 200));
}

void bust(Brush& b) {
  b.shadow(34, 183, 16, 5);
  b.box(20, kBase, 24, 52, 8, rgb(0x8a8680));  // the plinth
  const Color marble = rgb(0xeae6dc);
  b.polygon({{18, 132}, {46, 132}, {42, 122}, {22, 122}}, shade(marble, 0.92));  // shoulders
  b.rect(28, 110, 8, 14, shade(marble, 0.9));
  b.ellipse(32, 102, 10, 12, marble);
  b.ellipse(29, 100, 2, 1.5, shade(marble, 0.7));
  b.ellipse(35, 100, 2, 1.5, shade(marble, 0.7));
  b.ellipse(32, 93, 10, 5, shade(marble, 0.85));  // hair
  b.vline(41, 96, 12, shade(marble, 0.75));
  b.glowEllipse(32, 108, 20, 26, withAlpha(rgb(0xfff0c0), 100));
}

void homePlant(Brush& b) {
  b.shadow(34, 183, 14, 5);
  const Color clay = rgb(0xb4563c);
  b.polygon({{22, 156}, {42, 156}, {39, 183}, {25, 183}}, clay);
  b.rect(20, 152, 24, 5, shade(clay, 1.1));
  b.hline(20, 152, 24, darkest(clay));
  b.vline(38, 157, 25, shade(clay, 0.75));
  const Color leaf = rgb(0x3f7a3a);
  b.ellipse(32, 132, 14, 16, shade(leaf, 0.8));  // the bush behind the leaves
  for (int layer = 0; layer < 3; ++layer)
    for (int k = 0; k < 7; ++k) {
      const double a = -2.8 + k * 0.45 + layer * 0.2, len = (10 + layer * 9) + hash01(k, layer, 988) * 6;
      const double cx = 32 + std::cos(a) * len * 0.75, cy = 146 + std::sin(a) * len;
      const Color c = (k + layer) % 2 ? leaf : shade(leaf, 1.2);
      b.ellipse(cx, cy, 6, 4, c);
      b.ellipse(cx - 1, cy - 1, 2.5, 1.5, shade(leaf, 1.5));
    }
}

void mailboxes(Brush& b) {
  b.shadow(34, 183, 26, 5);
  const Color metal = rgb(0x7a8a6a);
  b.rect(10, 168, 3, 16, shade(metal, 0.6));
  b.rect(51, 168, 3, 16, shade(metal, 0.6));
  b.box(6, 168, 52, 52, 8, metal);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const int x = 10 + c * 16, y = 122 + r * 15;
      b.rect(x, y, 13, 12, shade(metal, 0.85));
      b.rect(x + 2, y + 3, 9, 2, kBlack);         // the slot
      b.rect(x + 4, y + 7, 5, 2, rgb(0xe0d8c0));  // its name label
    }
}

// The furniture catalogue on its stand: a thick book open at a page of
// sofas and beds, the shop's way into a home.
void furnitureCatalogue(Brush& b) {
  b.shadow(32, 183, 20, 4);
  b.rect(29, 150, 6, 34, kDarkWood);
  b.rect(20, 180, 24, 4, kDarkWood);
  b.polygon({{10, 138}, {54, 138}, {50, 152}, {14, 152}}, kWood);
  b.polygon({{12, 120}, {31, 124}, {31, 146}, {14, 142}}, kWhite);
  b.polygon({{33, 124}, {52, 120}, {50, 142}, {33, 146}}, kWhite);
  b.vline(32, 124, 22, shade(kWood, 0.7));
  b.rect(16, 128, 12, 5, rgb(0xb06a7a));  // a sofa on the left page
  b.rect(17, 134, 2, 3, kDarkWood);
  b.rect(25, 134, 2, 3, kDarkWood);
  b.rect(36, 127, 12, 4, rgb(0x4c84c4));  // a bed on the right
  b.rect(36, 126, 4, 3, kWhite);
  for (int k = 0; k < 3; ++k) b.hline(36, 135 + k * 3, 11, shade(kWhite, 0.7));
}

void radiator(Brush& b) {
  b.shadow(34, 183, 26, 4);
  const Color iron = rgb(0xd8d4c8);
  for (int k = 0; k < 8; ++k) {
    const int x = 6 + k * 6;
    b.rect(x, 142, 5, 38, iron);
    b.ellipse(x + 2.5, 142, 2.5, 2, iron);
    b.vline(x + 4, 142, 38, shade(iron, 0.75));
  }
  b.rect(6, 174, 48, 4, shade(iron, 0.85));
  b.rect(4, 180, 4, 4, shade(iron, 0.6));
  b.rect(52, 180, 4, 4, shade(iron, 0.6));
  b.glowRect(6, 142, 48, 36, withAlpha(rgb(0xffa060), 40));
}

void movingBoxes(Brush& b) {
  b.shadow(36, 183, 26, 6);
  const Color card = rgb(0xc8a070);
  b.box(6, kBase, 30, 24, 10, card);
  b.box(30, kBase, 28, 30, 10, shade(card, 0.92));
  b.box(12, kBase - 24, 26, 22, 9, shade(card, 1.05));
  for (int x : {20, 43}) b.rect(x, kBase - 28, 3, 26, rgb(0xd8c8a0));  // tape
  b.rect(24, kBase - 54, 3, 20, rgb(0xd8c8a0));
  b.rect(16, kBase - 40, 10, 4, kBlack);  // a scrawled label
}

void coatStand(Brush& b) {
  b.shadow(34, 183, 12, 4);
  b.ellipse(32, 181, 11, 3, kDarkWood);
  b.rect(30, 74, 4, 108, kDarkWood);
  b.vline(33, 74, 108, darkest(kDarkWood));
  for (int s : {-1, 1}) b.polygon({{32.0, 80}, {32.0 + s * 12, 74}, {32.0 + s * 12, 77}, {32.0, 84}}, kDarkWood);
  const Color coat = rgb(0x3a5a7a);
  b.polygon({{22, 86}, {34, 82}, {38, 140}, {20, 142}}, coat);
  b.vline(30, 90, 48, shade(coat, 0.7));
  b.rect(40, 110, 4, 66, rgb(0x2a2a30));  // the umbrella, leaning
  b.polygon({{38, 120}, {46, 120}, {44, 160}, {40, 160}}, rgb(0x8a2a30));
}

void queueMachine(Brush& b) {
  b.shadow(34, 183, 12, 4);
  b.rect(29, 132, 6, 50, kSteel);
  b.ellipse(32, 182, 10, 3, shade(kSteel, 0.7));
  const Color red = rgb(0xb03a3a);
  b.box(18, 134, 28, 34, 6, red);
  b.rect(22, 106, 20, 9, kBlack);  // the display
  b.rect(25, 108, 14, 5, rgb(0xff6a4a));
  b.rect(28, 124, 8, 3, kWhite);  // a ticket in the slot
  b.ellipse(32, 118, 3, 3, rgb(0xf4efe4));
  b.glowRect(25, 108, 14, 5, withAlpha(rgb(0xff6a4a), 220));
}

void flagStand(Brush& b) {
  b.shadow(34, 183, 10, 4);
  b.ellipse(32, 181, 10, 3, kBrass);
  // It stands against a cut-away wall: the finial stays below the room behind.
  b.rect(31, 68, 3, 114, kBrass);
  b.ellipse(32.5, 67, 3, 3, shade(kBrass, 1.2));
  const Color blue = rgb(0x2a4a7a);
  b.polygon({{34, 74}, {58, 78}, {56, 106}, {60, 132}, {34, 126}}, blue);
  b.polygon({{34, 96}, {57, 100}, {58, 106}, {34, 104}}, kBrass);  // a gold band across
  b.polygon({{44, 80}, {50, 81}, {50, 90}, {44, 89}}, rgb(0xf4efe4));
  b.vline(34, 74, 52, darkest(blue));
}

void washer(Brush& b) {
  b.shadow(36, 183, 24, 5);
  b.box(8, kBase, 48, 50, 12, kWhite);
  b.rect(10, 124, 44, 6, shade(kWhite, 0.88));  // the control strip
  b.ellipse(46, 127, 2.5, 2.5, kBlack);
  b.rect(14, 126, 14, 3, rgb(0x5a8aba));
  b.ellipse(32, 156, 14, 14, shade(kSteel, 0.8));
  b.ellipse(32, 156, 11, 11, rgb(0x6a9ac8));
  b.ellipse(29, 153, 4, 3, withAlpha(rgb(0xffffff), 110));
  b.glowRect(14, 126, 14, 3, withAlpha(rgb(0x8ac8ff), 200));
}

// Half of a flight of stairs that climbs away to the north, its rail on the outer side.
void stairs(Brush& b, bool leftHalf) {
  const Color tread = rgb(0xb98a52), riser = rgb(0x6a4428);
  for (int k = 0; k < 10; ++k) {
    const int y = kBase - 12 - k * 12;
    b.rect(0, y, 64, 5, shade(tread, 1.0 - k * 0.035));
    b.hline(0, y, 64, shade(tread, 1.2 - k * 0.035));
    b.rect(0, y + 5, 64, 7, shade(riser, 1.0 - k * 0.03));
  }
  const int rx = leftHalf ? 4 : 56;
  b.rect(rx, 48, 4, kBase - 48, kDarkWood);                                                       // the stringer
  for (int k = 0; k < 10; k += 2) b.rect(rx + 1, kBase - 40 - k * 12, 2, 30, shade(kWood, 1.1));  // balusters
  b.polygon({{rx - 1.0, kBase - 44.0}, {rx + 5.0, kBase - 44.0}, {rx + 5.0, 30.0}, {rx - 1.0, 30.0}}, kWood);  // rail
  b.vline(leftHalf ? rx - 1 : rx + 4, 30, kBase - 74, darkest(kWood));
}

// One cell of the great fossil: a long plinth with the bones over it, tail to head.
void fossil(Brush& b, int part) {
  const bool left = part == 0, right = part == 3;
  b.rect(left ? 4 : 0, kBase - 4, (left || right) ? 60 : 64, 6, 0x30000000);
  const Color stoneC = rgb(0x6a6660), bone = rgb(0xf0e6cc), edge = rgb(0x5a4a38);
  const int x0 = left ? 4 : 0, x1 = right ? 60 : 64;
  b.rect(x0, 166, x1 - x0, 18, stoneC);
  b.hline(x0, 166, x1 - x0, shade(stoneC, 1.3));
  b.hline(x0, 183, x1 - x0, darkest(stoneC));
  if (left) b.vline(x0, 166, 18, darkest(stoneC));
  if (right) b.vline(x1 - 1, 166, 18, darkest(stoneC));
  // The spine rises from the tail to the shoulders and falls a little to the skull.
  const auto spineY = [](double gx) { return gx < 180 ? 150 - gx * 0.35 : 87 + (gx - 180) * 0.1; };
  const auto boneBar = [&](int x, int y, int w, int h) {
    b.rect(x - 1, y - 1, w + 2, h + 2, edge);
    b.rect(x, y, w, h, bone);
  };
  // Legs first, so the body lies over their tops: hind legs on cell 1, fore legs on cell 2.
  if (part == 1 || part == 2) {
    const int lx = part == 1 ? 26 : 22;
    const int top = static_cast<int>(spineY(part * 64 + lx)) + 2;
    boneBar(lx, top, 7, 164 - top);
    boneBar(lx + 14, top + 4, 6, 160 - top);
    boneBar(lx - 3, 161, 13, 4);
    boneBar(lx + 12, 161, 11, 4);
  }
  for (int x = 0; x < 64; x += 6) {
    const double gx = part * 64 + x;
    if (gx < 6 || gx > 236) continue;
    const int y = static_cast<int>(spineY(gx));
    if (gx > 70 && gx < 200) boneBar(x + 1, y + 3, 3, static_cast<int>(20 + (gx - 70) * 0.16));  // a rib
    b.ellipse(x + 3, y, 5, 4.5, edge);
    b.ellipse(x + 3, y, 4, 3.5, bone);
  }
  if (part == 3) {                  // the skull and its jaw
    b.rect(19, 96, 3, 70, kSteel);  // the iron that holds the head
    b.ellipse(38, 90, 20, 12, edge);
    b.ellipse(38, 90, 19, 11, bone);
    b.polygon({{40, 98}, {59, 96}, {55, 106}, {38, 106}}, edge);
    b.polygon({{41, 99}, {57, 97}, {54, 104}, {39, 104}}, shade(bone, 0.9));
    b.ellipse(32, 87, 4, 3.5, kBlack);
    for (int t = 44; t < 56; t += 3) b.vline(t, 97, 3, kWhite);
  }
  if (part == 0) b.rect(39, static_cast<int>(spineY(40)) + 3, 3, static_cast<int>(163 - spineY(40)), kSteel);
}

void amphora(Brush& b) {
  b.shadow(34, 183, 14, 5);
  b.box(20, kBase, 24, 30, 8, rgb(0x8a8680));
  const Color clay = rgb(0xb86a3a);
  b.ellipse(32, 130, 12, 18, clay);
  b.polygon({{27, 112}, {37, 112}, {35, 100}, {29, 100}}, clay);
  b.rect(26, 97, 12, 4, shade(clay, 1.1));
  b.polygon({{28, 146}, {36, 146}, {34, 154}, {30, 154}}, shade(clay, 0.8));
  for (int s : {-1, 1})
    b.polygon({{32.0 + s * 4, 104}, {32.0 + s * 13, 108}, {32.0 + s * 11, 118}, {32.0 + s * 9, 116}},
              shade(clay, 0.75));
  b.hline(22, 128, 20, rgb(0x2a2a2a));  // a painted band
  b.hline(23, 132, 18, rgb(0x2a2a2a));
  b.ellipse(28, 124, 3, 6, withAlpha(rgb(0xffffff), 60));
  b.glowEllipse(32, 128, 14, 18, withAlpha(rgb(0xfff0c0), 40));
}

void armour(Brush& b) {
  b.shadow(34, 183, 14, 5);
  b.box(18, kBase, 28, 8, 6, kDarkWood);
  const Color steelC = rgb(0xaab2ba);
  b.rect(26, 146, 5, 30, shade(steelC, 0.9));  // legs
  b.rect(33, 146, 5, 30, shade(steelC, 0.8));
  b.polygon({{22, 110}, {42, 110}, {40, 146}, {24, 146}}, steelC);  // breastplate
  b.vline(32, 112, 32, shade(steelC, 1.25));
  b.ellipse(20, 114, 5, 5, shade(steelC, 0.9));
  b.ellipse(44, 114, 5, 5, shade(steelC, 0.9));
  b.rect(16, 116, 5, 26, shade(steelC, 0.85));
  b.rect(43, 116, 5, 26, shade(steelC, 0.8));
  b.ellipse(32, 98, 9, 11, steelC);  // helm
  b.rect(26, 97, 12, 2, kBlack);
  b.polygon({{30, 87}, {34, 87}, {33, 80}, {31, 80}}, rgb(0x8a2a30));  // plume
  b.rect(50, 70, 2, 110, kDarkWood);                                   // a halberd
  b.polygon({{46, 70}, {56, 74}, {52, 80}}, steelC);
}

void mapTable(Brush& b) {
  b.shadow(36, 183, 24, 5);
  b.box(8, kBase, 48, 26, 24, kDarkWood);
  b.rect(10, 136, 44, 20, rgb(0xe6d4a4));  // the chart under the glass
  b.grain(10, 136, 44, 20, 0.12, 1244);
  b.polygon({{14, 140}, {26, 138}, {30, 146}, {22, 152}, {14, 150}}, rgb(0x8aa070));
  b.polygon({{36, 142}, {48, 140}, {50, 150}, {40, 152}}, rgb(0x8aa070));
  b.hline(12, 146, 40, withAlpha(rgb(0x3a5a8a), 120));
  b.ellipse(44, 148, 3, 3, rgb(0xc0392b));
  b.polygon({{12, 136}, {20, 136}, {14, 156}, {10, 156}}, withAlpha(rgb(0xffffff), 60));
  b.glowRect(10, 136, 44, 20, withAlpha(rgb(0xfff0c0), 50));
}

// The city model: a table-high glass case with blocks, the harbour and green.
void cityModel(Brush& b, bool leftHalf) {
  const int x0 = leftHalf ? 6 : 0, x1 = leftHalf ? 64 : 58;
  b.rect(x0 + 3, kBase, x1 - x0, 4, 0x30000000);
  b.box(x0, kBase, x1 - x0, 20, 30, kDarkWood, leftHalf, !leftHalf);
  const int top = 134;
  b.rect(x0 + 2, top, x1 - x0 - 4, 26, rgb(0x8ab070));
  if (!leftHalf) b.rect(x1 - 22, top, 20, 26, rgb(0x4a7aa8));  // the sea on the east
  for (int k = 0; k < 7; ++k) {
    const int bx = x0 + 4 + static_cast<int>(hash01(k, leftHalf, 1245) * (x1 - x0 - (leftHalf ? 14 : 32)));
    const int by = top + 4 + static_cast<int>(hash01(k, 3, 1245) * 14),
              h = 4 + static_cast<int>(hash01(k, 4, 1245) * 12);
    b.rect(bx, by + 8 - h, 6, h, rgb(0xe8e0d0));
    b.rect(bx + 4, by + 8 - h, 2, h, rgb(0xb8b0a0));
    b.rect(bx, by + 8 - h, 6, 2, rgb(0xb4563c));
  }
  b.rect(x0, 108, x1 - x0, top - 108 + 26, withAlpha(rgb(0xcfe8f0), 50));  // the glass hood
  b.hline(x0, 108, x1 - x0, shade(kBrass, 0.9));
  if (leftHalf) b.vline(x0, 108, 52, shade(kBrass, 0.9));
  if (!leftHalf) b.vline(x1 - 1, 108, 52, shade(kBrass, 0.9));
  b.glowRect(x0 + 2, top, x1 - x0 - 4, 26, withAlpha(rgb(0xfff0c0), 50));
}

}  // namespace

void paintInteriorFloorsHomes(Sheet& sheet, bool second) {
  if (second) return;
  const auto cell = [&](int gid) { return Brush(sheet, ((gid - 1) % 16) * 64, ((gid - 1) / 16) * 64, 64, 64); };
  Brush parquet = cell(143), marble = cell(197), carpet = cell(237);
  herringbone(parquet);
  marbleSquares(marble);
  galleryCarpet(carpet);
}

void paintInteriorWallsHomes(Sheet& sheet, int group) {
  const auto cell = [&](int o) { return Brush(sheet, (o % 16) * 64, (o / 16) * 256, 64, 256); };
  if (group == 2) {  // the city hall, ids 833-836
    Brush plain = cell(32), arms = cell(33), window = cell(34), board = cell(35);
    wallFace(plain, kHall, 833);
    crest(arms);
    tallWindow(window);
    notices(board);
  } else if (group == 4) {  // the homes, id 845
    Brush low = cell(44);
    lowWall(low);
  } else if (group == 7) {  // the museum, ids 837-840
    Brush plain = cell(36), painting = cell(37), hanging = cell(38), carving = cell(39);
    wallFace(plain, kStone, 837);
    giltPainting(painting, 0);
    tapestry(hanging);
    relief(carving);
  }
}

void paintInteriorHomes(Sheet& sheet, int number) {
  const auto cell = [&](int o) { return Brush(sheet, (o % 16) * 64, (o / 16) * 192, 64, 192); };
  if (number == 1) {  // ids 985-996
    Brush caseB = cell(56), bustB = cell(57), plant = cell(59), mail = cell(62), heater = cell(63), boxes = cell(66),
          coats = cell(67);
    vitrine(caseB);
    bust(bustB);
    homePlant(plant);
    mailboxes(mail);
    radiator(heater);
    movingBoxes(boxes);
    coatStand(coats);
  } else if (number == 2) {  // ids 1077-1081 and 1087
    Brush queue = cell(68), flag = cell(69), wash = cell(70), upLeft = cell(71), upRight = cell(72),
          catalogue = cell(78);
    furnitureCatalogue(catalogue);
    queueMachine(queue);
    flagStand(flag);
    washer(wash);
    stairs(upLeft, true);
    stairs(upRight, false);
  } else if (number == 4) {  // ids 1238-1246
    for (int k = 0; k < 4; ++k) {
      Brush part = cell(69 + k);
      fossil(part, k);
    }
    Brush urn = cell(73), suit = cell(74), chart = cell(75), west = cell(76), east = cell(77);
    amphora(urn);
    armour(suit);
    mapTable(chart);
    cityModel(west, true);
    cityModel(east, false);
  }
}

}  // namespace indoor
