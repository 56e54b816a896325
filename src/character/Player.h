#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace sv {

// The player's whole saved state. A plain record: the game reads and writes the
// fields directly, and the save slots store each field under its own name
// (see RecordFields.h), so the names are the save format and must not change.
//
// Every field starts zeroed, false or empty; a new game or a loaded game fills
// them in place, so holders of a reference keep seeing the live record.
//
// Money is held in 64-bit cents so that it never wraps. Widened from 32 bits:
// the four tuition dues, duePay, dueRent, dueBill, the Value arrays of the four
// holdings lists (moneyValue, jewelValue, vehicleValue, scrapValue) and the ten
// voucher balances promoSFC to promoDance. Everything else is a 32-bit int.
struct Player {
  static constexpr std::size_t kListSlots = 10;       // each goods and assets list
  static constexpr std::size_t kCharacterSlots = 30;  // slot c - 1 for character code c; 24-29 unused
  static constexpr std::size_t kWorkDays = 5;         // Monday to Friday, element day - 1
  static constexpr std::size_t kDocumentSlots = 10;   // slot d - 1 for document code d
  static constexpr std::size_t kRecipeSlots = 75;

  using Slots = std::array<std::int32_t, kListSlots>;
  using MoneySlots = std::array<std::int64_t, kListSlots>;
  using CharacterSlots = std::array<std::int32_t, kCharacterSlots>;
  using WorkWeek = std::array<std::int32_t, kWorkDays>;

  // Identity, looks and attributes (attributes 0 to 100).
  std::string playerName;
  std::int32_t character{};  // figure 1-6: 1-3 male, 4-6 female
  std::int32_t gender{};     // 1 male, 2 female
  std::int32_t genetic{};    // inborn talent 1-4
  std::int32_t strength{};
  std::int32_t agility{};
  std::int32_t endurance{};
  std::int32_t intelligence{};
  std::int32_t mind{};
  std::int32_t charisma{};
  std::int32_t cloth{};  // outfit 1 casual, 2 fitness, 3 leather, 4 office

  // Personality.
  std::int32_t social{};
  std::int32_t determination{};
  std::int32_t attitude{};

  // Skill points, 0 to 1,000,000 each.
  std::int32_t unarmedSP{};
  std::int32_t meleeSP{};
  std::int32_t markmanshipSP{};
  std::int32_t cookingSP{};
  std::int32_t fishingSP{};
  std::int32_t tradeSP{};
  std::int32_t marketingSP{};
  std::int32_t serviceSP{};
  std::int32_t recyclingSP{};
  std::int32_t foragingSP{};
  std::int32_t fashionSP{};
  std::int32_t modellingSP{};
  std::int32_t fineArtSP{};
  std::int32_t writingSP{};
  std::int32_t seductionSP{};
  std::int32_t lawSP{};
  std::int32_t medicalSP{};
  std::int32_t mechanicalSP{};
  std::int32_t investigationSP{};
  std::int32_t computerSP{};

  // Cents owed to each school.
  std::int64_t businessTuitionDue{};
  std::int64_t lawTuitionDue{};
  std::int64_t artTuitionDue{};
  std::int64_t techTuitionDue{};

  std::int32_t playerWeight{};      // grams; 0 until the statistics screen first sets it
  std::int32_t building{};          // district 201-209 outdoors, building 1001-1076 indoors
  std::int32_t previousBuilding{};  // the area left by the last change of area

  // Needs, health and standing.
  std::int32_t energy{};          // 0-1000
  std::int32_t hunger{};          // fullness 0-2000
  std::int32_t morale{};          // 0-1000
  std::int32_t hygiene{};         // 0-1000
  std::int32_t HP{};              // at most endurance x 10
  std::int32_t wealthStatus{};    // 0-3
  std::int32_t rating{};          // good-deed rating
  std::int32_t sickness{};        // SICKNONE or SICKFLU
  std::int32_t sicknessPeriod{};  // game hours of flu left
  std::int32_t bleeding{};        // game minutes of bleeding left
  std::int32_t chemID{};          // herbal effect, 0 none
  std::int32_t chemPeriod{};      // game minutes of it left

  // Job.
  std::int32_t job{};  // a JOB code
  std::int32_t jobExperience{};
  std::int32_t jobTime{};     // game minutes worked today
  WorkWeek jobSchedule{};     // WORK task code per weekday, 0 none
  WorkWeek jobPerformance{};  // day score 1-5, 0 not rated
  std::int64_t duePay{};      // cents earned, not yet collected

  // Home and dues.
  std::int32_t home{};     // building code of the home, 0 homeless
  std::int64_t dueRent{};  // cents
  std::int64_t dueBill{};  // cents

  // Vehicles: the one ridden (0 on foot, else a TRANS code), then where each
  // stands (area, head tile, facing), then their fuel.
  std::int32_t vehicleUsed{};
  std::int32_t scooterSector{};
  std::int32_t scooterY{};
  std::int32_t scooterX{};
  std::int32_t scooterDirection{};
  std::int32_t smallCarSector{};
  std::int32_t smallCarY{};
  std::int32_t smallCarX{};
  std::int32_t smallCarDirection{};
  std::int32_t sedanCarSector{};
  std::int32_t sedanCarY{};
  std::int32_t sedanCarX{};
  std::int32_t sedanCarDirection{};
  std::int32_t luxuryCarSector{};
  std::int32_t luxuryCarY{};
  std::int32_t luxuryCarX{};
  std::int32_t luxuryCarDirection{};
  std::int32_t scooterFuel{};
  std::int32_t smallCarFuel{};
  std::int32_t sedanCarFuel{};
  std::int32_t luxuryCarFuel{};

  // Holdings: four lists of ten slots, item code (0 empty), value in cents and
  // weight. moneyValue[0] is always cash in hand.
  Slots moneyType{};
  MoneySlots moneyValue{};
  Slots moneyWeight{};
  Slots jewelType{};
  MoneySlots jewelValue{};
  Slots jewelWeight{};
  Slots vehicleType{};
  MoneySlots vehicleValue{};
  Slots vehicleWeight{};
  Slots scrapType{};
  MoneySlots scrapValue{};
  Slots scrapWeight{};

  // Calendar: day is the weekday 1-7 (Monday first), a month is one week.
  std::int32_t year{};
  std::int32_t month{};
  std::int32_t day{};
  std::int32_t hour{};
  std::int32_t minute{};

  // The world and the day.
  std::int32_t economy{};  // price level 60-180
  std::int32_t crime{};
  std::int32_t season{};
  std::int32_t workVisa{};         // permit level 0-3
  std::int32_t workVisaPending{};  // game days until a paid upgrade
  std::int32_t news{};             // a NEWS code, 0 none
  std::int32_t promotion{};        // today's PROMO offer, 0 none

  // Voucher balances in cents, in the order of the PROMO codes.
  std::int64_t promoSFC{};
  std::int64_t promoHyperMart{};
  std::int64_t promoNight{};
  std::int64_t promoCloth{};
  std::int64_t promoJewellery{};
  std::int64_t promoCinema{};
  std::int64_t promoTheater{};
  std::int64_t promoGym{};
  std::int64_t promoSpa{};
  std::int64_t promoDance{};

  // The story characters, one slot per character code - 1.
  CharacterSlots NPCID{};
  CharacterSlots NPCPerception{};  // 0 never met, else 1-100
  CharacterSlots NPCTalk{};        // conversations begun today
  CharacterSlots NPCAction{};      // 1 once today's story act happened
  CharacterSlots NPCQuest{};       // story stage, 0 not started
  std::int32_t randomEvent{};
  std::int32_t goodDeed{};
  std::int32_t dialogHook{};  // outcome handed to the end of a conversation, 0 none
  std::int32_t errandHook{};  // 201-203 while a parcel from Maia waits for Madam Zue, 0 none

  // Saved and loaded like the rest, though nothing reads them.
  std::int32_t inspiration{};
  std::int32_t paintingProgress{};
  std::int32_t thought{};
  std::int32_t novelProgress{};

  std::int32_t myDate{};                                  // character code of an evening date, 0 none
  std::array<std::int32_t, kDocumentSlots> documentID{};  // 1 held, 0 not
  std::array<std::int32_t, kRecipeSlots> recipeKnown{};   // dish item codes from slot 0, 0 free
  std::int32_t raining{};                                 // 1 raining, 0 dry

  // Where the player stands, copied from the tile world on map load and save.
  std::int32_t tileY{};
  std::int32_t tileX{};
  std::int32_t direction{};

  // Today's paid access to the gym, yoga club, dance club, spa and cafe room.
  bool gymDailyOK{};
  bool yogaDailyOK{};
  bool danceDailyOK{};
  bool spaDailyOK{};
  bool roomDailyOK{};

  std::int32_t noticeBoard{};       // a NOTICE code while accepted, 100 once done today
  std::int32_t partTimeBuilding{};  // eatery of the last part-time offer read, 0 none
  std::int32_t partTimeBegin{};     // hour its shift starts
  std::int32_t partTimeReveal{};    // 1 once an offer was read today

  // Tile that shows the interaction marker, -1 none.
  std::int32_t alertInteractionY{};
  std::int32_t alertInteractionX{};
};

}  // namespace sv
