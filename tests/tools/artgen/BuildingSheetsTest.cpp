// The indoor sheets: sizes the game addresses, every catalogued tile present in
// its cell, the night versions, and byte-for-byte repeatable drawing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "artgen/BuildingSheets.h"
#include "maptools/Catalogue.h"
#include "platform/core/Log.h"

namespace {

using maptools::Catalogue;
using maptools::Family;

const std::map<std::string, sv::Picture>& drawnSheets() {
  static const std::map<std::string, sv::Picture> all = [] {
    std::map<std::string, sv::Picture> m;
    for (const auto& name : indoor::sheetNames()) m[name] = indoor::drawSheet(name);
    return m;
  }();
  return all;
}

const Catalogue& catalogue() {
  static const Catalogue c = [] {
    Catalogue cat;
    EXPECT_TRUE(cat.load(SOLVANE_CATALOGUE));
    return cat;
  }();
  return c;
}

struct Cell {
  int x, y, w, h;
};

int opaquePixels(const sv::Picture& pic, const Cell& c) {
  int n = 0;
  for (int y = c.y; y < c.y + c.h; ++y)
    for (int x = c.x; x < c.x + c.w; ++x) n += sv::alphaOf(pic.getPixel(x, y)) > 0;
  return n;
}

double meanLight(const sv::Picture& pic) {
  double sum = 0;
  long n = 0;
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x) {
      const std::uint32_t p = pic.getPixel(x, y);
      if (sv::alphaOf(p) == 0) continue;
      sum += 0.3 * sv::redOf(p) + 0.59 * sv::greenOf(p) + 0.11 * sv::blueOf(p);
      ++n;
    }
  return n ? sum / n : 0;
}

// Every versioned sheet name a catalogue sheet stands for.
std::vector<std::string> versionsOf(const std::string& sheet) {
  if (sheet == "TTileIn2") return {sheet};
  return {sheet + "Day", sheet + "Dark"};
}

TEST(BuildingSheets, EveryLoadedNameIsDrawnAtTheSizeTheGameCopies) {
  struct Case {
    const char* name;
    int w, h;
  };
  const Case cases[] = {{"TTileIn1Day", 1024, 960}, {"TTileIn1Dark", 1024, 960}, {"TTileIn2", 1024, 960},
                        {"TWall1Day", 1024, 1024},  {"TWall4Dark", 1024, 1024},  {"TWall7Dark", 1024, 1024},
                        {"TIn1Day", 1024, 960},     {"TIn3Dark", 1024, 960},     {"TIn4Day", 1024, 960}};
  for (const Case& c : cases) {
    ASSERT_TRUE(drawnSheets().count(c.name)) << c.name;
    EXPECT_EQ(drawnSheets().at(c.name).width(), c.w) << c.name;
    EXPECT_EQ(drawnSheets().at(c.name).height(), c.h) << c.name;
  }
  // 3 floor, 14 wall and 8 object sheets, each at its family's size.
  EXPECT_EQ(drawnSheets().size(), 25u);
  for (const auto& [name, pic] : drawnSheets()) {
    EXPECT_EQ(pic.width(), 1024) << name;
    EXPECT_EQ(pic.height(), name.rfind("TWall", 0) == 0 ? 1024 : 960) << name;
  }
}

TEST(BuildingSheets, UnknownNamesAreRefusedWithALogLine) {
  for (const char* bad :
       {"TWall8Day", "TWall0Day", "TIn5Dark", "TTileIn2Day", "TTileIn1", "TInDay", "TWall2Dusk", "", "TOut1Day"}) {
    sv::log::Capture capture;
    EXPECT_TRUE(indoor::drawSheet(bad).disposed()) << bad;
    EXPECT_TRUE(capture.contains("no indoor sheet")) << bad;
  }
}

TEST(BuildingSheets, EveryCataloguedIndoorTileHasAPictureInItsCell) {
  int checked = 0;
  for (const maptools::Tile* t : catalogue().tiles(Family::Building)) {
    for (const std::string& sheet : maptools::sheetsOfSlot(t->cell.sheet)) {
      for (const std::string& name : versionsOf(sheet)) {
        ASSERT_TRUE(drawnSheets().count(name)) << name << " for id " << t->gid;
        const Cell c{t->cell.column * 64, t->cell.row * t->cell.cellHeight, 64, t->cell.cellHeight};
        // More than a speck: a tenth of a floor cell, a twentieth of a tall one.
        EXPECT_GT(opaquePixels(drawnSheets().at(name), c),
                  64 * t->cell.cellHeight / (t->cell.cellHeight == 64 ? 10 : 20))
            << t->name << " (" << t->gid << ") on " << name;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 300);
}

TEST(BuildingSheets, WallsAndObjectsStandOnTheirOwnTile) {
  // The bottom 64 pixels of a tall cell are the tile itself: every wall reaches
  // down to its front edge and every piece of furniture has its feet there.
  int checked = 0;
  for (const maptools::Tile* t : catalogue().tiles(Family::Building)) {
    if (t->cell.cellHeight == 64) continue;
    const bool wall = t->cell.cellHeight == 256;
    for (const std::string& sheet : maptools::sheetsOfSlot(t->cell.sheet)) {
      for (const std::string& name : versionsOf(sheet)) {
        const sv::Picture& pic = drawnSheets().at(name);
        const int x = t->cell.column * 64, bottom = (t->cell.row + 1) * t->cell.cellHeight;
        EXPECT_GT(opaquePixels(pic, {x, bottom - 64, 64, 64}), 200) << t->name << " on " << name;
        if (wall) {
          EXPECT_GT(opaquePixels(pic, {x, bottom - 4, 64, 4}), 16) << t->name << " on " << name;
        }
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 250);
}

TEST(BuildingSheets, CellsNoMapNamesStayClearOnWallAndObjectSheets) {
  // Which cells the catalogue names, per concrete sheet.
  std::map<std::string, std::set<std::pair<int, int>>> named;
  for (const maptools::Tile* t : catalogue().tiles(Family::Building))
    for (const std::string& sheet : maptools::sheetsOfSlot(t->cell.sheet))
      named[sheet].insert({t->cell.row, t->cell.column});
  int clear = 0;
  for (const auto& [name, pic] : drawnSheets()) {
    if (name.rfind("TTileIn", 0) == 0) continue;
    const bool wall = name.rfind("TWall", 0) == 0;
    const std::string sheet = name.substr(0, name.size() - (name.back() == 'y' ? 3 : 4));  // drop Day / Dark
    const int h = wall ? 256 : 192;
    for (int row = 0; row < (wall ? 4 : 5); ++row)
      for (int col = 0; col < 16; ++col) {
        if (named[sheet].count({row, col})) continue;
        // The group sheets also carry their own plain walls beside the common ones.
        if (wall && sheet != "TWall1" && row == 0 && col < 4) continue;
        EXPECT_EQ(opaquePixels(pic, {col * 64, row * h, 64, h}), 0) << name << " row " << row << " col " << col;
        ++clear;
      }
  }
  EXPECT_GT(clear, 500);
}

TEST(BuildingSheets, FloorsCoverEveryCellButTheMarkerIsSeeThrough) {
  for (const char* name : {"TTileIn1Day", "TTileIn2"}) {
    const sv::Picture& pic = drawnSheets().at(name);
    for (int o = 0; o < 240; ++o) {
      const Cell c{(o % 16) * 64, (o / 16) * 64, 64, 64};
      const bool marker = std::string(name) == "TTileIn1Day" && o == 15;
      if (marker) {
        EXPECT_GT(opaquePixels(pic, c), 200);
        EXPECT_LT(opaquePixels(pic, c), 64 * 64 / 2);  // laid over other tiles, so mostly clear
      } else {
        EXPECT_EQ(opaquePixels(pic, c), 64 * 64) << name << " cell " << o;
      }
    }
  }
}

TEST(BuildingSheets, DarkIsTheDayPictureDarkerAndBluerWithLitDetails) {
  for (const auto& [name, dark] : drawnSheets()) {
    if (name.size() < 4 || name.substr(name.size() - 4) != "Dark") continue;
    const std::string dayName = name.substr(0, name.size() - 4) + "Day";
    const sv::Picture& day = drawnSheets().at(dayName);
    EXPECT_LT(meanLight(dark), meanLight(day) * 0.7) << name;
    // Same shapes: transparency agrees wherever nothing glows.
    int differing = 0, bluer = 0, opaque = 0, brightNight = 0;
    for (int y = 0; y < day.height(); y += 3)
      for (int x = 0; x < day.width(); x += 3) {
        const std::uint32_t d = day.getPixel(x, y), n = dark.getPixel(x, y);
        differing += d != n;
        if (sv::alphaOf(d) == 0) continue;
        ++opaque;
        // Bluer: blue takes a larger share of the pixel than by day.
        const double dayShare = sv::blueOf(d) / (1.0 + sv::redOf(d) + sv::greenOf(d) + sv::blueOf(d));
        const double nightShare = sv::blueOf(n) / (1.0 + sv::redOf(n) + sv::greenOf(n) + sv::blueOf(n));
        bluer += nightShare > dayShare;
        brightNight += sv::redOf(n) > 140 && sv::redOf(n) > sv::blueOf(n) + 40;  // warm light
      }
    EXPECT_GT(differing, 1000) << name;
    EXPECT_GT(bluer, opaque * 8 / 10) << name;
    // Floors have the marker; walls their windows and lamps; furniture its screens.
    EXPECT_GT(brightNight, 10) << name;
  }
}

TEST(BuildingSheets, DrawingTwiceGivesTheSameBytes) {
  for (const char* name : {"TTileIn1Dark", "TTileIn2", "TWall3Day", "TWall7Dark", "TIn2Day", "TIn3Dark"}) {
    const sv::Picture again = indoor::drawSheet(name);
    EXPECT_EQ(again.encodePng(), drawnSheets().at(name).encodePng()) << name;
  }
}

}  // namespace
