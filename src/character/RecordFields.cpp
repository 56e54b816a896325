/*
 * Builds one constant table per record type that lets generic code, such as saving and loading,
 * reach a member through its name at run time. Each row starts from a pointer to member: the
 * member's type picks the kind and length through Shape, and two small functions apply the pointer
 * to a record and wrap the result as a FieldRef or ConstFieldRef. The rows hold no record data, so
 * one table serves whichever record the caller passes in. The tables stay private here and leave
 * as read-only spans, which findField can search.
 */
#include "character/RecordFields.h"

#include <array>
#include <iterator>

namespace sv {
namespace {

// Kind and length of each member type the records use. A member of any other
// type fails to compile here, so the table cannot mislabel a field.
template <class T>
struct Shape;
template <>
struct Shape<std::int32_t> {
  static constexpr FieldKind kind = FieldKind::Int;
  static constexpr std::size_t length = 1;
};
// The 64-bit type needs its own kind although both are single integers, because a caller picks the
// variant alternative, and so the pointer type, from the kind. Changing a member from 32 to 64
// bits moves its row to Int64 with no edit to the table.
template <>
struct Shape<std::int64_t> {
  static constexpr FieldKind kind = FieldKind::Int64;
  static constexpr std::size_t length = 1;
};
template <>
struct Shape<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
  static constexpr std::size_t length = 1;
};
template <>
struct Shape<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
  static constexpr std::size_t length = 1;
};
// N is deduced from the member's type, so resizing an array in the record updates its row by
// itself. A std::array<std::int32_t, 20>, for example, gives kind IntArray and length 20.
template <std::size_t N>
struct Shape<std::array<std::int32_t, N>> {
  static constexpr FieldKind kind = FieldKind::IntArray;
  static constexpr std::size_t length = N;
};
template <std::size_t N>
struct Shape<std::array<std::int64_t, N>> {
  static constexpr FieldKind kind = FieldKind::Int64Array;
  static constexpr std::size_t length = N;
};
// A list has no length known at compile time, so 0 marks it and the current size has to be read
// from the vector itself. The match is on this exact type: a vector of another element type has no
// Shape and stops the build.
template <>
struct Shape<std::vector<std::int32_t>> {
  static constexpr FieldKind kind = FieldKind::IntList;
  static constexpr std::size_t length = 0;
};

// Handles single values and vectors. The pointer converts to the variant alternative of the same
// pointer type, so an std::int64_t member arrives as index 1, which equals FieldKind::Int64. The
// result points into the record and is valid no longer than the record is.
template <class T>
FieldRef refTo(T& value) {
  return &value;
}
// For a std::array both overloads match, and the compiler prefers this one because it is more
// specialized. Without it the array would come back as a pointer to the whole array, which is no
// alternative of FieldRef.
template <class T, std::size_t N>
FieldRef refTo(std::array<T, N>& values) {
  return std::span<T>(values);
}
// The const twins need a name of their own path through the types: they yield pointers and spans
// to const, so code that reads a const record cannot write to it through the table.
template <class T>
ConstFieldRef crefTo(const T& value) {
  return &value;
}
template <class T, std::size_t N>
ConstFieldRef crefTo(const std::array<T, N>& values) {
  return std::span<const T>(values);
}

template <class M>
struct MemberOf;
// Takes a pointer-to-member type apart. For &Player::playerWeight the type has the form T
// Player::*, so Record becomes Player and Type becomes the declared type of playerWeight.
template <class R, class T>
struct MemberOf<T R::*> {
  using Record = R;
  using Type = T;
};

// The member is a template argument rather than a function argument, so each member gets its own
// instantiation with the pointer fixed at compile time. That is what lets the two lambdas below
// use it without capturing anything.
template <auto Member>
constexpr FieldInfo<typename MemberOf<decltype(Member)>::Record> field(std::string_view name) {
  using Record = typename MemberOf<decltype(Member)>::Record;
  using Type = typename MemberOf<decltype(Member)>::Type;
  // Only a lambda without captures converts to the plain function pointers that FieldInfo stores,
  // so a capture added here would not compile. The order of the values must follow FieldInfo's
  // declaration: name, kind, length, ref, cref. The name views a string literal and so stays valid
  // for the whole run.
  return {name, Shape<Type>::kind, Shape<Type>::length, [](Record& r) { return refTo(r.*Member); },
          [](const Record& r) { return crefTo(r.*Member); }};
}

// The key is spelled from the member itself, so the save format cannot drift
// from the record.
#define SV_FIELD(Record, member) field<&Record::member>(#member)

// clang-format off
constexpr FieldInfo<Player> kPlayerFields[] = {
    SV_FIELD(Player, playerName),
    SV_FIELD(Player, character),
    SV_FIELD(Player, gender),
    SV_FIELD(Player, genetic),
    SV_FIELD(Player, strength),
    SV_FIELD(Player, agility),
    SV_FIELD(Player, endurance),
    SV_FIELD(Player, intelligence),
    SV_FIELD(Player, mind),
    SV_FIELD(Player, charisma),
    SV_FIELD(Player, cloth),
    SV_FIELD(Player, social),
    SV_FIELD(Player, determination),
    SV_FIELD(Player, attitude),
    SV_FIELD(Player, unarmedSP),
    SV_FIELD(Player, meleeSP),
    SV_FIELD(Player, markmanshipSP),
    SV_FIELD(Player, cookingSP),
    SV_FIELD(Player, fishingSP),
    SV_FIELD(Player, tradeSP),
    SV_FIELD(Player, marketingSP),
    SV_FIELD(Player, serviceSP),
    SV_FIELD(Player, recyclingSP),
    SV_FIELD(Player, foragingSP),
    SV_FIELD(Player, fashionSP),
    SV_FIELD(Player, modellingSP),
    SV_FIELD(Player, fineArtSP),
    SV_FIELD(Player, writingSP),
    SV_FIELD(Player, seductionSP),
    SV_FIELD(Player, lawSP),
    SV_FIELD(Player, medicalSP),
    SV_FIELD(Player, mechanicalSP),
    SV_FIELD(Player, investigationSP),
    SV_FIELD(Player, computerSP),
    SV_FIELD(Player, businessTuitionDue),
    SV_FIELD(Player, lawTuitionDue),
    SV_FIELD(Player, artTuitionDue),
    SV_FIELD(Player, techTuitionDue),
    SV_FIELD(Player, playerWeight),
    SV_FIELD(Player, building),
    SV_FIELD(Player, previousBuilding),
    SV_FIELD(Player, energy),
    SV_FIELD(Player, hunger),
    SV_FIELD(Player, morale),
    SV_FIELD(Player, hygiene),
    SV_FIELD(Player, HP),
    SV_FIELD(Player, wealthStatus),
    SV_FIELD(Player, rating),
    SV_FIELD(Player, sickness),
    SV_FIELD(Player, sicknessPeriod),
    SV_FIELD(Player, bleeding),
    SV_FIELD(Player, chemID),
    SV_FIELD(Player, chemPeriod),
    SV_FIELD(Player, job),
    SV_FIELD(Player, jobExperience),
    SV_FIELD(Player, jobTime),
    SV_FIELD(Player, jobSchedule),
    SV_FIELD(Player, jobPerformance),
    SV_FIELD(Player, duePay),
    SV_FIELD(Player, home),
    SV_FIELD(Player, dueRent),
    SV_FIELD(Player, dueBill),
    SV_FIELD(Player, vehicleUsed),
    SV_FIELD(Player, scooterSector),
    SV_FIELD(Player, scooterY),
    SV_FIELD(Player, scooterX),
    SV_FIELD(Player, scooterDirection),
    SV_FIELD(Player, smallCarSector),
    SV_FIELD(Player, smallCarY),
    SV_FIELD(Player, smallCarX),
    SV_FIELD(Player, smallCarDirection),
    SV_FIELD(Player, sedanCarSector),
    SV_FIELD(Player, sedanCarY),
    SV_FIELD(Player, sedanCarX),
    SV_FIELD(Player, sedanCarDirection),
    SV_FIELD(Player, luxuryCarSector),
    SV_FIELD(Player, luxuryCarY),
    SV_FIELD(Player, luxuryCarX),
    SV_FIELD(Player, luxuryCarDirection),
    SV_FIELD(Player, scooterFuel),
    SV_FIELD(Player, smallCarFuel),
    SV_FIELD(Player, sedanCarFuel),
    SV_FIELD(Player, luxuryCarFuel),
    SV_FIELD(Player, moneyType),
    SV_FIELD(Player, moneyValue),
    SV_FIELD(Player, moneyWeight),
    SV_FIELD(Player, jewelType),
    SV_FIELD(Player, jewelValue),
    SV_FIELD(Player, jewelWeight),
    SV_FIELD(Player, vehicleType),
    SV_FIELD(Player, vehicleValue),
    SV_FIELD(Player, vehicleWeight),
    SV_FIELD(Player, scrapType),
    SV_FIELD(Player, scrapValue),
    SV_FIELD(Player, scrapWeight),
    SV_FIELD(Player, year),
    SV_FIELD(Player, month),
    SV_FIELD(Player, day),
    SV_FIELD(Player, hour),
    SV_FIELD(Player, minute),
    SV_FIELD(Player, economy),
    SV_FIELD(Player, crime),
    SV_FIELD(Player, season),
    SV_FIELD(Player, workVisa),
    SV_FIELD(Player, workVisaPending),
    SV_FIELD(Player, news),
    SV_FIELD(Player, promotion),
    SV_FIELD(Player, promoSFC),
    SV_FIELD(Player, promoHyperMart),
    SV_FIELD(Player, promoNight),
    SV_FIELD(Player, promoCloth),
    SV_FIELD(Player, promoJewellery),
    SV_FIELD(Player, promoCinema),
    SV_FIELD(Player, promoTheater),
    SV_FIELD(Player, promoGym),
    SV_FIELD(Player, promoSpa),
    SV_FIELD(Player, promoDance),
    SV_FIELD(Player, NPCID),
    SV_FIELD(Player, NPCPerception),
    SV_FIELD(Player, NPCTalk),
    SV_FIELD(Player, NPCAction),
    SV_FIELD(Player, NPCQuest),
    SV_FIELD(Player, randomEvent),
    SV_FIELD(Player, goodDeed),
    SV_FIELD(Player, dialogHook),
    SV_FIELD(Player, errandHook),
    SV_FIELD(Player, inspiration),
    SV_FIELD(Player, paintingProgress),
    SV_FIELD(Player, thought),
    SV_FIELD(Player, novelProgress),
    SV_FIELD(Player, myDate),
    SV_FIELD(Player, documentID),
    SV_FIELD(Player, recipeKnown),
    SV_FIELD(Player, raining),
    SV_FIELD(Player, tileY),
    SV_FIELD(Player, tileX),
    SV_FIELD(Player, direction),
    SV_FIELD(Player, gymDailyOK),
    SV_FIELD(Player, yogaDailyOK),
    SV_FIELD(Player, danceDailyOK),
    SV_FIELD(Player, spaDailyOK),
    SV_FIELD(Player, roomDailyOK),
    SV_FIELD(Player, noticeBoard),
    SV_FIELD(Player, partTimeBuilding),
    SV_FIELD(Player, partTimeBegin),
    SV_FIELD(Player, partTimeReveal),
    SV_FIELD(Player, alertInteractionY),
    SV_FIELD(Player, alertInteractionX),
};

// Renaming a member here also renames its key, so data stored under the old spelling is no longer
// found by a lookup with the new one.
constexpr FieldInfo<Item> kItemFields[] = {
    SV_FIELD(Item, foodType),
    SV_FIELD(Item, foodWeight),
    SV_FIELD(Item, consumeType),
    SV_FIELD(Item, consumeWeight),
    SV_FIELD(Item, equipType),
    SV_FIELD(Item, equipWeight),
    SV_FIELD(Item, storeType),
    SV_FIELD(Item, storePrice),
    SV_FIELD(Item, storeWeight),
    SV_FIELD(Item, cartType),
    SV_FIELD(Item, cartPrice),
    SV_FIELD(Item, cartWeight),
    SV_FIELD(Item, stoveType),
    SV_FIELD(Item, stoveWeight),
    SV_FIELD(Item, stashBuilding),
    SV_FIELD(Item, stashTileY),
    SV_FIELD(Item, stashTileX),
    SV_FIELD(Item, stash1Type),
    SV_FIELD(Item, stash1Weight),
    SV_FIELD(Item, stash2Type),
    SV_FIELD(Item, stash2Weight),
    SV_FIELD(Item, stash3Type),
    SV_FIELD(Item, stash3Weight),
    SV_FIELD(Item, stash4Type),
    SV_FIELD(Item, stash4Weight),
    SV_FIELD(Item, stash5Type),
    SV_FIELD(Item, stash5Weight),
    SV_FIELD(Item, stash6Type),
    SV_FIELD(Item, stash6Weight),
    SV_FIELD(Item, stash7Type),
    SV_FIELD(Item, stash7Weight),
    SV_FIELD(Item, stash8Type),
    SV_FIELD(Item, stash8Weight),
    SV_FIELD(Item, stash9Type),
    SV_FIELD(Item, stash9Weight),
    SV_FIELD(Item, stash10Type),
    SV_FIELD(Item, stash10Weight),
    SV_FIELD(Item, trashBuilding),
    SV_FIELD(Item, trashType),
    SV_FIELD(Item, mushroomSector),
    SV_FIELD(Item, mushroomY),
    SV_FIELD(Item, mushroomX),
    SV_FIELD(Item, mushroomType),
};

// These members are vectors, so the rows have kind IntList and length 0, even though a new
// TaxiPath starts with ten entries in each list. Code that needs the number of steps must ask the
// vectors.
constexpr FieldInfo<TaxiPath> kTaxiPathFields[] = {
    SV_FIELD(TaxiPath, tileY),
    SV_FIELD(TaxiPath, tileX),
    SV_FIELD(TaxiPath, direction),
};
// clang-format on

#undef SV_FIELD

// The numbers count table rows, not members of the records. A row added or dropped by accident
// stops the build, and a deliberate change to a table needs its number changed along with it.
static_assert(std::size(kPlayerFields) == 148);
static_assert(std::size(kItemFields) == 43);
static_assert(std::size(kTaxiPathFields) == 3);

}  // namespace

// The spans view arrays with static storage, so they, and the row pointers findField returns from
// them, stay valid for the whole run and can be kept by the caller.
std::span<const FieldInfo<Player>> playerFields() { return kPlayerFields; }
std::span<const FieldInfo<Item>> itemFields() { return kItemFields; }
std::span<const FieldInfo<TaxiPath>> taxiPathFields() { return kTaxiPathFields; }

}  // namespace sv
