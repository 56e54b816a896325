// Checks the item, building and recipe lists that ship with the game: the
// lookups, the inventory and the stove trust their contents without checking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/SharedConstants.h"

namespace sv {
namespace {

// Joins the asset root with its xml folder. SOLVANE_ASSETS must be a string naming the root
// without a trailing slash, because the slash is added here.
std::string assetPath(const std::string &name) {
  return std::string(SOLVANE_ASSETS) + "/xml/" + name;
}

// Whole-number field text, as the game reads it; anything else fails the test.
bool readInt(const pugi::xml_node &record, const char *field, long &value) {
  // A missing field and an empty one both give an empty string here, because pugixml answers a
  // lookup on an absent child with an empty node instead of failing.
  const std::string text = record.child(field).text().as_string();
  if (text.empty())
    return false;
  // strtol leaves end at the first character it could not use, so "72" stops at the terminator and
  // passes, while "72 g" stops at the blank and fails. In the second case value has already been
  // set to 72.
  char *end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return *end == '\0';
}

// Reads a number for a test and records a failure if the text is not a whole number, but still
// returns so that the caller can go on to other fields. Do not take the returned value as proof
// that the field was readable.
long intField(const pugi::xml_node &record, const char *field) {
  // Stays 0 when the field is missing or empty, since readInt then leaves it alone.
  long value = 0;
  // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return void.
  // Items and buildings are identified by ID and recipes by note; child_value gives an empty
  // string for the one a record lacks, so the message can simply print both.
  EXPECT_TRUE(readInt(record, field, value))
      << "record " << record.child_value("ID") << record.child_value("note")
      << ": " << field << " is \"" << record.child_value(field) << "\"";
  // After a failed read this is 0 or the leading digits, so one bad field may cause a second
  // failure in the check that uses it.
  return value;
}

// Describes how one list file must look. The same entry drives loading, record lookup and the
// check of the file's form, so a changed file layout is edited in one place.
struct ListForm {
  // File name under the xml folder, and also the key of the parsed document in docs().
  const char *file;
  const char *root;
  // Element name of a record; records() picks children by it, so an element with another name is
  // left out there.
  const char *record;
  // Field names in the exact order the file must have them, as the comparison is between whole
  // vectors.
  std::vector<std::string> fields;
};

// Built on the first call and kept for the rest of the run, so references and iterators into it
// stay valid. A fourth list file would need an entry here before records() could be asked for it.
const std::vector<ListForm> &listForms() {
  static const std::vector<ListForm> forms{
      {"Item.xml",
       "itemList",
       "item",
       {"ID", "desc", "weight", "price", "serving", "calories", "food",
        "sourceY", "sourceX"}},
      {"Building.xml",
       "buildingList",
       "building",
       {"ID", "location", "openDay", "openHour", "closeHour", "sectorY",
        "sectorX", "text"}},
      {"Recipe.xml",
       "recipeList",
       "recipe",
       {"note", "cookID", "cookG", "ing1ID", "ing1G", "ing2ID", "ing2G",
        "ing3ID", "ing3G", "ing4ID", "ing4G", "trigger"}}};
  return forms;
}

// Shares one parsed copy of the list files among the tests. The tests take lightweight xml_node
// handles from it and do not alter the documents, so they can run alone or in any order.
class ShippedLists : public ::testing::Test {
protected:
  // GoogleTest calls this once before the first test of the suite, which saves parsing the files
  // again for each test.
  static void SetUpTestSuite() {
    for (const ListForm &form : listForms()) {
      // The index operator creates an empty document inside the map, and load_file then fills it
      // there. It is held by reference because an xml_document cannot be copied.
      auto &doc = docs()[form.file];
      const pugi::xml_parse_result result =
          doc.load_file(assetPath(form.file).c_str());
      // A missing or malformed file ends the set-up here with the parser's own description, and
      // files later in the list are then not loaded.
      ASSERT_TRUE(result) << form.file << ": " << result.description()
                          << " (build the assets target first)";
    }
  }

  // Owns the parsed documents. An xml_node is only a pointer into its document, so the documents
  // must outlive the handles that records() and itemsByCode() give out; a function-local static
  // lasts until the program ends.
  static std::map<std::string, pugi::xml_document> &docs() {
    static std::map<std::string, pugi::xml_document> loaded;
    return loaded;
  }

  // Returns the records of one list in file order. Copying the handles into a vector is cheap and
  // lets tests use size() and front() on them.
  static std::vector<pugi::xml_node> records(const char *file) {
    // The result of find_if is dereferenced straight away, so file must be one of the names in
    // listForms(). The lambda compares through std::string to match the characters, as comparing
    // two char pointers would match addresses.
    const ListForm &form = *std::find_if(
        listForms().begin(), listForms().end(),
        [&](const ListForm &f) { return f.file == std::string(file); });
    std::vector<pugi::xml_node> out;
    for (const pugi::xml_node &node :
         docs()[file].document_element().children(form.record))
      out.push_back(node);
    return out;
  }

  // Indexes the items by code for lookups. With a repeated code, emplace keeps the first record
  // and ignores the later one, so duplicates have to be looked for in records() instead, as
  // ItemListHoldsEachCodeOnceInCodeOrder does.
  static std::map<long, pugi::xml_node> itemsByCode() {
    std::map<long, pugi::xml_node> byCode;
    for (const pugi::xml_node &item : records("Item.xml"))
      byCode.emplace(intField(item, "ID"), item);
    // The map is built anew on each call, so a test that looks up many items keeps the result in a
    // local variable.
    return byCode;
  }
};

// ---- Form of the three files
// -------------------------------------------------

TEST_F(ShippedLists, EveryRecordHasExactlyTheFieldsOfItsListInOrder) {
  // Walks the raw tree rather than using records(), which would silently pass over an element with
  // a wrong name.
  for (const ListForm &form : listForms()) {
    // document_element() is the first element of the document, so an XML declaration or a comment
    // ahead of the root does not matter.
    const pugi::xml_node root = docs()[form.file].document_element();
    EXPECT_STREQ(root.name(), form.root) << form.file;
    int count = 0;
    for (const pugi::xml_node &node : root.children()) {
      // Anything between records that is not an element, such as a comment, is not a record and
      // must not be counted.
      if (node.type() != pugi::node_element)
        continue;
      // Counted from 1 so that the number in a failure message matches the position in the file.
      ++count;
      EXPECT_STREQ(node.name(), form.record)
          << form.file << " record " << count;
      std::vector<std::string> names;
      // No filter on the node type here: loose text among the fields has an empty name, lands in
      // names and breaks the comparison below.
      for (const pugi::xml_node &field : node.children()) {
        names.emplace_back(field.name());
        // Values belong in the element text, where readInt and child_value look; a value written
        // as an attribute would go unread.
        EXPECT_TRUE(field.attributes().empty())
            << form.file << " record " << count;
      }
      // One comparison catches a missing, extra, repeated or misplaced field.
      EXPECT_EQ(names, form.fields) << form.file << " record " << count;
    }
    // Without this, a file with no records would pass, as the loop above would have nothing to
    // check.
    EXPECT_GT(count, 0) << form.file;
  }
}

// ---- Item list
// -----------------------------------------------------------------

// Every item code of the shared constants, plus the empty slot and the two
// marker codes.
const std::vector<int> &allItemCodes() {
  // Must stay in ascending order, because the file's codes are compared with it position by
  // position. The numbers need not be consecutive: ITEMOYSTERSOUP is 139 and the next entry,
  // ITEMCOFFEEPACKET, is 146. A new item needs its constant here and its record at the same place
  // in Item.xml.
  static const std::vector<int> codes{0,
                                      ITEMCASH,
                                      ITEMBANKACCOUNT,
                                      ITEMGAINWRIGHT,
                                      ITEMMUNCHYSTOCK,
                                      ITEMSFCSTOCK,
                                      ITEMMUTUALSTOCK,
                                      ITEMBANKSTOCK,
                                      ITEMGASSTOCK,
                                      ITEMAPPLEZSTOCK,
                                      ITEMCLOTHDEED,
                                      ITEMBARDEED,
                                      ITEMSUBURBDEED,
                                      ITEMBEACHDEED,
                                      ITEMTOWNDEED,
                                      ITEMSTALLDEED,
                                      ITEMSCOOTER,
                                      ITEMSMALLCAR,
                                      ITEMSEDANCAR,
                                      ITEMLUXURYCAR,
                                      ITEMGOLDNECK,
                                      ITEMGOLDBRACELET,
                                      ITEMGOLDRING,
                                      ITEMGOLDBAR,
                                      ITEMNEWSPAPER,
                                      ITEMMAGAZINE,
                                      ITEMALUSCRAP,
                                      ITEMGLASSSCRAP,
                                      ITEMFABRICSCRAP,
                                      ITEMMETALSCRAP,
                                      ITEMMARIJUANA,
                                      ITEMCOCAINE,
                                      ITEMHEROIN,
                                      ITEMMETH,
                                      ITEMFLOUR,
                                      ITEMRAMENPACKET,
                                      ITEMSPAGHETTIPACKET,
                                      ITEMMACARONIPACKET,
                                      ITEMRICEPACKET,
                                      ITEMSTICKYPACKET,
                                      ITEMBUTTER,
                                      ITEMYEAST,
                                      ITEMBAKING,
                                      ITEMMILK,
                                      ITEMBUTTERMILK,
                                      ITEMVEGETABLEOIL,
                                      ITEMPEANUTBUTTER,
                                      ITEMBOLOGNESESAUCE,
                                      ITEMCARBONARASAUCE,
                                      ITEMCHEESESLICE,
                                      ITEMKEBABMARINADE,
                                      ITEMSTEAKMARINADE,
                                      ITEMCHILLISAUCE,
                                      ITEMSOYSAUCE,
                                      ITEMSKEWER,
                                      ITEMRICEVINEGAR,
                                      ITEMNORISEAWEED,
                                      ITEMCOCONUTMILK,
                                      ITEMCHICKENEGG,
                                      ITEMWHOLECHICKEN,
                                      ITEMBONELESSCHICKEN,
                                      ITEMBONELESSBEEF,
                                      ITEMWHOLESALMON,
                                      ITEMSALMONFILLET,
                                      ITEMWHOLECATFISH,
                                      ITEMWHOLESARDINE,
                                      ITEMSARDINEFILLET,
                                      ITEMWHOLEMACKEREL,
                                      ITEMMACKERELFILLET,
                                      ITEMWHOLEEEL,
                                      ITEMEELFILLET,
                                      ITEMRAWPOTATO,
                                      ITEMRAWPOTATO2,
                                      ITEMRAWBANANA,
                                      ITEMPLANTAIN,
                                      ITEMGREENCOCONUT,
                                      ITEMRIPECOCONUT,
                                      ITEMORANGE,
                                      ITEMMANGO,
                                      ITEMRAWOYSTER,
                                      ITEMSANDWICHBREAD,
                                      ITEMBURGERBUN,
                                      ITEMPANCAKE,
                                      ITEMWAFFLE,
                                      ITEMCAKE,
                                      ITEMCRACKER,
                                      ITEMCOOKIES,
                                      ITEMBUTTERTOAST,
                                      ITEMPEANUTTOAST,
                                      ITEMSARDINESANDWICH,
                                      ITEMEGGSANDWICH,
                                      ITEMCOOKEDRAMEN,
                                      ITEMSPAGHETTIBOLOG,
                                      ITEMSPAGHETTICARBO,
                                      ITEMMACARONICHEESE,
                                      ITEMCOOKEDRICE,
                                      ITEMCOCONUTRICE,
                                      ITEMSUSHIRICE,
                                      ITEMEGGFRIEDRICE,
                                      ITEMCHICKENFRIEDRICE,
                                      ITEMBEEFFRIEDRICE,
                                      ITEMBOILEDEGG,
                                      ITEMFRIEDEGG,
                                      ITEMSCRAMBLEDEGG,
                                      ITEMOMELETTE,
                                      ITEMBOILEDCHICKEN,
                                      ITEMFRIEDCHICKEN,
                                      ITEMCHICKENBURGER,
                                      ITEMCHICKENBURGER2,
                                      ITEMCHICKENNUGGET,
                                      ITEMCHICKENKEBAB,
                                      ITEMBOILEDBEEF,
                                      ITEMBEEFSTEAK,
                                      ITEMBEEFBURGER,
                                      ITEMBEEFBURGER2,
                                      ITEMBEEFKEBAB,
                                      ITEMBOILEDSALMON,
                                      ITEMFRIEDSALMON,
                                      ITEMSALMONSASHIMI,
                                      ITEMSALMONMAKI,
                                      ITEMSALMONNIGIRI,
                                      ITEMBOILEDCATFISH,
                                      ITEMFRIEDCATFISH,
                                      ITEMBOILEDSARDINE,
                                      ITEMFRIEDSARDINE,
                                      ITEMSARDINENIGIRI,
                                      ITEMBOILEDMACKEREL,
                                      ITEMFRIEDMACKEREL,
                                      ITEMMACKERELMAKI,
                                      ITEMBOILEDEEL,
                                      ITEMFRIEDEEL,
                                      ITEMEELNIGIRI,
                                      ITEMBOILEDPOTATO,
                                      ITEMFRENCHFRIES,
                                      ITEMBANANAFRITTER,
                                      ITEMBOILEDPOTATO2,
                                      ITEMPOTATO2FRITTER,
                                      ITEMFRIEDSTICK,
                                      ITEMSARDINECAN,
                                      ITEMOYSTERSOUP,
                                      ITEMCOFFEEPACKET,
                                      ITEMTEAPACKET,
                                      ITEMSUGAR,
                                      ITEMBLACKCOFFEE,
                                      ITEMBLACKCOFFEESUGAR,
                                      ITEMCOFFEEMILK,
                                      ITEMTEASUGAR,
                                      ITEMTEASUGARMILK,
                                      ITEMBIGCOLA,
                                      ITEMBIGBLACKCOFFEE,
                                      ITEMCOFFEECAN,
                                      ITEMCOLACAN,
                                      ITEMENERGYCAN,
                                      ITEMCOCONUTJUICE,
                                      ITEMORANGEJUICE,
                                      ITEMMANGOJUICE,
                                      ITEMBEER,
                                      ITEMWHISKEY,
                                      ITEMRAWLINGZHI,
                                      ITEMRAWCRIMSON,
                                      ITEMLINGZHIPOWDER,
                                      ITEMCRIMSONPOWDER,
                                      ITEMLINGZHITEA,
                                      ITEMCRIMSONTEA,
                                      ITEMSOAP,
                                      ITEMBANDAGE,
                                      ITEMRAWBEETLE,
                                      ITEMGASOLINE,
                                      ITEMBAIT,
                                      ITEMUMBRELLA,
                                      ITEMFISHROD,
                                      ITEMPOT,
                                      ITEMBLENDER,
                                      ITEMGRINDER,
                                      ITEMIRONPIPE,
                                      ITEMFILLETKNIFE,
                                      ITEMDAGGER,
                                      ITEMCOMBATKNIFE,
                                      ITEMCLEAVERKNIFE,
                                      ITEMMACHETE,
                                      ITEMKATANA,
                                      ITEMPISTOL,
                                      ITEMSMG,
                                      ITEMSHOTGUN,
                                      ITEMRIFLE,
                                      ITEMPISTOLAMMO,
                                      ITEMSMGAMMO,
                                      ITEMSHOTGUNSHELL,
                                      ITEMRIFLEAMMO,
                                      ITEMPHONE,
                                      ITEMCAMERA,
                                      200,
                                      201};
  return codes;
}

// Compares the whole sequence, so a missing, extra, repeated or misplaced record fails, and the
// first differing position is shown.
TEST_F(ShippedLists, ItemListHoldsEachCodeOnceInCodeOrder) {
  std::vector<int> inFile;
  for (const pugi::xml_node &item : records("Item.xml"))
    inFile.push_back(static_cast<int>(intField(item, "ID")));
  // Code order keeps the first-hit scans honest: no code can hide behind a
  // duplicate.
  EXPECT_EQ(inFile, allItemCodes());
}

// Zero is allowed for the numbers here; the tests further down demand more of the groups that need
// it.
TEST_F(ShippedLists, EveryItemHasADescriptionAndNoNegativeFacts) {
  for (const auto &[code, item] : itemsByCode()) {
    // child_value also gives an empty string when desc is absent, so both cases fail.
    EXPECT_FALSE(std::string(item.child_value("desc")).empty()) << code;
    // These four are amounts. The food field is a class code instead and gets its own range check.
    for (const char *field : {"weight", "price", "serving", "calories"})
      EXPECT_GE(intField(item, field), 0) << code << " " << field;
  }
  // The map is a temporary that dies at the end of this statement, but the copied handle stays
  // good because it points into the shared document. at() throws if code 0 has no record, which
  // fails the test.
  const pugi::xml_node empty = itemsByCode().at(0);
  // Code 0 is the empty slot, so apart from its text it must carry no weight, price or other
  // amount.
  EXPECT_STREQ(empty.child_value("desc"), "Empty");
  for (const char *field : {"weight", "price", "serving", "calories", "food"})
    EXPECT_EQ(intField(empty, field), 0) << field;
}

// The classes a code must have, by its group in the shared constants.
struct ClassRange {
  // Both ends count as part of the group.
  int first, last; // item codes, inclusive
  // Lowest and highest value the food field may have in this group, again inclusive.
  int lowClass, highClass;
  // Printed on failure, to show which rule the item was held to.
  const char *group;
};

// The ranges follow one another without overlap, so a code has one possible match. ITEMWHISKEY,
// 163, closes the drinks and must have class 4 or 5; ITEMKATANA, 186, falls in the last range and
// must have 0 or 1.
TEST_F(ShippedLists, ConsumptionClassesFitWhatEachItemIs) {
  const std::vector<ClassRange> ranges{
      {0, ITEMMETH, 0, 1, "money, holdings, scrap and drugs"},
      {ITEMFLOUR, ITEMRAWOYSTER, 0, 1, "raw ingredients"},
      {ITEMSANDWICHBREAD, ITEMOYSTERSOUP, 2, 3, "prepared food"},
      {ITEMCOFFEEPACKET, ITEMSUGAR, 0, 1, "drink ingredients"},
      {ITEMBLACKCOFFEE, ITEMWHISKEY, 4, 5, "drinks"},
      {ITEMRAWLINGZHI, ITEMCRIMSONPOWDER, 0, 1, "forage and powders"},
      {ITEMLINGZHITEA, ITEMCRIMSONTEA, 4, 5, "herbal teas"},
      {ITEMSOAP, 201, 0, 1, "consumables, equipment and markers"}};
  // The pair is not unpacked in the loop head because lambdas could not capture structured
  // bindings before C++20.
  for (const auto &entry : itemsByCode()) {
    const auto code = entry.first;  // a copy: the lambda below captures it
    const auto &item = entry.second;
    const auto range =
        std::find_if(ranges.begin(), ranges.end(), [&](const ClassRange &r) {
          // A linear search is enough for a handful of ranges.
          return code >= r.first && code <= r.last;
        });
    // Has to stop the test, since range is dereferenced below and there is nothing to read at the
    // end iterator. It fires when a new code lies outside the listed ranges.
    ASSERT_NE(range, ranges.end()) << code;
    // Read once and reused, so an unreadable field is reported a single time.
    const long food = intField(item, "food");
    EXPECT_GE(food, range->lowClass) << code << " (" << range->group << ")";
    EXPECT_LE(food, range->highClass) << code << " (" << range->group << ")";
    // Eating adds the calories per serving: whatever can be eaten or drunk must
    // feed.
    if (food >= 2) {
      // Classes 2 to 5 are the prepared food and the drinks. Classes 0 and 1 are not held to this,
      // so a raw ingredient may have 0 calories.
      EXPECT_GT(intField(item, "calories"), 0) << code;
    }
  }
}

TEST_F(ShippedLists, WhatIsCountedInServingsHasAServing) {
  // The food and consumables lists, and ammunition, show grams / serving and
  // use one serving per bite, sip, wash, bandage, cast or shot.
  const std::vector<std::pair<int, int>> counted{
      {ITEMMARIJUANA, ITEMOYSTERSOUP},
      {ITEMCOFFEEPACKET, ITEMBAIT},
      {ITEMPISTOLAMMO, ITEMRIFLEAMMO}};
  // Kept in a local because the loop below goes over the items once per range.
  const auto items = itemsByCode();
  // Counts the items that were really tested, for the completeness check at the end.
  int checked = 0;
  for (const auto &[first, last] : counted)
    for (const auto &[code, item] : items)
      if (code >= first && code <= last) {
        // Dividing grams by a serving of 0 would have no meaning, so zero is refused here although
        // the general check lets it pass.
        EXPECT_GT(intField(item, "serving"), 0) << code;
        // The weight is the other half of the grams per serving reckoning and must be above zero
        // too.
        EXPECT_GT(intField(item, "weight"), 0) << code;
        ++checked;
      }
  // Proves that no code in the ranges lacks a record: ITEMCOFFEEPACKET to ITEMBAIT, 146 to 174,
  // must give 174 - 146 + 1 = 29 items. The final 4 is for the ammunition codes. A gap in the item
  // file would otherwise just shorten the loop unnoticed.
  EXPECT_EQ(checked, (ITEMOYSTERSOUP - ITEMMARIJUANA + 1) +
                         (ITEMBAIT - ITEMCOFFEEPACKET + 1) + 4);
}

// Covers the codes from the umbrella to the camera, weapons and ammunition included, but not the
// markers 200 and 201.
TEST_F(ShippedLists, EquipmentIsCountedInUnitsOfItsOwnWeight) {
  for (const auto &[code, item] : itemsByCode())
    if (code >= ITEMUMBRELLA && code <= ITEMCAMERA) {
      // A unit is one weight's worth of grams, so a weight of 0 would leave nothing to count by.
      EXPECT_GT(intField(item, "weight"), 0) << code;
    }
}

// One value in the item list that must not change by itself, because amounts fixed elsewhere were
// worked out from it.
struct FixedFact {
  int code;
  // Name of the item field to read, passed on to intField.
  const char *field;
  long value;
};

TEST_F(ShippedLists, FactsOtherRulesCountOnHold) {
  // The gold weights are grams per piece: 4 x 20 = 80, 5 x 4 = 20 and 8 x 100 = 800. If a necklace
  // weighed 25 g, a gift of 80 g would be 3.2 necklaces, so the gift has to change together with
  // the weight.
  const std::vector<FixedFact> facts{{ITEMCASH, "weight", 1},
                                     {ITEMBANKACCOUNT, "weight", 1},
                                     {ITEMBANKACCOUNT, "price", 100000},
                                     {ITEMMUNCHYSTOCK, "weight", 100},
                                     {ITEMSFCSTOCK, "weight", 100},
                                     {ITEMMUTUALSTOCK, "weight", 100},
                                     {ITEMBANKSTOCK, "weight", 100},
                                     {ITEMGASSTOCK, "weight", 100},
                                     {ITEMAPPLEZSTOCK, "weight", 100},
                                     // Gifts of four necklaces (80 g), five
                                     // rings (20 g) and eight bars (800 g).
                                     {ITEMGOLDNECK, "weight", 20},
                                     {ITEMGOLDRING, "weight", 4},
                                     {ITEMGOLDBAR, "weight", 100}};
  const auto items = itemsByCode();
  // items.at() throws for a code with no record, which fails the test instead of passing over the
  // fact.
  for (const FixedFact &fact : facts)
    EXPECT_EQ(intField(items.at(fact.code), fact.field), fact.value)
        << fact.code << " " << fact.field;
}

// Icons follow the position of a record, not its code: ITEMCOFFEEPACKET takes the cell right after
// ITEMOYSTERSOUP although the codes jump from 139 to 146.
TEST_F(ShippedLists, IconsSitOnTheItemSheetGridInRecordOrder) {
  // Pixels. 1008 / 72 = 14, so the sheet has 14 rows of 14 cells, room for 196 icons. A larger
  // list needs a larger sheet and a new kSheet.
  constexpr long kCell = 72, kSheet = 1008;
  // One before the first cell, so that the first record has to use cell 0.
  long previous = -1;
  std::set<std::pair<long, long>> cells;
  for (const pugi::xml_node &item : records("Item.xml")) {
    const long y = intField(item, "sourceY"), x = intField(item, "sourceX");
    const std::string id = item.child_value("ID");
    // Together with the next check this makes the division below exact, so no offset inside a cell
    // is lost.
    EXPECT_EQ(y % kCell, 0) << id;
    EXPECT_EQ(x % kCell, 0) << id;
    // The whole cell must lie on the sheet, which makes 1008 - 72 = 936 the largest valid corner.
    EXPECT_TRUE(y >= 0 && y + kCell <= kSheet) << id;
    EXPECT_TRUE(x >= 0 && x + kCell <= kSheet) << id;
    // emplace reports false in second when the same corner was already taken by an earlier record.
    EXPECT_TRUE(cells.emplace(y, x).second) << id << " shares its icon";
    // Numbers the cells row by row from the top left: y = 72 and x = 144 give 1 * 14 + 2 = 16.
    const long cell = (y / kCell) * (kSheet / kCell) + x / kCell;
    EXPECT_EQ(cell, previous + 1) << id << " is not in the next cell";
    // Goes on from the cell that was found, not the one expected, so one wrong step does not make
    // all later records fail as well.
    previous = cell;
  }
  // The top left cell must be in use; it belongs to the first record, the empty slot.
  EXPECT_EQ(cells.count({0, 0}), 1U);
}

// ---- Building list
// -------------------------------------------------------------

struct BuildingCode {
  // The constant's spelling, which is what Building.xml stores as the ID.
  const char *name;
  int code;
};

// Links the names in the file to the numbers in the code. SV_B(BBEACHRESORT) turns into
// {"BBEACHRESORT", 1001}, so name and number cannot disagree. A new building has to be added here,
// or its record makes the count of names wrong.
const std::vector<BuildingCode> &allBuildings() {
  static const std::vector<BuildingCode> codes{
#define SV_B(n) {#n, n}
      SV_B(BBEACHRESORT), SV_B(BHOTEL),          SV_B(BFASTFOODSTAR),
      SV_B(BBOUTIQUE),    SV_B(BSHOESHOP),       SV_B(BCLOTHSHOP),
      SV_B(BJEWELLERY),   SV_B(BCOSMETIC),       SV_B(BBISTRO),
      SV_B(BCINEMA),      SV_B(BTHEATRE),        SV_B(BHYPERMARKET),
      SV_B(BGASSTATION),  SV_B(BBUSSTAR),        SV_B(BFLATOLDA),
      SV_B(BFLATOLDB),    SV_B(BFASTFOODOLD),    SV_B(BCAKESHOP),
      SV_B(BDINER),       SV_B(B24HOURSHOP),     SV_B(BBARBERSHOP),
      SV_B(BPAWNSHOP),    SV_B(BCARSHOP),        SV_B(BMOTORSHOP),
      SV_B(BWORKSHOP),    SV_B(BBUSOLD),         SV_B(BCHURCH),
      SV_B(BCEMETERY),    SV_B(BASYLUM),         SV_B(BLIGHTHOUSE),
      SV_B(BFLATCOVE),    SV_B(BSUBURBHOUSE),    SV_B(BBEACHHOUSE),
      SV_B(BBUSSUBURB),   SV_B(BDANCECLUB),      SV_B(BBAR),
      SV_B(BSPA),         SV_B(BYOGACLUB),       SV_B(BGYMCLUB),
      SV_B(BMARTIALCLUB), SV_B(BCLINIC),         SV_B(BPHARMACY),
      SV_B(BHIGHSCHOOL),  SV_B(BBUSINESSSCHOOL), SV_B(BLAWSCHOOL),
      SV_B(BARTSCHOOL),   SV_B(BTECHSCHOOL),     SV_B(BFASTFOODPARK),
      SV_B(BBOOKSHOP),    SV_B(BINTERNETCAFE),   SV_B(BCOMPUTERSHOP),
      SV_B(BAPARTMENT),   SV_B(BBUSPARK),        SV_B(BCAMPSITE),
      SV_B(BTOWNHOUSEA),  SV_B(BTOWNHOUSEB),     SV_B(BCONDOMINIUM),
      SV_B(BBUSDOWNTOWN), SV_B(BADAGENCY),       SV_B(BLAWFIRM),
      SV_B(BNEWSPAPER),   SV_B(BMODELAGENCY),    SV_B(BFASHIONFIRM),
      SV_B(BBANK),        SV_B(BMUTUALFIRM),     SV_B(BFASTFOODMETRO),
      SV_B(BSUSHI),       SV_B(BCITYHALL),       SV_B(BLIBRARY),
      SV_B(BBUSMETRO),    SV_B(BHOSPITAL),       SV_B(BPOLICE),
      SV_B(BPORT),        SV_B(BFERRY),          SV_B(UMUSEUM),
      SV_B(BBAKERY)
#undef SV_B
  };
  return codes;
}

// The district a building code stands in: the codes run district by district.
std::string districtOf(int code) {
  // UMUSEUM, 1075, and BBAKERY, 1076, are numbered after the last port building but stand in other
  // districts, so they have to be settled before the ranges are tried.
  if (code == UMUSEUM)
    return "SVMETRO";
  if (code == BBAKERY)
    return "SVOLD";
  // Each entry holds the highest code of a district, in ascending order. That order matters,
  // because the first entry whose limit is not below the code wins.
  const std::vector<std::pair<int, const char *>> lastOfDistrict{
      {BBUSSTAR, "SVSTAR"},
      {BBUSOLD, "SVOLD"},
      {BFLATCOVE, "SVCOVE"},
      {BBUSSUBURB, "SVSUBURB"},
      {BBUSPARK, "SVPARK"},
      {BCAMPSITE, "SVFOREST"},
      {BBUSDOWNTOWN, "SVDOWNTOWN"},
      {BBUSMETRO, "SVMETRO"},
      {BFERRY, "SVPORT"}};
  // BFLATOLDA, 1015, is above BBUSSTAR, 1014, so the first entry is passed over and the second
  // gives SVOLD.
  for (const auto &[last, name] : lastOfDistrict)
    if (code <= last)
      return name;
  // Reached by codes above BFERRY that have no branch of their own. The empty name matches no
  // filled-in location, so a newly added building fails the test until its district is given here.
  return "";
}

TEST_F(ShippedLists, EveryBuildingCodeHasOneRecordInItsDistrict) {
  // Number of records for a name, which reveals duplicates that byID would hide by keeping the
  // first record.
  std::map<std::string, int> seen;
  std::map<std::string, pugi::xml_node> byID;
  for (const pugi::xml_node &building : records("Building.xml")) {
    ++seen[building.child_value("ID")];
    byID.emplace(building.child_value("ID"), building);
  }
  // Must come before the loop below, since seen[b.name] adds an entry for a name that is absent
  // and would change the size. Equal sizes and one record per known name together mean the file
  // and the code list hold the same buildings.
  EXPECT_EQ(seen.size(), allBuildings().size())
      << "records of names that are no building code";
  for (const BuildingCode &b : allBuildings()) {
    EXPECT_EQ(seen[b.name], 1) << b.name;
    // A missing record was already reported on the line above; going on would make at() throw and
    // leave the remaining buildings unchecked.
    if (!byID.count(b.name))
      continue;
    const pugi::xml_node record = byID.at(b.name);
    // The file stores the district as the name of its constant, so text is compared with text.
    EXPECT_EQ(record.child_value("location"), districtOf(b.code)) << b.name;
    EXPECT_FALSE(std::string(record.child_value("text")).empty()) << b.name;
  }
}

TEST_F(ShippedLists, BuildingHoursAndDoorsAreValuesTheGameUnderstands) {
  // The file holds the constants' names, not their numbers, so a plain 1 or 2 in openDay fails.
  const std::set<std::string> days{"OPENEVERYDAY", "OPENWEEKDAY"};
  // The hours in use, listed one by one so that a mistyped hour such as 26 is caught. A building
  // with a new opening or closing hour needs that hour added here.
  const std::set<long> openHours{0, 6, 8, 9, 10, 16, 20},
      closeHours{16, 18, 22, 24};
  for (const pugi::xml_node &building : records("Building.xml")) {
    const std::string id = building.child_value("ID");
    EXPECT_EQ(days.count(building.child_value("openDay")), 1U) << id;
    const long open = intField(building, "openHour"),
               close = intField(building, "closeHour");
    EXPECT_EQ(openHours.count(open), 1U) << id << " opens at " << open;
    EXPECT_EQ(closeHours.count(close), 1U) << id << " closes at " << close;
    // Opening hours do not run over midnight: 24 is the end of the day, and a building open all
    // day has 0 and 24.
    EXPECT_LT(open, close) << id;
    // Sector position on the map, counted in tiles from 0. With the grid constants at 30 and 60,
    // rows run from 0 to 29 and columns from 0 to 59.
    const long row = intField(building, "sectorY"),
               column = intField(building, "sectorX");
    EXPECT_TRUE(row >= 0 && row < TOTALTILEROW) << id;
    EXPECT_TRUE(column >= 0 && column < TOTALTILECOL) << id;
  }
}

// Hours and display text of a building that must stay as they are; changing one on purpose means
// changing the list file and the table together.
struct KnownHours {
  const char *id;
  long open, close;
  const char *text;
};

TEST_F(ShippedLists, PublishedHoursAndNamesAreKept) {
  const std::vector<KnownHours> known{
      {"BBEACHRESORT", 0, 24, "Resort (Inaccessible)"},
      {"BFASTFOODSTAR", 0, 24, "Star Hill SFC Restaurant"},
      {"BBOUTIQUE", 10, 22, "Boutique"},
      {"BBISTRO", 6, 24, "Coffee Bistro"},
      {"BTHEATRE", 20, 24, "Art Theatre"},
      {"BHYPERMARKET", 8, 24, "Hypermarket"},
      {"BGASSTATION", 6, 24, "Gas Station"},
      {"BFLATOLDA", 8, 24, "Old District Flat Block A"},
      {"BFLATOLDB", 8, 24, "Old District Flat Block B"}};
  std::map<std::string, pugi::xml_node> byID;
  for (const pugi::xml_node &building : records("Building.xml"))
    byID.emplace(building.child_value("ID"), building);
  for (const KnownHours &k : known) {
    // Stops the test with the building's name before at() could throw a less helpful exception.
    ASSERT_EQ(byID.count(k.id), 1U) << k.id;
    const pugi::xml_node record = byID.at(k.id);
    EXPECT_EQ(intField(record, "openHour"), k.open) << k.id;
    EXPECT_EQ(intField(record, "closeHour"), k.close) << k.id;
    // The text is compared exactly, including capitals and brackets.
    EXPECT_STREQ(record.child_value("text"), k.text);
    // The same for all entries in the table, so it is not a member of KnownHours.
    EXPECT_STREQ(record.child_value("openDay"), "OPENEVERYDAY") << k.id;
  }
}

// A stretch of time that a player spends in a building, to be held against the opening hours in
// the list.
struct TimedVisit {
  // Building code; the test turns it into the name used in the file through allBuildings().
  int building;
  // Whole hours of one day, with from before to. The runway show's length is kept in minutes and
  // divided by 60; integer division drops any part of an hour.
  int from, to; // hours the player must be able to spend inside
  const char *what;
};

// Take the shift at BBISTRO from 19 to 23: the doors open at 6 and close at 24, so it fits. As 22
// is the closing hour next below 24 that the list may use, a visit lasting until 23 forces a
// closing hour of 24.
TEST_F(ShippedLists, ShiftsClassesAndShowsFitInsideTheHours) {
  // A building that closes puts the player out at its door, so what runs
  // there on the clock has to end before it does.
  const std::vector<TimedVisit> visits{
      {BFASTFOODSTAR, 4, 8, "part-time shift"},
      {BFASTFOODOLD, 0, 4, "part-time shift"},
      {BFASTFOODPARK, 16, 20, "part-time shift"},
      {BFASTFOODMETRO, 12, 16, "part-time shift"},
      {BBISTRO, 19, 23, "part-time shift"},
      {BDINER, 19, 23, "part-time shift"},
      {BSUSHI, 19, 23, "part-time shift"},
      {BBUSINESSSCHOOL, 8, 23, "classes"},
      {BLAWSCHOOL, 8, 23, "classes"},
      {BARTSCHOOL, 8, 23, "classes"},
      {BTECHSCHOOL, 8, 23, "classes"},
      {BADAGENCY, WORKCLIENTMEETINGSTART, 17, "work day"},
      {BLAWFIRM, WORKRESEARCHCASESTART, 17, "work day"},
      {BFASHIONFIRM, WORKDESIGNCLOTHSTART, 17, "work day"},
      {BMODELAGENCY, WORKRUNAWAYSHOWSTART,
       WORKRUNAWAYSHOWSTART + WORKRUNAWAYSHOWMAX / 60, "runway show"},
      {BCITYHALL, 9, 18, "visa desk"}};
  std::map<std::string, pugi::xml_node> byID;
  for (const pugi::xml_node &building : records("Building.xml"))
    byID.emplace(building.child_value("ID"), building);
  for (const TimedVisit &visit : visits) {
    // The visits hold numbers while the records are keyed by name, so the name is looked up first.
    const auto name = std::find_if(
        allBuildings().begin(), allBuildings().end(),
        [&](const BuildingCode &b) { return b.code == visit.building; });
    // Guards the dereference of name in the lines that follow.
    ASSERT_NE(name, allBuildings().end());
    ASSERT_EQ(byID.count(name->name), 1U) << name->name;
    const pugi::xml_node record = byID.at(name->name);
    // Opening exactly at the start, or closing exactly at the end, is still enough.
    EXPECT_LE(intField(record, "openHour"), visit.from)
        << name->name << " " << visit.what;
    EXPECT_GE(intField(record, "closeHour"), visit.to)
        << name->name << " " << visit.what;
  }
}

// ---- Recipe list
// ---------------------------------------------------------------

bool isTool(long code) {
  // These are the utensils a recipe may list as an ingredient. They are spared the serving check
  // below because they are not taken from the food list; a new utensil used in recipes has to be
  // added here, or its serving must be above zero.
  return code == ITEMPOT || code == ITEMBLENDER || code == ITEMGRINDER ||
         code == ITEMFILLETKNIFE || code == ITEMMACHETE;
}

// Checks the references between the two lists. Most checks do not stop the test, so lookups with
// items.at() are guarded by count() to let the remaining recipes be examined.
TEST_F(ShippedLists, RecipesUseItemsOfTheItemListInWholeGrams) {
  const auto items = itemsByCode();
  const auto recipes = records("Recipe.xml");
  // Every recipe must fit in the player's list of known dishes.
  EXPECT_LE(recipes.size(), 75U);
  // Dishes met so far, to find a second recipe for the same one.
  std::set<long> dishes;
  for (const pugi::xml_node &recipe : recipes) {
    const std::string note = recipe.child_value("note");
    EXPECT_FALSE(note.empty());
    const long dish = intField(recipe, "cookID");
    EXPECT_EQ(items.count(dish), 1U) << note;
    // Leaves out the empty slot 0 and the marker codes 200 and 201, which are in the item list but
    // cannot be cooked.
    EXPECT_TRUE(dish > 0 && dish < 200) << note;
    // The learning line names every recipe of the dish, so one recipe each.
    EXPECT_TRUE(dishes.insert(dish).second) << note << " is listed twice";
    // Grams that one cooking yields; a recipe that gives nothing is refused.
    EXPECT_GT(intField(recipe, "cookG"), 0) << note;
    if (items.count(dish)) {
      // The finished dish is eaten by the serving, so a serving of 0 would make it useless.
      EXPECT_GT(intField(items.at(dish), "serving"), 0) << note;
    }
    for (int n = 1; n <= 4; ++n) {
      // Builds the field names of the slot, for example "ing3ID" and "ing3G" for n = 3.
      const std::string id = "ing" + std::to_string(n) + "ID",
                        grams = "ing" + std::to_string(n) + "G";
      const long ingredient = intField(recipe, id.c_str()),
                 amount = intField(recipe, grams.c_str());
      if (n <= 2) {
        // The first two slots must be filled, so even a plain dish lists two things, such as a
        // food and a utensil. Slots 3 and 4 may be left at 0.
        EXPECT_NE(ingredient, 0) << note << " " << id;
      }
      if (ingredient == 0) {
        // An unused slot must have no grams either; an amount without an ingredient points to a
        // forgotten code.
        EXPECT_EQ(amount, 0) << note << " " << grams;
        // The checks below would fail for code 0, which is the empty slot and not an ingredient.
        continue;
      }
      EXPECT_EQ(items.count(ingredient), 1U)
          << note << " " << id << " " << ingredient;
      // Holds for utensils as well, so a pot also needs an amount above zero.
      EXPECT_GT(amount, 0) << note << " " << grams;
      // A dish that needed itself could not be made for the first time.
      EXPECT_NE(ingredient, dish) << note;
      // A food ingredient is taken from the food list, which counts it in
      // servings.
      if (!isTool(ingredient) && items.count(ingredient)) {
        // count() is asked before at() because an unknown ingredient was already reported above
        // and must not end the test.
        EXPECT_GT(intField(items.at(ingredient), "serving"), 0) << note;
      }
    }
  }
}

// Checks in one direction: the dishes named here must have a recipe, while a recipe for some other
// dish is allowed. When the game starts to teach another dish, add it to the matching list.
TEST_F(ShippedLists, RecipeBookHoldsTheStartingAndTheLearntDishes) {
  // Dishes known from the start of a new game. The last check of this test relies on this list
  // too.
  const std::vector<int> starting{
      ITEMBUTTERTOAST,      ITEMPEANUTTOAST,    ITEMCOOKEDRAMEN,
      ITEMCOOKEDRICE,       ITEMBOILEDEGG,      ITEMFRIEDEGG,
      ITEMSCRAMBLEDEGG,     ITEMOMELETTE,       ITEMBOILEDCHICKEN,
      ITEMBOILEDBEEF,       ITEMBOILEDSALMON,   ITEMBOILEDCATFISH,
      ITEMBOILEDSARDINE,    ITEMBOILEDMACKEREL, ITEMBOILEDEEL,
      ITEMBOILEDPOTATO,     ITEMBOILEDPOTATO2,  ITEMBLACKCOFFEE,
      ITEMBLACKCOFFEESUGAR, ITEMCOFFEEMILK,     ITEMTEASUGAR,
      ITEMTEASUGARMILK};
  const std::vector<int> learnt{
      // part-time shifts
      ITEMFRIEDCHICKEN, ITEMCHICKENBURGER, ITEMBEEFBURGER, ITEMFRENCHFRIES,
      ITEMSANDWICHBREAD, ITEMBURGERBUN, ITEMPANCAKE, ITEMWAFFLE,
      ITEMSARDINESANDWICH, ITEMEGGSANDWICH, ITEMBONELESSCHICKEN,
      ITEMSPAGHETTIBOLOG, ITEMSPAGHETTICARBO, ITEMMACARONICHEESE,
      ITEMEGGFRIEDRICE, ITEMCHICKENFRIEDRICE, ITEMBEEFFRIEDRICE, ITEMSUSHIRICE,
      ITEMSALMONFILLET, ITEMSARDINEFILLET, ITEMMACKERELFILLET, ITEMEELFILLET,
      ITEMSALMONSASHIMI, ITEMSALMONMAKI, ITEMSALMONNIGIRI, ITEMSARDINENIGIRI,
      ITEMMACKERELMAKI, ITEMEELNIGIRI, ITEMCHICKENKEBAB, ITEMBEEFKEBAB,
      ITEMBEEFSTEAK, ITEMCHICKENBURGER2, ITEMBEEFBURGER2,
      // baking and herb lessons
      ITEMCOOKIES, ITEMCAKE, ITEMOYSTERSOUP, ITEMLINGZHIPOWDER,
      ITEMCRIMSONPOWDER};
  // Kept in file order, since the last check depends on which record comes first.
  const auto recipes = records("Recipe.xml");
  std::set<long> dishes;
  for (const pugi::xml_node &recipe : recipes)
    dishes.insert(intField(recipe, "cookID"));
  // Going dish by dish names each missing recipe in the output, which a single comparison of sets
  // would not do as clearly.
  for (int dish : starting)
    EXPECT_EQ(dishes.count(dish), 1U) << "starting dish " << dish;
  for (int dish : learnt)
    EXPECT_EQ(dishes.count(dish), 1U) << "learnt dish " << dish;
  // The book opens on the first record whose dish is known: a new game knows
  // it.
  ASSERT_FALSE(recipes.empty());
  // Calling front() is allowed here because the ASSERT above has ruled out an empty list. When
  // reordering Recipe.xml, keep a starting dish on top.
  EXPECT_NE(std::find(starting.begin(), starting.end(),
                      intField(recipes.front(), "cookID")),
            starting.end());
}

} // namespace
} // namespace sv
