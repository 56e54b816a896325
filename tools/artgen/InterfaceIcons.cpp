// The 64 x 64 cursor icons: one object each, centred, lit from the upper left,
// with a soft shadow to the lower right and the one-pixel outline.
#include <cmath>
#include <functional>
#include <map>

#include "artgen/FaceKit.h"
#include "artgen/InterfaceSheets.h"

namespace art::ui {

namespace {

using kit::arc;
using kit::shaded;

// Short drawing calls on one icon cell, in pixels from its upper left corner. It holds a
// reference, so the picture must outlive it. Calls paint in order, later over earlier, which is
// why the painters go from back to front.
struct Pen {
  sv::Picture& p;
  void E(double cx, double cy, double rx, double ry, std::uint32_t c) { kit::ellipse(p, cx, cy, rx, ry, c); }
  void R(double x, double y, double w, double h, double r, std::uint32_t c) { fillRoundRect(p, x, y, w, h, r, c); }
  void P(const std::vector<Vec>& pts, std::uint32_t c) { fillPolygon(p, pts, c); }
  void L(const std::vector<Vec>& pts, double w, std::uint32_t c) { kit::stroke(p, pts, w, c); }
  // Cuts a hole through what is painted (a key's ring, a handle).
  void hole(double cx, double cy, double rx, double ry) {
    // Each pixel is tested at its centre, and setting it to 0 replaces it, where painting with a
    // transparent colour would change nothing. All layers below are lost, so a hole comes after
    // what it cuts and before what should cross it. With centre (20, 22) and radii of 5, pixel
    // (24, 22) gives 0.81 + 0.01 and is cleared; pixel (25, 22) gives 1.21 + 0.01 and stays.
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) {
        const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
        if (u * u + v * v <= 1.0) p.setPixel(x, y, 0);
      }
  }
  // A box lit from the upper left: the right side a shade darker.
  void box(double x, double y, double w, double h, double r, std::uint32_t c) {
    // The dark shape fills the whole box and the lit one then covers all but a strip on the right.
    // The strip is a sixth of the width but at least 3 pixels: 5 for a width of 30, 3 for a width
    // of 10. A box must be wider than 3 to show its lit face.
    R(x, y, w, h, r, shaded(c, 0.78));
    R(x, y, w - std::max(3.0, w / 6), h, r, c);
  }
};

// Icon colours carry their alpha in the top byte, so the leading ff is needed for solid paint.
constexpr std::uint32_t kPaper = 0xfff4efe4;
constexpr std::uint32_t kTeal = 0xff2f7f86;
constexpr std::uint32_t kInk = 0xff1e2a3a;
constexpr std::uint32_t kGold = 0xffe8b83a;
constexpr std::uint32_t kWood = 0xff9a6a3a;
constexpr std::uint32_t kSteel = 0xffa8b4bc;
constexpr std::uint32_t kGreen = 0xff4e9a50;
constexpr std::uint32_t kRed = 0xffd8443a;
constexpr std::uint32_t kWater = 0xff5ab0d8;

// A side view facing right, centred on x = 32. The roof value is the cabin's height above the line
// at y = 30, while sill and wheels keep their height for every car. A length of 48 runs from x = 8
// to 56.
void car(Pen& d, std::uint32_t body, double length, double roof) {
  const double x0 = 32 - length / 2, x1 = 32 + length / 2;
  d.P({{x0 + 6, 30}, {x0 + length * 0.28, 30}, {x0 + length * 0.36, 30 - roof}, {x1 - length * 0.3, 30 - roof},
       {x1 - length * 0.18, 30}, {x1 - 2, 31}, {x1, 36}, {x1, 42}, {x0, 42}, {x0, 35}},
      body);
  d.R(x0, 38, length, 5, 2, shaded(body, 0.75));
  // The windows start 2 pixels below the roof and end just above the body line, so a rim of body
  // colour stays. The gap between 0.52 and 0.56 of the length is the door pillar, about 2 pixels
  // on a car 48 long.
  d.P({{x0 + length * 0.38, 29}, {x0 + length * 0.4, 32 - roof}, {x0 + length * 0.52, 32 - roof},
       {x0 + length * 0.52, 29}},
      0xffbfe4f0);
  d.P({{x0 + length * 0.56, 29}, {x0 + length * 0.56, 32 - roof}, {x1 - length * 0.32, 32 - roof},
       {x1 - length * 0.22, 29}},
      0xff9ad0e4);
  // Wheels come after body and sill so that they cover both. At length 48 their centres lie at x =
  // 18.56 and 45.44, equally far from the two ends.
  for (double wx : {x0 + length * 0.22, x1 - length * 0.22}) {
    d.E(wx, 43, 6.5, 6.5, 0xff2a2a30);
    d.E(wx, 43, 3, 3, kSteel);
  }
  d.E(x1 - 2, 35, 2, 1.6, 0xfffff0a0);
}

using Painter = std::function<void(Pen&)>;

// Maps an icon's ID to the function that paints it. The map is built on first use and the lambdas
// capture nothing, so one set serves every call. A new icon needs its entry here and its ID in
// iconIds.
const std::map<std::string, Painter>& painters() {
  static const std::map<std::string, Painter> all = {
      {"pApply", [](Pen& d) {  // a form on a clipboard, and a pen
         d.box(16, 10, 30, 44, 3, kWood);
         d.R(19, 15, 24, 36, 1, kPaper);
         d.R(25, 7, 12, 8, 2, kSteel);
         // The lines fall at y = 22, 29, 36 and 43, inside the paper's 15 to 51. Writing 22.0
         // matters in such loops: inside braces a changing int does not convert to the double a
         // point holds.
         for (int i = 0; i < 4; ++i) d.L({{22, 22.0 + i * 7}, {38, 22.0 + i * 7}}, 2, 0xff8a9aa8);
         d.L({{54, 18}, {36, 46}}, 5, kTeal);
         d.P({{36, 46}, {34, 50}, {38, 48}}, kInk);
       }},
      {"pCLux", [](Pen& d) { car(d, 0xff2a2a3a, 54, 9); }},
      {"pCSedan", [](Pen& d) { car(d, 0xff2f5f9e, 48, 10); }},
      {"pCSmall", [](Pen& d) { car(d, 0xffd8443a, 38, 12); }},
      {"pClass", [](Pen& d) {  // a graduate's cap on a book
         d.box(12, 40, 40, 10, 2, 0xff2f5f9e);
         d.R(14, 41, 34, 4, 1, kPaper);
         d.P({{32, 14}, {58, 24}, {32, 34}, {6, 24}}, kInk);
         d.P({{18, 28}, {46, 28}, {44, 38}, {20, 38}}, 0xff2a3448);
         d.L({{32, 24}, {52, 27}, {52, 38}}, 2, kGold);
         d.E(52, 39, 2.5, 2.5, kGold);
       }},
      {"pCloth", [](Pen& d) {  // a shirt on a hanger
         d.L({{32, 16}, {32, 10}, {36, 8}}, 2.5, kSteel);
         d.L({{14, 24}, {32, 16}, {50, 24}}, 3, kSteel);
         d.P({{20, 20}, {44, 20}, {56, 30}, {50, 36}, {46, 32}, {46, 54}, {18, 54}, {18, 32}, {14, 36}, {8, 30}},
             0xffe06a8a);
         d.P({{38, 20}, {46, 20}, {46, 54}, {40, 54}}, 0xffc05070);
         d.P({{26, 20}, {32, 27}, {38, 20}}, shaded(0xffe06a8a, 1.3));
       }},
      {"pDance", [](Pen& d) {  // two notes
         d.L({{24, 44}, {24, 14}, {48, 8}, {48, 38}}, 4, 0xff7b3f8c);
         // The beam runs parallel to the line joining the stems, both rising 6 over 24 pixels; if
         // one end moves, the other has to follow.
         d.L({{24, 20}, {48, 14}}, 6, 0xff7b3f8c);
         d.E(18, 45, 8, 6, 0xff7b3f8c);
         d.E(42, 39, 8, 6, 0xff7b3f8c);
         d.E(16, 43, 3, 2, 0xffb080c0);
       }},
      {"pDeposit", [](Pen& d) {  // a note going down into the bank's slot
         d.box(8, 40, 48, 14, 3, kSteel);
         d.R(14, 44, 36, 4, 2, kInk);
         d.R(20, 10, 24, 28, 2, 0xff6ab06a);
         d.R(23, 13, 18, 22, 1, 0xff8ccf8c);
         d.E(32, 24, 5, 5, 0xff4e8a4e);
         d.P({{50, 14}, {58, 14}, {58, 26}, {62, 26}, {54, 36}, {46, 26}, {50, 26}}, kGold);
       }},
      {"pDoor", [](Pen& d) {
         d.R(14, 6, 36, 52, 3, 0xff6a4a2e);
         d.box(18, 10, 28, 48, 1, 0xffb07a3a);
         d.R(21, 14, 18, 14, 1, shaded(0xffb07a3a, 0.85));
         d.R(21, 33, 18, 18, 1, shaded(0xffb07a3a, 0.85));
         d.E(41, 36, 2.5, 2.5, kGold);
       }},
      {"pEat", [](Pen& d) {  // plate, fork and knife
         d.E(32, 34, 18, 18, 0xffe8e4da);
         // The inner disc sits one pixel up and left of the rim, which leaves the rim wider on the
         // shaded side.
         d.E(31, 33, 12, 12, 0xfffaf8f2);
         d.L({{8, 14}, {8, 54}}, 3.5, kSteel);
         d.L({{5, 14}, {5, 24}, {11, 24}, {11, 14}}, 2, kSteel);
         d.L({{56, 54}, {56, 14}}, 3.5, kSteel);
         d.P({{56, 12}, {60, 18}, {60, 32}, {56, 32}}, kSteel);
       }},
      {"pExercise", [](Pen& d) {  // a dumbbell
         d.L({{16, 32}, {48, 32}}, 5, kSteel);
         // Each pass paints an outer plate and an inner one that overlaps it by 2 pixels. The
         // offset changes sign so the sides mirror about x = 32: inner plates at 16 to 22 and 42
         // to 48.
         for (double x : {10.0, 46.0}) {
           d.box(x, 18, 8, 28, 2, 0xff3a3a44);
           d.box(x + (x < 32 ? 6 : -4), 22, 6, 20, 2, 0xff5a5a66);
         }
       }},
      {"pFLow", [](Pen& d) {  // a stock chart on a screen
         d.box(6, 10, 52, 38, 3, 0xff3a4a5e);
         d.R(10, 14, 42, 30, 1, 0xff16262f);
         d.L({{12, 38}, {20, 30}, {27, 34}, {35, 22}, {42, 27}, {50, 17}}, 2.5, 0xff6ad08a);
         d.P({{44, 16}, {52, 14}, {50, 22}}, 0xff6ad08a);
         d.R(26, 48, 12, 6, 1, 0xff3a4a5e);
         d.R(18, 53, 28, 4, 2, 0xff3a4a5e);
       }},
      {"pFish", [](Pen& d) {
         d.P({{48, 32}, {60, 22}, {58, 32}, {60, 42}}, 0xff3a8aa8);
         // The tail is painted first, so the body, which reaches x = 50, covers its root and
         // leaves no gap.
         d.E(30, 32, 20, 11, 0xff5ab0d8);
         d.E(28, 36, 15, 5, 0xffbfe4f0);
         d.E(16, 29, 2.5, 2.5, kInk);
         d.P({{26, 22}, {36, 16}, {40, 23}}, 0xff3a8aa8);
       }},
      {"pFood", [](Pen& d) {  // a grocery bag
         d.E(24, 16, 6, 8, kRed);
         d.L({{36, 22}, {44, 6}}, 6, 0xffe0b070);
         d.E(32, 18, 7, 7, kGreen);
         // The bag comes after the groceries and hides their lower ends, so they seem to stick out
         // of it.
         d.box(12, 22, 40, 34, 3, 0xffc8a070);
         d.R(12, 22, 40, 5, 2, shaded(0xffc8a070, 0.85));
       }},
      {"pGarden", [](Pen& d) {  // a sprout in a pot
         d.L({{32, 40}, {32, 18}}, 3, 0xff3a7a3a);
         d.P({{32, 26}, {18, 14}, {14, 22}, {26, 28}}, kGreen);
         d.P({{32, 20}, {46, 8}, {50, 16}, {38, 24}}, 0xff6ab85a);
         d.P({{16, 38}, {48, 38}, {44, 58}, {20, 58}}, 0xffc0683a);
         d.R(14, 36, 36, 6, 2, 0xffd07a48);
       }},
      {"pGenerator", [](Pen& d) {
         d.box(8, 22, 48, 32, 3, 0xffe89a3c);
         d.R(12, 26, 14, 24, 2, 0xff3a3a44);
         d.E(44, 38, 8, 8, 0xff3a3a44);
         d.P({{36, 4}, {24, 22}, {32, 22}, {26, 36}, {42, 16}, {34, 16}, {40, 4}}, 0xffffe066);
       }},
      {"pInvest", [](Pen& d) {  // rising bars and a coin
         // Height and top of each bar add up to 56, the common base line: 38 + 18, 28 + 28, 16 +
         // 40.
         d.box(10, 38, 10, 18, 1, kTeal);
         d.box(24, 28, 10, 28, 1, kTeal);
         d.box(38, 16, 10, 40, 1, kTeal);
         d.L({{8, 30}, {24, 20}, {32, 22}, {50, 8}}, 3, kGold);
         d.P({{44, 6}, {54, 4}, {52, 14}}, kGold);
       }},
      {"pJewel", [](Pen& d) {  // a cut gem
         d.P({{18, 16}, {46, 16}, {56, 28}, {32, 56}, {8, 28}}, 0xff5ac8e8);
         // The facets lie on the full outline and share its corners, so moving a corner means
         // moving it in each facet that uses it. The uncovered parts, the top and the lower left,
         // show the base colour.
         d.P({{18, 16}, {26, 28}, {8, 28}}, 0xffa8e4f4);
         d.P({{26, 28}, {38, 28}, {32, 56}}, 0xff8ad8f0);
         d.P({{46, 16}, {56, 28}, {38, 28}}, 0xff3aa0c8);
         d.P({{38, 28}, {56, 28}, {32, 56}}, 0xff2a88b0);
       }},
      {"pMovie", [](Pen& d) {  // a clapperboard
         d.box(8, 26, 48, 30, 2, 0xff2a2a34);
         d.P({{8, 14}, {54, 6}, {56, 16}, {10, 24}}, 0xff2a2a34);
         // Each stripe steps 11 right and 1.8 up, which keeps the row close to the slant of the
         // bar beneath it.
         for (int i = 0; i < 4; ++i) d.P({{14.0 + i * 11, 13.0 - i * 1.8}, {20.0 + i * 11, 12.0 - i * 1.8},
                                          {22.0 + i * 11, 21.0 - i * 1.8}, {16.0 + i * 11, 22.0 - i * 1.8}},
                                         kPaper);
         d.L({{14, 36}, {40, 36}}, 2, kPaper);
         d.L({{14, 44}, {32, 44}}, 2, kPaper);
       }},
      {"pMush", [](Pen& d) {
         d.box(24, 30, 16, 26, 6, 0xfff0e6d0);
         d.P(arc(32, 32, 26, 22, 180, 360, 24), kRed);
         // The strip spans x = 6 to 58, the same 32 plus and minus 26 as the dome, and covers the
         // dome's straight lower edge at y = 32.
         d.R(6, 30, 52, 5, 2.5, shaded(kRed, 0.8));
         for (const Vec v : {Vec{22, 20}, Vec{36, 16}, Vec{46, 25}, Vec{14, 28}}) d.E(v.x, v.y, 3.5, 3, kPaper);
       }},
      {"pObstacle", [](Pen& d) {  // the no-way sign
         d.E(32, 32, 26, 26, kRed);
         // The ring is 26 - 19 = 7 pixels thick, the same as the bar across it.
         d.E(32, 32, 19, 19, kPaper);
         d.L({{19, 45}, {45, 19}}, 7, kRed);
       }},
      {"pPaint", [](Pen& d) {  // a palette and brush
         d.E(28, 36, 24, 18, 0xffe0b880);
         // The thumb hole has to be cut before the brush is painted: the brush tip reaches (38,
         // 42), inside the hole, and would lose its end otherwise.
         d.hole(36, 44, 5, 4);
         // The first element names std::pair and so fixes the type of the list; the ones after it
         // can then be plain braces.
         for (const auto& [v, c] : {std::pair{Vec{16, 32}, kRed}, {Vec{24, 26}, kGold}, {Vec{34, 26}, kTeal},
                                    {Vec{16, 42}, kGreen}})
           d.E(v.x, v.y, 4, 4, c);
         d.L({{58, 6}, {42, 34}}, 4, kWood);
         d.P({{42, 32}, {46, 35}, {38, 42}}, kInk);
       }},
      {"pPay", [](Pen& d) {  // notes and a coin
         d.box(6, 16, 42, 26, 2, 0xff4e9a5a);
         d.R(10, 20, 32, 18, 1, 0xff6ab878);
         d.E(26, 29, 6, 6, 0xff4e8a4e);
         d.E(46, 44, 12, 12, shaded(kGold, 0.82));
         // The bright face is smaller and one pixel up and left of the dark disc, so the coin's
         // rim looks thicker at the lower right.
         d.E(45, 43, 9, 9, kGold);
         d.L({{45, 38}, {45, 48}}, 2, shaded(kGold, 0.6));
       }},
      {"pPlay", [](Pen& d) {  // a game pad
         d.P({{14, 20}, {50, 20}, {60, 44}, {52, 50}, {42, 40}, {22, 40}, {12, 50}, {4, 44}}, 0xff4a4a58);
         d.L({{14, 30}, {24, 30}}, 4, kPaper);
         d.L({{19, 25}, {19, 35}}, 4, kPaper);
         d.E(44, 27, 3, 3, kRed);
         d.E(50, 33, 3, 3, kGold);
       }},
      {"pPort", [](Pen& d) {  // an anchor
         d.E(32, 12, 6, 6, 0xff3a4a66);
         d.hole(32, 12, 3, 3);
         d.L({{32, 16}, {32, 54}}, 5, 0xff3a4a66);
         d.L({{20, 24}, {44, 24}}, 4, 0xff3a4a66);
         d.L(arc(32, 36, 20, 18, 10, 170, 16), 5, 0xff3a4a66);
         d.P({{8, 36}, {16, 34}, {10, 44}}, 0xff3a4a66);
         d.P({{56, 36}, {48, 34}, {54, 44}}, 0xff3a4a66);
       }},
      {"pPromotion", [](Pen& d) {  // a rising arrow and a star
         d.P({{32, 6}, {52, 28}, {40, 28}, {40, 56}, {24, 56}, {24, 28}, {12, 28}}, kGreen);
         d.P({{26, 28}, {32, 12}, {32, 56}, {26, 56}}, 0xff6ab86a);
         std::vector<Vec> star;
         for (int i = 0; i < 10; ++i) {
           // Ten points 36 degrees apart, with radius 9 at even and 4 at odd steps, make five
           // tips. As y grows downward, -90 degrees points up: step 0 gives (50, 37), step 1 about
           // (52.4, 42.8).
           const double a = (i * 36 - 90) * 3.14159265358979 / 180, r = i % 2 ? 4 : 9;
           star.push_back({50 + r * std::cos(a), 46 + r * std::sin(a)});
         }
         d.P(star, kGold);
       }},
      {"pPunch", [](Pen& d) {  // a boxing glove, thumb to the side, laced cuff
         d.box(22, 42, 24, 16, 3, 0xffa02a2a);
         d.R(22, 46, 24, 4, 1, kPaper);
         d.E(34, 26, 19, 19, kRed);
         d.E(16, 34, 8, 11, shaded(kRed, 0.86));
         d.L(arc(34, 30, 12, 10, 200, 340, 10), 2, shaded(kRed, 0.7));
         d.E(30, 18, 7, 4, shaded(kRed, 1.3));
       }},
      {"pQuit", [](Pen& d) {  // out through the door
         d.R(8, 8, 28, 48, 2, 0xff6a4a2e);
         d.R(12, 12, 20, 44, 1, 0xff16262f);
         // The arrow's tail starts at x = 30, inside the dark doorway, and crosses the frame, so
         // it must be painted after both.
         d.P({{30, 26}, {46, 26}, {46, 18}, {60, 32}, {46, 46}, {46, 38}, {30, 38}}, kRed);
       }},
      {"pRead", [](Pen& d) {  // an open book
         d.P({{32, 18}, {58, 12}, {58, 48}, {32, 54}}, 0xffe8e0cc);
         d.P({{32, 18}, {6, 12}, {6, 48}, {32, 54}}, kPaper);
         d.L({{32, 18}, {32, 54}}, 2, 0xffb0a488);
         for (int i = 0; i < 4; ++i) {
           // Lines on the left page drop 3 pixels towards the spine and those on the right mirror
           // them about x = 32, following the pages' tilt.
           d.L({{11, 20.0 + i * 7}, {27, 23.0 + i * 7}}, 1.6, 0xff8a9aa8);
           d.L({{37, 23.0 + i * 7}, {53, 20.0 + i * 7}}, 1.6, 0xff8a9aa8);
         }
       }},
      {"pRecycle", [](Pen& d) {  // a green bin with the three arrows
         d.P({{14, 18}, {50, 18}, {46, 58}, {18, 58}}, kGreen);
         d.P({{40, 18}, {50, 18}, {46, 58}, {38, 58}}, shaded(kGreen, 0.8));
         d.R(10, 12, 44, 7, 3, shaded(kGreen, 0.9));
         // The first point is repeated at the end to close the triangle; without it the left side
         // would stay open.
         d.L({{32, 28}, {42, 44}, {22, 44}, {32, 28}}, 3, kPaper);
         d.P({{36, 30}, {32, 26}, {30, 32}}, kPaper);
       }},
      {"pRefuel", [](Pen& d) {  // a fuel pump
         d.box(12, 12, 28, 44, 3, kRed);
         d.R(16, 16, 18, 12, 1, 0xffbfe4f0);
         d.R(8, 54, 36, 5, 2, 0xff3a3a44);
         d.L({{40, 22}, {50, 22}, {52, 46}, {46, 50}}, 3, 0xff2a2a30);
         d.R(44, 14, 8, 10, 2, 0xff2a2a30);
       }},
      {"pRent", [](Pen& d) {  // a key with a house tag
         d.E(20, 22, 12, 12, kGold);
         d.hole(20, 22, 5, 5);
         // The shaft starts about 11.3 pixels from the ring's centre, just inside its radius of
         // 12, so the two join without reaching the hole. The teeth below stand at right angles to
         // the shaft.
         d.L({{28, 30}, {52, 54}}, 6, kGold);
         d.L({{44, 46}, {50, 40}}, 5, kGold);
         d.L({{50, 52}, {55, 47}}, 5, kGold);
         d.P({{40, 8}, {52, 18}, {50, 18}, {50, 28}, {30, 28}, {30, 18}, {28, 18}}, kPaper);
       }},
      {"pScooter", [](Pen& d) {
         d.E(14, 46, 8, 8, 0xff2a2a30);
         d.E(50, 46, 8, 8, 0xff2a2a30);
         d.E(14, 46, 3.5, 3.5, kSteel);
         d.E(50, 46, 3.5, 3.5, kSteel);
         d.P({{8, 40}, {30, 36}, {36, 44}, {56, 40}, {54, 32}, {44, 30}, {40, 14}, {34, 14}, {38, 32}, {12, 32}}, 0xff3a7fc0);
         d.R(16, 26, 18, 6, 3, 0xff2a2a30);
         d.L({{32, 12}, {44, 12}}, 3, 0xff2a2a30);
       }},
      {"pShow", [](Pen& d) {  // talk: a speech bubble
         d.R(6, 8, 52, 36, 14, kPaper);
         // The tail begins at y = 40, four pixels above the bubble's lower edge, so the two merge
         // into one shape.
         d.P({{16, 40}, {30, 40}, {12, 56}}, kPaper);
         for (double x : {20.0, 32.0, 44.0}) d.E(x, 26, 4, 4, kTeal);
       }},
      {"pShower", [](Pen& d) {
         d.L({{14, 56}, {14, 10}, {36, 10}, {36, 16}}, 4, kSteel);
         d.P({{24, 16}, {48, 16}, {44, 24}, {28, 24}}, kSteel);
         for (int i = 0; i < 5; ++i)
           for (int j = 0; j < 3; ++j) d.E(28.0 + i * 4 + j * 2, 30.0 + j * 9, 1.6, 3, kWater);
       }},
      {"pSleep", [](Pen& d) {  // a bed with its pillow
         d.box(6, 30, 52, 16, 3, 0xff5a7ab0);
         d.R(8, 24, 16, 10, 4, kPaper);
         d.R(4, 20, 5, 36, 2, kWood);
         d.R(55, 32, 5, 24, 2, kWood);
         d.L({{34, 8}, {46, 8}, {34, 20}, {46, 20}}, 2.6, kTeal);
       }},
      {"pTV", [](Pen& d) {
         d.box(6, 12, 52, 36, 3, 0xff2a2a34);
         d.R(10, 16, 40, 28, 2, 0xff5ab0d8);
         d.P({{12, 18}, {30, 18}, {12, 34}}, 0xff8ad0ec);
         d.L({{24, 48}, {20, 56}}, 3, 0xff2a2a34);
         d.L({{40, 48}, {44, 56}}, 3, 0xff2a2a34);
       }},
      {"pToilet", [](Pen& d) {
         d.box(36, 8, 16, 26, 3, kPaper);
         d.E(28, 36, 20, 8, 0xffe8e4da);
         d.E(28, 35, 14, 5, 0xffbfd8e0);
         d.P({{14, 40}, {42, 40}, {38, 56}, {20, 56}}, kPaper);
       }},
      {"pTrash", [](Pen& d) {
         d.P({{14, 18}, {50, 18}, {46, 58}, {18, 58}}, kSteel);
         d.P({{40, 18}, {50, 18}, {46, 58}, {38, 58}}, shaded(kSteel, 0.8));
         for (double x : {24.0, 32.0, 40.0}) d.L({{x, 24}, {x - 1, 52}}, 2, shaded(kSteel, 0.7));
         d.R(10, 12, 44, 7, 3, shaded(kSteel, 0.9));
         d.R(26, 7, 12, 6, 2, shaded(kSteel, 0.8));
       }},
      {"pWait", [](Pen& d) {  // an hourglass
         d.R(14, 6, 36, 6, 2, kWood);
         d.R(14, 52, 36, 6, 2, kWood);
         // The points go once round the glass; 34 on the right and 30 on the left keep a neck 4
         // pixels wide.
         d.P({{18, 12}, {46, 12}, {34, 32}, {46, 52}, {18, 52}, {30, 32}}, 0xffd8ecf4);
         d.P({{23, 18}, {41, 18}, {32, 30}}, 0xffe8c070);
         d.P({{32, 38}, {42, 50}, {22, 50}}, 0xffe8c070);
       }},
      {"pWalk", [](Pen& d) {  // a sneaker mid-step
         d.P({{8, 44}, {12, 26}, {24, 24}, {30, 32}, {48, 36}, {58, 42}, {58, 48}, {8, 48}}, kTeal);
         d.P({{12, 26}, {24, 24}, {26, 30}, {14, 32}}, shaded(kTeal, 1.3));
         // The sole is painted over the shoe's lower edge and hides where the teal ends.
         d.R(6, 46, 54, 7, 3, kPaper);
         for (int i = 0; i < 3; ++i) d.L({{28.0 + i * 5, 30.0 + i * 1.5}, {32.0 + i * 5, 36.0 + i * 1.5}}, 2, kPaper);
         d.L({{4, 16}, {16, 16}}, 2.5, 0xffa8b4bc);
         d.L({{2, 22}, {10, 22}}, 2.5, 0xffa8b4bc);
       }},
      {"pWash", [](Pen& d) {  // soap and bubbles
         d.box(10, 30, 34, 20, 8, 0xfff0a0c0);
         d.E(22, 36, 8, 3, shaded(0xfff0a0c0, 1.3));
         // Position and radius vary together, and the glint scales with the radius: for r = 8 it
         // lies 2.8 pixels up and left of the centre with a radius of 2.
         for (const auto& [v, r] : {std::pair{Vec{46, 20}, 8.0}, {Vec{30, 14}, 6.0}, {Vec{52, 40}, 5.0}}) {
           d.E(v.x, v.y, r, r, 0xc0bfe4f0);
           d.E(v.x - r * 0.35, v.y - r * 0.35, r * 0.25, r * 0.25, 0xffffffff);
         }
       }},
      {"pWork", [](Pen& d) {  // a briefcase
         d.R(24, 10, 16, 10, 3, 0xff5a3a22);
         // The hole is cut before the case is painted. It reaches down to y = 20.5 and the case
         // starts at 18, so a later cut would notch the case's top edge.
         d.hole(32, 17, 5, 3.5);
         d.box(6, 18, 52, 36, 4, 0xff8a5a32);
         d.L({{6, 32}, {58, 32}}, 2, 0xff5a3a22);
         d.R(28, 28, 8, 8, 1, kGold);
       }},
  };
  return all;
}

}  // namespace

// This list is kept by hand beside the painters' map; an ID that has no painter makes paintIcon
// return false.
const std::vector<std::string>& iconIds() {
  static const std::vector<std::string> ids = {
      "pApply",  "pCLux",   "pCSedan",    "pCSmall", "pClass",  "pCloth",  "pDance",  "pDeposit", "pDoor",
      "pEat",    "pExercise", "pFLow",    "pFish",   "pFood",   "pGarden", "pGenerator", "pInvest", "pJewel",
      "pMovie",  "pMush",   "pObstacle",  "pPaint",  "pPay",    "pPlay",   "pPort",   "pPromotion", "pPunch",
      "pQuit",   "pRead",   "pRecycle",   "pRefuel", "pRent",   "pScooter", "pShow",  "pShower",  "pSleep",
      "pTV",     "pToilet", "pTrash",     "pWait",   "pWalk",   "pWash",   "pWork"};
  return ids;
}

// Looks up the painter, runs it on a cell of its own and copies the result to the upper left
// corner of `icon`. An unknown ID returns false before anything is drawn, leaving `icon` as it
// was.
bool paintIcon(sv::Picture& icon, const std::string& id) {
  const auto it = painters().find(id);
  if (it == painters().end()) return false;
  // A separate, empty cell lets hole clear pixels without touching what `icon` already holds, and
  // gives the shadow and outline only this object to work on.
  sv::Picture cell(kIcon, kIcon, true, 0);
  Pen pen{cell};
  it->second(pen);
  // Shadow and outline wait until the painter is done, since a part or hole added afterwards would
  // have neither.
  kit::dropShadow(cell, cell.bounds(), 2, 2, 70);
  kit::outline(cell, cell.bounds());
  icon.copyPixels(cell, cell.bounds(), {0, 0});
  return true;
}

}  // namespace art::ui
