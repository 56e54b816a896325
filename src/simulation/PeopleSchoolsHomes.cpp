// The people of the Park's four schools (their desk staff; the class of the
// hour follows from the pass itself), the Park's fast food, bookshop, internet
// cafe, computer shop and apartment block, and the Downtown townhouse and
// condominium.
#include "simulation/PeopleForms.h"

namespace sv::people {

namespace {

using namespace forms;

// The four schools share one layout of staff tiles: two desks and the reception.
std::vector<Place> schoolStaff(std::int32_t deskWest, std::int32_t deskEast, std::int32_t reception) {
  return {{deskWest, 5, 16, S}, {deskEast, 5, 19, S}, {reception, 16, 20, S}};
}

Table businessSchool() {
  return {
      row({hours(8, 19)}, {{NPCJEREMY, 13, 13, S}}),
      row({hours(8, 23)}, schoolStaff(NPCFEMALEOFF1, NPCFEMALEOFF2, NPCRECEPTIONIST1)),
  };
}

Table lawSchool() { return {row({hours(8, 23)}, schoolStaff(NPCFEMALEOFF3, NPCFEMALEOFF4, NPCRECEPTIONIST2))}; }
Table artSchool() { return {row({hours(8, 23)}, schoolStaff(NPCFEMALEOFF3, NPCFEMALEOFF2, NPCRECEPTIONIST2))}; }
Table techSchool() { return {row({hours(8, 23)}, schoolStaff(NPCFEMALEOFF2, NPCFEMALEOFF4, NPCRECEPTIONIST2))}; }

Table fastFoodPark() {
  return {
      // The counter is manned at every hour.
      row({}, {{NPCCASHIER1, 11, 6, S}, {NPCCASHIER3, 11, 9, S}, {NPCMANAGER, 0, 2, S}, {NPCWORKER4, 6, 5, N}}),
      row({hours(8, 23)}, {{NPCSTUDENT4, 18, 1, N}, {NPCSTUDENT2, 18, 4, N}}),
  };
}

Table bookshop() {
  return {row({hours(8, 23)}, {{NPCDARIUS, 1, 22, S}, {NPCCASHIER4, 25, 29, S}, {NPCCUSTOMER4, 14, 37, S}})};
}

Table internetCafe() {
  return {
      row({hours(8, 23)}, {{NPCRYUKU, 8, 9, S}}),
      row({hours(8, 23)},
          {{NPCCASHIER1, 25, 5, S}, {NPCFEMALEOFF4, 8, 4, S}, {NPCSTUDENT5, 15, 2, N}, {NPCSTUDENT4, 18, 6, N}}),
      // Maia waits here on the day of her NOTICEEVER errand.
      row({hours(8, 23), {Reads::NoticeBoard, NOTICEEVER, NOTICEEVER}}, {{NPCMAIA, 24, 17, S}}),
  };
}

Table computerShop() {
  return {row({hours(10, 21)}, {{NPCMALEOFF3, 15, 24, S}, {NPCMALEOFF2, 11, 26, S}, {NPCCUSTOMER5, 24, 21, S}})};
}

// The kitchen corner that Sarah's later story furnishes (1131 is the wash basin).
Row apartmentKitchen() {
  Row r = row({questAtLeast(NPCSARAH, 9)}, {});
  constexpr std::int32_t cells[9][3] = {{20, 41, 1125}, {20, 42, 1126}, {20, 43, 1127}, {20, 44, 1128}, {20, 45, 1129},
                                        {21, 41, 1130}, {22, 42, 1131}, {22, 43, 1132}, {22, 44, 1133}};
  for (const auto& c : cells) r.edits.push_back({3, c[0], c[1], c[2]});
  return r;
}

Table apartment() {
  const Place sarah{NPCSARAH, 21, 44, S};
  const Test evening = hours(18, 21), known = perceptionAtLeast(NPCSARAH, 2);
  return {
      row({hours(8, 23)}, {{NPCFEMALEOFF4, 22, 22, S}, {NPCFEMALEOFF3, 22, 25, S}, {NPCMANAGER, 22, 28, S}}),
      row({hours(0, 8)}, {{NPCALONSO, 6, 33, S}}),
      row({hoursFrom(22)}, {{NPCNED, 7, 53, S}}),
      apartmentKitchen(),
      // In the first year always; later once her story or her liking has gone far enough.
      row({evening, known, year(2004)}, {sarah}),
      orElse({evening, known, yearFrom(2005), questAtLeast(NPCSARAH, 6)}, {sarah}),
      orElse({evening, known, yearFrom(2005), questBelow(NPCSARAH, 6), perceptionAtLeast(NPCSARAH, 21)}, {sarah}),
  };
}

Table townhouseA() { return {row({hoursFrom(20)}, {{NPCMADAMLUZ, 25, 19, S}})}; }

Table condominium() {
  return {
      row({hours(8, 23)}, {{NPCFEMALEOFF3, 22, 12, S}, {NPCFEMALEOFF2, 22, 15, S}, {NPCMANAGER, 22, 18, S}}),
      row({hours(10, 19)}, {{NPCDAMIEN, 21, 3, S}}),
  };
}

}  // namespace

// BTOWNHOUSEB, the townhouse's second unit, has no people.
const Table* schoolHomePeople(std::int32_t area) {
  static const Table kBusiness = businessSchool(), kLaw = lawSchool(), kArt = artSchool(), kTech = techSchool(),
                     kFastFood = fastFoodPark(), kBookshop = bookshop(), kInternet = internetCafe(),
                     kComputer = computerShop(), kApartment = apartment(), kTownhouseA = townhouseA(),
                     kCondominium = condominium();
  switch (area) {
    case BBUSINESSSCHOOL:
      return &kBusiness;
    case BLAWSCHOOL:
      return &kLaw;
    case BARTSCHOOL:
      return &kArt;
    case BTECHSCHOOL:
      return &kTech;
    case BFASTFOODPARK:
      return &kFastFood;
    case BBOOKSHOP:
      return &kBookshop;
    case BINTERNETCAFE:
      return &kInternet;
    case BCOMPUTERSHOP:
      return &kComputer;
    case BAPARTMENT:
      return &kApartment;
    case BTOWNHOUSEA:
      return &kTownhouseA;
    case BCONDOMINIUM:
      return &kCondominium;
    default:
      return nullptr;
  }
}

}  // namespace sv::people
