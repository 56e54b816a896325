// The people of the Metro: the five firms staffed on weekdays, each chief
// executive staying into the evening unless the player holds the top rung,
// the bank and the mutual firm, the two eateries, the city hall with its
// event of months 2, 3 and 4, and the museum.
#include "simulation/PeopleForms.h"

namespace sv::people {

namespace {

using namespace forms;

// Days count from 1, and 6 and 7 are the weekend that church() uses.
Test weekdays() { return days(1, 5); }
// Both ends count, so hour 17 is still office time and 18 is the first hour outside it.
Test officeHours() { return hours(9, 17); }
// Inverted equality on the player's job: the row fails at exactly this rung and holds at any
// other.
Test notJob(std::int32_t rung) { return {Reads::Job, rung, rung, true}; }

// The two rows are independent. At hour 12 both can hold, while at hour 20 only the chief
// executive's can. Places read person, row, column, facing, with the row before the column.
Table adAgency() {
  return {
      row({weekdays(), hours(9, 23), notJob(JOBADCEO)}, {{NPCCEOAD, 5, 24, S}}),
      row({weekdays(), officeHours()}, {{NPCMEETING1, 5, 15, S},
                                        {NPCMEETING2, 5, 16, S},
                                        {NPCFEMALEOFF2, 12, 16, S},
                                        {NPCMALEOFF1, 12, 19, S},
                                        {NPCRECEPTIONIST1, 24, 14, S},
                                        {NPCMALEOFF5, 11, 6, N},
                                        {NPCFEMALEOFF5, 19, 24, N},
                                        {NPCFEMALEOFF6, 19, 27, N},
                                        {NPCMALEOFF8, 19, 6, N}}),
  };
}

// Alonso has a row of his own because he stays even when the player holds JOBLAWCEO, which removes
// only NPCCEOLAW. His hours start at 9 because apartment() has him from 0 to 8; widening either
// range would put him in two areas at once.
Table lawFirm() {
  return {
      row({weekdays(), hours(9, 23)}, {{NPCALONSO, 26, 58, S}}),
      row({weekdays(), hours(9, 23), notJob(JOBLAWCEO)}, {{NPCCEOLAW, 5, 54, S}}),
      row({weekdays(), officeHours()}, {{NPCMEETING1, 5, 45, S},
                                        {NPCMEETING2, 5, 46, S},
                                        {NPCFEMALEOFF4, 11, 46, S},
                                        {NPCMALEOFF2, 11, 49, S},
                                        {NPCRECEPTIONIST2, 24, 44, S},
                                        {NPCMALEOFF5, 19, 36, N},
                                        {NPCMALEOFF7, 19, 39, N},
                                        {NPCFEMALEOFF6, 22, 39, N}}),
  };
}

// The Perception test is written out in full because no short form exists for "not met": it is
// met() without the inversion. The row in modelAgency() uses met(NPCANNA), so the two can't both
// hold.
Table newspaper() {
  return {
      // Anna works here only until the player has met her.
      row({weekdays(), officeHours(), {Reads::Perception, 0, 0, false, NPCANNA}}, {{NPCANNA, 12, 8, S}}),
      row({weekdays(), officeHours()}, {{NPCMEETING1, 5, 15, S},
                                        {NPCMEETING2, 5, 16, S},
                                        {NPCFEMALEOFF4, 11, 16, S},
                                        {NPCMALEOFF2, 11, 19, S},
                                        {NPCRECEPTIONIST2, 24, 14, S},
                                        {NPCMALEOFF7, 19, 24, N},
                                        {NPCMALEOFF8, 19, 27, N},
                                        {NPCFEMALEOFF7, 19, 6, N}}),
  };
}

// From hour 18 the first row drops out and the studio and stage row carries on until 23. Anna's
// row needs all four of its tests, so she appears only on day 1 of the week in month 3, in the
// evening, and once met.
Table modelAgency() {
  return {
      row({weekdays(), officeHours()}, {{NPCMEETING1, 5, 24, S},
                                        {NPCMEETING2, 5, 25, S},
                                        {NPCPHOTOGRAPHER, 9, 4, N},
                                        {NPCRECEPTIONIST3, 17, 25, S},
                                        {NPCFEMALEOFF3, 11, 23, S},
                                        {NPCMALEOFF4, 11, 26, S},
                                        {NPCRECEPTIONIST1, 22, 14, S}}),
      // The studio and stage people stay for the evening shows.
      row({weekdays(), hours(9, 23)}, {{NPCTRAINER, 10, 6, N},
                                       {NPCCATWALK, 17, 11, N},
                                       {NPCRUNWAY, 25, 5, N},
                                       {NPCMODEL2, 25, 12, S},
                                       {NPCMODEL1, 25, 13, S},
                                       {NPCNAOMI, 25, 14, S}}),
      row({weekdays(), hours(9, 23), notJob(JOBMODELCEO)}, {{NPCCEOMODEL, 25, 28, S}}),
      row({day(1), month(3), hours(18, 23), met(NPCANNA)}, {{NPCANNA, 22, 12, S}}),
  };
}

// Asha's stage test mirrors questIs(NPCASHA, 7) in cityHall(). Change both stage numbers together,
// or on a weekday in month 3 she could stand in both areas during office hours.
Table fashionFirm() {
  return {
      row({weekdays(), officeHours()}, {{NPCMEETING1, 5, 45, S},
                                        {NPCMEETING2, 5, 46, S},
                                        {NPCFEMALEOFF1, 11, 46, S},
                                        {NPCMALEOFF3, 11, 49, S},
                                        {NPCRECEPTIONIST3, 18, 44, S},
                                        {NPCFEMALEOFF8, 19, 38, N},
                                        {NPCFEMALEOFF6, 22, 36, N},
                                        {NPCFEMALEOFF5, 19, 52, N},
                                        {NPCFEMALEOFF7, 19, 55, N}}),
      // At her stage 7 Asha is at the city hall's event instead.
      row({weekdays(), officeHours(), questNot(NPCASHA, 7)}, {{NPCASHA, 19, 40, N}}),
      row({weekdays(), hours(9, 23), notJob(JOBFASHIONCEO)}, {{NPCCEOFASHION, 5, 54, S}}),
  };
}

// General staff ids are reused between areas: NPCMALEOFF1 is here, in adAgency(), in mutualFirm()
// and in cityHall() during the same hours. Such an id therefore doesn't tell which area a person
// is in.
Table bank() {
  return {row({weekdays(), officeHours()}, {{NPCFEMALEOFF4, 5, 2, S},
                                            {NPCFEMALEOFF1, 16, 4, S},
                                            {NPCFEMALEOFF2, 16, 5, S},
                                            {NPCFEMALEOFF3, 18, 1, S},
                                            {NPCMANAGER, 11, 17, S},
                                            {NPCMALEOFF1, 12, 8, S},
                                            {NPCCUSTOMER5, 18, 6, N},
                                            {NPCSTUDENT3, 27, 3, N}})};
}

Table mutualFirm() {
  return {row({weekdays(), officeHours()}, {{NPCMALEOFF2, 17, 22, S},
                                            {NPCMALEOFF4, 17, 24, S},
                                            {NPCMALEOFF3, 17, 26, S},
                                            {NPCMALEOFF1, 17, 28, S},
                                            {NPCMALEOFF5, 12, 35, N},
                                            {NPCMALEOFF6, 12, 38, N},
                                            {NPCFEMALEOFF5, 15, 35, N},
                                            {NPCFEMALEOFF7, 15, 38, N}})};
}

// A row with no tests always holds, so the counter is staffed through the night, while the
// customers are missing from hour 0 to 7. The counter tiles are the same ones the other fast food
// tables use.
Table fastFoodMetro() {
  return {
      row({}, {{NPCCASHIER2, 11, 6, S}, {NPCCASHIER4, 11, 9, S}, {NPCMANAGER, 0, 2, S}, {NPCWORKER4, 6, 5, N}}),
      row({hours(8, 23)}, {{NPCCUSTOMER1, 16, 18, S}, {NPCSTUDENT6, 18, 18, N}}),
  };
}

// The two daytime customers face each other across column 32, so their columns and facings belong
// together. Patrick's hours start at 20, after those customers have left at the end of hour 18.
Table sushi() {
  return {
      row({hours(6, 23)}, {{NPCCASHIER4, 11, 29, S}, {NPCMANAGER, 0, 22, S}, {NPCWORKER1, 6, 26, N}}),
      row({hours(8, 18)}, {{NPCCUSTOMER6, 21, 33, W}, {NPCCUSTOMER7, 21, 31, E}}),
      // Patrick sits here at stage 6 until the player has talked to him today.
      row({hours(20, 23), talkIs(NPCPATRICK, 0), questIs(NPCPATRICK, 6)}, {{NPCPATRICK, 21, 22, S}}),
  };
}

// Writes one gid after another along row y from column x.
void run(Row& r, std::int32_t y, std::int32_t x, std::initializer_list<std::int32_t> gids) {
  // x is the function's own copy, so it can step along the row without moving the caller's column.
  // The edits go to layer 3 and are added after those already in the row; an empty list adds
  // nothing.
  for (const std::int32_t gid : gids) r.edits.push_back({3, y, x++, gid});
}

// The event of each month dresses rows 20-24 of the hall, columns 25-33.
Row eventOfMonth2() {
  // There is no weekday test, so the event also runs at weekends, unlike the hall's desk staff.
  Row r = row({month(2), officeHours()}, {{NPCCUSTOMER3, 21, 27, S}});
  // Eight gids from column 26 end at column 33, with 989 on the even columns and 990 on the odd
  // ones. Column 25 is left alone, and that is where cityHall() puts Sarah.
  run(r, 20, 26, {989, 990, 989, 990, 989, 990, 989, 990});
  return r;
}

Row eventOfMonth3() {
  Row r = row({month(3), officeHours()}, {{NPCFEMALEOFF7, 24, 28, N}, {NPCCUSTOMER8, 21, 32, N}});
  run(r, 20, 27, {1204, 1205, 1206, 1207, 1208, 1209});
  // Each pass fills two columns of row 23 and the right-hand one of row 24: x = 27 writes (23,
  // 27), (23, 28) and (24, 28). The 958 cells thus fall on columns 28, 30 and 32; NPCFEMALEOFF7
  // stands on the first and Asha, placed by cityHall(), on the last.
  for (const std::int32_t x : {27, 29, 31}) {
    run(r, 23, x, {1173, 1174});
    run(r, 24, x + 1, {958});
  }
  return r;
}

Row eventOfMonth4() {
  Row r = row({month(4), officeHours()}, {{NPCCUSTOMER4, 21, 28, S}, {NPCCUSTOMER8, 24, 30, N}});
  run(r, 20, 27, {1023, 1023, 1023, 1023, 1023, 1023});
  // Three pairs cover columns 27 to 32, directly north of NPCCUSTOMER8 on (24, 30) and of
  // NPCCECILIA2 on (24, 32), who both face them.
  run(r, 23, 27, {1197, 1198, 1197, 1198, 1197, 1198});
  return r;
}

Table cityHall() {
  // Shared by both of Sarah's rows so that they name the same tile. In 2004 the first row places
  // her at any liking; in 2005 a liking of 20 fails both and 21 passes the second. The story
  // characters have rows apart from the events because a failed stage test inside an event row
  // would take its tile edits away too.
  const Place sarah{NPCSARAH, 20, 25, S};
  return {
      row({weekdays(), officeHours()}, {{NPCFEMALEOFF2, 10, 6, S},
                                        {NPCFEMALEOFF3, 10, 8, S},
                                        {NPCMALEOFF1, 8, 14, S},
                                        {NPCMALEOFF4, 8, 16, S},
                                        {NPCMALEOFF2, 8, 18, S},
                                        {NPCMALEOFF3, 1, 35, S},
                                        {NPCFEMALEOFF4, 1, 38, S},
                                        {NPCRECEPTIONIST3, 16, 29, S}}),
      row({officeHours()}, {{NPCRADIZIDEV, 10, 4, S}}),
      eventOfMonth2(),
      // At stage 4 Sarah's usual year test comes to: always in 2004, later from liking 21.
      row({month(2), officeHours(), questIs(NPCSARAH, 4), year(2004)}, {sarah}),
      orElse({month(2), officeHours(), questIs(NPCSARAH, 4), perceptionAtLeast(NPCSARAH, 21)}, {sarah}),
      eventOfMonth3(),
      row({month(3), officeHours(), questIs(NPCASHA, 7)}, {{NPCASHA, 24, 32, N}}),
      eventOfMonth4(),
      row({month(4), officeHours(), questIs(NPCCECILIA, 7)}, {{NPCCECILIA2, 24, 32, N}}),
  };
}

// No tests, so Samuel is here at every hour of every day.
Table museum() { return {row({}, {{NPCSAMUEL, 5, 44, S}})}; }

}  // namespace

// The returned pointer refers to a table that lives until the program ends, so the caller must not
// free it. A new area needs a builder, a static table and a case here.
const Table* officePeople(std::int32_t area) {
  // The first call builds all eleven tables, whatever area it asks for, and later calls reuse
  // them. Nothing that changes during play may be read in the builders; it has to be expressed as
  // a Test in a row.
  static const Table kAdAgency = adAgency(), kLawFirm = lawFirm(), kNewspaper = newspaper(),
                     kModelAgency = modelAgency(), kFashionFirm = fashionFirm(), kBank = bank(),
                     kMutualFirm = mutualFirm(), kFastFoodMetro = fastFoodMetro(), kSushi = sushi(),
                     kCityHall = cityHall(), kMuseum = museum();
  switch (area) {
    case BADAGENCY:
      return &kAdAgency;
    case BLAWFIRM:
      return &kLawFirm;
    case BNEWSPAPER:
      return &kNewspaper;
    case BMODELAGENCY:
      return &kModelAgency;
    case BFASHIONFIRM:
      return &kFashionFirm;
    case BBANK:
      return &kBank;
    case BMUTUALFIRM:
      return &kMutualFirm;
    case BFASTFOODMETRO:
      return &kFastFoodMetro;
    case BSUSHI:
      return &kSushi;
    case BCITYHALL:
      return &kCityHall;
    case UMUSEUM:
      return &kMuseum;
    // Areas that belong to schoolHomePeople() or shopPeople() also end here, so null means only
    // that this lookup has no table for the area.
    default:
      return nullptr;
  }
}

}  // namespace sv::people
