// Floors, walls and furniture of the four schools and the Metro offices: a
// school reads by its chalkboards, lockers and pupils' desks, the law school
// by oak and books, the art school by white walls and canvases, the technical
// school by pegboards and engines; the offices by glass, grey carpet and the
// towers outside, the bank by marble and brass, the newsroom by painted brick.
#include <cmath>
#include <functional>
#include <map>

#include "artgen/BuildingSheets.h"

namespace indoor {
namespace {

// Coordinates count pixels from the top left of a cell, with y growing downward. An object cell is
// 64 by 192, so a base at row 184 leaves eight rows below it for the soft shadow. Most painters
// build upward from this row, so moving it shifts bodies but not the details given as plain
// numbers.
constexpr int kBase = 184;  // front edge of furniture on its tile
// A wall cell is 64 by 256: the cap fills rows 64 to 127 and the face rows 128 to 255. Rows 0 to
// 63 are left untouched by the wall painters here.
constexpr int kCapTop = 64, kFaceTop = 128, kBottom = 256;

const Color kWood = rgb(0x9a6a40), kDarkWood = rgb(0x6a4428), kPaleWood = rgb(0xc89a62);
const Color kWhite = rgb(0xeeeae2), kSteel = rgb(0x9aa2aa), kBlack = rgb(0x34363c);
const Color kBrass = rgb(0xc8a45a), kWarm = rgb(0xffc870), kScreen = rgb(0x9fd8ff);

using Points = std::vector<std::pair<double, double>>;

// --- floors ----------------------------------------------------------------

void lino(Brush& b) {
  const Color c = rgb(0xcfd6bc);
  b.rect(0, 0, 64, 64, c);
  b.grain(0, 0, 64, 64, 0.07, 229);
  for (int k = 0; k < 90; ++k) {  // the speckle of the sheet
    // The second argument differs between the two calls; with equal arguments x and y would match
    // and the specks would line up on the diagonal.
    const int x = static_cast<int>(hash01(k, 1, 229) * 64), y = static_cast<int>(hash01(k, 2, 229) * 64);
    // Specks whose k divides by three, 30 of the 90, take the greener colour and the rest a darker
    // shade of the sheet.
    b.px(x, y, k % 3 ? shade(c, 0.8) : rgb(0x8a9a7a), 0.8);
  }
  // Seams are drawn on the top and left edges only, because the next tile brings its own; drawing
  // all four sides would double the line at each join. The fainter pair at 32 splits the tile into
  // quarters.
  b.hline(0, 0, 64, shade(c, 0.86));
  b.vline(0, 0, 64, shade(c, 0.86));
  b.hline(0, 32, 64, shade(c, 0.92));
  b.vline(32, 0, 64, shade(c, 0.92));
}

void officeCarpet(Brush& b) {
  const Color c = rgb(0x66788a);
  for (int q = 0; q < 4; ++q) {  // four tiles laid with their pile crosswise
    const int x = (q % 2) * 32, y = (q / 2) * 32;
    // Squares 1 and 2 are the top right and bottom left ones, so the turned pile forms a
    // checkerboard that carries on across neighbouring tiles.
    const bool turned = q == 1 || q == 2;
    b.rect(x, y, 32, 32, turned ? shade(c, 1.04) : c);
    b.grain(x, y, 32, 32, 0.14, 230 + q, turned ? 1 : 4);
  }
  b.hline(0, 0, 64, shade(c, 0.8));
  b.vline(0, 0, 64, shade(c, 0.8));
}

void parquet(Brush& b) {
  // Basket weave of oak: squares of four strips, turned a quarter each time.
  const Color oak[] = {rgb(0xc29c6c), rgb(0xb89262), rgb(0xcaa676), rgb(0xb08a5c)};
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      // Four squares fit across the tile, an even number, so the last square of one tile and the
      // first of the next differ in direction and the weave repeats without a break.
      const bool across = (sx + sy) % 2 == 0;
      for (int k = 0; k < 4; ++k) {
        // Within a square k alone changes, so its four strips use the four oaks once each; sx and
        // sy only shift where the run starts. For sx 1, sy 2 and k 3 the sum is 8, which picks oak
        // 0.
        const Color c = oak[(k + sx * 3 + sy) % 4];
        if (across) {
          b.rect(sx * 16, sy * 16 + k * 4, 16, 4, c);
          b.hline(sx * 16, sy * 16 + k * 4, 16, shade(c, 0.86));
        } else {
          b.rect(sx * 16 + k * 4, sy * 16, 4, 16, c);
          b.vline(sx * 16 + k * 4, sy * 16, 16, shade(c, 0.86));
        }
      }
    }
  b.grain(0, 0, 64, 64, 0.08, 231, 3);
}

void marble(Brush& b) {
  const Color pale = rgb(0xeae2d2), dark = rgb(0xc8bca8);
  for (int q = 0; q < 4; ++q) {
    const int x = (q % 2) * 32, y = (q / 2) * 32;
    // Squares 0 and 3 lie on one diagonal and take the pale stone, the other two the dark.
    const Color c = (q == 0 || q == 3) ? pale : dark;
    b.rect(x, y, 32, 32, c);
    b.grain(x, y, 32, 32, 0.05, 232 + q, 3);
    double vx = x + hash01(q, 1, 232) * 32, vy = y;
    for (int s = 0; s < 32; ++s) {  // a vein
      b.px(static_cast<int>(vx), static_cast<int>(vy), shade(c, 0.82), 0.6);
      vy += 1;
      // Subtracting 0.5 lets the vein wander to either side as it drops one row per step. The
      // steps use seed 233 and the starting point 232, so the two draws are separate.
      vx += hash01(q, s, 233) - 0.5;
    }
    b.hline(x, y, 32, shade(c, 1.12));
    b.vline(x, y, 32, shade(c, 1.08));
  }
}

void studioBoards(Brush& b) {
  const Color wood = rgb(0xdcc8a0);
  b.rect(0, 0, 64, 64, wood);
  b.grain(0, 0, 64, 64, 0.16, 233, 6);
  for (int k = 0; k < 4; ++k) {
    b.hline(0, k * 16, 64, shade(wood, 0.74));
    // Multiplying by 29 and wrapping at 64 scatters the butt joints: the four boards get them at x
    // 11, 40, 5 and 34. Each joint starts one row under the seam and is 15 rows long, filling the
    // 16-row board exactly.
    b.vline((k * 29 + 11) % 64, k * 16 + 1, 15, shade(wood, 0.76));
  }
  // A drip or two of paint from the easels.
  b.ellipse(14, 41, 2, 1.2, withAlpha(rgb(0xc0392b), 110));
}

void runway(Brush& b) {
  b.gradient(0, 0, 64, 64, rgb(0x2e3038), rgb(0x22242a));
  b.grain(0, 0, 64, 64, 0.05, 234);
  // The sheen is nearly transparent and has to come after the gradient and grain it tints. It
  // leans from the bottom left to the top right and touches both edges of the tile.
  b.polygon({{6, 64}, {18, 64}, {40, 0}, {28, 0}}, withAlpha(rgb(0xffffff), 22));  // gloss
  b.hline(0, 0, 64, rgb(0x2a2c33));
}

// --- walls -----------------------------------------------------------------

// The top of every wall shares one colour on every sheet, so runs join.
void cap(Brush& b) {
  // This colour, the 0.08 grain and its seed 3 equal those of cap() in InteriorArtHomes.cpp.
  // Changing them here alone would make a visible step where walls from the two files meet.
  const Color top = rgb(0x6a5e50);
  b.rect(0, kCapTop, 64, kFaceTop - kCapTop, top);
  b.grain(0, kCapTop, 64, kFaceTop - kCapTop, 0.08, 3);
  b.hline(0, kCapTop, 64, darkest(top));
  b.hline(0, kCapTop + 1, 64, shade(top, 1.25));
}

// A plain face: plaster, a cornice and a skirting board.
void face(Brush& b, Color c, Color skirt, Color trim, int seed) {
  b.gradient(0, kFaceTop, 64, kBottom - kFaceTop, shade(c, 1.08), shade(c, 0.9));
  b.grain(0, kFaceTop, 64, kBottom - kFaceTop, 0.05, seed);
  b.rect(0, kFaceTop, 64, 4, trim);
  b.hline(0, kFaceTop + 4, 64, shade(trim, 0.7));
  b.rect(0, 244, 64, 12, skirt);
  b.hline(0, 244, 64, shade(skirt, 1.3));
  b.hline(0, kBottom - 1, 64, darkest(skirt));
  // Drawn last on purpose: it turns the first row of the cornice into a dark outline, leaving rows
  // 129 to 131 in the trim colour.
  b.hline(0, kFaceTop, 64, darkest(c));
}

// The width and height include a two-pixel black bezel on each side, so both must be greater than
// 4 to leave a picture. A 32 by 28 call gives a 28 by 24 picture with a bright bar 16 wide, and
// the glow covers the picture but not the bezel.
void screen(Brush& b, int x, int y, int w, int h) {
  b.rect(x, y, w, h, kBlack);
  b.gradient(x + 2, y + 2, w - 4, h - 4, rgb(0x3a6a9a), rgb(0x2a3a5a));
  b.rect(x + 4, y + 5, w / 2, 2, shade(rgb(0x6ab0e0), 1.2));
  b.glowRect(x + 2, y + 2, w - 4, h - 4, withAlpha(kScreen, 170));
}

const Color kSage = rgb(0xc4d4b4), kSchoolDado = rgb(0x5a8a6a);

void schoolWall(Brush& b, int seed) {
  face(b, kSage, rgb(0x3f6a4f), rgb(0xf4efe4), seed);
  for (int y = 206; y < 244; y += 10)  // glazed tiles of the dado
    for (int x = 0; x < 64; x += 16) {
      // Integer division turns the pixel position into column and course numbers: rows 206 and 216
      // give 20 and 21, so the light and dark tiles swap places from one course to the next.
      b.rect(x, y, 16, 10, (x / 16 + y / 10) % 2 ? kSchoolDado : shade(kSchoolDado, 1.18));
      b.frame(x, y, 16, 10, shade(kSchoolDado, 0.7));
    }
  b.rect(0, 203, 64, 3, rgb(0xf4efe4));
}

// Declared ahead because chalkboard() calls it, while the body stands further down beside the oak
// colour it uses.
void lawPanel(Brush& b, int seed);

// The flag picks only the wall behind the board: oak panelling for id 731, the tiled school wall
// for id 744. The wall has to be painted first, since it covers the whole face.
void chalkboard(Brush& b, bool oak) {
  if (oak)
    lawPanel(b, 731);
  else
    schoolWall(b, 744);
  const Color board = rgb(0x2f4a3a), chalk = rgb(0xe8ece0);
  b.rect(0, 146, 64, 50, kPaleWood);  // frame, running on into the next board
  b.rect(0, 149, 64, 42, board);
  b.grain(0, 149, 64, 42, 0.08, 744, 4);
  for (int k = 0; k < 3; ++k) {  // lines of writing
    const int y = 156 + k * 11;
    // Strokes start 7 pixels apart and are 4 to 6 long, so a gap of at least one pixel separates
    // the words. Each line begins three pixels further right than the one above, at x 6, 9 and 12.
    for (int x = 6 + k * 3; x < 54; x += 7) b.hline(x, y, 4 + static_cast<int>(hash01(x, k, 744) * 3), chalk);
  }
  b.polygon({{40, 186}, {54, 168}, {56, 170}, {42, 188}}, withAlpha(chalk, 150));  // a chalk stroke
  b.rect(0, 191, 64, 3, kDarkWood);                                                // chalk ledge
  b.rect(12, 189, 6, 2, chalk);
}

void lockers(Brush& b) {
  face(b, kSage, rgb(0x3f6a4f), rgb(0xf4efe4), 745);
  const Color metal = rgb(0x3a6a9a);
  for (int k = 0; k < 3; ++k) {
    // Doors 19 wide at a pitch of 21 start at x 2, 23 and 44, leaving two pixels of wall between
    // them. Their 104 rows end at 243, directly above the skirting.
    const int x = 2 + k * 21;
    b.rect(x, 140, 19, 104, metal);
    b.vline(x + 18, 140, 104, shade(metal, 0.7));
    b.frame(x, 140, 19, 104, darkest(metal));
    for (int v = 0; v < 4; ++v) b.hline(x + 4, 148 + v * 3, 11, shade(metal, 0.65));  // vents
    b.rect(x + 14, 188, 2, 10, rgb(0xd8d8d8));                                        // handle
  }
}

const Color kOak = rgb(0x5e3a22);

// This paints the entire face itself instead of going through face(), as the oak needs stronger
// grain and no plaster. Callers add their boards or shelves on top afterwards.
void lawPanel(Brush& b, int seed) {
  b.gradient(0, kFaceTop, 64, kBottom - kFaceTop, shade(kOak, 1.12), shade(kOak, 0.9));
  b.grain(0, kFaceTop, 64, kBottom - kFaceTop, 0.12, seed, 6);
  for (int x = 4; x < 64; x += 30) {  // raised panels
    // A light frame with a darker one a pixel inside it makes the panel look raised; swapping the
    // two shades would make it look sunken.
    b.frame(x, 140, 26, 50, shade(kOak, 1.35));
    b.frame(x + 1, 141, 24, 48, shade(kOak, 0.7));
    b.frame(x, 198, 26, 40, shade(kOak, 1.35));
  }
  b.rect(0, kFaceTop, 64, 4, kBrass);
  b.rect(0, 244, 64, 12, shade(kOak, 0.7));
  b.hline(0, kBottom - 1, 64, darkest(kOak));
  b.hline(0, kFaceTop, 64, darkest(kOak));
}

void lawBooks(Brush& b) {
  lawPanel(b, 747);
  // The red stands in the list twice, so two volumes in each run of five are red.
  static const Color spines[] = {rgb(0x7a1e24), rgb(0x1e4a32), rgb(0x7a1e24), rgb(0x2a2a4a), rgb(0x8a6a2a)};
  for (int k = 0; k < 3; ++k) {
    const int y = 170 + k * 26;
    b.rect(3, y - 24, 58, 24, shade(kOak, 0.55));  // shelf back
    // The header advances only the book number; x moves at the end of the body by the book's width
    // plus one, which leaves a dark line between volumes. Starting n at k * 7 gives the shelves
    // different first colours: entries 0, 2 and 4.
    for (int x = 5, n = k * 7; x < 58; ++n) {
      // Widths come out as 4 to 6 and heights as 17 to 21, below the 24 rows of the shelf back, so
      // the books never reach the top of their bay.
      const int w = 4 + static_cast<int>(hash01(n, k, 747) * 3), h = 17 + static_cast<int>(hash01(n, k, 748) * 5);
      const Color c = spines[n % 5];
      b.rect(x, y - h, w, h, c);
      b.hline(x, y - h + 4, w, kBrass);  // gilt bands of the volumes
      b.hline(x, y - 4, w, kBrass);
      b.vline(x + w - 1, y - h, h, shade(c, 0.7));
      x += w + 1;
    }
    b.rect(3, y, 58, 3, kWood);
    b.hline(3, y + 3, 58, darkest(kWood));
  }
}

void galleryWall(Brush& b, int seed) { face(b, rgb(0xf4f2ee), rgb(0xd8d0c0), rgb(0xffffff), seed); }

void galleryCanvas(Brush& b) {
  galleryWall(b, 749);
  const Color canvas = rgb(0xfafaf6);
  // One pixel larger than the canvas on each side, this dark rectangle remains visible as the
  // outline.
  b.rect(8, 146, 48, 60, darkest(rgb(0xf4f2ee)));
  b.rect(9, 147, 46, 58, canvas);
  b.rect(11, 150, 20, 28, rgb(0xe0a030));  // bold blocks of colour
  b.rect(33, 150, 19, 18, rgb(0xc0392b));
  b.rect(33, 170, 19, 32, rgb(0x2f4a8a));
  b.rect(11, 180, 20, 22, rgb(0x2f7f86));
  b.rect(31, 150, 2, 52, kBlack);
  // Painted after the blocks, so it fills the gap on the left and also crosses the tall blue block
  // on the right.
  b.rect(11, 178, 41, 2, kBlack);
  b.rect(52, 147, 3, 58, shade(canvas, 0.75));
  b.rect(26, 138, 12, 3, rgb(0x4a4a4a));  // picture light
  b.glowEllipse(32, 170, 30, 34, withAlpha(rgb(0xffd090), 110));
}

void pegboard(Brush& b) {
  face(b, rgb(0xb8bcc0), rgb(0x4a4e56), rgb(0xe0a030), 767);
  const Color board = rgb(0xc8a070);
  b.rect(4, 140, 56, 90, board);
  b.frame(4, 140, 56, 90, shade(board, 0.6));
  // Holes are set every six pixels before the tools are hung, so that the tools cover the ones
  // behind them.
  for (int y = 146; y < 228; y += 6)
    for (int x = 8; x < 58; x += 6) b.px(x, y, shade(board, 0.55));
  // Spanners, a hammer, pliers and a saw.
  b.rect(12, 150, 3, 30, kSteel);
  b.ellipse(13.5, 150, 4, 3, kSteel);
  b.rect(20, 150, 3, 26, kSteel);
  b.ellipse(21.5, 150, 4, 3, kSteel);
  b.rect(30, 152, 3, 30, kWood);
  b.rect(26, 150, 11, 6, kBlack);
  b.polygon({{42, 150}, {46, 150}, {48, 176}, {44, 176}}, rgb(0xc0392b));
  b.polygon({{50, 150}, {54, 150}, {50, 176}, {46, 176}}, rgb(0xc0392b));
  b.polygon({{10, 194}, {50, 194}, {50, 204}, {14, 212}}, kSteel);  // saw
  b.rect(50, 192, 8, 14, kWood);
}

const Color kOfficeGrey = rgb(0xd4d8dc);

void officeWall(Brush& b, int seed) { face(b, kOfficeGrey, rgb(0x4a4e56), rgb(0xf8f8f8), seed); }

// The wall painter gives this id no cap, and face() is not called either. An opaque layer under
// the glass would show through its tint and block the view of what lies behind.
void glassPartition(Brush& b) {
  // Seen through: a steel head rail, then glass between posts.
  const Color steel = rgb(0x7a828a);
  b.rect(0, kFaceTop - 6, 64, 4, shade(steel, 1.2));  // the top of the frame, seen from above
  b.rect(0, kFaceTop, 64, 6, steel);
  b.hline(0, kFaceTop, 64, darkest(steel));
  // The pane covers rows 134 to 243, from under the head rail to the steel foot at 244. Its alpha
  // rises from 120 to 150, so it grows a little denser toward the floor.
  b.gradient(0, kFaceTop + 6, 64, 110, withAlpha(rgb(0xbfe4ee), 120), withAlpha(rgb(0x9fc8d8), 150));
  b.rect(0, 196, 64, 10, withAlpha(rgb(0xe8f4f8), 200));  // frosted band
  b.polygon({{8, 240}, {18, 240}, {40, 140}, {30, 140}}, withAlpha(rgb(0xffffff), 70));
  b.rect(0, kFaceTop + 6, 3, 110, steel);
  b.rect(61, kFaceTop + 6, 3, 110, shade(steel, 0.7));
  b.rect(0, 244, 64, 12, steel);
  b.hline(0, kBottom - 1, 64, darkest(steel));
}

void towerWindow(Brush& b) {
  officeWall(b, 756);
  const Color frameC = rgb(0x5a626a);
  b.rect(4, 136, 56, 104, frameC);
  b.gradient(7, 139, 50, 98, rgb(0x8cc8ec), rgb(0xd8eef8));
  // Towers of the Metro across the street.
  const int tops[] = {170, 150, 184, 160};
  const Color towers[] = {rgb(0x6a7a8e), rgb(0x8a96a6), rgb(0x5a6678), rgb(0x7a8a9c)};
  for (int k = 0; k < 4; ++k) {
    // Towers 12 wide at a pitch of 13 leave a slit of sky between neighbours. The height of 237
    // minus the roof row ends them all at the bottom of the glass: a roof at 170 gives 67 rows.
    const int x = 7 + k * 13;
    b.rect(x, tops[k], 12, 237 - tops[k], towers[k]);
    // Stopping before row 234 keeps the last three-row window inside its tower. The inner loop
    // gives two windows a row, two and six pixels in from the tower's left side.
    for (int y = tops[k] + 4; y < 234; y += 7)
      for (int wx = x + 2; wx < x + 10; wx += 4) {
        b.rect(wx, y, 2, 3, shade(towers[k], 1.25));
        // The draw depends on the window's own position, so roughly half are lit in an irregular
        // pattern; the plain window is painted either way.
        if (hash01(wx, y, 756) < 0.5) b.glowRect(wx, y, 2, 3, withAlpha(kWarm, 230));
      }
  }
  // The centre bar follows the towers so that it crosses in front of them.
  b.rect(31, 139, 2, 98, frameC);
  b.rect(57, 139, 3, 98, shade(frameC, 0.7));
  b.polygon({{10, 230}, {18, 230}, {30, 142}, {22, 142}}, withAlpha(rgb(0xffffff), 60));
}

void whiteboard(Brush& b) {
  officeWall(b, 758);
  b.rect(4, 146, 56, 48, rgb(0xa0a8b0));
  b.rect(6, 148, 52, 44, rgb(0xfafcfc));
  const int bars[] = {12, 20, 16, 30, 26};
  const Color pens[] = {rgb(0x2f7f86), rgb(0x2f7f86), rgb(0xc0392b), rgb(0x2f7f86), rgb(0x3a9a4a)};
  // Subtracting the height from 186 stands the bars on the axis drawn at that row. The fourth, 30
  // high, begins at row 156 and ends at 185.
  for (int k = 0; k < 5; ++k) b.rect(11 + k * 9, 186 - bars[k], 6, bars[k], pens[k]);
  b.polygon({{10, 178}, {50, 156}, {51, 158}, {11, 180}}, rgb(0xc0392b));  // a rising line
  b.hline(8, 186, 48, kBlack);
  b.rect(8, 194, 48, 3, rgb(0x8a9098));  // pen tray
  b.rect(14, 192, 8, 2, rgb(0xc0392b));
}

const Color kMarble = rgb(0xe6dccb);

void marbleWall(Brush& b, int seed) {
  b.gradient(0, kFaceTop, 64, kBottom - kFaceTop, shade(kMarble, 1.06), shade(kMarble, 0.9));
  for (int i = 0; i < 3; ++i) {
    double x = hash01(i, 1, seed) * 64, y = kFaceTop + 8;
    // A vein starts at row 136 and runs 110 rows, slightly past the top of the skirting at 244.
    // The skirting and brass are painted later and cover the overlap, so the veins must stay ahead
    // of them.
    for (int s = 0; s < 110; ++s) {
      b.px(static_cast<int>(x), static_cast<int>(y), shade(kMarble, 0.78), 0.55);
      y += 1;
      x += (hash01(i, s, seed) - 0.5) * 1.4;
    }
  }
  // A single joint on the left edge is enough, because the neighbouring wall supplies the one on
  // the right.
  b.vline(0, kFaceTop, 128, shade(kMarble, 0.82));  // joints between slabs
  b.hline(0, 186, 64, shade(kMarble, 0.82));
  b.rect(0, kFaceTop, 64, 5, kBrass);
  b.rect(0, 200, 64, 4, kBrass);
  b.hline(0, 204, 64, shade(kBrass, 0.6));
  b.rect(0, 244, 64, 12, rgb(0x4a4a48));
  b.hline(0, kBottom - 1, 64, rgb(0x2a2a28));
  b.hline(0, kFaceTop, 64, darkest(kBrass));
}

void vaultDoor(Brush& b) {
  marbleWall(b, 761);
  const Color steel = rgb(0x8a929a);
  // The discs go from large to small, each leaving a ring of the one before. The third is shifted
  // two pixels right and down, which makes the recess look lit from the upper left.
  b.ellipse(32, 192, 28, 28, darkest(steel));
  b.ellipse(32, 192, 26, 26, steel);
  b.ellipse(34, 194, 22, 22, shade(steel, 0.85));
  b.ellipse(32, 192, 18, 18, shade(steel, 1.1));
  for (int k = 0; k < 6; ++k) {  // bolts round the rim
    const double a = k * 3.14159 / 3;
    // Steps of a third of pi put six bolts 60 degrees apart: k 0 lands at (54, 192) and k 3 at
    // (10, 192). Radius 22 keeps them between the inner disc of 18 and the rim of 26.
    b.ellipse(32 + 22 * std::cos(a), 192 + 22 * std::sin(a), 2, 2, darkest(steel));
  }
  b.rect(30, 176, 4, 32, kBrass);  // the wheel
  b.rect(16, 190, 32, 4, kBrass);
  b.ellipse(32, 192, 5, 5, shade(kBrass, 0.8));
}

void studioWall(Brush& b, int seed) {
  face(b, rgb(0x2e3038), rgb(0x18191d), rgb(0x4a4e56), seed);
  b.rect(0, 134, 64, 2, rgb(0x5a5e66));
  for (int x : {14, 48}) {  // spotlights on a rail
    b.rect(x - 5, 136, 10, 9, rgb(0x5a5e66));
    b.ellipse(x, 146, 4, 2, rgb(0xfff2b0));
    // The glow is centred 14 rows under the lamp and is taller than wide, so the light falls down
    // the wall instead of circling the bulb.
    b.glowEllipse(x, 160, 12, 20, withAlpha(kWarm, 150));
  }
}

void dressingMirror(Brush& b) {
  studioWall(b, 763);
  b.rect(8, 150, 48, 56, rgb(0xe8e0d0));
  b.gradient(12, 154, 40, 48, rgb(0xd8eef4), rgb(0x8ab4c4));
  b.polygon({{16, 198}, {24, 198}, {40, 158}, {32, 158}}, withAlpha(rgb(0xffffff), 100));
  for (int k = 0; k < 5; ++k)  // bulbs round the mirror
    for (int y : {151, 204}) {
      b.ellipse(12 + k * 10, y, 2.5, 2.5, rgb(0xfff2c0));
      b.glowEllipse(12 + k * 10, y, 6, 6, withAlpha(kWarm, 230));
    }
}

void moodBoard(Brush& b) {
  officeWall(b, 765);
  const Color cork = rgb(0xc89a62);
  b.rect(4, 142, 56, 70, cork);
  b.frame(4, 142, 56, 70, shade(cork, 0.6));
  b.grain(5, 143, 54, 68, 0.14, 765);
  // Sketches of dresses and swatches of cloth.
  for (int k = 0; k < 3; ++k) {
    const double x = 8 + k * 17;
    b.rect(static_cast<int>(x), 148, 14, 26, rgb(0xfafaf6));
    b.polygon({{x + 7, 154}, {x + 3, 170}, {x + 11, 170}}, k == 1 ? rgb(0xc0392b) : rgb(0x3a3a4a));
    b.ellipse(x + 7, 152, 1.5, 1.5, rgb(0x3a3a4a));
  }
  const Color swatches[] = {rgb(0xe05a7a), rgb(0xf6e2a8), rgb(0x2f7f86), rgb(0x8a4a8a)};
  for (int k = 0; k < 4; ++k) {
    b.rect(8 + k * 12, 182, 10, 10, swatches[k]);
    b.ellipse(13 + k * 12, 182, 1.5, 1.5, rgb(0xc0392b));  // pins
  }
}

void ticker(Brush& b) {
  officeWall(b, 766);
  b.rect(2, 140, 60, 56, rgb(0x1a1c22));
  b.frame(2, 140, 60, 56, rgb(0x5a626a));
  for (int k = 0; k < 5; ++k) {
    const double y = 146 + k * 10;
    // A draw under 0.6 counts as a rise, so about three rows in five are meant to be green; the
    // same flag sets both the colour and the arrow.
    const bool up = hash01(k, 1, 766) < 0.6;
    const Color c = up ? rgb(0x4ae07a) : rgb(0xe05a4a);
    b.rect(6, static_cast<int>(y), 18, 4, rgb(0xe0e4ea));
    b.rect(30, static_cast<int>(y), 14, 4, c);
    // The type is spelled out because a bare braced list cannot be an operand of the conditional
    // operator. The rising arrow has its tip at y and its foot at y + 4, as smaller y is higher
    // up.
    b.polygon(up ? Points{{50, y + 4}, {56, y + 4}, {53, y}} : Points{{50, y}, {56, y}, {53, y + 4}}, c);
    b.glowRect(6, static_cast<int>(y), 50, 4, withAlpha(c, 200));
  }
}

const Color kPaintedBrick = rgb(0xe4d8c0);

void newsWall(Brush& b, int seed) {
  b.gradient(0, kFaceTop, 64, kBottom - kFaceTop, shade(kPaintedBrick, 1.05), shade(kPaintedBrick, 0.88));
  for (int y = kFaceTop + 6; y < 244; y += 10) {  // brick courses under the paint
    b.hline(0, y, 64, shade(kPaintedBrick, 0.84));
    // The course number decides the half-brick shift. At row 134 it is 13, odd, so joints stand at
    // 8, 24, 40 and 56; at row 144 it is 14 and they stand at 0, 16, 32 and 48.
    for (int x = ((y / 10) % 2) * 8; x < 64; x += 16) b.vline(x, y, 10, shade(kPaintedBrick, 0.86));
  }
  b.grain(0, kFaceTop, 64, 116, 0.05, seed, 8);
  b.rect(0, kFaceTop, 64, 4, rgb(0x3a3e46));
  b.rect(0, 244, 64, 12, rgb(0x3a3e46));
  b.hline(0, kBottom - 1, 64, rgb(0x1e2026));
  b.hline(0, kFaceTop, 64, rgb(0x1e2026));
}

void frontPages(Brush& b) {
  newsWall(b, 808);
  for (int k = 0; k < 3; ++k) {
    // The middle page hangs ten rows lower than its neighbours and ends at row 179, clear of the
    // proof that starts at 186.
    const int x = 4 + k * 20, y = 146 + (k % 2) * 10;
    b.rect(x, y, 17, 24, rgb(0xf4f2e8));
    b.rect(x + 2, y + 2, 13, 4, kBlack);  // the masthead
    b.rect(x + 2, y + 8, 6, 6, rgb(0x8a9aaa));
    for (int l = 0; l < 4; ++l) b.hline(x + 9, y + 9 + l * 3, 6, rgb(0x8a8a8a));
    b.ellipse(x + 8.5, y, 1.5, 1.5, rgb(0xc0392b));
  }
  b.rect(6, 186, 52, 20, rgb(0xf4f2e8));  // a proof with the red pen on it
  b.rect(8, 188, 48, 4, kBlack);
  for (int l = 0; l < 3; ++l) b.hline(8, 195 + l * 3, 44, rgb(0x8a8a8a));
  b.polygon({{30, 194}, {46, 202}, {45, 204}, {29, 196}}, rgb(0xc0392b));
}

void worldClocks(Brush& b) {
  newsWall(b, 809);
  for (int k = 0; k < 3; ++k) {
    const double x = 12 + k * 20;
    b.ellipse(x, 166, 8, 8, kBlack);
    b.ellipse(x, 166, 7, 7, rgb(0xfafaf6));
    // The hour hand is measured clockwise from twelve, hence sine for x and minus cosine for y.
    // The angles are 0.4, 2.3 and 4.2 radians; the second puts the tip near (35.7, 169.3), between
    // four and five. The other hand points straight up on all three, so the clocks differ by the
    // hour only.
    const double a = k * 1.9 + 0.4;
    b.polygon({{x - 0.8, 166}, {x + 0.8, 166}, {x + 5 * std::sin(a), 166 - 5 * std::cos(a)}}, kBlack);
    b.rect(static_cast<int>(x), 160, 1, 6, kBlack);
    b.rect(static_cast<int>(x) - 7, 178, 14, 4, rgb(0x3a3e46));  // the city's plate
  }
}

void newsWindow(Brush& b) {
  newsWall(b, 810);
  const Color frameC = rgb(0x3a3e46);
  b.rect(12, 140, 40, 70, frameC);
  b.gradient(15, 143, 34, 64, rgb(0xbfe0f0), rgb(0x8cb8d8));
  b.rect(31, 143, 2, 64, frameC);
  b.rect(15, 174, 34, 2, frameC);
  b.polygon({{18, 204}, {26, 204}, {44, 146}, {36, 146}}, withAlpha(rgb(0xffffff), 80));
  b.rect(8, 210, 48, 4, frameC);
  b.glowRect(15, 143, 34, 64, withAlpha(kWarm, 140));
}

// --- furniture ---------------------------------------------------------------

void pot(Brush& b, double cx, double top, Color c) {
  // The foot is fixed at kBase, so the caller chooses just the centre and the rim height; a top of
  // 150 makes a pot 34 rows tall that narrows from 24 to 18 pixels.
  b.polygon({{cx - 12, top}, {cx + 12, top}, {cx + 9, kBase}, {cx - 9, kBase}}, c);
  b.polygon({{cx + 4, top}, {cx + 12, top}, {cx + 9, kBase}, {cx + 3, kBase}}, shade(c, 0.72));
  b.rect(static_cast<int>(cx) - 13, static_cast<int>(top) - 3, 26, 4, shade(c, 1.1));
  b.hline(static_cast<int>(cx) - 13, static_cast<int>(top) - 3, 26, darkest(c));
}

void tallPlant(Brush& b) {
  b.shadow(36, 184, 16, 5);
  const Color leaf = rgb(0x3f8a4a);
  for (int k = 0; k < 11; ++k) {  // long leaves from one stem
    // The eleven angles fan from -1.2 to 1.2 radians, with k 5 pointing straight up. Lengths run
    // from 50 to 90, and the factor 0.55 on the next line squeezes the spread sideways to keep the
    // plant slender.
    const double a = -1.2 + k * 0.24, len = 50 + hash01(k, 1, 975) * 40;
    const double ex = 32 + std::sin(a) * len * 0.55, ey = 150 - std::cos(a) * len;
    b.polygon({{31, 152}, {33, 152}, {ex + 4, ey}, {ex - 4, ey + 6}}, k % 2 ? leaf : shade(leaf, k < 6 ? 1.2 : 0.8));
  }
  // The pot comes last so that its rim hides the point where the leaves meet.
  pot(b, 32, 150, rgb(0xe8e0d0));
}

void fileCabinet(Brush& b) {
  b.shadow(34, 184, 16, 5);
  const Color c = rgb(0x8a9098);
  b.box(16, kBase, 32, 70, 14, c);
  for (int k = 0; k < 4; ++k) {
    // The first drawer line is two rows under the front's upper edge, which is 184 - 70 = 114. The
    // drawers depend on that height, so a taller cabinet needs a new start and pitch.
    const int y = 116 + k * 17;
    b.hline(17, y, 30, darkest(c));
    b.rect(28, y + 6, 8, 2, rgb(0xd8d8d8));
    b.rect(20, y + 4, 6, 4, kWhite);  // label
  }
}

void waterCooler(Brush& b) {
  b.shadow(34, 184, 12, 4);
  b.box(22, kBase, 20, 46, 10, kWhite);
  b.rect(24, 152, 4, 4, rgb(0x3a7ac0));
  b.rect(34, 152, 4, 4, rgb(0xc0392b));
  b.rect(21, 88, 22, 38, withAlpha(rgb(0x8ac8e8), 200));  // the bottle
  b.ellipse(32, 88, 11, 4, rgb(0xbfe4f4));
  b.rect(36, 90, 4, 30, withAlpha(rgb(0xffffff), 90));
}

void photocopier(Brush& b) {
  b.shadow(34, 184, 24, 5);
  const Color c = rgb(0xd8d8d0);
  b.box(8, kBase, 48, 40, 22, c);
  b.rect(10, 158, 44, 4, rgb(0x8a9098));  // paper trays
  b.rect(10, 168, 44, 4, rgb(0x8a9098));
  b.box(12, 124, 40, 6, 14, shade(c, 0.9));  // the lid
  b.rect(44, 110, 8, 5, rgb(0x3a5a4a));      // control panel
  b.glowRect(45, 111, 3, 2, withAlpha(rgb(0x8aff8a), 255));
  b.rect(54, 140, 8, 3, kWhite);  // a copy in the out tray
}

void cashMachine(Brush& b) {
  b.shadow(36, 184, 18, 5);
  const Color c = rgb(0x2f5f78);
  b.box(14, kBase, 36, 96, 12, c);
  b.rect(18, 84, 28, 6, kBrass);
  screen(b, 20, 96, 24, 18);
  // The bounds give four rows of three keys: rows 122, 127, 132 and 137, columns 22, 28 and 34.
  for (int y = 122; y < 138; y += 5)
    for (int x = 22; x < 40; x += 6) b.rect(x, y, 4, 3, rgb(0xd8d8d8));  // keypad
  b.rect(22, 146, 20, 3, kBlack);                                        // the slot for notes
}

void studioCamera(Brush& b) {
  b.shadow(34, 184, 20, 5);
  // The three legs meet at row 112, where the camera body painted after them covers the joint.
  b.polygon({{18, 184}, {21, 184}, {32, 112}, {31, 112}}, kBlack);  // tripod
  b.polygon({{46, 184}, {43, 184}, {32, 112}, {33, 112}}, kBlack);
  b.rect(31, 112, 2, 70, kBlack);
  b.box(22, 116, 22, 14, 6, rgb(0x3a3e46));
  b.ellipse(22, 108, 5, 5, rgb(0x1a1c22));
  b.ellipse(22, 108, 3, 3, rgb(0x5a7aa0));
  // The softbox over it, kept below the room behind the cut-away wall it stands by.
  b.polygon({{34, 70}, {60, 64}, {60, 96}, {34, 90}}, kWhite);
  b.polygon({{30, 74}, {34, 70}, {34, 90}, {30, 86}}, rgb(0x2a2c32));
  b.rect(46, 94, 2, 20, kBlack);
  b.glowRect(38, 68, 20, 24, withAlpha(rgb(0xfff6e0), 230));
}

void vanity(Brush& b) {
  b.shadow(34, 184, 26, 5);
  b.box(6, kBase, 52, 30, 16, kWhite);
  b.hline(7, 166, 50, shade(kWhite, 0.7));
  b.rect(10, 64, 44, 72, rgb(0xe8e0d0));
  b.gradient(14, 68, 36, 62, rgb(0xd8eef4), rgb(0x8ab4c4));
  b.polygon({{18, 124}, {24, 124}, {40, 72}, {34, 72}}, withAlpha(rgb(0xffffff), 100));
  for (int k = 0; k < 4; ++k)
    for (int x : {10, 54}) {
      // Here the bulbs run down the two sides of the mirror, at rows 72, 90, 108 and 126.
      b.ellipse(x, 72 + k * 18, 2.5, 2.5, rgb(0xfff2c0));
      b.glowEllipse(x, 72 + k * 18, 6, 6, withAlpha(kWarm, 230));
    }
  b.rect(18, 142, 5, 8, rgb(0xc0392b));  // lipstick and powder
  b.ellipse(40, 146, 6, 2.5, rgb(0xe8b8a0));
}

void paperBundles(Brush& b) {
  b.shadow(34, 184, 24, 5);
  const Color paper = rgb(0xe8e4d8);
  for (int k = 0; k < 3; ++k) {
    // The first two bundles stand on the floor at x 8 and 34. The third sits between them with its
    // base raised to row 156, and being last it overlaps both.
    const int x = k == 2 ? 20 : 8 + k * 26, base = k == 2 ? 156 : kBase;
    b.box(x, base, 24, 26, 14, paper);
    for (int l = 0; l < 5; ++l) b.hline(x + 1, base - 24 + l * 5, 22, shade(paper, 0.82));
    // Forty rows take the string over the 26 of the front and the 14 of the top in one line.
    b.rect(x + 10, base - 40, 3, 40, rgb(0xc0392b));  // the string
  }
}

// The flag selects the pale computer desk of id 1229 or the wooden one with an open book of id
// 1228. Legs and shelf are shared, and what lies on the desk is added after its top.
void pupilDesk(Brush& b, bool monitor) {
  b.shadow(34, 184, 24, 5);
  const Color top = monitor ? rgb(0xd8d8d0) : kPaleWood, frameC = rgb(0x4a6a8a);
  for (int x : {10, 52}) {
    b.rect(x, 150, 3, 34, frameC);
    b.vline(x + 2, 150, 34, shade(frameC, 0.7));
  }
  b.box(6, 156, 52, 6, 26, top);
  b.rect(10, 162, 44, 6, shade(top, 0.7));  // the shelf under the top
  if (monitor) {
    b.rect(30, 116, 4, 12, kBlack);
    screen(b, 16, 88, 32, 28);
    b.rect(18, 132, 24, 4, kBlack);
  } else {
    b.polygon({{20, 138}, {32, 136}, {32, 146}, {18, 148}}, kWhite);  // an open exercise book
    b.polygon({{32, 136}, {44, 138}, {46, 148}, {32, 146}}, shade(kWhite, 0.9));
    for (int l = 0; l < 3; ++l) b.hline(22, 140 + l * 2, 8, rgb(0x8a9aca));
    b.rect(46, 132, 2, 10, rgb(0xe0a030));  // pencil
  }
}

void bookcase(Brush& b) {
  b.shadow(36, 184, 24, 5);
  b.box(8, kBase, 48, 150, 12, kDarkWood);
  static const Color spines[] = {rgb(0x7a1e24), rgb(0x1e4a32), rgb(0x2a2a4a), rgb(0x8a6a2a), rgb(0xb4563c)};
  for (int k = 0; k < 5; ++k) {
    // A bay of 22 rows and a board of 2 make the pitch of 24, so five shelves run from row 60 to
    // 179, just above the foot of the case.
    const int y = 60 + k * 24;
    b.rect(12, y, 40, 22, shade(kDarkWood, 0.6));
    for (int x = 13, n = k * 5; x < 48; ++n) {
      // Heights of 14 to 20 fit in the 22-row bay. Subtracting them from y + 22 stands the books
      // on the board whatever their size.
      const int w = 4 + static_cast<int>(hash01(n, k, 1230) * 3), h = 14 + static_cast<int>(hash01(n, k, 1231) * 7);
      b.rect(x, y + 22 - h, w, h, spines[n % 5]);
      b.hline(x, y + 22 - h + 3, w, kBrass);
      x += w + 1;
    }
    b.rect(12, y + 22, 40, 2, kWood);
  }
}

void plinth(Brush& b, Color c, int top) {
  b.shadow(36, 184, 18, 5);
  // The given top is the far edge of the upper surface, so its depth of 8 is taken off the front.
  // With top 140 the front is 184 - 140 - 8 = 36 rows high, and a figure ending at row 140 rests
  // on it.
  b.box(18, kBase, 28, kBase - top - 8, 8, c);
}

void justice(Brush& b) {
  plinth(b, rgb(0xd8d0c0), 140);
  const Color bronze = rgb(0xa07838);
  b.ellipse(32, 76, 6, 7, bronze);  // head with the blindfold
  b.rect(26, 74, 12, 2, kWhite);
  b.polygon({{26, 86}, {38, 86}, {42, 140}, {22, 140}}, bronze);  // robe
  b.polygon({{34, 86}, {38, 86}, {42, 140}, {36, 140}}, shade(bronze, 0.72));
  b.rect(12, 90, 40, 2, bronze);  // the beam of the scales
  b.rect(31, 84, 2, 8, bronze);
  for (int x : {12, 50}) {
    b.vline(x + 1, 92, 12, shade(bronze, 0.8));
    b.ellipse(x + 1, 105, 6, 2, bronze);
  }
  b.rect(44, 96, 2, 44, kSteel);  // the sword, point down
}

void sculpture(Brush& b) {
  plinth(b, kWhite, 130);
  const Color stone = rgb(0xd8d0c0), glaze = rgb(0x2f7f86);
  b.ellipse(32, 108, 14, 14, stone);  // a stone ring round a blue ball
  // The opening is a painted white disc, not a transparent one, so nothing behind the sculpture
  // shows through it.
  b.ellipse(32, 108, 7, 7, kWhite);
  b.ellipse(36, 110, 4, 4, shade(stone, 0.85));
  b.ellipse(32, 86, 7, 7, glaze);
  b.ellipse(34, 88, 3, 3, shade(glaze, 0.7));
}

void dressForm(Brush& b) {
  b.shadow(34, 184, 14, 4);
  for (double dx : {-10.0, 0.0, 10.0}) b.polygon({{31, 150}, {33, 150}, {33 + dx, 184}, {31 + dx, 184}}, kDarkWood);
  b.rect(31, 126, 2, 26, kDarkWood);
  const Color linen = rgb(0xe8d8c0);
  b.polygon({{22, 70}, {42, 70}, {40, 90}, {36, 104}, {42, 126}, {22, 126}, {28, 104}, {24, 90}}, linen);
  b.polygon({{34, 70}, {42, 70}, {40, 90}, {36, 104}, {42, 126}, {36, 126}}, shade(linen, 0.8));
  b.ellipse(32, 68, 4, 3, kDarkWood);
  // The cloth follows the form and hides it from the waist down; its darker right side repeats the
  // shading of the linen.
  b.polygon({{27, 100}, {37, 100}, {44, 128}, {20, 128}}, rgb(0xe05a7a));  // cloth pinned on
  b.polygon({{34, 100}, {37, 100}, {44, 128}, {38, 128}}, shade(rgb(0xe05a7a), 0.75));
}

void engineStand(Brush& b) {
  b.shadow(34, 184, 24, 5);
  const Color stand = rgb(0xc0392b), block = rgb(0x5a626a);
  b.rect(12, 160, 4, 24, stand);
  b.rect(48, 160, 4, 24, shade(stand, 0.7));
  b.rect(8, 180, 48, 4, stand);
  b.box(14, 162, 36, 36, 20, block);
  // Row 116 is the middle of the block's upper surface, which spans 20 rows above a front starting
  // at 126.
  for (int k = 0; k < 4; ++k) b.ellipse(20 + k * 8, 116, 3, 2, shade(block, 0.6));  // cylinder heads
  b.rect(18, 136, 28, 3, shade(block, 1.3));
  b.ellipse(50, 146, 7, 7, rgb(0x3a3e46));  // the pulley
  b.ellipse(50, 146, 3, 3, kSteel);
  b.rect(8, 128, 6, 12, rgb(0xe0a030));  // a filter
}

void skeleton(Brush& b) {
  b.shadow(34, 184, 12, 4);
  // A child's size: it stands by a cut-away wall, below the room behind.
  b.rect(30, 76, 2, 106, kSteel);
  b.rect(22, 180, 20, 4, kSteel);
  const Color bone = rgb(0xf0ead8);
  b.ellipse(31, 72, 7, 8, bone);  // skull
  b.rect(28, 70, 2, 3, kBlack);
  b.rect(33, 70, 2, 3, kBlack);
  b.rect(30, 80, 3, 34, bone);  // spine
  for (int k = 0; k < 4; ++k) {
    // Ribs 19 wide from x 22 are centred on column 31, the middle of the spine.
    b.hline(22, 86 + k * 5, 19, bone);
    b.px(21, 87 + k * 5, shade(bone, 0.7));
  }
  b.polygon({{22, 114}, {40, 114}, {38, 124}, {24, 124}}, bone);  // pelvis
  b.polygon({{20, 84}, {22, 84}, {18, 118}, {16, 118}}, bone);    // arms
  b.polygon({{40, 84}, {42, 84}, {46, 118}, {44, 118}}, shade(bone, 0.85));
  b.polygon({{25, 124}, {28, 124}, {27, 170}, {24, 170}}, bone);  // legs
  b.polygon({{34, 124}, {37, 124}, {38, 170}, {35, 170}}, shade(bone, 0.85));
}

void trophyCase(Brush& b) {
  b.shadow(36, 184, 24, 5);
  b.box(6, kBase, 52, 24, 14, kDarkWood);
  b.rect(8, 60, 48, 100, withAlpha(rgb(0xbfe4ee), 110));
  b.frame(8, 60, 48, 100, kDarkWood);
  b.rect(8, 108, 48, 3, kDarkWood);
  for (int k = 0; k < 3; ++k) {  // cups on two shelves
    const double x = 18 + k * 14;
    // This y is the underside of a cup. Bowl, stem and foot are stacked above it in 12, 6 and 4
    // rows, so one set of offsets serves both shelves.
    for (double y : {106.0, 158.0}) {
      b.polygon({{x - 5, y - 22}, {x + 5, y - 22}, {x + 2, y - 10}, {x - 2, y - 10}}, kBrass);
      b.rect(static_cast<int>(x) - 1, static_cast<int>(y) - 10, 2, 6, kBrass);
      b.rect(static_cast<int>(x) - 4, static_cast<int>(y) - 4, 8, 4, shade(kBrass, 0.7));
    }
  }
  b.polygon({{12, 150}, {18, 150}, {30, 64}, {24, 64}}, withAlpha(rgb(0xffffff), 70));
  b.glowRect(10, 62, 44, 4, withAlpha(kWarm, 200));
}

void globe(Brush& b) {
  b.shadow(34, 184, 14, 4);
  for (double dx : {-12.0, 12.0}) b.polygon({{31, 150}, {33, 150}, {34 + dx, 184}, {31 + dx, 184}}, kWood);
  b.rect(30, 136, 4, 16, kWood);
  b.ellipse(32, 112, 22, 22, kBrass);  // the meridian ring
  b.ellipse(32, 112, 19, 19, rgb(0x4a8ac0));
  b.polygon({{20, 100}, {30, 96}, {34, 108}, {24, 116}}, rgb(0x5a9a4a));  // lands
  b.polygon({{36, 112}, {46, 104}, {48, 118}, {40, 126}}, rgb(0x5a9a4a));
  // The shade is translucent and painted after the lands, so it darkens sea and land alike.
  b.ellipse(38, 116, 10, 14, withAlpha(rgb(0x1a2a4a), 60));  // the shaded side
}

using Painter = std::function<void(Brush&)>;

}  // namespace

// All six floors belong to the first sheet; a call for the second returns without touching it.
void paintInteriorFloorsOffices(Sheet& sheet, bool second) {
  if (second) return;
  const std::map<int, Painter> floors = {{229, lino},   {230, officeCarpet}, {231, parquet},
                                         {232, marble}, {233, studioBoards}, {234, runway}};
  for (const auto& [gid, paint] : floors) {
    const int o = gid - 1;
    // Ids count from 1 and the sheet is 16 tiles wide. Id 229 becomes cell 228, column 4 and row
    // 14, so its brush starts at (256, 896).
    Brush b(sheet, (o % 16) * 64, (o / 16) * 64, 64, 64);
    paint(b);
  }
}

// The group chooses a table of painters, and each entry is drawn in its own 64 by 256 cell. A
// group without a table leaves the map empty and the sheet unchanged. Lambdas wrap the painters
// that need a seed or flag, since the table holds functions taking only a brush.
void paintInteriorWallsOffices(Sheet& sheet, int group) {
  std::map<int, Painter> walls;  // by wall id; the cell is the id's place in its set
  if (group == 2) {
    walls = {{742, [](Brush& b) { schoolWall(b, 742); }},
             {731, [](Brush& b) { chalkboard(b, true); }},
             {744, [](Brush& b) { chalkboard(b, false); }},
             {745, lockers},
             {746, [](Brush& b) { lawPanel(b, 746); }},
             {747, lawBooks},
             {748, [](Brush& b) { galleryWall(b, 748); }},
             {749, galleryCanvas},
             {767, pegboard},
             {751, [](Brush& b) { officeWall(b, 751); }},
             {753, glassPartition},
             {756, towerWindow},
             {758, whiteboard},
             {760, [](Brush& b) { marbleWall(b, 760); }},
             {761, vaultDoor},
             {762, [](Brush& b) { studioWall(b, 762); }},
             {763, dressingMirror},
             {765, moodBoard},
             {766, ticker}};
  } else if (group == 6) {
    walls = {{806, [](Brush& b) { newsWall(b, 806); }}, {808, frontPages}, {809, worldClocks}, {810, newsWindow}};
  }
  for (const auto& [gid, paint] : walls) {
    // Sets hold 64 walls, counted from id 481. Id 742 gives 261, hence cell 5, while 731 gives
    // cell 58 from the end of the preceding set. Two ids in one group that differ by a multiple of
    // 64 would overwrite each other.
    const int o = (gid - 481) % 64;
    Brush b(sheet, (o % 16) * 64, (o / 16) * 256, 64, 256);
    if (gid != 753) cap(b);  // glass has no solid top to see from above
    paint(b);
  }
}

// Works like the wall painter, with 64 by 192 cells and no shared cap. An object number other than
// 1 or 4 paints nothing.
void paintInteriorOffices(Sheet& sheet, int number) {
  std::map<int, Painter> objects;  // by object id; the cell is the id's place in its block
  if (number == 1) {
    objects = {{975, tallPlant},   {976, fileCabinet},  {977, waterCooler}, {978, photocopier},
               {981, cashMachine}, {982, studioCamera}, {983, vanity},      {984, paperBundles}};
  } else if (number == 4) {
    objects = {{1228, [](Brush& b) { pupilDesk(b, false); }},
               {1229, [](Brush& b) { pupilDesk(b, true); }},
               {1230, bookcase},
               {1231, justice},
               {1232, sculpture},
               {1233, dressForm},
               {1234, engineStand},
               {1235, skeleton},
               {1236, trophyCase},
               {1237, globe}};
  }
  for (const auto& [gid, paint] : objects) {
    // Blocks hold 80 objects from id 929. Id 975 falls in cell 46, at (896, 384), and 1228 in cell
    // 59, at (704, 576). For number 4 this function uses cells 59 to 68 and paintInteriorHomes
    // uses 69 to 77, so a new id must avoid both ranges.
    const int o = (gid - 929) % 80;
    Brush b(sheet, (o % 16) * 64, (o / 16) * 192, 64, 192);
    paint(b);
  }
}

}  // namespace indoor
