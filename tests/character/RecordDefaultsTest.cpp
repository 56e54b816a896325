#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "FieldValues.h"
#include "character/RecordFields.h"
#include "engine/SharedConstants.h"

namespace sv {
namespace {

using test::Values;
using test::valuesOf;

// A record made before any game is zero, false and empty everywhere; a
// growable list starts with `listLength` zeros.
template <class Record>
void expectAllClear(std::span<const FieldInfo<Record>> fields, std::size_t listLength) {
  const Record record;
  for (const FieldInfo<Record>& field : fields) {
    SCOPED_TRACE(std::string(field.name));
    Values expected;
    switch (field.kind) {
      case FieldKind::String:
        break;
      case FieldKind::IntList:
        expected.assign(listLength, 0);
        break;
      default:
        expected.assign(field.length, 0);
        break;
    }
    EXPECT_EQ(valuesOf(field.cref(record)), expected);
  }
}

TEST(RecordDefaults, NewPlayerIsClear) { expectAllClear(playerFields(), 0); }
TEST(RecordDefaults, NewItemIsClear) { expectAllClear(itemFields(), 0); }
TEST(RecordDefaults, NewTaxiPathHoldsTenZeroSteps) { expectAllClear(taxiPathFields(), 10); }

// The per-character and document arrays are indexed by code - 1.
TEST(RecordSlots, EveryStoryCharacterAndDocumentHasItsSlot) {
  const Player player;
  EXPECT_EQ(NPCSARAH - 1, 0);
  EXPECT_LT(static_cast<std::size_t>(NPCSAMUEL - 1), player.NPCID.size());
  EXPECT_LT(static_cast<std::size_t>(DOCMAFIA2 - 1), player.documentID.size());
}

}  // namespace
}  // namespace sv
