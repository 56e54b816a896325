// The people of the Star district's shops, eateries and show venues, the Old
// District's flats, bakery, eateries and shops, and the Cove's church: staff
// behind their counters in the opening hours, a customer or two, and the
// story characters who drop in.
#include "simulation/PeopleForms.h"

namespace sv::people {

namespace {

using namespace forms;

// The four ways Cecilia's story keeps her off the stage.
std::vector<Test> ceciliaOnStage() {
  return {questNot(NPCCECILIA, 3), questNot(NPCCECILIA, 10), questNot(NPCCECILIA, 13), questNot(NPCCECILIA, 16)};
}

std::vector<Test> with(std::vector<Test> tests, const std::vector<Test>& more) {
  tests.insert(tests.end(), more.begin(), more.end());
  return tests;
}

// A cashier and one customer whenever the shop is open.
Table counterAndCustomer(Place cashier, Place customer) { return {row({hours(10, 21)}, {cashier, customer})}; }

Table fastFoodStar() {
  return {
      row({}, {{NPCCASHIER2, 11, 6, S}, {NPCCASHIER3, 11, 9, S}, {NPCMANAGER, 0, 2, S}, {NPCWORKER4, 6, 5, N}}),
      row({hours(8, 23)}, {{NPCCUSTOMER2, 20, 1, S}, {NPCCUSTOMER1, 20, 4, S}}),
  };
}

Table clothShop() {
  return {
      row({hours(10, 21)}, {{NPCCASHIER5, 25, 37, S}, {NPCCUSTOMER8, 19, 32, N}}),
      row({hours(18, 21), perceptionAtLeast(NPCASHA, 3)}, {{NPCASHA, 1, 38, N}}),
  };
}

Table cosmetic() {
  const Place sarah{NPCSARAH, 24, 53, S};
  // In the first year always, later once her story or her liking has gone far
  // enough; never at her stage 4.
  return {
      row({hours(10, 21)}, {{NPCCASHIER3, 20, 55, S}, {NPCCUSTOMER8, 22, 52, N}}),
      row({year(2004), questNot(NPCSARAH, 4), hours(10, 17)}, {sarah}),
      orElse({questAtLeast(NPCSARAH, 6), hours(10, 17)}, {sarah}),
      orElse({perceptionAtLeast(NPCSARAH, 21), questNot(NPCSARAH, 4), hours(10, 17)}, {sarah}),
  };
}

Table bistro() {
  return {
      row({hours(6, 23)},
          {{NPCCASHIER2, 11, 43, S}, {NPCCASHIER4, 11, 46, S}, {NPCMANAGER, 0, 42, S}, {NPCWORKER1, 6, 47, N}}),
      row({hours(8, 17)}, {{NPCMADAMLUZ, 8, 46, E}, {NPCCUSTOMER7, 21, 56, E}, {NPCCUSTOMER6, 21, 58, W}}),
  };
}

Table theatre() {
  // From the second year the theatre has its evening people only once Mark's story has reached 6;
  // Mark himself is there from 5, with the takings of an opera paid for late in the first year.
  const Place mark{NPCMARK, 1, 43, S};
  const Place stageFigure{NPCCECILIA2, 1, 22, S};
  const std::vector<Place> house{{NPCCASHIER5, 21, 35, S}, {NPCCUSTOMER8, 23, 34, N}};
  return {
      row({year(2004), hours(18, 23)}, {mark}),
      orElse({questAtLeast(NPCMARK, 5), hours(18, 23)}, {mark}),
      row(with({year(2004), hours(18, 23)}, ceciliaOnStage()), {stageFigure}),
      orElse(with({questAtLeast(NPCMARK, 6), hours(18, 23)}, ceciliaOnStage()), {stageFigure}),
      row({year(2004), hours(20, 23)}, house),
      orElse({questAtLeast(NPCMARK, 6), hours(20, 23)}, house),
  };
}

Table hypermarket() {
  return {
      row({questNot(NPCBRITNEY, 7), hours(8, 16)}, {{NPCBRITNEY, 7, 25, S}}),
      row({hours(8, 23)}, {{NPCCASHIER1, 13, 1, S},
                           {NPCCASHIER3, 13, 5, S},
                           {NPCCUSTOMER4, 7, 39, N},
                           {NPCCUSTOMER3, 14, 40, N},
                           {NPCCUSTOMER8, 24, 19, N},
                           {NPCCUSTOMER6, 26, 33, W}}),
  };
}

Table flatOldA() {
  return {
      row({hours(8, 23)}, {{NPCFEMALEOFF1, 22, 17, S}, {NPCFEMALEOFF2, 22, 20, S}, {NPCMANAGER, 22, 23, S}}),
      row({hoursFrom(22)}, {{NPCALLI, 7, 26, S}}),
      row({hoursFrom(20)}, {{NPCJEREMY, 6, 37, S}}),
  };
}

Table flatOldB() {
  // Madam J waits while the call about the firm deed or a wealth message is pending.
  return {
      row({hookIs(997)}, {{NPCMADAMJ, 11, 51, S}}),
      orElse({hookIs(999)}, {{NPCMADAMJ, 11, 51, S}}),
      row({questAtLeast(NPCANNA, 1), hours(8, 19)}, {{NPCANNA, 25, 52, S}}),
      row({questAtLeast(NPCANNA, 1), hoursFrom(20)}, {{NPCPATRICK, 25, 53, S}}),
  };
}

Table bakery() {
  return {
      row({days(1, 5), hours(9, 17)}, {{NPCFEMALEOFF1, 11, 35, S},
                                       {NPCFEMALEOFF4, 11, 38, S},
                                       {NPCRECEPTIONIST3, 15, 36, S},
                                       {NPCWORKER4, 8, 16, N},
                                       {NPCWORKER3, 14, 21, N},
                                       {NPCWORKER2, 15, 21, N},
                                       {NPCWORKER1, 16, 14, N}}),
  };
}

Table fastFoodOld() {
  return {
      row({}, {{NPCCASHIER1, 11, 6, S}, {NPCCASHIER2, 11, 9, S}, {NPCMANAGER, 0, 2, S}, {NPCWORKER4, 6, 5, N}}),
      row({hours(8, 23)}, {{NPCCUSTOMER1, 16, 18, S}, {NPCCUSTOMER2, 16, 15, S}}),
  };
}

Table diner() {
  return {
      row({hours(6, 23)},
          {{NPCCASHIER5, 11, 33, S}, {NPCCASHIER3, 11, 36, S}, {NPCMANAGER, 0, 32, S}, {NPCWORKER1, 6, 36, N}}),
      row({hours(8, 18)}, {{NPCCUSTOMER1, 16, 45, S}, {NPCCUSTOMER2, 16, 48, S}}),
  };
}

Table allNightShop() {
  return {
      row({}, {{NPCCASHIER1, 23, 57, S}}),
      row({hours(10, 21)}, {{NPCCUSTOMER3, 22, 52, N}}),
  };
}

Table pawnShop() {
  return {row({hours(10, 21)}, {{NPCJIM, 21, 13, S}, {NPCCUSTOMER5, 23, 16, N}, {NPCCASHIER6, 8, 18, S}})};
}

Table carShop() {
  return {row({hours(10, 17)}, {{NPCNED, 9, 28, S},
                                {NPCMALEOFF2, 0, 29, S},
                                {NPCMALEOFF3, 5, 35, S},
                                {NPCMALEOFF4, 5, 38, S},
                                {NPCCUSTOMER5, 16, 23, N}})};
}

Table motorShop() {
  return {row({hours(10, 17)}, {{NPCPATRICK, 9, 48, S}, {NPCMALEOFF2, 0, 49, S}, {NPCCUSTOMER1, 5, 47, S}})};
}

Table church() {
  // Sundays and Saturdays only; Maria once she likes the player a little.
  return {
      row({days(6, 7), hours(10, 18), perceptionAtLeast(NPCMARIA, 2)}, {{NPCMARIA, 21, 25, S}}),
      row({days(6, 7), hours(10, 18)}, {{NPCCUSTOMER1, 23, 24, S}, {NPCCUSTOMER6, 24, 26, S}}),
  };
}

}  // namespace

const Table* shopPeople(std::int32_t area) {
  static const Table kFastFoodStar = fastFoodStar(),
                     kBoutique = counterAndCustomer({NPCCASHIER2, 24, 15, S}, {NPCCUSTOMER6, 18, 14, W}),
                     kShoeShop = counterAndCustomer({NPCCASHIER1, 25, 27, S}, {NPCCUSTOMER4, 13, 23, N}),
                     kClothShop = clothShop(),
                     kJewellery = counterAndCustomer({NPCJEWELLER, 12, 45, S}, {NPCCUSTOMER5, 14, 42, N}),
                     kCosmetic = cosmetic(), kBistro = bistro(),
                     kCinema = counterAndCustomer({NPCCASHIER2, 21, 4, S}, {NPCCUSTOMER4, 23, 5, N}),
                     kTheatre = theatre(), kHypermarket = hypermarket(), kFlatOldA = flatOldA(), kFlatOldB = flatOldB(),
                     kBakery = bakery(), kFastFoodOld = fastFoodOld(),
                     kCakeShop = counterAndCustomer({NPCCASHIER1, 23, 27, S}, {NPCCUSTOMER3, 25, 21, N}),
                     kDiner = diner(), kAllNight = allNightShop(),
                     kBarber = counterAndCustomer({NPCCASHIER6, 10, 4, S}, {NPCCUSTOMER1, 25, 8, S}),
                     kPawnShop = pawnShop(), kCarShop = carShop(), kMotorShop = motorShop(), kChurch = church();
  switch (area) {
    case BFASTFOODSTAR:
      return &kFastFoodStar;
    case BBOUTIQUE:
      return &kBoutique;
    case BSHOESHOP:
      return &kShoeShop;
    case BCLOTHSHOP:
      return &kClothShop;
    case BJEWELLERY:
      return &kJewellery;
    case BCOSMETIC:
      return &kCosmetic;
    case BBISTRO:
      return &kBistro;
    case BCINEMA:
      return &kCinema;
    case BTHEATRE:
      return &kTheatre;
    case BHYPERMARKET:
      return &kHypermarket;
    case BFLATOLDA:
      return &kFlatOldA;
    case BFLATOLDB:
      return &kFlatOldB;
    case BBAKERY:
      return &kBakery;
    case BFASTFOODOLD:
      return &kFastFoodOld;
    case BCAKESHOP:
      return &kCakeShop;
    case BDINER:
      return &kDiner;
    case B24HOURSHOP:
      return &kAllNight;
    case BBARBERSHOP:
      return &kBarber;
    case BPAWNSHOP:
      return &kPawnShop;
    case BCARSHOP:
      return &kCarShop;
    case BMOTORSHOP:
      return &kMotorShop;
    case BCHURCH:
      return &kChurch;
    default:
      return nullptr;
  }
}

}  // namespace sv::people
