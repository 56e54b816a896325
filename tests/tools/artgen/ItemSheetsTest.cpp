/*
 * Checks the item icons, the progress icons and the large pictures that the items functions paint,
 * against the cells listed in Item.xml and Layout.xml. The records helper turns an XML list into
 * ids and corners, and the tests then count, compare or average pixels at those corners. Most icon
 * tests read one shared copy of each sheet, painted on first use. The determinism cases go through
 * function pointers instead, because they need a second, separate painting to compare with the
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "../../support/Sanitized.h"
#include "artgen/ItemSheets.h"
#include "artgen/ProgressSheets.h"
#include "artgen/VisionArt.h"

namespace {

using sv::alphaOf;

// A function-local static delays the costly painting until a test needs it and keeps the picture
// for later tests in the same run.
const sv::Picture& itemSheet() {
  static const sv::Picture p = items::drawItemSheet();
  return p;
}
const sv::Picture& progressSheet() {
  static const sv::Picture p = items::drawProgressBD();
  return p;
}

struct Cell {
  std::string id;
  int x, y;
};

// Without a bitmap name all the records are returned, otherwise just those whose bitmap matches.
// File order is kept, and the item list test depends on it to pair record i with icon i.
std::vector<Cell> records(const char* file, const char* record, const char* bitmap = nullptr) {
  pugi::xml_document doc;
  // The function returns a value, so a failed load can only be noted here, and the result is then
  // an empty list.
  EXPECT_TRUE(doc.load_file((std::string(SOLVANE_XML) + "/" + file).c_str())) << file;
  std::vector<Cell> out;
  for (pugi::xml_node n : doc.document_element().children(record)) {
    if (bitmap && std::string(n.child_value("bitmap")) != bitmap) continue;
    // A missing coordinate becomes -1 rather than 0, so it can't pass for a real corner at the
    // left or top edge.
    out.push_back({n.child_value("ID"), n.child("sourceX").text().as_int(-1), n.child("sourceY").text().as_int(-1)});
  }
  return out;
}

int opaque(const sv::Picture& p, int x, int y, int w, int h) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += alphaOf(p.getPixel(i, j)) > 0;
  return n;
}

// The weights add up to 1, so the result stays within 0 to 255 like the channels themselves.
double lightness(std::uint32_t c) { return 0.3 * sv::redOf(c) + 0.59 * sv::greenOf(c) + 0.11 * sv::blueOf(c); }

bool samePixels(const sv::Picture& a, const sv::Picture& b) {
  // The sizes are compared first, so the loops below never read past the smaller picture.
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.getPixel(x, y) != b.getPixel(x, y)) return false;
  return true;
}

// ---- sizes, determinism ----

// A sample of the item icons painted again, each on a canvas of its own, has
// the pixels of its cell on the sheet.
bool itemIconsPaintAgainAsOnTheSheet(const sv::Picture& sheet) {
  const std::vector<items::ItemArt>& art = items::itemArt();
  // The first, middle and last icons are sampled, which takes in both ends of the grid. The list
  // must not be empty, or size() - 1 would wrap round.
  for (const std::size_t i : {std::size_t{0}, art.size() / 2, art.size() - 1}) {
    district::Sheet one(items::kIcon, items::kIcon);
    district::Brush b(one, 0, 0, items::kIcon, items::kIcon);
    items::paintItem(b, art[i]);
    // Icons fill the grid row by row. With a grid of 14, icon 30 would sit in column 30 % 14 = 2
    // and row 30 / 14 = 2.
    const int x0 = static_cast<int>(i % items::kGrid) * items::kIcon;
    const int y0 = static_cast<int>(i / items::kGrid) * items::kIcon;
    for (int y = 0; y < items::kIcon; ++y)
      for (int x = 0; x < items::kIcon; ++x)
        if (one.day.getPixel(x, y) != sheet.getPixel(x0 + x, y0 + y)) return false;
  }
  return true;
}

// One row of the table below. Setting transparent merely skips the full-cover check; it does not
// demand clear pixels. Leaving sampleAgain null means the whole picture is drawn twice in both
// builds.
struct SheetCase {
  const char* name;
  sv::Picture (*draw)();
  int w, h;
  bool transparent;
  // A part of the sheet drawn again: the sanitized build checks only this, the
  // plain build this and the whole sheet drawn twice.
  bool (*sampleAgain)(const sv::Picture&) = nullptr;
};

class DrawnBitmap : public testing::TestWithParam<SheetCase> {};

TEST_P(DrawnBitmap, HasItsSizeAndDrawsTheSameTwice) {
  const SheetCase& c = GetParam();
  const sv::Picture a = c.draw();
  EXPECT_EQ(a.width(), c.w);
  EXPECT_EQ(a.height(), c.h);
  if (c.sampleAgain) {
    EXPECT_TRUE(c.sampleAgain(a)) << c.name << ": a part drawn again differs";
  }
  // The second full drawing is skipped only when the build is sanitized and a sample was checked
  // just above, so no picture goes without some repeat check.
  if (!sv::testing_support::kSanitized || !c.sampleAgain) {
    EXPECT_TRUE(samePixels(a, c.draw())) << c.name << " is not deterministic";
  }
  if (!c.transparent) {
    // Anything below full alpha counts, so even one slightly soft pixel fails an opaque picture.
    int seeThrough = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) seeThrough += alphaOf(a.getPixel(x, y)) != 255;
    EXPECT_EQ(seeThrough, 0) << c.name << " must cover the canvas";
  }
}

INSTANTIATE_TEST_SUITE_P(Sheets, DrawnBitmap,
                         testing::Values(SheetCase{"Item", items::drawItemSheet, 1008, 1008, true,
                                                   itemIconsPaintAgainAsOnTheSheet},
                                         SheetCase{"ProgressBD", items::drawProgressBD, 960, 140, true},
                                         SheetCase{"LoadingBD", items::drawLoadingBD, 1280, 720, false},
                                         SheetCase{"Vision0BD", items::drawVision0BD, 840, 480, true},
                                         SheetCase{"BackgroundBD", items::drawBackgroundBD, 1408, 896, false},
                                         SheetCase{"BackgroundDarkBD", items::drawBackgroundDarkBD, 1408, 896, false},
                                         SheetCase{"BackgroundInBD", items::drawBackgroundInBD, 1408, 896, false},
                                         SheetCase{"BackgroundInDarkBD", items::drawBackgroundInDarkBD, 1408, 896,
                                                   false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadingPicture, ShowsThePaperPanelOverTheScene) {
  const sv::Picture p = items::drawLoadingBD();
  // The middle of the panel is the screens' warm paper; the corners are the scene.
  const std::uint32_t mid = p.getPixel(640, 300);
  // The tolerances leave room for paper grain or shading: red may run from 232 up and blue from
  // 212 to 244.
  EXPECT_NEAR(sv::redOf(mid), 0xf4, 12);
  EXPECT_NEAR(sv::blueOf(mid), 0xe4, 16);
  // Comparing lightness rather than colour asks only that the scene is clearly darker than the
  // panel, by more than 60 of 255.
  EXPECT_LT(lightness(p.getPixel(2, 2)), lightness(mid) - 60);
}

// The flashback is a picture in its middle and fades out towards its edges.
TEST(FlashbackPicture, FadesFromItsMiddleToClearCorners) {
  const sv::Picture p = items::drawVision0BD();
  // The canvas is 840 by 480, so this is its centre, and the last column and row used below are
  // 839 and 479.
  EXPECT_EQ(alphaOf(p.getPixel(420, 240)), 255);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{839, 0}, std::pair{0, 479}, std::pair{839, 479}})
    EXPECT_LT(alphaOf(p.getPixel(x, y)), 40) << x << "," << y;
  // Both points lie in the middle column, so the difference comes from the distance to the top
  // edge alone.
  EXPECT_GT(alphaOf(p.getPixel(420, 60)), alphaOf(p.getPixel(420, 2)));
}

// ---- item icons ----

TEST(ItemIcons, FollowTheItemListOneCellPerRecord) {
  // Record i of the XML and entry i of itemArt must describe the same item. Adding or moving an
  // item in one list means doing the same in the other.
  const auto list = records("Item.xml", "item");
  const auto& art = items::itemArt();
  ASSERT_EQ(list.size(), art.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(std::stoi(list[i].id), art[i].code) << "record " << i;
    // The cell comes back through these references, so they start at -1, which is no valid corner.
    int x = -1, y = -1;
    ASSERT_TRUE(items::iconCell(art[i].code, x, y));
    EXPECT_EQ(x, list[i].x) << "item " << list[i].id;
    EXPECT_EQ(y, list[i].y) << "item " << list[i].id;
  }
  int x = 0, y = 0;
  EXPECT_FALSE(items::iconCell(140, x, y));  // an unassigned code has no cell
}

TEST(ItemIcons, EveryItemShowsOneCentredObjectAndTheEmptySlotNothing) {
  const sv::Picture& s = itemSheet();
  for (const Cell& c : records("Item.xml", "item")) {
    const int n = opaque(s, c.x, c.y, 72, 72);
    // Item 0 must stay completely clear, and it leaves the loop here because the size and centring
    // checks can't apply to it.
    if (c.id == "0") {
      EXPECT_EQ(n, 0) << "the empty slot shows only its frame";
      continue;
    }
    // A cell has 5184 pixels, so an object has to cover more than 250 and fewer than 3888 of them.
    EXPECT_GT(n, 250) << "item " << c.id << " is too small to read";
    EXPECT_LT(n, 72 * 72 * 3 / 4) << "item " << c.id << " fills its cell";
    // Centred: the middle of the drawn box lies near the middle of the cell.
    int x0 = 72, x1 = -1, y0 = 72, y1 = -1;
    for (int j = 0; j < 72; ++j)
      for (int i = 0; i < 72; ++i)
        if (alphaOf(s.getPixel(c.x + i, c.y + j)) > 0) {
          x0 = std::min(x0, i), x1 = std::max(x1, i), y0 = std::min(y0, j), y1 = std::max(y1, j);
        }
    // Pixel indexes run from 0 to 71, so their middle is 35.5, not 36. The box may be off by up to
    // 9 pixels each way.
    EXPECT_NEAR((x0 + x1) / 2.0, 35.5, 9) << "item " << c.id;
    EXPECT_NEAR((y0 + y1) / 2.0, 35.5, 9) << "item " << c.id;
  }
}

TEST(ItemIcons, AreAllDifferent) {
  const sv::Picture& s = itemSheet();
  std::map<std::vector<std::uint32_t>, std::string> seen;
  // The empty slot takes part too, so no other item may be blank.
  for (const Cell& c : records("Item.xml", "item")) {
    std::vector<std::uint32_t> px;
    for (int j = 0; j < 72; ++j)
      for (int i = 0; i < 72; ++i) px.push_back(s.getPixel(c.x + i, c.y + j));
    // When the pixels are already in the map, emplace leaves the old entry in place, and the
    // message can name the earlier item.
    const auto [it, fresh] = seen.emplace(px, c.id);
    EXPECT_TRUE(fresh) << "items " << it->second << " and " << c.id << " look the same";
  }
}

TEST(ItemIcons, AreOutlinedInTheirOwnDarkestShadeNotBlack) {
  const sv::Picture& s = itemSheet();
  for (const Cell& c : records("Item.xml", "item")) {
    if (c.id == "0") continue;
    double rim = 0, inside = 0;
    int nRim = 0, nIn = 0, black = 0;
    // The outermost ring of the cell is skipped so that the four neighbours read below stay in the
    // same cell.
    for (int j = 1; j < 71; ++j)
      for (int i = 1; i < 71; ++i) {
        const std::uint32_t p = s.getPixel(c.x + i, c.y + j);
        // Soft pixels would blur both averages, so only fully opaque ones are measured.
        if (alphaOf(p) < 255) continue;
        black += (p & 0xffffff) == 0;
        // A pixel is rim when at least one direct neighbour is completely clear. One that borders
        // only on half-clear pixels counts as inside.
        bool edge = false;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
          edge |= alphaOf(s.getPixel(c.x + i + dx, c.y + j + dy)) == 0;
        (edge ? rim : inside) += lightness(p);
        (edge ? nRim : nIn) += 1;
      }
    ASSERT_GT(nRim, 0) << "item " << c.id;
    // With an inside average of 120 the rim must average below 95. If there are no inside pixels,
    // the divisor of 1 avoids a division by zero, the right side becomes -25 and the check fails.
    EXPECT_LT(rim / nRim, inside / std::max(1, nIn) - 25) << "item " << c.id << " has no dark outline";
    EXPECT_EQ(black, 0) << "item " << c.id;
  }
}

// ---- the progress sheet ----

int regionWidth(const std::string& id) { return id[0] == 'v' ? 70 : id.rfind("score", 0) == 0 ? 40 : 60; }
// Must follow the same id prefixes as regionWidth: 70 by 100 for ids starting with v, 40 by 40 for
// scores and 60 by 60 for the rest.
int regionHeight(const std::string& id) { return id[0] == 'v' ? 100 : id.rfind("score", 0) == 0 ? 40 : 60; }

TEST(ProgressSheet, DrawsEveryRegionTheLayoutNamesInsideItsCell) {
  const auto cells = records("Layout.xml", "layout", "progress");
  ASSERT_EQ(cells.size(), 21u);
  const sv::Picture& p = progressSheet();
  std::vector<sv::Rect> taken;
  for (const Cell& c : cells) {
    const sv::Rect r{c.x, c.y, regionWidth(c.id), regionHeight(c.id)};
    // These stop the test before any pixel beyond the sheet is read.
    ASSERT_LE(r.x + r.w, p.width()) << c.id;
    ASSERT_LE(r.y + r.h, p.height()) << c.id;
    EXPECT_GT(opaque(p, r.x, r.y, r.w, r.h), r.w * r.h / 5) << c.id;
    // Each region is tested against the ones accepted before it, which covers each pair once.
    for (const sv::Rect& o : taken)
      EXPECT_TRUE(r.intersect(o).empty()) << c.id << " overlaps another region";
    taken.push_back(r);
  }
}

// How much of the progress ring is filled, sampled round its middle.
int filledSteps(const sv::Picture& p, int x0) {
  // Takes one sample per degree on a circle of radius 23 round the middle of a 60 by 60 cell,
  // clockwise from the top. At k = 90 the sample lies at x0 + 53, row 30. Rows count from the top
  // of the sheet, so the rings must be in its first row of cells.
  int filled = 0;
  for (int k = 0; k < 360; ++k) {
    // The half-degree shift keeps samples off the exact boundaries between steps, where rounding
    // could go either way.
    const double t = (k + 0.5) * 3.14159265358979 / 180;
    const std::uint32_t c = p.getPixel(x0 + 30 + static_cast<int>(std::lround(23 * std::sin(t))),
                                       30 - static_cast<int>(std::lround(23 * std::cos(t))));
    // A sample counts as filled when red and blue together are more than 40 away from the empty
    // ring's 0xd8 and 0xc4. Red 200 with blue 170 is off by 16 + 26 = 42 and counts.
    filled += std::abs(static_cast<int>(sv::redOf(c)) - 0xd8) + std::abs(static_cast<int>(sv::blueOf(c)) - 0xc4) > 40;
  }
  return filled;
}

TEST(ProgressSheet, TheRingFillsInStepsOfTen) {
  const sv::Picture& p = progressSheet();
  std::map<std::string, int> fill;
  for (const Cell& c : records("Layout.xml", "layout", "progress"))
    if (c.id[0] == 'p') fill[c.id] = filledSteps(p, c.x);
  // Checked before the lookups below, where a missing name would silently read as 0 filled steps.
  ASSERT_EQ(fill.size(), 11u);
  for (int pct = 0; pct <= 100; pct += 10) {
    const int got = fill["p" + std::to_string(pct)];
    // For p40 the expected count is 144 of 360. The slack of 6 samples absorbs pixel rounding at
    // both ends of the arc.
    EXPECT_NEAR(got, pct * 360 / 100, 6) << "p" << pct;
  }
}

TEST(ProgressSheet, ScoresAndReactionsAreTellable) {
  const sv::Picture& p = progressSheet();
  std::map<std::vector<std::uint32_t>, std::string> seen;
  std::set<std::uint32_t> medalColours;
  for (const Cell& c : records("Layout.xml", "layout", "progress")) {
    // The rings are measured by the test before this one, so only scores and reactions are
    // compared here.
    if (c.id[0] == 'p') continue;
    std::vector<std::uint32_t> px;
    for (int j = 0; j < regionHeight(c.id); ++j)
      for (int i = 0; i < regionWidth(c.id); ++i) px.push_back(p.getPixel(c.x + i, c.y + j));
    EXPECT_TRUE(seen.emplace(px, c.id).second) << c.id << " repeats another icon";
    // One point at half height near the left side stands for the whole medal, so a design change
    // that moves another colour there affects this check.
    if (c.id.rfind("score", 0) == 0) medalColours.insert(p.getPixel(c.x + 8, c.y + 20));
  }
  EXPECT_EQ(medalColours.size(), 6u) << "each score has its own colour";
}

}  // namespace
