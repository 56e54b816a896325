/*
 * Checks the area-map atlases, 1024 x 1024 pictures that hold every tile at a quarter of its world
 * size. The tests work from the outside in: the names, the cell that each gid is given, the
 * content of those cells, and then the shrinking and assembling beneath. Content is proved by
 * shrinking a cell of the full-size sheet and comparing it pixel by pixel with the atlas. The
 * tests share one loaded catalogue and one cache of drawn pictures, both filled on first use, so
 * they can run in any order or alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "../../support/Sanitized.h"
#include "artgen/AtlasSheets.h"
#include "artgen/BuildingSheets.h"
#include "artgen/DistrictSheets.h"
#include "artgen/Sheets.h"
#include "platform/core/Log.h"

namespace {

using maptools::Family;
using sv::alphaOf;
using sv::argb;

// The load runs once, but its result is checked on every call, so each test that needs the
// catalogue fails by itself when the file can't be read.
const maptools::Catalogue& catalogue() {
  static maptools::Catalogue c;
  static const bool ok = c.load(SOLVANE_CATALOGUE);
  EXPECT_TRUE(ok);
  return c;
}

// Each picture is drawn once for the whole suite.
const sv::Picture& drawn(const std::string& name) {
  // Callers hold several of the returned references at once, such as a day and a dark atlas. A
  // std::map never moves its entries, so an earlier reference stays valid when a later name is
  // added; a container that moves its entries would break this.
  static std::map<std::string, sv::Picture> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  sv::Picture p;
  // The prefix picks the generator. Names that match neither test, such as TTileIn1Day, TWall4Dark
  // or TIn2Dark, go to the indoor one.
  if (name.starts_with("Map"))
    p = atlas::drawSheet(name, catalogue());
  else if (name.starts_with("TTileOut") || name.starts_with("TBuild") || name.starts_with("TOut"))
    p = district::drawSheet(name, catalogue());
  else
    p = indoor::drawSheet(name);
  return cache.emplace(name, std::move(p)).first->second;
}

// Counts every pixel that is not fully clear, so a faint one counts as much as a solid one.
int opaquePixels(const sv::Picture& p, sv::Rect r) {
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) n += alphaOf(p.getPixel(x, y)) > 0;
  return n;
}

// Reads every second pixel both ways, a quarter of the picture. Each is weighted by its alpha, so
// clear regions don't pass for black; a wholly clear picture gives 0.
double lightness(const sv::Picture& p) {
  double sum = 0, weight = 0;
  for (int y = 0; y < p.height(); y += 2)
    for (int x = 0; x < p.width(); x += 2) {
      const std::uint32_t c = p.getPixel(x, y);
      const double a = alphaOf(c) / 255.0;
      sum += a * (0.3 * sv::redOf(c) + 0.59 * sv::greenOf(c) + 0.11 * sv::blueOf(c));
      weight += a;
    }
  return weight > 0 ? sum / weight : 0;
}

// Compares the region ra of a with the region of the same size in b whose top left corner is at.
// The match is exact and includes alpha.
bool samePixels(const sv::Picture& a, sv::Rect ra, const sv::Picture& b, sv::Point at) {
  for (int y = 0; y < ra.h; ++y)
    for (int x = 0; x < ra.w; ++x)
      if (a.getPixel(ra.x + x, ra.y + y) != b.getPixel(at.x + x, at.y + y)) return false;
  return true;
}

TEST(AtlasNames, AreTheFourTheMapScreenLoads) {
  const auto names = atlas::sheetNames();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
            (std::set<std::string>{"MapOutDay", "MapOutDark", "MapInDay", "MapInDark"}));
  // The names must all be in the table, and the equal sizes then leave no room for an entry that
  // is not an atlas.
  SheetTable table;
  addAtlasSheets(table);
  for (const auto& n : names) EXPECT_TRUE(table.count(n)) << n;
  EXPECT_EQ(table.size(), names.size());
}

TEST(AtlasNames, UnknownNameIsLoggedAndEmpty) {
  // A name without its version, an unknown version, a real sheet that is no atlas, and an empty
  // name. Each gets its own capture, so the message for one can't satisfy the check for the next.
  for (const char* bad : {"MapOut", "MapInNight", "TTileOut1Day", ""}) {
    sv::log::Capture capture;
    EXPECT_EQ(atlas::drawSheet(bad, catalogue()).width(), 0) << bad;
    EXPECT_TRUE(capture.contains("not an area-map atlas")) << bad;
  }
}

TEST(AtlasCells, LieWhereTheAreaMapReadsThem) {
  struct Case {
    int gid;
    sv::Rect cell;
  };
  // Blocks are 16 cells wide: floors have 240 gids each, wall sets 64 and object sets 80. Gid 834
  // is in the sixth wall set, which starts at gid 801 and pixel (256, 512); it is 33 further on,
  // so row 2, column 1, which gives (256 + 16, 512 + 2 * 64) = (272, 640). Gids outside 1 to 1248
  // give an empty rectangle.
  const Case cases[] = {
      {1, {0, 0, 16, 16}},
      {16, {240, 0, 16, 16}},
      {17, {0, 16, 16, 16}},
      {241, {256, 0, 16, 16}},
      {480, {496, 224, 16, 16}},
      {481, {0, 256, 16, 64}},
      {545, {256, 256, 16, 64}},
      {737, {0, 512, 16, 64}},
      {834, {272, 640, 16, 64}},
      {928, {752, 704, 16, 64}},
      {929, {0, 768, 16, 48}},
      {1009, {256, 768, 16, 48}},
      {1169, {768, 768, 16, 48}},
      {1248, {1008, 960, 16, 48}},
      {0, {}},
      {1249, {}},
      {-3, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(atlas::cellOf(c.gid), c.cell) << c.gid;
}

class EveryAtlas : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryAtlas, IsTheSizeTheAreaMapTints) {
  const sv::Picture& p = drawn(GetParam());
  EXPECT_EQ(p.width(), 1024);
  EXPECT_EQ(p.height(), 1024);
}

TEST_P(EveryAtlas, DrawsEveryCatalogueTileInItsCell) {
  const bool indoor = GetParam().starts_with("MapIn");
  const sv::Picture& p = drawn(GetParam());
  int checked = 0;
  for (const auto* t : catalogue().tiles(indoor ? Family::Building : Family::District)) {
    if (t->name == "marker") continue;  // transparent on purpose: it is laid over a floor
    const sv::Rect cell = atlas::cellOf(t->gid);
    // A 32nd of the cell must be drawn: 8 pixels of a floor cell, 32 of a wall, 24 of an object.
    EXPECT_GE(opaquePixels(p, cell), cell.w * cell.h / 32) << t->name << " (" << t->gid << ") on " << GetParam();
    ++checked;
  }
  // Keeps the test from passing on a catalogue that yields few tiles or none.
  EXPECT_GT(checked, 100);
}

TEST_P(EveryAtlas, LeavesTheUnusedRegionsEmpty) {
  const sv::Picture& p = drawn(GetParam());
  // What the blocks leave over: the space right of the two floor blocks, the strip under their 15
  // rows of 16 pixels, the place of an eighth wall set, and the strip below the objects, which end
  // at 768 + 5 * 48 = 1008.
  const sv::Rect unused[] = {{512, 0, 512, 256}, {0, 240, 512, 16}, {768, 512, 256, 256}, {0, 1008, 1024, 16}};
  for (const sv::Rect& r : unused) EXPECT_EQ(opaquePixels(p, r), 0) << r.x << ", " << r.y;
}

INSTANTIATE_TEST_SUITE_P(Atlas, EveryAtlas, ::testing::ValuesIn(atlas::sheetNames()),
                         [](const auto& info) { return info.param; });

// A gid's atlas cell is its world cell shrunk by 4, from the sheet that holds it.
TEST(AtlasContent, CellsAreTheTileSheetCellsDrawnSmall) {
  struct Case {
    const char* atlas;
    int gid;
    const char* sheet;
  };
  // The last two: a set-4 wall pinned to the clubs' sheet comes from that sheet, not from TWall4.
  const std::vector<Case> cases = {
      {"MapOutDay", 10, "TTileOut1Day"},  {"MapOutDark", 49, "TTileOut1Dark"}, {"MapOutDay", 241, "TTileOut2"},
      {"MapOutDark", 309, "TTileOut2"},   {"MapOutDay", 481, "TBuild1Day"},    {"MapOutDay", 567, "TBuild2Day"},
      {"MapOutDark", 626, "TBuild3Dark"}, {"MapOutDay", 723, "TBuild4Day"},    {"MapOutDay", 754, "TBuild5Day"},
      {"MapOutDark", 834, "TBuild6Dark"}, {"MapOutDay", 929, "TOut1Day"},      {"MapOutDark", 1036, "TOut2Dark"},
      {"MapOutDay", 1137, "TOut3Day"},    {"MapOutDark", 1202, "TOut4Dark"},   {"MapInDay", 1, "TTileIn1Day"},
      {"MapInDark", 3, "TTileIn1Dark"},   {"MapInDay", 482, "TWall1Day"},      {"MapInDark", 713, "TWall4Dark"},
      {"MapInDay", 777, "TWall5Day"},     {"MapInDark", 878, "TWall7Dark"},    {"MapInDay", 939, "TIn1Day"},
      {"MapInDark", 1017, "TIn2Dark"},    {"MapInDay", 1102, "TIn3Day"},       {"MapInDark", 1204, "TIn4Dark"},
      {"MapInDay", 709, "TWall2Day"},     {"MapInDark", 709, "TWall2Dark"},
  };
  // Under the sanitizers a district cell and the pinned wall: two atlases instead of four.
  for (const Case& c : sv::testing_support::sampled(cases)) {
    // The atlas decides the family, and the family decides which sheet and cell a gid means.
    const Family family = std::string(c.atlas).starts_with("MapIn") ? Family::Building : Family::District;
    const maptools::SheetCell sc = maptools::sheetCellOf(family, c.gid);
    // The cell in full-size pixels: a 64 x 256 wall cell shrinks by 4 to the 16 x 64 of its atlas
    // cell.
    const sv::Rect world{sc.column * sc.cellWidth, sc.row * sc.cellHeight, sc.cellWidth, sc.cellHeight};
    const sv::Picture small = atlas::shrink(drawn(c.sheet), world, 4);
    const sv::Rect cell = atlas::cellOf(c.gid);
    ASSERT_EQ(small.width(), cell.w) << c.gid;
    ASSERT_EQ(small.height(), cell.h) << c.gid;
    // Two empty cells would also compare equal, so the sheet's cell must have something in it
    // first.
    EXPECT_GT(opaquePixels(small, small.bounds()), 0) << c.gid << " on " << c.sheet;
    EXPECT_TRUE(samePixels(small, small.bounds(), drawn(c.atlas), {cell.x, cell.y}))
        << c.gid << " on " << c.atlas << " from " << c.sheet;
  }
}

TEST(AtlasContent, DarkIsDarkerButTheSecondFloorSheetIsShared) {
  for (const char* place : {"MapOut", "MapIn"}) {
    const sv::Picture& day = drawn(std::string(place) + "Day");
    const sv::Picture& dark = drawn(std::string(place) + "Dark");
    // The shared floor block adds the same light to both sums, which pulls the two means closer
    // together than the other blocks alone would.
    EXPECT_LT(lightness(dark), lightness(day) * 0.8) << place;
    // Floor sheet 2 has one version, so its block is the same in both.
    EXPECT_TRUE(samePixels(day, {256, 0, 256, 240}, dark, {256, 0})) << place;
    EXPECT_FALSE(samePixels(day, {0, 0, 256, 240}, dark, {0, 0})) << place;
    // From the first wall row down to the end of the objects, 256 + 752 = 1008. One differing
    // pixel is enough here; the lightness check above covers the amount.
    EXPECT_FALSE(samePixels(day, {0, 256, 1024, 752}, dark, {0, 256})) << place;
  }
}

TEST(AtlasContent, SameGidDiffersBetweenDistrictsAndBuildings) {
  // 929 is a street lamp outdoors and a seat indoors.
  const sv::Rect cell = atlas::cellOf(929);
  EXPECT_FALSE(samePixels(drawn("MapOutDay"), cell, drawn("MapInDay"), {cell.x, cell.y}));
}

TEST(AtlasDrawing, IsDeterministic) {
  for (const char* name : {"MapOutDay", "MapInDark"}) {
    // Drawn anew, past the cache, and compared with the cached picture. The sizes are asserted
    // first because std::equal reads as many pixels from the second picture as the first one has.
    const sv::Picture again = atlas::drawSheet(name, catalogue());
    const sv::Picture& first = drawn(name);
    ASSERT_EQ(again.width(), first.width());
    ASSERT_EQ(again.height(), first.height());
    EXPECT_TRUE(std::equal(first.data(), first.data() + first.width() * first.height(), again.data())) << name;
  }
}

TEST(AtlasShrink, AveragesEachBlockWeightedByAlpha) {
  constexpr std::uint32_t red = argb(255, 255, 0, 0), green = argb(0, 0, 255, 0);
  struct Case {
    const char* what;
    std::vector<std::uint32_t> block;  // 4 x 4, row after row
    std::uint32_t expected;
  };
  // The last three in numbers. Eight solid pixels of 16 give alpha 127.5, rounded to 128, and the
  // clear green adds nothing to the red. Two white pixels among 14 black give 510 / 16 = 31.875,
  // so 32. Alphas 255 and 85 give 340 / 16 = 21.25, so 21, with red 255 * 255 / 340 = 191.25 and
  // blue 255 * 85 / 340 = 63.75, so 191 and 64.
  std::vector<Case> cases = {
      {"uniform", std::vector<std::uint32_t>(16, 0xff336699), 0xff336699},
      {"all transparent", std::vector<std::uint32_t>(16, 0x00ffffff), 0},
      {"half clear lends no colour", {}, argb(128, 255, 0, 0)},
      {"means rounded to nearest", {}, argb(255, 32, 32, 32)},
      {"colour weighted by alpha", {}, argb(21, 191, 0, 64)},
  };
  for (int i = 0; i < 16; ++i) cases[2].block.push_back(i < 8 ? red : green);
  for (int i = 0; i < 16; ++i) cases[3].block.push_back(i < 2 ? 0xffffffff : 0xff000000);
  cases[4].block.assign(16, 0);
  cases[4].block[0] = red;
  cases[4].block[5] = argb(85, 0, 0, 255);
  for (const Case& c : cases) {
    sv::Picture src(8, 4, true, 0xff000000);  // a second, black block beside it
    for (int i = 0; i < 16; ++i) src.setPixel(i % 4, i / 4, c.block[i]);
    const sv::Picture out = atlas::shrink(src, src.bounds(), 4);
    ASSERT_EQ(out.width(), 2);
    ASSERT_EQ(out.height(), 1);
    EXPECT_EQ(out.getPixel(0, 0), c.expected) << c.what;
    // The neighbour stays pure black only if no pixel of the first block is counted in it.
    EXPECT_EQ(out.getPixel(1, 0), 0xff000000u) << c.what;
  }
}

TEST(AtlasShrink, ReadsOutsideTheSourceAsTransparent) {
  const sv::Picture src(4, 4, true, 0xff808080);
  // The region starts at x = 2 and runs past the 4 pixel source. The first block covers columns 2
  // to 5, of which two exist, so half its alpha remains and its grey is unchanged; the second
  // covers 6 to 9 and is clear. A factor of 0 gives an empty picture.
  const sv::Picture out = atlas::shrink(src, {2, 0, 8, 4}, 4);
  ASSERT_EQ(out.width(), 2);
  EXPECT_EQ(out.getPixel(0, 0), argb(128, 128, 128, 128));
  EXPECT_EQ(out.getPixel(1, 0), 0u);
  EXPECT_EQ(atlas::shrink(src, src.bounds(), 0).width(), 0);
}

TEST(AtlasAssembly, ASheetTooSmallIsLoggedAndTheRestStillDrawn) {
  sv::log::Capture capture;
  // assemble asks this function for each sheet by name, so plain coloured pictures can stand in
  // for the drawn ones and show which sheet a pixel came from.
  const sv::Picture p = atlas::assemble("MapInDay", [](const std::string& sheet) {
    if (sheet == "TWall3Day") return sv::Picture(64, 256, true, 0xff202020);  // one cell only
    return sv::Picture(1024, 1024, true, 0xffc0c0c0);
  });
  EXPECT_TRUE(capture.contains("TWall3Day"));
  ASSERT_EQ(p.width(), 1024);
  const sv::Rect set3 = atlas::cellOf(609);  // first cell of wall set 3
  EXPECT_EQ(p.getPixel(set3.x, set3.y), 0xff202020u);
  EXPECT_EQ(p.getPixel(set3.x + 16, set3.y), 0u);  // the part the sheet lacks stays clear
  EXPECT_EQ(p.getPixel(atlas::cellOf(545).x, atlas::cellOf(545).y), 0xffc0c0c0u);
  // The bottom pixel row of the last object cell, in a block well after the short sheet's, so the
  // assembly went on to the end.
  EXPECT_EQ(p.getPixel(atlas::cellOf(1248).x, atlas::cellOf(1248).y + 47), 0xffc0c0c0u);
}

}  // namespace
