// The player kept in sight indoors: a small figure against walls and objects
// of known height, south of where it stands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audit/FigureCover.h"
#include "platform/core/Log.h"

namespace {

using audit::Figure;
using audit::InteriorSheets;

constexpr std::uint32_t kSolid = 0xff806040;

// Opaque rows [from, to) of one sheet cell, the rest transparent.
void paintCell(sv::Picture& sheet, int column, int row, int cellHeight, int from, int to) {
  sheet.fillRect({64 * column, cellHeight * row + from, 64, to - from}, kSolid);
}

// A figure 32 pixels wide and 100 tall, standing on the bottom of its cell.
sv::Picture avatarSheet() {
  sv::Picture sheet(1024, 1024);
  for (int facing = 0; facing < 4; ++facing)
    for (int frame = 0; frame < 4; ++frame) sheet.fillRect({64 * frame + 16, 128 * facing + 28, 32, 100}, kSolid);
  return sheet;
}

// Wall cells: 0 a full wall (its top two rows up, its face on the row north
// and its own); 1 cut away at knee height; 40 a door shut low, 52 (it, opened) full.
// Object cells: 0 a tall cupboard, 1 a low table.
struct Sheets {
  sv::Picture walls{1024, 1024}, objects{1024, 960};
  Sheets() {
    paintCell(walls, 0, 0, 256, 64, 256);
    paintCell(walls, 1, 0, 256, 196, 256);
    paintCell(walls, 8, 2, 256, 196, 256);
    paintCell(walls, 4, 3, 256, 64, 256);
    paintCell(objects, 0, 0, 192, 40, 192);
    paintCell(objects, 1, 0, 192, 150, 192);
  }
  InteriorSheets set() const { return {&walls, &walls, &objects, &objects, &objects}; }
};

constexpr int kFullWall = 545, kCutWall = 546, kDoorShut = 713, kCupboard = 929, kLowTable = 930;

TEST(FigureCover, TheFigureIsMeasuredFromEveryStandingFrame) {
  const sv::Picture sheet = avatarSheet();
  const Figure f = audit::figureOf({&sheet});
  EXPECT_EQ(f.top, 28);
  EXPECT_EQ(f.bottom, 128);
  EXPECT_EQ(f.pixels, 32 * 100);
  EXPECT_EQ(f.lowerHalf, 32 * 50);
  // A frame that reaches higher widens the figure for all of them.
  sv::Picture taller = sheet;
  taller.fillRect({64 * 2 + 30, 128 * 3 + 10, 4, 18}, kSolid);
  const Figure g = audit::figureOf({&sheet, &taller});
  EXPECT_EQ(g.top, 10);
  EXPECT_EQ(g.pixels, 32 * 100 + 4 * 18);
}

TEST(FigureCover, WhatStandsSouthCoversTheFigureByItsHeight) {
  const sv::Picture avatar = avatarSheet();
  const Figure figure = audit::figureOf({&avatar});
  const Sheets sheets;
  struct Case {
    const char* what;
    int layer, rowsSouth, gid;
    const char* verdict;  // empty: in sight
  };
  const Case cases[] = {
      {"full wall on the next row", 1, 1, kFullWall, "wholly hidden"},
      {"full wall two rows south", 1, 2, kFullWall, "64% hidden, more than its lower half"},
      {"full wall three rows south", 1, 3, kFullWall, ""},
      {"cut-away wall on the next row", 1, 1, kCutWall, ""},
      {"low-shut door that opens full", 1, 1, kDoorShut, "wholly hidden"},
      {"tall cupboard on the next row", 2, 1, kCupboard, "88% hidden, more than its lower half"},
      {"tall cupboard two rows south", 2, 2, kCupboard, ""},
      {"low table on the next row", 2, 1, kLowTable, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sv::TmxMap map;
    for (auto& row : map.layers[0]) row.fill(1);
    map.layers[c.layer][10 + c.rowsSouth][20] = c.gid;
    const int covered = audit::coveredPixels(map, sheets.set(), figure, 10, 20);
    EXPECT_EQ(audit::hiddenFigure(figure, covered), c.verdict);
    // Only its own column: the player beside it is not covered.
    EXPECT_EQ(audit::coveredPixels(map, sheets.set(), figure, 10, 21), 0);
  }
}

// A piece on the row south of a wall cut away for the room north of it: a
// tall one rises over that room's floor, a low one stays in its own room.
TEST(FigureCover, APieceAgainstACutAwayWallIsMeasuredOverTheRoomBehind) {
  const Sheets sheets;
  struct Case {
    const char* what;
    int wall, object;
    bool roomBehind;
    int rising;
  };
  const Case cases[] = {
      {"tall cupboard against the cut", kCutWall, kCupboard, true, 24},
      {"low table against the cut", kCutWall, kLowTable, true, 0},
      {"tall cupboard against a full wall", kFullWall, kCupboard, true, 0},
      {"tall cupboard against a cut with no floor behind", kCutWall, kCupboard, false, 0},
      {"tall cupboard with no wall north", 0, kCupboard, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sv::TmxMap map;
    for (auto& row : map.layers[0]) row.fill(1);
    if (!c.roomBehind) map.layers[0][8][20] = 0;
    map.layers[1][9][20] = c.wall;
    map.layers[2][10][20] = c.object;
    EXPECT_EQ(audit::risesBehindCutWall(map, sheets.set(), 10, 20), c.rising);
    EXPECT_EQ(audit::risesBehindCutWall(map, sheets.set(), 10, 21), 0) << "a tile with nothing on it";
  }
}

TEST(FigureCover, TheLowerHalfMayBeCoveredAndNoMore) {
  Figure f;
  f.pixels = 1000;
  f.lowerHalf = 450;
  EXPECT_EQ(audit::hiddenFigure(f, 0), "");
  EXPECT_EQ(audit::hiddenFigure(f, 450), "");
  EXPECT_EQ(audit::hiddenFigure(f, 451), "45% hidden, more than its lower half");
  EXPECT_EQ(audit::hiddenFigure(f, 1000), "wholly hidden");
}

// Both versions of an interior, through the sheets their own tilesets name.
TEST(FigureCover, EveryFreeTileOfBothVersionsIsHeldToItsOwnSheets) {
  sv::log::setQuiet(true);
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("sv-figure-cover-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "png");
  fs::create_directories(root / "tmx");
  ASSERT_TRUE(avatarSheet().writePng((root / "png" / "AvatarM1D.png").string()));
  const Sheets sheets;
  sv::Picture dayWalls = sheets.walls, darkWalls = sheets.walls;
  darkWalls.fillRect({64, 64, 64, 192}, kSolid);  // by night cell 1 stands full
  ASSERT_TRUE(dayWalls.writePng((root / "png" / "WDay.png").string()));
  ASSERT_TRUE(darkWalls.writePng((root / "png" / "WDark.png").string()));
  ASSERT_TRUE(sheets.objects.writePng((root / "png" / "O.png").string()));
  // A room of free floor with a cut-away wall at row 12 under column 5.
  const auto writeMap = [&](const std::string& file, const std::string& walls) {
    std::ofstream out(root / "tmx" / file);
    out << "<?xml version=\"1.0\"?>\n<map width=\"60\" height=\"30\">\n";
    for (int first : {481, 545})
      out << "<tileset firstgid=\"" << first << "\"><image source=\"../png/" << walls << "\"/></tileset>\n";
    for (int first : {929, 1009, 1089})
      out << "<tileset firstgid=\"" << first << "\"><image source=\"../png/O.png\"/></tileset>\n";
    for (int layer = 0; layer < 3; ++layer) {
      out << "<layer><data encoding=\"csv\">\n";
      for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 60; ++x) {
          int id = 0;
          if (layer == 0 && y >= 8 && y <= 12 && x >= 2 && x <= 8) id = 1;
          if (layer == 1 && y == 12 && x == 5) id = kCutWall;
          out << id << (x < 59 || y < 29 ? "," : "");
        }
        out << "\n";
      }
      out << "</data></layer>\n";
    }
    out << "</map>\n";
  };
  writeMap("BRoomDay.tmx", "WDay.png");
  writeMap("BRoomDark.tmx", "WDark.png");
  const audit::AreaTable areas = {{"BRoom", {"BRoomDay.tmx", "BRoomDark.tmx"}, {"BROOM"}, true},
                                  {"SVNowhere", {"BRoomDark.tmx"}, {"SVNOWHERE"}, false}};
  int cells = 0;
  const std::vector<std::string> problems = audit::checkFigureCover(root, areas, cells);
  EXPECT_EQ(cells, 2 * (5 * 7 - 1));  // a district's map is not an interior's
  const std::vector<std::string> night = {
      "figure cover BRoomDark 10,5: a player standing here is 64% hidden, more than its lower half by what stands "
      "south of it",
      "figure cover BRoomDark 11,5: a player standing here is wholly hidden by what stands south of it"};
  EXPECT_EQ(problems, night);
  // What the game writes at run time is laid over each version in turn: a
  // cupboard stood at 10,3 hides whoever stands north of it, a low table does not.
  const std::vector<audit::Furnishing> furniture = {{"BRoom", "cupboard", {{10, 3, kCupboard}}},
                                                    {"BRoom", "table", {{10, 6, kLowTable}}},
                                                    {"SVNowhere", "cupboard", {{10, 4, kCupboard}}}};
  std::vector<std::string> furnished = audit::checkFigureCover(root, areas, cells, furniture);
  std::erase(furnished, night[0]);
  std::erase(furnished, night[1]);
  EXPECT_EQ(furnished, (std::vector<std::string>{"figure cover BRoomDay 9,3 with cupboard: a player standing here is "
                                                 "88% hidden, more than its lower half by what stands south of it",
                                                 "figure cover BRoomDark 9,3 with cupboard: a player standing here is "
                                                 "88% hidden, more than its lower half by what stands south of it"}));
  fs::remove(root / "png" / "AvatarM1D.png");
  EXPECT_EQ(audit::checkFigureCover(root, areas, cells),
            std::vector<std::string>{"figure cover: no player sheet png/Avatar*.png to measure the player by"});
  fs::remove_all(root);
  sv::log::setQuiet(false);
}

}  // namespace
