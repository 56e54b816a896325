/*
 * Answers where each piece of home furniture stands, which ids it writes there and what the shop
 * sells, all from constant tables. A building code goes through homeIndex to a column of the cell
 * table, while the player's Unlock record goes through placedVariant to a variant whose ids pair
 * with those cells one by one. The category number picks the row in the cell, id and category
 * tables, so their rows must stay in the same order. The lookups change nothing and may be called
 * in any order.
 */
#include "home/HomeLayout.h"

#include "engine/SharedConstants.h"

namespace sv::home {

namespace {

// Cells by category, then by home (flat A, apartment, condominium, town house).
// The three flats share most of their plan; the town house is laid out apart.
constexpr Cell kTvFlat[] = {{6, 1}, {6, 2}, {6, 3}, {6, 4}, {8, 2}, {8, 3}};
// The flat's shape moved down 19 rows, in the same order, so one id list serves both plans: the
// second cell is {6, 2} in a flat and {25, 2} here.
constexpr Cell kTvTown[] = {{25, 1}, {25, 2}, {25, 3}, {25, 4}, {27, 2}, {27, 3}};
constexpr Cell kExFlat[] = {{7, 5}};
constexpr Cell kExTown[] = {{26, 5}};
constexpr Cell kArtA[] = {{6, 6}};
constexpr Cell kArtApt[] = {{6, 11}};
constexpr Cell kArtTown[] = {{20, 9}};
constexpr Cell kDeskA[] = {{6, 7}, {6, 8}, {7, 8}};
constexpr Cell kDeskApt[] = {{6, 12}, {6, 13}, {7, 13}};
constexpr Cell kDeskTown[] = {{20, 10}, {20, 11}, {21, 11}};
constexpr Cell kDresserA[] = {{6, 11}};
constexpr Cell kDresserApt[] = {{6, 16}};
constexpr Cell kDresserCondo[] = {{6, 26}};
constexpr Cell kDresserTown[] = {{11, 1}};
constexpr Cell kBedA[] = {{6, 12}, {6, 13}, {7, 12}, {7, 13}};
constexpr Cell kBedApt[] = {{6, 17}, {6, 18}, {7, 17}, {7, 18}};
constexpr Cell kBedCondo[] = {{6, 27}, {6, 28}, {7, 27}, {7, 28}};
constexpr Cell kBedTown[] = {{11, 2}, {11, 3}, {12, 2}, {12, 3}};
constexpr Cell kKitchenFlat[] = {{11, 1}, {11, 2}, {11, 3}, {11, 4}, {11, 5}, {12, 1}, {13, 2}, {13, 3}, {13, 4}};
constexpr Cell kKitchenTown[] = {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {4, 1}, {5, 2}, {5, 3}, {5, 4}};
constexpr Cell kFridgeFlat[] = {{11, 6}};
constexpr Cell kFridgeTown[] = {{3, 6}};
constexpr Cell kDiningFlat[] = {{13, 5}, {13, 6}, {13, 7}};
constexpr Cell kDiningCondo[] = {{12, 9}, {12, 10}, {12, 11}};
constexpr Cell kDiningTown[] = {{4, 11}, {4, 12}, {4, 13}};
constexpr Cell kToiletA[] = {{13, 13}, {13, 14}};
constexpr Cell kToiletApt[] = {{13, 18}, {13, 19}};
constexpr Cell kToiletCondo[] = {{13, 21}, {13, 22}};
constexpr Cell kToiletTown[] = {{8, 2}, {8, 3}};

using Row = std::array<std::span<const Cell>, kHomeBuildings>;
// Rows are categories and columns are homeIndex results: the desk in the condominium is row 3,
// column 2, which gives kDeskApt. The lists in one row must have equal length, since the same ids
// are laid over whichever home is picked.
const std::array<Row, kCategories> kCells = {{
    {kTvFlat, kTvFlat, kTvFlat, kTvTown},
    {kExFlat, kExFlat, kExFlat, kExTown},
    {kArtA, kArtApt, kArtApt, kArtTown},
    {kDeskA, kDeskApt, kDeskApt, kDeskTown},
    {kDresserA, kDresserApt, kDresserCondo, kDresserTown},
    {kBedA, kBedApt, kBedCondo, kBedTown},
    {kKitchenFlat, kKitchenFlat, kKitchenFlat, kKitchenTown},
    {kFridgeFlat, kFridgeFlat, kFridgeFlat, kFridgeTown},
    {kDiningFlat, kDiningFlat, kDiningCondo, kDiningTown},
    {kToiletA, kToiletApt, kToiletCondo, kToiletTown},
}};

// A 0 keeps its place in the list so that later ids still meet their own cells: in flat A, 1089
// belongs to {6, 2} and 943 to {8, 2}.
constexpr int kTv1[] = {0, 1089, 1090, 0, 943, 944};
constexpr int kTv2[] = {1091, 1092, 1093, 1094, 939, 940};
constexpr int kTv3[] = {1095, 1096, 1097, 1098, 939, 940};
constexpr int kEx1[] = {1047};
constexpr int kEx2[] = {1048};
constexpr int kEx3[] = {1051};
constexpr int kArt1[] = {1023};
constexpr int kDesk1[] = {1009, 1010, 956};
constexpr int kDesk2[] = {1021, 1022, 958};
constexpr int kDresser1[] = {1115};
constexpr int kBed1[] = {1103, 0, 1104, 0};
constexpr int kBed2[] = {1105, 1106, 1107, 1108};
constexpr int kKitchen1[] = {0, 0, 1121, 1030, 1031, 0, 0, 0, 0};
constexpr int kKitchen2[] = {0, 0, 1122, 1123, 1124, 0, 0, 0, 0};
constexpr int kKitchen3[] = {1125, 1126, 1127, 1128, 1129, 1130, 1131, 1132, 1133};
constexpr int kFridge1[] = {1007};
constexpr int kFridge2[] = {1008};
constexpr int kDining1[] = {969, 979, 970};
constexpr int kToilet1[] = {1140, 1141};
constexpr int kToilet2[] = {1139, 0};

using Variants = std::array<std::span<const int>, 3>;
// Variant n sits at n - 1. A category with fewer than three variants is padded with empty spans,
// so asking for art variant 2 gives a list of no ids.
const std::array<Variants, kCategories> kIds = {{
    {kTv1, kTv2, kTv3},
    {kEx1, kEx2, kEx3},
    {kArt1, {}, {}},
    {kDesk1, kDesk2, {}},
    {kDresser1, {}, {}},
    {kBed1, kBed2, {}},
    {kKitchen1, kKitchen2, kKitchen3},
    {kFridge1, kFridge2, {}},
    {kDining1, {}, {}},
    {kToilet1, kToilet2, {}},
}};

// The variant count must equal the number of non-null owned members, because placedVariant reads
// that many from the front. The last number must match the list lengths in kCells and kIds; the
// ten add up to 31, which is kCellsPerHome.
constexpr std::array<FurnitureCategory, kCategories> kCategoryTable = {{
    {"tvSet", 3, &Unlock::tvSetChoice, {&Unlock::tvSet1, &Unlock::tvSet2, &Unlock::tvSet3}, 6},
    {"exercise", 3, &Unlock::exerciseChoice, {&Unlock::exercise1, &Unlock::exercise2, &Unlock::exercise3}, 1},
    {"art", 1, &Unlock::artChoice, {&Unlock::art1, nullptr, nullptr}, 1},
    {"desk", 2, &Unlock::deskChoice, {&Unlock::desk1, &Unlock::desk2, nullptr}, 3},
    {"dresser", 1, &Unlock::dresserChoice, {&Unlock::dresser, nullptr, nullptr}, 1},
    {"bed", 2, &Unlock::bedChoice, {&Unlock::bed1, &Unlock::bed2, nullptr}, 4},
    {"kitchen", 3, &Unlock::kitchenChoice, {&Unlock::kitchen1, &Unlock::kitchen2, &Unlock::kitchen3}, 9},
    {"fridge", 2, &Unlock::fridgeChoice, {&Unlock::fridge1, &Unlock::fridge2, nullptr}, 1},
    {"dining", 1, &Unlock::diningChoice, {&Unlock::dining1, nullptr, nullptr}, 3},
    {"toilet", 2, &Unlock::toiletChoice, {&Unlock::toilet1, &Unlock::toilet2, nullptr}, 2},
}};

enum Category { TV, EXERCISE, ART, DESK, DRESSER, BED, KITCHEN, FRIDGE, DINING, TOILET };

constexpr std::array<CatalogueItem, kCatalogueItems> kCatalogue = {{
    {"uTVSet1", TV, 1, 50000},          {"uTVSet2", TV, 2, 100000},         {"uTVSet3", TV, 3, 140000},
    {"uBed1", BED, 1, 20000},           {"uBed2", BED, 2, 50000},           {"uDresser", DRESSER, 1, 20000},
    {"uKitchen1", KITCHEN, 1, 40000},   {"uKitchen2", KITCHEN, 2, 80000},   {"uKitchen3", KITCHEN, 3, 150000},
    {"uFridge1", FRIDGE, 1, 30000},     {"uFridge2", FRIDGE, 2, 50000},     {"uDining1", DINING, 1, 20000},
    {"uArt1", ART, 1, 10000},           {"uDesk1", DESK, 1, 20000},         {"uDesk2", DESK, 2, 70000},
    {"uExercise1", EXERCISE, 1, 10000}, {"uExercise2", EXERCISE, 2, 20000}, {"uExercise3", EXERCISE, 3, 40000},
    {"uToilet1", TOILET, 1, 20000},     {"uToilet2", TOILET, 2, 20000},
}};

}  // namespace

int homeIndex(int building) {
  switch (building) {
    case BFLATOLDA:
      return 0;
    case BAPARTMENT:
      return 1;
    case BCONDOMINIUM:
      return 2;
    case BTOWNHOUSEA:
      return 3;
    default:
      return -1;
  }
}

std::span<const FurnitureCategory, kCategories> furnitureCategories() { return kCategoryTable; }

std::span<const Cell> categoryCells(int category, int home) {
  // The -1 that homeIndex gives for another building ends here as an empty list, so its result can
  // be passed straight in.
  if (category < 0 || category >= kCategories || home < 0 || home >= kHomeBuildings) return {};
  return kCells[static_cast<std::size_t>(category)][static_cast<std::size_t>(home)];
}

std::span<const int> variantIds(int category, int variant) {
  // Variant 0, placedVariant's answer for nothing standing, also ends here, which keeps variant -
  // 1 from wrapping to a huge index.
  if (category < 0 || category >= kCategories || variant < 1 || variant > 3) return {};
  return kIds[static_cast<std::size_t>(category)][static_cast<std::size_t>(variant - 1)];
}

int placedVariant(const Unlock& unlock, int category) {
  if (category < 0 || category >= kCategories) return 0;
  // With tvSetChoice 2 and tvSet2 true the result is 2; with tvSetChoice 3 and tvSet3 false it is
  // 0, even if the other sets are owned. Starting at c.variants keeps the null members from being
  // read.
  const FurnitureCategory& c = kCategoryTable[static_cast<std::size_t>(category)];
  // Tried from the highest variant down; the choice names at most one.
  for (int n = c.variants; n >= 1; --n)
    if (unlock.*(c.owned[static_cast<std::size_t>(n - 1)]) && unlock.*(c.choice) == n) return n;
  return 0;
}

// Ownership alone does not count: a bed that is owned but not chosen leaves the home bare.
bool bareHome(const Unlock& unlock) {
  for (int c = 0; c < kCategories; ++c)
    if (placedVariant(unlock, c) != 0) return false;
  return true;
}

std::span<const CatalogueItem, kCatalogueItems> furnitureCatalogue() { return kCatalogue; }

// The item must be a catalogue row: its category and variant are used directly as indexes, and the
// variant must have a member in the category's row.
bool owns(const Unlock& unlock, const CatalogueItem& item) {
  const FurnitureCategory& c = kCategoryTable[static_cast<std::size_t>(item.category)];
  return unlock.*(c.owned[static_cast<std::size_t>(item.variant - 1)]);
}

bool atHome(const Unlock& unlock, const CatalogueItem& item) {
  const FurnitureCategory& c = kCategoryTable[static_cast<std::size_t>(item.category)];
  // For a catalogue row this agrees with placedVariant returning item.variant, because one choice
  // value can match only one variant.
  return owns(unlock, item) && unlock.*(c.choice) == item.variant;
}

}  // namespace sv::home
