// The interior map contracts of the content audit: reading them, holding both
// versions of a map to them, and the files of the game's area table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "audit/Audit.h"
#include "audit/InteriorContract.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

// The Day file stands first and the Dark file second, and Interior::check counts on that order
// when it puts a dark map in place of index 1. Two buildings share the one map, so entries have to
// say which of them they speak for.
const audit::AreaMap kFoodCourt{"BMetro6", {"BMetro6Day.tmx", "BMetro6Dark.tmx"}, {"BFASTFOODMETRO", "BSUSHI"}, true};

// Picks the problems that contain the needle. Tests count what comes back, so a check for one
// message still holds when other problems are reported beside it.
std::vector<std::string> having(const std::vector<std::string>& problems, const std::string& needle) {
  std::vector<std::string> out;
  for (const std::string& p : problems)
    if (p.find(needle) != std::string::npos) out.push_back(p);
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

TEST(InteriorContract, ReadsEntriesAndRefusesBadLinesWithTheirLine) {
  const audit::InteriorContract good = audit::parseInteriorContract(
      "# the kitchen\n\nBMetro6 object 20,41-45 1125-1129 BSUSHI  # five units\nBMetro6 blocked 3,3 4-5,6\n"
      "BMetro6 exit 5,29 912 BSUSHI\nBMetro6 object 1,1 993\n",
      "maps/BMetro6.contract", kFoodCourt);
  // The message is built only when the assertion fails, so front() is not called on an empty list.
  // The ASSERT on the size below likewise stops the test before an index could run past the end.
  ASSERT_TRUE(good.errors.empty()) << good.errors.front();
  ASSERT_EQ(good.entries.size(), 4u);
  EXPECT_EQ(good.entries[0].line, 3);
  // The row comes first, then the column: 20,41-45 is row 20, columns 41 to 45, which makes five
  // tiles.
  EXPECT_EQ(good.entries[0].tiles.size(), 5u);
  EXPECT_EQ(good.entries[0].low, 1125);
  EXPECT_EQ(good.entries[0].high, 1129);
  EXPECT_EQ(good.entries[0].building, "BSUSHI");
  // An entry may hold several tile groups: 3,3 gives one tile and 4-5,6 gives two, rows 4 and 5 of
  // column 6.
  EXPECT_EQ(good.entries[1].tiles.size(), 3u);
  // The id of an exit is optional. With 912 the way out is that wall; without an id the tile is
  // held to exit floor 15, as the cases of the next test show.
  EXPECT_TRUE(good.entries[2].hasId);
  EXPECT_EQ(good.entries[2].low, 912);
  // An object entry may leave out its building. It is then checked for its id alone, not for a way
  // to reach it on foot.
  EXPECT_TRUE(good.entries[3].building.empty());

  struct Case {
    const char* line;
    const char* reason;
  };
  // A line breaks the grammar in one place and is matched by a part of its message. Among the
  // edges: row 30 is refused because rows run from 0 to 29, and 3-1 because a range may not run
  // backwards.
  const Case cases[] = {
      {"BStar1 walk 1,1 BSUSHI", "names area 'BStar1', this is the contract of BMetro6"},
      {"BMetro6 walk 1,1", "'walk' takes a building after its tiles"},
      {"BMetro6 walk 1,1 BBANK", "'BBANK' is not a building of BMetro6 (BFASTFOODMETRO, BSUSHI)"},
      {"BMetro6 walk 1,1 BSUSHI BSUSHI", "'walk' takes a building"},
      {"BMetro6 object 1,1 BSUSHI", "bad id 'BSUSHI'"},
      {"BMetro6 object 1,1 481 BSUSHI", "id 481 is not an object id"},
      {"BMetro6 wall 1,1 1020", "id 1020 is not a wall id"},
      {"BMetro6 floor 1,1 0", "bad id '0'"},
      {"BMetro6 exit 1,1 1100 BSUSHI", "id 1100 is not a floor or a wall id"},
      {"BMetro6 band 1,1 2,2 BSUSHI", "a band is one rectangle"},
      {"BMetro6 seat 1,1 BSUSHI", "unknown kind 'seat'"},
      {"BMetro6 walk 30,1 BSUSHI", "bad tiles '30,1'"},
      {"BMetro6 walk 3-1,1 BSUSHI", "bad tiles"},
      {"BMetro6 walk BSUSHI 1,1", "the tiles come first"},
      {"BMetro6 blocked 1,1 BSUSHI", "'blocked' takes no value"},
      {"BMetro6 walk BSUSHI", "names no tile"},
      {"BMetro6 walk", "needs an area, a kind and tiles"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const audit::InteriorContract bad =
        audit::parseInteriorContract(std::string("# first\n") + c.line + "\n", "maps/BMetro6.contract", kFoodCourt);
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_NE(bad.errors[0].find("maps/BMetro6.contract:2: "), std::string::npos) << bad.errors[0];
    EXPECT_NE(bad.errors[0].find(c.reason), std::string::npos) << bad.errors[0];
    // A refused line leaves no half-read entry behind, so later checks never work on part of it.
    EXPECT_TRUE(bad.entries.empty());
  }
}

// Two rooms side by side, floor everywhere, each with its way in and out; the
// same by day and by night unless a case says otherwise.
struct Interior {
  // A copy, not a reference, so that a test can put another area here together with a base that
  // fits it.
  audit::AreaMap area = kFoodCourt;
  sv::TmxMap map;
  const char* base =
      "BMetro6 band   0-29,0-29  BFASTFOODMETRO\n"
      "BMetro6 arrive 28,10      BFASTFOODMETRO\n"
      "BMetro6 exit   29,10      BFASTFOODMETRO\n"
      "BMetro6 band   0-29,30-59 BSUSHI\n"
      "BMetro6 arrive 28,40      BSUSHI\n"
      "BMetro6 exit   29,40      BSUSHI\n";
  // Floor 2 everywhere makes all tiles free to walk. The two exits of the base need floor 15 at
  // 29,10 and 29,40, or each check would report them as well.
  Interior() {
    for (auto& row : map.layers[0]) row.fill(2);
    map.layers[0][29][10] = map.layers[0][29][40] = 15;
  }
  // Fills the eight neighbours on the wall layer and leaves the middle tile as it is. The tile
  // must lie at least one step inside the map: row 28 is the last that fits, since its ring
  // reaches row 29.
  void ring(int y, int x, int wall = 481) {  // walls round a tile
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dy || dx) map.layers[1][y + dy][x + dx] = wall;
  }
  // Runs one contract against both versions and returns the problems. Without a dark map both
  // versions are the same drawing, so a fault in a tile comes back twice, first for Day and then
  // for Dark.
  std::vector<std::string> check(const std::string& more, const sv::TmxMap* dark = nullptr, bool withBase = true) {
    const audit::InteriorContract c = audit::parseInteriorContract(
        (withBase ? std::string(base) : std::string()) + more, "maps/BMetro6.contract", area);
    // A mistyped entry would be dropped by the parser, and a test that expects no problems would
    // then pass without checking anything.
    EXPECT_TRUE(c.errors.empty()) << joined(c.errors);
    std::map<std::string, sv::TmxMap> versions;
    // The versions are keyed by file name without its four-character ending: BMetro6Day.tmx
    // becomes BMetro6Day, the name the messages use.
    for (std::size_t v = 0; v < area.files.size(); ++v)
      versions[area.files[v].substr(0, area.files[v].size() - 4)] = v == 1 && dark ? *dark : map;
    audit::Report report;
    return audit::checkInteriorContract(c, area, versions, report);
  }
};

TEST(InteriorContract, HoldsEachTileToWhatItsKindAsksInBothVersions) {
  struct Case {
    const char* entry;
    std::function<void(Interior&)> draw;
    const char* problem;  // empty: the entry holds
  };
  // Gives back a drawing step that sets one id on tile 5,5. The layer and id are captured by
  // value, since put has returned long before the step runs.
  const auto put = [](int layer, int id) { return [=](Interior& f) { f.map.layers[layer][5][5] = id; }; };
  const Case cases[] = {
      {"walk 5,5 BFASTFOODMETRO", [](Interior&) {}, ""},
      {"walk 5,5 BFASTFOODMETRO", put(2, 933), "is not free floor"},
      {"walk 5,5 BFASTFOODMETRO", put(0, 0), "is not free floor"},
      {"walk 5,5 BFASTFOODMETRO", put(1, 481), "is not free floor"},
      {"walk 5,5 BFASTFOODMETRO", [](Interior& f) { f.ring(5, 5); },
       "cannot be reached on foot from BFASTFOODMETRO's arrival 28,10"},
      // Across a diagonal gap nobody steps.
      {"walk 5,5 BFASTFOODMETRO",
       [](Interior& f) {
         f.ring(5, 5);
         // Opens the corner 4,4 only. Its neighbours 4,5 and 5,4 are still wall, so the one way
         // into 5,5 would be a diagonal step.
         f.map.layers[1][4][4] = 0;
       },
       "cannot be reached"},
      {"stand 5,5 BFASTFOODMETRO", [](Interior& f) { f.ring(5, 5); }, ""},
      {"stand 5,5 BFASTFOODMETRO", put(2, 1017), "is not free floor"},
      {"arrive 5,5 BFASTFOODMETRO", put(1, 482), "is not free floor"},
      {"exit 5,5 BFASTFOODMETRO", put(0, 15), ""},
      {"exit 5,5 BFASTFOODMETRO", [](Interior&) {}, "is not exit floor 15"},
      {"exit 5,5 BFASTFOODMETRO",
       [](Interior& f) {
         // The floor is made right first, so that the object is the only thing left to complain
         // about.
         f.map.layers[0][5][5] = 15;
         f.map.layers[2][5][5] = 1017;
       },
       "is not free of walls and objects"},
      {"exit 5,5 BFASTFOODMETRO",
       [](Interior& f) {
         // A proper exit tile that nobody can get to: the ring leaves the floor 15 itself free of
         // walls and objects, so the reach is what fails.
         f.map.layers[0][5][5] = 15;
         f.ring(5, 5);
       },
       "cannot be reached on foot"},
      {"exit 5,5 912 BFASTFOODMETRO", put(1, 912), ""},
      {"exit 5,5 912 BFASTFOODMETRO", put(1, 481), "has not the way out, wall 912"},
      {"object 5,5 1149 BFASTFOODMETRO", put(2, 1149), ""},
      {"object 5,5 1149 BFASTFOODMETRO", put(2, 1150), "has not object 1149"},
      {"object 5,5 1149 BFASTFOODMETRO",
       [](Interior& f) {
         // The object is the right one, and the four tiles at its sides are walled. Two corners
         // are opened to show that free floor diagonal to an object does not serve it.
         f.map.layers[2][5][5] = 1149;
         f.ring(5, 5);
         f.map.layers[1][4][4] = f.map.layers[1][6][6] = 0;  // corners do not count
       },
       "has no free floor beside it that can be reached on foot from BFASTFOODMETRO's arrival 28,10"},
      {"object 5,5 1149",
       [](Interior& f) {
         // The same walled-in object as above, but the entry names no building, so there is no
         // arrival to walk from and the entry holds.
         f.map.layers[2][5][5] = 1149;
         f.ring(5, 5);
       },
       ""},
      {"object 5,5 1017-1018", put(2, 1018), ""},
      {"wall 5,5 481-484", put(1, 483), ""},
      {"wall 5,5 481-484", put(1, 485), "has not wall 481-484"},
      {"floor 5,5 15", [](Interior&) {}, "has not floor 15"},
      {"blocked 5,5", put(0, 0), ""},
      {"blocked 5,5", put(2, 993), ""},
      {"blocked 5,5", [](Interior&) {}, "can be stood on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Interior f;
    // A fresh interior for each case, so that one drawing does not leak into the next.
    c.draw(f);
    const std::vector<std::string> problems = f.check(std::string("BMetro6 ") + c.entry + "\n");
    if (*c.problem == 0) {
      EXPECT_TRUE(problems.empty()) << joined(problems);
      continue;
    }
    // Stops here when the count is off, because both elements are read by index below.
    ASSERT_EQ(problems.size(), 2u) << joined(problems);  // by day and by night
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("maps/BMetro6.contract:7: "), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("BMetro6Day 5,5"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("BMetro6Dark 5,5"), std::string::npos) << problems[1];
  }
}

TEST(InteriorContract, ReachesOnlyFromTheBuildingsOwnArrivalsAndThroughDoorsThePlayerOpens) {
  // The sushi bar's arrival is walled in with its exit: the rest of its part
  // is out of reach from it, though the restaurant's arrival would get there.
  Interior f;
  // The ring round 28,40 also walls the exit tile 29,40. The next line opens that again, so the
  // exit entry of the base still holds and the walk entry is the only one to fail.
  f.ring(28, 40);
  f.map.layers[1][29][40] = 0;
  auto problems = f.check("BMetro6 walk 5,45 BSUSHI\n");
  ASSERT_EQ(problems.size(), 2u) << joined(problems);
  EXPECT_NE(problems[0].find("walk BMetro6Day 5,45 cannot be reached on foot from BSUSHI's arrival 28,40"),
            std::string::npos)
      << problems[0];

  // A home's own door opens for the player; any other closed door stays shut.
  Interior flat;
  // The flat has a single building, so its band takes the whole map and its base is three lines
  // long.
  flat.area = {"BFlatOldA", {"BFlatOldADay.tmx", "BFlatOldADark.tmx"}, {"BFLATOLDA"}, true};
  flat.base = "BFlatOldA band 0-29,0-59 BFLATOLDA\nBFlatOldA arrive 28,10 BFLATOLDA\nBFlatOldA exit 29,10 BFLATOLDA\n";
  // A wall right across row 15 parts the arrival in row 28 from the goal in row 6. Whatever stands
  // in for one tile of it decides whether the goal is reached.
  for (int x = 0; x < 60; ++x) flat.map.layers[1][15][x] = 481;
  flat.map.layers[1][15][8] = 525;
  // The door needs its wall entry too: a door that the contract does not place is a problem of its
  // own and would spoil the empty result.
  EXPECT_TRUE(flat.check("BFlatOldA walk 6,11 BFLATOLDA\nBFlatOldA wall 15,8 525 BFLATOLDA\n").empty());
  // The same door id one column further east, with the old opening walled up. At 15,9 it is no
  // longer the home's own door, so it stays shut.
  flat.map.layers[1][15][8] = 481;
  flat.map.layers[1][15][9] = 525;
  problems = flat.check("BFlatOldA walk 6,11 BFLATOLDA\nBFlatOldA wall 15,9 525 BFLATOLDA\n");
  ASSERT_EQ(problems.size(), 2u) << joined(problems);
  EXPECT_NE(problems[0].find("cannot be reached on foot from BFLATOLDA's arrival 28,10"), std::string::npos);
  // An open door lets people through wherever it stands.
  flat.map.layers[1][15][9] = 537;
  EXPECT_TRUE(flat.check("BFlatOldA walk 6,11 BFLATOLDA\nBFlatOldA wall 15,9 537 BFLATOLDA\n").empty());
}

TEST(InteriorContract, DoorsAndHomeFurnitureStandOnlyWhereTheContractPutsThem) {
  Interior f;
  f.map.layers[1][10][10] = 525;
  f.map.layers[2][6][11] = 1115;
  f.map.layers[2][20][20] = 1102;  // a bed that is no home furniture
  auto problems = f.check("");
  // The door and the piece of home furniture, each by day and by night, make four. The object at
  // 20,20 adds nothing.
  ASSERT_EQ(problems.size(), 4u) << joined(problems);
  EXPECT_EQ(
      having(problems, "tmx/BMetro6Day.tmx 10,10 holds wall 525, a door the contract does not place there").size(), 1u);
  EXPECT_EQ(having(problems, "6,11 holds object 1115, home furniture the contract does not place there").size(), 2u);
  // An entry with a range of ids places whatever id of that range stands there: 525 lies in
  // 521-532 and 1115 in 1114-1117.
  EXPECT_TRUE(
      f.check("BMetro6 wall 10,10 521-532 BFASTFOODMETRO\nBMetro6 object 6,11 1114-1117 BFASTFOODMETRO\n").empty());
  // The id must be the one the entry names.
  problems = f.check("BMetro6 wall 10,10 521 BFASTFOODMETRO\nBMetro6 object 6,11 1115\n");
  EXPECT_EQ(having(problems, "holds wall 525").size(), 2u) << joined(problems);
  EXPECT_EQ(having(problems, "has not wall 521").size(), 2u) << joined(problems);

  // The ids sit on the edges of the door ranges, and the list below takes their neighbours: 521 is
  // a door and 520 is not, 544 is and 545 is not.
  for (int w : {521, 532, 533, 544, 713, 716, 725, 728, 777, 780, 789, 792, 917, 919})
    EXPECT_TRUE(audit::isInteriorDoor(w)) << w;
  for (int w : {481, 520, 545, 712, 717, 724, 729, 776, 793, 912, 916, 920})
    EXPECT_FALSE(audit::isInteriorDoor(w)) << w;
  for (int o : {939,  940,  943,  944,  956,  958,  969,  970,  979,  1007, 1008, 1009, 1010, 1021, 1022, 1023,
                1030, 1031, 1047, 1048, 1051, 1089, 1098, 1103, 1108, 1114, 1117, 1121, 1133, 1139, 1141})
    EXPECT_TRUE(audit::isHomeFurniture(o)) << o;
  for (int o : {929, 941, 1011, 1017, 1049, 1052, 1102, 1111, 1118, 1142, 1149})
    EXPECT_FALSE(audit::isHomeFurniture(o)) << o;
}

TEST(InteriorContract, EveryBuildingHasItsBandArrivalAndExitAndKeepsToItsBand) {
  Interior f;
  // Leaves the base out, so these two lines are the whole contract. One building lacks its exit
  // and the other lacks all three of its entries, which makes four problems.
  auto problems =
      f.check("BMetro6 band 0-29,0-29 BFASTFOODMETRO\nBMetro6 arrive 28,10 BFASTFOODMETRO\n", nullptr, false);
  for (const char* missing : {"BFASTFOODMETRO has no exit entry", "BSUSHI has no band entry",
                              "BSUSHI has no arrive entry", "BSUSHI has no exit entry"})
    EXPECT_EQ(having(problems, missing).size(), 1u) << missing << "\n" << joined(problems);
  EXPECT_EQ(problems.size(), 4u) << joined(problems);

  // The added band is a second one for BSUSHI. Its columns 25 to 29 run into the other building's
  // 0-29, while column 27 now counts as inside for BSUSHI and column 45 still lies in its first
  // band.
  problems = f.check("BMetro6 band 0-29,25-35 BSUSHI\nBMetro6 walk 5,27 BSUSHI\nBMetro6 stand 5,45 BSUSHI\n");
  EXPECT_EQ(having(problems, "maps/BMetro6.contract:7: BSUSHI's band overlaps BFASTFOODMETRO's band of line 1").size(),
            1u)
      << joined(problems);
  // Inside one of its two bands is inside.
  EXPECT_TRUE(having(problems, "walk 5,27 lies outside").empty()) << joined(problems);
  EXPECT_TRUE(having(problems, "stand 5,45 lies outside").empty()) << joined(problems);
  problems = f.check("BMetro6 walk 5,20 BSUSHI\n");
  // One problem, not two: whether a tile lies in its band is settled by the contract alone, so it
  // is not repeated for Day and Dark.
  ASSERT_EQ(problems.size(), 1u) << joined(problems);
  EXPECT_NE(problems[0].find("maps/BMetro6.contract:7: walk 5,20 lies outside BSUSHI's band"), std::string::npos);
}

TEST(InteriorContract, DayAndDarkBlockTheSameCells) {
  Interior f;
  sv::TmxMap dark = f.map;
  dark.layers[0][3][3] = 3;  // another floor picture blocks nothing
  std::map<std::string, sv::TmxMap> versions{{"BMetro6Day", f.map}, {"BMetro6Dark", dark}};
  EXPECT_TRUE(audit::checkDayAndDark(kFoodCourt, versions).empty());
  // An object on 3,4 and a hole in the floor at 7,8 both block by night only. They come back as
  // one problem with a count of 2, naming the cell in the upper row first.
  versions["BMetro6Dark"].layers[2][3][4] = 993;
  versions["BMetro6Dark"].layers[0][7][8] = 0;
  const auto problems = audit::checkDayAndDark(kFoodCourt, versions);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("interior map BMetro6: Day and Dark block 2 cell(s) differently, first 3,4"),
            std::string::npos)
      << problems[0];
}

// A seat of the restaurant at 10,10 facing south with its table in front: it
// gets up west of the seat; the table gone, onto the row in front.
TEST(InteriorContract, EverySeatRisesOntoTheFreeTileTheGameGetsUpOnto) {
  // Like Interior::check, but it runs the seat check by itself, so the counts below hold nothing
  // but seat problems.
  const auto rises = [](Interior& f, const std::string& more, const sv::TmxMap* dark = nullptr) {
    const audit::InteriorContract c =
        audit::parseInteriorContract(std::string(f.base) + more, "maps/BMetro6.contract", f.area);
    EXPECT_TRUE(c.errors.empty()) << joined(c.errors);
    std::map<std::string, sv::TmxMap> versions{{"BMetro6Day", f.map}, {"BMetro6Dark", dark ? *dark : f.map}};
    return audit::checkSeatRises(c, f.area, versions);
  };
  struct Case {
    const char* entries;
    std::function<void(Interior&)> draw;
    const char* problem;  // empty: the seat rises as the game does
  };
  // Puts a seat on 10,10 and, if asked, a table on 11,10, the tile south of it. Seat 929 faces
  // that tile; 930 faces north, so it rises onto 9,10.
  const auto seat = [](int gid, bool table) {
    return [=](Interior& f) {
      f.map.layers[2][10][10] = gid;
      if (table) f.map.layers[2][11][10] = 969;
    };
  };
  // A rise has to name the very tile the game picks, not just a free one: with the table in front
  // of 929, 9,10 is free but the game takes 10,9.
  const Case cases[] = {
      {"rise 10,10 10,9 BFASTFOODMETRO", seat(929, true), ""},
      {"rise 10,10 11,10 BFASTFOODMETRO", seat(929, false), ""},
      {"rise 10,10 9,10 BFASTFOODMETRO", seat(930, false), ""},
      {"rise 10,10 11,10 BFASTFOODMETRO", seat(929, true), "gets up onto 11,10, which is not free floor"},
      {"rise 10,10 9,10 BFASTFOODMETRO", seat(929, true), "gets up onto 9,10, but the game gets up onto 10,9"},
      {"rise 10,10 10,9 BFASTFOODMETRO",
       [](Interior& f) {
         // All four sides of the seat are taken, so even the tile to the west, the usual way out
         // past a table, is refused.
         f.map.layers[2][10][10] = 929;
         f.map.layers[2][11][10] = f.map.layers[2][10][9] = f.map.layers[2][10][11] = f.map.layers[2][9][10] = 969;
       },
       "which is not free floor"},
      {"rise 10,10 11,10 BFASTFOODMETRO",
       [](Interior& f) {
         // The ring shuts in 11,10, and its wall on the seat's own tile is taken away again. The
         // seat can still be come up to from 9,10, but whoever gets up onto 11,10 is caught
         // between the walls and the seat.
         f.map.layers[2][10][10] = 929;
         f.ring(11, 10);
         f.map.layers[1][10][10] = 0;
       },
       "gets up onto 11,10, from where no exit of BFASTFOODMETRO is reached on foot"},
      // A seat in a room the player never enters asks for no walk out.
      {"rise 10,10 11,10 BFASTFOODMETRO",
       [](Interior& f) {
         // The walls run round rows 8 to 13 and columns 8 to 12, so the seat and its rise are both
         // inside and no arrival leads there.
         f.map.layers[2][10][10] = 929;
         for (int y = 8; y <= 13; ++y)
           for (int x = 8; x <= 12; ++x)
             if (y == 8 || y == 13 || x == 8 || x == 12) f.map.layers[1][y][x] = 481;
       },
       ""},
      {"rise 12,12 12,13 BFASTFOODMETRO", seat(929, false), "12,12 is not a seat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries);
    Interior f;
    c.draw(f);
    std::vector<std::string> problems = rises(f, std::string("BMetro6 ") + c.entries + "\n");
    if (*c.problem == 0) {
      EXPECT_TRUE(problems.empty()) << joined(problems);
      continue;
    }
    // By day and by night; a rise on no seat leaves that seat without one too.
    EXPECT_EQ(having(problems, c.problem).size(), 2u) << joined(problems);
    EXPECT_NE(having(problems, "maps/BMetro6.contract:7: rise BMetro6Day").size(), 0u) << joined(problems);
  }

  // A seat without its rise, one seat named twice, and a seat whose rise the night blocks.
  Interior f;
  f.map.layers[2][10][10] = 929;
  f.map.layers[2][20][20] = 930;
  auto problems = rises(f, "BMetro6 rise 10,10 11,10 BFASTFOODMETRO\nBMetro6 rise 10,10 11,10 BFASTFOODMETRO\n");
  EXPECT_EQ(having(problems, "tmx/BMetro6Day.tmx 20,20 holds seat 930, which has no rise entry").size(), 1u)
      << joined(problems);
  EXPECT_EQ(having(problems, "tmx/BMetro6Dark.tmx 20,20 holds seat 930").size(), 1u) << joined(problems);
  EXPECT_EQ(having(problems, "maps/BMetro6.contract:8: rise 10,10: the seat has its rise on line 7 already").size(),
            1u)
      << joined(problems);
  // Two for the seat at 20,20 without a rise, once by day and once by night, and one for the seat
  // named twice, which is a matter of the contract and is reported once.
  EXPECT_EQ(problems.size(), 3u) << joined(problems);
  // Copied after the seats were drawn, so the night has them too and differs only by the object on
  // 11,10. The day stays in order and the one problem names BMetro6Dark.
  sv::TmxMap dark = f.map;
  dark.layers[2][11][10] = 1017;
  problems = rises(f, "BMetro6 rise 10,10 11,10 BFASTFOODMETRO\nBMetro6 rise 20,20 19,20 BFASTFOODMETRO\n", &dark);
  ASSERT_EQ(problems.size(), 1u) << joined(problems);
  EXPECT_NE(problems[0].find("rise BMetro6Dark 10,10 gets up onto 11,10, which is not free floor"), std::string::npos)
      << problems[0];

  // A rise names the seat, then one tile, then the building.
  for (const char* line : {"BMetro6 rise 1,1 BSUSHI", "BMetro6 rise 1,1-2 1,3 BSUSHI", "BMetro6 rise 1,1 1,2 1,3 BSUSHI"}) {
    // The three lines give one tile, a range where the seat should be, and three tiles. The text
    // has no line break at its end, so this also shows that a last line without one is read.
    const audit::InteriorContract bad = audit::parseInteriorContract(line, "maps/BMetro6.contract", kFoodCourt);
    ASSERT_EQ(bad.errors.size(), 1u) << line;
    EXPECT_NE(bad.errors[0].find("a rise is the seat's tile, then the tile the player gets up onto"), std::string::npos)
        << bad.errors[0];
  }
  const audit::InteriorContract unnamed =
      audit::parseInteriorContract("BMetro6 rise 1,1 1,2", "maps/BMetro6.contract", kFoodCourt);
  ASSERT_EQ(unnamed.errors.size(), 1u);
  EXPECT_NE(unnamed.errors[0].find("'rise' takes a building after its tiles"), std::string::npos) << unnamed.errors[0];
}

// ---- against an assets folder ----

std::string tmxOf(int floor) {
  // Writes a map of three layers: the floor id given, with exit floor 15 at 29,10, then two empty
  // layers for walls and objects. With floor 0 that one exit tile is all the floor there is.
  std::string s = R"(<map orientation="orthogonal" width="60" height="30" tilewidth="64" tileheight="64">)";
  for (int layer = 0; layer < 3; ++layer) {
    s += R"(<layer><data encoding="csv">)";
    for (int r = 0; r < 30; ++r) {
      for (int c = 0; c < 60; ++c) s += (layer == 0 ? std::to_string(r == 29 && c == 10 ? 15 : floor) : "0") + ",";
      s += "\n";
    }
    s += "</data></layer>";
  }
  return s + "</map>";
}

// Gives each test an assets folder of its own on disk, since audit::check reads maps, blueprints
// and contracts from a root folder. Tests write only the files they need; what they leave out of
// the table is reported as missing.
class InteriorAudit : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Clearing it first removes what an aborted run with the same id may have left.
    root = fs::temp_directory_path() / ("sv-interior-audit-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "tmx");
    fs::create_directories(root / "maps");
    sv::log::setQuiet(true);
  }
  void TearDown() override {
    sv::log::setQuiet(false);
    fs::remove_all(root);
  }
  // The stream is a temporary, so the file is flushed and closed by the end of the statement and
  // can be read at once. The folder must exist already, as SetUp sees to for tmx and maps.
  void write(const std::string& file, const std::string& text) { std::ofstream(root / file) << text; }
  fs::path root;
  // Five files over three areas. The museum has a single version, so not every area comes as a Day
  // and Dark pair.
  const audit::AreaTable table{
      {"BMetro6", {"BMetro6Day.tmx", "BMetro6Dark.tmx"}, {"BFASTFOODMETRO", "BSUSHI"}, true},
      {"BFlatOldA", {"BFlatOldADay.tmx", "BFlatOldADark.tmx"}, {"BFLATOLDA"}, true},
      {"UMuseum", {"UMuseum.tmx"}, {"UMUSEUM"}, true},
  };
};

TEST_F(InteriorAudit, AsksForEveryFileOfTheAreaTableAndForAContractOnceTheBlueprintLands) {
  write("tmx/BMetro6Day.tmx", tmxOf(2));
  write("tmx/BMetro6Dark.tmx", tmxOf(2));
  write("tmx/BFlatOldADay.tmx", tmxOf(2));
  audit::Report r = audit::check({}, root, table);
  // A reference into the report r, so it is to be read before r is assigned anew further down.
  const audit::Count& maps = r.count(audit::Kind::Map);
  // Two files each for the food court and the flats and one for the museum make 5; three were
  // written above, which leaves 2 missing.
  EXPECT_EQ(maps.askedFor, 5);
  EXPECT_EQ(maps.present, 3);
  EXPECT_EQ(maps.missing, 2);
  EXPECT_EQ(having(r.problems,
                   "missing map \"BFlatOldADark.tmx\": no tmx/BFlatOldADark.tmx (the area table, for "
                   "BFLATOLDA)")
                .size(),
            1u)
      << joined(r.problems);
  EXPECT_EQ(having(r.problems, "missing map \"UMuseum.tmx\"").size(), 1u);
  // Neither map has its blueprint: no contract is asked for yet.
  EXPECT_TRUE(having(r.problems, "contract").empty()) << joined(r.problems);
  EXPECT_EQ(r.problems.size(), 2u) << joined(r.problems);

  // The pending list parks the files still to come, and only those.
  audit::applyPending(r, {"missing map \"BFlatOldADark.tmx\"", "missing map \"UMuseum.tmx\""});
  EXPECT_FALSE(r.failed()) << joined(r.problems);

  // A blueprint is the .txt file named after its area. As soon as it is there, the contract beside
  // it is asked for, whether or not all maps are built.
  write("maps/BMetro6.txt", "# the food court\n");
  write("maps/BFlatOldA.txt", "# the flats\n");
  write("maps/Nowhere.contract", "");
  // A new report starts without the pending list, so the missing maps are back among its problems;
  // that is why the lines below look for single messages and not for a total.
  r = audit::check({}, root, table);
  EXPECT_EQ(having(r.problems, "interior map BMetro6 has no contract maps/BMetro6.contract").size(), 1u)
      << joined(r.problems);
  EXPECT_EQ(having(r.problems, "interior map BFlatOldA has no contract").size(), 1u);
  EXPECT_EQ(having(r.problems, "maps/Nowhere.contract: Nowhere is not an interior map of the area table").size(), 1u);
}

TEST_F(InteriorAudit, ChecksEachContractAgainstTheBuiltMaps) {
  write("tmx/BMetro6Day.tmx", tmxOf(2));
  write("tmx/BMetro6Dark.tmx", tmxOf(0));  // no floor by night: nothing can be stood on
  write("maps/BMetro6.txt", "# the food court\n");
  write("maps/BMetro6.contract",
        "BMetro6 band 0-29,0-29 BFASTFOODMETRO\nBMetro6 arrive 28,10 BFASTFOODMETRO\nBMetro6 exit 29,10 "
        "BFASTFOODMETRO\nBMetro6 band 0-29,30-59 BSUSHI\nBMetro6 arrive 28,40 BSUSHI\nBMetro6 exit 29,10 BSUSHI\n"
        "BMetro6 walk 5,5 BFASTFOODMETRO\nBMetro6 sit 1,1 BSUSHI\n");
  const audit::Report r = audit::check({}, root, table);
  EXPECT_EQ(r.interiorContracts, 1);
  EXPECT_EQ(r.interiorEntries, 7);
  // Two arrivals, two exits and one walk are five tiles, each checked in both versions, which
  // gives 10.
  EXPECT_EQ(r.interiorTiles, 10);  // the bands' own tiles are not counted
  EXPECT_EQ(having(r.problems, "maps/BMetro6.contract:8: unknown kind 'sit'").size(), 1u) << joined(r.problems);
  EXPECT_EQ(having(r.problems, "maps/BMetro6.contract:6: exit 29,10 lies outside BSUSHI's band").size(), 1u);
  EXPECT_EQ(having(r.problems, "maps/BMetro6.contract:7: walk BMetro6Dark 5,5 is not free floor").size(), 1u);
  EXPECT_TRUE(having(r.problems, "walk BMetro6Day").empty()) << joined(r.problems);
  // The map has 30 x 60 = 1800 cells. By day all are floor; by night only the exit floor at 29,10
  // is left, so 1799 differ.
  EXPECT_EQ(having(r.problems, "interior map BMetro6: Day and Dark block 1799 cell(s) differently").size(), 1u);
  EXPECT_NE(audit::format(r).find("interior map contracts: 1 read, 7 entries, 10 tiles checked"), std::string::npos)
      << audit::format(r);
}

}  // namespace
