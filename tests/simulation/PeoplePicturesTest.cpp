// Everyone the population tables and the classes put on the map has a
// picture: the four standing frames of its cell on the people sheets the
// game ships are drawn, not left empty.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SimFixture.h"
#include "platform/picture/Picture.h"
#include "simulation/PeopleTables.h"

namespace sv {
namespace {

constexpr int kCellW = 64, kCellH = 128;

// The sheet (1-5) and block (0-31) the creature renderer reads for an id;
// false where it draws nothing. On the first sheet Zach has block 21 and the
// ids after him move up one; 25-30 have no cell.
bool cellOf(int id, int& sheet, int& block) {
  if (id < 1 || id > 160) return false;
  sheet = 1 + (id - 1) / 32;
  block = (id - 1) % 32;
  if (id == NPCZACH)
    block = 21;
  else if (id >= 10 && id <= 22)
    block = id - 2;
  else if (id >= 25 && id <= 30)
    return false;
  return true;
}

int drawnPixels(const Picture& sheet, int column, int row) {
  int drawn = 0;
  for (int y = row * kCellH; y < (row + 1) * kCellH; ++y)
    for (int x = column * kCellW; x < (column + 1) * kCellW; ++x) drawn += (sheet.getPixel(x, y) >> 24) != 0;
  return drawn;
}

class PeoplePicturesTest : public testing_support::SimFixture {};

TEST_F(PeoplePicturesTest, EveryPlacedCreatureHasItsFourFramesOnThePeopleSheets) {
  std::set<int> ids;
  for (int area = SVSTAR; area <= BBAKERY; ++area)
    if (const people::Table* table = people::peopleTable(area))
      for (const people::Row& row : *table)
        for (const people::Place& p : row.places) ids.insert(p.id);
  // The classes of every school at every hour.
  makeGrid();
  TileMap& grid = *game_->tileMap;
  for (int school : {BBUSINESSSCHOOL, BLAWSCHOOL, BARTSCHOOL, BTECHSCHOOL})
    for (int hour = 0; hour < 24; ++hour) {
      player().building = school;
      player().hour = hour;
      grid.flushTileMap();
      grid.addTeacherStudent();
      for (int s = 1; s < TOTALCREATURE; ++s)
        if (grid.creatureID[s] != 0) ids.insert(grid.creatureID[s]);
    }
  ASSERT_GT(ids.size(), 60u);
  for (int expected : {NPCCAMPFIRE, NPCWANDERER, NPCRYUKU, NPCSTUDENT6, NPCTEEN6, NPCZACH})
    EXPECT_TRUE(ids.count(expected));

  Picture sheets[5];
  for (int n = 0; n < 5; ++n) {
    const std::string path = std::string(SOLVANE_ASSETS) + "/png/NPC" + std::to_string(n + 1) + ".png";
    std::string error;
    ASSERT_TRUE(Picture::readPng(path, sheets[n], &error)) << error;
    ASSERT_GE(sheets[n].width(), 16 * kCellW);
    ASSERT_GE(sheets[n].height(), 8 * kCellH);
  }
  for (int id : ids) {
    int sheet = 0, block = 0;
    ASSERT_TRUE(cellOf(id, sheet, block)) << "creature " << id << " is placed but the renderer has no cell for it";
    for (int frame = 0; frame < 4; ++frame) {
      const int column = 4 * (block % 4) + frame, row = block / 4;
      EXPECT_GT(drawnPixels(sheets[sheet - 1], column, row), 200)
          << "creature " << id << ": frame " << frame << " of its cell (sheet NPC" << sheet << ", column " << column
          << ", row " << row << ") is empty";
    }
  }
}

}  // namespace
}  // namespace sv
