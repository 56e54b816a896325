// The journal's pictures: the document pages, the news advert and the ten
// vouchers, and the 28 help pictures. Flat shapes lit from the upper left on
// the game's paper and teal, with a word drawn where a picture needs one.
#include "artgen/JournalArt.h"

#include <cmath>
#include <string>

#include "artgen/Draw.h"
#include "artgen/Sheets.h"
#include "platform/text/TextField.h"

namespace journalart {

namespace {

using art::Vec;

// Colours here are 0xAARRGGBB with opacity in the top byte, so kShadow's 0x40 (64 of 255) is black
// at about a quarter strength. The item table's colours are plain 0xRRGGBB, so one copied from
// there needs 0xff put in front to be opaque.
constexpr std::uint32_t kPaper = 0xfff4efe4, kPaperDark = 0xffe6dcc8, kTeal = 0xff125f78, kTealLight = 0xff2f7f86,
                        kInk = 0xff1e2a3a, kShadow = 0x40000000, kRed = 0xffc0503a, kGold = 0xffe0a030,
                        kGreen = 0xff5e9a3a, kBlue = 0xff4c84c4, kWhite = 0xffffffff;
// Side of one help picture's cell in pixels. A 1000-pixel sheet therefore holds 5 x 5 cells, and
// painters work in offsets of 0 to 200 from their cell's corner.
constexpr int kCell = 200;

// Draws one line of words through a throwaway TextField. The box starts at (x, y), is w wide and
// twice the font size tall, and the alignment works inside it: with Center, x is still the left
// edge of the box, not the middle of the word. Fractions of x and y are cut off, not rounded.
void text(sv::Picture& pic, double x, double y, int w, const std::string& words, int size, std::uint32_t color,
          bool bold = true, sv::TextAlign align = sv::TextAlign::Center) {
  sv::TextField field;
  field.width = w;
  field.height = size * 2;
  sv::TextStyle style;
  style.size = size;
  style.color = color;
  style.bold = bold;
  style.align = align;
  field.setStyle(style);
  field.setText(words);
  field.render(pic, static_cast<int>(x), static_cast<int>(y), sv::ColorTransform{}, 1.0f);
}

// A key cap with its word, as on the keyboard.
void keyCap(sv::Picture& pic, double x, double y, double w, const std::string& label) {
  // Layers go from back to front: shadow, darker key body, lighter face. The face starts 2 pixels
  // below the body's top but ends 6 above its bottom (2 + 38 = 40 of 46), and that thicker lower
  // edge makes the key look raised.
  art::fillRoundRect(pic, x + 3, y + 4, w, 46, 9, kShadow);
  art::fillRoundRect(pic, x, y, w, 46, 9, 0xffd8ccb4);
  art::fillRoundRect(pic, x + 3, y + 2, w - 6, 38, 7, kPaper);
  text(pic, x, y + 9, static_cast<int>(w), label, 18, kInk);
}

// `s` is the grid pitch, not the drawn size. The square is 2 pixels smaller, so tiles placed `s`
// apart show a thin seam between them.
void tile(sv::Picture& pic, double x, double y, double s, std::uint32_t c) {
  art::fillRoundRect(pic, x, y, s - 2, s - 2, 3, c);
}

// The card every help picture sits on.
void card(sv::Picture& pic, double ox, double oy) {
  // The shadow ends at 8 + 188 = 196 across and 10 + 186 = 196 down, which keeps the card inside
  // its 200-pixel cell and off its neighbours.
  art::fillRoundRect(pic, ox + 8, oy + 10, 188, 186, 16, kShadow);
  art::fillRoundRect(pic, ox + 4, oy + 4, 188, 186, 16, kPaperDark);
  art::fillRoundRect(pic, ox + 8, oy + 8, 180, 178, 13, kPaper);
}

// (cx, cy) is the centre of the head, not of the body: the drawing runs from cy - 14 at the hair
// to cy + 50 at the hem. The shirt goes on before the head because the two overlap by 2 pixels at
// the neck.
void figure(sv::Picture& pic, double cx, double cy, std::uint32_t shirt) {
  art::fillCircle(pic, cx + 2, cy + 3, 13, kShadow);
  art::fillRoundRect(pic, cx - 14, cy + 10, 28, 40, 10, shirt);
  art::fillCircle(pic, cx, cy, 12, 0xffe8b890);
  art::fillRoundRect(pic, cx - 12, cy - 14, 24, 10, 5, 0xff5a3a28);
}

// `full` is the filled share, from 0 to 1: 0.55 of a 140-pixel bar fills 77. It is not clamped, so
// a larger value would run past the end of the track.
void bar(sv::Picture& pic, double x, double y, double w, double full, std::uint32_t c) {
  art::fillRoundRect(pic, x, y, w, 14, 7, 0xffd8ccb4);
  art::fillRoundRect(pic, x, y, w * full, 14, 7, c);
}

// The face is 4 pixels smaller in radius than the rim and sits one pixel up and left, so the rim
// shows 3 pixels on the left and 5 on the right, as if lit from the upper left. `r` has to be more
// than 4 for a face to remain.
void coin(sv::Picture& pic, double cx, double cy, double r) {
  art::fillCircle(pic, cx + 2, cy + 2, r, kShadow);
  art::fillCircle(pic, cx, cy, r, 0xffb8862a);
  art::fillCircle(pic, cx - 1, cy - 1, r - 4, kGold);
}

// Everything but the 8-pixel eaves scales with `w`. The roof takes 0.45 w and the walls 0.6 w, so
// the house is 1.05 w tall: about 101 pixels for w = 96. The door starts at 0.7 w and is 0.35 w
// high, which lands it exactly on the foot of the wall.
void house(sv::Picture& pic, double x, double y, double w, std::uint32_t wall) {
  art::fillPolygon(pic, {{x - 8, y + w * 0.45}, {x + w / 2, y}, {x + w + 8, y + w * 0.45}}, kRed);
  art::fillRoundRect(pic, x, y + w * 0.45, w, w * 0.6, 2, wall);
  art::fillRoundRect(pic, x + w * 0.4, y + w * 0.7, w * 0.22, w * 0.35, 2, 0xff7a4a2a);
  art::fillRoundRect(pic, x + w * 0.1, y + w * 0.58, w * 0.2, w * 0.16, 2, 0xffbfe0ea);
  art::fillRoundRect(pic, x + w * 0.7, y + w * 0.58, w * 0.2, w * 0.16, 2, 0xffbfe0ea);
}

// The tail hangs 18 pixels below y + h, so callers have to leave that room under the bubble. Only
// the bubble casts a shadow, not its tail.
void speech(sv::Picture& pic, double x, double y, double w, double h, std::uint32_t c, bool tailLeft) {
  art::fillRoundRect(pic, x + 3, y + 4, w, h, 14, kShadow);
  art::fillRoundRect(pic, x, y, w, h, 14, c);
  // Both tails start 2 pixels inside the bubble so that no gap shows where they join. The right
  // one mirrors the left, each with its tip 8 pixels in from its own side.
  if (tailLeft)
    art::fillPolygon(pic, {{x + 18, y + h - 2}, {x + 8, y + h + 18}, {x + 38, y + h - 2}}, c);
  else
    art::fillPolygon(pic, {{x + w - 38, y + h - 2}, {x + w - 8, y + h + 18}, {x + w - 18, y + h - 2}}, c);
}

// --- The 28 help pictures, in page order ---

void walking(sv::Picture& p, double ox, double oy) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) tile(p, ox + 28 + c * 36, oy + 40 + r * 36, 36, (r + c) % 2 ? 0xffcfd9b4 : 0xffc4cfa8);
  // Lightens the tile in column 3, row 1. The offsets repeat the grid's origin and pitch, and 34
  // is the drawn size of a 36-pitch tile, so a change to the grid has to be made here too.
  art::fillRoundRect(p, ox + 28 + 3 * 36, oy + 40 + 36, 34, 34, 4, 0x66ffffff);
  // The dots climb from (64, 112) to (120, 88), towards the lightened tile. The figure is drawn
  // afterwards and its head hides most of the first dot, so the trail seems to start from it.
  for (int i = 0; i < 3; ++i) art::fillCircle(p, ox + 64 + i * 28, oy + 112 - i * 12, 5, 0x88125f78);
  figure(p, ox + 64, oy + 120, kTealLight);
  art::fillPolygon(p,
                   {{ox + 150, ox * 0 + oy + 70},
                    {ox + 150, oy + 100},
                    {ox + 158, oy + 92},
                    {ox + 166, oy + 106},
                    {ox + 171, oy + 103},
                    {ox + 163, oy + 89},
                    {ox + 173, oy + 88}},
                   kInk);
}

void cursorPic(sv::Picture& p, double ox, double oy) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) tile(p, ox + 46 + c * 36, oy + 30 + r * 36, 36, 0xffcfc4a8);
  // This block covers the middle tile of the grid exactly: 46 + 36 = 82 across and 30 + 36 = 66
  // down.
  art::fillRoundRect(p, ox + 82, oy + 66, 34, 34, 4, 0xff8a6a42);
  art::fillRoundRect(p, ox + 86, oy + 70, 26, 12, 3, 0xffb08a5a);
  // Four dots a quarter turn apart around (99, 83), the middle of that block. The radius of 26 is
  // more than the block's half-width of 17, so they fall on the four neighbouring tiles.
  for (int i = 0; i < 4; ++i) {
    const double a = i * 3.14159 / 2;
    art::fillCircle(p, ox + 99 + 26 * std::cos(a), oy + 83 + 26 * std::sin(a), 4, kRed);
  }
  art::fillRoundRect(p, ox + 20, oy + 150, 160, 24, 6, kTeal);
  art::fillRoundRect(p, ox + 30, oy + 158, 110, 8, 4, 0xccffffff);
}

void doing(sv::Picture& p, double ox, double oy) {
  keyCap(p, ox + 36, oy + 40, 128, "Enter");
  art::fillPolygon(p,
                   {{ox + 80, oy + 110},
                    {ox + 80, oy + 160},
                    {ox + 92, oy + 148},
                    {ox + 104, oy + 172},
                    {ox + 112, oy + 168},
                    {ox + 100, oy + 144},
                    {ox + 116, oy + 142}},
                   kInk);
  text(p, ox + 110, oy + 120, 80, "or", 16, kTeal, false, sv::TextAlign::Left);
  // A ring is made by painting a paper-coloured disc over a teal one. Nothing is cut out, so it
  // looks right only on the card's kPaper face.
  art::fillCircle(p, ox + 150, oy + 150, 16, kTealLight);
  art::fillCircle(p, ox + 150, oy + 150, 6, kPaper);
}

void leaving(sv::Picture& p, double ox, double oy) {
  art::fillRoundRect(p, ox + 20, oy + 40, 160, 120, 6, 0xffc4cfa8);
  art::fillRoundRect(p, ox + 20, oy + 88, 160, 26, 0, 0xff8a8f96);
  // The dashes sit on the road's centre line: 88 + 13 = 101, which is also 99 + 2. The arrow
  // painted next points along the same line and covers the last two.
  for (int i = 0; i < 5; ++i) art::fillRoundRect(p, ox + 30 + i * 32, oy + 99, 16, 4, 2, 0xfff4efe4);
  art::fillPolygon(p,
                   {{ox + 150, oy + 80},
                    {ox + 182, oy + 101},
                    {ox + 150, oy + 122},
                    {ox + 150, oy + 110},
                    {ox + 124, oy + 110},
                    {ox + 124, oy + 92},
                    {ox + 150, oy + 92}},
                   kRed);
  art::fillRoundRect(p, ox + 40, oy + 44, 40, 40, 3, 0xffe9dfcc);
  art::fillRoundRect(p, ox + 52, oy + 60, 16, 24, 2, 0xff7a4a2a);
}

void clockPic(sv::Picture& p, double ox, double oy) {
  art::fillCircle(p, ox + 104, oy + 102, 64, kShadow);
  art::fillCircle(p, ox + 100, oy + 98, 64, kTeal);
  art::fillCircle(p, ox + 100, oy + 98, 56, kPaper);
  // Sine for x and minus cosine for y put mark 0 at the top and run clockwise, since y grows
  // downwards. Every third mark is larger: i = 3 lands at (146, 98), the three o'clock place.
  for (int i = 0; i < 12; ++i) {
    const double a = i * 3.14159 / 6;
    art::fillCircle(p, ox + 100 + 46 * std::sin(a), oy + 98 - 46 * std::cos(a), i % 3 ? 2.5 : 4.5, kInk);
  }
  // Both hands are thin triangles with their base at the centre, one pointing straight up and one
  // a little past three. The red hub comes last to hide where they meet.
  art::fillPolygon(p, {{ox + 97, oy + 98}, {ox + 100, oy + 60}, {ox + 103, oy + 98}}, kInk);
  art::fillPolygon(p, {{ox + 100, oy + 95}, {ox + 132, oy + 108}, {ox + 100, oy + 101}}, kInk);
  art::fillCircle(p, ox + 100, oy + 98, 5, kRed);
}

void needs(sv::Picture& p, double ox, double oy) {
  // `colours` and `fill` are read by the same index, and the loop runs a fixed five times, so a
  // bar added or removed means changing both arrays and the count. At a pitch of 28 the last bar
  // ends at 36 + 112 + 14 = 162.
  const std::uint32_t colours[] = {0xffe0a030, 0xffd2693a, 0xffc23e3e, 0xff4c84c4, 0xff2f9e96};
  const double fill[] = {0.8, 0.55, 0.9, 0.4, 0.7};
  for (int i = 0; i < 5; ++i) bar(p, ox + 30, oy + 36 + i * 28, 140, fill[i], colours[i]);
}

void statusLine(sv::Picture& p, double ox, double oy) {
  art::fillRoundRect(p, ox + 20, oy + 40, 160, 80, 8, 0xff6a9a8a);
  figure(p, ox + 100, oy + 62, kTealLight);
  art::fillRoundRect(p, ox + 14, oy + 132, 172, 36, 8, kTeal);
  art::fillRoundRect(p, ox + 26, oy + 142, 120, 7, 3, 0xddffffff);
  art::fillRoundRect(p, ox + 26, oy + 154, 80, 7, 3, 0x99ffffff);
}

void stopping(sv::Picture& p, double ox, double oy) {
  keyCap(p, ox + 26, oy + 50, 148, "Space");
  art::fillCircle(p, ox + 102, oy + 142, 30, kShadow);
  art::fillCircle(p, ox + 100, oy + 140, 30, kRed);
  // The 24-pixel square is centred on the disc: 88 + 12 = 100 and 128 + 12 = 140.
  art::fillRoundRect(p, ox + 88, oy + 128, 24, 24, 3, kWhite);
}

void energy(sv::Picture& p, double ox, double oy) {
  art::fillRoundRect(p, ox + 26, oy + 100, 150, 50, 8, 0xff7a4a2a);
  // Painted after the frame and before the pillow, because all three overlap: the blue covers the
  // top of the brown, and the white lies over the blue.
  art::fillRoundRect(p, ox + 30, oy + 90, 142, 34, 10, kBlue);
  art::fillRoundRect(p, ox + 34, oy + 82, 40, 24, 10, kWhite);
  art::fillRoundRect(p, ox + 26, oy + 140, 10, 26, 3, 0xff5a3a20);
  art::fillRoundRect(p, ox + 166, oy + 140, 10, 26, 3, 0xff5a3a20);
  text(p, ox + 100, oy + 26, 80, "Z", 30, kTeal);
  text(p, ox + 124, oy + 50, 60, "z", 22, kTeal);
}

void fullness(sv::Picture& p, double ox, double oy) {
  art::fillCircle(p, ox + 104, oy + 106, 62, kShadow);
  art::fillCircle(p, ox + 100, oy + 102, 62, kWhite);
  art::fillCircle(p, ox + 100, oy + 102, 46, 0xffe9dfcc);
  art::fillCircle(p, ox + 86, oy + 96, 18, 0xffc2503e);
  art::fillCircle(p, ox + 114, oy + 108, 16, kGreen);
  art::fillCircle(p, ox + 98, oy + 120, 12, kGold);
  art::fillRoundRect(p, ox + 170, oy + 50, 8, 110, 4, 0xff9aa0a6);
}

void hygiene(sv::Picture& p, double ox, double oy) {
  art::fillRoundRect(p, ox + 60, oy + 30, 80, 18, 8, 0xff9aa0a6);
  // Seven columns 11 apart and three rows 26 apart, with odd columns 12 lower so that the drops do
  // not line up. The last column ends at 66 + 66 + 4 = 136, inside the shower head's right edge at
  // 140.
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 3; ++j)
      art::fillRoundRect(p, ox + 66 + i * 11, oy + 60 + j * 26 + (i % 2) * 12, 4, 14, 2, 0xcc4c84c4);
  // Only the first entry spells out std::pair. That one gives the list its element type, and the
  // bare braces after it convert to it; without it the compiler could not deduce a type for the
  // loop.
  for (const auto& b : {std::pair{60.0, 150.0}, {90.0, 140.0}, {128.0, 152.0}, {110.0, 166.0}}) {
    art::fillCircle(p, ox + b.first, oy + b.second, 14, 0x88bfe0ea);
    art::fillCircle(p, ox + b.first - 4, oy + b.second - 4, 4, 0xccffffff);
  }
}

void health(sv::Picture& p, double ox, double oy) {
  // i % 3 staggers the drops over three heights, starting at 24, 36 and 48. The fifth drop (i = 4)
  // ends at 50, just above the umbrella's peak at 52.
  for (int i = 0; i < 9; ++i) art::fillRoundRect(p, ox + 30 + i * 17, oy + 24 + (i % 3) * 12, 3, 14, 1.5, 0x994c84c4);
  art::fillPolygon(p, {{ox + 36, oy + 104}, {ox + 100, oy + 52}, {ox + 164, oy + 104}}, kRed);
  art::fillRoundRect(p, ox + 98, oy + 100, 5, 60, 2, kInk);
  art::fillRoundRect(p, ox + 86, oy + 156, 17, 5, 2, kInk);
  art::fillRoundRect(p, ox + 140, oy + 130, 36, 36, 6, kWhite);
  art::fillRoundRect(p, ox + 153, oy + 136, 10, 24, 2, kRed);
  art::fillRoundRect(p, ox + 146, oy + 143, 24, 10, 2, kRed);
}

void cash(sv::Picture& p, double ox, double oy) {
  // Each note lies 6 pixels right of and 14 below the one before and is painted over it, so the
  // last is on top. The disc stays at the middle of its note: 26 + 60 = 86 and 40 + 30 = 70.
  for (int i = 0; i < 3; ++i) {
    art::fillRoundRect(p, ox + 26 + i * 6, oy + 40 + i * 14, 120, 60, 6, 0xff3a7a4a);
    art::fillRoundRect(p, ox + 32 + i * 6, oy + 46 + i * 14, 108, 48, 4, 0xff6aaa6a);
    art::fillCircle(p, ox + 86 + i * 6, oy + 70 + i * 14, 14, 0xff3a7a4a);
  }
  coin(p, ox + 146, oy + 140, 22);
  coin(p, ox + 118, oy + 158, 18);
}

void partTime(sv::Picture& p, double ox, double oy) {
  figure(p, ox + 80, oy + 60, kWhite);
  art::fillRoundRect(p, ox + 68, oy + 84, 24, 28, 4, kRed);
  art::fillPolygon(p, {{ox + 110, oy + 104}, {ox + 176, oy + 104}, {ox + 170, oy + 112}, {ox + 116, oy + 112}},
                   0xff9aa0a6);
  // Both discs reach down to 106 (94 + 12 and 96 + 10), 2 pixels past the tray's top edge at 104,
  // so they rest on it without a gap.
  art::fillCircle(p, ox + 132, oy + 94, 12, 0xffd2693a);
  art::fillCircle(p, ox + 154, oy + 96, 10, kGold);
  art::fillRoundRect(p, ox + 36, oy + 150, 130, 22, 6, kTeal);
  text(p, ox + 36, oy + 151, 130, "SHIFT 6 PM", 14, kWhite);
}

void career(sv::Picture& p, double ox, double oy) {
  art::fillRoundRect(p, ox + 44, oy + 70, 120, 86, 10, kShadow);
  art::fillRoundRect(p, ox + 40, oy + 66, 120, 86, 10, 0xff6a4a2a);
  art::fillRoundRect(p, ox + 80, oy + 48, 40, 24, 6, 0xff4a3220);
  // The opening of the handle is a paper-coloured patch, not a hole, so it relies on the card
  // behind being kPaper.
  art::fillRoundRect(p, ox + 86, oy + 54, 28, 14, 4, kPaper);
  art::fillRoundRect(p, ox + 40, oy + 100, 120, 6, 0, 0xff4a3220);
  art::fillRoundRect(p, ox + 92, oy + 96, 16, 14, 3, kGold);
}

void trade(sv::Picture& p, double ox, double oy) {
  art::fillRoundRect(p, ox + 26, oy + 30, 4, 130, 2, kInk);
  art::fillRoundRect(p, ox + 26, oy + 156, 150, 4, 2, kInk);
  // Heights measured down from the cell's top, so smaller numbers are higher and the line climbs
  // from 140 to 50 with two dips. Seven points make six segments, which is why the loop stops at 6
  // and reads pts[i + 1].
  const double pts[] = {140, 120, 128, 96, 104, 70, 50};
  for (int i = 0; i < 6; ++i) {
    const double x1 = ox + 36 + i * 24, y1 = oy + pts[i], x2 = ox + 36 + (i + 1) * 24, y2 = oy + pts[i + 1];
    // (nx, ny) is the segment's perpendicular scaled to 3 pixels; adding it on one side and
    // subtracting it on the other gives a band 6 wide. For the first segment dx = 24, dy = -20 and
    // len is about 31.2, so the offset is about (1.9, 2.3). `len` cannot be zero because dx is 24
    // each time.
    const double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy), nx = -dy / len * 3, ny = dx / len * 3;
    art::fillPolygon(p, {{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}}, kGreen);
  }
  art::fillPolygon(p, {{ox + 120, oy + 150}, {ox + 132, oy + 126}, {ox + 176, oy + 126}, {ox + 188, oy + 150}},
                   0xffb8862a);
  art::fillPolygon(p, {{ox + 126, oy + 146}, {ox + 136, oy + 130}, {ox + 172, oy + 130}, {ox + 182, oy + 146}}, kGold);
}

void renting(sv::Picture& p, double ox, double oy) {
  house(p, ox + 40, oy + 30, 96, 0xffe9dfcc);
  art::fillCircle(p, ox + 150, oy + 140, 14, kGold);
  art::fillCircle(p, ox + 150, oy + 140, 6, kPaper);
  art::fillRoundRect(p, ox + 160, oy + 136, 26, 8, 2, kGold);
  art::fillRoundRect(p, ox + 178, oy + 144, 6, 8, 1, kGold);
}

void furniture(sv::Picture& p, double ox, double oy) {
  art::fillRoundRect(p, ox + 30, oy + 70, 140, 40, 14, 0xff9a5a6a);
  art::fillRoundRect(p, ox + 22, oy + 96, 156, 44, 12, 0xffb06a7a);
  // The arms go over the seat's ends, so they have to follow it. The legs, drawn last, start at
  // 144, 2 pixels above the arms' lower edge at 146, and so leave no gap.
  art::fillRoundRect(p, ox + 22, oy + 90, 26, 56, 10, 0xff9a5a6a);
  art::fillRoundRect(p, ox + 152, oy + 90, 26, 56, 10, 0xff9a5a6a);
  art::fillRoundRect(p, ox + 34, oy + 144, 8, 18, 2, 0xff5a3a20);
  art::fillRoundRect(p, ox + 158, oy + 144, 8, 18, 2, 0xff5a3a20);
}

void fridge(sv::Picture& p, double ox, double oy) {
  art::fillRoundRect(p, ox + 64, oy + 26, 76, 150, 10, kShadow);
  art::fillRoundRect(p, ox + 60, oy + 22, 76, 150, 10, 0xffdfe6ea);
  art::fillRoundRect(p, ox + 60, oy + 74, 76, 4, 0, 0xff9aa0a6);
  art::fillRoundRect(p, ox + 122, oy + 40, 5, 22, 2, 0xff9aa0a6);
  art::fillRoundRect(p, ox + 122, oy + 90, 5, 30, 2, 0xff9aa0a6);
  art::fillCircle(p, ox + 80, oy + 44, 7, kRed);
  art::fillRoundRect(p, ox + 92, oy + 36, 12, 12, 2, kGold);
}

void stove(sv::Picture& p, double ox, double oy) {
  art::fillRoundRect(p, ox + 30, oy + 100, 140, 70, 6, 0xff4a4f56);
  art::fillRoundRect(p, ox + 30, oy + 92, 140, 14, 4, 0xff6a7078);
  for (int i = 0; i < 3; ++i) art::fillCircle(p, ox + 60 + i * 40, oy + 132, 6, 0xffc0c4c8);
  art::fillPolygon(p, {{ox + 66, oy + 90}, {ox + 72, oy + 62}, {ox + 128, oy + 62}, {ox + 134, oy + 90}}, 0xff3a3f46);
  art::fillRoundRect(p, ox + 132, oy + 68, 44, 8, 4, 0xff3a3f46);
  // The middle wisp is 8 pixels lower than the outer two and ends at 60, just above the pan's top
  // at 62.
  for (int i = 0; i < 3; ++i) art::fillRoundRect(p, ox + 80 + i * 16, oy + 26 + (i % 2) * 8, 6, 26, 3, 0x66ffffff);
}

void talking(sv::Picture& p, double ox, double oy) {
  // The tail's tip reaches 28 + 60 + 18 = 106, level with the top of the second bubble. They do
  // not touch because the tail stays left of x = 56 and the other bubble starts at 64.
  speech(p, ox + 18, oy + 28, 110, 60, kTealLight, true);
  for (int i = 0; i < 3; ++i) art::fillCircle(p, ox + 50 + i * 24, oy + 58, 6, kWhite);
  speech(p, ox + 64, oy + 106, 110, 56, 0xffe0d4bc, false);
  art::fillRoundRect(p, ox + 78, oy + 122, 80, 7, 3, kInk);
  art::fillRoundRect(p, ox + 78, oy + 138, 54, 7, 3, kInk);
}

void friendship(sv::Picture& p, double ox, double oy) {
  art::fillCircle(p, ox + 78, oy + 82, 34, kRed);
  art::fillCircle(p, ox + 122, oy + 82, 34, kRed);
  // The triangle's upper corners lie on the outer edges of the discs: 12 pixels below its centre,
  // a disc of radius 34 is about 31.8 wide to each side, and 78 - 31.8 is about 46. Moving or
  // resizing the discs means moving these corners as well.
  art::fillPolygon(p, {{ox + 46, oy + 94}, {ox + 100, oy + 160}, {ox + 154, oy + 94}}, kRed);
  art::fillCircle(p, ox + 70, oy + 72, 10, 0x66ffffff);
}

void stories(sv::Picture& p, double ox, double oy) {
  art::fillPolygon(p, {{ox + 24, oy + 54}, {ox + 100, oy + 66}, {ox + 100, oy + 166}, {ox + 24, oy + 154}}, 0xffe9dfcc);
  art::fillPolygon(p, {{ox + 176, oy + 54}, {ox + 100, oy + 66}, {ox + 100, oy + 166}, {ox + 176, oy + 154}}, kPaper);
  for (int i = 0; i < 5; ++i) {
    art::fillRoundRect(p, ox + 34, oy + 76 + i * 16, 56, 4, 2, 0x88125f78);
    art::fillRoundRect(p, ox + 110, oy + 76 + i * 16, 56, 4, 2, 0x88125f78);
  }
  // Covers the line at x = 100 where the two pages meet, so it comes after both.
  art::fillRoundRect(p, ox + 98, oy + 62, 4, 106, 2, kTeal);
  art::fillPolygon(
      p, {{ox + 140, oy + 50}, {ox + 152, oy + 50}, {ox + 152, oy + 96}, {ox + 146, oy + 88}, {ox + 140, oy + 96}},
      kRed);
}

void sideJobs(sv::Picture& p, double ox, double oy) {
  art::fillRoundRect(p, ox + 26, oy + 34, 148, 120, 6, 0xff8a6a42);
  art::fillRoundRect(p, ox + 32, oy + 40, 136, 108, 4, 0xffc8a87a);
  const std::uint32_t notes[] = {kPaper, 0xfff7e9a8, 0xffdff0e6, kPaper};
  for (int i = 0; i < 4; ++i) {
    // i % 2 picks the column and i / 2 the row, so note 3 lies at (104, 98) in the cell. `notes`
    // needs one colour for each pass of the loop.
    const double x = ox + 40 + (i % 2) * 64, y = oy + 48 + (i / 2) * 50;
    art::fillRoundRect(p, x, y, 56, 42, 2, notes[i]);
    art::fillCircle(p, x + 28, y + 4, 4, kRed);
    art::fillRoundRect(p, x + 8, y + 16, 40, 4, 2, 0x88125f78);
    art::fillRoundRect(p, x + 8, y + 26, 28, 4, 2, 0x88125f78);
  }
  art::fillRoundRect(p, ox + 92, oy + 154, 16, 26, 2, 0xff6a4a2a);
}

void mapPic(sv::Picture& p, double ox, double oy) {
  const std::uint32_t folds[] = {0xffcfe0b4, 0xffbcd4a0, 0xffcfe0b4};
  // A panel's right edge uses (i + 1) % 2, the same shift as the left edge of the next one, so the
  // folds join. The top corners run 48, 58, 48, 58 at x = 24, 76, 128 and 180.
  for (int i = 0; i < 3; ++i)
    art::fillPolygon(p,
                     {{ox + 24 + i * 52.0, oy + 48.0 + (i % 2) * 10},
                      {ox + 76 + i * 52.0, oy + 48.0 + ((i + 1) % 2) * 10},
                      {ox + 76 + i * 52.0, oy + 162.0 + ((i + 1) % 2) * 10},
                      {ox + 24 + i * 52.0, oy + 162.0 + (i % 2) * 10}},
                     folds[i]);
  art::fillRoundRect(p, ox + 30, oy + 110, 140, 8, 4, 0xff9aa0a6);
  art::fillRoundRect(p, ox + 96, oy + 56, 8, 110, 4, 0xff9aa0a6);
  art::fillCircle(p, ox + 128, oy + 78, 16, kRed);
  // Turns the disc above into a map pin. Its tip at y = 112 lands on the crossing road, which
  // spans 110 to 118.
  art::fillPolygon(p, {{ox + 114, oy + 84}, {ox + 128, oy + 112}, {ox + 142, oy + 84}}, kRed);
  art::fillCircle(p, ox + 128, oy + 78, 6, kPaper);
}

void hours(sv::Picture& p, double ox, double oy) {
  art::fillRoundRect(p, ox + 40, oy + 30, 90, 140, 6, 0xff7a4a2a);
  art::fillRoundRect(p, ox + 48, oy + 38, 74, 124, 4, 0xff9a6a3a);
  art::fillCircle(p, ox + 112, oy + 104, 5, kGold);
  // The sign hangs past the door's right edge at 130 and ends at 96, so the knob centred at 104
  // stays visible below it.
  art::fillRoundRect(p, ox + 86, oy + 54, 90, 46, 6, kShadow);
  art::fillRoundRect(p, ox + 82, oy + 50, 90, 46, 6, kTeal);
  text(p, ox + 82, oy + 53, 90, "OPEN", 16, kWhite);
  text(p, ox + 82, oy + 73, 90, "10-22", 14, kPaper, false);
}

void taxi(sv::Picture& p, double ox, double oy) {
  art::fillRoundRect(p, ox + 30, oy + 96, 144, 46, 12, kShadow);
  art::fillRoundRect(p, ox + 26, oy + 92, 144, 46, 12, kGold);
  art::fillPolygon(p, {{ox + 56, oy + 94}, {ox + 72, oy + 62}, {ox + 128, oy + 62}, {ox + 146, oy + 94}}, kGold);
  // The two panes end at 98 and start again at 104, leaving a 6-pixel pillar of the cab's own
  // colour between them.
  art::fillPolygon(p, {{ox + 64, oy + 92}, {ox + 76, oy + 68}, {ox + 98, oy + 68}, {ox + 98, oy + 92}}, 0xffbfe0ea);
  art::fillPolygon(p, {{ox + 104, oy + 92}, {ox + 104, oy + 68}, {ox + 124, oy + 68}, {ox + 138, oy + 92}}, 0xffbfe0ea);
  art::fillRoundRect(p, ox + 82, oy + 48, 36, 14, 4, kInk);
  text(p, ox + 82, oy + 48, 36, "TAXI", 10, kGold);
  art::fillCircle(p, ox + 60, oy + 140, 15, kInk);
  art::fillCircle(p, ox + 140, oy + 140, 15, kInk);
  art::fillCircle(p, ox + 60, oy + 140, 6, 0xff9aa0a6);
  art::fillCircle(p, ox + 140, oy + 140, 6, 0xff9aa0a6);
}

void saving(sv::Picture& p, double ox, double oy) {
  for (int i = 0; i < 3; ++i) {
    const double x = ox + 22 + i * 54;
    art::fillRoundRect(p, x + 3, oy + 58, 48, 86, 6, kShadow);
    // Only the middle slot is teal. The digit's colour switches on the same test to stay readable,
    // so the two conditions have to change together.
    art::fillRoundRect(p, x, oy + 54, 48, 86, 6, i == 1 ? kTealLight : kPaperDark);
    text(p, x, oy + 84, 48, std::to_string(i + 1), 24, i == 1 ? kWhite : kTeal);
  }
  keyCap(p, ox + 50, oy + 150, 100, "Home");
}

using Painter = void (*)(sv::Picture&, double, double);
// The position in this table is the picture's number, which helpSheet uses as an index, so a new
// order moves pictures between cells and sheets. With the size fixed at 28, a missing entry would
// become a null pointer and crash when called, while an extra one does not compile.
constexpr Painter kHelp[28] = {walking,    cursorPic, doing,    leaving,   clockPic, needs, statusLine,
                               stopping,   energy,    fullness, hygiene,   health,   cash,  partTime,
                               career,     trade,     renting,  furniture, fridge,   stove, talking,
                               friendship, stories,   sideJobs, mapPic,    hours,    taxi,  saving};

// Pictures `first` to `first + count - 1`, five to a row of the sheet.
sv::Picture helpSheet(int first, int count) {
  sv::Picture pic(1000, 1000, true, 0);
  for (int n = 0; n < count; ++n) {
    // `n` counts cells on this sheet, while first + n counts in the table. With first = 16, n = 7
    // is kHelp[23] in column 2, row 1, at (400, 200). Nothing checks the range: first + count must
    // not pass 28, nor count pass the 25 cells.
    const int ox = (n % 5) * kCell, oy = (n / 5) * kCell;
    // The card comes first because it is opaque and would cover the picture.
    card(pic, ox, oy);
    kHelp[first + n](pic, ox, oy);
  }
  return pic;
}

// A sheet of paper with a clip and a margin, for the notes.
void notePage(sv::Picture& pic, int ox) {
  // `ox` shifts the page sideways only; its height on the sheet is fixed. The page with its shadow
  // ends at ox + 494 and y = 498.
  art::fillRoundRect(pic, ox + 22, 26, 472, 472, 10, kShadow);
  art::fillRoundRect(pic, ox + 16, 18, 472, 472, 10, kPaper);
  art::fillRoundRect(pic, ox + 40, 82, 424, 2, 1, 0x44125f78);
  art::fillRoundRect(pic, ox + 56, 30, 3, 450, 1, 0x55c0503a);
  // The clip starts at y = 6, 12 pixels above the paper, so it seems to grip the top edge. Its
  // opening is a patch of paper colour painted over the grey.
  art::fillRoundRect(pic, ox + 236, 6, 40, 56, 10, 0xff9aa0a6);
  art::fillRoundRect(pic, ox + 243, 13, 26, 42, 7, kPaper);
}

// What an empty tray shows: a faint outline of a folder, nothing in it.
void emptyPage(sv::Picture& pic) {
  // Very low opacity (0x30 and 0x20 of 0xff) keeps the outline faint. The tab at the end overlaps
  // this shape between y = 60 and 80, and as both are see-through, that strip comes out stronger.
  art::fillRoundRect(pic, 40, 60, 430, 390, 14, 0x30125f78);
  art::fillRoundRect(pic, 50, 70, 410, 370, 10, 0x20f4efe4);
  art::fillRoundRect(pic, 40, 40, 160, 40, 10, 0x30125f78);
}

// One coupon's lettering and background. The strings are borrowed pointers, here to literals, so
// they have to outlive the drawing; `colour` needs its opacity byte.
struct Voucher {
  const char* word;
  const char* amount;
  std::uint32_t colour;
};

// Paints one coupon from its top left corner. With its shadow it ends at x + 336 and y + 77,
// inside the 340 x 80 step at which drawAdverts lays them out.
void voucher(sv::Picture& pic, int x, int y, const Voucher& v) {
  art::fillRoundRect(pic, x + 4, y + 5, 332, 72, 10, kShadow);
  art::fillRoundRect(pic, x + 2, y + 2, 332, 72, 10, v.colour);
  art::fillRoundRect(pic, x + 8, y + 8, 320, 60, 7, 0x22ffffff);
  // A dotted tear line between the words and the amount. The text box on the left ends at x + 230
  // and the amount starts at x + 240, so neither runs into the dots at x + 236.
  for (int i = 0; i < 6; ++i) art::fillCircle(pic, x + 236, y + 12 + i * 11, 2.5, 0x88ffffff);
  text(pic, x + 14, y + 14, 216, v.word, 20, kWhite, true, sv::TextAlign::Left);
  text(pic, x + 14, y + 42, 216, "VOUCHER OF THE DAY", 11, 0xddffffff, false, sv::TextAlign::Left);
  text(pic, x + 240, y + 20, 92, v.amount, 26, kWhite);
}

}  // namespace

// Paints onto a picture the caller supplies and does not clear it first. The advert takes the
// strip from x = 420 at the top and the coupons the area from y = 140 down, so the picture should
// be at least 758 wide and 537 high to hold them whole.
void drawAdverts(sv::Picture& ad) {
  // The Herald's own advert, shown until the voucher of the day is found.
  const int ax = 420, ay = 0;
  art::fillRoundRect(ad, ax + 2, ay + 2, 336, 76, 10, kTeal);
  art::fillRoundRect(ad, ax + 8, ay + 8, 324, 64, 7, 0xff1a6f88);
  text(ad, ax + 16, ay + 12, 308, "THE SOLVANE HERALD", 18, kPaper, true, sv::TextAlign::Left);
  text(ad, ax + 16, ay + 40, 308, "Every day at every kiosk. Still one coin.", 13, 0xccf4efe4, false,
       sv::TextAlign::Left);
  const Voucher vouchers[10] = {
      {"SFC RESTAURANTS", "$20", 0xffc0503a}, {"HYPERMARKET", "$30", 0xff2f7f86},  {"NIGHT MARKET", "$20", 0xff5a4a8a},
      {"CLOTHES", "$50", 0xffb06a7a},         {"JEWELLERY", "$100", 0xffb8862a},   {"CINEMA", "$20", 0xff3a3f46},
      {"ART THEATRE", "$40", 0xff7a2a3a},     {"GYM DAY PASS", "$20", 0xff3a7a4a}, {"SPA", "$60", 0xff4c84c4},
      {"DANCE CLUB", "$40", 0xff8a3a8a}};
  // Two to a row, in array order: coupon 0 at (0, 140), coupon 1 at (340, 140), coupon 9 at (340,
  // 460). Reordering the array therefore moves coupons to other places.
  for (int n = 0; n < 10; ++n) voucher(ad, (n % 2) * 340, 140 + (n / 2) * 80, vouchers[n]);
}

sv::Picture drawDocumentBD() {
  sv::Picture pic(1020, 1020, true, 0);
  emptyPage(pic);
  // 510 is half of the 1020-pixel sheet. The empty page ends at x = 470, so the two do not
  // overlap.
  notePage(pic, 510);
  return pic;
}

// The two calls split kHelp without gap or overlap: 0 to 15 here and 16 to 27 in the next. Adding
// a picture means changing the table's size and these counts together.
sv::Picture drawHelp1() { return helpSheet(0, 16); }
sv::Picture drawHelp2() { return helpSheet(16, 12); }

}  // namespace journalart

// Stores the functions without calling them, so no sheet is painted here. drawAdverts is not among
// them: it takes a picture to paint on, where these take nothing and return a new one.
void addJournalSheets(SheetTable& table) {
  table["DocumentBD"] = journalart::drawDocumentBD;
  table["Help1"] = journalart::drawHelp1;
  table["Help2"] = journalart::drawHelp2;
}
