// Draws the game's pictures into a folder: artgen OUTDIR
// Deterministic: the same source always writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "artgen/Draw.h"
#include "artgen/EndingArt.h"
#include "artgen/MenuArt.h"
#include "artgen/Sheets.h"

namespace {

using art::Vec;

constexpr double kTallowPi = 3.14159265358979323846;

// An ellipse as a polygon, for dishes and candle tops.
std::vector<Vec> ellipsePoints(double cx, double cy, double rx, double ry, int steps = 72) {
  std::vector<Vec> pts;
  for (int i = 0; i < steps; ++i) {
    const double t = 2 * kTallowPi * i / steps;
    pts.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
  return pts;
}

// A flame: round at the bottom, drawn up to a point at (cx, cy - h).
std::vector<Vec> flamePoints(double cx, double cy, double w, double h, int steps = 96) {
  std::vector<Vec> pts;
  for (int i = 0; i < steps; ++i) {
    const double t = 2 * kTallowPi * i / steps;
    pts.push_back({cx + w * std::sin(t) * std::sin(t / 2), cy - h * std::cos(t)});
  }
  return pts;
}

// The maker's emblem: a lit candle on a brass dish in a round teal frame,
// lit from the upper left like everything else in the game.
sv::Picture drawTallowmereBD() {
  const int size = 320;
  sv::Picture pic(size, size, true, 0);
  const double c = size / 2.0;
  art::fillCircle(pic, c + 4, c + 5, 150, 0x40000000);  // soft shadow, lower right
  art::fillCircle(pic, c, c, 150, 0xff0d4a5e);          // frame, its dark rim
  art::fillCircle(pic, c - 1, c - 1, 146, 0xff125f78);
  art::fillCircle(pic, c, c, 134, 0xff16262f);  // night inside the frame
  // Warm glow around the flame, strongest at its heart.
  // It stays inside the frame: the top of the night disc is 78 pixels above it.
  for (int i = 0; i < 16; ++i) art::fillCircle(pic, c, 104, 76 - i * 4.5, 0x0cf6b26b);
  // Brass dish.
  art::fillPolygon(pic, ellipsePoints(c + 3, 246, 74, 16), 0x50000000);
  art::fillPolygon(pic, ellipsePoints(c, 240, 72, 16), 0xff8a6a32);
  art::fillPolygon(pic, ellipsePoints(c - 2, 236, 64, 12), 0xffc8a15a);
  art::fillPolygon(pic, ellipsePoints(c - 6, 233, 36, 5), 0xffe3c47e);
  // Candle: paper-white wax, a darker right side, a drip at the rim.
  art::fillRoundRect(pic, c - 30, 150, 60, 86, 6, 0xffd9ccb2);
  art::fillRoundRect(pic, c - 30, 150, 44, 86, 6, 0xfff4efe4);
  art::fillPolygon(pic, ellipsePoints(c, 151, 30, 7), 0xffe8dcc4);
  art::fillRoundRect(pic, c - 20, 148, 9, 30, 4.5, 0xfff4efe4);
  art::fillCircle(pic, c - 15.5, 178, 5, 0xfff4efe4);
  // Wick.
  art::fillRoundRect(pic, c - 2, 124, 4, 28, 2, 0xff3b2a1e);
  // Flame: amber outside, gold, then a pale heart.
  art::fillPolygon(pic, flamePoints(c, 94, 26, 46), 0xffe8873a);
  art::fillPolygon(pic, flamePoints(c, 100, 19, 38), 0xfff6b26b);
  art::fillPolygon(pic, flamePoints(c, 110, 11, 26), 0xffffe9a8);
  art::fillCircle(pic, c, 126, 5, 0xfffff8e6);
  return pic;
}

const std::map<std::string, std::function<sv::Picture()>>& sheets() {
  static const std::map<std::string, std::function<sv::Picture()>> all = [] {
    SheetTable table = {
        {"AdBD", menuart::drawAdBD},
        {"MainMenuBD", menuart::drawMainMenuBD},
        {"GameEndingBD", endingart::drawGameEndingBD},
        {"TallowmereBD", drawTallowmereBD},
    };
    addDistrictSheets(table);
    addBuildingSheets(table);
    addPeopleSheets(table);
    addItemSheets(table);
    addInterfaceSheets(table);
    addAtlasSheets(table);
    addJournalSheets(table);
    addHomeSheets(table);
    return table;
  }();
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen OUTDIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  for (const auto& [name, draw] : sheets()) {
    std::string error;
    if (!draw().writePng((out / (name + ".png")).string(), &error)) {
      std::fprintf(stderr, "artgen: %s: %s\n", name.c_str(), error.c_str());
      return 1;
    }
  }
  return 0;
}
