// Indoor furniture and fittings. An object cell is 64 x 192: its bottom 64
// pixels are the tile it stands on and tall things rise over the rows above.
// Pieces of longer things (sofas, tables, counters, kitchens, televisions)
// leave open the side where they join their neighbour.
#include <functional>
#include <map>

#include "artgen/BuildingSheets.h"

namespace indoor {
namespace {

// The tile covers rows 128 to 191 of the cell, so this leaves eight rows in front of the furniture
// for its shadow. As the base of a box it is exclusive, and the last painted row is 183.
constexpr int kBase = 184;  // front edge of most furniture on its tile

const Color kWood = rgb(0x9a6a40), kDarkWood = rgb(0x6a4428), kPaleWood = rgb(0xc89a62);
const Color kWhite = rgb(0xeeeae2), kSteel = rgb(0x9aa2aa), kBlack = rgb(0x34363c);
const Color kScreenLit = rgb(0x9fd8ff), kWarm = rgb(0xffc870);

// Left and right extent of a piece: ends are inset, joins run to the cell edge.
struct Span {
  // x0 is the first column and x1 is one past the last, so a right-hand outline belongs at x1 - 1.
  int x0, x1;
  int w() const { return x1 - x0; }
};
// With an inset of 4, a piece with both ends spans 4 to 60, a left end spans 4 to 64 and a middle
// piece the full 0 to 64. The open side must reach the cell edge, or a gap would show between
// neighbours.
Span spanOf(bool leftEnd, bool rightEnd, int inset = 6) { return {leftEnd ? inset : 0, rightEnd ? 64 - inset : 64}; }

// The shadow of a piece: a band that runs on into its neighbour's.
void pieceShadow(Brush& b, const Span& s, int base = kBase) {
  // Four stronger rows and two fainter ones soften the front edge. From kBase they fill rows 184
  // to 189; a base of 186 is the largest that still fits both bands in the cell.
  b.rect(s.x0 + 3, base, s.w(), 4, 0x30000000);
  b.rect(s.x0 + 3, base + 4, s.w(), 2, 0x18000000);
}

// Paints a pair of three-pixel legs inside x0 to x1, the right one in shade, each outlined on its
// outer side. The rows run from top up to but not including base. Callers usually start the legs
// higher than they show and let a seat or table top cover the upper part, so the legs have to be
// painted before that top.
void legs(Brush& b, int x0, int x1, int top, int base, Color c) {
  b.rect(x0, top, 3, base - top, c);
  b.rect(x1 - 3, top, 3, base - top, shade(c, 0.72));
  b.vline(x0, top, base - top, darkest(c));
  b.vline(x1 - 1, top, base - top, darkest(c));
}

void screen(Brush& b, int x, int y, int w, int h, int seed, bool frameLeft = true, bool frameRight = true) {
  b.rect(x, y, w, h, kBlack);
  // A side without a frame lets the picture run to the edge of the piece, so that a screen spread
  // over several cells has no bars in the middle.
  const int ix = x + (frameLeft ? 3 : 0), iw = w - (frameLeft ? 3 : 0) - (frameRight ? 3 : 0);
  b.gradient(ix, y + 3, iw, h - 6, rgb(0x3a6a9a), rgb(0x2a3a5a));
  // Three bright strips, placed across by the seed. The offset of at most iw - 12 plus the margin
  // of 3 keeps an 8-pixel strip inside the picture, which needs iw to be at least 12. With h of 30
  // they sit 6 rows apart; with h of 16 they are a row apart and run together.
  for (int k = 0; k < 3; ++k)
    b.rect(ix + 3 + static_cast<int>(hash01(k, seed, 5) * (iw - 12)), y + 6 + k * (h - 12) / 3, 8, 3,
           shade(rgb(0x6ab0e0), 1.2));
  b.hline(x, y, w, darkest(kBlack));
  b.hline(x, y + h - 1, w, darkest(kBlack));
  // The glow leaves the frame dark. At alpha 170 about a third of the darkened day picture still
  // shows through, so the strips and whatever a caller paints on the screen remain faintly visible
  // at night.
  b.glowRect(ix, y + 3, iw, h - 6, withAlpha(kScreenLit, 170));
}

// The point x, y is the middle of the shade's lower edge: the shade rises 8 rows above it and the
// foot ends 14 rows below. To stand a lamp on a surface, pick y so that y + 14 falls on it;
// deskPiece uses 118, which puts the foot on rows 131 and 132 of its top. The glow is wider than
// the shade and is cut at the cell edge.
void lamp(Brush& b, int x, int y, Color shadeC) {
  b.rect(x - 1, y, 2, 14, kBlack);
  b.polygon({{x - 7.0, y + 0.0}, {x + 7.0, y + 0.0}, {x + 4.0, y - 8.0}, {x - 4.0, y - 8.0}}, shadeC);
  b.hline(x - 7, y, 14, darkest(shadeC));
  b.rect(x - 4, y + 13, 8, 2, kBlack);
  b.glowEllipse(x, y + 4, 18, 14, withAlpha(kWarm, 200));
}

// --- seats -----------------------------------------------------------------

struct SeatStyle {
  // The frame colour paints the legs, and also the back for kinds 0 and 3 and the seat for kind 0.
  // The fabric therefore shows nowhere on kind 0.
  Color fabric, frame;
  int kind;  // 0 wooden, 1 padded, 2 armchair, 3 cafe, 4 office
};

// Painted from the far side to the near side: legs, back, arms, then the seat. The seat covers
// rows 153 to 175, hiding the foot of the back, which ends at 159, and the tops of the legs, which
// show from row 176 down.
void seatFacingSouth(Brush& b, const SeatStyle& s) {
  b.shadow(34, 182, 20, 6);
  legs(b, 16, 48, 168, kBase, s.frame);
  const Color back = s.kind == 0 || s.kind == 3 ? s.frame : s.fabric;
  // Kind 2 has a lower back, starting at row 126 instead of 120.
  b.box(18, 160, 28, s.kind == 2 ? 30 : 36, 4, back);
  if (s.kind == 0) b.rect(22, 132, 20, 3, shade(s.frame, 0.8));  // a slat
  if (s.kind == 2) {
    b.box(10, 178, 8, 22, 18, s.fabric);
    b.box(46, 178, 8, 22, 18, s.fabric);
  }
  b.box(16, 176, 32, 7, 16, s.kind == 0 ? s.frame : s.fabric);
  if (s.kind == 1 || s.kind == 4) b.hline(19, 156, 26, shade(s.fabric, 1.3));
}

// The back is nearest the viewer here, so the order turns round: the seat first and the back over
// it. The back fills rows 138 to 175 and leaves just the sides of the seat in sight. The arms come
// last and start at row 138 too, level with the top of the back.
void seatFacingNorth(Brush& b, const SeatStyle& s) {
  b.shadow(34, 182, 20, 6);
  b.box(14, 172, 36, 6, 18, s.kind == 0 ? s.frame : s.fabric);  // seat, mostly behind the back
  legs(b, 16, 48, 172, kBase, s.frame);
  const Color back = s.kind == 0 || s.kind == 3 ? s.frame : s.fabric;
  b.box(18, 176, 28, 34, 4, back);
  // The speckle covers the front face, rows 142 to 175, and leaves the lit top edge plain.
  b.grain(19, 142, 26, 34, 0.1, 31);
  if (s.kind == 2) {
    b.box(10, 180, 8, 24, 18, s.fabric);
    b.box(46, 180, 8, 24, 18, s.fabric);
  }
}

// Sofa and bench pieces seen from behind or in front, joining side by side.
void sofaBack(Brush& b, bool leftEnd, bool rightEnd, Color c) {
  // The outer ends get an inset, an outline and an arm; a join gets none of them. Two cells, one
  // with the left end and one with the right, therefore read as one long sofa, and a cell with
  // both ends as a small one.
  const Span s = spanOf(leftEnd, rightEnd, 4);
  pieceShadow(b, s);
  b.box(s.x0, 168, s.w(), 8, 20, shade(c, 0.9), leftEnd, rightEnd);  // seat cushions behind
  b.box(s.x0, kBase, s.w(), 38, 8, c, leftEnd, rightEnd);            // the back, towards us
  b.grain(s.x0 + 1, 146, s.w() - 2, 36, 0.08, 17);
  // The arms start at row 130, eight rows above the back, and are painted after the speckle so
  // they stay smooth. The left one is lighter than the right, in keeping with the shaded right
  // sides elsewhere.
  if (leftEnd) b.box(s.x0, kBase, 10, 30, 24, shade(c, 1.05));
  if (rightEnd) b.box(s.x1 - 10, kBase, 10, 30, 24, shade(c, 0.95));
  for (int x = s.x0 + 3; x < s.x1 - 3; x += 3) b.px(x, 176, shade(c, 0.8));  // stitching
}

void benchPiece(Brush& b, bool leftEnd, bool rightEnd, bool facesSouth, Color c) {
  const Span s = spanOf(leftEnd, rightEnd, 4);
  pieceShadow(b, s);
  const Color metal = kSteel;
  // Facing south, the back stands behind the seat and must be painted before it. Facing north it
  // is nearer than the seat, so it is painted last, further down, and covers the seat as well as
  // the upper part of the legs, of which rows 180 to 183 remain.
  if (facesSouth) b.box(s.x0, 154, s.w(), 26, 3, c, leftEnd, rightEnd);
  b.box(s.x0, 174, s.w(), 5, 16, c, leftEnd, rightEnd);
  for (int x = s.x0; x < s.x1; x += 8) b.hline(x, 160, 6, shade(c, 1.15));
  // Legs stand at the outer ends alone, so a longer run has none at its joins.
  if (leftEnd) legs(b, s.x0 + 2, s.x0 + 8, 174, kBase, metal);
  if (rightEnd) legs(b, s.x1 - 8, s.x1 - 2, 174, kBase, metal);
  if (!facesSouth) b.box(s.x0, 180, s.w(), 24, 3, c, leftEnd, rightEnd);
}

// Paints stem, castors, seat and back in that order, so the back hides the top of the stem down to
// row 171. The castors sit at columns 21, 32 and 43, eleven pixels apart around the middle.
void officeChairBack(Brush& b, Color c) {
  b.shadow(34, 184, 16, 5);
  b.rect(30, 168, 4, 12, kBlack);
  for (int k = -1; k <= 1; ++k) b.ellipse(32 + k * 11, 182, 3, 2, kBlack);
  b.box(18, 170, 28, 6, 16, c);
  b.box(20, 172, 24, 36, 5, c);
  b.hline(22, 136, 20, shade(c, 1.3));
}

// --- tables ----------------------------------------------------------------

// `setting` 1 lays a plate, 2 papers.
void tablePiece(Brush& b, bool leftEnd, bool rightEnd, Color top, Color cloth, int setting) {
  const Span s = spanOf(leftEnd, rightEnd, 4);
  pieceShadow(b, s);
  // The legs begin at row 160, under the front edge of the top, which is painted afterwards and
  // covers rows 118 to 165.
  if (leftEnd) legs(b, s.x0 + 3, s.x0 + 9, 160, kBase, kDarkWood);
  if (rightEnd) legs(b, s.x1 - 9, s.x1 - 3, 160, kBase, kDarkWood);
  b.box(s.x0, 166, s.w(), 8, 40, top, leftEnd, rightEnd);
  // The runner stops 6 pixels short of an outer end but reaches the cell edge at a join, so it
  // continues along the whole table. A left end starts at column 4, so its runner covers columns
  // 10 to 63.
  b.rect(s.x0 + (leftEnd ? 6 : 0), 124, s.w() - (leftEnd ? 6 : 0) - (rightEnd ? 6 : 0), 30, cloth);  // runner
  // A setting lies at the middle of the cell whether or not the piece has an end. The plate is
  // three ellipses, each smaller and slightly higher than the last, which leaves a thicker rim at
  // the front. A setting of 0 leaves the runner bare for callers that put their own things on the
  // table.
  if (setting == 1) {
    b.ellipse(32, 136, 8, 4, darkest(kWhite));
    b.ellipse(32, 135.5, 7, 3.3, kWhite);
    b.ellipse(32, 135, 4, 2, rgb(0xd8d2c6));
  } else if (setting == 2) {
    b.rect(18, 128, 14, 18, kWhite);
    b.rect(34, 132, 14, 18, shade(kWhite, 0.94));
    for (int k = 0; k < 3; ++k) b.hline(20, 132 + k * 4, 10, rgb(0x8a8a9a));
  }
}

void deskPiece(Brush& b, bool leftEnd, bool rightEnd, Color wood, int extra) {
  const Span s = spanOf(leftEnd, rightEnd, 4);
  pieceShadow(b, s);
  // A pedestal stands under an outer end; a piece with neither end would be a bare top. The
  // pedestals start at row 146 and the desk top, painted next, covers them down to row 151.
  if (leftEnd) b.box(s.x0, kBase, 16, 34, 4, shade(wood, 0.92));  // drawer pedestal
  if (rightEnd) b.box(s.x1 - 16, kBase, 16, 34, 4, shade(wood, 0.88));
  // The surface of the desk is rows 114 to 145 and its front edge rows 146 to 151. Things meant to
  // lie on the desk, here or in the callers, need their foot within the surface rows.
  b.box(s.x0, 152, s.w(), 6, 32, wood, leftEnd, rightEnd);
  if (leftEnd) b.hline(s.x0 + 4, 164, 8, darkest(wood));
  if (rightEnd) b.hline(s.x1 - 12, 164, 8, darkest(wood));
  // An extra of 0 falls through to the default and leaves the desk empty, which computer and
  // workDesk rely on before adding their own equipment.
  switch (extra) {
    case 1:
      lamp(b, 14, 118, rgb(0xe0a030));
      break;  // reading lamp
    case 2:
      lamp(b, 50, 118, rgb(0x2f8a5a));
      break;  // library lamp
    case 3:   // a stack of books
      b.rect(30, 122, 18, 5, rgb(0xc0392b));
      b.rect(31, 117, 16, 5, rgb(0x2f7f86));
      b.rect(29, 112, 19, 5, rgb(0xe0a030));
      // One outline round the three books together: 3 times 5 rows makes the 15 rows from 112 to
      // 126.
      b.frame(29, 112, 19, 15, darkest(rgb(0x2f7f86)));
      break;
    case 4:  // an open book
      b.polygon({{18, 130}, {32, 128}, {32, 138}, {16, 140}}, kWhite);
      b.polygon({{32, 128}, {46, 130}, {48, 140}, {32, 138}}, shade(kWhite, 0.9));
      break;
    default:
      break;
  }
}

void carrelPiece(Brush& b, bool leftEnd, bool rightEnd) {
  // The left half gets the open book and the right half the stack. The desk has to come first,
  // because the partition and the side walls stand over its back rows.
  deskPiece(b, leftEnd, rightEnd, kPaleWood, leftEnd ? 4 : 3);
  const Color panel = rgb(0x5a7a8a);
  b.box(leftEnd ? 4 : 0, 122, leftEnd ? 60 : 60, 40, 3, panel, leftEnd, rightEnd);  // back screen
  // The walls run from row 64 down to 153, taller than the back screen that starts at 79, and
  // close off the outer side of each half. The lamp comes last so that neither hides it.
  if (leftEnd) b.box(4, 154, 4, 60, 30, panel);
  if (rightEnd) b.box(56, 154, 4, 60, 30, shade(panel, 0.9));
  lamp(b, 32, 98, rgb(0x2f8a5a));
}

// Runs from edge to edge with no side outline, so that cells placed side by side form one counter.
// The top takes rows 132 to 143, the front rows 144 to 183, and the floor shadow the four rows
// below.
void counterFront(Brush& b, Color front, Color top) {
  b.rect(0, 132, 64, 12, shade(top, 1.1));
  b.grain(0, 132, 64, 12, 0.1, 61, 4);
  b.hline(0, 132, 64, darkest(top));
  b.rect(0, 144, 64, 40, front);
  b.hline(0, 144, 64, shade(top, 0.8));
  // Two panels at columns 4 and 36, each 24 wide. The 4-pixel margin on either side gives the same
  // 8-pixel gap between panels within a cell and across a join.
  for (int x = 0; x < 64; x += 32) b.frame(x + 4, 150, 24, 28, shade(front, 0.85));
  b.hline(0, kBase - 1, 64, darkest(front));
  b.rect(0, kBase, 64, 4, 0x28000000);
}

void counterSide(Brush& b, Color front, Color top) {
  // Seen along its length, the counter shows its top alone, 32 columns wide, and the front colour
  // takes no part.
  b.rect(16, 118, 32, 66, shade(top, 1.1));
  b.grain(16, 118, 32, 66, 0.1, 62, 4);
  b.rect(44, 118, 4, 66, shade(top, 0.8));
  b.vline(16, 118, 66, darkest(top));
  b.vline(47, 118, 66, darkest(top));
  // The shadow falls to the right, starting 12 rows below the counter's far end and reaching 4
  // rows past its near end.
  b.rect(48, 130, 4, 58, 0x30000000);
  (void)front;
}

// --- appliances and fittings ---------------------------------------------------

void fridge(Brush& b, bool large) {
  const Color c = rgb(0xe8eef0);
  if (large) {
    // As tall as a piece against the flats' cut-away partition may stand.
    b.shadow(34, 184, 26, 6);
    // The highest row is 186 - 108 - 14 = 64. Height and depth count together towards that limit,
    // so raising either one means lowering the other.
    b.box(8, 186, 48, 108, 14, c);
    b.vline(31, 78, 108, shade(c, 0.7));
    b.rect(26, 100, 2, 30, kSteel);
    b.rect(35, 100, 2, 30, kSteel);
    b.rect(12, 86, 10, 6, rgb(0x3a5a6a));
    // The glow is one pixel smaller on each side than the panel painted above, which leaves a dark
    // rim round it at night.
    b.glowRect(13, 87, 8, 4, withAlpha(rgb(0x8affff), 200));
  } else {
    b.shadow(32, 184, 20, 6);
    b.box(14, 186, 36, 84, 14, c);
    // This line divides the upper door from the lower one; the handles end and begin some rows
    // away from it.
    b.hline(15, 124, 34, shade(c, 0.7));
    b.rect(18, 108, 2, 12, kSteel);
    b.rect(18, 130, 2, 18, kSteel);
    b.rect(22, 94, 8, 6, rgb(0xe05a3a));  // a fridge magnet
  }
}

void pillar(Brush& b) {
  const Color c = rgb(0xd8d0c0);
  // The foot is painted first and the capital last. The shaft covers rows 22 to 173, so it stands
  // on the top of the foot, and the capital, rows 10 to 23, hides its upper end.
  b.shadow(36, 184, 20, 6);
  b.box(14, kBase, 36, 10, 8, shade(c, 0.92));
  for (int x = 18; x < 46; ++x) {
    // One column at a time turns the flat shaft round: the shade falls from 1.15 at the left to
    // about 0.72 at column 45.
    const double t = (x - 18) / 28.0;
    b.rect(x, 22, 1, 152, shade(c, 1.15 - t * 0.45));
  }
  b.vline(18, 22, 152, darkest(c));
  b.vline(45, 22, 152, darkest(c));
  for (int x = 22; x < 44; x += 6) b.vline(x, 24, 148, shade(c, 0.85));  // flutes
  b.box(14, 24, 36, 6, 8, c);
}

void ropeBarrier(Brush& b) {
  const Color brass = rgb(0xc8a45a), rope = rgb(0xa02a3a);
  for (int x : {8, 56}) {
    b.shadow(x, 184, 7, 3);
    b.ellipse(x, 182, 7, 3, shade(brass, 0.8));
    b.rect(x - 2, 136, 4, 46, brass);
    b.vline(x + 1, 136, 46, shade(brass, 0.7));
    b.ellipse(x, 135, 3.5, 3.5, brass);
  }
  for (int x = 0; x < 64; ++x) {
    // The rope is a parabola, lowest at row 160 in the middle. It reaches row 150 at both column 0
    // and column 63, so the ropes of neighbouring cells meet at the same height. Changing the
    // curve has to keep the two edges equal.
    const double t = (x - 32) / 32.0;
    const int y = static_cast<int>(154 - 10 * t * t) + 6;
    b.rect(x, y, 1, 3, rope);
    b.px(x, y + 3, darkest(rope));
  }
}

void sideTable(Brush& b, bool drawers) {
  b.shadow(32, 184, 18, 5);
  if (drawers) {
    b.box(14, kBase, 36, 38, 18, kWood);
    // Three drawers, 12 rows apart: lines at 148, 160 and 172, with a handle four rows under each.
    // The handles are centred on the cell, as the chest is.
    for (int k = 0; k < 3; ++k) {
      b.hline(15, 148 + k * 12, 30, darkest(kWood));
      b.rect(29, 152 + k * 12, 6, 2, rgb(0xe8c060));
    }
  } else {
    // The table top covers rows 125 to 151, so the legs start two rows above its lower edge to
    // leave no gap.
    legs(b, 16, 48, 150, kBase, kWood);
    b.box(14, 152, 36, 5, 22, kWood);
    b.ellipse(32, 134, 6, 3, rgb(0x5a9a4a));  // a potted plant
    b.rect(29, 130, 6, 8, rgb(0xb4563c));
  }
}

void computer(Brush& b, bool left) {
  // The two halves are one desk: the screen and keyboard go on the left piece, the case and the
  // small things beside it on the right. The desk is asked for no extra, so its surface is free.
  deskPiece(b, left, !left, rgb(0x8a8e96), 0);
  if (left) {
    b.rect(30, 120, 4, 10, kBlack);
    screen(b, 14, 90, 36, 30, 3);
    // Something colourful running on it.
    b.rect(20, 100, 6, 6, rgb(0xe05a3a));
    // These patches must follow the call to screen, whose picture would cover them otherwise. The
    // glow lies over them at night, so they show only weakly there.
    b.rect(30, 106, 10, 4, rgb(0x8ae05a));
    b.rect(24, 126, 26, 4, kBlack);  // keyboard
  } else {
    b.box(30, 148, 14, 36, 14, kBlack);
    // A light that exists only in the glow layer: by day the case is plain black, at night a 3 by
    // 3 green spot appears on it.
    b.glowRect(34, 106, 3, 3, withAlpha(rgb(0x8aff8a), 255));
    b.rect(12, 126, 12, 6, kSteel);
    b.ellipse(18, 128, 4, 2, kBlack);
  }
}

void workDesk(Brush& b, Color wood) {
  // Both ends are set, so this desk fits a single cell with a pedestal on each side. The monitor
  // ends at row 117 and its foot carries on from 118 down to the desk surface.
  deskPiece(b, true, true, wood, 0);
  b.rect(30, 118, 4, 10, kBlack);
  screen(b, 16, 92, 32, 26, 7);
  b.rect(20, 126, 24, 4, kBlack);
  b.rect(46, 122, 10, 12, kWhite);  // papers
}

void serviceCounter(Brush& b) {
  b.shadow(32, 186, 30, 5);
  // The counter starts at row 118. The pale strip lies over its first four rows, and the post of
  // the screen ends right above it.
  b.box(4, kBase, 56, 44, 22, rgb(0x2f7f86));
  b.rect(5, 118, 54, 4, kPaleWood);
  b.rect(10, 96, 4, 22, kBlack);
  // The post starts at row 96 while the screen reaches row 101, so the screen has to be painted
  // after it. The picture inside is 18 pixels wide, which leaves the strips 6 pixels to move in.
  screen(b, 6, 86, 24, 16, 11);
  b.ellipse(46, 114, 5, 3, rgb(0xe8c060));  // the desk bell
  b.ellipse(46, 112, 3, 2, shade(rgb(0xe8c060), 1.3));
}

void easel(Brush& b) {
  const Color w = kPaleWood;
  b.shadow(34, 184, 14, 4);
  // Two leaning legs meet at row 70, behind the canvas. They go first, and the canvas then hides
  // everything between rows 86 and 139, just above the ledge.
  b.polygon({{18, 184}, {22, 184}, {34, 70}, {31, 70}}, w);
  b.polygon({{44, 184}, {48, 184}, {35, 70}, {32, 70}}, shade(w, 0.72));
  b.rect(16, 140, 34, 3, w);
  // A dark rectangle with a white one a pixel smaller on each side makes the outline, so the pair
  // must stay in step when the size changes.
  b.rect(14, 86, 38, 54, darkest(kWhite));
  b.rect(15, 87, 36, 52, kWhite);
  b.gradient(18, 90, 30, 24, rgb(0x8cc8e8), rgb(0xf6e2a8));
  b.ellipse(38, 98, 4, 4, rgb(0xffd24a));
  b.polygon({{18, 124}, {30, 106}, {48, 124}}, rgb(0x5a9a4a));
  // The foreground comes after the hill and gives its foot a straight edge at row 124.
  b.rect(18, 124, 30, 12, rgb(0x3f7a5a));
}

void noticeBoard(Brush& b, bool left) {
  const Color cork = rgb(0xc89a62), frameC = kDarkWood;
  const Span s = spanOf(left, !left, 6);
  pieceShadow(b, s);
  // Each half has one post, near its outer end: columns 10 to 13 on the left, 50 to 53 on the
  // right.
  b.rect(left ? s.x0 + 4 : s.x1 - 8, 140, 4, 44, frameC);
  b.rect(s.x0, 84, s.w(), 58, frameC);
  // The cork leaves 3 pixels of frame on the outer side and runs to the cell edge at the join. On
  // the left it starts at column 9 and on the right it ends at 54.
  b.rect(s.x0 + (left ? 3 : 0), 87, s.w() - 3, 52, cork);
  b.grain(s.x0 + 3, 87, s.w() - 6, 52, 0.2, left ? 71 : 72);
  static const Color notes[] = {rgb(0xffffff), rgb(0xfff2a0), rgb(0xbfe4ee), rgb(0xffd0d8)};
  for (int k = 0; k < 4; ++k) {
    const int x = s.x0 + 6 + (k % 2) * 26, y = 92 + (k / 2) * 24;
    // Four notes in two rows of two. Adding left, which counts as 1 or 0, shifts the colours by
    // one, so the left half begins with the second colour and the right half with the first.
    // Without it both halves would repeat the same pattern.
    b.rect(x, y, 18, 18, notes[(k + left) % 4]);
    for (int l = 0; l < 3; ++l) b.hline(x + 3, y + 5 + l * 4, 12, rgb(0x8a8a9a));
    b.ellipse(x + 9, y + 1, 1.8, 1.8, rgb(0xe05a3a));
  }
  b.hline(s.x0, 84, s.w(), darkest(frameC));
}

struct UnitStyle {
  // The front colour paints the whole body, its lit upper face included; the top colour is laid
  // over the back six rows of that face.
  Color front, top;
};

// A kitchen or bathroom base unit; `kind` 0 doors, 1 drawers, 2 sink, 3 hob and
// oven, 4 worktop with a board. No wall cupboard rises over it: the homes'
// kitchens stand against cut-away partitions (and Sarah's under the corridor),
// where anything taller would stand over the room behind.
void kitchenUnit(Brush& b, const UnitStyle& u, int kind, bool leftEnd, bool rightEnd) {
  const Span s = spanOf(leftEnd, rightEnd, 2);
  b.rect(s.x0, kBase, s.w(), 3, 0x28000000);
  // The body starts at 184 - 44 - 20 = row 120. Ends are inset by 2 pixels, so a single unit is 60
  // wide and a middle piece fills the cell.
  b.box(s.x0, kBase, s.w(), 44, 20, u.front, leftEnd, rightEnd);
  b.rect(s.x0, 120, s.w(), 6, u.top);
  b.hline(s.x0, 120, s.w(), shade(u.top, 1.2));
  b.hline(s.x0, 126, s.w(), darkest(u.top));
  const Color line = darkest(u.front);
  // Drawers and the oven have fronts of their own. Kinds 0, 2 and 4 share the doors of the last
  // branch, and 2 and 4 then add their sink or board on the worktop further down.
  if (kind == 1) {
    for (int k = 0; k < 3; ++k) {
      // The lines close the drawers at rows 152, 163 and 174, and each handle sits six rows above
      // its line.
      b.hline(s.x0 + 2, 152 + k * 11, s.w() - 4, line);
      b.rect(28, 146 + k * 11, 8, 2, kSteel);
    }
  } else if (kind == 3) {
    b.rect(10, 146, 44, 32, kBlack);
    b.rect(13, 149, 38, 20, rgb(0x4a4e56));
    b.rect(14, 140, 36, 3, kSteel);
    for (int k = 0; k < 2; ++k) {
      b.ellipse(22 + k * 20, 132, 8, 3, kBlack);
      b.ellipse(22 + k * 20, 132, 5, 2, rgb(0x5a5e66));
    }
    // Matches the oven window exactly, so the window is lit at night while the door round it stays
    // dark. If the window moves, this rectangle has to move with it.
    b.glowRect(13, 149, 38, 20, withAlpha(rgb(0xff9a4a), 110));
  } else {
    b.vline(32, 142, 40, line);
    b.rect(26, 150, 2, 10, kSteel);
    b.rect(36, 150, 2, 10, kSteel);
  }
  if (kind == 2) {
    b.ellipse(32, 133, 14, 4, shade(kSteel, 0.8));
    b.ellipse(32, 133, 11, 3, shade(kSteel, 0.55));
    // The tap starts at row 118, two rows above the unit, and bends to the right from there.
    b.rect(31, 118, 3, 12, kSteel);
    b.rect(31, 118, 9, 3, kSteel);
  }
  if (kind == 4) {
    b.rect(18, 128, 26, 8, kPaleWood);
    b.frame(18, 128, 26, 8, darkest(kPaleWood));
    b.ellipse(38, 131, 3, 2, rgb(0xe05a3a));
  }
}

void basin(Brush& b, bool pedestal) {
  if (pedestal) {
    b.shadow(32, 184, 12, 4);
    b.rect(28, 146, 8, 38, kWhite);
    b.vline(35, 146, 38, shade(kWhite, 0.72));
    b.ellipse(32, 142, 16, 7, darkest(kWhite));
    b.ellipse(32, 141, 15, 6, kWhite);
  } else {
    // The wall-to-wall version has no ends at all, so several cells in a row make one long
    // washstand. The bowl, tap and mirror below are shared by both versions and keep to the middle
    // of the cell.
    b.box(0, kBase, 64, 40, 20, rgb(0x6a8a9a), false, false);
    b.rect(0, 122, 64, 4, kWhite);
  }
  b.ellipse(32, 136, 10, 3.5, shade(kWhite, 0.75));
  b.rect(31, 124, 3, 8, kSteel);
  // The mirror over it.
  b.rect(18, 60, 28, 40, darkest(kSteel));
  b.gradient(19, 61, 26, 38, rgb(0xd8eef4), rgb(0x9ac4d4));
  // A translucent streak that lets the gradient show through; it must be painted after the glass.
  b.polygon({{22, 96}, {27, 96}, {40, 64}, {35, 64}}, withAlpha(rgb(0xffffff), 110));
  // A warm strip four rows above the mirror, in the glow layer only. Nothing is painted there by
  // day.
  b.glowRect(18, 56, 28, 3, withAlpha(kWarm, 230));
}

void exerciseMat(Brush& b) {
  // Lying flat, with its far end rolled up.
  const Color c = rgb(0x6a4a9a);
  b.rect(9, 148, 48, 3, 0x30000000);
  // The mat is outlined by painting it dark first and then again one pixel smaller in its own
  // colour.
  b.rect(6, 146, 48, 36, darkest(c));
  b.rect(7, 147, 46, 34, c);
  for (int y = 152; y < 180; y += 6) b.hline(9, y, 42, shade(c, 1.12));
  b.rect(50, 147, 3, 34, shade(c, 0.8));
  // Light at the top and dark at the bottom, the gradient makes the roll look round. It covers the
  // first two rows of the flat part, so it has to come later; the ellipse closes its right-hand
  // end.
  b.gradient(6, 132, 48, 16, shade(c, 1.35), shade(c, 0.7));
  b.frame(6, 132, 48, 16, darkest(c));
  b.ellipse(52, 140, 3, 7, shade(c, 0.6));
  b.rect(8, 182, 48, 3, 0x28000000);
}

void punchBag(Brush& b, Color c) {
  b.shadow(36, 184, 16, 5);
  // The post stands at the left and its arm reaches over to column 45, where the hanger drops from
  // row 44 to meet the top of the bag.
  b.rect(10, 40, 4, 144, kBlack);  // the stand
  b.rect(10, 40, 36, 4, kBlack);
  b.rect(8, 180, 14, 4, kBlack);
  b.rect(38, 44, 2, 20, kSteel);
  b.ellipse(39, 68, 13, 6, shade(c, 1.15));
  // The bag is shaded column by column from 1.12 down to about 0.69. Its upper ellipse is painted
  // before the columns and bulges out above them, the lower one after them and below. The bag ends
  // near row 170, clear of the shadow at 184, so it appears to hang.
  for (int x = 26; x < 52; ++x) b.rect(x, 68, 1, 96, shade(c, 1.12 - (x - 26) / 26.0 * 0.45));
  b.ellipse(39, 164, 13, 6, shade(c, 0.8));
  b.vline(26, 68, 96, darkest(c));
  b.vline(51, 68, 96, darkest(c));
  b.rect(26, 110, 26, 4, shade(c, 0.6));
}

void treadmill(Brush& b, bool elliptical) {
  b.shadow(34, 184, 26, 6);
  // Both machines share the console at the end, which starts at row 90. Their uprights reach up to
  // row 96 and disappear behind it, so the console must stay after both branches.
  if (elliptical) {
    b.polygon({{10, 182}, {54, 182}, {50, 172}, {14, 172}}, kBlack);
    b.ellipse(46, 160, 12, 12, kSteel);
    b.ellipse(46, 160, 7, 7, kBlack);
    b.polygon({{16, 170}, {22, 170}, {30, 96}, {26, 96}}, kSteel);
    b.polygon({{40, 170}, {44, 170}, {32, 96}, {28, 96}}, shade(kSteel, 0.72));
    b.rect(22, 150, 12, 4, kBlack);
    b.rect(36, 162, 12, 4, kBlack);
  } else {
    b.box(6, kBase, 52, 10, 36, kBlack);
    b.rect(10, 140, 44, 32, rgb(0x4a4e56));
    // Darker lines every five rows mark the belt, over its whole 44-pixel width.
    for (int y = 142; y < 172; y += 5) b.hline(10, y, 44, rgb(0x3a3e46));
    b.rect(10, 96, 4, 46, kSteel);
    b.rect(50, 96, 4, 46, shade(kSteel, 0.72));
  }
  b.rect(14, 90, 36, 10, kBlack);
  b.rect(20, 92, 20, 6, rgb(0x2a4a3a));
  // Covers the same rectangle as the display, so it alone is lit at night.
  b.glowRect(20, 92, 20, 6, withAlpha(rgb(0x8aff9a), 220));
}

void exerciseBike(Brush& b) {
  b.shadow(34, 184, 22, 5);
  b.rect(12, 180, 42, 4, kBlack);
  b.ellipse(44, 160, 12, 12, rgb(0xc0392b));
  // A black disc on the red one leaves a ring five pixels wide. The bar painted next ends at
  // column 44, row 160, the centre of both discs.
  b.ellipse(44, 160, 7, 7, kBlack);
  b.polygon({{18, 180}, {23, 180}, {30, 118}, {26, 118}}, kSteel);
  b.polygon({{24, 150}, {44, 158}, {44, 162}, {24, 154}}, kSteel);
  b.polygon({{40, 180}, {44, 180}, {46, 108}, {42, 108}}, shade(kSteel, 0.72));
  // The saddle ends at row 117 and the handlebar at 107, exactly where their posts begin at 118
  // and 108. Moving one means moving the top of its post.
  b.rect(18, 112, 16, 6, kBlack);  // saddle
  b.rect(38, 104, 16, 4, kBlack);  // handlebar
}

void trashBin(Brush& b) {
  const Color c = rgb(0x5a8a6a);
  b.shadow(32, 184, 12, 4);
  // Shading by column from 1.15 to about 0.72 gives the bin its round body. The opening comes
  // last, because its dark ellipse hides the straight upper edge of the columns; the inner one
  // leaves a one-pixel rim.
  for (int x = 20; x < 44; ++x) b.rect(x, 148, 1, 36, shade(c, 1.15 - (x - 20) / 24.0 * 0.45));
  b.vline(20, 148, 36, darkest(c));
  b.vline(43, 148, 36, darkest(c));
  b.hline(20, 183, 24, darkest(c));
  b.ellipse(32, 148, 13, 4, darkest(c));
  b.ellipse(32, 148, 12, 3, shade(c, 0.6));
}

void mushroomTray(Brush& b) {
  b.shadow(32, 184, 26, 5);
  b.box(6, kBase, 52, 14, 36, kWood);
  b.rect(9, 136, 46, 30, rgb(0x4a3426));
  b.grain(9, 136, 46, 30, 0.3, 88);
  for (int k = 0; k < 7; ++k) {
    // The hash scatters the seven mushrooms, with 1 and 2 giving separate values for column and
    // row. Columns run from 14 to 50, so a cap of radius 5 stays between 9 and 55, the width of
    // the soil. A different seed would move them all.
    const double x = 14 + hash01(k, 1, 90) * 36, y = 142 + hash01(k, 2, 90) * 20;
    // The stalk goes first and the cap covers its upper rows. The lighter ellipse, a pixel up and
    // to the left, is the highlight.
    b.rect(static_cast<int>(x) - 1, static_cast<int>(y), 3, 5, rgb(0xf0e6d2));
    b.ellipse(x, y, 5, 3, rgb(0xd8b48a));
    b.ellipse(x - 1, y - 1, 3, 1.5, rgb(0xf0d2aa));
  }
}

void catalogueStand(Brush& b) {
  b.shadow(32, 184, 14, 4);
  b.rect(30, 130, 5, 54, kDarkWood);
  b.rect(22, 180, 20, 4, kDarkWood);
  // The dark board is slightly larger than the two pages on it, which meet at column 32. The right
  // page is a little darker, so the fold shows without a line.
  b.polygon({{12, 134}, {52, 134}, {48, 114}, {16, 114}}, kDarkWood);
  b.polygon({{16, 130}, {32, 128}, {32, 114}, {19, 116}}, kWhite);
  b.polygon({{32, 128}, {48, 130}, {45, 116}, {32, 114}}, shade(kWhite, 0.9));
  b.rect(20, 118, 8, 6, rgb(0xc0392b));  // a sofa on the page
  b.rect(36, 119, 8, 6, rgb(0x2f7f86));
}

// --- televisions, beds and bathroom (sheet 3) -----------------------------------

void tvPiece(Brush& b, bool leftEnd, bool rightEnd, int screenTop, bool screenHere, int seed) {
  const Span s = spanOf(leftEnd, rightEnd, 4);
  pieceShadow(b, s);
  // The cabinet covers rows 138 to 183, and both the screen and the speaker end at row 137,
  // standing on it.
  b.box(s.x0, kBase, s.w(), 26, 20, kDarkWood, leftEnd, rightEnd);
  b.hline(s.x0 + 2, 170, s.w() - 4, darkest(kDarkWood));
  if (screenHere) {
    // An outer end keeps 18 pixels free beside the screen, while a join carries the picture to the
    // cell edge. The height follows from screenTop: 112 gives 26 rows, 100 gives 38 and 80 gives
    // 58. Pieces of one set must share the same value, or the picture would step at the join.
    const int x0 = leftEnd ? 18 : 0, x1 = rightEnd ? 46 : 64;
    screen(b, x0, screenTop, x1 - x0, 138 - screenTop, seed, leftEnd, rightEnd);
    if (leftEnd || rightEnd) b.rect(rightEnd ? 20 : 40, 138, 4, 4, kBlack);
  } else {
    const int x = leftEnd ? 20 : 28;  // a speaker on the cabinet's end
    b.rect(x, 104, 16, 34, kBlack);
    b.ellipse(x + 8, 114, 5, 5, rgb(0x5a5e66));
    b.ellipse(x + 8, 128, 4, 4, rgb(0x5a5e66));
  }
}

void bedPart(Brush& b, bool head, bool foot, bool leftEnd, bool rightEnd, Color blanket) {
  const Span s = spanOf(leftEnd, rightEnd, 6);
  const Color frameC = kWood;
  // A piece without a foot continues in the piece below it, so it casts no shadow of its own.
  if (foot) pieceShadow(b, s, 186);
  if (head) {
    b.box(s.x0, 146, s.w(), 40, 4, frameC, leftEnd, rightEnd);  // headboard
  }
  // A head without a foot runs to row 192, the end of its tile, and a foot without a head starts
  // at row 128, the start of the next tile, so bed and blanket meet with no gap. A complete bed in
  // one cell runs from 142 to 172.
  const int top = head ? 142 : 128, bottom = foot ? 172 : 192;
  b.rect(s.x0, top, s.w(), bottom - top, kWhite);
  if (leftEnd) b.vline(s.x0, top, bottom - top, darkest(kWhite));
  if (rightEnd) b.vline(s.x1 - 1, top, bottom - top, darkest(kWhite));
  if (head) {
    // The pillow stays 4 pixels from an outer side and 2 from a join. A single bed spans 6 to 58,
    // so its pillow runs from 10 to 54 with its centre at 32; half of a double bed gets a wider
    // pillow of its own.
    const int px0 = s.x0 + (leftEnd ? 4 : 2), px1 = s.x1 - (rightEnd ? 4 : 2);
    b.ellipse((px0 + px1) / 2.0, 152, (px1 - px0) / 2.0, 7, darkest(kWhite));
    b.ellipse((px0 + px1) / 2.0, 151, (px1 - px0) / 2.0 - 1, 6, rgb(0xfbf8f2));
  }
  const int blanketTop = head ? 164 : 128;
  // The blanket begins below the pillow on a head piece and at the top of the tile on a foot
  // piece. It covers the mattress and its side lines, which is why the outline is drawn again
  // afterwards.
  b.rect(s.x0, blanketTop, s.w(), bottom - blanketTop, blanket);
  b.grain(s.x0, blanketTop, s.w(), bottom - blanketTop, 0.08, 23);
  if (head) {
    b.rect(s.x0, blanketTop, s.w(), 4, shade(kWhite, 0.95));  // turned-down sheet
    b.hline(s.x0, blanketTop + 4, s.w(), darkest(blanket));
  }
  if (rightEnd) b.rect(s.x1 - 5, blanketTop, 5, bottom - blanketTop, shade(blanket, 0.75));
  if (leftEnd) b.vline(s.x0, blanketTop, bottom - blanketTop, darkest(blanket));
  if (rightEnd) b.vline(s.x1 - 1, blanketTop, bottom - blanketTop, darkest(blanket));
  if (foot) {
    b.rect(s.x0, 172, s.w(), 8, shade(blanket, 0.8));
    // The footboard is the part nearest the viewer and has to be painted last; it hides the end of
    // the blanket from row 171.
    b.box(s.x0, 188, s.w(), 14, 3, frameC, leftEnd, rightEnd);  // footboard
  }
}

void bunkBed(Brush& b) {
  b.shadow(32, 186, 30, 5);
  const Color frameC = rgb(0x3a6a9a);
  b.rect(6, 40, 4, 146, frameC);
  b.rect(54, 40, 4, 146, shade(frameC, 0.72));
  // Level is the row just below a mattress: 22 rows of mattress lie above it, the blanket covers
  // the lower 12, and the rail runs from two rows above to five below. Both bunks move with these
  // two numbers, but the posts and the ladder do not.
  for (int level : {92, 160}) {
    b.rect(10, level - 22, 44, 22, kWhite);
    b.rect(10, level - 12, 44, 12, rgb(0xc0392b));
    b.ellipse(20, level - 18, 8, 4, rgb(0xfbf8f2));
    b.box(8, level + 6, 48, 6, 2, frameC);
  }
  // Seven rungs, from row 100 to row 172, painted over the lower bunk because the ladder stands in
  // front of it.
  for (int y = 100; y < 176; y += 12) b.rect(46, y, 8, 2, frameC);  // ladder rungs
  b.rect(6, 40, 52, 4, frameC);
}

void dresser(Brush& b, Color c, bool mirror) {
  b.shadow(34, 184, 26, 6);
  if (mirror) {
    // The mirror frame reaches down to row 125 while the chest starts at 118, so the chest must
    // follow and hide its lower edge.
    b.rect(18, 66, 28, 60, kDarkWood);
    b.gradient(21, 69, 22, 54, rgb(0xd8eef4), rgb(0x9ac4d4));
    b.polygon({{24, 118}, {28, 118}, {38, 72}, {34, 72}}, withAlpha(rgb(0xffffff), 110));
  }
  b.box(8, kBase, 48, 52, 14, c);
  for (int k = 0; k < 3; ++k) {
    // Three drawers 16 rows apart, from row 134, each with two handles six rows below its line.
    b.hline(9, 134 + k * 16, 42, darkest(c));
    b.rect(20, 140 + k * 16, 5, 3, rgb(0xe8c060));
    b.rect(38, 140 + k * 16, 5, 3, rgb(0xe8c060));
  }
}

void massageBed(Brush& b) {
  const Color pad = rgb(0x8a6a5a);
  b.shadow(32, 184, 28, 5);
  legs(b, 8, 56, 160, kBase, kPaleWood);
  // The pad covers rows 126 to 163 and with them the first four rows of the legs, which start at
  // 160.
  b.box(4, 164, 56, 8, 30, pad);
  b.rect(10, 128, 30, 30, kWhite);  // folded towel
  b.hline(10, 140, 30, shade(kWhite, 0.8));
  b.ellipse(52, 142, 5, 3, rgb(0x5a9a7a));  // a face cradle
}

void shower(Brush& b) {
  b.shadow(34, 186, 28, 5);
  b.box(4, 186, 56, 8, 40, kWhite);
  b.rect(4, 30, 56, 4, kSteel);
  b.rect(4, 30, 3, 150, kSteel);
  b.rect(57, 30, 3, 150, shade(kSteel, 0.72));
  // At alpha 90 the glass tints what is already painted behind it, here the back of the tray. The
  // pipe and shower head come later and keep their plain steel colour.
  b.rect(7, 34, 50, 144, withAlpha(rgb(0xbfe4ee), 90));  // glass
  b.polygon({{12, 170}, {20, 170}, {44, 40}, {36, 40}}, withAlpha(rgb(0xffffff), 60));
  b.rect(30, 40, 3, 24, kSteel);
  b.ellipse(31, 66, 7, 3, kSteel);
}

void bathPiece(Brush& b, bool leftEnd, bool rightEnd) {
  const Span s = spanOf(leftEnd, rightEnd, 4);
  pieceShadow(b, s, 186);
  b.box(s.x0, kBase, s.w(), 30, 36, kWhite, leftEnd, rightEnd);
  // The water keeps 6 pixels from an outer end and runs to the cell edge at a join, so a tub of
  // several cells has one unbroken surface.
  const int ix0 = s.x0 + (leftEnd ? 6 : 0), ix1 = s.x1 - (rightEnd ? 6 : 0);
  b.rect(ix0, 124, ix1 - ix0, 26, rgb(0x8ac8d8));  // water
  b.hline(ix0, 124, ix1 - ix0, shade(kWhite, 0.7));
  // The step equals the divisor, so x / 9 grows by one each time and the ripples alternate between
  // rows 134 and 140.
  for (int x = ix0 + 3; x < ix1 - 3; x += 9) b.hline(x, 134 + (x / 9) % 2 * 6, 5, rgb(0xbfe8f0));
  if (leftEnd) {
    b.rect(10, 104, 3, 20, kSteel);
    b.rect(10, 104, 10, 3, kSteel);
  }
}

void gardenBed(Brush& b, int variant) {
  b.shadow(32, 184, 28, 5);
  b.box(4, kBase, 56, 20, 36, kWood);
  b.rect(7, 128, 50, 32, rgb(0x4a3426));
  b.grain(7, 128, 50, 32, 0.3, 95 + variant);
  // Variant indexes this table and so must lie between 0 and 3; variant 0 takes a green of its own
  // instead. It also changes the speckle seed, so the soil differs between the beds.
  static const Color blooms[] = {rgb(0x5aa04a), rgb(0xe05a7a), rgb(0xe05a3a), rgb(0x8ac85a)};
  for (int k = 0; k < 6; ++k) {
    // Six plants in two rows of three, at columns 14, 32 and 50. Each bloom sits a little above
    // its leaves and is painted over them.
    const double x = 14 + (k % 3) * 18, y = 136 + (k / 3) * 14;
    b.ellipse(x, y, 6, 4, rgb(0x3f8a3a));
    b.ellipse(x - 1, y - 2, 3.5, 2.5, variant == 0 ? rgb(0x7ac86a) : blooms[variant]);
  }
}

void shopCounter(Brush& b, Color front, int topper) {
  b.shadow(32, 186, 30, 5);
  b.box(2, kBase, 60, 44, 24, front);
  b.rect(3, 116, 58, 4, kPaleWood);
  // The counter top starts at row 116, and the toppers are placed to end on it or just above. A
  // number with no case leaves the counter bare.
  switch (topper) {
    case 1:  // ticket sign
      b.rect(12, 70, 40, 20, rgb(0x125f78));
      b.rect(16, 76, 32, 8, rgb(0xffd24a));
      b.rect(30, 90, 4, 26, kBlack);
      b.glowRect(16, 76, 32, 8, withAlpha(kWarm, 230));
      break;
    case 2:  // a glass case of food
      // The glass is painted before the food, so the food keeps its full colours. The glow below
      // lies along the upper edge of the case as a strip of light.
      b.rect(6, 96, 52, 22, withAlpha(rgb(0xbfe4ee), 140));
      b.frame(6, 96, 52, 22, kSteel);
      for (int k = 0; k < 4; ++k) b.ellipse(13 + k * 12, 112, 5, 3, k % 2 ? rgb(0xd8904a) : rgb(0xe0c070));
      b.glowRect(7, 97, 50, 4, withAlpha(kWarm, 200));
      break;
    case 3:  // a till
      b.box(34, 118, 20, 10, 10, kBlack);
      b.rect(38, 92, 12, 8, rgb(0x2a4a3a));
      b.rect(42, 100, 4, 8, kBlack);
      b.glowRect(38, 92, 12, 8, withAlpha(rgb(0x8aff9a), 220));
      break;
    case 4:  // folded clothes
      for (int k = 0; k < 3; ++k) {
        const Color c = k == 0 ? rgb(0xc0392b) : k == 1 ? rgb(0x3a5a9a) : rgb(0xe0a030);
        b.rect(8 + k * 17, 104, 14, 12, c);
        b.hline(8 + k * 17, 110, 14, darkest(c));
      }
      break;
    case 5:  // ticket desk: a screen and a roll of tickets
      b.rect(12, 100, 4, 16, kBlack);
      // The post starts at row 100, where this 16-row screen from row 84 ends.
      screen(b, 6, 84, 22, 16, 17);
      b.ellipse(46, 110, 7, 5, rgb(0xffd24a));
      b.ellipse(46, 110, 3, 2, rgb(0xc8a45a));
      break;
    default:
      break;
  }
}

void sewingTable(Brush& b) {
  // The table is laid without a setting, so the machine has the runner to itself. The machine is
  // put together from a base, an upright at the right, an arm reaching left and a needle under the
  // arm.
  tablePiece(b, true, true, kPaleWood, rgb(0xe05a7a), 0);
  b.box(18, 134, 30, 12, 8, kWhite);
  b.rect(40, 110, 8, 12, kWhite);
  b.rect(22, 110, 26, 6, kWhite);
  b.rect(28, 122, 2, 6, kSteel);
  b.ellipse(20, 112, 3, 3, rgb(0x3a5a9a));  // a spool
}

void designTable(Brush& b) {
  b.shadow(32, 184, 26, 5);
  legs(b, 10, 54, 130, kBase, kSteel);
  // The board is narrower at the back, 44 pixels against 52 at the front, which makes it look
  // tilted. It covers the upper 20 rows of the legs, and the dark strip below it gives it
  // thickness.
  b.polygon({{6, 150}, {58, 150}, {54, 104}, {10, 104}}, kWhite);
  b.polygon({{6, 150}, {58, 150}, {58, 153}, {6, 153}}, darkest(kWhite));
  b.rect(14, 110, 30, 26, rgb(0xbfe4ee));
  for (int k = 0; k < 4; ++k) b.hline(16, 114 + k * 6, 22, rgb(0x3a6a9a));
  b.rect(46, 120, 2, 24, rgb(0xc0392b));  // pencil
  // The lamp's foot ends at row 102, just behind the board's back edge at 104.
  lamp(b, 54, 88, rgb(0x2f7f86));
}

// --- event pieces ----------------------------------------------------------

// A free-standing exhibition panel; the two variants alternate along a run.
void exhibitPanel(Brush& b, int variant) {
  // The variant changes the colours of the frame and the picture; the shape is the same for both,
  // so panels in a run line up.
  const Color frameC = variant == 0 ? rgb(0x125f78) : rgb(0xb4563c);
  b.shadow(34, 184, 24, 5);
  for (int x : {14, 50}) {
    b.rect(x - 2, 150, 4, 34, kSteel);
    b.vline(x + 1, 150, 34, shade(kSteel, 0.7));
    b.rect(x - 6, 182, 12, 2, darkest(kSteel));
  }
  // The panel ends at row 151 and the posts start at 150, so it has to be painted over them.
  b.rect(6, 76, 52, 76, frameC);
  b.rect(54, 76, 4, 76, shade(frameC, 0.7));
  b.rect(9, 79, 45, 70, kWhite);
  b.hline(6, 76, 52, darkest(frameC));
  b.hline(6, 151, 52, darkest(frameC));
  // A picture over a few lines of caption.
  if (variant == 0)
    b.gradient(13, 84, 37, 30, rgb(0x8cc8e8), rgb(0x3a6a9a));
  else
    b.gradient(13, 84, 37, 30, rgb(0xf6c08a), rgb(0xa03a4a));
  // Four caption lines, the last cut to 22 pixels like the end of a paragraph.
  for (int k = 0; k < 4; ++k) b.hline(13, 122 + k * 6, k == 3 ? 22 : 37, rgb(0x8a8a9a));
}

void fabricTable(Brush& b) {
  tablePiece(b, true, true, kPaleWood, rgb(0x3a5a9a), 0);
  const Color bolts[] = {rgb(0xe05a7a), rgb(0xf6e2a8), rgb(0x5a8a3a)};
  // Bolts 12 wide at a step of 13 leave one pixel between them, at columns 10, 23 and 36.
  for (int k = 0; k < 3; ++k) b.box(10 + k * 13, 148, 12, 8, 12, bolts[k]);
  b.rect(46, 134, 10, 2, kSteel);  // shears
  b.ellipse(44, 135, 2.5, 2.5, kBlack);
}

void showTable(Brush& b, bool left) {
  // The left half carries the left end of the table and the right half the other, so the pair
  // forms one table with a different exhibit on each side.
  tablePiece(b, left, !left, kDarkWood, rgb(0xa02a3a), 0);
  const Color stone = rgb(0xd8d0c0), glaze = rgb(0x2f7f86);
  if (left) {  // a small bust on its plinth
    b.box(24, 148, 16, 10, 6, kWhite);
    b.ellipse(32, 130, 9, 4, shade(stone, 0.9));
    b.ellipse(32, 118, 6, 8, stone);
    b.ellipse(34, 119, 3, 6, shade(stone, 0.85));
  } else {  // a vase and its card
    b.polygon({{26, 148}, {38, 148}, {41, 132}, {35, 118}, {29, 118}, {23, 132}}, glaze);
    // Shares its right-hand outline with the vase polygon above, so the shaded part never sticks
    // out. A change to one of them needs the same points in the other.
    b.polygon({{34, 148}, {38, 148}, {41, 132}, {35, 118}, {33, 118}}, shade(glaze, 0.75));
    b.ellipse(32, 118, 4, 1.5, darkest(glaze));
    b.rect(44, 140, 10, 7, kWhite);
  }
}

// A rolling rail of hanging clothes; only its two ends carry uprights.
void clothesRail(Brush& b, bool leftEnd, bool rightEnd, int seed) {
  const Span s = spanOf(leftEnd, rightEnd, 6);
  pieceShadow(b, s);
  b.rect(s.x0, 180, s.w(), 3, kSteel);
  // A missing end is marked with -1 and skipped, so a middle piece has rails but no uprights.
  for (int x : {leftEnd ? s.x0 : -1, rightEnd ? s.x1 - 4 : -1}) {
    if (x < 0) continue;
    b.rect(x, 70, 4, 114, kSteel);
    b.vline(x + 3, 70, 114, shade(kSteel, 0.7));
    b.ellipse(x + 2, 184, 3, 2, kBlack);  // castor
  }
  b.rect(s.x0, 70, s.w(), 3, kSteel);
  b.hline(s.x0, 72, s.w(), darkest(kSteel));
  static const Color cloth[] = {rgb(0xc0392b), rgb(0x2f7f86), rgb(0xf6e2a8),
                                rgb(0x8a4a8a), rgb(0x3a5a9a), rgb(0xe0a030)};
  // Three garments share the space between the uprights. A middle piece gives each (62 - 2) / 3 =
  // 20 columns, an end piece 49 / 3, cut to 16. Each garment is painted 2 columns narrower than
  // its share, which keeps them apart.
  const int x0 = s.x0 + (leftEnd ? 7 : 2), x1 = s.x1 - (rightEnd ? 7 : 2), w = (x1 - x0) / 3;
  for (int k = 0; k < 3; ++k) {
    // The remainder keeps the index inside the six colours even if the hash came out at exactly 1.
    const Color c = cloth[static_cast<int>(hash01(k, seed, 9) * 6) % 6];
    // The length varies from 56 to about 85 rows, so the longest hem ends near row 169, above the
    // lower rail at 180.
    const int x = x0 + k * w, len = 56 + static_cast<int>(hash01(k, seed, 4) * 30);
    b.vline(x + w / 2, 73, 5, kBlack);  // hanger
    b.polygon({{x + 1.0, 84.0}, {x + w / 2.0, 78.0}, {x + w - 1.0, 84.0}}, c);
    b.rect(x + 1, 84, w - 2, len, c);
    b.rect(x + w - 4, 84, 3, len, shade(c, 0.75));
    b.hline(x + 1, 84 + len - 1, w - 2, darkest(c));
  }
}

// What each cell of an object sheet shows; cells without a painter stay clear.
using Painter = std::function<void(Brush&)>;

// Maps cell numbers of one sheet to painters; the same number means something different on another
// sheet. A sheet number other than 1 to 4 gives an empty map. Assigning a cell twice would keep
// the later painter without any warning.
std::map<int, Painter> paintersOf(int number) {
  std::map<int, Painter> p;
  if (number == 1) {
    const SeatStyle south[] = {{rgb(0xc0392b), kWood, 1},     {kPaleWood, kWood, 0},      {rgb(0x2f7f86), kDarkWood, 2},
                               {rgb(0xe0a030), kSteel, 3},    {rgb(0x3a5a9a), kBlack, 4}, {rgb(0x8a4a8a), kWood, 1},
                               {rgb(0x5a8a3a), kDarkWood, 2}, {rgb(0xd8904a), kSteel, 3}, {rgb(0x4a4e56), kBlack, 4},
                               {rgb(0xb4563c), kPaleWood, 0}};
    const SeatStyle north[] = {{rgb(0xc0392b), kWood, 1},  {kPaleWood, kWood, 0},      {rgb(0x2f7f86), kDarkWood, 2},
                               {rgb(0xe0a030), kSteel, 3}, {rgb(0x3a5a9a), kBlack, 4}, {rgb(0x8a4a8a), kWood, 1}};
    // Seats 929-948 in their order of facing, as the catalogue lists them.
    const int southCells[] = {0, 2, 4, 6, 8, 9, 12, 13, 16, 17};
    // Style k goes to cell k of the matching list, so the lists must keep their length and order:
    // the armchair at index 2 lands in cell 4 facing south and cell 5 facing north. The six north
    // styles repeat the first six south ones, and a new colour has to be changed in both.
    const int northCells[] = {1, 3, 5, 7, 18, 19};
    // The capture copies the style, because the painters run after this function has returned and
    // its arrays are gone.
    for (int k = 0; k < 10; ++k) p[southCells[k]] = [s = south[k]](Brush& b) { seatFacingSouth(b, s); };
    for (int k = 0; k < 6; ++k) p[northCells[k]] = [s = north[k]](Brush& b) { seatFacingNorth(b, s); };
    p[10] = [](Brush& b) { sofaBack(b, true, false, rgb(0x3a6a8a)); };
    p[11] = [](Brush& b) { sofaBack(b, false, true, rgb(0x3a6a8a)); };
    p[14] = [](Brush& b) { sofaBack(b, true, true, rgb(0x8a4a3a)); };
    p[15] = [](Brush& b) { sofaBack(b, true, true, rgb(0x5a7a4a)); };
    p[20] = [](Brush& b) { benchPiece(b, true, false, true, rgb(0x2f7f86)); };
    p[21] = [](Brush& b) { benchPiece(b, false, true, true, rgb(0x2f7f86)); };
    p[22] = [](Brush& b) { benchPiece(b, true, false, false, rgb(0x2f7f86)); };
    p[23] = [](Brush& b) { benchPiece(b, false, true, false, rgb(0x2f7f86)); };
    p[24] = [](Brush& b) { sideTable(b, false); };
    p[27] = [](Brush& b) { officeChairBack(b, rgb(0x3a5a9a)); };
    p[29] = [](Brush& b) { officeChairBack(b, rgb(0x4a4e56)); };
    // Cells 40, 50 and 41 are the left end, middle and right end of one table style; their colours
    // must agree for the joins to disappear.
    p[40] = [](Brush& b) { tablePiece(b, true, false, kWood, rgb(0xf4efe4), 1); };
    p[50] = [](Brush& b) {
      tablePiece(b, false, false, kWood, rgb(0xf4efe4), 1);
      // A candle in the middle of the table.
      b.rect(30, 118, 4, 14, rgb(0xf4efe4));
      // The flame is painted by day, and the glow on the other layer surrounds it at night. The
      // candle ends at row 131, just behind the plate.
      b.ellipse(32, 115, 2, 3.5, rgb(0xffc870));
      b.glowEllipse(32, 116, 14, 12, withAlpha(rgb(0xffc870), 230));
    };
    p[41] = [](Brush& b) { tablePiece(b, false, true, kWood, rgb(0xf4efe4), 1); };
    p[64] = pillar;
    p[65] = ropeBarrier;
    p[60] = [](Brush& b) { exhibitPanel(b, 0); };
    p[61] = [](Brush& b) { exhibitPanel(b, 1); };
    p[78] = [](Brush& b) { fridge(b, false); };
    p[79] = [](Brush& b) { fridge(b, true); };
  } else if (number == 2) {
    p[0] = [](Brush& b) { deskPiece(b, true, false, kWood, 1); };
    p[1] = [](Brush& b) { deskPiece(b, false, true, kWood, 3); };
    p[2] = [](Brush& b) { deskPiece(b, true, false, kDarkWood, 4); };
    p[3] = [](Brush& b) { deskPiece(b, false, true, kDarkWood, 2); };
    p[4] = [](Brush& b) { sideTable(b, false); };
    p[5] = [](Brush& b) { sideTable(b, true); };
    p[6] = [](Brush& b) { carrelPiece(b, true, false); };
    p[7] = [](Brush& b) { carrelPiece(b, false, true); };
    p[8] = [](Brush& b) { counterFront(b, rgb(0x2f7f86), kPaleWood); };
    p[9] = [](Brush& b) { counterSide(b, rgb(0x2f7f86), kPaleWood); };
    p[10] = [](Brush& b) { workDesk(b, kPaleWood); };
    p[11] = serviceCounter;
    p[12] = [](Brush& b) { computer(b, true); };
    p[13] = [](Brush& b) { computer(b, false); };
    p[14] = easel;
    p[18] = [](Brush& b) { noticeBoard(b, true); };
    p[19] = [](Brush& b) { noticeBoard(b, false); };
    // Captured by value in the painters, which outlive this local.
    const UnitStyle small{rgb(0xf0ece2), rgb(0x8a8e96)};
    p[21] = [small](Brush& b) { kitchenUnit(b, small, 4, true, true); };
    p[22] = [small](Brush& b) { kitchenUnit(b, small, 2, true, true); };
    p[24] = [](Brush& b) { basin(b, true); };
    for (int o = 30; o <= 33; ++o) p[o] = [](Brush& b) { basin(b, false); };
    p[38] = exerciseMat;
    p[39] = [](Brush& b) { punchBag(b, rgb(0xc0392b)); };
    p[40] = [](Brush& b) { punchBag(b, rgb(0x3a3e46)); };
    p[41] = [](Brush& b) { punchBag(b, rgb(0x3a5a9a)); };
    p[42] = [](Brush& b) { treadmill(b, false); };
    p[43] = [](Brush& b) { treadmill(b, true); };
    p[44] = exerciseBike;
    p[57] = trashBin;
    p[59] = mushroomTray;
    p[78] = catalogueStand;
  } else if (number == 3) {
    // Three sets, told apart by the screen top: cells 0 and 1 at 112, cells 2 to 5 at 100, and
    // cells 6 to 9 at 80. In the two wider sets the end pieces carry speakers and the two middle
    // ones the screen. The last argument varies the strips from cell to cell.
    p[0] = [](Brush& b) { tvPiece(b, true, false, 112, true, 1); };
    p[1] = [](Brush& b) { tvPiece(b, false, true, 112, true, 2); };
    p[2] = [](Brush& b) { tvPiece(b, true, false, 100, false, 3); };
    p[3] = [](Brush& b) { tvPiece(b, false, false, 100, true, 4); };
    p[4] = [](Brush& b) { tvPiece(b, false, false, 100, true, 5); };
    p[5] = [](Brush& b) { tvPiece(b, false, true, 100, false, 6); };
    p[6] = [](Brush& b) { tvPiece(b, true, false, 80, false, 7); };
    p[7] = [](Brush& b) { tvPiece(b, false, false, 80, true, 8); };
    p[8] = [](Brush& b) { tvPiece(b, false, false, 80, true, 9); };
    p[9] = [](Brush& b) { tvPiece(b, false, true, 80, false, 10); };
    // Cell 13 is a whole bed, 14 and 15 are head and foot of a longer one, and 16 to 19 are the
    // four quarters of a double bed, head pieces first.
    p[13] = [](Brush& b) { bedPart(b, true, true, true, true, rgb(0x3a6a9a)); };
    p[14] = [](Brush& b) { bedPart(b, true, false, true, true, rgb(0x5a8a3a)); };
    p[15] = [](Brush& b) { bedPart(b, false, true, true, true, rgb(0x5a8a3a)); };
    p[16] = [](Brush& b) { bedPart(b, true, false, true, false, rgb(0xa03a4a)); };
    p[17] = [](Brush& b) { bedPart(b, true, false, false, true, rgb(0xa03a4a)); };
    p[18] = [](Brush& b) { bedPart(b, false, true, true, false, rgb(0xa03a4a)); };
    p[19] = [](Brush& b) { bedPart(b, false, true, false, true, rgb(0xa03a4a)); };
    p[22] = bunkBed;
    p[25] = [](Brush& b) { dresser(b, kWood, false); };
    p[26] = [](Brush& b) { dresser(b, kPaleWood, false); };
    p[27] = [](Brush& b) { dresser(b, kWhite, false); };
    p[28] = [](Brush& b) { dresser(b, kDarkWood, true); };
    p[29] = massageBed;
    const UnitStyle fitted{rgb(0xf0ece2), rgb(0x8a8e96)}, island{rgb(0x2f7f86), rgb(0xe4dccb)};
    // Cell 32 stands alone. Cells 33 to 35 form a run of three, 36 to 41 a run of six and 42 to 44
    // another of three; the end flags of a cell have to change if it moves within its run.
    p[32] = [fitted](Brush& b) { kitchenUnit(b, fitted, 3, true, true); };
    p[33] = [fitted](Brush& b) { kitchenUnit(b, fitted, 0, true, false); };
    p[34] = [fitted](Brush& b) { kitchenUnit(b, fitted, 3, false, false); };
    p[35] = [fitted](Brush& b) { kitchenUnit(b, fitted, 1, false, true); };
    p[36] = [island](Brush& b) { kitchenUnit(b, island, 0, true, false); };
    p[37] = [island](Brush& b) { kitchenUnit(b, island, 1, false, false); };
    p[38] = [island](Brush& b) { kitchenUnit(b, island, 4, false, false); };
    p[39] = [island](Brush& b) { kitchenUnit(b, island, 0, false, false); };
    p[40] = [island](Brush& b) { kitchenUnit(b, island, 1, false, false); };
    p[41] = [island](Brush& b) { kitchenUnit(b, island, 0, false, true); };
    p[42] = [island](Brush& b) { kitchenUnit(b, island, 2, true, false); };
    p[43] = [island](Brush& b) { kitchenUnit(b, island, 4, false, false); };
    p[44] = [island](Brush& b) { kitchenUnit(b, island, 3, false, true); };
    p[50] = shower;
    p[51] = [](Brush& b) { bathPiece(b, true, false); };
    p[52] = [](Brush& b) { bathPiece(b, false, false); };
    p[53] = [](Brush& b) { bathPiece(b, false, false); };
    p[54] = [](Brush& b) { bathPiece(b, false, true); };
    for (int k = 0; k < 4; ++k) p[55 + k] = [k](Brush& b) { gardenBed(b, k); };
    p[60] = [](Brush& b) { shopCounter(b, rgb(0x125f78), 1); };
    p[65] = [](Brush& b) { shopCounter(b, rgb(0xb4563c), 2); };
  } else if (number == 4) {
    p[0] = [](Brush& b) { workDesk(b, rgb(0x8a8e96)); };
    p[4] = sewingTable;
    p[5] = fabricTable;
    p[7] = designTable;
    p[10] = [](Brush& b) { tablePiece(b, true, false, kDarkWood, rgb(0x5a7a8a), 2); };
    p[11] = [](Brush& b) { tablePiece(b, false, true, kDarkWood, rgb(0x5a7a8a), 2); };
    p[20] = [](Brush& b) { shopCounter(b, rgb(0x2f7f86), 5); };
    p[22] = [](Brush& b) { shopCounter(b, rgb(0x8a4a8a), 4); };
    p[26] = [](Brush& b) { shopCounter(b, rgb(0x3a6a4a), 3); };
    p[28] = [](Brush& b) { showTable(b, true); };
    p[29] = [](Brush& b) { showTable(b, false); };
    // A run of six cells: the first and last carry the uprights, and k also seeds the clothes, so
    // the cells differ. Capturing k by value matters, since the loop variable is gone when the
    // painter runs.
    for (int k = 0; k < 6; ++k) p[35 + k] = [k](Brush& b) { clothesRail(b, k == 0, k == 5, k); };
  }
  return p;
}

}  // namespace

// Cells lie 16 to a row: cell 50 is column 2 of row 3, so its corner is at 128, 576. The brush
// clips to its cell, not to the sheet, so the sheet must be large enough; cell 79 on sheet 1 needs
// 1024 by 960 pixels.
void paintObjects(Sheet& sheet, int number) {
  for (const auto& [o, paint] : paintersOf(number)) {
    Brush b(sheet, (o % 16) * 64, (o / 16) * 192, 64, 192);
    paint(b);
  }
  // These calls come after the loop and work on the same sheet, so whatever they paint lands on
  // top of the cells painted above.
  paintInteriorShops(sheet, number);
  paintInteriorClubs(sheet, number);
  paintInteriorOffices(sheet, number);
  paintInteriorHomes(sheet, number);
}

}  // namespace indoor
