#pragma once
// Games with a value of their own in every record field, and second games on
// the same data folder, which read the slots from disk as a new run would.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "../character/FieldValues.h"
#include "../engine/GameFixture.h"
#include "character/RecordFields.h"
#include "engine/SVGainwright.h"
#include "lifecycle/SavedRanges.h"
#include "platform/core/Clock.h"
#include "platform/sound/Sound.h"
#include "platform/store/LocalStore.h"

namespace sv::saved_game_test {

using test::Values;
using test::valuesOf;

// Field `index` of a record filled for game `base`: no two fields alike, and
// money beyond 32 bits.
template <class Record>
Values patternOf(const FieldInfo<Record>& field, std::size_t index, std::int64_t base) {
  const auto at = static_cast<std::int64_t>(index);
  switch (field.kind) {
    case FieldKind::Int:
      return {base * 10000 + at * 7 + 1};
    case FieldKind::Int64:
      return {5'000'000'000 + base * 10000 + at};
    case FieldKind::Bool:
      return {base % 2};
    case FieldKind::String: {
      const std::string text = "Name" + std::to_string(base) + " \xC3\xA9";
      return Values(text.begin(), text.end());
    }
    case FieldKind::IntArray:
    case FieldKind::Int64Array: {
      Values values(field.length);
      const std::int64_t wide = field.kind == FieldKind::Int64Array ? 3'000'000'000 : 0;
      for (std::size_t e = 0; e < values.size(); ++e)
        values[e] = wide + base * 10000 + at * 100 + static_cast<std::int64_t>(e) + 1;
      return values;
    }
    case FieldKind::IntList:
      return {base, base + 1, base + 2};
  }
  return {};
}

// A pattern folded into the bounds a loaded field keeps, above their low end
// so that no list element reads as unset.
template <class Record>
Values boundedPatternOf(const FieldInfo<Record>& field, std::size_t index, std::int64_t base) {
  Values values = patternOf(field, index, base);
  if (field.kind == FieldKind::Bool || field.kind == FieldKind::String) return values;
  const auto [low, high] = saved_ranges::boundsOf(field.name, field.kind);
  bool inside = true;
  for (const std::int64_t v : values) inside = inside && v > low && v <= high;
  if (inside) return values;
  const auto at = static_cast<std::int64_t>(index);
  for (std::size_t e = 0; e < values.size(); ++e) {
    const std::int64_t step = at * 7 + static_cast<std::int64_t>(e) * 3 + base;
    values[e] = high - low < 2 ? low + step % (high - low + 1) : low + 1 + step % (high - low);
  }
  return values;
}

// Every field of both records set for game `base` (1 or 2) within the bounds
// a load keeps, then the places and codes of a game that can be played.
inline void fillGame(Player& p, Item& it, std::int64_t base) {
  std::size_t index = 0;
  for (const auto& field : playerFields()) test::store(field.ref(p), boundedPatternOf(field, index++, base));
  for (const auto& field : itemFields()) test::store(field.ref(it), boundedPatternOf(field, index++, base));
  const int b = static_cast<int>(base);
  p.building = b == 1 ? SVOLD : SVCOVE;
  p.previousBuilding = b == 1 ? BBANK : BHOSPITAL;
  p.tileY = 10 + b;
  p.tileX = 40 + b;
  p.hour = 18 + b;
  p.minute = 40 + b;
  p.day = 5 + b;
  p.month = 9 + b;
  p.character = 4 + b;
  p.cloth = 2 + b;
  p.home = b == 1 ? BAPARTMENT : BFLATCOVE;
  p.vehicleUsed = b == 1 ? TRANSSMALLCAR : TRANSSEDANCAR;
}

// Every field of the two records of a, compared with b's by name.
inline void expectSameGame(const Player& a, const Item& ai, const Player& b, const Item& bi,
                           std::string_view except = {}) {
  for (const auto& field : playerFields()) {
    if (field.name != except) {
      EXPECT_EQ(valuesOf(field.cref(a)), valuesOf(field.cref(b))) << "Player." << field.name;
    }
  }
  for (const auto& field : itemFields()) {
    if (field.name != except) {
      EXPECT_EQ(valuesOf(field.cref(ai)), valuesOf(field.cref(bi))) << "Item." << field.name;
    }
  }
}

// Another run of the game on the same data folder: it opens the stores anew.
struct SecondGame {
  explicit SecondGame(const std::string& dataDir) {
    RuntimeOptions options;
    options.assetsDir = SOLVANE_ASSETS;
    options.dataDir = dataDir;
    options.seeded = true;
    options.seed = 11;
    runtime = std::make_unique<Runtime>(clock, std::make_unique<HeadlessSound>(options.assetsDir + "/sounds"), options);
    game = std::make_shared<SVGainwright>(*runtime);
    if (!game->myPlayer) game->myPlayer = std::make_shared<Player>();
    if (!game->myItem) game->myItem = std::make_shared<Item>();
  }
  SVGainwright& operator*() { return *game; }
  SVGainwright* operator->() { return game.get(); }

  ManualClock clock;
  std::unique_ptr<Runtime> runtime;
  std::shared_ptr<SVGainwright> game;  // last, so it goes before its runtime
};

class SavedGameTest : public testing_support::GameFixture {
 protected:
  SavedGameTest() : GameFixture(7) {}

  std::string dataDir() const { return (dir_ / "data").string(); }
  std::string storesDir() const { return (dir_ / "data" / "stores").string(); }

  // Game `base` saved into `slot` by the fixture's game.
  void saveGame(int slot, std::int64_t base) {
    fillGame(*game_->myPlayer, *game_->myItem, base);
    game_->currentSaveSlot = slot;
    game_->saveGameNow();
    ASSERT_FALSE(game_->lastSaveFailed);
  }
};

}  // namespace sv::saved_game_test
