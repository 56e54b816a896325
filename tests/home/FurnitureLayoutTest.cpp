// The furniture stamped into the four homes: all 31 cells of each, for a few
// sets of bought and chosen furniture, the home's own and other buildings.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "HomeFixture.h"
#include "home/HomeLayout.h"
#include "world/TmxReader.h"

namespace sv::home_test {
namespace {

using CellIds = std::map<std::pair<int, int>, int>;

// The four homes' 31 cells, written out by hand from the plans.
const std::map<int, std::vector<std::pair<int, int>>>& homeCells() {
  // Built once, on the first call, and handed out by reference. Pairs are (y, x), as the map layer
  // is indexed. Each home lists its cells in the same order of furniture, so the fifth and sixth
  // pairs are the seats before the TV in all four.
  static const std::map<int, std::vector<std::pair<int, int>>> all = {
      {BFLATOLDA, {{6, 1},  {6, 2},  {6, 3},  {6, 4},  {8, 2},  {8, 3},  {7, 5},  {6, 6},   {6, 7},  {6, 8},  {7, 8},
                   {6, 11}, {6, 12}, {6, 13}, {7, 12}, {7, 13}, {11, 1}, {11, 2}, {11, 3},  {11, 4}, {11, 5}, {12, 1},
                   {13, 2}, {13, 3}, {13, 4}, {11, 6}, {13, 5}, {13, 6}, {13, 7}, {13, 13}, {13, 14}}},
      {BAPARTMENT, {{6, 1},  {6, 2},  {6, 3},  {6, 4},  {8, 2},  {8, 3},  {7, 5},  {6, 11},  {6, 12}, {6, 13}, {7, 13},
                    {6, 16}, {6, 17}, {6, 18}, {7, 17}, {7, 18}, {11, 1}, {11, 2}, {11, 3},  {11, 4}, {11, 5}, {12, 1},
                    {13, 2}, {13, 3}, {13, 4}, {11, 6}, {13, 5}, {13, 6}, {13, 7}, {13, 18}, {13, 19}}},
      {BCONDOMINIUM,
       {{6, 1},  {6, 2},  {6, 3},  {6, 4},  {8, 2},  {8, 3},   {7, 5},   {6, 11},  {6, 12}, {6, 13}, {7, 13},
        {6, 26}, {6, 27}, {6, 28}, {7, 27}, {7, 28}, {11, 1},  {11, 2},  {11, 3},  {11, 4}, {11, 5}, {12, 1},
        {13, 2}, {13, 3}, {13, 4}, {11, 6}, {12, 9}, {12, 10}, {12, 11}, {13, 21}, {13, 22}}},
      {BTOWNHOUSEA,
       {{25, 1}, {25, 2}, {25, 3}, {25, 4}, {27, 2}, {27, 3}, {26, 5}, {20, 9}, {20, 10}, {20, 11}, {21, 11},
        {11, 1}, {11, 2}, {11, 3}, {12, 2}, {12, 3}, {3, 1},  {3, 2},  {3, 3},  {3, 4},   {3, 5},   {4, 1},
        {5, 2},  {5, 3},  {5, 4},  {3, 6},  {4, 11}, {4, 12}, {4, 13}, {8, 2},  {8, 3}}},
  };
  return all;
}

class FurnitureLayout : public HomeTest {
 protected:
  // Junk in every cell first, so that a cell the stamp forgets shows.
  void stampIn(int building) {
    // Only the building is set here. Whether furniture appears also depends on player().home and
    // the Unlock record, so a test sets those first; the fixture starts with the home at BFLATOLDA
    // and an empty record.
    player().building = building;
    for (auto& row : map().tileMapLayer3) row.fill(1200);
    g().setFurniture();
  }
  int cell(int y, int x) { return map().tileMapLayer3[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
  // Every one of the 31 cells holds what `expected` says, 0 where it says nothing.
  void expectCells(int building, const CellIds& expected, const std::string& why) {
    // Walks the plan, not `expected`: a cell left out of `expected` is still checked, against 0,
    // so a list of ids also proves that nothing else stands in the home. `building` must be one of
    // the four homes, since at() throws for any other key.
    for (const auto& [y, x] : homeCells().at(building)) {
      const auto it = expected.find({y, x});
      EXPECT_EQ(cell(y, x), it == expected.end() ? 0 : it->second) << why << " at (" << y << "," << x << ")";
    }
  }
};

TEST(FurnitureTables, EachHomeHas31CellsInTenCategoriesThatNeverOverlap) {
  for (const auto& [building, cells] : homeCells()) {
    // The index picks the home's column in the category tables, so a negative one has to end the
    // test before categoryCells is called with it.
    const int h = home::homeIndex(building);
    ASSERT_GE(h, 0);
    std::set<std::pair<int, int>> seen;
    int count = 0;
    for (int c = 0; c < home::kCategories; ++c)
      for (const auto& cell : home::categoryCells(c, h)) {
        // insert() reports false for a pair already in the set, which catches a cell listed twice
        // within one category as well as one shared by two. `count` still goes up for a repeat, so
        // it measures the entries listed and `seen` the distinct cells.
        EXPECT_TRUE(seen.insert(cell).second) << building << " uses (" << cell.first << "," << cell.second << ") twice";
        ++count;
      }
    EXPECT_EQ(count, home::kCellsPerHome) << building;
    // Compared as sets, so the tables may list the cells in another order than the plans above.
    // Equal sets also catch a table with 31 distinct cells of which one is in the wrong place.
    const std::set<std::pair<int, int>> planned(cells.begin(), cells.end());
    EXPECT_TRUE(seen == planned) << building;
  }
  // Every variant writes every cell of its category.
  for (int c = 0; c < home::kCategories; ++c) {
    const auto& category = home::furnitureCategories()[static_cast<std::size_t>(c)];
    // Variants count from 1, because a choice of 0 means nothing is placed. A variant that leaves
    // a cell bare still needs an entry for it: TV 1 shows nothing in the outer cells (6,1) and
    // (6,4) of the old flat, yet the stamp has to write 0 there to clear what stood before.
    for (int v = 1; v <= category.variants; ++v)
      EXPECT_EQ(home::variantIds(c, v).size(), home::categoryCells(c, 0).size()) << category.name << " " << v;
  }
}

TEST(FurnitureTables, TheShippedHomeMapsLeaveEveryFurnitureCellBareFloor) {
  // The stamp writes over the object layer only: a wall or a missing floor
  // under a furniture cell would show a piece standing in a wall or the void.
  const std::map<int, std::string> maps = {
      {BFLATOLDA, "BFlatOldA"}, {BAPARTMENT, "BApartment"}, {BCONDOMINIUM, "BCondo"}, {BTOWNHOUSEA, "BTownHouseA"}};
  // The day and the dark map are separate files of the same home, and the furniture goes onto
  // whichever is loaded. Both must therefore keep the same 31 cells free.
  for (const auto& [building, name] : maps)
    for (const char* version : {"Day", "Dark"}) {
      TmxMap tmx;
      std::string error;
      ASSERT_TRUE(readTmxFile(std::string(SOLVANE_ASSETS) + "/tmx/" + name + version + ".tmx", tmx, error)) << error;
      for (const auto& [y, x] : homeCells().at(building)) {
        const auto sy = static_cast<std::size_t>(y), sx = static_cast<std::size_t>(x);
        // Layer 0 must hold a tile and layers 1 and 2 none. The layers count from 0 here but from
        // 1 in TileMap: layers[2] is what the game keeps as tileMapLayer3, the layer the stamp
        // writes.
        EXPECT_NE(tmx.layers[0][sy][sx], 0) << name << version << " has no floor at (" << y << "," << x << ")";
        EXPECT_EQ(tmx.layers[1][sy][sx], 0) << name << version << " has a wall at (" << y << "," << x << ")";
        EXPECT_EQ(tmx.layers[2][sy][sx], 0) << name << version << " has an object at (" << y << "," << x << ")";
      }
    }
}

TEST_F(FurnitureLayout, WithNoHomeEveryHomeBuildingShowsItsCellsEmpty) {
  player().home = 0;
  Unlock& u = *g().myUnlock;
  // Bed and fridge are owned and chosen, so empty cells can only come from having no home, not
  // from an empty record.
  u.bed2 = true, u.bedChoice = 2, u.fridge1 = true, u.fridgeChoice = 1;
  for (const auto& [building, cells] : homeCells()) {
    stampIn(building);
    expectCells(building, {}, "no home");
  }
}

TEST_F(FurnitureLayout, AnotherHomeBuildingIsBareWhileTheHomeHasItsFurniture) {
  player().home = BAPARTMENT;
  Unlock& u = *g().myUnlock;
  u.bed2 = true, u.bedChoice = 2, u.dresser = true, u.dresserChoice = 1;
  stampIn(BCONDOMINIUM);
  expectCells(BCONDOMINIUM, {}, "visiting the condominium");
  // The record is the same as for the condominium and only the building differs. The bed and
  // dresser appearing now show that the bare condominium was due to the visit.
  stampIn(BAPARTMENT);
  expectCells(BAPARTMENT, {{{6, 16}, 1115}, {{6, 17}, 1105}, {{6, 18}, 1106}, {{7, 17}, 1107}, {{7, 18}, 1108}},
              "the apartment at home");
}

struct SetCase {
  // Also becomes the test's name through the lambda at the end of the suite, so it must be unique
  // and hold only letters, digits and underscores.
  std::string name;
  int building;
  std::function<void(Unlock&)> setUp;
  CellIds expected;
};

// FurnitureLayout already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class FurnitureSets : public FurnitureLayout, public ::testing::WithParamInterface<SetCase> {};

TEST_P(FurnitureSets, StampsExactlyTheOwnedAndChosenVariants) {
  const SetCase& c = GetParam();
  player().home = c.building;
  // SetUp makes a new Unlock for each case, so setUp only has to switch on what the case owns and
  // chooses.
  c.setUp(*g().myUnlock);
  stampIn(c.building);
  expectCells(c.building, c.expected, c.name);
}

// Owning and choosing are set apart because a piece shows only when both agree. With bed 1 owned
// and bedChoice 2, the bed cells are 0; the stamp does not fall back to bed 1. In the same way
// kitchenChoice 7 gives no kitchen although all three are owned.
INSTANTIATE_TEST_SUITE_P(
    Homes, FurnitureSets,
    ::testing::Values(
        SetCase{"nothing_bought", BFLATOLDA, [](Unlock&) {}, {}},
        SetCase{"tv1_leaves_outer_cells_and_gives_small_seats",
                BFLATOLDA,
                [](Unlock& u) { u.tvSet1 = true, u.tvSetChoice = 1; },
                {{{6, 2}, 1089}, {{6, 3}, 1090}, {{8, 2}, 943}, {{8, 3}, 944}}},
        SetCase{"tv3_fills_all_four_and_the_wide_seats",
                BAPARTMENT,
                [](Unlock& u) { u.tvSet1 = u.tvSet3 = true, u.tvSetChoice = 3; },
                {{{6, 1}, 1095}, {{6, 2}, 1096}, {{6, 3}, 1097}, {{6, 4}, 1098}, {{8, 2}, 939}, {{8, 3}, 940}}},
        SetCase{"a_choice_of_a_bed_not_owned_is_no_bed",
                BCONDOMINIUM,
                [](Unlock& u) { u.bed1 = true, u.bedChoice = 2; },
                {}},
        SetCase{"a_choice_out_of_range_is_nothing",
                BFLATOLDA,
                [](Unlock& u) { u.kitchen1 = u.kitchen2 = u.kitchen3 = true, u.kitchenChoice = 7; },
                {}},
        SetCase{
            "bed1_kitchen2_shower_in_the_condominium",
            BCONDOMINIUM,
            [](Unlock& u) {
              // Each of these variants fills only part of its cells. Bed 1 takes (6,27) and
              // (7,27), so (6,28) and (7,28) must be 0; kitchen 2 takes three of nine cells and
              // toilet 2 one of two.
              u.bed1 = u.kitchen2 = u.toilet2 = true;
              u.bedChoice = 1, u.kitchenChoice = 2, u.toiletChoice = 2;
            },
            {{{6, 27}, 1103}, {{7, 27}, 1104}, {{11, 3}, 1122}, {{11, 4}, 1123}, {{11, 5}, 1124}, {{13, 21}, 1139}}},
        SetCase{"everything_in_the_town_house",
                BTOWNHOUSEA,
                [](Unlock& u) {
                  // One variant from each of the ten categories, picked so that all 31 cells get a
                  // tile. This is the one case in which no cell is expected to be 0.
                  u.tvSet2 = u.exercise3 = u.art1 = u.desk2 = u.dresser = u.bed2 = u.kitchen3 = u.fridge2 = true;
                  u.dining1 = u.toilet1 = true;
                  u.tvSetChoice = 2, u.exerciseChoice = 3, u.artChoice = 1, u.deskChoice = 2, u.dresserChoice = 1;
                  u.bedChoice = 2, u.kitchenChoice = 3, u.fridgeChoice = 2, u.diningChoice = 1, u.toiletChoice = 1;
                },
                {{{25, 1}, 1091}, {{25, 2}, 1092}, {{25, 3}, 1093},  {{25, 4}, 1094},  {{27, 2}, 939},  {{27, 3}, 940},
                 {{26, 5}, 1051}, {{20, 9}, 1023}, {{20, 10}, 1021}, {{20, 11}, 1022}, {{21, 11}, 958}, {{11, 1}, 1115},
                 {{11, 2}, 1105}, {{11, 3}, 1106}, {{12, 2}, 1107},  {{12, 3}, 1108},  {{3, 1}, 1125},  {{3, 2}, 1126},
                 {{3, 3}, 1127},  {{3, 4}, 1128},  {{3, 5}, 1129},   {{4, 1}, 1130},   {{5, 2}, 1131},  {{5, 3}, 1132},
                 {{5, 4}, 1133},  {{3, 6}, 1008},  {{4, 11}, 969},   {{4, 12}, 979},   {{4, 13}, 970},  {{8, 2}, 1140},
                 {{8, 3}, 1141}}},
        SetCase{"desk1_exercise1_fridge1_in_flat_a",
                BFLATOLDA,
                [](Unlock& u) {
                  // art1 is owned while artChoice stays 0, so the easel's cell (6,6) is missing
                  // from the list below and must be 0.
                  u.desk1 = u.exercise1 = u.fridge1 = u.art1 = true;
                  u.deskChoice = 1, u.exerciseChoice = 1, u.fridgeChoice = 1;  // the easel is bought, not placed
                },
                {{{6, 7}, 1009}, {{6, 8}, 1010}, {{7, 8}, 956}, {{7, 5}, 1047}, {{11, 6}, 1007}}}),
    [](const ::testing::TestParamInfo<SetCase>& info) { return info.param.name; });

TEST_F(FurnitureLayout, SwitchingVariantsLeavesNothingOfTheOldOne) {
  Unlock& u = *g().myUnlock;
  // Both kitchens are owned from the start, so the choice is the only thing that changes between
  // the two stamps.
  u.kitchen1 = u.kitchen3 = true;
  u.kitchenChoice = 3;
  stampIn(BFLATOLDA);
  // (13,4) is a cell that kitchen 3 fills and kitchen 1 leaves bare. Finding 1133 there first
  // proves there is an old tile to clear.
  EXPECT_EQ(cell(13, 4), 1133);
  u.kitchenChoice = 1;
  // Called directly because stampIn would refill the layer with 1200 and wipe out the very tiles
  // this test is about. Kitchen 1 has pictures for three of the nine cells; the other six must go
  // from kitchen 3's ids to 0.
  g().setFurniture();  // over kitchen 3's tiles, as after a placement
  expectCells(BFLATOLDA, {{{11, 3}, 1121}, {{11, 4}, 1030}, {{11, 5}, 1031}}, "kitchen 3 swapped for 1");
}

TEST_F(FurnitureLayout, AnyOtherBuildingKeepsItsMap) {
  player().home = BFLATOLDA;
  g().myUnlock->bed2 = true;
  g().myUnlock->bedChoice = 2;
  stampIn(BFLATOLDB);
  // The whole layer is scanned, not just 31 cells, since a building without furniture must not be
  // written to anywhere. ASSERT stops at the first changed cell instead of reporting each one.
  for (const auto& row : map().tileMapLayer3)
    for (const int id : row) ASSERT_EQ(id, 1200);
}

}  // namespace
}  // namespace sv::home_test
