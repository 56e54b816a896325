// The painters of the item icons, one per kind of item. Coordinates are in the
// 72 x 72 cell; light comes from the upper left, so every body gets a lighter
// upper-left and a darker right side, and the outline pass closes the shape.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "artgen/ItemSheets.h"

namespace items {
namespace {

using district::Brush;
using district::Color;
using district::lerp;
using district::rgb;
using district::shade;
using district::withAlpha;
using Pts = std::vector<std::pair<double, double>>;

// Angles in this code are radians, and y grows downward. A positive angle therefore turns a shape
// clockwise on screen and a negative one lifts its right-hand end, which is how -kPi / 4 points a
// level blade to the upper right.
constexpr double kPi = 3.14159265358979323846;

// Gives an ellipse as a ring of points, for shapes that need a tilt or have to go through polygon.
// The point is scaled by rx and ry first and then rotated by turn about the ellipse's own centre,
// so turn tilts it without moving it. Small details pass a lower step count; 8 steps give a point
// every 45 degrees, the default 48 one every 7.5.
Pts ellipsePts(double cx, double cy, double rx, double ry, double turn = 0, int steps = 48) {
  Pts p;
  const double cs = std::cos(turn), sn = std::sin(turn);
  // The bound is strict because i == steps would give t = 2 * kPi, which is the first point again.
  for (int i = 0; i < steps; ++i) {
    const double t = 2 * kPi * i / steps;
    const double x = rx * std::cos(t), y = ry * std::sin(t);
    p.push_back({cx + x * cs - y * sn, cy + x * sn + y * cs});
  }
  return p;
}

// Turns points about (cx, cy): blades and guns are drawn level and laid on the diagonal.
Pts turned(const Pts& pts, double cx, double cy, double angle) {
  // The result is a new list in the same point order, so an outline stays a valid outline and the
  // caller's points are untouched. The pivot itself does not move: parts of one object must share
  // the same pivot and angle to stay fitted together.
  Pts out;
  const double cs = std::cos(angle), sn = std::sin(angle);
  // Each offset from the pivot is rotated, then the pivot is added back. With pivot (36, 36) and
  // angle -kPi / 4, the point (60, 36) has offset (24, 0) and lands near (53, 19), up and to the
  // right.
  for (auto [x, y] : pts) out.push_back({cx + (x - cx) * cs - (y - cy) * sn, cy + (x - cx) * sn + (y - cy) * cs});
  return out;
}

// Builds the outline from four quarter arcs of seven points each; the straight sides appear where
// the end of one arc is joined to the start of the next. The radius is not clamped, so w and h
// must each be at least 2 * r or the arcs cross over.
void roundRect(Brush& b, double x, double y, double w, double h, double r, Color c) {
  Pts p;
  // The corner centres run clockwise on screen from the upper right: upper right, lower right,
  // lower left, upper left. This order has to agree with the start angle that k selects in the
  // loop below.
  const double cx[4] = {x + w - r, x + w - r, x + r, x + r}, cy[4] = {y + r, y + h - r, y + h - r, y + r};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= 6; ++i) {
      // Corner k sweeps the quarter turn that starts at -90 + 90 * k degrees. For k = 1, i = 3 the
      // angle is 45 degrees, the middle of the lower right corner.
      const double t = kPi * (-0.5 + 0.5 * k) + kPi / 2 * i / 6;
      p.push_back({cx[k] + r * std::cos(t), cy[k] + r * std::sin(t)});
    }
  b.polygon(p, c);
}

// A lit round body: dark right side, base, highlight at the upper left.
void ball(Brush& b, double cx, double cy, double rx, double ry, Color c) {
  // The dark ellipse has the full size and the base colour is a smaller one moved up and left on
  // top of it. With rx = 10 the base reaches 9.8 to the left of the centre but 7.4 to the right,
  // so a dark crescent is left on the right and, in the same way, at the bottom. Painting in
  // another order would hide the shading.
  b.ellipse(cx, cy, rx, ry, shade(c, 0.72));
  b.ellipse(cx - rx * 0.12, cy - ry * 0.1, rx * 0.86, ry * 0.88, c);
  b.ellipse(cx - rx * 0.4, cy - ry * 0.42, rx * 0.28, ry * 0.22, withAlpha(shade(c, 1.45), 200));
}

// A lit upright block: lighter left edge, darker right side.
void slab(Brush& b, double x, double y, double w, double h, double r, Color c) {
  // The dark block is painted at full width and the body colour over the left 80 percent, which
  // leaves the right fifth in shadow. For x = 14 and w = 40 the body ends at 46 and the shadow
  // runs on to 54. Since the narrower block has the same corners, w * 0.8 should also stay at or
  // above 2 * r.
  roundRect(b, x, y, w, h, r, shade(c, 0.74));
  roundRect(b, x, y, w * 0.8, h, r, c);
  // The bright stripe starts r below the top and ends r above the bottom, which keeps it off the
  // rounded corners. Its height is h - 2 * r, so a block needs h greater than 2 * r to show one.
  b.rect(static_cast<int>(x + 2), static_cast<int>(y + r), 2, static_cast<int>(h - 2 * r), shade(c, 1.3));
}

// Paints a thick stroke as a four-cornered polygon around the segment. The ends are cut square at
// the given points, so strokes that should look joined must meet or overlap.
void line(Brush& b, double x0, double y0, double x1, double y1, double width, Color c) {
  // The length is held at 0.001 or more because it is a divisor below. When both ends coincide, dx
  // and dy are 0, the offsets become 0 and the polygon shrinks to one point instead of dividing by
  // zero.
  const double dx = x1 - x0, dy = y1 - y0, len = std::max(0.001, std::sqrt(dx * dx + dy * dy));
  // (nx, ny) is the perpendicular of the segment, scaled to half the width. A level stroke at y =
  // 17 with width 3 gets the offset (0, 1.5) and covers y from 15.5 to 18.5.
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  b.polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
}

// ---- money and papers ----

void paintCash(Brush& b) {
  const Color note = rgb(0x6fae6a), dark = rgb(0x3f7a45);
  // The notes behind are stepped 3 right and 5 down, from (8, 14) to (14, 24), and brighten from
  // 0.85 to 1.05 towards the front. They turn about a different pivot from the front note, so the
  // edges do not line up exactly.
  for (int i = 0; i < 3; ++i) {
    const double y = 14 + i * 5, x = 8 + i * 3;
    b.polygon(turned({{x, y}, {x + 44, y}, {x + 44, y + 24}, {x, y + 24}}, 30, 26, -0.12), shade(note, 0.85 + i * 0.1));
  }
  b.polygon(turned({{14, 24}, {58, 24}, {58, 48}, {14, 48}}, 36, 36, -0.12), note);
  b.ellipse(36, 36, 7, 8, dark);
  b.ellipse(36, 36, 4.5, 5.5, shade(note, 1.3));
  b.text("1", 22, 28, 1, dark);
  // Coins in front.
  for (int i = 0; i < 3; ++i) {
    // Each coin is a dark ellipse with a bright one 2 higher, so the dark part left below reads as
    // the coin's edge. The stack climbs 4 and moves 2 right each time, which puts the top face at
    // (50, 48); the pale glint painted after the loop is placed for that coin.
    b.ellipse(46 + i * 2, 58 - i * 4, 10, 5, shade(rgb(0xd9a93a), 0.7));
    b.ellipse(46 + i * 2, 56 - i * 4, 10, 5, rgb(0xe9c25a));
  }
  b.ellipse(48, 48, 6, 2.5, rgb(0xf6dc8a));
}

void paintPassbook(Brush& b) {
  slab(b, 14, 10, 40, 52, 3, rgb(0x24568a));
  b.rect(18, 16, 24, 2, rgb(0xd9b45a));
  b.ellipse(32, 34, 9, 9, rgb(0xd9b45a));
  // The small building is painted in the cover's own blue on top of the gold disc, so it looks cut
  // out of it. If the cover colour changes, these two shapes have to change with it.
  b.polygon({{25, 33}, {32, 27}, {39, 33}}, rgb(0x24568a));
  b.rect(27, 34, 10, 6, rgb(0x24568a));
  // A card peeking out at the lower right.
  roundRect(b, 36, 44, 28, 18, 2, rgb(0xe8c25a));
  b.rect(36, 48, 28, 3, rgb(0x5a4020));
  b.rect(40, 54, 6, 4, rgb(0xb08a3a));
}

// Deeds: a paper with the place's picture, text lines, a wax seal and ribbons.
void pictogram(Brush& b, int kind, Color c) {
  // The pictures use fixed cell coordinates that fit inside the frame paintDeed draws at (17, 9),
  // 34 wide and 27 high; moving that frame means moving these too. The caller's colour is used for
  // the main mass and d for roofs, posts and the like, while glass, grass and sand keep fixed
  // colours. A kind outside 0 to 5 gives the market stall.
  const Color d = shade(c, 0.6);
  switch (kind) {
    case 0:  // a tower with floors
      b.rect(27, 13, 14, 20, c);
      for (int y = 15; y < 32; y += 4) b.rect(29, y, 10, 2, rgb(0xcfe3ee));
      break;
    case 1:  // a shop with a hanger
      b.rect(24, 20, 20, 13, c);
      b.polygon({{22, 21}, {34, 13}, {46, 21}}, d);
      line(b, 29, 28, 34, 24, 1.5, rgb(0xf4efe4));
      line(b, 34, 24, 39, 28, 1.5, rgb(0xf4efe4));
      break;
    case 2:  // a cocktail glass
      b.polygon({{25, 14}, {43, 14}, {34, 25}}, c);
      b.rect(33, 24, 2, 7, d);
      b.rect(29, 31, 10, 2, d);
      b.ellipse(39, 15, 2.5, 2.5, rgb(0xd83a3a));
      break;
    case 3:  // a house with a lawn
      b.rect(26, 21, 16, 11, c);
      b.polygon({{23, 22}, {34, 13}, {45, 22}}, d);
      b.rect(32, 25, 4, 7, d);
      b.rect(22, 32, 24, 2, rgb(0x6fae4a));
      break;
    case 4:  // a beach house and a palm
      b.rect(22, 30, 26, 3, rgb(0xe8c888));
      b.rect(32, 22, 12, 8, c);
      b.polygon({{30, 23}, {38, 16}, {46, 23}}, d);
      b.rect(25, 17, 2, 13, rgb(0x8a5a2a));
      b.ellipse(26, 16, 6, 2.5, rgb(0x4f9a4a));
      break;
    case 5:  // a row of narrow houses
      for (int i = 0; i < 3; ++i) {
        // The three fronts are 7 apart but 6 wide, leaving a gap of one between houses, and go
        // from 0.9 to 1.1 in brightness so that they stay distinct under roofs of one colour.
        b.rect(23 + i * 7, 18, 6, 15, shade(c, 0.9 + i * 0.1));
        b.polygon({{23.0 + i * 7, 18}, {26.0 + i * 7, 14}, {29.0 + i * 7, 18}}, d);
        b.rect(25 + i * 7, 22, 2, 3, rgb(0xcfe3ee));
      }
      break;
    default:  // a market stall with a striped awning
      for (int i = 0; i < 5; ++i) b.rect(23 + i * 4, 16, 4, 6, i % 2 ? rgb(0xf4efe4) : c);
      b.rect(24, 22, 2, 11, d);
      b.rect(42, 22, 2, 11, d);
      b.rect(24, 27, 20, 6, shade(c, 0.8));
      break;
  }
}

// The art record is read here as follows: v picks the picture, b colours both the frame and the
// picture, a the seal and c the ribbons.
void paintDeed(Brush& b, const ItemArt& a) {
  const Color paper = rgb(0xf4ead2);
  b.polygon({{14, 6}, {50, 6}, {58, 14}, {58, 66}, {14, 66}}, shade(paper, 0.86));
  b.polygon({{14, 6}, {50, 6}, {54, 10}, {54, 66}, {14, 66}}, paper);
  // The triangle covers the corner between (50, 6) and (58, 14) that both sheets leave cut off,
  // and its darker shade makes it look like paper folded over.
  b.polygon({{50, 6}, {58, 14}, {50, 14}}, shade(paper, 0.75));
  b.frame(17, 9, 34, 27, rgb(a.b));
  pictogram(b, a.v, rgb(a.b));
  // The last line of text is half as long as the others: at y = 55 it stops at x = 33, clear of
  // the seal, whose left edge is at 38. The ribbons and the seal come afterwards and may cover the
  // ends of the longer lines.
  for (int i = 0; i < 4; ++i) b.rect(19, 40 + i * 5, i == 3 ? 14 : 28, 2, rgb(0x9a8a70));
  // Both ribbons start at y = 54, inside the seal's circle, and are painted before it, so the seal
  // hides their square upper ends.
  line(b, 44, 54, 40, 68, 4, rgb(a.c));
  line(b, 48, 54, 52, 68, 4, shade(rgb(a.c), 0.8));
  ball(b, 46, 53, 8, 8, rgb(a.a));
  b.ellipse(46, 53, 4, 4, shade(rgb(a.a), 0.8));
}

// Share certificates: a landscape sheet with a coloured guilloche border,
// the company's letter in a medallion and a little price chart.
void paintStock(Brush& b, const ItemArt& a) {
  const Color ink = rgb(a.a);
  roundRect(b, 6, 14, 60, 44, 2, shade(rgb(0xf6efd8), 0.85));
  roundRect(b, 6, 14, 56, 44, 2, rgb(0xf6efd8));
  b.frame(9, 17, 50, 38, ink);
  // The upper dots start at x = 11 and the lower ones at 12, both 3 apart, so the two rows are
  // staggered by one pixel.
  for (int x = 11; x < 57; x += 3) {
    b.px(x, 19, ink);
    b.px(x + 1, 52, ink);
  }
  ball(b, 22, 33, 8, 8, ink);
  // The variant number is used as a character code here and not as a small index. The second
  // element ends the string for text; a value of 0 would make the string empty and leave the
  // medallion blank.
  const char letter[2] = {static_cast<char>(a.v), 0};
  b.text(letter, 22, 29, 2, rgb(0xf6efd8));
  // The chart: up for good years, down for a falling one.
  const Color pen = rgb(a.b);
  // These are heights in the cell, so a smaller number is higher on the sheet: 46 to 32 is a rise
  // with a dip at the third point.
  const double ys[4] = {46, 40, 43, 32};
  for (int i = 0; i < 3; ++i) {
    // A nonzero n mirrors the curve about y = 39, since 78 - y swaps the two sides of that level.
    // The points 46, 40, 43, 32 become 32, 38, 35, 46, which turns the same curve into a fall
    // within the same space.
    const double y0 = a.n ? 78 - ys[i] : ys[i], y1 = a.n ? 78 - ys[i + 1] : ys[i + 1];
    line(b, 34 + i * 7, y0, 41 + i * 7, y1, 2, pen);
  }
  b.rect(33, 48, 22, 1, rgb(0x9a8a70));
  b.rect(12, 47, 16, 2, rgb(0x9a8a70));
}

// ---- vehicles, seen from the side ----

void wheel(Brush& b, double cx, double cy, double r) {
  b.ellipse(cx, cy, r, r, rgb(0x2a2a30));
  b.ellipse(cx, cy, r * 0.5, r * 0.5, rgb(0xb8bcc4));
  b.ellipse(cx - r * 0.12, cy - r * 0.12, r * 0.2, r * 0.2, rgb(0xe8eaee));
}

void paintScooter(Brush& b, const ItemArt& a) {
  // The scooter faces right, with the headlamp by the steering column. The wheels are painted last
  // so that they overlap the lower edge of the body, and the darker and lighter body parts are
  // shades of the one colour in a.
  const Color body = rgb(a.a);
  b.polygon({{14, 46}, {22, 34}, {44, 34}, {50, 44}, {58, 46}, {56, 52}, {14, 52}}, body);
  b.polygon({{14, 46}, {22, 34}, {30, 34}, {26, 44}}, shade(body, 1.25));
  roundRect(b, 22, 29, 18, 6, 3, rgb(0x3a2a22));
  line(b, 52, 46, 46, 18, 4, shade(body, 0.8));
  line(b, 40, 17, 52, 17, 3, rgb(0x3a3a40));
  b.ellipse(50, 24, 3, 3, rgb(0xfff0b0));
  wheel(b, 20, 54, 8);
  wheel(b, 52, 54, 8);
}

void paintCar(Brush& b, const ItemArt& a) {
  const Color body = rgb(a.a), glass = rgb(0xbfe0ee);
  // The whole car is laid out from x0 and x1, centred on 36, so a length change carries the
  // windows, lamps and wheels along. Variant 0 spans 11 to 61, variant 1 spans 6 to 66 and variant
  // 2 spans 4 to 68. Other variants get the length of 2, but not its low roof or chrome line.
  const double len = a.v == 0 ? 50 : a.v == 1 ? 60 : 64;
  const double x0 = 36 - len / 2, x1 = 36 + len / 2;
  // The smallest car uses fixed insets and so has a long cabin: its roof points run from 19 to 55,
  // 36 of a length of 50. The others use a share of the length; at 60 the cabin is about 28 long,
  // which leaves a visible bonnet and boot.
  const double roofL = a.v == 0 ? x0 + 8 : x0 + len * 0.28, roofR = a.v == 0 ? x1 - 6 : x1 - len * 0.26;
  const double roofY = a.v == 2 ? 26 : 22;
  b.polygon({{x0, 46}, {x0 + 2, 38}, {roofL - 4, 36}, {roofL + 2, roofY}, {roofR, roofY}, {roofR + 8, 36},
             {x1 - 1, 38}, {x1, 48}, {x0, 50}},
            body);
  b.rect(static_cast<int>(x0 + 2), 38, static_cast<int>(len - 4), 2, shade(body, 1.3));
  // Both windows stop 1 short of the middle of the roof, so a strip of body 2 wide stays visible
  // between them as the pillar.
  b.polygon({{roofL, 35}, {roofL + 4, roofY + 3}, {(roofL + roofR) / 2 - 1, roofY + 3}, {(roofL + roofR) / 2 - 1, 35}}, glass);
  b.polygon({{(roofL + roofR) / 2 + 1, 35}, {(roofL + roofR) / 2 + 1, roofY + 3}, {roofR - 1, roofY + 3}, {roofR + 5, 35}},
            shade(glass, 0.9));
  b.rect(static_cast<int>(x0), 44, static_cast<int>(len), 4, shade(body, 0.72));
  if (a.v == 2) b.rect(static_cast<int>(x0 + 4), 41, static_cast<int>(len - 8), 1, rgb(0xe8e0c8));  // chrome line
  b.rect(static_cast<int>(x1 - 4), 39, 3, 3, rgb(0xfff0b0));
  b.rect(static_cast<int>(x0 + 1), 39, 2, 3, rgb(0xd83a3a));
  // The wheel centres sit a fifth of the length in from each end; for the 50 long car that is x =
  // 21 and x = 51. They go over the dark sill so that they cut into it.
  wheel(b, x0 + len * 0.2, 49, a.v == 0 ? 7 : 8);
  wheel(b, x1 - len * 0.2, 49, a.v == 0 ? 7 : 8);
}

// ---- gold ----

void paintGold(Brush& b, const ItemArt& a) {
  const Color gold = rgb(0xe3b23c), dark = rgb(0xa9781c), pale = rgb(0xfbe49a);
  switch (a.v) {
    case 0:  // necklace: a hanging chain of links with a pendant
      for (int i = 0; i <= 16; ++i) {
        // The half turn is measured from the left end, so the links run from (12, 16) down through
        // (36, 44) and up to (60, 16). The pendant at y = 50 hangs from the lowest link, and
        // moving the curve means moving it too.
        const double t = kPi * i / 16;
        b.ellipse(36 - 24 * std::cos(t), 16 + 28 * std::sin(t), 2.6, 2.6, i % 2 ? dark : gold);
      }
      ball(b, 36, 50, 6, 7, gold);
      b.ellipse(36, 50, 3, 3.5, rgb(0xd8304a));
      break;
    case 1:  // bracelet: a thick bangle in perspective
      b.polygon(ellipsePts(36, 38, 26, 16), dark);
      b.polygon(ellipsePts(35, 36, 25, 15), gold);
      // The opening is made by writing 0 into the pixels, not by painting a colour over the gold.
      // It has to come after both ellipses, which would otherwise fill it again.
      for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 72; ++x) {
          // Adding 0.5 tests the centre of the pixel, which keeps the opening even on both sides.
          // Dividing by the two radii turns the ellipse test into a unit circle test.
          const double dx = (x + 0.5 - 36) / 18.5, dy = (y + 0.5 - 39) / 9.5;
          if (dx * dx + dy * dy < 1) b.set(x, y, 0);
        }
      b.polygon(ellipsePts(28, 26, 8, 2.5, -0.3), pale);
      break;
    case 2:  // ring with a small stone
      for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 72; ++x) {
          // Nothing is painted inside the band, so this ring needs no clearing step. Distances are
          // relative to the radius of 18: the limits 0.72 and 1 give a band from about 13 to 18,
          // roughly 5 wide. The stone is painted later and covers the top of the ring, which is at
          // y = 24.
          const double dx = (x + 0.5 - 36) / 18, dy = (y + 0.5 - 42) / 18;
          const double d = std::sqrt(dx * dx + dy * dy);
          if (d < 1 && d > 0.72) b.px(x, y, x > 40 ? dark : gold);
        }
      b.polygon({{28, 24}, {36, 14}, {44, 24}, {36, 30}}, rgb(0xcfe8f4));
      b.polygon({{28, 24}, {36, 14}, {36, 24}}, rgb(0xffffff));
      break;
    default:  // bar: a trapezoid ingot with a stamp
      b.polygon({{8, 50}, {64, 50}, {56, 26}, {16, 26}}, dark);
      b.polygon({{8, 50}, {56, 50}, {50, 26}, {16, 26}}, gold);
      b.polygon({{16, 26}, {50, 26}, {46, 20}, {20, 20}}, pale);
      b.frame(22, 32, 24, 12, dark);
      b.text("999", 34, 36, 1, dark);
      break;
  }
}

// ---- paper and scrap ----

void paintPaper(Brush& b, const ItemArt& a) {
  // Variant 0 is finished inside this block and returns; any other value draws the magazines.
  if (a.v == 0) {  // newspaper: folded, headline and columns
    b.polygon({{10, 14}, {56, 10}, {62, 56}, {16, 62}}, rgb(0xd8d4c8));
    b.polygon({{10, 14}, {52, 10}, {58, 56}, {16, 62}}, rgb(0xeeebe2));
    b.polygon({{16, 18}, {50, 15}, {51, 22}, {17, 25}}, rgb(0x2a2a30));
    for (int i = 0; i < 6; ++i) {
      b.polygon({{18.0, 30.0 + i * 5}, {32.0, 29.0 + i * 5}, {32.0, 31.0 + i * 5}, {18.0, 32.0 + i * 5}}, rgb(0x8a8a90));
      b.polygon({{36.0, 28.6 + i * 5}, {52.0, 27.4 + i * 5}, {52.0, 29.4 + i * 5}, {36.0, 30.6 + i * 5}}, rgb(0x8a8a90));
    }
    return;
  }
  // magazines: a stack of glossy covers
  const Color covers[4] = {rgb(0xd8486a), rgb(0x3a8ac8), rgb(0xf0b83a), rgb(0x6ab84a)};
  // The stack is painted from the bottom up, at y = 50, 42, 34 and 26, so each cover lies over the
  // one before. Odd ones are moved 4 right to make the pile look uneven. The large tilted cover
  // after the loop is in the colour of the last one, so that it reads as the top of the same
  // magazine.
  for (int i = 0; i < 4; ++i) {
    const double y = 50 - i * 8, x = 12 + (i % 2) * 4;
    b.polygon({{x, y}, {x + 44, y - 2}, {x + 46, y + 6}, {x + 2, y + 8}}, covers[i]);
    b.polygon({{x + 2, y + 6}, {x + 46, y + 4}, {x + 46, y + 6}, {x + 2, y + 8}}, rgb(0xf4efe4));
  }
  b.polygon({{20, 14}, {58, 12}, {56, 28}, {18, 30}}, covers[3]);
  b.text("MAG", 38, 16, 2, rgb(0xf4efe4));
}

// The variant alone decides the picture; colours are fixed here.
void paintScrap(Brush& b, const ItemArt& a) {
  switch (a.v) {
    // The braces are needed because the case declares an initialised variable, and C++ does not
    // allow a switch to jump past one into a later label in the same scope.
    case 0: {  // crushed cans
      const Color alu = rgb(0xc4cad2);
      b.polygon({{10, 44}, {22, 36}, {30, 40}, {34, 54}, {24, 62}, {12, 58}}, alu);
      b.polygon({{34, 30}, {50, 22}, {58, 30}, {60, 46}, {46, 52}, {36, 44}}, shade(alu, 1.1));
      b.polygon({{26, 26}, {36, 18}, {42, 26}, {34, 34}}, rgb(0xd83a3a));
      line(b, 40, 30, 54, 42, 2, shade(alu, 0.7));
      line(b, 14, 48, 30, 50, 2, shade(alu, 0.7));
      b.ellipse(48, 28, 4, 2, rgb(0xeef0f4));
      break;
    }
    case 1: {  // bottles and a jar
      const Color g = rgb(0x4f9a6a), br = rgb(0x9a6a3a);
      slab(b, 14, 30, 14, 32, 4, g);
      b.rect(18, 18, 6, 14, g);
      slab(b, 40, 34, 18, 28, 3, rgb(0xb8d8d4));
      b.rect(42, 30, 14, 5, rgb(0x8a9aa0));
      slab(b, 28, 36, 12, 26, 4, br);
      b.rect(31, 26, 6, 11, br);
      break;
    }
    case 2: {  // offcuts of cloth
      b.polygon({{8, 40}, {34, 30}, {44, 50}, {18, 60}}, rgb(0xd8584a));
      b.polygon({{26, 20}, {56, 16}, {60, 38}, {32, 44}}, rgb(0x3a8ac8));
      b.polygon({{36, 44}, {62, 40}, {64, 58}, {40, 62}}, rgb(0xf0c84a));
      for (int i = 0; i < 5; ++i) b.rect(30 + i * 6, 22 + i, 3, 18, rgb(0x5aa0d8));
      line(b, 10, 44, 30, 36, 1, rgb(0xf4efe4));
      break;
    }
    default: {  // a gear, a bolt and a bent bar
      const Color steel = rgb(0x8a8c94), rust = rgb(0xa8582a);
      line(b, 10, 56, 40, 44, 6, rust);
      // Eight discs, one every 45 degrees on a circle of radius 16, become the teeth. They are
      // painted before the body of radius 15, which covers their inner parts and leaves about 5 of
      // each showing.
      for (int i = 0; i < 8; ++i) {
        const double t = 2 * kPi * i / 8;
        b.polygon(ellipsePts(40 + 16 * std::cos(t), 30 + 16 * std::sin(t), 4, 4, 0, 12), steel);
      }
      ball(b, 40, 30, 15, 15, steel);
      // Clears the axle hole of radius 5 by writing 0, after the body so that the body cannot fill
      // it. The loop bounds are just wide enough for a hole around (40, 30) and must follow if the
      // centre or radius changes.
      for (int y = 24; y < 37; ++y)
        for (int x = 34; x < 47; ++x)
          if ((x + 0.5 - 40) * (x + 0.5 - 40) + (y + 0.5 - 30) * (y + 0.5 - 30) < 25) b.set(x, y, 0);
      b.rect(14, 28, 6, 16, rgb(0x6a6c74));
      b.rect(10, 24, 14, 6, rgb(0x9a9ca4));
      break;
    }
  }
}

// Small zip bags of contraband; the contents tell them apart.
void paintBaggie(Brush& b, const ItemArt& a) {
  // The bag is slightly see-through and drawn first, the contents go on top in the colour from a,
  // and b colours the closing strip. The thin bright line at the end is painted last so that it
  // looks like shine on plastic in front of the contents.
  const Color bag = withAlpha(rgb(0xe8f0f4), 230), stuff = rgb(a.a);
  roundRect(b, 16, 16, 40, 44, 3, bag);
  b.rect(16, 16, 40, 4, rgb(a.b));
  switch (a.v) {
    case 0:  // leaves
      for (int i = 0; i < 4; ++i) {
        // The remainder gives the column and the whole-number division the row, and the extra i
        // keeps the grid from looking regular: the centres are (26, 34), (41, 34), (28, 46) and
        // (43, 46). The tilts run from -0.9 to 0.9 so that no two leaves are parallel.
        const double cx = 26 + (i % 2) * 14 + i, cy = 34 + (i / 2) * 12;
        b.polygon(ellipsePts(cx, cy, 7, 3, 0.6 * (i - 1.5), 16), shade(stuff, 0.85 + i * 0.08));
      }
      break;
    case 1:  // fine powder heaped at the bottom
      b.polygon({{18, 58}, {22, 42}, {36, 36}, {50, 42}, {54, 58}}, stuff);
      break;
    case 2:  // a taped brick
      slab(b, 22, 30, 28, 24, 2, stuff);
      line(b, 22, 36, 50, 46, 3, rgb(0xd8c89a));
      break;
    default:  // crystals
      for (int i = 0; i < 6; ++i) {
        const double cx = 24 + (i % 3) * 10, cy = 42 + (i / 3) * 9;
        b.polygon({{cx - 4, cy + 3}, {cx - 1, cy - 5}, {cx + 4, cy - 2}, {cx + 3, cy + 4}}, shade(stuff, 0.9 + (i % 3) * 0.1));
      }
      break;
  }
  b.rect(20, 24, 2, 28, withAlpha(rgb(0xffffff), 200));
}

// ---- groceries ----

// Contents shown through a packet's window or printed on its front.
void contents(Brush& b, int kind, double cx, double cy, Color c) {
  switch (kind) {
    case 0:  // wheat ear
      b.rect(static_cast<int>(cx), static_cast<int>(cy - 6), 1, 14, shade(c, 0.8));
      for (int i = 0; i < 4; ++i) {
        b.ellipse(cx - 2.5, cy - 5 + i * 3, 2, 1.3, c);
        b.ellipse(cx + 3.5, cy - 5 + i * 3, 2, 1.3, c);
      }
      break;
    case 1:  // wavy noodle block
      // Four rows of eight ellipses, 3 apart with a half-width of 1.8, overlap into strands.
      // Lowering every second one by 1 gives the wave.
      for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 8; ++i)
          b.ellipse(cx - 10 + i * 3, cy - 5 + r * 3 + (i % 2), 1.8, 1.3, c);
      break;
    case 2:  // long sticks
      for (int i = 0; i < 6; ++i) b.rect(static_cast<int>(cx - 8 + i * 3), static_cast<int>(cy - 9), 1, 18, c);
      break;
    case 3:  // little curved tubes
      for (int i = 0; i < 6; ++i) {
        const double x = cx - 8 + (i % 3) * 7, y = cy - 4 + (i / 3) * 7;
        b.ellipse(x, y, 3, 2.2, c);
        b.ellipse(x + 1, y, 1.2, 1, shade(c, 0.6));
      }
      break;
    case 4:  // grains
      // Multiplying and taking a remainder scatters the grains without a random source, so the
      // icon is the same on each run. The first offsets are (0, 0), (7, 5), (14, 10) and then (2,
      // 4), where 21 % 19 and 15 % 11 wrap round. The 14 columns are all different because 7 and
      // 19 share no factor.
      for (int i = 0; i < 14; ++i)
        b.ellipse(cx - 9 + (i * 7) % 19, cy - 5 + (i * 5) % 11, 1.6, 1, c);
      break;
    case 5:  // a coffee bean
      b.polygon(ellipsePts(cx, cy, 7, 5, 0.5), c);
      line(b, cx - 5, cy - 2, cx + 5, cy + 2, 1.2, shade(c, 0.5));
      break;
    case 6:  // sugar cubes
      for (int i = 0; i < 3; ++i) {
        b.rect(static_cast<int>(cx - 10 + i * 7), static_cast<int>(cy - 2 - (i % 2) * 4), 6, 6, c);
        b.rect(static_cast<int>(cx - 10 + i * 7), static_cast<int>(cy - 2 - (i % 2) * 4), 6, 1, rgb(0xffffff));
      }
      break;
    case 8:  // a drop of milk
      b.polygon({{cx, cy - 8}, {cx + 5, cy + 1}, {cx - 5, cy + 1}}, c);
      b.ellipse(cx, cy + 2, 5, 5, c);
      break;
    case 9:  // half a coconut
      b.ellipse(cx, cy, 8, 7, shade(c, 0.6));
      b.ellipse(cx, cy - 1, 6, 4, rgb(0xfaf8f0));
      break;
    default:  // a tea tag on a string
      line(b, cx - 6, cy - 8, cx, cy + 2, 1, rgb(0xf4efe4));
      b.rect(static_cast<int>(cx - 2), static_cast<int>(cy + 1), 7, 7, c);
      break;
  }
}

void paintPacket(Brush& b, const ItemArt& a) {
  const Color body = rgb(a.a), label = rgb(a.b);
  // A w of exactly 1 selects the tall packet, 32 by 60; any other value gives the wide one, 44 by
  // 50. The label and its picture are placed as shares of this size.
  const bool tall = a.w == 1;
  const double x = tall ? 20 : 14, w = tall ? 32 : 44, y = tall ? 6 : 12, h = tall ? 60 : 50;
  slab(b, x, y + 4, w, h - 4, 3, body);
  // Crimped or folded top.
  for (double i = x; i < x + w; i += 3) b.rect(static_cast<int>(i), static_cast<int>(y), 2, 5, shade(body, 0.85));
  roundRect(b, x + 4, y + h * 0.38, w - 8, h * 0.42, 3, label);
  // The label runs from 38 to 80 percent of the height, so 59 percent is its middle. In the tall
  // packet that is y = 41.4, halfway down a label that starts at 28.8 and is 25.2 high.
  contents(b, a.v, x + w / 2, y + h * 0.59, rgb(a.c));
}

void paintJar(Brush& b, const ItemArt& a) {
  const Color glass = rgb(0xdcecf0), food = rgb(a.a), lid = rgb(a.b);
  slab(b, 18, 20, 36, 44, 6, glass);
  // The food is inset 3 from the sides of the glass so that a rim of glass stays visible around
  // it. The lid comes after both and covers the top of the jar.
  roundRect(b, 21, 26, 30, 35, 4, food);
  b.rect(21, 26, 30, 3, shade(food, 1.2));
  slab(b, 16, 12, 40, 10, 2, lid);
  // A zero in c means that no label colour was given and cream is used. As a result pure black
  // cannot be chosen for this label.
  roundRect(b, 24, 38, 24, 12, 2, rgb(a.c ? a.c : 0xf4efe4));
  b.rect(22, 30, 3, 26, withAlpha(rgb(0xffffff), 170));
}

void paintBottle(Brush& b, const ItemArt& a) {
  const Color glass = rgb(a.a), cap = rgb(a.b), label = rgb(a.c);
  // The variants change the body, neck and cap, while the label and the shine are painted once
  // after the switch. A new shape must therefore cover at least x 26 to 46 and y 42 to 56, or the
  // label will stick out past the glass.
  switch (a.v) {
    case 0:  // round-shouldered bottle
      slab(b, 22, 26, 28, 40, 7, glass);
      b.polygon({{24, 30}, {31, 16}, {41, 16}, {48, 30}}, glass);
      b.rect(30, 8, 12, 9, cap);
      break;
    case 1:  // narrow sauce bottle
      slab(b, 25, 30, 22, 36, 5, glass);
      b.polygon({{26, 32}, {32, 18}, {40, 18}, {46, 32}}, glass);
      b.rect(32, 8, 8, 11, cap);
      break;
    case 2:  // long-necked bottle
      slab(b, 25, 32, 22, 34, 5, glass);
      b.polygon({{26, 34}, {32, 22}, {40, 22}, {46, 34}}, glass);
      b.rect(32, 8, 8, 16, glass);
      b.rect(31, 6, 10, 4, cap);
      break;
    default:  // square bottle
      slab(b, 20, 26, 32, 40, 2, glass);
      b.rect(30, 16, 12, 11, glass);
      b.rect(29, 8, 14, 9, cap);
      break;
  }
  roundRect(b, 26, 42, 20, 14, 2, label);
  b.rect(29, 46, 14, 2, shade(label, 0.6));
  b.rect(28, 32, 2, 30, withAlpha(rgb(0xffffff), 150));
}

void paintCarton(Brush& b, const ItemArt& a) {
  const Color body = rgb(a.a), accent = rgb(a.b);
  b.polygon({{20, 20}, {36, 6}, {52, 20}}, shade(body, 0.9));
  b.rect(30, 4, 12, 4, shade(body, 0.8));
  slab(b, 20, 20, 32, 46, 1, body);
  b.polygon({{20, 40}, {46, 32}, {46, 54}, {20, 60}}, accent);
  // The picture takes its kind from v and the same accent colour as the slanted band, and is
  // painted after the band where the two meet.
  contents(b, a.v, 34, 30, accent);
}

void paintBox(Brush& b, const ItemArt& a) {
  const Color body = rgb(a.a), accent = rgb(a.b), print = rgb(a.c);
  // The top is lightened and the right side darkened to match light from the upper left. Both
  // share edges with the front, which covers x 10 to 50 and y 26 to 60; the pictures below are
  // laid out for that area.
  b.polygon({{10, 26}, {22, 16}, {62, 16}, {50, 26}}, shade(body, 1.25));
  b.polygon({{50, 26}, {62, 16}, {62, 50}, {50, 60}}, shade(body, 0.7));
  b.rect(10, 26, 40, 34, body);
  b.rect(10, 30, 40, 3, accent);
  switch (a.v) {
    case 0:  // crackers: a square biscuit with holes
      b.rect(20, 37, 18, 16, print);
      for (int i = 0; i < 4; ++i) b.px(24 + (i % 2) * 8, 41 + (i / 2) * 8, shade(print, 0.6));
      break;
    case 1:  // tea: a cup
      b.ellipse(28, 46, 8, 6, print);
      b.ellipse(37, 45, 3, 3, accent);
      b.rect(20, 52, 18, 2, print);
      break;
    case 2:  // skewers: sticks on a window
      b.rect(16, 38, 28, 16, rgb(0xe8f0f0));
      for (int i = 0; i < 5; ++i) b.rect(17, 40 + i * 3, 26, 1, print);
      break;
    case 3:  // cheese slices: stacked squares
      for (int i = 0; i < 3; ++i) b.rect(18 + i * 3, 36 + i * 3, 16, 14, shade(print, 1.0 - i * 0.08));
      break;
    case 4:  // baking powder: a rising cake
      b.polygon(ellipsePts(30, 44, 10, 6), print);
      b.rect(20, 44, 20, 8, print);
      break;
    default:  // ammunition: a row of rounds of the box's calibre
      // The count comes from n. Since the division is inside the loop, a count of 0 draws no
      // rounds and never divides by zero.
      for (int i = 0; i < a.n; ++i) {
        // The rounds share a width of 24 and have gaps of 2, so fewer rounds are thicker. Four are
        // 6 wide and end at x = 46; six are 4 wide and end at 50, the edge of the front. Above six
        // the row is longer than the front is wide.
        const double bw = 24.0 / a.n;
        const double x = 16 + i * (bw + 2);
        b.rect(static_cast<int>(x), 42, static_cast<int>(std::max(2.0, bw)), 12, print);
        b.ellipse(x + bw / 2, 42, bw / 2, 3, rgb(0xb87a3a));
      }
      break;
  }
}

void paintCan(Brush& b, const ItemArt& a) {
  const Color body = rgb(a.a), stripe = rgb(a.b);
  // The opened tin is a separate drawing that returns early; other values of v give the upright
  // can.
  if (a.v == 1) {  // an opened tin of sardines
    b.polygon(ellipsePts(36, 44, 28, 14), shade(rgb(0xc4cad2), 0.7));
    b.polygon(ellipsePts(35, 42, 27, 13), rgb(0xc4cad2));
    b.polygon(ellipsePts(35, 42, 23, 10), rgb(0xc8a050));
    // i % 2 * 0.5 is 0 or 0.5, so the fish alternate between the body colour and a half-and-half
    // mix with the stripe colour.
    for (int i = 0; i < 4; ++i) b.polygon(ellipsePts(22 + i * 9, 42, 4, 8, 0.2), lerp(body, stripe, i % 2 * 0.5));
    line(b, 56, 34, 66, 20, 4, rgb(0xc4cad2));
    return;
  }
  slab(b, 22, 14, 28, 48, 4, body);
  // The flat ellipse is painted over the top of the slab, where it hides the straight edge and
  // turns the block into a cylinder. The darker one at y = 62 does the same for the bottom.
  b.polygon(ellipsePts(35, 14, 14, 4), rgb(0xc4cad2));
  b.rect(22, 30, 28, 10, stripe);
  b.polygon(ellipsePts(35, 62, 14, 3), shade(rgb(0xc4cad2), 0.8));
  b.rect(26, 18, 2, 40, withAlpha(rgb(0xffffff), 140));
}

// Cups: 0 mug, 1 paper cup with a lid, 2 paper cup with a straw, 3 tumbler, 4 teacup.
void paintCup(Brush& b, const ItemArt& a) {
  const Color drink = rgb(a.a), cup = rgb(a.b);
  switch (a.v) {
    case 0:
      // The handle starts as a full ellipse, loses its middle to the loop below and is then half
      // covered by the mug. The order matters: the cleared area reaches in to x = 46 while the mug
      // extends to 50, so clearing after the mug would cut a notch in its side.
      b.ellipse(50, 38, 9, 10, shade(cup, 0.8));
      for (int y = 30; y < 46; ++y)
        for (int x = 46; x < 56; ++x)
          if ((x + 0.5 - 50) * (x + 0.5 - 50) / 25.0 + (y + 0.5 - 38) * (y + 0.5 - 38) / 36.0 < 1) b.set(x, y, 0);
      slab(b, 16, 22, 34, 38, 6, cup);
      b.polygon(ellipsePts(33, 23, 17, 5), shade(cup, 0.85));
      b.polygon(ellipsePts(33, 24, 14, 3.5), drink);
      if (a.n) b.rect(26, 14, 6, 6, rgb(0xffffff));  // a sugar cube on the rim
      break;
    case 1:
      b.polygon({{20, 18}, {52, 18}, {48, 64}, {24, 64}}, cup);
      b.polygon({{44, 18}, {52, 18}, {48, 64}, {42, 64}}, shade(cup, 0.78));
      // With the lid on, the drink cannot be seen, so its colour is used for the sleeve around the
      // cup. The cup with the straw does the same.
      b.rect(21, 34, 30, 12, drink);
      roundRect(b, 17, 12, 38, 8, 3, rgb(0x3a3a40));
      b.rect(30, 8, 12, 5, rgb(0x3a3a40));
      break;
    case 2:
      // The straw goes first, so that the cup and its lid cover the lower end and it seems to come
      // out from inside.
      line(b, 40, 20, 48, 4, 3, rgb(0xd83a3a));
      b.polygon({{18, 18}, {54, 18}, {49, 66}, {23, 66}}, cup);
      b.polygon({{46, 18}, {54, 18}, {49, 66}, {44, 66}}, shade(cup, 0.78));
      b.rect(22, 30, 28, 14, drink);
      b.polygon(ellipsePts(36, 18, 18, 4), rgb(0xeef4f8));
      break;
    case 3:
      b.polygon({{20, 14}, {52, 14}, {48, 64}, {24, 64}}, withAlpha(rgb(0xdcecf0), 220));
      b.polygon({{22, 24}, {50, 24}, {47, 62}, {25, 62}}, drink);
      b.polygon({{42, 24}, {50, 24}, {47, 62}, {41, 62}}, shade(drink, 0.8));
      b.rect(26, 26, 2, 32, withAlpha(rgb(0xffffff), 150));
      // A zero c means no fruit; any other value is both the switch and the colour of the slice.
      if (a.c) b.ellipse(50, 16, 7, 7, rgb(a.c));  // a slice of the fruit on the rim
      break;
    default:
      b.polygon(ellipsePts(36, 58, 22, 5), shade(cup, 0.7));  // saucer
      b.polygon({{18, 30}, {54, 30}, {48, 54}, {24, 54}}, cup);
      b.polygon({{46, 30}, {54, 30}, {48, 54}, {42, 54}}, shade(cup, 0.75));
      b.polygon(ellipsePts(36, 30, 18, 5), shade(cup, 0.85));
      b.polygon(ellipsePts(36, 31, 15, 3.5), drink);
      for (int i = 0; i < 2; ++i) line(b, 30 + i * 10, 22, 32 + i * 10, 12, 2, withAlpha(rgb(0xffffff), 150));
      break;
  }
}

// ---- fish and meat ----

void fishBody(Brush& b, double cx, double cy, double len, Color back, Color belly, int pattern, double turn) {
  // Works out a fish from its length, head to the left. h is the half-height of the back, so a
  // length of 44 gives 13.2, and the whiskered kind is slimmer. Most parts are built level and
  // passed through turned with the same centre. From snout to tail tip the fish covers about 0.94
  // of len.
  const double h = len * (pattern == 4 ? 0.12 : pattern == 3 ? 0.26 : 0.3);
  Pts body, tail;
  // The back is traced from the snout to the tail and the next loop returns along the underside,
  // so the outline goes round once without crossing itself. The underside is slightly flatter, at
  // 0.9 of h.
  for (int i = 0; i <= 16; ++i) {
    const double t = kPi * i / 16;
    body.push_back({cx - len * 0.42 * std::cos(t), cy - h * std::sin(t)});
  }
  for (int i = 16; i >= 0; --i) {
    const double t = kPi * i / 16;
    body.push_back({cx - len * 0.42 * std::cos(t), cy + h * 0.9 * std::sin(t)});
  }
  tail = {{cx + len * 0.36, cy}, {cx + len * 0.52, cy - h * 0.9}, {cx + len * 0.48, cy}, {cx + len * 0.52, cy + h * 0.9}};
  // The tail is painted before the body because its root at 0.36 of the length lies inside the
  // body, which ends at 0.42; the body then hides the join.
  b.polygon(turned(tail, cx, cy, turn), shade(back, 0.85));
  b.polygon(turned(body, cx, cy, turn), back);
  Pts bellyPts;
  for (int i = 0; i <= 16; ++i) {
    const double t = kPi * i / 16;
    bellyPts.push_back({cx - len * 0.4 * std::cos(t), cy + h * 0.85 * std::sin(t)});
  }
  // These two points close the belly with a level edge just below the middle line, so the back
  // colour remains visible in the upper half.
  bellyPts.push_back({cx + len * 0.4, cy + h * 0.1});
  bellyPts.push_back({cx - len * 0.4, cy + h * 0.1});
  b.polygon(turned(bellyPts, cx, cy, turn), belly);
  if (pattern == 1)
    for (int i = 0; i < 5; ++i) b.polygon(ellipsePts(cx - len * 0.1 + i * len * 0.08, cy - h * 0.45, 1.2, 1.2, 0, 8), shade(back, 0.6));
  if (pattern == 2)
    for (int i = 0; i < 6; ++i)
      b.polygon(turned({{cx - len * 0.2 + i * len * 0.09, cy - h * 0.9}, {cx - len * 0.16 + i * len * 0.09, cy - h * 0.9},
                        {cx - len * 0.2 + i * len * 0.09, cy - h * 0.1}, {cx - len * 0.24 + i * len * 0.09, cy - h * 0.1}},
                       cx, cy, turn),
                shade(back, 0.55));
  if (pattern == 3) {  // whiskers
    // turned returns a temporary list, and the plain auto copies the one point out of it. Binding
    // a reference to the element instead would leave it pointing into a list that is already
    // destroyed.
    const auto [wx, wy] = turned({{cx - len * 0.4, cy + 1}}, cx, cy, turn)[0];
    line(b, wx, wy, wx - 8, wy + 7, 1, shade(back, 0.5));
    line(b, wx, wy, wx - 9, wy - 2, 1, shade(back, 0.5));
  }
  const auto [ex, ey] = turned({{cx - len * 0.3, cy - h * 0.25}}, cx, cy, turn)[0];
  // The minimum sizes keep the eye visible on short fish. At length 44 the radius is 1.76, but at
  // 26 it would be 1.04 and is raised to 1.5; the pupil is limited in the same way at 0.8.
  b.ellipse(ex, ey, std::max(1.5, len * 0.04), std::max(1.5, len * 0.04), rgb(0xf4efe4));
  b.ellipse(ex + 0.3, ey, std::max(0.8, len * 0.02), std::max(0.8, len * 0.02), rgb(0x1e2a3a));
}

void paintFish(Brush& b, const ItemArt& a) {
  if (a.v == 4) {  // eel: a long wavy body
    Pts top, bottom;
    for (int i = 0; i <= 30; ++i) {
      // The centre line is a sine wave of about one and a half periods between x = 6 and 66. The
      // half-width shrinks from 4.5 at the head to about 1.1 at i = 30, so the tail tapers without
      // closing to a point.
      const double x = 6 + i * 2.0, y = 36 + 10 * std::sin(i * 0.32), w = 4.5 * (1 - i / 40.0);
      top.push_back({x, y - w});
      bottom.push_back({x, y + w});
    }
    Pts body = top;
    // The lower edge is added backwards so that the outline continues from the tail to the head.
    // In forward order the polygon would cross itself.
    for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) body.push_back(*it);
    b.polygon(body, rgb(a.a));
    for (int i = 0; i <= 30; i += 2) b.px(static_cast<int>(6 + i * 2.0), static_cast<int>(36 + 10 * std::sin(i * 0.32) + 2), rgb(a.b));
    b.ellipse(9, 34, 1.5, 1.5, rgb(0xf4efe4));
    return;
  }
  // The length comes from w and the markings from v. The angle of -0.35, about 20 degrees, raises
  // the tail and lowers the head.
  fishBody(b, 36, 36, a.w, rgb(a.a), rgb(a.b), a.v, -0.35);
}

void paintFillet(Brush& b, const ItemArt& a) {
  const Color flesh = rgb(a.a), skin = rgb(a.b);
  b.polygon(ellipsePts(36, 44, 30, 14), rgb(0xe8eef0));  // a paper tray
  for (int i = 0; i < a.n; ++i) {
    // The group is centred on y = 44 whatever the count: one piece is at 44, two are at 39 and 49,
    // three at 34, 44 and 54. With n = 0 just the tray is drawn.
    const double cy = 44 - (a.n - 1) * 5 + i * 10, len = a.w;
    // The skin ellipse lies 2 lower than the flesh painted over it, so a thin edge of it shows
    // along the bottom.
    b.polygon(ellipsePts(36, cy + 2, len / 2, 5.5, -0.1), skin);
    b.polygon(ellipsePts(35, cy, len / 2, 5, -0.1), flesh);
    for (int k = -2; k <= 2; ++k) line(b, 35 + k * len / 7, cy - 4, 33 + k * len / 7, cy + 4, 1, shade(flesh, 1.25));
  }
}

// Just the variant is read, and the colours are fixed. The tray is painted before the meat and the
// film shine after it, so the shine crosses whatever is on the tray.
void paintMeat(Brush& b, const ItemArt& a) {
  b.polygon(ellipsePts(36, 40, 32, 16), rgb(0xe8eef0));  // tray
  b.polygon(ellipsePts(36, 40, 28, 13), rgb(0xf8fafa));
  switch (a.v) {
    case 0:  // whole chicken with drumsticks
      ball(b, 36, 34, 18, 13, rgb(0xf0d0a8));
      ball(b, 18, 42, 6, 5, rgb(0xf0d0a8));
      ball(b, 54, 42, 6, 5, rgb(0xe8c498));
      b.rect(13, 44, 4, 4, rgb(0xf8f4ec));
      b.rect(56, 44, 4, 4, rgb(0xf8f4ec));
      break;
    case 1:  // pale breast fillets
      b.polygon(ellipsePts(28, 38, 13, 8, 0.3), rgb(0xf4c8b0));
      b.polygon(ellipsePts(44, 38, 13, 8, -0.3), rgb(0xf0bca4));
      break;
    default:  // red beef with marbling
      b.polygon(ellipsePts(36, 38, 22, 11, 0.1), rgb(0xb8383a));
      for (int i = 0; i < 5; ++i) line(b, 22 + i * 6, 34 + (i % 2) * 5, 28 + i * 6, 38 - (i % 2) * 3, 1, rgb(0xf4d8d0));
      b.polygon(ellipsePts(52, 34, 6, 4, 0.3), rgb(0xf8ece0));
      break;
  }
  b.rect(10, 30, 52, 2, withAlpha(rgb(0xffffff), 120));  // wrap film shine
}

// ---- fruit, vegetables, bread and other loose groceries ----

void paintProduce(Brush& b, const ItemArt& a) {
  const Color c = rgb(a.a), d = rgb(a.b);
  switch (a.v) {
    case 0:    // banana
    // Both fruits share this code, and v, which is 0 or 1 here, picks the radius and thickness.
    // The arc stops 0.35 radians short of level at each end and hangs below the centre (36, 20).
    case 1: {  // plantain: a bigger, greener banana
      Pts p;
      const double r = a.v ? 28 : 24, t0 = 0.35, t1 = kPi - 0.35, th = a.v ? 9 : 7;
      for (int i = 0; i <= 20; ++i) {
        const double t = t0 + (t1 - t0) * i / 20;
        p.push_back({36 - r * std::cos(t), 20 + r * std::sin(t)});
      }
      for (int i = 20; i >= 0; --i) {
        const double t = t0 + (t1 - t0) * i / 20;
        // The inner edge is traced back from the other end to close the outline. Its height
        // shrinks by 1.3 times the thickness but its width by 1, so the fruit is fattest in the
        // middle: for variant 0 about 9 there against 7 at the tips.
        p.push_back({36 - (r - th) * std::cos(t), 20 + (r - th * 1.3) * std::sin(t)});
      }
      b.polygon(p, c);
      line(b, 14, 30, 36, 42, 1.5, shade(c, 1.25));
      b.rect(57, 25, 4, 4, d);
      b.rect(11, 25, 3, 3, d);
      break;
    }
    case 2:  // green coconut
    case 3:  // ripe, hairy coconut
      ball(b, 36, 38, 22, 24, c);
      if (a.v == 3)
        for (int i = 0; i < 30; ++i) {
          // Nine steps of 0.7 make 6.3, just over a full turn of 6.283, so hairs nine apart almost
          // coincide. The thirty strokes therefore gather into about nine tufts; a different step
          // would change that look.
          const double t = i * 0.7;
          // Each hair runs from inside the edge to near it, and the extra 0.15 on the outer end
          // makes all of them lean the same way.
          line(b, 36 + 16 * std::cos(t), 38 + 18 * std::sin(t), 36 + 19 * std::cos(t + 0.15), 38 + 21 * std::sin(t + 0.15), 1,
               d);
        }
      else
        b.polygon(ellipsePts(36, 16, 7, 3), d);
      if (a.v == 3)
        for (int i = 0; i < 3; ++i) b.ellipse(30 + i * 6, 30 + (i == 1) * 4, 2, 2, shade(c, 0.5));
      break;
    case 4:  // oranges in a net
      for (int i = 0; i < 4; ++i) ball(b, 26 + (i % 2) * 20 + (i / 2) * 0, 48 - (i / 2) * 18, 11, 11, c);
      for (int i = 0; i < 6; ++i) line(b, 14 + i * 8, 20, 20 + i * 8, 62, 1, d);
      b.rect(32, 16, 8, 4, d);
      break;
    case 5:  // mango
      b.polygon(ellipsePts(36, 40, 22, 17, -0.5), shade(c, 0.75));
      b.polygon(ellipsePts(35, 38, 20, 15, -0.5), c);
      b.polygon(ellipsePts(44, 30, 8, 6, -0.5), rgb(0xd8483a));
      b.polygon(ellipsePts(48, 18, 6, 2.5, -0.8), d);
      break;
    case 6:  // oysters: rough shells, one open
      b.polygon(ellipsePts(24, 44, 16, 11, 0.3), c);
      b.polygon(ellipsePts(48, 46, 16, 11, -0.2), shade(c, 0.85));
      b.polygon(ellipsePts(36, 30, 18, 12), shade(c, 1.1));
      b.polygon(ellipsePts(36, 30, 12, 7), d);
      b.ellipse(33, 28, 5, 3, rgb(0xfaf6ee));
      break;
    case 7:  // a tray of eggs
      b.polygon({{6, 40}, {66, 40}, {60, 58}, {12, 58}}, shade(d, 0.85));
      for (int i = 0; i < 5; ++i) ball(b, 13 + i * 11.5, 38, 5.5, 7, c);
      for (int i = 0; i < 5; ++i) b.rect(8 + i * 11, 44, 10, 2, d);
      break;
    case 8:  // a block of butter in its paper
      b.polygon({{10, 34}, {24, 24}, {62, 24}, {48, 34}}, shade(c, 1.2));
      b.polygon({{48, 34}, {62, 24}, {62, 42}, {48, 52}}, shade(c, 0.75));
      b.rect(10, 34, 38, 18, c);
      b.rect(10, 38, 38, 8, d);
      break;
    case 9:  // nori sheets
      for (int i = 0; i < 3; ++i) b.polygon(turned({{14, 18}, {56, 18}, {56, 56}, {14, 56}}, 36, 36, 0.12 * (i - 1)), shade(c, 0.9 + 0.1 * i));
      for (int i = 0; i < 6; ++i) b.rect(18, 24 + i * 5, 34, 1, shade(c, 1.4));
      break;
    case 10:  // a sack of lumpy tubers
    case 11: {
      b.polygon({{14, 26}, {58, 26}, {62, 64}, {10, 64}}, d);
      b.rect(22, 20, 28, 8, shade(d, 0.85));
      // The tubers are painted after the sack, so they lie over its mouth. Variant 11 makes them
      // longer and flatter, 8 by 4.5 instead of 6 by 5.5; the rest is shared with variant 10.
      for (int i = 0; i < 4; ++i) ball(b, 22 + i * 9, 24 + (i % 2) * 3, a.v == 11 ? 8 : 6, a.v == 11 ? 4.5 : 5.5, c);
      for (int i = 0; i < 5; ++i) b.rect(14, 36 + i * 6, 48, 1, shade(d, 0.8));
      break;
    }
    case 12:  // a green coconut with a straw
      ball(b, 36, 42, 22, 22, c);
      b.polygon(ellipsePts(34, 24, 10, 4), rgb(0xf4f0d8));
      line(b, 36, 24, 48, 4, 3, d);
      b.polygon(ellipsePts(50, 26, 6, 2, -0.5), rgb(0xf0a83a));
      break;
    case 13:  // a sliced loaf
      // Counting down paints the rightmost slice first, so each slice overlaps the one to its
      // right and the leftmost is seen whole.
      for (int i = 3; i >= 0; --i) {
        const double x = 14 + i * 9;
        b.polygon(ellipsePts(x + 6, 28, 10, 10), shade(c, 0.8));
        b.rect(static_cast<int>(x - 4), 28, 20, 30, shade(c, 0.8));
        b.polygon(ellipsePts(x + 5, 30, 8, 8), d);
        b.rect(static_cast<int>(x - 3), 30, 16, 26, d);
      }
      break;
    case 14:  // sesame buns
      for (int i = 0; i < 3; ++i) {
        // The comparison counts as 1 for the middle bun alone and lifts it by 14, which makes a
        // small pyramid. The seeds below repeat the same term to stay on their bun.
        ball(b, 20 + i * 16, 44 - (i == 1) * 14, 12, 9, c);
        for (int k = 0; k < 4; ++k) b.rect(16 + i * 16 + k * 3, 40 - (i == 1) * 14 - (k % 2) * 2, 2, 1, d);
      }
      break;
    default:  // a bag of cookies
      b.polygon({{14, 16}, {58, 16}, {62, 64}, {10, 64}}, withAlpha(rgb(0xeef4f4), 220));
      b.rect(14, 12, 44, 6, rgb(0xd8483a));
      for (int i = 0; i < 5; ++i) {
        const double x = 22 + (i % 3) * 14, y = 32 + (i / 3) * 16;
        ball(b, x, y, 7, 6, c);
        b.ellipse(x - 2, y, 1.5, 1.2, d);
        b.ellipse(x + 2, y + 2, 1.5, 1.2, d);
      }
      break;
  }
}

// ---- cooked food ----

// Vessels: 0 plate, 1 bowl, 2 pot, 3 none, 4 wooden rice tub.
void vessel(Brush& b, int kind) {
  // Painted before the food, so food can rest on it. Kind 3 and any unlisted kind paint nothing,
  // which leaves the food standing alone. The openings are at different heights, 42 for the plate,
  // 38 for the bowl and tub and 34 for the pot, and paintDish holds its own matching food level.
  switch (kind) {
    case 0:
      b.polygon(ellipsePts(36, 43, 32, 14), rgb(0xbcc8d0));
      b.polygon(ellipsePts(35, 42, 31, 13), rgb(0xf4f6f8));
      b.polygon(ellipsePts(35, 42, 22, 9), rgb(0xe8ecf0));
      break;
    case 1:
      b.polygon({{8, 38}, {64, 38}, {52, 62}, {20, 62}}, rgb(0xd8e0e6));
      b.polygon({{48, 38}, {64, 38}, {52, 62}, {46, 62}}, rgb(0xb8c4cc));
      b.rect(12, 46, 46, 3, rgb(0x2f7f86));
      b.polygon(ellipsePts(36, 38, 28, 8), rgb(0xc8d0d8));
      break;
    case 2:
      b.rect(4, 34, 8, 4, rgb(0x3a3a40));
      b.rect(60, 34, 8, 4, rgb(0x3a3a40));
      slab(b, 10, 34, 52, 28, 4, rgb(0x8a929c));
      b.polygon(ellipsePts(36, 34, 26, 7), rgb(0x6a727c));
      break;
    case 4:
      b.polygon({{8, 38}, {64, 38}, {60, 58}, {12, 58}}, rgb(0xc89a5a));
      for (int i = 0; i < 2; ++i) b.rect(10, 44 + i * 8, 52, 2, rgb(0xa87830));
      b.polygon(ellipsePts(36, 38, 28, 8), rgb(0xa87838));
      break;
    default:
      break;
  }
}

void paintDish(Brush& b, const ItemArt& a) {
  // A dish combines two choices: v is the vessel and w the food. The three colours belong to the
  // food, and n is read by some foods as a count and by others as a plain switch.
  const Color c1 = rgb(a.a), c2 = rgb(a.b), c3 = rgb(a.c);
  vessel(b, a.v);
  const bool bowl = a.v == 1 || a.v == 2 || a.v == 4;
  // Foods measured from top sit at 37 in a bowl, pot or tub and at 40 on a plate or with no
  // vessel. The burger, the fries and the broth surfaces use fixed heights instead and do not
  // follow it.
  const double top = bowl ? 37 : 40;  // the surface food sits on
  switch (a.w) {
    case 0:  // stack of pancakes with syrup
      // Painted from the bottom up, each pancake 5 above the last with a darker copy 2 lower as
      // its edge. On a plate the centres are at y = 40, 35, 30 and 25, and the syrup at top - 16
      // lands at 24, on the uppermost one.
      for (int i = 0; i < 4; ++i) {
        b.polygon(ellipsePts(35, top - i * 5 + 2, 20, 7), shade(c1, 0.75));
        b.polygon(ellipsePts(35, top - i * 5, 20, 7), c1);
      }
      b.polygon(ellipsePts(35, top - 16, 13, 4.5), c2);
      line(b, 24, top - 15, 22, top - 4, 3, c2);
      b.rect(32, static_cast<int>(top - 20), 6, 4, rgb(0xf7e08a));
      break;
    case 1:  // waffles: gridded squares
      for (int k = 0; k < 2; ++k) {
        const int x0 = 14 + k * 20, y0 = static_cast<int>(top) - 14 + k * 4;
        b.rect(x0, y0, 22, 18, shade(c1, 0.8));
        b.rect(x0, y0, 20, 16, c1);
        for (int i = 1; i < 4; ++i) {
          b.rect(x0 + i * 5, y0, 1, 16, shade(c1, 0.65));
          b.rect(x0, y0 + i * 4, 20, 1, shade(c1, 0.65));
        }
      }
      break;
    case 2:  // a cake wedge
      b.polygon({{14, top}, {52, top - 6}, {56, top + 4}, {18, top + 10}}, shade(c1, 0.8));
      b.polygon({{14, top - 16}, {52, top - 22}, {52, top - 6}, {14, top}}, c1);
      b.polygon({{14, top - 16}, {52, top - 22}, {52, top - 18}, {14, top - 12}}, c2);
      b.polygon({{14, top - 8}, {52, top - 14}, {52, top - 12}, {14, top - 6}}, c2);
      b.polygon({{14, top - 16}, {52, top - 22}, {58, top - 20}, {18, top - 14}}, c2);
      ball(b, 40, top - 24, 5, 4, c3);
      break;
    case 3:  // cookies on the plate
      for (int i = 0; i < 5; ++i) {
        const double x = 20 + (i % 3) * 14 + (i / 3) * 7, y = top - 4 + (i / 3) * 8 - (i % 3 == 1) * 3;
        ball(b, x, y, 8, 5, c1);
        b.ellipse(x - 2, y - 1, 1.5, 1, c2);
        b.ellipse(x + 3, y + 1, 1.5, 1, c2);
      }
      break;
    case 4:  // toast with a spread
      roundRect(b, 18, top - 22, 34, 28, 6, shade(c1, 0.75));
      roundRect(b, 20, top - 20, 30, 24, 5, shade(c1, 1.25));
      b.polygon(ellipsePts(35, top - 8, 12, 8, 0.2), c2);
      break;
    case 5:  // sandwich halves with filling
      for (int k = 0; k < 2; ++k) {
        const double x = 14 + k * 22;
        b.polygon({{x, top + 2}, {x + 22, top + 2}, {x + 11 - k * 0, top - 22}}, shade(c1, 0.85));
        b.polygon({{x + 2, top}, {x + 20, top}, {x + 11, top - 18}}, c2);
        b.polygon({{x + 3, top - 2}, {x + 19, top - 2}, {x + 11, top - 16}}, c1);
      }
      break;
    case 6: {  // noodles heaped with sauce or broth
      // In a bowl the second colour is broth and goes under the noodles; on a plate it is sauce
      // and is painted on top of them after the loop. The broth is smaller than the opening of the
      // bowl and has the same centre, so the rim stays visible.
      if (bowl) b.polygon(ellipsePts(36, 38, 25, 6.5), c2);
      for (int i = 0; i < 14; ++i) {
        const double y = top - 8 + (i % 4) * 3, x = 16 + i * 3;
        line(b, x, y, x + 5, y + 3 - (i % 3) * 2, 1.6, i % 2 ? c1 : shade(c1, 0.85));
      }
      if (!bowl) b.polygon(ellipsePts(36, top - 8, 11, 6), c2);
      // The topping is optional: a zero c leaves it out.
      if (a.c) ball(b, 46, top - 6, 5, 4, c3);
      break;
    }
    case 7: {  // a mound of rice with bits
      b.polygon(ellipsePts(36, top - 4, 22, 11), shade(c1, 0.85));
      b.polygon(ellipsePts(34, top - 6, 19, 10), c1);
      for (int i = 0; i < 12; ++i) {
        // The remainders spread the bits over the mound in a fixed pattern. For i = 4 the offsets
        // are 28 % 26 = 2 and 20 % 11 = 9.
        const double x = 22 + (i * 7) % 26, y = top - 11 + (i * 5) % 11;
        b.rect(static_cast<int>(x), static_cast<int>(y), 3, 2, i % 2 ? c2 : c3);
      }
      break;
    }
    case 8:  // a boiled egg, halved
      ball(b, 28, top - 8, 11, 14, rgb(0xfaf6ee));
      b.polygon(ellipsePts(46, top - 4, 11, 9), rgb(0xfaf6ee));
      ball(b, 46, top - 4, 5.5, 4.5, rgb(0xf0b42a));
      break;
    case 9:  // a fried egg
      b.polygon({{14, top - 4}, {24, top - 12}, {40, top - 14}, {56, top - 6}, {52, top + 4}, {30, top + 6}, {16, top + 4}},
                rgb(0xfaf8f2));
      ball(b, 34, top - 4, 7, 6, rgb(0xf2a82a));
      break;
    case 10:  // scrambled eggs
      for (int i = 0; i < 10; ++i) ball(b, 20 + (i * 9) % 32, top - 8 + (i * 7) % 12, 6, 4, i % 3 ? c1 : shade(c1, 1.15));
      break;
    case 11:  // a folded omelette with cheese
      b.polygon(ellipsePts(36, top - 2, 22, 10), shade(c1, 0.85));
      b.polygon({{14, top - 2}, {58, top - 2}, {52, top - 10}, {36, top - 14}, {20, top - 10}}, c1);
      b.polygon({{20, top}, {28, top + 4}, {34, top}}, c2);
      break;
    case 12: {  // pieces: fried chicken, nuggets
      // Here n is a count, with 0 standing for 3. Up to three pieces are drawn large and with a
      // pale bone end; more than three are smaller and have none, in rows of three.
      const int count = a.n ? a.n : 3;
      for (int i = 0; i < count; ++i) {
        const double x = 20 + (i % 3) * 14 + (i / 3) * 6, y = top - 6 + (i / 3) * 8 - (i % 2) * 3;
        ball(b, x, y, count > 3 ? 7 : 10, count > 3 ? 5 : 7, c1);
        if (count <= 3) b.rect(static_cast<int>(x + 7), static_cast<int>(y + 2), 5, 3, rgb(0xf4ece0));
      }
      if (a.c) b.polygon(ellipsePts(54, top - 2, 7, 4), c3);
      break;
    }
    case 13:  // a burger
      // The burger is built from the bottom bun upwards, each layer covering the upper edge of the
      // one below. The top bun is an ellipse whose lower half is squared off by a rectangle.
      b.polygon(ellipsePts(36, 52, 24, 7), shade(c1, 0.8));
      b.rect(13, 44, 46, 6, c3);
      b.polygon({{12, 44}, {60, 44}, {56, 50}, {16, 50}}, c3);
      roundRect(b, 12, 36, 48, 10, 4, c2);
      b.polygon(ellipsePts(36, 28, 25, 14), c1);
      b.rect(10, 28, 52, 8, c1);
      b.ellipse(28, 22, 7, 3, shade(c1, 1.25));
      for (int i = 0; i < 6; ++i) b.rect(20 + i * 6, 20 + (i % 2) * 4, 2, 1, rgb(0xfaf4e0));
      break;
    case 14:  // a kebab skewer on the plate
      line(b, 8, top + 2, 64, top - 14, 2, rgb(0xc89a5a));
      for (int i = 0; i < 5; ++i) {
        // The pieces rise 2.8 for each 10 across, close to the slope of the skewer, which climbs
        // 16 over a run of 56. Changing one without the other would make the pieces drift off the
        // stick.
        const double x = 16 + i * 10, y = top - 1 - i * 2.8;
        b.polygon(ellipsePts(x, y, 5, 6), i % 2 ? c2 : c1);
      }
      break;
    case 15:  // a steak with grill marks
      b.polygon(ellipsePts(36, top - 4, 22, 12, -0.15), shade(c1, 0.75));
      b.polygon(ellipsePts(35, top - 6, 20, 11, -0.15), c1);
      for (int i = 0; i < 4; ++i) line(b, 22 + i * 8, top - 14, 28 + i * 8, top + 1, 2, shade(c1, 0.5));
      b.polygon(ellipsePts(54, top - 2, 5, 3), rgb(0x5a9a3a));
      break;
    case 16:  // whole cooked fish on the plate
      // A count of 0 means a single fish. Several fish are drawn at length 26 instead of 44 and
      // spaced by i - 1, which centres a group of three: one below, one in the middle and one
      // above.
      for (int i = 0; i < (a.n ? a.n : 1); ++i) {
        const double len = a.n > 1 ? 26 : 44;
        fishBody(b, 36 + (a.n > 1 ? (i - 1) * 2 : 0), top - 4 - (a.n > 1 ? (i - 1) * 8 : 0), len, c1, c2, 0, 0);
      }
      b.polygon(ellipsePts(56, top + 2, 4, 3), rgb(0xf4e070));
      break;
    case 17:  // sashimi slices with a dish of soy
      for (int i = 0; i < 4; ++i) {
        const double x = 18 + i * 8;
        b.polygon({{x, top + 2}, {x + 6, top - 12}, {x + 12, top - 10}, {x + 7, top + 4}}, shade(c1, 0.9 + 0.05 * i));
        line(b, x + 3, top - 2, x + 8, top - 8, 1, rgb(0xfae0d0));
      }
      b.polygon(ellipsePts(54, top, 7, 4), rgb(0x3a2418));
      break;
    case 18:  // maki rounds
      for (int i = 0; i < 4; ++i) {
        const double x = 19 + (i % 2) * 20 + (i / 2) * 8, y = top - 8 + (i / 2) * 8 - (i % 2) * 2;
        b.ellipse(x, y, 8, 7, rgb(0x2a3a2a));
        b.ellipse(x, y, 6, 5, rgb(0xfaf8f0));
        b.ellipse(x, y, 2.5, 2.2, c1);
      }
      break;
    case 19:  // nigiri: pressed rice with a topping
      for (int i = 0; i < 2; ++i) {
        const double x = 22 + i * 22, y = top - 2 - i * 2;
        roundRect(b, x - 9, y - 6, 18, 10, 4, rgb(0xfaf8f0));
        b.polygon({{x - 11, y - 6}, {x + 10, y - 8}, {x + 9, y - 2}, {x - 10, y - 1}}, c1);
        // The band around the topping is drawn only when b is not zero.
        if (a.b) b.rect(static_cast<int>(x - 2), static_cast<int>(y - 8), 3, 10, c2);
      }
      break;
    case 20:  // fries in a red carton
      // The fries come before the carton, whose front starts at y = 30 and hides their lower ends.
      // (i * 7) % 9 runs through 0, 7, 5, 3, 1, 8, 6, 4, 2, so all nine have different heights.
      for (int i = 0; i < 9; ++i) b.rect(20 + i * 3 + (i % 2), 10 + (i * 7) % 9, 3, 30, shade(c1, 0.9 + (i % 3) * 0.08));
      b.polygon({{16, 30}, {56, 30}, {50, 64}, {22, 64}}, c2);
      b.polygon({{46, 30}, {56, 30}, {50, 64}, {44, 64}}, shade(c2, 0.75));
      b.ellipse(35, 44, 6, 6, rgb(0xf0c030));
      break;
    case 21:  // long fried sticks
      for (int i = 0; i < 3; ++i) {
        line(b, 14, top - 2 - i * 6, 58, top - 10 - i * 6, 7, shade(c1, 0.75));
        line(b, 14, top - 3 - i * 6, 58, top - 11 - i * 6, 5, c1);
      }
      break;
    case 22:  // lumpy fritters
      for (int i = 0; i < 4; ++i) {
        const double x = 22 + (i % 2) * 20 + (i / 2) * 4, y = top - 8 + (i / 2) * 8;
        // In this case n is a switch, not a count: there are four fritters either way, and a
        // nonzero value makes them wide, flat and tilted.
        b.polygon(ellipsePts(x, y, a.n ? 12 : 8, a.n ? 5 : 7, a.n ? 0.3 : 0, 20), shade(c1, 0.78));
        b.polygon(ellipsePts(x - 1, y - 1, a.n ? 10 : 6.5, a.n ? 4 : 5.5, a.n ? 0.3 : 0, 20), c1);
        b.ellipse(x - 2, y - 2, 2, 1, shade(c1, 1.3));
      }
      break;
    case 23:  // soup: a level of broth with bits
      b.polygon(ellipsePts(36, 38, 25, 6.5), c1);
      for (int i = 0; i < 5; ++i) b.polygon(ellipsePts(22 + i * 7, 37 + (i % 2) * 2, 3.5, 2, 0, 10), c2);
      b.rect(42, 35, 3, 2, c3);
      break;
    case 24:  // boiled pieces of tuber
      for (int i = 0; i < 5; ++i) ball(b, 22 + (i % 3) * 12 + (i / 3) * 6, top - 8 + (i / 3) * 8, 7, 6, c1);
      b.rect(24, static_cast<int>(top - 12), 2, 1, rgb(0xffffff));
      break;
    default:  // chunks in broth
      b.polygon(ellipsePts(36, 38, 25, 6.5), c2);
      for (int i = 0; i < 4; ++i) ball(b, 22 + i * 9, 35 - (i % 2) * 3, 6, 4.5, c1);
      line(b, 42, 34, 50, 30, 2, rgb(0x5a9a3a));
      break;
  }
  // Steam is added last, over the food, and depends on the vessel and not on the dish. The rice
  // tub counts as a bowl for the food level above but gets no steam.
  if (a.v == 1 || a.v == 2) {  // steam over hot bowls
    for (int i = 0; i < 2; ++i) line(b, 28 + i * 14, 18, 30 + i * 14, 8, 2, withAlpha(rgb(0xffffff), 120));
  }
}

// ---- mushrooms ----

void paintMushroom(Brush& b, const ItemArt& a) {
  const Color cap = rgb(a.a), stem = rgb(a.b);
  if (a.v == 0) {  // a glossy fan-shaped bracket with rings
    b.polygon({{32, 64}, {30, 44}, {38, 44}, {40, 64}}, stem);
    Pts fan;
    for (int i = 0; i <= 20; ++i) {
      // Angles from half a turn to a full turn have a negative sine, which is upward here, so the
      // points form the upper half of an ellipse. The polygon's closing edge is the flat base.
      const double t = kPi + kPi * i / 20;
      fan.push_back({36 + 28 * std::cos(t), 44 + 26 * std::sin(t)});
    }
    b.polygon(fan, shade(cap, 0.8));
    fan.clear();
    for (int i = 0; i <= 20; ++i) {
      const double t = kPi + kPi * i / 20;
      fan.push_back({35 + 26 * std::cos(t), 43 + 24 * std::sin(t)});
    }
    b.polygon(fan, cap);
    for (int r = 1; r <= 3; ++r)
      for (int i = 0; i <= 30; ++i) {
        const double t = kPi + kPi * i / 30;
        // The rings are half ellipses inside the lit fan, with radii reduced by 6 each time: 20 by
        // 18, 14 by 12 and 8 by 6.
        b.px(static_cast<int>(35 + (26 - r * 6) * std::cos(t)), static_cast<int>(43 + (24 - r * 6) * std::sin(t)), shade(cap, 1.3));
      }
    b.rect(10, 42, 52, 3, rgb(0xe8c078));
    b.ellipse(24, 28, 6, 3, withAlpha(rgb(0xffffff), 140));
    return;
  }
  slab(b, 28, 36, 16, 28, 5, stem);
  // The dark ellipse is painted under the dome and both are level at y = 34. The dome covers its
  // upper half, and what remains below looks like the underside of the cap. It also hides the top
  // of the stem.
  b.polygon(ellipsePts(36, 34, 28, 8), shade(cap, 0.6));
  Pts dome;
  for (int i = 0; i <= 20; ++i) {
    const double t = kPi + kPi * i / 20;
    dome.push_back({36 + 28 * std::cos(t), 34 + 24 * std::sin(t)});
  }
  b.polygon(dome, cap);
  for (int i = 0; i < 5; ++i) b.ellipse(20 + i * 8, 22 + (i % 2) * 6, 2.5, 2, rgb(0xf8e8d8));
  b.ellipse(26, 18, 6, 3, withAlpha(shade(cap, 1.5), 180));
}

// ---- tools and gear ----

void paintTool(Brush& b, const ItemArt& a) {
  switch (a.v) {
    case 0:  // soap with bubbles
      roundRect(b, 12, 30, 44, 26, 10, shade(rgb(0xf0a8c8), 0.8));
      roundRect(b, 12, 28, 40, 24, 10, rgb(0xf0a8c8));
      b.ellipse(24, 34, 8, 3, rgb(0xf8d8e8));
      // The bubbles shrink from radius 4 to 2 as they rise and move right.
      for (int i = 0; i < 3; ++i) b.ellipse(48 + i * 5, 22 - i * 6, 4 - i, 4 - i, withAlpha(rgb(0xcfe8f8), 230));
      break;
    case 1:  // a roll of bandage
      b.rect(36, 42, 28, 14, rgb(0xf4f4f0));
      b.ellipse(32, 40, 20, 20, rgb(0xd8d8d4));
      b.ellipse(31, 39, 18, 18, rgb(0xf8f8f4));
      b.ellipse(31, 39, 7, 7, rgb(0xd8d8d4));
      b.rect(40, 48, 8, 3, rgb(0xd83a3a));
      b.rect(42, 46, 3, 7, rgb(0xd83a3a));
      break;
    case 2:  // rhinoceros beetle
      // The legs are painted before the body, which covers their inner ends.
      for (int i = 0; i < 3; ++i) {
        line(b, 24, 32 + i * 8, 12, 28 + i * 12, 2, rgb(0x2a1a10));
        line(b, 48, 32 + i * 8, 60, 28 + i * 12, 2, rgb(0x2a1a10));
      }
      ball(b, 36, 44, 14, 18, rgb(0x6a3a1a));
      b.rect(35, 28, 2, 34, rgb(0x3a1e0e));
      ball(b, 36, 24, 9, 7, rgb(0x5a3018));
      line(b, 36, 20, 34, 6, 4, rgb(0x4a2812));
      line(b, 34, 8, 40, 4, 3, rgb(0x4a2812));
      break;
    case 3:  // a red jerry can
      slab(b, 14, 16, 44, 48, 4, rgb(0xc8302a));
      line(b, 20, 26, 50, 56, 3, shade(rgb(0xc8302a), 0.7));
      line(b, 50, 26, 20, 56, 3, shade(rgb(0xc8302a), 0.7));
      b.rect(20, 10, 18, 7, rgb(0x8a1e1a));
      b.rect(44, 8, 8, 9, rgb(0xd8c840));
      break;
    case 4:  // a jar of bait balls
      slab(b, 14, 24, 44, 38, 6, rgb(0xdcecf0));
      // Seven balls in rows of four and three, with the lid added afterwards. The glass is painted
      // behind them, so they must stay within its outline.
      for (int i = 0; i < 7; ++i) ball(b, 22 + (i % 4) * 9, 36 + (i / 4) * 12, 5, 5, rgb(0xe8d8b0));
      slab(b, 12, 16, 48, 9, 2, rgb(0x2f7f86));
      break;
    case 5: {  // an umbrella
      Pts dome;
      for (int i = 0; i <= 24; ++i) {
        const double t = kPi + kPi * i / 24;
        dome.push_back({36 + 30 * std::cos(t), 34 + 24 * std::sin(t)});
      }
      b.polygon(dome, rgb(0x2f7f86));
      // Three lighter panels are separated by equal gaps of the dome's own colour, since they are
      // 12 wide and 18 apart.
      for (int i = 0; i < 3; ++i) b.polygon({{12.0 + i * 18, 34}, {18.0 + i * 18, 14}, {24.0 + i * 18, 34}}, rgb(0x4fa8ae));
      b.rect(35, 34, 3, 24, rgb(0x3a2a22));
      line(b, 37, 58, 31, 62, 3, rgb(0x3a2a22));  // the hooked handle
      line(b, 31, 62, 27, 57, 3, rgb(0x3a2a22));
      break;
    }
    case 6:  // fishing rod and reel
      line(b, 10, 64, 62, 8, 3, rgb(0x5a3a22));
      line(b, 10, 64, 22, 51, 5, rgb(0x2a2a30));
      b.ellipse(24, 54, 6, 6, rgb(0xb8bcc4));
      b.ellipse(24, 54, 2, 2, rgb(0x3a3a40));
      line(b, 62, 8, 62, 40, 1, rgb(0x8a9aa0));
      b.ellipse(62, 42, 2.5, 2.5, rgb(0xd83a3a));
      break;
    case 7:  // cooking pot with lid
      b.rect(4, 34, 8, 4, rgb(0x3a3a40));
      b.rect(60, 34, 8, 4, rgb(0x3a3a40));
      slab(b, 10, 32, 52, 30, 4, rgb(0x8a929c));
      b.polygon(ellipsePts(36, 30, 28, 7), rgb(0x6a727c));
      b.polygon(ellipsePts(36, 28, 24, 6), rgb(0xa8b0b8));
      ball(b, 36, 22, 5, 3, rgb(0x3a3a40));
      break;
    case 8:  // blender
      b.polygon({{18, 10}, {54, 10}, {48, 44}, {24, 44}}, withAlpha(rgb(0xdcecf0), 230));
      b.polygon({{22, 26}, {50, 26}, {48, 42}, {24, 42}}, rgb(0xf0a83a));
      b.rect(18, 6, 36, 5, rgb(0x3a3a40));
      slab(b, 16, 44, 40, 20, 3, rgb(0x2f7f86));
      b.ellipse(36, 54, 4, 4, rgb(0xf4efe4));
      break;
    case 9:  // stone grinder: mortar and pestle
      // The pestle is painted first; the mortar's front and its dark mouth then cover the lower
      // end, so it appears to stand inside.
      line(b, 30, 42, 52, 10, 7, rgb(0x8a8478));
      b.polygon({{10, 34}, {62, 34}, {54, 62}, {18, 62}}, rgb(0x9a948a));
      b.polygon({{46, 34}, {62, 34}, {54, 62}, {44, 62}}, rgb(0x7a746a));
      b.polygon(ellipsePts(36, 34, 26, 6), rgb(0x6a645a));
      b.polygon(ellipsePts(34, 35, 18, 3.5), rgb(0xc89a5a));
      break;
    case 10:  // phone
      slab(b, 22, 8, 28, 56, 5, rgb(0x2a2e36));
      roundRect(b, 25, 14, 22, 40, 2, rgb(0x3a8ac8));
      b.rect(27, 18, 8, 8, rgb(0xf0c84a));
      b.rect(37, 18, 8, 8, rgb(0x6ab84a));
      b.rect(27, 28, 8, 8, rgb(0xd8486a));
      b.ellipse(36, 59, 2.5, 2.5, rgb(0x5a5e66));
      break;
    case 11:  // compact camera
      slab(b, 8, 22, 56, 36, 5, rgb(0x3a3e46));
      b.rect(14, 18, 12, 5, rgb(0x3a3e46));
      ball(b, 38, 40, 13, 13, rgb(0x1e2228));
      b.ellipse(38, 40, 8, 8, rgb(0x3a6a9a));
      b.ellipse(35, 37, 3, 3, rgb(0xcfe8f8));
      b.rect(52, 26, 7, 4, rgb(0xf4efe4));
      break;
    case 12:  // iron pipe
      line(b, 12, 60, 58, 14, 9, rgb(0x5a5c64));
      line(b, 12, 58, 58, 12, 4, rgb(0x8a8c94));
      b.polygon(ellipsePts(58, 13, 5, 5), rgb(0x3a3c44));
      b.polygon(ellipsePts(58, 13, 2.5, 2.5), rgb(0x1e2024));
      break;
    case 13:  // the stove marker: a loaded pot with a ready sign
      // Uses the same pot as the dishes. The food ellipse, 22 by 5.5, is smaller than the pot's
      // opening, 26 by 7, and has the same centre, so a dark rim is left; both need to change
      // together.
      vessel(b, 2);
      b.polygon(ellipsePts(36, 34, 22, 5.5), rgb(0xe89a3a));
      for (int i = 0; i < 4; ++i) ball(b, 24 + i * 8, 33 - (i % 2) * 2, 4, 3, i % 2 ? rgb(0x5a9a3a) : rgb(0xd8483a));
      b.ellipse(56, 14, 11, 11, rgb(0x2f7f86));
      // The tick is made of two strokes that share the point (55, 18).
      line(b, 51, 14, 55, 18, 2.5, rgb(0xffffff));
      line(b, 55, 18, 61, 10, 2.5, rgb(0xffffff));
      break;
    default:  // the taken marker: a red no-entry disc
      b.ellipse(36, 36, 26, 26, rgb(0xc8302a));
      b.ellipse(36, 36, 19, 19, rgb(0xf4efe4));
      // The bar is built level and turned to rise to the right. Its half-length of 24 lies between
      // the white radius of 19 and the red one of 26, so its ends merge into the red ring without
      // passing the edge.
      b.polygon(turned({{12, 32}, {60, 32}, {60, 40}, {12, 40}}, 36, 36, -kPi / 4), rgb(0xc8302a));
      break;
  }
}

// Blades, drawn level and laid on the diagonal, point to the upper right.
void paintBlade(Brush& b, const ItemArt& a) {
  const Color steel = rgb(a.a), grip = rgb(a.b);
  // The grip takes 18 and the blade len, and start is the point where they meet when the whole is
  // centred on x = 36. For a length of 44 the total is 62: the grip runs from 5 to 23 and the tip
  // is at 67 before turning.
  const double len = a.w, wid = a.n, start = 36 - (len + 18) / 2 + 18;
  const double angle = -kPi / 4;
  // All parts go through this helper, which gives them the same pivot and angle. A part sent
  // straight to the brush would stay level while the rest is turned.
  auto poly = [&](const Pts& p, Color c) { b.polygon(turned(p, 36, 36, angle), c); };
  poly({{start - 18, 34}, {start, 34}, {start, 38}, {start - 18, 38}}, grip);
  poly({{start - 2, 30}, {start + 2, 30}, {start + 2, 42}, {start - 2, 42}}, rgb(0x8a7a4a));  // guard
  const double end = start + len;
  switch (a.v) {
    case 0:  // single edge: straight back, curved edge to the point
      poly({{start + 2, 36 - wid / 2}, {end - 6, 36 - wid / 2}, {end, 36 - wid / 2 + 1}, {end - 8, 36 + wid / 2}, {start + 2, 36 + wid / 2}},
           steel);
      break;
    case 1:  // double edge
      poly({{start + 2, 36 - wid / 2}, {end - 8, 36 - wid / 2}, {end, 36}, {end - 8, 36 + wid / 2}, {start + 2, 36 + wid / 2}}, steel);
      poly({{start + 2, 35.5}, {end - 4, 35.5}, {end - 4, 36.5}, {start + 2, 36.5}}, shade(steel, 0.7));
      break;
    case 2: {  // serrated spine
      Pts p = {{start + 2, 36 + wid / 2}, {end - 8, 36 + wid / 2}, {end, 36 - wid / 2}};
      // The lower edge and the point are already in the list, so this walks back from the tip to
      // the guard and cuts a notch 2 deep every 4. Stopping above start + 4 keeps the last notch
      // clear of the guard. A blade of length 14 or less gets no notches.
      for (double x = end - 10; x > start + 4; x -= 4) {
        p.push_back({x, 36 - wid / 2});
        p.push_back({x - 2, 36 - wid / 2 + 2});
      }
      p.push_back({start + 2, 36 - wid / 2});
      poly(p, steel);
      break;
    }
    case 3:  // cleaver: a broad rectangle
      // The blade reaches a full wid above the axis but half of that below it, so it is one and a
      // half times as high as wid and lies mostly above the grip.
      poly({{start + 2, 36 - wid}, {end, 36 - wid}, {end, 36 + wid / 2}, {start + 2, 36 + wid / 2}}, steel);
      break;
    case 4: {  // a long curved sword
      Pts p;
      for (int i = 0; i <= 16; ++i) {
        // The bend grows with the square of the distance: 0 at the guard, 1 at the middle and 4 at
        // the tip. That leaves the base in line with the grip and puts most of the curve near the
        // end.
        const double x = start + 2 + (len - 2) * i / 16.0, bend = 4 * (i / 16.0) * (i / 16.0);
        p.push_back({x, 36 - wid / 2 - bend});
      }
      for (int i = 16; i >= 0; --i) {
        // The lower edge is 2 shorter than the upper one, which gives the tip its slant. It uses
        // the same bend, so the blade keeps its width along the curve.
        const double x = start + 2 + (len - 4) * i / 16.0, bend = 4 * (i / 16.0) * (i / 16.0);
        p.push_back({x, 36 + wid / 2 - bend});
      }
      poly(p, steel);
      break;
    }
    default:  // machete: widening to a rounded tip
      poly({{start + 2, 36 - wid / 3}, {end - 4, 36 - wid / 2}, {end, 36}, {end - 2, 36 + wid / 2}, {start + 2, 36 + wid / 3}}, steel);
      break;
  }
  // A thin highlight is added for all shapes, 1 below the level 36 - wid / 2 and ending 10 before
  // the tip. It comes last because the steel would cover it.
  poly({{start + 4, 36 - wid / 2 + 1}, {end - 10, 36 - wid / 2 + 1}, {end - 10, 36 - wid / 2 + 2}, {start + 4, 36 - wid / 2 + 2}},
       shade(steel, 1.4));
}

// Guns in profile, muzzle to the right.
void paintGun(Brush& b, const ItemArt& a) {
  // Unlike the blades, these are painted level, without a turn. The first colour is for metal
  // parts, with its shades used for the smaller ones, and the second for grips and stocks.
  const Color metal = rgb(a.a), wood = rgb(a.b);
  switch (a.v) {
    case 0:  // pistol
      b.polygon({{14, 22}, {58, 22}, {58, 34}, {14, 34}}, metal);
      b.polygon({{16, 32}, {30, 32}, {26, 56}, {12, 56}}, wood);
      b.polygon({{30, 34}, {40, 34}, {38, 42}, {30, 42}}, shade(metal, 0.7));
      b.rect(16, 24, 40, 2, shade(metal, 1.5));
      break;
    case 1:  // submachine gun
      b.polygon({{10, 26}, {56, 26}, {56, 36}, {10, 36}}, metal);
      b.rect(56, 29, 10, 4, metal);
      b.polygon({{30, 36}, {38, 36}, {40, 62}, {32, 62}}, shade(metal, 0.8));
      b.polygon({{14, 36}, {24, 36}, {22, 50}, {14, 50}}, wood);
      b.polygon({{2, 28}, {10, 28}, {10, 34}, {2, 40}}, shade(metal, 0.75));
      b.rect(12, 27, 42, 2, shade(metal, 1.5));
      break;
    case 2:  // shotgun with a pump
      b.polygon({{2, 38}, {20, 30}, {24, 36}, {6, 48}}, wood);
      b.rect(20, 30, 20, 8, metal);
      b.rect(38, 30, 32, 4, metal);
      b.rect(40, 35, 26, 4, shade(metal, 0.8));
      // The pump is painted after the barrel and the tube below it so that it wraps over both.
      roundRect(b, 44, 34, 14, 7, 2, wood);
      b.rect(21, 31, 46, 1, shade(metal, 1.5));
      break;
    default:  // rifle with a scope
      b.polygon({{2, 40}, {18, 32}, {22, 38}, {6, 48}}, wood);
      b.polygon({{18, 32}, {48, 32}, {48, 38}, {22, 40}}, wood);
      b.rect(24, 30, 46, 3, metal);
      roundRect(b, 26, 22, 22, 6, 3, shade(metal, 0.8));
      b.rect(30, 40, 6, 6, shade(metal, 0.7));
      break;
  }
}

}  // namespace

// Picks the painter by kind and then closes the drawing with one shared outline, so a painter must
// not add its own. The fields of the art record have no common meaning beyond this point: v may be
// a shape, a vessel or a letter, and n a count, a width or a switch, depending on the painter. A
// new kind needs a case here, since there is no default and it would otherwise draw nothing of its
// own.
void paintItem(Brush& b, const ItemArt& a) {
  switch (a.kind) {
    // It returns instead of breaking, which also skips the outline call at the end.
    case Kind::Empty: return;  // the empty slot shows only its frame
    case Kind::Cash: paintCash(b); break;
    case Kind::Passbook: paintPassbook(b); break;
    case Kind::Deed: paintDeed(b, a); break;
    case Kind::Stock: paintStock(b, a); break;
    case Kind::Scooter: paintScooter(b, a); break;
    case Kind::Car: paintCar(b, a); break;
    case Kind::Gold: paintGold(b, a); break;
    case Kind::Paper: paintPaper(b, a); break;
    case Kind::Scrap: paintScrap(b, a); break;
    case Kind::Baggie: paintBaggie(b, a); break;
    case Kind::Packet: paintPacket(b, a); break;
    case Kind::Jar: paintJar(b, a); break;
    case Kind::Bottle: paintBottle(b, a); break;
    case Kind::Carton: paintCarton(b, a); break;
    case Kind::Box: paintBox(b, a); break;
    case Kind::Can: paintCan(b, a); break;
    case Kind::Cup: paintCup(b, a); break;
    case Kind::Fish: paintFish(b, a); break;
    case Kind::Fillet: paintFillet(b, a); break;
    case Kind::Meat: paintMeat(b, a); break;
    case Kind::Produce: paintProduce(b, a); break;
    case Kind::Dish: paintDish(b, a); break;
    case Kind::Mushroom: paintMushroom(b, a); break;
    case Kind::Tool: paintTool(b, a); break;
    case Kind::Blade: paintBlade(b, a); break;
    case Kind::Gun: paintGun(b, a); break;
  }
  // The outline has to follow all painting, including the steps that write 0 for openings, because
  // it works on the finished shape. Anything painted after it would lie over the contour.
  b.outline();
}

}  // namespace items
