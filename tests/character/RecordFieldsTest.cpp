/*
 * Holds the field tables of Player, Item and TaxiPath against three separate witnesses: a
 * hand-written list of names, kinds and lengths, the memory layout of the records, and members
 * reached directly in C++. The table tests check what the entries say and where they point. The
 * access tests then send values through a table entry and read them from the member, and the
 * reverse, and at last copy whole records by name. Values of every kind travel as lists of plain
 * numbers, so one template serves all three records. Each test builds its own records, so the
 * tests may run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "FieldValues.h"
#include "character/RecordFields.h"

namespace sv {
namespace {

using test::patternFor;
using test::store;
using test::Values;
using test::valuesOf;

// What the save format expects of one field: its name, kind and length.
struct Expected {
  std::string_view name;
  FieldKind kind;
  // Elements in a fixed array, 1 for a single value or a string, 0 for a growable list, whose size
  // lives in the vector and not in the table.
  std::size_t length;
};

constexpr Expected num(std::string_view name) { return {name, FieldKind::Int, 1}; }
constexpr Expected money(std::string_view name) { return {name, FieldKind::Int64, 1}; }
constexpr Expected flag(std::string_view name) { return {name, FieldKind::Bool, 1}; }
// A string counts as one value here, so its length is 1 whatever text it holds.
constexpr Expected text(std::string_view name) { return {name, FieldKind::String, 1}; }
constexpr Expected ints(std::string_view name, std::size_t n) { return {name, FieldKind::IntArray, n}; }
constexpr Expected moneys(std::string_view name, std::size_t n) { return {name, FieldKind::Int64Array, n}; }
constexpr Expected list(std::string_view name) { return {name, FieldKind::IntList, 0}; }

// Every field in declaration order. Money amounts in cents are 64-bit.
// clang-format off
const Expected kPlayer[] = {
    text("playerName"), num("character"), num("gender"), num("genetic"), num("strength"), num("agility"),
    num("endurance"), num("intelligence"), num("mind"), num("charisma"), num("cloth"), num("social"),
    num("determination"), num("attitude"), num("unarmedSP"), num("meleeSP"), num("markmanshipSP"),
    num("cookingSP"), num("fishingSP"), num("tradeSP"), num("marketingSP"), num("serviceSP"),
    num("recyclingSP"), num("foragingSP"), num("fashionSP"), num("modellingSP"), num("fineArtSP"),
    num("writingSP"), num("seductionSP"), num("lawSP"), num("medicalSP"), num("mechanicalSP"),
    num("investigationSP"), num("computerSP"), money("businessTuitionDue"), money("lawTuitionDue"),
    money("artTuitionDue"), money("techTuitionDue"), num("playerWeight"), num("building"),
    num("previousBuilding"), num("energy"), num("hunger"), num("morale"), num("hygiene"), num("HP"),
    num("wealthStatus"), num("rating"), num("sickness"), num("sicknessPeriod"), num("bleeding"), num("chemID"),
    num("chemPeriod"), num("job"), num("jobExperience"), num("jobTime"), ints("jobSchedule", 5),
    ints("jobPerformance", 5), money("duePay"), num("home"), money("dueRent"), money("dueBill"),
    num("vehicleUsed"), num("scooterSector"), num("scooterY"), num("scooterX"), num("scooterDirection"),
    num("smallCarSector"), num("smallCarY"), num("smallCarX"), num("smallCarDirection"), num("sedanCarSector"),
    num("sedanCarY"), num("sedanCarX"), num("sedanCarDirection"), num("luxuryCarSector"), num("luxuryCarY"),
    num("luxuryCarX"), num("luxuryCarDirection"), num("scooterFuel"), num("smallCarFuel"), num("sedanCarFuel"),
    num("luxuryCarFuel"), ints("moneyType", 10), moneys("moneyValue", 10), ints("moneyWeight", 10),
    ints("jewelType", 10), moneys("jewelValue", 10), ints("jewelWeight", 10), ints("vehicleType", 10),
    moneys("vehicleValue", 10), ints("vehicleWeight", 10), ints("scrapType", 10), moneys("scrapValue", 10),
    ints("scrapWeight", 10), num("year"), num("month"), num("day"), num("hour"), num("minute"), num("economy"),
    num("crime"), num("season"), num("workVisa"), num("workVisaPending"), num("news"), num("promotion"),
    money("promoSFC"), money("promoHyperMart"), money("promoNight"), money("promoCloth"),
    money("promoJewellery"), money("promoCinema"), money("promoTheater"), money("promoGym"), money("promoSpa"),
    money("promoDance"), ints("NPCID", 30), ints("NPCPerception", 30), ints("NPCTalk", 30),
    ints("NPCAction", 30), ints("NPCQuest", 30), num("randomEvent"), num("goodDeed"), num("dialogHook"), num("errandHook"),
    num("inspiration"), num("paintingProgress"), num("thought"), num("novelProgress"), num("myDate"),
    ints("documentID", 10), ints("recipeKnown", 75), num("raining"), num("tileY"), num("tileX"),
    num("direction"), flag("gymDailyOK"), flag("yogaDailyOK"), flag("danceDailyOK"), flag("spaDailyOK"),
    flag("roomDailyOK"), num("noticeBoard"), num("partTimeBuilding"), num("partTimeBegin"),
    num("partTimeReveal"), num("alertInteractionY"), num("alertInteractionX"),
};

// Rows are compared by position, so a member added in the middle of Item needs its row at the same
// place here, and the count in the unique-names test goes up with it.
const Expected kItem[] = {
    ints("foodType", 10), ints("foodWeight", 10), ints("consumeType", 10), ints("consumeWeight", 10),
    ints("equipType", 10), ints("equipWeight", 10), ints("storeType", 10), moneys("storePrice", 10),
    ints("storeWeight", 10), ints("cartType", 10), moneys("cartPrice", 10), ints("cartWeight", 10),
    ints("stoveType", 5), ints("stoveWeight", 5), ints("stashBuilding", 20), ints("stashTileY", 20),
    ints("stashTileX", 20), ints("stash1Type", 20), ints("stash1Weight", 20), ints("stash2Type", 20),
    ints("stash2Weight", 20), ints("stash3Type", 20), ints("stash3Weight", 20), ints("stash4Type", 20),
    ints("stash4Weight", 20), ints("stash5Type", 20), ints("stash5Weight", 20), ints("stash6Type", 20),
    ints("stash6Weight", 20), ints("stash7Type", 20), ints("stash7Weight", 20), ints("stash8Type", 20),
    ints("stash8Weight", 20), ints("stash9Type", 20), ints("stash9Weight", 20), ints("stash10Type", 20),
    ints("stash10Weight", 20), ints("trashBuilding", 60), ints("trashType", 60), ints("mushroomSector", 10),
    ints("mushroomY", 10), ints("mushroomX", 10), ints("mushroomType", 10),
};

const Expected kTaxiPath[] = {list("tileY"), list("tileX"), list("direction")};
// clang-format on

template <class Record>
void expectTableMatches(std::span<const FieldInfo<Record>> fields, std::span<const Expected> expected) {
  // Must stop the test here: the loop uses one index for both lists and would read past the end of
  // the shorter one.
  ASSERT_EQ(fields.size(), expected.size());
  Record record;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldInfo<Record>& field = fields[i];
    // Traces the wanted name and not the table's, so when the table has slipped by a row the
    // failure still tells which row was expected.
    SCOPED_TRACE(std::string(expected[i].name));
    EXPECT_EQ(field.name, expected[i].name);
    EXPECT_EQ(field.kind, expected[i].kind);
    EXPECT_EQ(field.length, expected[i].length);
    // The accessors hand out the alternative that the kind names.
    EXPECT_EQ(field.ref(record).index(), static_cast<std::size_t>(field.kind));
    // The read-only variant needs its own check, because readers pick its alternative by position
    // too: its order has to follow FieldKind just as the writable one does.
    EXPECT_EQ(field.cref(record).index(), static_cast<std::size_t>(field.kind));
  }
}

TEST(RecordFieldTable, PlayerHasEveryFieldInOrderWithItsKindAndLength) {
  expectTableMatches(playerFields(), std::span<const Expected>(kPlayer));
}

TEST(RecordFieldTable, ItemHasEveryFieldInOrderWithItsKindAndLength) {
  expectTableMatches(itemFields(), std::span<const Expected>(kItem));
}

TEST(RecordFieldTable, TaxiPathHasItsThreeGrowableLists) {
  expectTableMatches(taxiPathFields(), std::span<const Expected>(kTaxiPath));
}

// The set drops repeats, so the result falls below the table's length as soon as two entries share
// a name.
template <class Record>
std::size_t distinctNames(std::span<const FieldInfo<Record>> fields) {
  std::set<std::string_view> names;
  for (const FieldInfo<Record>& field : fields) names.insert(field.name);
  return names.size();
}

// A lookup by name returns a single entry, so with a name used twice one of the two fields could
// not be reached, and a copy by name would lose it.
TEST(RecordFieldTable, NamesAreUniqueWithinEachRecord) {
  EXPECT_EQ(distinctNames(playerFields()), 148u);
  EXPECT_EQ(distinctNames(itemFields()), 43u);
  EXPECT_EQ(distinctNames(taxiPathFields()), 3u);
}

// Where a field's storage lies inside its record.
struct Extent {
  // Absolute address as an integer; the caller subtracts the record's own address to get an
  // offset.
  std::uintptr_t begin;
  std::size_t size;
  // Alignment of one element for a fixed array, since an array is aligned as its elements are.
  std::size_t align;
};

// Relies on the two shapes a field reference can take: a pointer to the whole member, or a span
// over a fixed array's elements.
Extent extentOf(ConstFieldRef ref) {
  return std::visit(
      [](const auto& r) -> Extent {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_pointer_v<R>) {
          using T = std::remove_cv_t<std::remove_pointer_t<R>>;
          // For a string or a vector this is the size of the object inside the record, not of the
          // text or numbers it manages, which is what the layout check needs.
          return {reinterpret_cast<std::uintptr_t>(r), sizeof(T), alignof(T)};
        } else {
          using T = typename R::value_type;
          // The span points at the array inside the record, so its bytes are the member's: ten
          // 64-bit amounts give 80.
          return {reinterpret_cast<std::uintptr_t>(r.data()), r.size_bytes(), alignof(T)};
        }
      },
      ref);
}

// Rounds up to the next multiple of align and leaves exact multiples alone: 12 with align 8 gives
// 19 / 8 * 8 = 16, and 16 gives 23 / 8 * 8 = 16 again.
std::size_t alignUp(std::size_t offset, std::size_t align) { return (offset + align - 1) / align * align; }

// Each field starts right where the one before it ends, give or take the
// padding its alignment needs, and the last one ends the record: so no two
// entries share a member and no member is missing from the save format.
template <class Record>
void expectTableCoversRecord(std::span<const FieldInfo<Record>> fields) {
  Record record;
  const auto base = reinterpret_cast<std::uintptr_t>(&record);
  // End of the previous field as an offset; 0 at the start, so the first entry has to sit at the
  // very beginning of the record.
  std::size_t end = 0;
  for (const FieldInfo<Record>& field : fields) {
    const Extent extent = extentOf(field.cref(record));
    // Guards the unsigned subtraction below: an address before the record would wrap round to a
    // huge offset.
    ASSERT_GE(extent.begin, base) << field.name;
    const std::size_t offset = extent.begin - base;
    // A 64-bit field after one that ends at 12 must start at 16. A larger offset means a member
    // was skipped, a smaller one that two entries overlap or stand out of order.
    EXPECT_EQ(offset, alignUp(end, extent.align)) << field.name;
    end = offset + extent.size;
  }
  // The record's size is a multiple of its alignment, so the end is rounded up the same way before
  // the two are compared.
  EXPECT_EQ(alignUp(end, alignof(Record)), sizeof(Record));
}

TEST(RecordFieldTable, PlayerTableCoversEveryMember) { expectTableCoversRecord(playerFields()); }
TEST(RecordFieldTable, ItemTableCoversEveryMember) { expectTableCoversRecord(itemFields()); }
TEST(RecordFieldTable, TaxiPathTableCoversEveryMember) { expectTableCoversRecord(taxiPathFields()); }

TEST(RecordFieldTable, FindFieldMatchesExactNamesOnly) {
  const FieldInfo<Player>* hp = findField(playerFields(), "HP");
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->name, "HP");
  // The last entry of the table, so the search has to run through to the end.
  const FieldInfo<Item>* last = findField(itemFields(), "mushroomType");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->name, "mushroomType");

  // Near misses: wrong case, a trailing space, no name at all, a stash number one too high, and a
  // name that only Player has.
  for (std::string_view missing : {"hp", "HP ", "", "stash11Type", "playerName"}) {
    EXPECT_EQ(findField(itemFields(), missing), nullptr) << missing;
  }
  EXPECT_EQ(findField(playerFields(), "hp"), nullptr);
  // The beginning of markmanshipSP, so a lookup that accepted prefixes would fail here.
  EXPECT_EQ(findField(playerFields(), "markmanship"), nullptr);
  EXPECT_EQ(findField(taxiPathFields(), "tileZ"), nullptr);
}

// One member of a record reached directly, to check that the table's entry
// of that name reaches the same storage.
template <class Record>
struct MemberCase {
  std::string_view name;
  // Plain function pointers hide the member's type, so cases for numbers, strings and arrays can
  // stand in one array.
  Values (*read)(const Record&);
  void (*write)(Record&, const Values&);
};

// Takes the record type out of a pointer to member. The general template has no body, so anything
// else given to member() fails to compile.
template <class M>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
  using Record = R;
};

// The record type follows from the member: member<&Player::HP>("HP") gives a MemberCase<Player>.
template <auto Member>
constexpr MemberCase<typename MemberOf<decltype(Member)>::Record> member(std::string_view name) {
  using Record = typename MemberOf<decltype(Member)>::Record;
  // Member is a template argument, so the lambdas need no capture; with one they could not turn
  // into function pointers.
  return {name, [](const Record& r) { return test::valuesOfMember(r.*Member); },
          [](Record& r, const Values& v) { test::setMember(r.*Member, v); }};
}

template <class Record>
void expectRoundTrips(std::span<const FieldInfo<Record>> fields, std::span<const MemberCase<Record>> cases) {
  for (const MemberCase<Record>& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const FieldInfo<Record>* field = findField(fields, c.name);
    ASSERT_NE(field, nullptr);
    // With seed 3 a plain number becomes 3 * 7 + 1 = 22, a money amount 5'000'000'003, and
    // recipeKnown runs from 3001 to 3075.
    const Values value = patternFor(*field, 3);

    // In through the table, out through the member.
    Record throughTable;
    store(field->ref(throughTable), value);
    EXPECT_EQ(c.read(throughTable), value);

    // The other direction starts from a fresh record, so a value left by the first half cannot
    // make it pass.
    Record throughMember;
    c.write(throughMember, value);
    EXPECT_EQ(valuesOf(field->cref(throughMember)), value);
  }
}

// One case per kind, with the first and last fields of each record.
const MemberCase<Player> kPlayerCases[] = {
    member<&Player::playerName>("playerName"),
    member<&Player::HP>("HP"),
    member<&Player::duePay>("duePay"),
    member<&Player::promoDance>("promoDance"),
    member<&Player::spaDailyOK>("spaDailyOK"),
    member<&Player::recipeKnown>("recipeKnown"),
    member<&Player::NPCQuest>("NPCQuest"),
    member<&Player::moneyValue>("moneyValue"),
    member<&Player::alertInteractionX>("alertInteractionX"),
};

const MemberCase<Item> kItemCases[] = {
    member<&Item::foodType>("foodType"),       member<&Item::cartPrice>("cartPrice"),
    member<&Item::stoveWeight>("stoveWeight"), member<&Item::stash10Weight>("stash10Weight"),
    member<&Item::trashType>("trashType"),     member<&Item::mushroomType>("mushroomType"),
};

const MemberCase<TaxiPath> kTaxiPathCases[] = {
    member<&TaxiPath::tileY>("tileY"),
    member<&TaxiPath::direction>("direction"),
};

TEST(RecordFieldAccess, PlayerWritesReachTheMemberAndBack) {
  // The span is spelled out because Record is deduced from this argument too, and deduction does
  // not turn an array into a span.
  expectRoundTrips(playerFields(), std::span<const MemberCase<Player>>(kPlayerCases));
}

TEST(RecordFieldAccess, ItemWritesReachTheMemberAndBack) {
  expectRoundTrips(itemFields(), std::span<const MemberCase<Item>>(kItemCases));
}

TEST(RecordFieldAccess, TaxiPathWritesReachTheMemberAndBack) {
  expectRoundTrips(taxiPathFields(), std::span<const MemberCase<TaxiPath>>(kTaxiPathCases));
}

TEST(RecordFieldAccess, MoneyKeepsAmountsBeyondThirtyTwoBits) {
  Player player;
  const FieldInfo<Player>* cash = findField(playerFields(), "moneyValue");
  ASSERT_NE(cash, nullptr);
  // std::get throws if the entry holds another alternative, so this line also checks that the
  // amounts are handed out as 64-bit numbers.
  auto cents = std::get<std::span<std::int64_t>>(cash->ref(player));
  cents[0] = 100'000'000'000;  // a billion dollars in cents
  EXPECT_EQ(player.moneyValue[0], 100'000'000'000);
}

TEST(RecordFieldAccess, FixedArraysKeepTheirLengthThroughTheTable) {
  Player player;
  const FieldInfo<Player>* recipes = findField(playerFields(), "recipeKnown");
  ASSERT_NE(recipes, nullptr);
  // A span can change elements but cannot add any, which is how the table keeps a fixed array at
  // its length.
  EXPECT_EQ(std::get<std::span<std::int32_t>>(recipes->ref(player)).size(), 75u);

  TaxiPath path;
  const FieldInfo<TaxiPath>* rows = findField(taxiPathFields(), "tileY");
  ASSERT_NE(rows, nullptr);
  // A growable list is handed out as a pointer to the vector itself, so the push lengthens the
  // record's own list.
  std::get<std::vector<std::int32_t>*>(rows->ref(path))->push_back(12);
  EXPECT_EQ(path.tileY.size(), TaxiPath::kInitialSteps + 1);
  EXPECT_EQ(path.tileY.back(), 12);
}

// What saving and loading do: copy every field by name from one record into a
// fresh one. Each field gets its own value first, so a field that clobbered
// another, or one left out, would show.
template <class Record>
void expectCopyByNameReproduces(std::span<const FieldInfo<Record>> fields) {
  Record original;
  // The position is the seed, so numeric fields differ from each other: positions 1 and 2 give
  // plain numbers 8 and 15. Seed 0 is no default either; Item's first array gets 1 to 10.
  for (std::size_t i = 0; i < fields.size(); ++i)
    store(fields[i].ref(original), patternFor(fields[i], static_cast<std::int64_t>(i)));

  Record copy;
  for (const FieldInfo<Record>& field : fields) {
    // Looked up again by name, though the entry is at hand, because a loader has only the name to
    // go by.
    const FieldInfo<Record>* target = findField(fields, field.name);
    ASSERT_NE(target, nullptr);
    // A taxi path's lists carry twelve values into a copy that starts with ten, so the store has
    // to resize them.
    store(target->ref(copy), valuesOf(field.cref(original)));
  }

  // Runs only after all the writes: a store that spilled into an earlier field would go unseen if
  // each field were checked straight after its own.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE(std::string(fields[i].name));
    // The original is held to its pattern first, since a copy equal to a damaged original would
    // prove nothing.
    EXPECT_EQ(valuesOf(fields[i].cref(original)), patternFor(fields[i], static_cast<std::int64_t>(i)));
    EXPECT_EQ(valuesOf(fields[i].cref(copy)), valuesOf(fields[i].cref(original)));
  }
}

TEST(RecordFieldAccess, PlayerCopiedByNameKeepsEveryField) { expectCopyByNameReproduces(playerFields()); }
TEST(RecordFieldAccess, ItemCopiedByNameKeepsEveryField) { expectCopyByNameReproduces(itemFields()); }
TEST(RecordFieldAccess, TaxiPathCopiedByNameKeepsEveryField) { expectCopyByNameReproduces(taxiPathFields()); }

}  // namespace
}  // namespace sv
