/*
 * Checks that readTmx and readTmxFile turn map XML into three 30 by 60 grids of tile ids plus a
 * tileset list, and that a refused read gives a reason and an empty map. The in-memory tests build
 * their input from Doc, whose cells come from three formulas. Each case changes one fresh Doc or
 * its text, and the same formulas then serve as the expected values. The last test reads a day and
 * a dark map file and compares which cells block.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Log.h"
#include "world/TmxReader.h"

namespace {

// Ids run from 1 to 480 in reading order and start over after eight rows, so cells (0,0) and (8,0)
// both hold 1. A swapped row and column or a shifted cell changes the value and shows up in the
// comparison.
int floorAt(int r, int c) { return 1 + (r * 60 + c) % 480; }
// Yields 0 on every fourth diagonal and otherwise an id within 481-928, so accepted maps also
// prove that an empty wall cell is allowed. Cell (0,0) is 0 and cell (0,1) is 482.
int wallAt(int r, int c) { return (r + c) % 4 == 0 ? 0 : 481 + (r * 7 + c) % 448; }
// Yields 0 on every third diagonal and otherwise an id within 929-1248. Cell (0,0) is 0 and cell
// (0,1) is 930.
int objectAt(int r, int c) { return (r + c) % 3 == 0 ? 0 : 929 + (r * 60 + c) % 320; }

// The text starts with a line end, as the data element's content does, and ends with one. The
// helpers that search for line ends rely on both.
std::string csvOf(const std::function<int(int, int)>& at, const char* eol = "\n") {
  std::string s = eol;
  for (int r = 0; r < 30; ++r) {
    for (int c = 0; c < 60; ++c) {
      s += std::to_string(at(r, c));
      // A row's last value keeps its comma, and just the final value of row 29 goes without one.
      if (c < 59 || r < 29) s += ",";
    }
    s += eol;
  }
  return s;
}

// A well-formed map in the editor's layout; each test breaks one part of it.
struct Doc {
  std::string mapAttrs =
      R"(version="1.10" orientation="orthogonal" renderorder="right-down" width="60" height="30" )"
      R"(tilewidth="64" tileheight="64" infinite="0")";
  // One tileset is embedded with its own image and the other points to an outside file, so both
  // ways of naming a source are covered.
  std::string tilesets =
      R"(<tileset firstgid="1" name="TTileIn1Day" tilewidth="64" tileheight="64" tilecount="240" columns="16">)"
      R"(<image source="../png/TTileIn1Day.png" width="1024" height="960"/></tileset>)"
      R"(<tileset firstgid="481" source="walls.tsx"/>)";
  std::string layerAttrs[3] = {R"(id="1" name="Floor" width="60" height="30")",
                               R"(id="2" name="Walls" width="60" height="30")",
                               R"(id="3" name="Objects" width="60" height="30")"};
  std::string dataAttrs[3] = {R"(encoding="csv")", R"(encoding="csv")", R"(encoding="csv")"};
  std::string csv[3] = {csvOf(floorAt), csvOf(wallAt), csvOf(objectAt)};
  // How many of the three array entries str() writes. It must stay within 0-3, the size of the
  // arrays.
  int layers = 3;
  std::string after;  // anything after the three layers
  std::string root = "map";

  // The pieces are joined without any escaping, so a case can put markup into an attribute string
  // or into the csv text, as the tile element case does.
  std::string str() const {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " " + mapAttrs + ">\n" + tilesets + "\n";
    for (int i = 0; i < layers; ++i)
      s += " <layer " + layerAttrs[i] + ">\n  <data " + dataAttrs[i] + ">" + csv[i] + "</data>\n </layer>\n";
    return s + after + "</" + root + ">\n";
  }
};

// Returns void because the ASSERT macros need it. A fatal failure leaves just this helper, not the
// test that called it.
void expectEmpty(const sv::TmxMap& m) {
  for (const auto& layer : m.layers)
    for (const auto& row : layer)
      for (int v : row) ASSERT_EQ(v, 0);
  EXPECT_TRUE(m.tilesets.empty());
}

}  // namespace

TEST(TmxReader, ReadsAWellFormedMapExactly) {
  sv::TmxMap m;
  std::string error;
  ASSERT_TRUE(sv::readTmx(Doc().str(), m, error)) << error;
  EXPECT_TRUE(error.empty());
  for (int r = 0; r < 30; ++r)
    for (int c = 0; c < 60; ++c) {
      ASSERT_EQ(m.layers[0][r][c], floorAt(r, c)) << r << "," << c;
      ASSERT_EQ(m.layers[1][r][c], wallAt(r, c)) << r << "," << c;
      ASSERT_EQ(m.layers[2][r][c], objectAt(r, c)) << r << "," << c;
    }
  ASSERT_EQ(m.tilesets.size(), 2u);
  EXPECT_EQ(m.tilesets[0].firstGid, 1);
  EXPECT_EQ(m.tilesets[0].image, "../png/TTileIn1Day.png");
  EXPECT_EQ(m.tilesets[1].firstGid, 481);
  // With no embedded image, the tileset's own source is what ends up in the image field.
  EXPECT_EQ(m.tilesets[1].image, "walls.tsx");
}

TEST(TmxReader, AcceptsWhatTheFormatAllows) {
  struct Case {
    const char* what;
    std::function<void(Doc&)> change;
  };
  // Only the first three layers' data text is read: attributes, tilesets and
  // whatever follows row 29 or column 59 are not the reader's business.
  auto eachLine = [](std::string& csv, const std::string& tail) {
    std::string out;
    std::size_t from = 1;  // csv starts with its line end
    for (std::size_t eol; (eol = csv.find('\n', from)) != std::string::npos; from = eol + 1) {
      std::string line = csv.substr(from, eol - from);
      // Row 29 has no closing comma, so one is added before the tail. Without it the tail would
      // merge with the last value, as in 360481 for a row ending in 360. The lines must not be
      // empty, since back() needs a character.
      if (line.back() != ',') line += ",";
      out += line + tail + "\n";
    }
    csv = "\n" + out;
  };
  // A change here may touch anything except the first 60 values of the first 30 rows, because the
  // loop below expects the same cells from every case.
  const Case cases[] = {
      {"CR LF line ends", [](Doc& d) { d.csv[0] = csvOf(floorAt, "\r\n"); }},
      {"CR line ends", [](Doc& d) { d.csv[1] = csvOf(wallAt, "\r"); }},
      {"spaces around values", [](Doc& d) { d.csv[2] = "\n  " + csvOf(objectAt, "  \n  "); }},
      {"further layers and object groups are not ours",
       [](Doc& d) { d.after = R"(<layer width="3" height="1"><data encoding="base64">xx</data></layer><objectgroup/>)"; }},
      {"layer attributes in another order",
       [](Doc& d) { d.layerAttrs[1] = R"(height="30" width="60" name="anything" opacity="0.5")"; }},
      {"layers without a size", [](Doc& d) { d.layerAttrs[0] = R"(name="Floor")"; }},
      {"a layer that says another size", [](Doc& d) { d.layerAttrs[1] = R"(name="Walls" width="64" height="29")"; }},
      {"map attributes of another kind of map",
       [](Doc& d) { d.mapAttrs = R"(orientation="isometric" width="10" tilewidth="32" infinite="1" colour="red")"; }},
      {"a map without attributes", [](Doc& d) { d.mapAttrs = ""; }},
      {"data without an encoding", [](Doc& d) { d.dataAttrs[0] = ""; }},
      {"data attributes that name another encoding",
       [](Doc& d) { d.dataAttrs[2] = R"(encoding="base64" compression="zlib")"; }},
      {"a tileset without a first id", [](Doc& d) { d.tilesets += R"(<tileset source="a.tsx"/>)"; }},
      {"no tilesets at all", [](Doc& d) { d.tilesets.clear(); }},
      {"further lines", [](Doc& d) { d.csv[0] += "1,2,3\nnot a row at all\n"; }},
      {"further values in every line", [&](Doc& d) { eachLine(d.csv[1], "481,words,,"); }},
      {"a comma after the last value too", [](Doc& d) { d.csv[2].insert(d.csv[2].size() - 1, ","); }},
      {"a root of another name", [](Doc& d) { d.root = "world"; }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Doc d;
    k.change(d);
    sv::TmxMap m;
    std::string error;
    ASSERT_TRUE(sv::readTmx(d.str(), m, error)) << error;
    for (int r = 0; r < 30; ++r)
      for (int c = 0; c < 60; ++c) {
        ASSERT_EQ(m.layers[0][r][c], floorAt(r, c)) << r << "," << c;
        ASSERT_EQ(m.layers[1][r][c], wallAt(r, c)) << r << "," << c;
        ASSERT_EQ(m.layers[2][r][c], objectAt(r, c)) << r << "," << c;
      }
  }
}

TEST(TmxReader, RefusesAnythingElseWithAReason) {
  struct Case {
    const char* what;
    std::function<void(Doc&, std::string&)> change;  // may edit the doc or replace the text
    // Looked for as a part of the error text, so a case may give just the telling piece. Layers
    // are counted from 1 in these messages, rows and columns from 0.
    const char* reason;
  };
  // Swaps the first value by rebuilding the text up to its first comma: in layer 1, a line end and
  // "0,482," become a line end and "-1,482,". The reported place is therefore row 0, column 0.
  auto replaceCell = [](Doc& d, int layer, const std::string& value) {
    const auto comma = d.csv[layer].find(',');
    d.csv[layer] = "\n" + value + d.csv[layer].substr(comma);
  };
  // Passing row + 1 line ends lands on the start of that row, as the first one stands before row
  // 0. For row 29 that is 30 line ends, and erasing through the next one leaves 29 lines.
  auto dropLine = [](std::string& csv, int row) {  // csv starts with its line end
    std::size_t from = 0;
    for (int r = 0; r <= row; ++r) from = csv.find('\n', from) + 1;
    csv.erase(from, csv.find('\n', from) + 1 - from);
  };
  // The id cases separate two refusals: "+1" is no tile id at all, while "-1" is read as a number
  // and fails on the range. The flipped tile is 2147483648 + 929, a valid object id with the top
  // bit of 32 set, and it is refused as out of range.
  const Case cases[] = {
      {"empty text", [](Doc&, std::string& t) { t.clear(); }, "not XML"},
      {"not XML", [](Doc&, std::string& t) { t = "hello, map"; }, "not XML"},
      {"cut short", [](Doc&, std::string& t) { t.resize(t.size() / 2); }, "not XML"},
      {"a document without layers", [](Doc&, std::string& t) { t = "<tileset/>"; }, "has 0 tile layers, needs 3"},
      {"two layers", [](Doc& d, std::string&) { d.layers = 2; }, "has 2 tile layers, needs 3"},
      {"no layers", [](Doc& d, std::string&) { d.layers = 0; }, "has 0 tile layers"},
      {"layers only inside a group",
       [](Doc&, std::string& t) {
         // The layers stay well formed but sit one level deeper, and layers inside a group are not
         // counted.
         t.replace(t.find(" <layer"), 0, "<group>");
         t.replace(t.rfind("</layer>") + 8, 0, "</group>");
       },
       "has 0 tile layers"},
      {"a layer without data",
       [](Doc&, std::string& t) { t.erase(t.find("<data"), t.find("</data>") + 7 - t.find("<data")); },
       "layer 1 (floor) has no data"},
      {"empty data", [](Doc& d, std::string&) { d.csv[0] = "\n  \n"; }, "layer 1 (floor) has 0 lines, needs 30"},
      {"base64", [](Doc& d, std::string&) {
         // Both the attribute and the text change here. The accepted cases show that naming
         // another encoding over plain CSV text is no reason to refuse.
         d.dataAttrs[2] = R"(encoding="base64")";
         d.csv[2] = "\n   AAAAAQAAAAEAAAAB\n";
       },
       "layer 3 (object) is not CSV data (encoding base64)"},
      {"compressed", [](Doc& d, std::string&) {
         d.dataAttrs[1] = R"(encoding="base64" compression="zlib")";
         d.csv[1] = "\neJxjYGBgYAAAAAUAAQ==\n";
       },
       "layer 2 (wall) is not CSV data (encoding base64, compression zlib)"},
      {"tile elements", [](Doc& d, std::string&) { d.dataAttrs[0] = ""; d.csv[0] = "<tile gid=\"1\"/>"; },
       "layer 1 (floor) holds tile elements, not CSV data"},
      {"29 lines", [&](Doc& d, std::string&) { dropLine(d.csv[1], 29); }, "layer 2 (wall) has 29 lines, needs 30"},
      {"a blank line among the rows", [](Doc& d, std::string&) {
         // Stops at the start of row 15, so the added line end makes that row empty. It must be
         // reported, not skipped, or all later rows would move up unnoticed.
         std::size_t at = 0;
         for (int r = 0; r <= 15; ++r) at = d.csv[0].find('\n', at) + 1;
         d.csv[0].insert(at, "\n");
       },
       "layer 1 (floor): row 15 is empty"},
      {"one cell short", [](Doc& d, std::string&) { d.csv[0] = d.csv[0].substr(d.csv[0].find(',') + 1); },
       "layer 1 (floor): row 0 has 59 values, needs 60"},
      {"a row broken in two", [](Doc& d, std::string&) { d.csv[2].replace(d.csv[2].find(',', d.csv[2].find('\n', 1) + 10), 1, ",\n"); },
       "layer 3 (object): row 1 has"},
      {"empty value", [](Doc& d, std::string&) { d.csv[0] = "\n," + d.csv[0].substr(1); },
       "layer 1 (floor): empty value at row 0, column 0"},
      {"two values without a comma", [&](Doc& d, std::string&) { replaceCell(d, 2, "929 929"); },
       "'929 929' at row 0, column 0 is not a tile id"},
      {"a word", [&](Doc& d, std::string&) { replaceCell(d, 0, "grass"); }, "'grass' at row 0, column 0 is not a tile id"},
      {"a fraction", [&](Doc& d, std::string&) { replaceCell(d, 0, "1.5"); }, "not a tile id"},
      {"a sign", [&](Doc& d, std::string&) { replaceCell(d, 0, "+1"); }, "not a tile id"},
      {"too large to hold", [&](Doc& d, std::string&) { replaceCell(d, 0, "99999999999999999999"); },
       "not a tile id"},
      {"negative", [&](Doc& d, std::string&) { replaceCell(d, 1, "-1"); }, "id -1 at row 0, column 0 is outside 481-928"},
      {"wall id on the floor", [&](Doc& d, std::string&) { replaceCell(d, 0, "481"); }, "outside 1-480"},
      {"floor id in the walls", [&](Doc& d, std::string&) { replaceCell(d, 1, "480"); }, "outside 481-928"},
      {"past the last object", [&](Doc& d, std::string&) { replaceCell(d, 2, "1249"); }, "outside 929-1248"},
      {"flipped tile", [&](Doc& d, std::string&) { replaceCell(d, 2, "2147484577"); }, "outside 929-1248"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Doc d;
    std::string text = d.str();
    k.change(d, text);
    // Unchanged text means the case edited the Doc, so the text is built again from it. A case
    // that edited the text keeps its edit, and any change it also made to the Doc would be lost.
    if (text == Doc().str()) text = d.str();
    sv::TmxMap m;
    m.layers[0][3][3] = 7;  // a refused read must not leave old cells behind
    m.tilesets.push_back({1, "old", "old.png"});
    std::string error;
    EXPECT_FALSE(sv::readTmx(text, m, error));
    EXPECT_NE(error.find(k.reason), std::string::npos) << error;
    expectEmpty(m);
  }
}

TEST(TmxReader, AMissingFileIsLoggedAndRefused) {
  // Must exist before the read, so that the logged line is there to be found.
  sv::log::Capture capture;
  sv::TmxMap m;
  std::string error;
  EXPECT_FALSE(sv::readTmxFile("/nonexistent/tmx/Nowhere.tmx", m, error));
  EXPECT_NE(error.find("Nowhere.tmx: cannot be read"), std::string::npos);
  EXPECT_TRUE(capture.contains("Nowhere.tmx"));
}

// The compiled test area, as the build writes it from tests/data/maps/TestArea.txt.
namespace {

// Outdoors every wall and every object but 1017 blocks, and so does the
// ground that cannot be walked on.
bool blocksOutdoors(const sv::TmxMap& m, int r, int c) {
  const int f = m.layers[0][r][c];
  // Sheets are 16 tiles wide, so the ranges starting at 241, 257 and 273 are the first six columns
  // of the second floor sheet's top three rows.
  const bool badGround = f == 1 || f == 2 || (f >= 129 && f <= 140) || f == 145 || f == 146 ||
                         (f >= 241 && f <= 246) || (f >= 257 && f <= 262) || (f >= 273 && f <= 278);
  const int o = m.layers[2][r][c];
  return badGround || m.layers[1][r][c] != 0 || (o != 0 && o != 1017);
}

}  // namespace

TEST(CompiledTestArea, DayAndDarkReadBackWithTheSameBlockingCells) {
  sv::TmxMap day, dark;
  std::string error;
  ASSERT_TRUE(sv::readTmxFile(std::string(SOLVANE_TEST_MAPS) + "/TestAreaDay.tmx", day, error)) << error;
  ASSERT_TRUE(sv::readTmxFile(std::string(SOLVANE_TEST_MAPS) + "/TestAreaDark.tmx", dark, error)) << error;

  // The two counts add up to 1800 cells. The lower bounds below keep the day and dark comparison
  // from passing on maps that are all blocked or all free.
  int blocked = 0, free = 0;
  for (int r = 0; r < 30; ++r)
    for (int c = 0; c < 60; ++c) {
      ASSERT_NE(day.layers[0][r][c], 0) << "every outdoor tile has ground";
      // The ids themselves may differ between the two maps; what must agree is whether a cell
      // blocks.
      ASSERT_EQ(blocksOutdoors(day, r, c), blocksOutdoors(dark, r, c)) << r << "," << c;
      (blocksOutdoors(day, r, c) ? blocked : free)++;
    }
  EXPECT_GT(blocked, 30);
  EXPECT_GT(free, 1000);
  EXPECT_EQ(day.layers[1][10][30], 834);  // the bank's door
  // Row 11 is the cell just below the door.
  EXPECT_FALSE(blocksOutdoors(day, 11, 30)) << "the door can be reached from the pavement";

  // Floors start 240 ids apart, the seven wall sets 64 apart from 481, and the four object sets 80
  // apart from 929.
  const int firstGids[] = {1, 241, 481, 545, 609, 673, 737, 801, 865, 929, 1009, 1089, 1169};
  for (const auto* m : {&day, &dark}) {
    const std::string version = m == &day ? "Day" : "Dark";
    SCOPED_TRACE(version);
    ASSERT_EQ(m->tilesets.size(), std::size(firstGids));
    for (std::size_t i = 0; i < std::size(firstGids); ++i) {
      EXPECT_EQ(m->tilesets[i].firstGid, firstGids[i]);
      const std::string& image = m->tilesets[i].image;
      // The second floor sheet is shared by both maps, so its name carries neither Day nor Dark.
      if (firstGids[i] == 241)
        EXPECT_EQ(image, "../png/TTileOut2.png");
      else
        EXPECT_NE(image.find(version + ".png"), std::string::npos) << image;
    }
    // Index 2 is the wall set starting at 481. The loop checks just the ending of its name, so the
    // full name is pinned here.
    EXPECT_EQ(m->tilesets[2].image, "../png/TBuild6" + version + ".png");
  }
}
