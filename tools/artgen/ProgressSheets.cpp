// The progress sheet: the dashboard's progress ring in steps of ten, the
// conversation's reaction badges and the day score medals, each in the cell
// xml/Layout.xml names for it.
#include "artgen/ProgressSheets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "artgen/DistrictPaint.h"

namespace items {
namespace {

using district::Brush;
using district::Color;
using district::rgb;
using district::shade;
using district::withAlpha;

constexpr double kPi = 3.14159265358979323846;

// A ring filled clockwise from the top by `percent`, the number in the middle.
void progressRing(Brush& b, int percent) {
  const double c = 30, outer = 27, inner = 19;
  const Color track = rgb(0xd8d2c4);
  // Low reads amber, full reads green; the game's teal in between.
  const Color fill = percent < 30 ? rgb(0xe8873a) : percent < 100 ? rgb(0x2f7f86) : rgb(0x4f9a4a);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      const double dx = x + 0.5 - c, dy = y + 0.5 - c, d = std::sqrt(dx * dx + dy * dy);
      const double cover = std::clamp(std::min(outer - d, d - inner) + 0.5, 0.0, 1.0);
      if (cover <= 0) continue;
      double turn = std::atan2(dx, -dy) / (2 * kPi);  // 0 at the top, clockwise
      if (turn < 0) turn += 1;
      b.px(x, y, turn * 100 < percent ? fill : track, cover);
    }
  b.ellipse(c, c, inner - 1, inner - 1, withAlpha(rgb(0xf4efe4), 242));
  // Dark rims inside and out keep the ring readable on the world.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      const double dx = x + 0.5 - c, dy = y + 0.5 - c, d = std::sqrt(dx * dx + dy * dy);
      const double edge = std::min(std::abs(d - outer - 0.5), std::abs(d - inner + 0.5));
      if (edge < 0.75) b.px(x, y, rgb(0x125f78), 0.75 - edge + 0.25);
    }
  const std::string label = std::to_string(percent);
  b.text(label, 30, 25, 2, rgb(0x1e2a3a));
}

void sign(Brush& b, int cx, int cy, bool plus, Color c) {
  b.rect(cx - 6, cy - 2, 12, 4, c);
  if (plus) b.rect(cx - 2, cy - 6, 4, 12, c);
}

void heart(Brush& b, double cx, double cy, double s, Color c) {
  b.ellipse(cx - s * 0.5, cy - s * 0.2, s * 0.55, s * 0.55, c);
  b.ellipse(cx + s * 0.5, cy - s * 0.2, s * 0.55, s * 0.55, c);
  b.polygon({{cx - s * 1.02, cy}, {cx + s * 1.02, cy}, {cx, cy + s * 1.1}}, c);
  b.ellipse(cx - s * 0.6, cy - s * 0.35, s * 0.2, s * 0.14, withAlpha(rgb(0xffffff), 170));
}

// Reaction badges (70 x 100): a heart that grows or breaks, an arrow and the change.
void reaction(Brush& b, bool up, bool big) {
  const Color tone = up ? rgb(0xd8486a) : rgb(0x5a7a9a);
  b.ellipse(35, 38, 32, 32, withAlpha(rgb(0xf4efe4), 242));
  b.ellipse(35, 38, 32, 32, withAlpha(shade(tone, 0.6), 60));
  b.ellipse(35, 38, 29, 29, withAlpha(rgb(0xf4efe4), 250));
  heart(b, 35, 36, big ? 17 : 12, tone);
  if (!up) {  // a crack through the heart
    b.polygon({{33, 14}, {38, 26}, {31, 34}, {38, 44}, {34, 56}, {36, 44}, {29, 34}, {35, 26}}, rgb(0xf4efe4));
  }
  if (big)
    for (int i = -1; i <= 1; i += 2) {  // sparks or drops around a strong reaction
      const double x = 35 + i * 24, y = 18;
      if (up) {
        b.rect(static_cast<int>(x) - 1, static_cast<int>(y) - 4, 2, 8, rgb(0xf0b83a));
        b.rect(static_cast<int>(x) - 4, static_cast<int>(y) - 1, 8, 2, rgb(0xf0b83a));
      } else {
        b.ellipse(x, y, 3, 4, rgb(0x3a8ac8));
      }
    }
  // The arrow and the amount under the badge.
  const int ay = 78;
  if (up)
    b.polygon({{10, ay + 6}, {18, ay - 6}, {26, ay + 6}}, rgb(0x4f9a4a));
  else
    b.polygon({{10, ay - 6}, {18, ay + 6}, {26, ay - 6}}, rgb(0xc8302a));
  const Color ink = up ? rgb(0x2f6a3a) : rgb(0x9a2a2a);
  sign(b, 38, ay, up, ink);
  b.text(big ? "4" : "1", 55, ay - 10, 4, ink);
  b.outline();
}

// Day score medals (40 x 40): a letter on a coloured disc.
void score(Brush& b, const char* letter, Color c) {
  b.ellipse(20, 20, 18, 18, shade(c, 0.72));
  b.ellipse(19, 19, 16.5, 16.5, c);
  b.ellipse(13, 12, 5, 3.5, withAlpha(shade(c, 1.5), 160));
  if (letter[0] == '-')
    b.rect(12, 18, 16, 4, rgb(0xf4efe4));
  else
    b.text(letter, 20, 10, 4, rgb(0xfaf8f2));
  b.outline();
}

}  // namespace

sv::Picture drawProgressBD() {
  district::Sheet sheet(kProgressW, kProgressH);
  for (int i = 0; i <= 10; ++i) {
    Brush b(sheet, i * 60, 0, 60, 60);
    progressRing(b, i * 10);
  }
  const bool up[4] = {true, true, false, false}, big[4] = {false, true, false, true};
  for (int i = 0; i < 4; ++i) {
    Brush b(sheet, 660 + i * 70, 0, 70, 100);
    reaction(b, up[i], big[i]);
  }
  const char* letters[6] = {"A", "B", "C", "D", "E", "-"};
  const Color colours[6] = {rgb(0x4f9a4a), rgb(0x2f7f86), rgb(0xd8a82a), rgb(0xe8873a), rgb(0xc8302a), rgb(0x9a9ca4)};
  for (int i = 0; i < 6; ++i) {
    Brush b(sheet, i * 40, 80, 40, 40);
    score(b, letters[i], colours[i]);
  }
  return std::move(sheet.day);
}

}  // namespace items
