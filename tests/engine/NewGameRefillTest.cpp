#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ItemLookupFixture.h"

namespace sv {
namespace {

using testing_support::GameTest;

// The refills roll 1-100 per bin or spot; over many days each kind of building
// must give its finds in the stated shares (the seeded source keeps it exact
// from run to run, the margin only allows for the draw).
constexpr int kDays = 500;
constexpr int kKept = 999;  // what a bin held before the refill

struct Share {
  int item;
  double percent;
};

struct BinCase {
  const char* kind;
  int building;
  std::vector<Share> shares;
};

class NewGameRefills : public GameTest {};

TEST_F(NewGameRefills, BinsFillByTheirBuildingsKind) {
  const std::vector<BinCase> cases = {
      {"clothing shop", BSHOESHOP, {{ITEMFABRICSCRAP, 79}, {ITEMNEWSPAPER, 21}}},
      {"office", BBANK, {{ITEMMAGAZINE, 49}, {ITEMNEWSPAPER, 51}}},
      {"eatery", BSUSHI, {{ITEMALUSCRAP, 79}, {ITEMGLASSSCRAP, 21}}},
      {"home", BFLATCOVE, {{ITEMFABRICSCRAP, 19}, {ITEMALUSCRAP, 60}, {ITEMGLASSSCRAP, 21}}},
      {"workshop", BWORKSHOP, {{ITEMMETALSCRAP, 79}, {ITEMGLASSSCRAP, 21}}},
      {"no bin kind", BBEACHRESORT, {{kKept, 100}}},
      {"spare bin", 0, {{kKept, 100}}},
  };
  Item& it = *game_->myItem;
  // Bins 0-6 of every ten take one case each.
  for (std::size_t b = 0; b < Item::kTrashBins; ++b)
    it.trashBuilding[b] = b % 10 < cases.size() ? cases[b % 10].building : 0;
  std::vector<std::map<int, int>> counts(cases.size());
  for (int day = 0; day < kDays; ++day) {
    it.trashType.fill(kKept);
    game_->populateTrash();
    for (std::size_t b = 0; b < Item::kTrashBins; ++b)
      if (b % 10 < cases.size()) ++counts[b % 10][it.trashType[b]];
  }
  const double rolls = kDays * 6.0;
  for (std::size_t c = 0; c < cases.size(); ++c) {
    SCOPED_TRACE(cases[c].kind);
    int seen = 0;
    for (const Share& share : cases[c].shares) {
      EXPECT_NEAR(counts[c][share.item] / rolls * 100, share.percent, 3.0) << "item " << share.item;
      seen += counts[c][share.item];
    }
    EXPECT_EQ(seen, static_cast<int>(rolls)) << "a find of another kind";
  }
}

TEST_F(NewGameRefills, EverySpotGetsAFindByItsDistrict) {
  Item& it = *game_->myItem;
  it.mushroomSector = {SVPARK, SVFOREST, SVPARK, SVFOREST, SVPARK, SVCOVE, 0, SVCOVE, 0, SVCOVE};
  std::map<int, int> wild, elsewhere;
  for (int day = 0; day < kDays; ++day) {
    it.mushroomType.fill(0);
    game_->populateMushroom();
    for (std::size_t m = 0; m < Item::kForageSpots; ++m)
      ++(m < 5 ? wild : elsewhere)[it.mushroomType[m]];
  }
  const double rolls = kDays * 5.0;
  const std::vector<std::pair<std::map<int, int>*, std::vector<Share>>> cases = {
      {&wild, {{ITEMRAWLINGZHI, 19}, {ITEMRAWOYSTER, 30}, {ITEMRAWBEETLE, 51}}},
      {&elsewhere, {{ITEMRAWCRIMSON, 19}, {ITEMRAWOYSTER, 30}, {ITEMRAWBEETLE, 51}}},
  };
  for (const auto& [counts, shares] : cases) {
    int seen = 0;
    for (const Share& share : shares) {
      EXPECT_NEAR((*counts)[share.item] / rolls * 100, share.percent, 3.0) << "item " << share.item;
      seen += (*counts)[share.item];
    }
    EXPECT_EQ(seen, static_cast<int>(rolls));
  }
}

}  // namespace
}  // namespace sv
