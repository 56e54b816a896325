// The home's furniture: the ten categories, the cells each takes in the four
// home buildings, the ids each variant writes there, and the shop's catalogue.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "character/Settings.h"

namespace sv::home {

using Cell = std::pair<int, int>;  // (row, column)

inline constexpr int kHomeBuildings = 4;
inline constexpr int kCategories = 10;
inline constexpr int kCellsPerHome = 31;
inline constexpr int kCatalogueItems = 20;
inline constexpr int kItemsPerPage = 4;
inline constexpr int kShopPages = kCatalogueItems / kItemsPerPage;

// The four homes, in the order of the cell tables; -1 for any other building.
int homeIndex(int building);

struct FurnitureCategory {
  std::string_view name;
  int variants;
  std::int32_t Unlock::*choice;
  std::array<bool Unlock::*, 3> owned;  // variant n at n - 1
  int cells;                            // how many cells of each home it takes
};

// tvSet, exercise, art, desk, dresser, bed, kitchen, fridge, dining, toilet.
std::span<const FurnitureCategory, kCategories> furnitureCategories();

// The cells of category c in home h, in the order the id lists use.
std::span<const Cell> categoryCells(int category, int home);
// The ids variant v (1 ..) of category c writes, in cell order; none for 0 or a variant it lacks.
std::span<const int> variantIds(int category, int variant);

// The variant of category c that stands at home: owned and chosen, else 0.
int placedVariant(const Unlock& unlock, int category);
// True while no piece of any category stands at home: a home is let unfurnished.
bool bareHome(const Unlock& unlock);

struct CatalogueItem {
  std::string_view name;  // Layout.xml picture ID and the stem of its Job.xml texts
  int category;
  int variant;
  std::int64_t price;  // cents
};
// The shop's order, four to a page.
std::span<const CatalogueItem, kCatalogueItems> furnitureCatalogue();

bool owns(const Unlock& unlock, const CatalogueItem& item);
bool atHome(const Unlock& unlock, const CatalogueItem& item);

}  // namespace sv::home
