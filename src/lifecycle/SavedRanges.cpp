// The bounds of every saved value. A hand-edited or damaged slot must not
// take the rules where no game can go: sums of money past 2^63, a need at
// -2^31 turned into a float and back, a countdown that wraps.
#include "lifecycle/SavedRanges.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "character/RecordFields.h"
#include "engine/SVGainwright.h"

namespace sv::saved_ranges {
namespace {

struct Bounds {
  std::int64_t low;
  std::int64_t high;
};

// Money is cents: a thousand times more than the whole city could hold, and
// forty such slots still add up far inside 64 bits.
constexpr Bounds kMoney{-1'000'000'000'000'000, 1'000'000'000'000'000};
// Counters, grams, prices and codes that no rule drives near the ends of 32 bits.
constexpr Bounds kPlain{-1'000'000'000, 1'000'000'000};
constexpr Bounds kSkill{0, 1'000'000};
constexpr Bounds kAttribute{0, 100};
constexpr Bounds kRow{0, TOTALTILEROW - 1};
constexpr Bounds kColumn{0, TOTALTILECOL - 1};
constexpr Bounds kFacing{0, 8};
constexpr Bounds kItemCode{0, 255};  // item codes and the two slot markers 200 and 201
constexpr Bounds kArea{0, BBAKERY};
constexpr Bounds kGrams{0, 100'000'000};
constexpr Bounds kPrice{0, 100'000'000};  // ten slots of it still fit 32 bits
constexpr Bounds kFlag{0, 1};

// The keys with bounds of their own; every other one gets its kind's default.
constexpr std::pair<std::string_view, Bounds> kBounds[] = {
    {"gender", {1, 2}},
    {"genetic", {1, 4}},
    {"strength", kAttribute},
    {"agility", kAttribute},
    {"endurance", {1, 100}},  // the need rules divide by it
    {"intelligence", kAttribute},
    {"mind", kAttribute},
    {"charisma", kAttribute},
    {"social", kSkill},
    {"determination", kSkill},
    {"attitude", kSkill},
    {"unarmedSP", kSkill},
    {"meleeSP", kSkill},
    {"markmanshipSP", kSkill},
    {"cookingSP", kSkill},
    {"fishingSP", kSkill},
    {"tradeSP", kSkill},
    {"marketingSP", kSkill},
    {"serviceSP", kSkill},
    {"recyclingSP", kSkill},
    {"foragingSP", kSkill},
    {"fashionSP", kSkill},
    {"modellingSP", kSkill},
    {"fineArtSP", kSkill},
    {"writingSP", kSkill},
    {"seductionSP", kSkill},
    {"lawSP", kSkill},
    {"medicalSP", kSkill},
    {"mechanicalSP", kSkill},
    {"investigationSP", kSkill},
    {"computerSP", kSkill},
    {"playerWeight", {0, 1'000'000}},
    {"energy", {0, 1000}},
    {"hunger", {0, 2000}},
    {"morale", {0, 1000}},
    {"hygiene", {0, 1000}},
    {"HP", {-1'000'000, 1000}},  // below 0 while starving or bleeding to death
    {"wealthStatus", {0, 3}},
    {"rating", kSkill},
    {"sickness", {SICKNONE, SICKFLU}},
    {"sicknessPeriod", {0, 1'000'000}},
    {"bleeding", {0, 1'000'000}},
    {"chemID", {0, CHEMCRIMSON}},
    {"chemPeriod", {0, 1'000'000}},
    {"job", {0, 20}},
    {"jobExperience", {0, 1'000'000'000}},
    {"jobTime", {0, 1'000'000}},
    {"jobPerformance", {0, 5}},
    {"scooterSector", kArea},
    {"smallCarSector", kArea},
    {"sedanCarSector", kArea},
    {"luxuryCarSector", kArea},
    {"scooterY", kRow},
    {"smallCarY", kRow},
    {"sedanCarY", kRow},
    {"luxuryCarY", kRow},
    {"scooterX", kColumn},
    {"smallCarX", kColumn},
    {"sedanCarX", kColumn},
    {"luxuryCarX", kColumn},
    {"scooterDirection", kFacing},
    {"smallCarDirection", kFacing},
    {"sedanCarDirection", kFacing},
    {"luxuryCarDirection", kFacing},
    {"scooterFuel", {0, SCOOTERMAXFUEL}},
    {"smallCarFuel", {0, SMALLCARMAXFUEL}},
    {"sedanCarFuel", {0, SEDANCARMAXFUEL}},
    {"luxuryCarFuel", {0, LUXURYCARMAXFUEL}},
    {"moneyType", kItemCode},
    {"jewelType", kItemCode},
    {"vehicleType", kItemCode},
    {"scrapType", kItemCode},
    {"moneyWeight", kGrams},
    {"jewelWeight", kGrams},
    {"vehicleWeight", kGrams},
    {"scrapWeight", kGrams},
    // A year is twelve weeks of play: at the fastest pace of time, a quarter
    // hour a second, one takes over two hours to pass. Eight thousand of them
    // is more than anyone plays, and four digits fit wherever a date shows.
    {"year", {2004, 9999}},
    {"economy", {60, 180}},
    {"crime", {0, 100}},
    {"season", {0, 100}},
    {"workVisa", {0, 3}},
    {"workVisaPending", {0, 7}},
    {"news", {0, 34}},
    {"promotion", {0, 20}},
    {"NPCID", {0, 30}},
    {"NPCPerception", {0, 100}},
    {"NPCTalk", {0, 1'000'000}},
    {"NPCAction", kFlag},
    {"randomEvent", kFlag},
    {"goodDeed", kFlag},
    {"myDate", {0, 30}},
    {"documentID", kFlag},
    {"recipeKnown", kItemCode},
    {"raining", kFlag},
    {"direction", kFacing},
    {"noticeBoard", {0, 100}},
    {"partTimeBuilding", kArea},
    {"partTimeBegin", {0, 23}},
    {"partTimeReveal", kFlag},
    {"alertInteractionY", {-1, TOTALTILEROW - 1}},
    {"alertInteractionX", {-1, TOTALTILECOL - 1}},
    // Item
    {"foodType", kItemCode},
    {"consumeType", kItemCode},
    {"equipType", kItemCode},
    {"storeType", kItemCode},
    {"cartType", kItemCode},
    {"stoveType", kItemCode},
    {"foodWeight", kGrams},
    {"consumeWeight", kGrams},
    {"equipWeight", kGrams},
    {"storeWeight", kGrams},
    {"cartWeight", kGrams},
    {"stoveWeight", kGrams},
    {"storePrice", kPrice},
    {"cartPrice", kPrice},
    {"stashBuilding", kArea},
    {"stashTileY", kRow},
    {"stashTileX", kColumn},
    {"trashBuilding", kArea},
    {"trashType", kItemCode},
    {"mushroomSector", kArea},
    {"mushroomY", kRow},
    {"mushroomX", kColumn},
    {"mushroomType", kItemCode},
};

Bounds boundsFor(std::string_view key, FieldKind kind) {
  for (const auto& [name, bounds] : kBounds)
    if (name == key) return bounds;
  // The ten fridge slots: stash1Type .. stash10Weight.
  if (key.starts_with("stash")) return key.ends_with("Type") ? kItemCode : kGrams;
  return kind == FieldKind::Int64 || kind == FieldKind::Int64Array ? kMoney : kPlain;
}

template <class T>
bool clampTo(T& value, Bounds b) {
  const auto v = static_cast<std::int64_t>(value);
  const std::int64_t fixed = std::clamp(v, b.low, b.high);
  if (fixed == v) return false;
  value = static_cast<T>(fixed);
  return true;
}

template <class Record>
void clampFields(std::span<const FieldInfo<Record>> fields, Record& record, std::vector<std::string>& clamped) {
  for (const FieldInfo<Record>& field : fields) {
    const Bounds b = boundsFor(field.name, field.kind);
    bool changed = false;
    std::visit(
        [&](auto to) {
          using V = decltype(to);
          if constexpr (std::is_same_v<V, std::int32_t*> || std::is_same_v<V, std::int64_t*>) {
            changed = clampTo(*to, b);
          } else if constexpr (std::is_same_v<V, std::span<std::int32_t>> ||
                               std::is_same_v<V, std::span<std::int64_t>>) {
            for (auto& element : to) changed = clampTo(element, b) || changed;
          } else if constexpr (std::is_same_v<V, std::vector<std::int32_t>*>) {
            for (auto& element : *to) changed = clampTo(element, b) || changed;
          }
        },
        field.ref(record));
    if (changed) clamped.emplace_back(field.name);
  }
}

bool isAreaCode(int code) { return (code >= SVSTAR && code <= SVPORT) || (code >= BBEACHRESORT && code <= BBAKERY); }
bool outside(int v, int low, int high) { return v < low || v > high; }
bool isOneOf(int v, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), v) != codes.end();
}

}  // namespace

std::string check(Player& p, Item& it, std::vector<std::string>& clamped) {
  // What places the player and picks the map, and the codes that choose
  // pictures and rules: a wrong one is no game to clamp into shape.
  const std::pair<const char*, bool> refusals[] = {
      {"building", !isAreaCode(p.building)},
      {"previousBuilding", !isAreaCode(p.previousBuilding)},
      {"tileY", outside(p.tileY, 0, TOTALTILEROW - 1)},
      {"tileX", outside(p.tileX, 0, TOTALTILECOL - 1)},
      {"hour", outside(p.hour, 0, 23)},
      {"minute", outside(p.minute, 0, 59)},
      {"day", outside(p.day, 1, 7)},
      {"month", outside(p.month, 1, 12)},
      {"character", outside(p.character, 1, 6)},
      {"cloth", outside(p.cloth, 1, 4)},
      {"home", !isOneOf(p.home, {0, BFLATOLDA, BAPARTMENT, BCONDOMINIUM, BTOWNHOUSEA, BFLATCOVE})},
      {"vehicleUsed", p.vehicleUsed != 0 && outside(p.vehicleUsed, TRANSSCOOTER, TRANSLUXURYCAR)},
  };
  for (const auto& [key, bad] : refusals)
    if (bad) return "the key " + std::string(key) + " is out of range";
  if (SVGainwright::mapFile(p.building, p.hour).empty())
    return "area " + std::to_string(p.building) + " has no map to load";
  clampFields<Player>(playerFields(), p, clamped);
  clampFields<Item>(itemFields(), it, clamped);
  return {};
}

std::pair<std::int64_t, std::int64_t> boundsOf(std::string_view key, FieldKind kind) {
  const Bounds b = boundsFor(key, kind);
  return {b.low, b.high};
}

}  // namespace sv::saved_ranges
