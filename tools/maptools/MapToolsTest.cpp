/*
 * Checks the map tool chain from both ends: what it accepts and what it refuses. The catalogue
 * tests look ids and names up in the real catalogue, then feed small broken texts to a fresh
 * Catalogue and compare the first error. The blueprint tests start from one valid text built in
 * memory, change one thing in it and expect an error at an exact line and column. The TMX tests
 * parse the same kind of text, write it out and read the XML back to compare it with the layers.
 * Tests that need real tile ids share one catalogue, loaded on first use.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "maptools/Blueprint.h"
#include "maptools/Catalogue.h"
#include "maptools/TmxWriter.h"

using namespace maptools;

namespace {

// The catalogue is loaded once, on the first call, and the returned reference stays valid because
// both variables are static. The expectation runs at each call, so a failed load shows up in every
// test that uses it and not just in the first.
const Catalogue& realCatalogue() {
  static Catalogue c;
  static bool loaded = c.load(SOLVANE_CATALOGUE);
  EXPECT_TRUE(loaded) << (c.errors().empty() ? "" : c.errors().front());
  return c;
}

// Binary mode keeps line endings as they are on disk. A file that cannot be opened gives an empty
// string, so a wrong path shows up later, in the parse.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// --- The catalogue -----------------------------------------------------------

TEST(Catalogue, RealCatalogueLoadsClean) {
  const auto& c = realCatalogue();
  EXPECT_TRUE(c.errors().empty());
  // A lower bound, not an exact count: tiles can be added freely, but a catalogue that parses
  // while losing most of its entries still fails.
  EXPECT_GT(c.tiles(Family::District).size(), 150u);
  EXPECT_GT(c.tiles(Family::Building).size(), 150u);
}

// One expected lookup. slot and sheet are equal when the family alone fixes the sheet, or when the
// choice is left to the area; they differ when the entry pins a sheet.
struct CellCase {
  Family family;
  int gid;
  const char* slot;
  const char* sheet;
  int row, column, height;
  const char* words;  // part of the description
};

// The expected cells follow from the position of the id in its block, 16 to a row. For 834: 834 -
// 481 = 353, and 353 = 5 * 64 + 33, so it is cell 33 of its wall set, at row 2, column 1. The same
// id is listed for both families where its meaning depends on the family, as with 1019.
TEST(Catalogue, IdsSitOnTheirSheetCells) {
  const CellCase cases[] = {
      {Family::District, 16, "TTileOut1", "TTileOut1", 0, 15, 64, "marker"},
      {Family::Building, 16, "TTileIn1", "TTileIn1", 0, 15, 64, "marker"},
      {Family::District, 145, "TTileOut1", "TTileOut1", 9, 0, 64, "fishing"},
      {Family::Building, 15, "TTileIn1", "TTileIn1", 0, 14, 64, "exit"},
      {Family::District, 294, "TTileOut2", "TTileOut2", 3, 5, 64, "campfire"},
      {Family::District, 834, "TBuild?", "TBuild6", 2, 1, 256, "bank"},
      {Family::District, 499, "TBuild?", "TBuild1", 1, 2, 256, "pump"},
      {Family::District, 797, "TBuild?", "TBuild5", 3, 12, 256, "high school"},
      {Family::Building, 521, "TWall1", "TWall1", 2, 8, 256, "closed door"},
      {Family::Building, 533, "TWall1", "TWall1", 3, 4, 256, "open door"},
      {Family::Building, 713, "TWall?", "TWall?", 2, 8, 256, "closed door"},
      {Family::Building, 917, "TWall?", "TWall?", 3, 4, 256, "always"},
      {Family::Building, 912, "TWall?", "TWall7", 2, 15, 256, "way out"},
      {Family::District, 1019, "TOut2", "TOut2", 0, 10, 192, "scooter"},
      {Family::Building, 1019, "TIn2", "TIn2", 0, 10, 192, "work desk"},
      {Family::Building, 929, "TIn1", "TIn1", 0, 0, 192, "seat"},
      {Family::District, 1200, "TOut3|4", "TOut3|4", 1, 15, 192, "campfire"},
      {Family::Building, 1169, "TIn3|4", "TIn4", 0, 0, 192, "work desk"},
      {Family::Building, 1089, "TIn3|4", "TIn3", 0, 0, 192, "television"},
      {Family::Building, 1195, "TIn3|4", "TIn4", 1, 10, 192, "shop counter"},
      {Family::Building, 990, "TIn1", "TIn1", 3, 13, 192, "exhibition"},
      {Family::Building, 1204, "TIn3|4", "TIn4", 2, 3, 192, "clothes rail"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(familyName(k.family)) + " " + std::to_string(k.gid));
    const Tile* t = realCatalogue().find(k.family, k.gid);
    // ASSERT leaves the whole test here, since the lines below dereference the tile; later cases
    // are then not run.
    ASSERT_NE(t, nullptr);
    // The slot must survive a pin: 834 keeps slot TBuild? while its sheet becomes TBuild6.
    EXPECT_EQ(t->cell.slot, k.slot);
    EXPECT_EQ(t->cell.sheet, k.sheet);
    EXPECT_EQ(t->cell.row, k.row);
    EXPECT_EQ(t->cell.column, k.column);
    EXPECT_EQ(t->cell.cellHeight, k.height);
    // Ties the id to its meaning, so an entry moved to a neighbouring id fails even if its cell is
    // right.
    EXPECT_NE(t->description.find(k.words), std::string::npos) << t->description;
  }
}

// Takes ids at the first and last cells of blocks, where an error of one would land on the wrong
// sheet or row. It calls the arithmetic directly, without a catalogue. 1168 and 1248 give the same
// answer: each is cell 79 of its block of 80, so row 4, column 15, and both blocks share the slot
// TIn3|4.
TEST(Catalogue, CellArithmeticCoversEveryBlockEdge) {
  struct Edge { int gid; const char* slot; int row, column; };
  const Edge edges[] = {{1, "TTileIn1", 0, 0},  {240, "TTileIn1", 14, 15}, {241, "TTileIn2", 0, 0},
                        {480, "TTileIn2", 14, 15}, {481, "TWall1", 0, 0},  {544, "TWall1", 3, 15},
                        {545, "TWall?", 0, 0},  {928, "TWall?", 3, 15}, {1008, "TIn1", 4, 15},
                        {1009, "TIn2", 0, 0},   {1088, "TIn2", 4, 15},  {1168, "TIn3|4", 4, 15},
                        {1248, "TIn3|4", 4, 15}};
  for (const auto& e : edges) {
    SCOPED_TRACE(e.gid);
    const auto c = sheetCellOf(Family::Building, e.gid);
    EXPECT_EQ(c.slot, e.slot);
    EXPECT_EQ(c.row, e.row);
    EXPECT_EQ(c.column, e.column);
  }
}

// Ids the game's rules test must all be in the catalogue, on their layer.
TEST(Catalogue, HoldsEveryIdTheRulesName) {
  // Both ends are included: range(1, 2) gives 1 and 2.
  auto range = [](int a, int b) {
    std::vector<int> v;
    for (int g = a; g <= b; ++g) v.push_back(g);
    return v;
  };
  // Concatenates the lists in order. Nothing is sorted or made unique, and a repeated id would
  // just be looked up twice.
  auto join = [](std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
  };
  // The layer is stated separately from the ids, so the test also notices an id that exists but is
  // declared on another layer.
  struct Group { Family family; Layer layer; std::vector<int> gids; };
  // These lists are written out by hand. An id that the game's rules start to test has to be added
  // here as well, or this test says nothing about it.
  const Group groups[] = {
      {Family::District, Layer::Floor,
       join({range(1, 2), range(129, 146), range(241, 246), range(257, 262), range(273, 278), range(292, 294),
             range(308, 310), range(324, 326), range(8, 20), range(29, 48), range(61, 64), range(77, 80),
             range(93, 128), range(295, 304), range(311, 320), range(327, 393), range(401, 409),
             range(417, 425), {3}})},
      {Family::District, Layer::Wall,
       {508, 510, 512, 515, 517, 532, 529, 536, 538, 540, 567, 570, 572, 558, 560, 574, 576, 578, 580, 584, 626,
        630, 754, 755, 741, 743, 757, 759, 788, 776, 780, 792, 752, 769, 768, 785, 764, 723, 724, 728, 819, 822,
        825, 828, 830, 834, 835, 852, 854, 860, 499, 500, 797}},
      {Family::District, Layer::Object,
       join({{1007, 1010, 1011, 1012, 1013, 1017, 1085, 1086, 1162, 1163, 1200, 1202, 1203}, range(1019, 1048),
             range(1089, 1091), range(1137, 1155)})},
      {Family::Building, Layer::Floor, {15, 16}},
      {Family::Building, Layer::Wall,
       join({range(521, 544), range(713, 716), range(725, 728), range(777, 780), range(789, 792), range(917, 919),
             {878, 879, 895, 896, 912}})},
      {Family::Building, Layer::Object,
       join({range(929, 952), {956, 958, 969, 970, 979, 993, 994, 1007, 1008}, range(1009, 1012),
             {1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1027, 1028, 1030, 1031, 1033}, range(1039, 1042),
             range(1047, 1053), {1066, 1068, 1087}, range(1089, 1098), range(1102, 1108), {1111},
             range(1114, 1118), range(1121, 1133), range(1139, 1147),
             {1149, 1154, 1169, 1173, 1176, 1179, 1180, 1189, 1191, 1195},
             // Not a seat (a loaded game standing there is not seated), and the
             // pieces the city hall lays out for its monthly events.
             {953, 989, 990, 1174, 1197, 1198}, range(1204, 1209)})},
  };
  for (const auto& g : groups)
    for (int gid : g.gids) {
      // The lookup is per family: an id present for districts does not satisfy a building group.
      const Tile* t = realCatalogue().find(g.family, gid);
      ASSERT_NE(t, nullptr) << familyName(g.family) << " " << gid;
      EXPECT_EQ(t->layer, g.layer) << gid;
    }
}

// Covers the three outcomes of a name: one id, unknown in this family, and a range. findName gives
// null for the last two, so nameIsRange is needed to tell them apart. Each id of a range still
// carries the shared name, as 1150 does with "stall".
TEST(Catalogue, NamesResolveToSingleIds) {
  const auto& c = realCatalogue();
  ASSERT_NE(c.findName(Family::District, "door.bank"), nullptr);
  EXPECT_EQ(c.findName(Family::District, "door.bank")->gid, 834);
  EXPECT_EQ(c.findName(Family::Building, "exit")->gid, 15);
  EXPECT_EQ(c.findName(Family::District, "exit"), nullptr);  // indoor only
  EXPECT_EQ(c.findName(Family::Building, "marker")->gid, 16);  // [any] goes to both
  EXPECT_EQ(c.findName(Family::District, "stall"), nullptr);
  EXPECT_TRUE(c.nameIsRange(Family::District, "stall"));
  EXPECT_EQ(c.find(Family::District, 1150)->name, "stall");
}

struct BadCatalogue {
  const char* text;
  const char* message;  // expected in the first error, after "cat:LINE: "
  int line;
};

TEST(Catalogue, RefusesMalformedEntries) {
  const BadCatalogue cases[] = {
      {"floor 3 sand dry sand\n", "entry outside", 1},
      {"[district]\nfloor 500 x too high\n", "are not all floor ids", 2},
      {"[district]\nwall 12 x a floor id as a wall\n", "not all wall ids", 2},
      {"[outside]\n", "unknown section", 1},
      {"[district]\nfloor 3 sand\n", "needs a layer, an id, a name and a description", 2},
      {"[district]\nfloor 3 sand sheet=TTileOut1\n", "missing description", 2},
      {"[district]\nfloor 9-3 x backwards\n", "bad id or id range", 2},
      {"[district]\nroof 3 x y\n", "unknown layer", 2},
      {"[district]\nfloor 3 a one\nfloor 3 b two\n", "id 3 is already 'a'", 3},
      {"[district]\nfloor 3 a one\nfloor 4 a two\n", "name 'a' is already used", 3},
      {"[district]\nfloor 3 a/b bad name\n", "bad name", 2},
      {"[district]\nwall 508 d sheet=TOut3 door\n", "is drawn from TBuild? in a district, not from TOut3", 2},
      {"[building]\nwall 521 d sheet=TWall2 door\n", "is drawn from TWall1", 2},
      {"[district]\nwall 508 a sheet=TBuild1 one\nwall 572 b sheet=TBuild1 two\n", "uses the cell of id 508", 3},
      {"[district]\nwall 481 a plain\nwall 545 b sheet=TBuild2 pinned\n", "shares its cell on TBuild2", 2},
      {"[building]\nobject 1089 a sheet=TIn3 one\nobject 1169 b sheet=TIn3 two\n", "uses the cell", 3},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    // A new catalogue for each case, so entries and errors of one text cannot affect the next.
    Catalogue c;
    EXPECT_FALSE(c.parse(k.text, "cat"));
    ASSERT_FALSE(c.errors().empty());
    // Only the first error is compared; a text may produce more after it.
    const std::string& e = c.errors().front();
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(e.rfind("cat:" + std::to_string(k.line) + ": ", 0), 0u) << e;
    EXPECT_NE(e.find(k.message), std::string::npos) << e;
  }
}

// The counterpart of the clash cases above. 508 and 572 are both cell 27 of their wall sets, and
// 1089 and 1169 both cell 0 of their object blocks, but each pair is pinned to two different
// sheets, so no picture is claimed twice.
TEST(Catalogue, SameCellOnDifferentSheetsIsFine) {
  Catalogue c;
  EXPECT_TRUE(c.parse("[district]\nwall 508 a sheet=TBuild1 one\nwall 572 b sheet=TBuild2 two\n"
                      "[building]\nobject 1089 t sheet=TIn3 tv\nobject 1169 w sheet=TIn4 desk\n",
                      "cat"))
      << c.errors().front();
  // size() adds both families: two district walls and two building objects.
  EXPECT_EQ(c.size(), 4u);
}

TEST(Catalogue, MissingFileIsAnError) {
  Catalogue c;
  EXPECT_FALSE(c.load("/nonexistent/catalogue.txt"));
  // Exactly one message: an unreadable file must not also yield complaints about its missing
  // contents.
  ASSERT_EQ(c.errors().size(), 1u);
  EXPECT_NE(c.errors()[0].find("cannot be read"), std::string::npos);
}

// --- Blueprints ----------------------------------------------------------------

namespace {

// A valid district blueprint; tests break one thing at a time. Lines:
// 1-3 header, 4 "legend floor", 5-6, 7 "legend wall", 8-9, 10 "legend object",
// 11-12, 13 "layer floor", 14-43 rows, 44 "layer wall", 45-74, 75 "layer object", 76-105.
struct Text {
  // The wall sheet has to be TBuild6 because the wall legend uses door.bank, which is pinned to
  // that sheet. Tests that change the family must replace the header and the legends together.
  std::vector<std::string> header = {"family district", "wallsheet TBuild6", "objectsheet TOut3"};
  std::vector<std::string> floorLegend = {"g grass", "r road"};
  // The dot is an ordinary legend entry that maps to 0, the empty cell; the wall and object grids
  // are filled with it, so the entry cannot be dropped.
  std::vector<std::string> wallLegend = {". 0", "D door.bank"};
  std::vector<std::string> objectLegend = {". 0", "B bench1"};
  std::vector<std::string> floor = std::vector<std::string>(kRows, std::string(kColumns, 'g'));
  std::vector<std::string> wall = std::vector<std::string>(kRows, std::string(kColumns, '.'));
  std::vector<std::string> object = std::vector<std::string>(kRows, std::string(kColumns, '.'));

  // Puts one road row, one door and one bench at places where row and column differ, so that
  // swapping the two would be noticed.
  Text() {
    floor[12] = std::string(kColumns, 'r');
    wall[10][30] = 'D';
    object[20][5] = 'B';
  }
  // The order written here is what the line numbers in the tests rest on. A line added to the
  // header or to a legend moves everything below it down by one.
  std::string str() const {
    std::string s;
    auto add = [&](const std::vector<std::string>& lines) {
      for (const auto& l : lines) s += l + "\n";
    };
    add(header);
    s += "legend floor\n";
    add(floorLegend);
    s += "legend wall\n";
    add(wallLegend);
    s += "legend object\n";
    add(objectLegend);
    s += "layer floor\n";
    add(floor);
    s += "layer wall\n";
    add(wall);
    s += "layer object\n";
    add(object);
    return s;
  }
};

}  // namespace

TEST(Blueprint, ValidTextFillsTheLayers) {
  Blueprint bp;
  std::vector<std::string> errors;
  // The message after << is evaluated only on failure, so front() is not called on the empty list
  // of a good parse.
  ASSERT_TRUE(parseBlueprint(Text().str(), "t.txt", "T", realCatalogue(), bp, errors)) << errors.front();
  EXPECT_EQ(bp.family, Family::District);
  EXPECT_EQ(bp.wallSheet, "TBuild6");
  // Indexes are layer, row, column, with layers 0 floor, 1 wall and 2 object.
  EXPECT_EQ(bp.layers[0][0][0], 49);   // grass
  EXPECT_EQ(bp.layers[0][12][59], 8);  // road
  EXPECT_EQ(bp.layers[1][10][30], 834);
  EXPECT_EQ(bp.layers[1][10][31], 0);
  EXPECT_EQ(bp.layers[2][20][5], 1012);
  // The bench's position with row and column swapped must be empty.
  EXPECT_EQ(bp.layers[2][5][20], 0);
}

TEST(Blueprint, CommentsBlankLinesAndCrLfAreAccepted) {
  std::string s = "# a comment\n\n" + Text().str();
  std::string crlf;
  // Turns each line end into CR LF. A carriage return kept as part of a row would make it 61
  // characters long instead of 60.
  for (char c : s) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  Blueprint bp;
  std::vector<std::string> errors;
  EXPECT_TRUE(parseBlueprint(crlf, "t.txt", "T", realCatalogue(), bp, errors)) << errors.front();
  EXPECT_EQ(bp.layers[1][10][30], 834);
}

// breakIt edits a fresh valid Text in place, so whatever error follows comes from that one change.
struct BadBlueprint {
  const char* what;
  std::function<void(Text&)> breakIt;
  const char* where;    // "t.txt:LINE:COLUMN: " the first error must start with
  const char* message;  // and contain
};

TEST(Blueprint, BadBlueprintsNameFileRowAndColumn) {
  const BadBlueprint cases[] = {
      {"short row", [](Text& t) { t.floor[5].pop_back(); }, "t.txt:19:60: ",
       "row 5 of layer floor has 59 columns, needs 60"},
      {"long row", [](Text& t) { t.object[0] += "."; }, "t.txt:76:61: ", "has 61 columns"},
      {"missing row", [](Text& t) { t.wall.pop_back(); }, "t.txt:74:1: ", "layer wall has 29 rows, needs 30"},
      {"extra row", [](Text& t) { t.floor.push_back(std::string(60, 'g')); }, "t.txt:44:1: ",
       "layer floor has more than 30 rows"},
      {"unknown character", [](Text& t) { t.object[3][7] = 'Q'; }, "t.txt:79:8: ",
       "unknown character 'Q' in layer object"},
      {"character of another layer", [](Text& t) { t.floor[0][2] = 'D'; }, "t.txt:14:3: ",
       "(it is in the wall legend)"},
      {"wall tile in the floor legend", [](Text& t) { t.floorLegend[1] = "r facade"; }, "t.txt:6:3: ",
       "id 481 'facade' is a wall tile, not a floor tile"},
      {"floor id in the object legend", [](Text& t) { t.objectLegend[1] = "B 145"; }, "t.txt:12:3: ",
       "is a floor tile, not an object tile"},
      {"indoor-only id outdoors", [](Text& t) { t.objectLegend[1] = "B 1118"; }, "t.txt:12:3: ",
       "only in the building one"},
      {"unknown name", [](Text& t) { t.floorLegend[0] = "g lawn"; }, "t.txt:5:3: ", "unknown tile 'lawn'"},
      {"a range by name", [](Text& t) { t.objectLegend[1] = "B stall"; }, "t.txt:12:3: ", "covers several ids"},
      {"door on another district's sheet", [](Text& t) { t.header[1] = "wallsheet TBuild1"; }, "t.txt:9:3: ",
       "is drawn on TBuild6, this map loads TBuild1"},
      {"indoor wall sheet outdoors", [](Text& t) { t.header[1] = "wallsheet TWall2"; }, "t.txt:2:1: ",
       "wallsheet in a district is one of TBuild1"},
      {"legend character twice", [](Text& t) { t.floorLegend.push_back("g road"); }, "t.txt:7:1: ",
       "character 'g' is already in the floor legend"},
      {"family twice", [](Text& t) { t.header.push_back("family building"); }, "t.txt:4:1: ",
       "family is given twice"},
      {"no family", [](Text& t) { t.header = {"# none"}; }, "t.txt:", "family must come"},
      {"unknown directive", [](Text& t) { t.header.push_back("size 60 30"); }, "t.txt:4:1: ", "unexpected line"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Text t;
    k.breakIt(t);
    Blueprint bp;
    std::vector<std::string> errors;
    EXPECT_FALSE(parseBlueprint(t.str(), "t.txt", "T", realCatalogue(), bp, errors));
    ASSERT_FALSE(errors.empty());
    // Prefix test; the case without a family gives just the file name, leaving the position open.
    EXPECT_EQ(errors.front().rfind(k.where, 0), 0u) << errors.front();
    EXPECT_NE(errors.front().find(k.message), std::string::npos) << errors.front();
  }
}

// The character g fills 29 of the 30 floor rows, 1740 cells. The parser must remember it as known
// but bad, or each of those cells would add an error of its own.
TEST(Blueprint, ABadLegendEntryIsReportedOnceNotAtEveryCell) {
  Text t;
  t.floorLegend[0] = "g lawn";
  Blueprint bp;
  std::vector<std::string> errors;
  EXPECT_FALSE(parseBlueprint(t.str(), "t.txt", "T", realCatalogue(), bp, errors));
  EXPECT_EQ(errors.size(), 1u);
}

// --- TMX output ------------------------------------------------------------------

TEST(TmxWriter, WritesTheEditorFormatWithTheAreasSheets) {
  Blueprint bp;
  std::vector<std::string> errors;
  // The third argument becomes the blueprint's name, from which the output file names below are
  // built.
  ASSERT_TRUE(parseBlueprint(Text().str(), "t.txt", "Plaza", realCatalogue(), bp, errors));
  const auto outs = outputsOf(bp);
  // Checked with ASSERT because the next lines index into the list.
  ASSERT_EQ(outs.size(), 2u);
  EXPECT_EQ(outs[0], std::make_pair(std::string("PlazaDay.tmx"), false));
  EXPECT_EQ(outs[1], std::make_pair(std::string("PlazaDark.tmx"), true));

  for (bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "Dark" : "Day");
    const std::string tmx = writeTmx(bp, dark);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(tmx.c_str()));
    const auto map = doc.child("map");
    EXPECT_STREQ(map.attribute("orientation").value(), "orthogonal");
    EXPECT_EQ(map.attribute("width").as_int(), 60);
    EXPECT_EQ(map.attribute("height").as_int(), 30);
    EXPECT_EQ(map.attribute("tilewidth").as_int(), 64);
    std::vector<std::pair<int, std::string>> sets;
    for (auto ts : map.children("tileset"))
      sets.emplace_back(ts.attribute("firstgid").as_int(), ts.child("image").attribute("source").value());
    const std::string v = dark ? "Dark" : "Day";
    // The thirteen tilesets in id order; the comparison covers order as well as content. The seven
    // wall blocks start 64 ids apart and repeat one image, and TTileOut2 has no Day or Dark
    // suffix.
    const std::vector<std::pair<int, std::string>> want = {
        {1, "../png/TTileOut1" + v + ".png"}, {241, "../png/TTileOut2.png"},
        {481, "../png/TBuild6" + v + ".png"}, {545, "../png/TBuild6" + v + ".png"},
        {609, "../png/TBuild6" + v + ".png"}, {673, "../png/TBuild6" + v + ".png"},
        {737, "../png/TBuild6" + v + ".png"}, {801, "../png/TBuild6" + v + ".png"},
        {865, "../png/TBuild6" + v + ".png"}, {929, "../png/TOut1" + v + ".png"},
        {1009, "../png/TOut2" + v + ".png"},  {1089, "../png/TOut3" + v + ".png"},
        {1169, "../png/TOut3" + v + ".png"}};
    EXPECT_EQ(sets, want);
    std::set<std::string> names;
    for (auto ts : map.children("tileset")) names.insert(ts.attribute("name").value());
    // The set drops repeats, so equal sizes mean that no two tilesets share a name.
    EXPECT_EQ(names.size(), want.size());  // shared sheets still get distinct names
    int li = 0;
    for (auto layer : map.children("layer")) {
      EXPECT_STREQ(layer.child("data").attribute("encoding").value(), "csv");
      // Splitting at commas leaves each row's line break at the front of the next cell, which stoi
      // skips as white space.
      std::stringstream csv(layer.child("data").text().get());
      std::string cell;
      int n = 0;
      while (std::getline(csv, cell, ',')) {
        // 1800 is 60 * 30. The limit is tested before the cell is used, since cell 1800 would
        // index row 30, past the last one.
        ASSERT_LT(n, 1800);
        // Cells run row by row: cell 630 is row 10, column 30, where the door 834 stands.
        EXPECT_EQ(std::stoi(cell), bp.layers[li][n / 60][n % 60]) << "layer " << li << " cell " << n;
        ++n;
      }
      EXPECT_EQ(n, 1800);
      ++li;
    }
    // Without this count a map with no layers at all would pass, because the loop would have
    // nothing to compare.
    EXPECT_EQ(li, 3);
  }
}

// The grids of Text stay as they are, so the new legends must define the same characters, g, r, D,
// B and the dot, with building tiles.
TEST(TmxWriter, BuildingsUseTheCommonWallSheetForSetOne) {
  Text t;
  t.header = {"family building", "wallsheet TWall4", "objectsheet TIn3"};
  t.floorLegend = {"g woodfloor", "r exit"};
  t.wallLegend = {". 0", "D 521"};
  t.objectLegend = {". 0", "B seat.s1"};
  Blueprint bp;
  std::vector<std::string> errors;
  ASSERT_TRUE(parseBlueprint(t.str(), "t.txt", "Home", realCatalogue(), bp, errors)) << errors.front();
  const auto sets = tilesetsFor(bp, false);
  // Two floor, seven wall and four object tilesets; the indexes below depend on that order.
  ASSERT_EQ(sets.size(), 13u);
  EXPECT_EQ(sets[0].image, "TTileIn1Day");
  EXPECT_EQ(sets[1].image, "TTileIn2");
  EXPECT_EQ(sets[2].image, "TWall1Day");
  // Only the first wall block uses the common sheet; the other six follow the header's wallsheet.
  for (int s = 3; s < 9; ++s) EXPECT_EQ(sets[s].image, "TWall4Day");
  EXPECT_EQ(sets[9].image, "TIn1Day");
  EXPECT_EQ(sets[12].image, "TIn3Day");
  EXPECT_EQ(sets[12].firstGid, 1169);
}

// The extra header line "versions one" leaves a single output, named without a Day or Dark suffix,
// though its images still carry Dark.
TEST(TmxWriter, OneVersionMapsUseTheDarkSheets) {
  Text t;
  t.header = {"family building", "wallsheet TWall7", "objectsheet TIn4", "versions one"};
  t.floorLegend = {"g stonefloor", "r exit"};
  t.wallLegend = {". 0", "D museumwayout"};
  t.objectLegend = {". 0", "B bench.s1"};
  Blueprint bp;
  std::vector<std::string> errors;
  ASSERT_TRUE(parseBlueprint(t.str(), "t.txt", "UMuseum", realCatalogue(), bp, errors)) << errors.front();
  const auto outs = outputsOf(bp);
  ASSERT_EQ(outs.size(), 1u);
  EXPECT_EQ(outs[0].first, "UMuseum.tmx");
  EXPECT_TRUE(outs[0].second);
  EXPECT_NE(writeTmx(bp, true).find("../png/TWall7Dark.png"), std::string::npos);
}

TEST(Blueprint, EveryAuthoredMapCompiles) {
  // Counted so that a directory without blueprints fails instead of passing with nothing checked.
  int maps = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SOLVANE_MAPS)) {
    if (entry.path().extension() != ".txt") continue;
    SCOPED_TRACE(entry.path().string());
    Blueprint bp;
    std::vector<std::string> errors;
    // EXPECT rather than ASSERT, so one bad map does not hide errors in the others.
    EXPECT_TRUE(parseBlueprint(readFile(entry.path().string()), entry.path().string(), entry.path().stem().string(),
                               realCatalogue(), bp, errors))
        << errors.front();
    ++maps;
    EXPECT_NE(bp.name, "TestArea") << "the test area is test data, not a map the game ships";
  }
  EXPECT_GE(maps, 1);
}

// Uses the test data directory, apart from the maps of the test above, which rejects this name.
TEST(Blueprint, TheTestAreaOfTheTestsCompiles) {
  const std::string path = std::string(SOLVANE_TEST_DATA_MAPS) + "/TestArea.txt";
  Blueprint bp;
  std::vector<std::string> errors;
  ASSERT_TRUE(parseBlueprint(readFile(path), path, "TestArea", realCatalogue(), bp, errors)) << errors.front();
  EXPECT_EQ(bp.layers[1][10][30], 834);  // the bank's door on the building front
}
