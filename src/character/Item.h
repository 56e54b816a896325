#pragma once
#include <array>
#include <cstdint>

namespace sv {

// The goods of one game: the three carried lists, the shelf and cart of the
// open store screen, the stove, twenty fridges, the trash bins and the foraging
// spots. A plain record saved field by field like Player (see RecordFields.h);
// every field starts zeroed until a new game or a load fills it.
//
// Type arrays hold item codes (0 empty), Weight arrays grams. The shelf and cart
// prices are cents and held in 64 bits so that money never wraps (widened:
// storePrice, cartPrice).
struct Item {
  static constexpr std::size_t kListSlots = 10;  // each carried list, the shelf and the cart
  static constexpr std::size_t kStoveSlots = 5;  // four ingredients, then the result
  static constexpr std::size_t kFridges = 20;    // element r of every stash array is fridge r
  static constexpr std::size_t kTrashBins = 60;
  static constexpr std::size_t kForageSpots = 10;

  using Slots = std::array<std::int32_t, kListSlots>;
  using MoneySlots = std::array<std::int64_t, kListSlots>;
  using Stove = std::array<std::int32_t, kStoveSlots>;
  using Fridges = std::array<std::int32_t, kFridges>;
  using Bins = std::array<std::int32_t, kTrashBins>;
  using Spots = std::array<std::int32_t, kForageSpots>;

  // Carried: food, consumables, equipment.
  Slots foodType{};
  Slots foodWeight{};
  Slots consumeType{};
  Slots consumeWeight{};
  Slots equipType{};
  Slots equipWeight{};

  // The store shelf (unit price and weight) and the cart (slot totals).
  Slots storeType{};
  MoneySlots storePrice{};
  Slots storeWeight{};
  Slots cartType{};
  MoneySlots cartPrice{};
  Slots cartWeight{};

  Stove stoveType{};
  Stove stoveWeight{};

  // Fridges: where fridge r stands, then slot n of fridge r in stash<n>Type[r]
  // and stash<n>Weight[r]. They stay separate arrays because each one is a
  // field of the saved game under its own name.
  Fridges stashBuilding{};  // 0 for a record without a fridge
  Fridges stashTileY{};
  Fridges stashTileX{};
  Fridges stash1Type{};
  Fridges stash1Weight{};
  Fridges stash2Type{};
  Fridges stash2Weight{};
  Fridges stash3Type{};
  Fridges stash3Weight{};
  Fridges stash4Type{};
  Fridges stash4Weight{};
  Fridges stash5Type{};
  Fridges stash5Weight{};
  Fridges stash6Type{};
  Fridges stash6Weight{};
  Fridges stash7Type{};
  Fridges stash7Weight{};
  Fridges stash8Type{};
  Fridges stash8Weight{};
  Fridges stash9Type{};
  Fridges stash9Weight{};
  Fridges stash10Type{};
  Fridges stash10Weight{};

  // Bin b stands in building trashBuilding[b] and holds one scrap item.
  Bins trashBuilding{};
  Bins trashType{};

  // Spot m lies in area mushroomSector[m] (a district or a building) at (mushroomY[m], mushroomX[m]).
  Spots mushroomSector{};
  Spots mushroomY{};
  Spots mushroomX{};
  Spots mushroomType{};  // 0 once taken
};

}  // namespace sv
