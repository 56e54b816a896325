// What the finders offer, held to the maps: an offered id must stand in the
// area's part of a map, in each version, beside floor a player walks to from
// the area's ways in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "audit/OfferCheck.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;
using Grid = std::array<std::array<std::array<int, 60>, 30>, 3>;  // floor, wall, object

// Builds a map file in which the layers carry no name, so their order is what tells floor from
// wall from object. A grid is indexed layer, then row, then column, and each inner array becomes
// one line of the csv. The last id is followed by a comma too, so the reader has to accept a
// trailing one.
std::string tmxOf(const Grid& g) {
  std::string s = R"(<map orientation="orthogonal" width="60" height="30" tilewidth="64" tileheight="64">)";
  for (const auto& layer : g) {
    s += R"(<layer><data encoding="csv">)";
    for (const auto& row : layer) {
      for (const int id : row) s += std::to_string(id) + ",";
      s += "\n";
    }
    s += "</data></layer>";
  }
  return s + "</map>";
}

// Open floor (3) everywhere: inside the food court, the street door's exit below column 10.
Grid openFloor() {
  // The braces zero the whole grid, and 0 is an empty cell in this format. Only layer 0 is then
  // filled, so a case has to draw just the walls and objects it is about.
  Grid g{};
  for (auto& row : g[0]) row.fill(3);
  return g;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// Gives each test a folder of its own holding the contract files and a tmx folder. A test draws
// grids, saves them through maps() and asks check() for the problems; the checker sees only what
// is on disk, so a grid changed later must be saved again.
class OfferAudit : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run side by side out of each other's folder, and the
    // removal clears what an earlier run with the same id may have left.
    root = fs::temp_directory_path() / ("sv-offer-audit-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "tmx");
    fs::create_directories(root / "maps");
    sv::log::setQuiet(true);
    // Ranges and tiles are given row first: 0-29,30-59 can only be rows 0-29 and columns 30-59 on
    // a map of 30 by 60. So column 19 lies in the food court and column 39 in the sushi bar, and
    // both parts have a way in on row 28.
    write("maps/BMetro6.contract",
          "BMetro6 band 0-29,0-29 BFASTFOODMETRO\nBMetro6 arrive 28,10 BFASTFOODMETRO\n"
          "BMetro6 band 0-29,30-59 BSUSHI\nBMetro6 arrive 28,40 BSUSHI\n");
    write("maps/contract.list", "SVMetro door 4,17 819 BADAGENCY\n");
  }
  void TearDown() override {
    // The quiet flag outlives the fixture, so it has to be put back for the tests that follow.
    sv::log::setQuiet(false);
    fs::remove_all(root);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a check reads it. An existing file is replaced, not added to.
  void write(const std::string& file, const std::string& text) { std::ofstream(root / file) << text; }
  void maps(const std::string& name, const Grid& day, const Grid& dark) {
    write("tmx/" + name + "Day.tmx", tmxOf(day));
    write("tmx/" + name + "Dark.tmx", tmxOf(dark));
  }
  std::vector<std::string> check(const std::vector<audit::Offer>& offers) {
    int found = 0;
    return audit::checkOffers(root, table, offers, found);
  }
  fs::path root;
  // The file names must match what maps() writes, name plus Day or Dark.
  const audit::AreaTable table{
      {"SVMetro", {"SVMetroDay.tmx", "SVMetroDark.tmx"}, {"SVMETRO"}, false},
      {"BMetro6", {"BMetro6Day.tmx", "BMetro6Dark.tmx"}, {"BFASTFOODMETRO", "BSUSHI"}, true},
  };
};

// The first flag picks the finder named in a problem, false for indoor and true for street. The
// two ids are an inclusive range, an empty area list means anywhere, and -1,-1 means no fixed
// tile, where the story door below demands row 15, column 48. The two basins share a label, which
// makes them one row that either id can satisfy.
const audit::Offer kJobBoard{false, "notice board", audit::Layer::Object, 1027, 1028, {"BFASTFOODMETRO"}, "", -1, -1};
const audit::Offer kAnyBasin{false, "basin", audit::Layer::Object, 1031, 1031, {}, "", -1, -1};
const audit::Offer kOtherBasin{false, "basin", audit::Layer::Object, 1033, 1033, {}, "", -1, -1};
const audit::Offer kInfoBoard{true, "notice board", audit::Layer::Object, 1085, 1086, {"SVMETRO"}, "sMetro", -1, -1};
const audit::Offer kStoryDoor{false, "closed door", audit::Layer::Wall, 521, 919, {"BSUSHI"}, "a talk", 15, 48};

TEST_F(OfferAudit, AnOfferedIdStandsInItsAreasPartOfEachVersionBesideFloorThePlayerReaches) {
  struct Case {
    const char* what;
    std::function<void(Grid& day, Grid& dark)> draw;
    std::vector<audit::Offer> offers;
    const char* problem;  // the start of the one problem, or "" for none
  };
  const Case cases[] = {
      {"a board by the tables", [](Grid& d, Grid& n) { d[2][25][19] = n[2][25][19] = 1027; }, {kJobBoard}, ""},
      {"a board in the sushi bar only",
       [](Grid& d, Grid& n) { d[2][25][39] = n[2][25][39] = 1027; },
       {kJobBoard},
       "offer: the indoor finder's \"notice board\" (object 1027-1028) in BFASTFOODMETRO stands nowhere a player "
       "reaches it in tmx/BMetro6Day.tmx, tmx/BMetro6Dark.tmx"},
      {"a board by day only",
       [](Grid& d, Grid&) { d[2][25][19] = 1027; },
       {kJobBoard},
       "offer: the indoor finder's \"notice board\" (object 1027-1028) in BFASTFOODMETRO stands nowhere a player "
       "reaches it in tmx/BMetro6Dark.tmx"},
      {"a board boxed in by tables",
       [](Grid& d, Grid& n) {
         // Only the four tiles that share an edge with the board are filled. The diagonal ones
         // stay open floor, so touching the board at a corner does not count as reaching it.
         for (Grid* g : {&d, &n}) {
           (*g)[2][5][5] = 1027;
           (*g)[2][4][5] = (*g)[2][6][5] = (*g)[2][5][4] = (*g)[2][5][6] = 969;
         }
       },
       {kJobBoard},
       "offer: the indoor finder's \"notice board\" (object 1027-1028) in BFASTFOODMETRO stands nowhere"},
      {"a board behind a wall the player cannot pass",
       [](Grid& d, Grid& n) {
         // The board has open floor all round it, but the wall fills row 10 from edge to edge and
         // the way in is on row 28. Floor beside the board is not enough; it must connect to the
         // entrance.
         for (Grid* g : {&d, &n}) {
           (*g)[2][3][3] = 1028;
           for (int x = 0; x < 60; ++x) (*g)[1][10][x] = 481;
         }
       },
       {kJobBoard},
       "offer: the indoor finder's \"notice board\" (object 1027-1028) in BFASTFOODMETRO stands nowhere"},
      {"a row offered anywhere stands where one of its ids does",
       [](Grid& d, Grid& n) { d[2][5][45] = n[2][5][45] = 1033; },
       {kAnyBasin, kOtherBasin},
       ""},
      {"and fails when none does",
       [](Grid&, Grid&) {},
       {kAnyBasin, kOtherBasin},
       "offer: the indoor finder's \"basin\" (object 1031, object 1033) stands in no building where a player reaches "
       "it"},
      {"a story door at its tile", [](Grid& d, Grid& n) { d[1][15][48] = n[1][15][48] = 521; }, {kStoryDoor}, ""},
      {"a story door moved away",
       [](Grid& d, Grid& n) { d[1][15][47] = n[1][15][47] = 521; },
       {kStoryDoor},
       "offer: the indoor finder's \"closed door\" (the door at 15,48, a talk) in BSUSHI stands nowhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both grids start afresh and both files are overwritten, so no tile of one case leaks into
    // the next.
    Grid day = openFloor(), dark = openFloor();
    c.draw(day, dark);
    maps("BMetro6", day, dark);
    const std::vector<std::string> problems = check(c.offers);
    // An empty prefix would match any text, so the cases without a problem are settled here.
    if (std::string(c.problem).empty()) {
      EXPECT_TRUE(problems.empty()) << joined(problems);
      continue;
    }
    ASSERT_EQ(problems.size(), 1u) << joined(problems);
    // A search limited to position 0 succeeds only when the problem begins with the expected text,
    // which lets a case leave out the list of maps.
    EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
  }
}

TEST_F(OfferAudit, StreetOffersAndTheContractsStreetSpotsAreReachedFromTheDistrictsDoors) {
  Grid street = openFloor();
  street[2][10][30] = 1085;
  street[2][10][31] = 1086;
  maps("SVMetro", street, street);
  EXPECT_TRUE(check({kInfoBoard}).empty());
  // Water all round the board: nobody walks up to it from the door below 4,17.
  for (int y = 8; y <= 12; ++y)
    for (int x = 28; x <= 33; ++x)
      if (street[2][y][x] == 0) street[0][y][x] = 129;
  // The water covers rows 8-12 and columns 28-33 except under the two boards, a belt two tiles
  // wide on each side. The changed grid has to be saved again before the next check.
  maps("SVMetro", street, street);
  const std::vector<std::string> problems = check({kInfoBoard});
  ASSERT_EQ(problems.size(), 1u) << joined(problems);
  EXPECT_EQ(problems[0],
            "offer: the street finder's \"notice board\" (object 1085-1086, sMetro) in SVMETRO stands nowhere a player "
            "reaches it in tmx/SVMetroDay.tmx, tmx/SVMetroDark.tmx");
  // Somebody the player talks to stands on a walk tile of the contract: it too is reached from the doors.
  write("maps/contract.list", "SVMetro door 4,17 819 BADAGENCY\nSVMetro walk 20,5 11,29\n");
  // This puts floor back under the second walk tile, but its four neighbours are still water. The
  // tile can be stood on and yet not walked to, so the problem is about the route and not the
  // ground.
  street[0][11][29] = 3;
  maps("SVMetro", street, street);
  const std::vector<std::string> spots = audit::checkStreetSpots(root, table);
  // One tile fails in two versions. The other walk tile, 20,5, lies on open floor and adds
  // nothing.
  ASSERT_EQ(spots.size(), 2u) << joined(spots);
  EXPECT_EQ(spots[0],
            "maps/contract.list:2: walk SVMetroDay 11,29 cannot be reached on foot from the district's doors");
  EXPECT_EQ(spots[1].rfind("maps/contract.list:2: walk SVMetroDark 11,29", 0), 0u) << spots[1];
  // An area whose map is not there yet.
  fs::remove(root / "tmx" / "SVMetroDay.tmx");
  // With both versions gone the offer is still reported once, in different words from those for a
  // map that lacks the object.
  fs::remove(root / "tmx" / "SVMetroDark.tmx");
  const std::vector<std::string> none = check({kInfoBoard});
  ASSERT_EQ(none.size(), 1u) << joined(none);
  EXPECT_EQ(none[0],
            "offer: the street finder's \"notice board\" (object 1085-1086, sMetro) in SVMETRO has no map with it");
}

}  // namespace
