#pragma once
// Test helpers: any record field as a list of plain numbers, so that fields of
// every kind can be written, read and compared alike.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "character/RecordFields.h"

namespace sv::test {

using Values = std::vector<std::int64_t>;

// A member read directly, without the table.
template <class T>
Values valuesOfMember(const T& member) {
  if constexpr (std::is_arithmetic_v<T>) {
    return Values{static_cast<std::int64_t>(member)};
  } else {
    return Values(member.begin(), member.end());  // string, array or vector
  }
}

template <class T>
void setMember(T& member, const Values& values) {
  if constexpr (std::is_arithmetic_v<T>) {
    ASSERT_EQ(values.size(), 1u);
    member = static_cast<T>(values[0]);
  } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<std::int32_t>>) {
    member.assign(values.begin(), values.end());
  } else {
    ASSERT_EQ(values.size(), member.size());
    for (std::size_t i = 0; i < member.size(); ++i) member[i] = static_cast<typename T::value_type>(values[i]);
  }
}

// A field read through the table.
inline Values valuesOf(ConstFieldRef ref) {
  return std::visit(
      [](const auto& r) -> Values {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_pointer_v<R>) {
          return valuesOfMember(*r);
        } else {
          return Values(r.begin(), r.end());
        }
      },
      ref);
}

// A field written through the table. A fixed array keeps its length, so the
// values must fill it exactly.
inline void store(FieldRef ref, const Values& values) {
  std::visit(
      [&](const auto& r) {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_pointer_v<R>) {
          setMember(*r, values);
        } else {
          ASSERT_EQ(values.size(), r.size());
          for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<typename R::value_type>(values[i]);
        }
      },
      ref);
}

// A value for the field that differs from every other field's and from the
// default, and that needs the field's full width (money beyond 32 bits, a list
// longer than it starts).
template <class Record>
Values patternFor(const FieldInfo<Record>& field, std::int64_t seed) {
  switch (field.kind) {
    case FieldKind::Int:
      return {seed * 7 + 1};
    case FieldKind::Int64:
      return {5'000'000'000 + seed};
    case FieldKind::Bool:
      return {1};
    case FieldKind::String:
      return Values(field.name.begin(), field.name.end());
    case FieldKind::IntArray:
    case FieldKind::Int64Array: {
      const std::int64_t base = field.kind == FieldKind::Int64Array ? 3'000'000'000 : 0;
      Values values(field.length);
      for (std::size_t i = 0; i < values.size(); ++i) values[i] = base + seed * 1000 + static_cast<std::int64_t>(i) + 1;
      return values;
    }
    case FieldKind::IntList:
      return {seed,     seed + 1, seed + 2, seed + 3, seed + 4,  seed + 5,
              seed + 6, seed + 7, seed + 8, seed + 9, seed + 10, seed + 11};
  }
  return {};
}

}  // namespace sv::test
