/*
 * Checks the creature and player sheets painted by drawPeopleSheet, each a grid of 16 by 8 cells
 * of 64 by 128 pixels. A creature id goes through blockOf to a sheet and a block of four frames,
 * and block b starts at column 4 * (b % 4), row b / 4. Player sheets have a fixed set of cells,
 * listed by avatarCells. Most tests count solid pixels in a cell or compare two cells, on pictures
 * that the sheet helper keeps by name. The repeat and unknown-name tests call drawPeopleSheet
 * directly to get a fresh result.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "artgen/Characters.h"
#include "artgen/PeopleSheets.h"
#include "artgen/Sheets.h"
#include "platform/core/Log.h"

namespace {

using namespace art::people;
using sv::alphaOf;

// Each sheet is drawn once for the whole suite.
const sv::Picture& sheet(const std::string& name) {
  // A std::map never moves its entries, so a returned reference stays valid while later names are
  // added. The outfit tests rely on this when they ask for two sheets in one call.
  static std::map<std::string, sv::Picture> drawn;
  auto it = drawn.find(name);
  if (it == drawn.end()) it = drawn.emplace(name, drawPeopleSheet(name)).first;
  return it->second;
}

// Only pixels with alpha above 200 count, so a faint shadow or soft edge doesn't make a cell look
// occupied.
int opaqueIn(const sv::Picture& p, int col, int row, int cols = 1) {
  int n = 0;
  for (int y = row * 128; y < row * 128 + 128; ++y)
    for (int x = col * 64; x < (col + cols) * 64; ++x) n += alphaOf(p.getPixel(x, y)) > 200;
  return n;
}

// Compares all 64 by 128 pixels of two cells, given as column and row, including alpha. The two
// cells may be on the same sheet.
bool sameCell(const sv::Picture& a, int ca, int ra, const sv::Picture& b, int cb, int rb) {
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 64; ++x)
      if (a.getPixel(ca * 64 + x, ra * 128 + y) != b.getPixel(cb * 64 + x, rb * 128 + y)) return false;
  return true;
}

// The cells the creature renderer reads from a player sheet.
std::vector<std::pair<int, int>> avatarCells() {
  // Adds up to 64 + 16 + 10 + 4 = 94 different cells of the 128. The avatar test requires the
  // other 34 to be empty, so a new pose has to be entered here as well.
  std::vector<std::pair<int, int>> cells;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 16; ++c) cells.push_back({c, r});
  for (int r = 4; r < 8; ++r)
    for (int c = 0; c < 4; ++c) cells.push_back({c, r});
  for (int c = 4; c < 14; ++c) cells.push_back({c, 4});  // dancing, then the scooter
  for (int c = 4; c < 8; ++c) cells.push_back({c, 7});   // sleeping
  return cells;
}

TEST(PeopleSheetNames, AreTheOnesTheTileWorldLoads) {
  EXPECT_EQ(peopleSheetNames(), (std::vector<std::string>{"NPC1", "NPC2", "NPC3", "NPC4", "NPC5"}));
  const auto avatars = avatarSheetNames();
  ASSERT_EQ(avatars.size(), 24u);
  // These four positions pin the order: M before F, then the figure number, then D, F, L, O. Each
  // figure takes four places, so index 14 is the third outfit of F1, which starts at 12. The
  // figure comparison at the end of the tests steps through the list by this rule.
  EXPECT_EQ(avatars.front(), "AvatarM1D");
  EXPECT_EQ(avatars[5], "AvatarM2F");
  EXPECT_EQ(avatars[14], "AvatarF1L");
  EXPECT_EQ(avatars.back(), "AvatarF3O");
  SheetTable table;
  addPeopleSheets(table);
  // Five creature sheets and 24 player sheets. A name registered twice would make the table
  // smaller.
  EXPECT_EQ(table.size(), 29u);
  for (const auto& n : avatars) EXPECT_TRUE(table.count(n)) << n;
}

TEST(PeopleSheetNames, UnknownNameIsLoggedAndEmpty) {
  for (const char* bad : {"NPC0", "NPC6", "AvatarM4D", "AvatarF1X", ""}) {
    // A new capture for each name, so a message logged for an earlier one can't satisfy this
    // check.
    sv::log::Capture capture;
    EXPECT_EQ(drawPeopleSheet(bad).width(), 0) << bad;
    EXPECT_TRUE(capture.contains("not a people sheet")) << bad;
  }
}

TEST(PeopleBlocks, FollowTheRenderersTable) {
  struct Case {
    int id, sheet, block;
  };
  // Sheets start 32 ids apart, at 1, 33, 65, 97 and 129, and from the second one on the block is
  // the distance from that start: 125 - 97 = 28. The first sheet has an exception: id 9 sits in
  // block 21, so id 10 gives 8 and id 22 gives 20, while 24 gives 23.
  for (const Case& c : std::vector<Case>{{1, 1, 0},
                                         {8, 1, 7},
                                         {9, 1, 21},
                                         {10, 1, 8},
                                         {22, 1, 20},
                                         {23, 1, 22},
                                         {24, 1, 23},
                                         {31, 1, 30},
                                         {32, 1, 31},
                                         {33, 2, 0},
                                         {58, 2, 25},
                                         {65, 3, 0},
                                         {92, 3, 27},
                                         {97, 4, 0},
                                         {125, 4, 28},
                                         {129, 5, 0},
                                         {138, 5, 9}}) {
    int s = 0, b = 0;
    ASSERT_TRUE(blockOf(c.id, s, b)) << c.id;
    EXPECT_EQ(s, c.sheet) << c.id;
    EXPECT_EQ(b, c.block) << c.id;
  }
  // These ids fall in the gaps inside and between the sheets or past the last one, so a plain
  // division by 32 would wrongly accept some of them.
  for (int id : {0, 25, 30, 59, 64, 93, 96, 126, 128, 139, 160, 211, 10000}) {
    int s = 0, b = 0;
    EXPECT_FALSE(blockOf(id, s, b)) << id;
  }
}

class EverySheet : public ::testing::TestWithParam<std::string> {};

TEST_P(EverySheet, IsTheSizeTheGameReads) {
  // 1024 pixels are 16 columns of 64 and 8 rows of 128, the grid on which the cell helpers base
  // their coordinates.
  EXPECT_EQ(sheet(GetParam()).width(), 1024);
  EXPECT_EQ(sheet(GetParam()).height(), 1024);
}

// The lambda is called on the spot to join both name lists into 29 parameters. The names also
// become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(People, EverySheet, ::testing::ValuesIn([] {
                           auto all = peopleSheetNames();
                           for (const auto& n : avatarSheetNames()) all.push_back(n);
                           return all;
                         }()),
                         [](const auto& info) { return info.param; });

class AvatarSheet : public ::testing::TestWithParam<std::string> {};

TEST_P(AvatarSheet, DrawsEveryCellTheRendererReadsAndNoOther) {
  const sv::Picture& p = sheet(GetParam());
  std::set<std::pair<int, int>> read;
  for (const auto& c : avatarCells()) {
    // Remembered so that the second loop can check the complement of what was read.
    read.insert(c);
    EXPECT_GE(opaqueIn(p, c.first, c.second), 500) << GetParam() << " cell " << c.first << "," << c.second;
  }
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 16; ++c)
      if (!read.count({c, r})) {
        EXPECT_EQ(opaqueIn(p, c, r), 0) << GetParam() << " cell " << c << "," << r;
      }
}

TEST_P(AvatarSheet, AnimatesAndTurns) {
  const sv::Picture& p = sheet(GetParam());
  for (int r = 0; r < 4; ++r) {
    // A step is a movement: the quarter and three-quarter strides differ from the start and each other.
    EXPECT_FALSE(sameCell(p, 4, r, p, 7, r)) << "row " << r;
    EXPECT_FALSE(sameCell(p, 7, r, p, 13, r)) << "row " << r;
    // Columns 0 and 2 both belong to the standing pose, so a still figure would fail here.
    EXPECT_FALSE(sameCell(p, 0, r, p, 2, r)) << "standing breathes, row " << r;
  }
  // North, east, south and west are four different pictures.
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) EXPECT_FALSE(sameCell(p, 0, a, p, 0, b)) << a << " vs " << b;
  // The dance takes columns 4 to 7 of row 4, and the later frames are each compared with the
  // first.
  for (int f = 1; f < 4; ++f) EXPECT_FALSE(sameCell(p, 4, 4, p, 4 + f, 4)) << "dance frame " << f;
}

TEST_P(AvatarSheet, ScooterBodyRunsAcrossItsTwoCells) {
  const sv::Picture& p = sheet(GetParam());
  // Facing east the tail (column 9) meets the head (10); facing west the head (12) meets the tail (13).
  for (int seam : {10, 13}) {
    int joined = 0;
    // Looks at the lowest 38 rows of the cell, one pixel on each side of the seam. For seam 10
    // these are x 639 and 640. At least 8 rows must be solid on both sides, or the scooter would
    // appear cut in two.
    for (int y = 4 * 128 + 90; y < 5 * 128; ++y)
      joined += alphaOf(p.getPixel(seam * 64 - 1, y)) > 200 && alphaOf(p.getPixel(seam * 64, y)) > 200;
    EXPECT_GE(joined, 8) << GetParam() << " seam at column " << seam;
  }
  // The two side views are mirror pictures of each other in shape.
  int mismatched = 0;
  // Column 9 * 64 + x is paired with column 12 * 64 + 127 - x, so x 576 meets x 895. Only alpha is
  // compared, because shading need not mirror along with the shape. Fewer than 40 of the 16384
  // pixels may differ.
  for (int y = 4 * 128; y < 5 * 128; ++y)
    for (int x = 0; x < 128; ++x)
      mismatched += (alphaOf(p.getPixel(9 * 64 + x, y)) > 128) != (alphaOf(p.getPixel(12 * 64 + 127 - x, y)) > 128);
  EXPECT_LT(mismatched, 40) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Player, AvatarSheet, ::testing::ValuesIn(avatarSheetNames()),
                         [](const auto& info) { return info.param; });

TEST(PeopleSheet, DrawsEveryPlacedCreatureAndLeavesTheRestEmpty) {
  // Filled while walking the ids, then used to tell which cells of each sheet must be painted and
  // which must stay clear.
  std::map<int, std::set<std::pair<int, int>>> drawnCells;  // sheet -> cells
  for (int id = 1; id <= 160; ++id) {
    int s = 0, b = 0;
    // Ids without a block are skipped, so the range can run past the last creature.
    if (!blockOf(id, s, b)) continue;
    const sv::Picture& p = sheet("NPC" + std::to_string(s));
    for (int f = 0; f < 4; ++f) {
      // Block 21 starts at column 4 and lies in row 5; f then moves through its four frames.
      const int col = 4 * (b % 4) + f, row = b / 4;
      drawnCells[s].insert({col, row});
      // Id 125 is block 28 of sheet 4, the campfire, which covers less of its cell than a person
      // and so gets a lower limit.
      EXPECT_GE(opaqueIn(p, col, row), id == 125 ? 300 : 700) << "id " << id << " frame " << f;
    }
  }
  // The player's massage (row 5, two blocks) and the poses (rows 6 and 7) on sheet 5.
  for (int c = 0; c < 8; ++c) drawnCells[5].insert({c, 5});
  for (int r = 6; r < 8; ++r)
    for (int c = 0; c < 16; ++c) drawnCells[5].insert({c, r});
  // The second pass visits all 128 cells of each sheet, so a figure painted into a wrong block is
  // caught even when its own block is right.
  for (int s = 1; s <= 5; ++s) {
    const sv::Picture& p = sheet("NPC" + std::to_string(s));
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 16; ++c) {
        const int n = opaqueIn(p, c, r);
        if (drawnCells[s].count({c, r})) EXPECT_GE(n, 300) << "NPC" << s << " cell " << c << "," << r;
        else EXPECT_EQ(n, 0) << "NPC" << s << " cell " << c << "," << r;
      }
  }
}

TEST(PeopleSheet, CampfireFlickers) {
  const sv::Picture& p = sheet("NPC4");
  // Block 28: row 7, columns 0-3; its flames change every frame.
  for (int f = 1; f < 4; ++f) EXPECT_FALSE(sameCell(p, 0, 7, p, f, 7)) << f;
  // Warm flame colours, not a person's.
  int warm = 0;
  // Starts 60 rows down in the cell, where the flames are expected. A pixel is warm when it is
  // solid, strong in red and weak in blue.
  for (int y = 7 * 128 + 60; y < 8 * 128; ++y)
    for (int x = 0; x < 64; ++x) {
      const auto c = p.getPixel(x, y);
      warm += alphaOf(c) > 200 && sv::redOf(c) > 200 && sv::blueOf(c) < 120;
    }
  EXPECT_GE(warm, 150);
}

// Counts pixels of a cell within a small distance of an RGB colour, lit or shaded.
int near(const sv::Picture& p, int col, int row, std::uint32_t rgb) {
  int n = 0;
  // Splits the packed colour into red, green and blue, each 0 to 255; any bits above these are
  // ignored.
  const int r0 = (rgb >> 16) & 255, g0 = (rgb >> 8) & 255, b0 = rgb & 255;
  for (int y = row * 128; y < row * 128 + 128; ++y)
    for (int x = col * 64; x < col * 64 + 64; ++x) {
      const auto c = p.getPixel(x, y);
      // Soft pixels are mixed with whatever lies behind them, so they are no measure of the paint
      // colour.
      if (alphaOf(c) < 250) continue;
      const int dr = static_cast<int>(sv::redOf(c)) - r0, dg = static_cast<int>(sv::greenOf(c)) - g0,
                db = static_cast<int>(sv::blueOf(c)) - b0;
      // Comparing squares avoids a root: the limit is 18 * 18 = 324. A colour off by 10 in each
      // channel gives 300 and counts, while 11 in each gives 363 and doesn't.
      n += dr * dr + dg * dg + db * db < 18 * 18;
    }
  return n;
}

TEST(StoryCharacters, WearTheirSignatureColourAndLookApart) {
  const sv::Picture& p = sheet("NPC1");
  // The cells are read from NPC1 for all of these characters, so their ids must be ones that
  // blockOf places on sheet 1.
  for (const auto& c : kStoryCharacters) {
    int s = 0, b = 0;
    ASSERT_TRUE(blockOf(c.id, s, b));
    EXPECT_GE(near(p, 4 * (b % 4), b / 4, c.signature), 40) << c.name;
  }
  for (const auto& a : kStoryCharacters)
    for (const auto& b : kStoryCharacters) {
      // Takes each pair once and skips comparing a character with itself.
      if (a.id >= b.id) continue;
      int sa, ba, sb, bb;
      // The results need no check here, because the loop above has already asserted that each of
      // these ids has a block.
      blockOf(a.id, sa, ba);
      blockOf(b.id, sb, bb);
      EXPECT_FALSE(sameCell(p, 4 * (ba % 4), ba / 4, p, 4 * (bb % 4), bb / 4)) << a.name << " / " << b.name;
    }
}

TEST(PeopleLight, ComesFromTheUpperLeft) {
  // A standing figure facing south, facing north and facing west alike: the
  // left half of the body is lighter than the right.
  auto lightness = [](const sv::Picture& p, int col, int row, int x0, int x1) {
    // Averages over rows 55 to 99 of the cell, the body without the head or feet, and over solid
    // pixels only. An empty strip gives 0 instead of dividing by zero.
    double sum = 0;
    int n = 0;
    for (int y = row * 128 + 55; y < row * 128 + 100; ++y)
      for (int x = col * 64 + x0; x < col * 64 + x1; ++x) {
        const auto c = p.getPixel(x, y);
        if (alphaOf(c) < 250) continue;
        sum += 0.3 * sv::redOf(c) + 0.59 * sv::greenOf(c) + 0.11 * sv::blueOf(c);
        ++n;
      }
    return n ? sum / n : 0;
  };
  for (const char* name : {"AvatarM1D", "AvatarF2F"})
    for (int row : {0, 2, 3}) {
      const sv::Picture& p = sheet(name);
      // Columns 14 to 31 and 32 to 49 are equal halves on either side of the cell's middle. The
      // left must be lighter by more than 4, so that noise alone can't pass.
      EXPECT_GT(lightness(p, 0, row, 14, 32), lightness(p, 0, row, 32, 50) + 4) << name << " row " << row;
    }
}

TEST(PeopleDrawing, IsDeterministic) {
  for (const char* name : {"NPC3", "AvatarF3L"}) {
    // Both are painted anew, as the kept copy from sheet() would always equal itself.
    const sv::Picture a = drawPeopleSheet(name), b = drawPeopleSheet(name);
    ASSERT_EQ(a.width(), b.width());
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) differ += a.getPixel(x, y) != b.getPixel(x, y);
    EXPECT_EQ(differ, 0) << name;
  }
}

TEST(PlayerFigures, OutfitsAndFiguresDiffer) {
  // The same pose in each of the four outfits of one figure, and each figure in one outfit.
  for (const char* fig : {"M2", "F1"}) {
    // Four names for the same figure, compared pair by pair in the standing cell of row 2.
    std::vector<std::string> outfits;
    for (const char* o : {"D", "F", "L", "O"}) outfits.push_back(std::string("Avatar") + fig + o);
    for (std::size_t a = 0; a < 4; ++a)
      for (std::size_t b = a + 1; b < 4; ++b)
        EXPECT_FALSE(sameCell(sheet(outfits[a]), 0, 2, sheet(outfits[b]), 0, 2)) << outfits[a] << " " << outfits[b];
  }
  const auto names = avatarSheetNames();
  // A step of 4 lands on the first outfit of each figure, so the six figures are compared in the
  // same clothes and any difference comes from the figure. This depends on the name order checked
  // earlier.
  for (std::size_t a = 0; a < names.size(); a += 4)
    for (std::size_t b = a + 4; b < names.size(); b += 4)
      EXPECT_FALSE(sameCell(sheet(names[a]), 0, 2, sheet(names[b]), 0, 2)) << names[a] << " " << names[b];
}

}  // namespace
