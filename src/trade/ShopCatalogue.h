#pragma once
// Every seller of the city: its texts, the voucher and money that pay there,
// and its shelf. One table, one reader (shopRow); the cove, the estate agent
// and the night-market stalls fill their shelves by rule.
#include <array>
#include <cstdint>
#include <vector>

#include "character/Player.h"

namespace sv::trade {

enum class ShelfRule { Fixed, Cove, Estate, Stalls };

struct ShopRow {
  std::vector<int> sellers;  // area codes
  int shelfMode = 0;         // the family the goods go into, as the openers set it
  const char* nameID = "";   // Journal texts
  const char* headingID = "";
  const char* instructionID = "";
  std::int64_t Player::*voucher = nullptr;  // the balance that pays first, if any
  bool paysFromBank = false;                // the condominium: the bank account, never cash
  ShelfRule rule = ShelfRule::Fixed;
  std::array<int, 10> shelf{};  // Fixed rows: slot 1 onward, 0 in the rest
};

const std::vector<ShopRow>& shopCatalogue();
// The row of the seller standing in `area`, or null where nobody sells.
const ShopRow* shopRow(int area);

struct StallRow {
  int firstColumn = 0, lastColumn = 0;
  std::array<int, 10> shelf{};
};
const std::array<StallRow, 6>& nightStalls();
// The stall a buyer at `playerColumn` is served by. The gaps between stalls
// and the ends of the market go to the stall that was targeted when it is one,
// else to the nearest, so a stall never shows another seller's goods.
const StallRow& stallFor(int playerColumn, int targetColumn);

}  // namespace sv::trade
