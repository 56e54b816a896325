// Where the world draws a tile id from, as the redraw and the content audit
// both read it: every built map names its sheets at the first ids the geometry
// knows, and every id of a layer lands on a cell inside its sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/core/Log.h"
#include "world/SheetGeometry.h"
#include "world/TmxReader.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

TEST(SheetGeometry, EveryBuiltMapNamesItsSheetsAtTheFirstIdsTheWorldDrawsBy) {
  log::setQuiet(true);
  // The sheet an id is drawn from changes at these ids and only there.
  std::set<int> starts = {sheets::kFloorFirst,   sheets::kFloor2First,
                          sheets::kObjectFirst,  sheets::kObject2First,
                          sheets::kObject3First, sheets::kObject3First + sheets::kObjectBlockSize};
  for (int set = 0; set < 7; ++set) starts.insert(sheets::kWallFirst + set * sheets::kWallSetSize);
  int maps = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(SOLVANE_ASSETS) / "tmx")) {
    if (entry.path().extension() != ".tmx") continue;
    TmxMap map;
    std::string error;
    ASSERT_TRUE(readTmxFile(entry.path().string(), map, error)) << entry.path() << ": " << error;
    ++maps;
    std::set<int> named;
    std::map<int, std::string> image;
    for (const TmxTileset& t : map.tilesets) {
      named.insert(t.firstGid);
      image[t.firstGid] = t.image;
    }
    EXPECT_EQ(named, starts) << entry.path().filename();
    // The third and fourth object blocks share the third sheet.
    EXPECT_EQ(image[sheets::kObject3First], image[sheets::kObject3First + sheets::kObjectBlockSize])
        << entry.path().filename();
  }
  EXPECT_GT(maps, 60);
  log::setQuiet(false);
}

TEST(SheetGeometry, EveryIdOfALayerLandsOnACellOfItsSheet) {
  struct Layer {
    const char* name;
    int first, last, rows, sheetsOf;
    sheets::Cell (*cell)(std::int32_t);
  };
  const Layer layers[] = {
      {"floor", sheets::kFloorFirst, sheets::kFloorLast, 15, 2, sheets::floorCell},
      {"wall indoors", sheets::kWallFirst, sheets::kWallLast, 4, 2,
       [](std::int32_t gid) { return sheets::wallCell(gid, true); }},
      {"wall outdoors", sheets::kWallFirst, sheets::kWallLast, 4, 1,
       [](std::int32_t gid) { return sheets::wallCell(gid, false); }},
      {"object", sheets::kObjectFirst, sheets::kObjectLast, 5, 3, sheets::objectCell},
  };
  for (const Layer& l : layers) {
    SCOPED_TRACE(l.name);
    EXPECT_EQ(l.cell(l.first - 1).sheet, -1);
    EXPECT_EQ(l.cell(l.last + 1).sheet, -1);
    std::set<int> used;
    for (int gid = l.first; gid <= l.last; ++gid) {
      const sheets::Cell c = l.cell(gid);
      ASSERT_GE(c.sheet, 0) << gid;
      EXPECT_LT(c.sheet, l.sheetsOf) << gid;
      EXPECT_LT(c.row, l.rows) << gid;
      EXPECT_LT(c.column, 16) << gid;
      used.insert(c.sheet);
    }
    EXPECT_EQ(static_cast<int>(used.size()), l.sheetsOf);
  }
}

}  // namespace
}  // namespace sv
