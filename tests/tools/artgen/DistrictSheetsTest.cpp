/*
 * Checks the outdoor sheets at full size: their names, sizes, which cells are filled or clear, the
 * night versions and repeatable drawing. Most tests walk the catalogue to learn which cells a
 * sheet must fill, then count or sample pixels in the drawn picture. A few sample one fixed point
 * in a named tile, so they depend on where the painter puts its details. The catalogue and the
 * drawn sheets are made on first use and shared by all the tests here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "artgen/DistrictSheets.h"
#include "artgen/ItemSheets.h"
#include "artgen/Sheets.h"
#include "platform/core/Log.h"

namespace {

using sv::alphaOf;

// Loaded once, with the result checked on every call, so a catalogue that can't be read fails each
// test that asks for it.
const maptools::Catalogue& catalogue() {
  static maptools::Catalogue c;
  static const bool ok = c.load(SOLVANE_CATALOGUE);
  EXPECT_TRUE(ok);
  return c;
}

// Each sheet is drawn once for the whole suite.
const sv::Picture& sheet(const std::string& name) {
  // The map keeps its entries in place, so a reference to a day sheet stays valid while the dark
  // one is drawn and added.
  static std::map<std::string, sv::Picture> drawn;
  auto it = drawn.find(name);
  if (it == drawn.end()) it = drawn.emplace(name, district::drawSheet(name, catalogue())).first;
  return it->second;
}

// The name without its version: TBuild1Dark and TBuild1Day both become TBuild1, while TTileOut2,
// which has no versions, is returned as it is.
std::string baseOf(const std::string& name) {
  if (name.ends_with("Dark")) return name.substr(0, name.size() - 4);
  if (name.ends_with("Day")) return name.substr(0, name.size() - 3);
  return name;
}

// Counts pixels with any alpha at all in the w x h region whose top left corner is (x, y).
int opaquePixels(const sv::Picture& p, int x, int y, int w, int h) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += alphaOf(p.getPixel(i, j)) > 0;
  return n;
}

// Average lightness weighted by coverage.
double lightness(const sv::Picture& p) {
  double sum = 0, weight = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const std::uint32_t c = p.getPixel(x, y);
      const double a = alphaOf(c) / 255.0;
      sum += a * (0.3 * sv::redOf(c) + 0.59 * sv::greenOf(c) + 0.11 * sv::blueOf(c));
      weight += a;
    }
  // A wholly clear picture has no weight to divide by and counts as 0.
  return weight > 0 ? sum / weight : 0;
}

TEST(DistrictSheetNames, AreTheOnesTheDistrictChainLoads) {
  // 3 floor, 14 wall and 8 object sheets, 25 in all.
  std::set<std::string> expected = {"TTileOut1Day", "TTileOut1Dark", "TTileOut2"};
  for (int n = 1; n <= 7; ++n)
    for (const char* v : {"Day", "Dark"}) expected.insert("TBuild" + std::to_string(n) + v);
  for (int n = 1; n <= 4; ++n)
    for (const char* v : {"Day", "Dark"}) expected.insert("TOut" + std::to_string(n) + v);
  const auto names = district::sheetNames();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
  // The set hides a name listed twice; the count does not.
  EXPECT_EQ(names.size(), expected.size());

  SheetTable table;
  addDistrictSheets(table);
  for (const auto& n : expected) EXPECT_TRUE(table.count(n)) << n;
}

TEST(DistrictSheetNames, UnknownOrMisversionedNameIsLoggedAndEmpty) {
  // A wall sheet past the seventh, a version of the floor sheet that has none, an object sheet
  // without its version, an indoor sheet, and an empty name.
  for (const char* bad : {"TBuild8Day", "TTileOut2Day", "TOut1", "TWall1Day", ""}) {
    sv::log::Capture capture;
    const sv::Picture p = district::drawSheet(bad, catalogue());
    EXPECT_EQ(p.width(), 0) << bad;
    EXPECT_TRUE(capture.contains("not a district sheet")) << bad;
  }
}

class EverySheet : public ::testing::TestWithParam<std::string> {};

TEST_P(EverySheet, HasTheSizeTheGameCopies) {
  const sv::Picture& p = sheet(GetParam());
  const bool wall = GetParam().starts_with("TBuild");
  EXPECT_EQ(p.width(), 1024);
  EXPECT_EQ(p.height(), wall ? 1024 : 960);
}

TEST_P(EverySheet, DrawsEveryCatalogueTileInItsCell) {
  const sv::Picture& p = sheet(GetParam());
  // The catalogue knows sheets without their version, so the day and dark pictures are held to the
  // same list of tiles. An empty list would let the loop pass without checking anything.
  const auto tiles = district::tilesOn(baseOf(GetParam()), catalogue());
  ASSERT_FALSE(tiles.empty());
  for (const auto* t : tiles) {
    const auto& c = t->cell;
    const int n = opaquePixels(p, c.column * c.cellWidth, c.row * c.cellHeight, c.cellWidth, c.cellHeight);
    // The same floor of 150 pixels for all cell sizes: under 4 percent of a 64 x 64 floor cell,
    // and about 1 percent of a 64 x 256 wall.
    EXPECT_GE(n, 150) << t->name << " (" << t->gid << ") on " << GetParam();
  }
}

TEST_P(EverySheet, LeavesUnnamedStandingCellsEmptyAndFloorsFull) {
  const std::string name = GetParam();
  const sv::Picture& p = sheet(name);
  const bool floor = name.starts_with("TTile");
  // Cell heights that divide the sheet exactly: 960 / 64 = 15 floor rows, 1024 / 256 = 4 wall rows
  // and 960 / 192 = 5 object rows.
  const int cw = 64, ch = floor ? 64 : (name.starts_with("TBuild") ? 256 : 192);
  std::set<std::pair<int, int>> named;
  for (const auto* t : district::tilesOn(baseOf(name), catalogue())) named.insert({t->cell.row, t->cell.column});
  for (int r = 0; r < p.height() / ch; ++r)
    for (int c = 0; c < 16; ++c) {
      const int n = opaquePixels(p, c * cw, r * ch, cw, ch);
      // Floor cells must be solid whether the catalogue names them or not. On wall and object
      // sheets only the unnamed cells are checked here, and they must be clear.
      if (floor) {
        const bool marker = name.starts_with("TTileOut1") && r == 0 && c == 15;  // keeps its transparency
        if (!marker) {
          EXPECT_EQ(n, cw * ch) << name << " cell " << r << "," << c;
        }
      } else if (!named.count({r, c})) {
        EXPECT_EQ(n, 0) << name << " cell " << r << "," << c;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(District, EverySheet, ::testing::ValuesIn(district::sheetNames()),
                         [](const auto& info) { return info.param; });

TEST(DistrictSheetVersions, DarkIsTheDayDarkerAndBluer) {
  for (const auto& name : district::sheetNames()) {
    // Passes over the dark sheets, which are reached through their day names, and TTileOut2, which
    // has no dark version.
    if (!name.ends_with("Day")) continue;
    const std::string dark = baseOf(name) + "Dark";
    const sv::Picture& d = sheet(name);
    const sv::Picture& n = sheet(dark);
    ASSERT_EQ(d.width(), n.width());
    EXPECT_LT(lightness(n), lightness(d) * 0.75) << dark;
    // Every drawn day pixel is still drawn at night.
    int lost = 0;
    // Looks at every third pixel both ways. Only a pixel drawn by day and clear at night counts as
    // lost; one that appears only at night, such as a glow, is allowed.
    for (int y = 0; y < d.height(); y += 3)
      for (int x = 0; x < d.width(); x += 3) lost += alphaOf(d.getPixel(x, y)) > 0 && alphaOf(n.getPixel(x, y)) == 0;
    EXPECT_EQ(lost, 0) << dark;
  }
}

TEST(DistrictSheetVersions, NightLightsWindowsWarm) {
  // The bank front's upper window: cool glass by day, warm light at night.
  const auto* bank = catalogue().findName(maptools::Family::District, "door.bank");
  ASSERT_NE(bank, nullptr);
  // A point 20 across and 48 down in the 64 x 256 cell. It must stay on the glass: moving the
  // window in the drawing means moving this point too.
  const int x = bank->cell.column * 64 + 20, y = bank->cell.row * 256 + 48;
  const std::uint32_t day = sheet("TBuild6Day").getPixel(x, y), night = sheet("TBuild6Dark").getPixel(x, y);
  EXPECT_GT(sv::blueOf(day), sv::redOf(day));
  EXPECT_GT(sv::redOf(night), sv::blueOf(night) + 60);
}

TEST(DistrictSheetDrawing, IsDeterministic) {
  for (const char* name : {"TTileOut1Dark", "TBuild2Day", "TOut2Dark", "TOut4Day"}) {
    // A second drawing that bypasses the cache, compared pixel by pixel with the cached one.
    const sv::Picture again = district::drawSheet(name, catalogue());
    const sv::Picture& first = sheet(name);
    ASSERT_EQ(again.width(), first.width());
    EXPECT_TRUE(std::equal(first.data(), first.data() + first.width() * first.height(), again.data())) << name;
  }
}

TEST(DistrictSheetDrawing, SameIdDiffersBetweenDistrictSheets) {
  // The plain front shows each district's own material.
  const auto* facade = catalogue().findName(maptools::Family::District, "facade");
  ASSERT_NE(facade, nullptr);
  const int x = facade->cell.column * 64 + 20, y = facade->cell.row * 256 + 120;
  std::set<std::uint32_t> colours;
  // The same point on all seven wall sheets. The set keeps equal colours once, so two districts
  // that share a colour there leave fewer than 7.
  for (int n = 1; n <= 7; ++n) colours.insert(sheet("TBuild" + std::to_string(n) + "Day").getPixel(x, y));
  EXPECT_EQ(colours.size(), 7u);
}

// The commonest strongly coloured pixel of a region: a vehicle's paint.
std::uint32_t paintOf(const sv::Picture& p, int x0, int y0, int w, int h) {
  std::map<std::uint32_t, int> counts;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const std::uint32_t c = p.getPixel(x, y);
      const int r = sv::redOf(c), g = sv::greenOf(c), b = sv::blueOf(c);
      // Only solid pixels whose strongest and weakest channels differ by more than 80 count, which
      // leaves out greys, blacks and whites: (200, 60, 40) has a spread of 160 and counts, (90,
      // 90, 100) has 10 and does not.
      if (alphaOf(c) == 255 && std::max({r, g, b}) - std::min({r, g, b}) > 80) ++counts[c & 0xffffff];
    }
  std::uint32_t best = 0;
  int most = 0;
  // The map runs in order of colour value and only a higher count replaces the best, so a tie goes
  // to the lower value. With no strong colour in the region the result is 0.
  for (const auto& [c, n] : counts)
    if (n > most) best = c, most = n;
  return best;
}

TEST(DistrictSheetDrawing, TheParkedScooterIsPaintedAsItsIcon) {
  // What the motor shop sells and the inventory shows is what stands in the street.
  const auto* parked = catalogue().findName(maptools::Family::District, "scooter.s");
  ASSERT_NE(parked, nullptr);
  const auto& c = parked->cell;
  // A sheet entry with ? or | in it is not itself the name of one sheet; sheetsOfSlot gives the
  // real names, and the first of them is used.
  const std::string base = c.sheet.find_first_of("?|") == std::string::npos ? c.sheet : maptools::sheetsOfSlot(c.sheet)[0];
  const std::uint32_t street = paintOf(sheet(base + "Day"), c.column * c.cellWidth, c.row * c.cellHeight, c.cellWidth,
                                       c.cellHeight);
  const sv::Picture icons = items::drawItemSheet();
  const std::uint32_t icon = paintOf(icons, 144, 72, 72, 72);  // item 16's cell in the item list
  // Two regions without any strong colour would both give 0 and compare equal, so the street's
  // paint must be found first.
  EXPECT_NE(street, 0u);
  EXPECT_EQ(icon, street) << std::hex << icon << " against " << street;
}

}  // namespace
