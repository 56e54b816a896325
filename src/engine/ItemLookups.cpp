/*
 * Reads numbers out of the item list and prices items for the current economy. The three queries
 * share one path: findItemRecord scans the list for the code, itemField turns one element of the
 * record into a whole number, and the result lands in the shared member k, while the scan leaves
 * its counter in the shared member q. A miss leaves k as the caller had it, so q is what tells a
 * hit from a miss.
 */
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/CodeSets.h"
#include "engine/ItemRecords.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"

namespace sv {
namespace {

// Amounts beyond this are certainly typing mistakes, and keeping them below
// 2^53 lets every product with a price multiplier stay exact in a double.
constexpr double kLargestAmount = 9007199254740991.0;

// The whole text must be one number, blanks around it aside: " 12 " gives 12, while "12kg" fails
// at the trailing letters. On failure `out` keeps its earlier value.
bool readNumber(const char* text, double& out) {
  while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r') ++text;
  if (*text == '\0') return false;
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it, so an old ERANGE would reject a good
  // number.
  errno = 0;
  const double v = std::strtod(text, &end);
  if (end == text || errno == ERANGE || !std::isfinite(v)) return false;
  while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
  if (*end != '\0') return false;
  out = v;
  return true;
}

// One multiplier per economy level, strongest month first.
struct EconomyRow {
  double at180, at160, at140, at120, at100, at80, at60;
};

constexpr EconomyRow kVehicles{1.2, 1.1, 1, 1, 1, 1, 1};
constexpr EconomyRow kGold{1.32, 1.24, 1.16, 1.08, 1, 0.92, 0.84};
// The stock and deed rows run against the economy: here 0.8 at level 180, 1 at 100 and 1.12 at 60.
constexpr EconomyRow kSteadyStocks{0.8, 0.84, 0.88, 0.94, 1, 1.06, 1.12};
constexpr EconomyRow kMiddleStocks{0.6, 0.68, 0.76, 0.88, 1, 1.12, 1.24};
constexpr EconomyRow kVolatileStocks{0.4, 0.5, 0.6, 0.8, 1, 1.2, 1.4};

// A level the month table never produces leaves these classes unscaled.
double atLevel(const EconomyRow& row, int economy) {
  switch (economy) {
    case 180: return row.at180;
    case 160: return row.at160;
    case 140: return row.at140;
    case 120: return row.at120;
    case 100: return row.at100;
    case 80: return row.at80;
    case 60: return row.at60;
    default: return 1;
  }
}

// Only vehicles, gold, stocks and deeds follow the economy. The foods and drinks listed have a
// fixed factor of 2 or 3, and other items keep their list price.
double priceMultiplier(int itemCode, int economy) {
  if (isOneOf(itemCode, {ITEMSCOOTER, ITEMSMALLCAR, ITEMSEDANCAR, ITEMLUXURYCAR}))
    return atLevel(kVehicles, economy);
  if (isOneOf(itemCode, {ITEMGOLDNECK, ITEMGOLDBRACELET, ITEMGOLDRING, ITEMGOLDBAR}))
    return atLevel(kGold, economy);
  if (isOneOf(itemCode, {ITEMMUNCHYSTOCK, ITEMSFCSTOCK, ITEMSUBURBDEED, ITEMBEACHDEED, ITEMTOWNDEED}))
    return atLevel(kSteadyStocks, economy);
  if (isOneOf(itemCode, {ITEMMUTUALSTOCK, ITEMBANKSTOCK})) return atLevel(kMiddleStocks, economy);
  if (isOneOf(itemCode, {ITEMGASSTOCK, ITEMAPPLEZSTOCK})) return atLevel(kVolatileStocks, economy);
  // Prepared foods and juices.
  if (isOneOf(itemCode, {ITEMSANDWICHBREAD, ITEMBURGERBUN, ITEMCHICKENBURGER2, ITEMCHICKENKEBAB, ITEMBEEFBURGER2,
                         ITEMBEEFKEBAB, ITEMBEEFSTEAK, ITEMBANANAFRITTER, ITEMPOTATO2FRITTER, ITEMFRIEDSTICK,
                         ITEMCOCONUTJUICE, ITEMORANGEJUICE, ITEMMANGOJUICE}))
    return 2;
  // Dishes and hot drinks.
  if (isOneOf(itemCode,
              {ITEMPANCAKE,          ITEMWAFFLE,         ITEMCAKE,           ITEMCOOKIES,        ITEMBUTTERTOAST,
               ITEMPEANUTTOAST,      ITEMSARDINESANDWICH, ITEMEGGSANDWICH,   ITEMSPAGHETTIBOLOG, ITEMSPAGHETTICARBO,
               ITEMMACARONICHEESE,   ITEMEGGFRIEDRICE,   ITEMCHICKENFRIEDRICE, ITEMBEEFFRIEDRICE, ITEMFRIEDCHICKEN,
               ITEMCHICKENBURGER,    ITEMCHICKENNUGGET,  ITEMBEEFBURGER,     ITEMSALMONSASHIMI,  ITEMSALMONMAKI,
               ITEMSALMONNIGIRI,     ITEMSARDINENIGIRI,  ITEMMACKERELMAKI,   ITEMEELNIGIRI,      ITEMFRENCHFRIES,
               ITEMBLACKCOFFEESUGAR, ITEMCOFFEEMILK,     ITEMTEASUGAR,       ITEMTEASUGARMILK,   ITEMBIGCOLA,
               ITEMBIGBLACKCOFFEE}))
    return 3;
  return 1;
}

}  // namespace

std::int64_t itemField(const pugi::xml_node& record, const char* field) {
  const pugi::xml_node element = record.child(field);
  const char* text = element.child_value();
  double v = 0;
  if (!readNumber(text, v)) {
    // An absent or empty element gives 0 quietly; only unreadable text is logged.
    if (element && *text != '\0')
      log::line("Item " + std::string(record.child_value("ID")) + ": " + field + " \"" + text +
                "\" is not a number, taken as 0");
    return 0;
  }
  v = std::trunc(v);
  // Checked before the cast, since converting a double that the integer type cannot hold is
  // undefined.
  if (std::fabs(v) > kLargestAmount) {
    log::line("Item " + std::string(record.child_value("ID")) + ": " + field + " " + text +
              " is out of range, taken as 0");
    return 0;
  }
  return static_cast<std::int64_t>(v);
}

pugi::xml_node findItemRecord(const pugi::xml_document* list, int total, int itemCode, int& q) {
  q = 0;
  if (list == nullptr) return {};
  pugi::xml_node record = list->document_element().child("item");
  pugi::xml_node found;
  while (q < total && record) {
    double id = 0;
    // IDs are compared as numbers, so 07 matches item 7. A record with an unreadable ID is passed
    // over but still counted.
    if (readNumber(record.child_value("ID"), id) && id == itemCode) {
      found = record;
      // Ends the loop, and the increment below then takes q one past the total: with 5 records a
      // hit leaves 6.
      q = total;
    }
    ++q;
    record = record.next_sibling("item");
  }
  // A list shorter than its count ends the scan as a miss would.
  if (!found && q < total) q = total;
  return found;
}

void SVGainwright::queryItemPrice(int itemCode) {
  const pugi::xml_node record = findItemRecord(itemXML.get(), totalItem, itemCode, q);
  // Only a price read from the list is scaled: scaling the caller's stale k on
  // a miss would turn an unrelated number into a price.
  if (!record) return;
  k = itemField(record, "price");
  // Level 100 has factor 1 in each row, so without a player the economy-bound items keep their
  // list price.
  const int economy = myPlayer ? myPlayer->economy : 100;
  // The cast drops the fraction: gold listed at 99 comes to 83.16 at level 60 and becomes 83.
  k = static_cast<std::int64_t>(static_cast<double>(k) * priceMultiplier(itemCode, economy));
}

void SVGainwright::queryItemWeight(int itemCode) {
  const pugi::xml_node record = findItemRecord(itemXML.get(), totalItem, itemCode, q);
  if (record) k = itemField(record, "weight");
}

void SVGainwright::queryItemServing(int itemCode) {
  const pugi::xml_node record = findItemRecord(itemXML.get(), totalItem, itemCode, q);
  if (record) k = itemField(record, "serving");
}

}  // namespace sv
