#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "character/Item.h"
#include "character/Player.h"
#include "character/TaxiPath.h"

namespace sv {

// What a record field holds; it decides how a save slot stores the value.
enum class FieldKind {
  Int,    // std::int32_t
  Int64,  // std::int64_t (money)
  Bool,
  String,
  IntArray,    // fixed-length std::array of std::int32_t
  Int64Array,  // fixed-length std::array of std::int64_t (money)
  IntList,     // std::vector<std::int32_t> that may grow
};

// Typed access to one field of one record. Single values and growable lists
// come as a pointer; fixed arrays as a span, so a loader can change the
// elements but never the length. The alternatives are in FieldKind's order,
// so ref(record).index() is the field's kind.
using FieldRef = std::variant<std::int32_t*, std::int64_t*, bool*, std::string*, std::span<std::int32_t>,
                              std::span<std::int64_t>, std::vector<std::int32_t>*>;
using ConstFieldRef =
    std::variant<const std::int32_t*, const std::int64_t*, const bool*, const std::string*,
                 std::span<const std::int32_t>, std::span<const std::int64_t>, const std::vector<std::int32_t>*>;

template <class Record>
struct FieldInfo {
  std::string_view name;  // the key in a save slot, spelled exactly as the member
  FieldKind kind;
  std::size_t length;  // 1 for a single value, the element count of a fixed array, 0 for a list
  FieldRef (*ref)(Record&);
  ConstFieldRef (*cref)(const Record&);
};

// Every field of each record exactly once, in declaration order. Saving and
// loading walk these by name, so they hold all 148 Player and 43 Item fields.
std::span<const FieldInfo<Player>> playerFields();
std::span<const FieldInfo<Item>> itemFields();
std::span<const FieldInfo<TaxiPath>> taxiPathFields();

// The field called `name`, or nullptr when the record has none.
template <class Record>
const FieldInfo<Record>* findField(std::span<const FieldInfo<Record>> fields, std::string_view name) {
  for (const FieldInfo<Record>& field : fields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

}  // namespace sv
