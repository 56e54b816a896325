// The interface sheet "Animation": every picture xml/Layout.xml puts on it,
// at its corner and size, and nothing outside them.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "artgen/InterfaceSheets.h"

namespace {

using art::ui::Region;

struct Sizes {
  int w, h;
};

// The region size the screens copy, by picture family.
Sizes sizeOf(const std::string& id) {
  // The length test comes first, so id[1] is read only when it exists. An id such as "m2x" gives
  // 40 by 80, while "pMar" starts with p and falls through to the tests below.
  if (id.size() > 2 && (id[0] == 'm' || id[0] == 'f') && (id[1] >= '1' && id[1] <= '3')) return {40, 80};
  // A find from the right that starts at position 0 can match only at the front, so this is a
  // prefix test.
  if (id[0] == 'a' || id.rfind("pAvatar", 0) == 0 || id == "pBlank") return {80, 80};
  static const std::set<std::string> portraits = {
      "pSarah", "pLuz", "pCec", "pMark", "pBrit", "pNed", "pPatrick", "pPren", "pZach", "pMar", "pBum", "pAsha",
      "pAlli", "pJer", "pDar", "pRyu", "pRud", "pDam", "pAlo", "pAnna", "pNaomi", "pMadam", "pKath", "pSam"};
  if (portraits.count(id)) return {80, 80};
  // Whatever matches no family counts as an icon. A new portrait therefore has to be added to the
  // set above, or the test expects 64 by 64 for it.
  return {64, 64};
}

const sv::Picture& sheet() {
  // Painted on the first call and then shared by the tests, which only read it.
  static const sv::Picture pic = art::ui::drawAnimationSheet();
  return pic;
}

int opaqueIn(const sv::Picture& p, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += sv::alphaOf(p.getPixel(x, y)) > 0;
  return n;
}

TEST(AnimationSheet, HasTheSizeTheGameAddresses) {
  EXPECT_EQ(sheet().width(), 960);
  EXPECT_EQ(sheet().height(), 840);
  EXPECT_TRUE(sheet().transparent());
}

TEST(AnimationSheet, EveryLayoutRegionIsDrawnAtItsCornerAndSize) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(SOLVANE_XML "/Layout.xml"));
  std::map<std::string, Region> drawn;
  // Indexed by id so that the regions can be looked up in the order of the XML.
  for (const Region& r : art::ui::animationRegions()) drawn[r.id] = r;
  int count = 0;
  for (const pugi::xml_node n : doc.child("LayoutList").children("layout")) {
    if (std::string(n.child_value("bitmap")) != "animation") continue;
    ++count;
    const std::string id = n.child_value("ID");
    SCOPED_TRACE(id);
    // This must stop the test before drawn[id] runs, because that lookup would insert an empty
    // region and spoil the size comparison at the end.
    ASSERT_TRUE(drawn.count(id));
    const Region& r = drawn[id];
    EXPECT_EQ(r.x, n.child("sourceX").text().as_int());
    EXPECT_EQ(r.y, n.child("sourceY").text().as_int());
    EXPECT_EQ(r.w, sizeOf(id).w);
    EXPECT_EQ(r.h, sizeOf(id).h);
    EXPECT_LE(r.x + r.w, 960);
    EXPECT_LE(r.y + r.h, 840);
    // A real picture, not a speck: at least a sixth of the region is painted.
    EXPECT_GT(opaqueIn(sheet(), r.x, r.y, r.w, r.h), r.w * r.h / 6);
  }
  // The loop proves that each layout entry is drawn; the equal count proves that no region is
  // drawn without one.
  EXPECT_EQ(count, static_cast<int>(drawn.size()));
}

TEST(AnimationSheet, NothingIsPaintedOutsideTheRegions) {
  // One flag per pixel, row after row: the pixel at x 5, y 2 is flag 2 * 960 + 5 = 1925. The index
  // holds only for regions that lie within the canvas.
  std::vector<bool> inside(960 * 840, false);
  for (const Region& r : art::ui::animationRegions())
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) {
        // A flag that is already set was claimed by an earlier region, so the overlap is reported
        // under the id of the later one.
        EXPECT_FALSE(inside[y * 960 + x]) << r.id << " overlaps another region";
        inside[y * 960 + x] = true;
      }
  int stray = 0;
  for (int y = 0; y < 840; ++y)
    for (int x = 0; x < 960; ++x) stray += !inside[y * 960 + x] && sv::alphaOf(sheet().getPixel(x, y)) > 0;
  EXPECT_EQ(stray, 0);
}

TEST(AnimationSheet, IconsAreCentredAndOutlined) {
  for (const std::string& id : art::ui::iconIds()) {
    SCOPED_TRACE(id);
    sv::Picture icon(64, 64, true, 0);
    ASSERT_TRUE(art::ui::paintIcon(icon, id));
    // The box starts inside out, so the first solid pixel sets all four sides.
    int x0 = 64, x1 = -1, y0 = 64, y1 = -1, edges = 0, opaque = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const std::uint32_t c = icon.getPixel(x, y);
        // Soft edge pixels are left out, so they neither widen the box nor count as outline.
        if (sv::alphaOf(c) < 200) continue;
        ++opaque;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        // An outline pixel is dark: no channel above 110.
        if (sv::redOf(c) < 110 && sv::greenOf(c) < 110 && sv::blueOf(c) < 110) ++edges;
      }
    // With nothing painted the box would stay at 64 and -1, whose middle is 31.5 and would pass as
    // centred, so this check has to come first.
    ASSERT_GT(opaque, 0);
    EXPECT_NEAR((x0 + x1) / 2.0, 32, 8);
    EXPECT_NEAR((y0 + y1) / 2.0, 32, 8);
    EXPECT_GT(edges, 40);
  }
}

TEST(AnimationSheet, EveryPortraitAndIconIsItsOwnPicture) {
  std::set<std::vector<std::uint32_t>> seen;
  for (const Region& r : art::ui::animationRegions()) {
    // Pixels are gathered row by row. Regions of different area give lists of different length,
    // which can never be equal.
    std::vector<std::uint32_t> px;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) px.push_back(sheet().getPixel(x, y));
    EXPECT_TRUE(seen.insert(px).second) << r.id << " repeats another picture";
  }
}

TEST(AnimationSheet, UnknownIconPaintsNothing) {
  sv::Picture icon(64, 64, true, 0);
  EXPECT_FALSE(art::ui::paintIcon(icon, "pNoSuchThing"));
  EXPECT_EQ(opaqueIn(icon, 0, 0, 64, 64), 0);
}

TEST(AnimationSheet, DrawingTwiceGivesTheSamePixels) {
  // Painted directly, since sheet() would hand back the picture it already keeps and compare it
  // with itself.
  const sv::Picture again = art::ui::drawAnimationSheet();
  ASSERT_EQ(again.width(), sheet().width());
  ASSERT_EQ(again.height(), sheet().height());
  EXPECT_TRUE(std::equal(again.data(), again.data() + 960 * 840, sheet().data()));
}

}  // namespace
