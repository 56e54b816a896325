// The character face sheets and the player's expression sheets against the
// corners xml/Layout.xml gives and the moods they must show.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <set>
#include <string>

#include "../../support/Sanitized.h"
#include "artgen/FaceSheets.h"

namespace {

using art::faces::drawFaceSheet;

struct Corner {
  int x, y;
};

// Layout.xml regions by bitmap value.
std::map<std::string, Corner> layoutOf(const std::string& bitmap) {
  // Nodes are handles into this document, so it has to stay alive while the loop reads them; the
  // ids and corners are copied out before it goes.
  pugi::xml_document doc;
  // A fatal ASSERT needs a void function, so a failed load only records a failure here and the map
  // comes back empty. Callers then stop on its size.
  EXPECT_TRUE(doc.load_file(SOLVANE_XML "/Layout.xml"));
  std::map<std::string, Corner> out;
  for (const pugi::xml_node n : doc.child("LayoutList").children("layout"))
    if (bitmap == n.child_value("bitmap"))
      out[n.child_value("ID")] = {n.child("sourceX").text().as_int(), n.child("sourceY").text().as_int()};
  return out;
}

// Counts the pixels in a w by h box that are not fully clear. The right and bottom edges are
// exclusive, and each comparison adds 0 or 1.
int opaqueIn(const sv::Picture& p, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += sv::alphaOf(p.getPixel(x, y)) > 0;
  return n;
}

// Compares rows y0 up to but not including y1 of two faces, each measured from its own corner and
// kFace pixels wide. Colour and alpha must both match, so a single differing pixel gives false.
bool sameRows(const sv::Picture& a, int ax, int ay, const sv::Picture& b, int bx, int by, int y0, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < art::faces::kFace; ++x)
      if (a.getPixel(ax + x, ay + y) != b.getPixel(bx + x, by + y)) return false;
  return true;
}

const std::map<std::string, std::string> kBitmapOf = {
    {"NPCMale1", "npcMale1"}, {"NPCMale2", "npcMale2"}, {"NPCFemale1", "npcFemale1"}, {"NPCFemale2", "npcFemale2"}};

TEST(FaceSheets, EveryLayoutFaceIsDrawnWhereTheLayoutPutsIt) {
  for (const auto& [sheet, bitmap] : kBitmapOf) {
    SCOPED_TRACE(sheet);
    const auto layout = layoutOf(bitmap);
    ASSERT_FALSE(layout.empty());
    std::map<std::string, Corner> drawn;
    // Keyed by id, so two entries with the same id would collapse into one and show up in the size
    // check.
    for (const auto& e : art::faces::faceEntries(sheet)) drawn[e.id] = {e.x, e.y};
    // Equal sizes, together with the lookup of each layout id below, mean both sides hold exactly
    // the same ids.
    ASSERT_EQ(drawn.size(), layout.size());
    const sv::Picture pic = drawFaceSheet(sheet);
    ASSERT_EQ(pic.width(), 1000);
    ASSERT_EQ(pic.height(), 1000);
    for (const auto& [id, at] : layout) {
      ASSERT_TRUE(drawn.count(id)) << id;
      EXPECT_EQ(drawn[id].x, at.x) << id;
      EXPECT_EQ(drawn[id].y, at.y) << id;
      // A face fills a good part of its cell, not a stray pixel.
      EXPECT_GT(opaqueIn(pic, at.x, at.y, 200, 200), 200 * 200 / 4) << id;
    }
  }
}

TEST(FaceSheets, ExpressionSheetsHoldEveryMoodInBothBands) {
  const auto layout = layoutOf("expression");
  // The layout is listed once and must match playerFaces one for one; the second band reuses the
  // same corners 400 pixels lower.
  ASSERT_EQ(layout.size(), art::faces::playerFaces().size());
  for (const auto& f : art::faces::playerFaces()) {
    ASSERT_TRUE(layout.count(f.id)) << f.id;
    EXPECT_EQ(layout.at(f.id).x, f.x) << f.id;
    EXPECT_EQ(layout.at(f.id).y, f.y) << f.id;
  }
  const auto names = art::faces::expressionSheetNames();
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names.front(), "Expression1A");
  EXPECT_EQ(names.back(), "Expression6B");
  for (const std::string& name : sv::testing_support::sampled(names)) {
    SCOPED_TRACE(name);
    const sv::Picture pic = drawFaceSheet(name);
    ASSERT_EQ(pic.width(), 1000);
    ASSERT_EQ(pic.height(), 800);
    // A face with y 200 is looked for at row 200 and again at row 600 of the 800-row sheet.
    for (int band : {0, 400}) {
      for (const auto& f : art::faces::playerFaces())
        EXPECT_GT(opaqueIn(pic, f.x, band + f.y, 200, 200), 200 * 200 / 4) << f.id << " band " << band;
      // Each mood is its own face.
      std::set<std::vector<std::uint32_t>> faces;
      for (const auto& f : art::faces::playerFaces()) {
        // Only columns 40 to 159 and rows 60 to 149 of the cell are taken, 10800 pixels. The
        // shoulder rows stay out, so moods that differ in nothing but clothing would count as one.
        std::vector<std::uint32_t> px;
        for (int y = 60; y < 150; ++y)
          for (int x = 40; x < 160; ++x) px.push_back(pic.getPixel(f.x + x, band + f.y + y));
        faces.insert(px);
      }
      // The set drops repeats, so two moods with the same face make it smaller than the list.
      EXPECT_EQ(faces.size(), art::faces::playerFaces().size());
    }
    // The two bands are two outfits: the shoulders differ.
    EXPECT_FALSE(sameRows(pic, 0, 0, pic, 0, 400, 175, 200));
  }
}

TEST(FaceSheets, ACharacterKeepsTheirLookAcrossMoods) {
  // Sarah calm, afraid and angry: the same clothes, a different face.
  const sv::Picture pic = drawFaceSheet("NPCFemale1");
  // The calm face at 0,0 is compared with its neighbours one and two cells to the right: rows 172
  // to 199 hold the clothes and must match, rows 66 to 139 hold the face and must not.
  for (const Corner other : {Corner{200, 0}, Corner{400, 0}}) {
    EXPECT_TRUE(sameRows(pic, 0, 0, pic, other.x, other.y, 172, 200));
    EXPECT_FALSE(sameRows(pic, 0, 0, pic, other.x, other.y, 66, 140));
  }
  // Sarah and Cecilia at rest are told apart by their clothes.
  EXPECT_FALSE(sameRows(pic, 0, 0, pic, 0, 200, 172, 200));
}

TEST(FaceSheets, DrawingTwiceGivesTheSamePixels) {
  for (const std::string name : {"NPCMale2", "Expression4B"}) {
    const sv::Picture a = drawFaceSheet(name), b = drawFaceSheet(name);
    ASSERT_EQ(a.width(), b.width());
    EXPECT_TRUE(std::equal(a.data(), a.data() + a.width() * a.height(), b.data())) << name;
  }
}

TEST(FaceSheets, UnknownNamesGiveNothing) {
  // The names sit just past the valid ones, such as a third male sheet, a seventh expression or an
  // outfit letter after B, so a loose name parser would be caught.
  for (const std::string name : {"NPCMale3", "Expression7A", "Expression1C", ""}) {
    const sv::Picture pic = drawFaceSheet(name);
    EXPECT_EQ(pic.width(), 0) << name;
  }
}

}  // namespace
