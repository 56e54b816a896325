#pragma once
// Reading the records of the item list (xml/Item.xml), shared by the item
// lookups and the asset-gain slide.
#include <cstdint>

#include <pugixml.hpp>

namespace sv {

// The text of the record's element read as a number and truncated toward zero.
// Text that is not a number, or is too large to be an amount, gives 0.
std::int64_t itemField(const pugi::xml_node& record, const char* field);

// Scans the first `total` item records from the first one for `itemCode`,
// counting in `q` the way the game's scans do: after a hit q is total + 1,
// after a miss total. Returns the first record with the code, or an empty node.
pugi::xml_node findItemRecord(const pugi::xml_document* list, int total, int itemCode, int& q);

}  // namespace sv
