// The item icon sheet "Item": one 72 x 72 icon per record of xml/Item.xml, in
// file order on a 14 x 14 grid. Items are grouped by kind; each kind has one
// painter and every item only its parameters (see ItemSheets.cpp).
#pragma once
#include <cstdint>
#include <vector>

#include "artgen/DistrictPaint.h"
#include "platform/picture/Picture.h"

namespace items {

constexpr int kIcon = 72;
constexpr int kGrid = 14;
constexpr int kSheet = kIcon * kGrid;  // 1008

enum class Kind {
  Empty, Cash, Passbook, Deed, Stock, Scooter, Car, Gold, Paper, Scrap, Baggie, Packet, Jar, Bottle,
  Carton, Box, Can, Cup, Fish, Fillet, Meat, Produce, Dish, Mushroom, Tool, Blade, Gun,
};

// One item's picture: its painter and the painter's parameters. What `v`, `w`
// and `n` select and what the three colours (0xRRGGBB) paint is the kind's own.
struct ItemArt {
  int code;
  Kind kind;
  int v = 0, w = 0, n = 0;
  std::uint32_t a = 0, b = 0, c = 0;
};

// Every item in the order of xml/Item.xml; the icon of entry i lies at
// column i % 14, row i / 14.
const std::vector<ItemArt>& itemArt();
// The icon cell of an item code, or false when the code has no icon.
bool iconCell(int code, int& x, int& y);

// Paints one icon into a 72 x 72 brush, outline included.
void paintItem(district::Brush& b, const ItemArt& art);
sv::Picture drawItemSheet();

}  // namespace items
