// The people of the Cove's flat block and the Park's six clubs and venues:
// staff in their hours, Patrick's evening trail by his story stage, the
// places where Maia waits for her errands, and the month-8 bouts of the
// martial arts club, whose opponent changes with the weekday.
#include "simulation/PeopleForms.h"

namespace sv::people {

namespace {

using namespace forms;

Test noticeIs(std::int32_t errand) { return {Reads::NoticeBoard, errand, errand}; }
// None of Maia's three errands is taken today.
Test noMaiaErrand() { return {Reads::NoticeBoard, NOTICEWEED, NOTICEEVER, true}; }
Test patrickStages(std::int32_t lo, std::int32_t hi) { return {Reads::Quest, lo, hi, false, NPCPATRICK}; }
// Patrick waits only until the player has talked with him today.
Test patrickUntalked() { return talkIs(NPCPATRICK, 0); }

Table flatCove() {
  return {
      row({}, {{NPCPRENNY, 11, 8, S}}),
      row({noticeIs(NOTICEWEED)}, {{NPCMAIA, 16, 43, S}}),
      row({hours(20, 23), patrickUntalked(), questIs(NPCPATRICK, 8)}, {{NPCPATRICK, 20, 23, S}}),
  };
}

Table danceClub() {
  return {
      row({hours(16, 23)}, {{NPCCASHIER1, 21, 5, S},
                            {NPCCASHIER3, 13, 14, S},
                            {NPCDANCE1, 7, 4, S, ANIMDANCE1},
                            {NPCDANCE2, 7, 8, S, ANIMDANCE1},
                            {NPCDANCE3, 11, 4, S, ANIMDANCE1},
                            {NPCDANCE4, 11, 8, S, ANIMDANCE1}}),
      row({hours(16, 23), noticeIs(NOTICEMETH)}, {{NPCMAIA, 25, 10, S}}),
      row({hours(20, 23), patrickUntalked(), patrickStages(1, 3)}, {{NPCPATRICK, 16, 15, S}}),
  };
}

Table bar() {
  return {
      row({hours(16, 23)}, {{NPCMALEOFF4, 13, 22, S}, {NPCCUSTOMER7, 19, 21, S}}),
      row({perceptionAtLeast(NPCDAMIEN, 2), hours(20, 23)}, {{NPCDAMIEN, 22, 22, S}}),
      // The bar's event night, Tuesday of month 8.
      row({month(8), day(2), hours(20, 23), met(NPCANNA)}, {{NPCANNA, 12, 28, S}}),
      row({month(8), day(2), hours(20, 23)}, {{NPCWORKER3, 16, 25, S}, {NPCWORKER2, 17, 25, S}}),
  };
}

Table spa() {
  return {
      row({hours(10, 21)},
          {{NPCMADAMZUE, 21, 47, S}, {NPCCASHIER2, 20, 33, S}, {NPCCUSTOMER8, 14, 32, N}, {NPCDEBBIE, 14, 43, S}}),
      // Maia spends her days here unless one of her errands has her waiting elsewhere.
      row({hours(10, 21), noMaiaErrand()}, {{NPCMAIA, 25, 39, S}}),
      row({hours(20, 21), patrickUntalked(), patrickStages(4, 5)}, {{NPCPATRICK, 5, 37, S}}),
  };
}

Table yogaClub() {
  return {
      row({hours(10, 21)}, {{NPCCASHIER1, 25, 6, S}, {NPCKICK2F, 16, 7, S}}),
      // The club's event day, Monday of month 7.
      row({month(7), day(1), hours(12, 18), met(NPCANNA)}, {{NPCANNA, 25, 4, S}}),
      row({month(7), day(1), hours(12, 18)},
          {{NPCTRAINER, 15, 6, S}, {NPCWANDERER, 16, 6, S}, {NPCCUSTOMER3, 17, 6, S}}),
  };
}

Table gymClub() {
  const Place alli{NPCALLI, 8, 24, S};
  return {
      row({hours(10, 21)}, {{NPCCASHIER1, 25, 26, S}, {NPCKICK2F, 17, 24, N}}),
      // In month 8 Alli leaves at 20 for the bouts at the martial arts club.
      row({notMonth(8), hours(10, 21)}, {alli}),
      orElse({month(8), hours(10, 19)}, {alli}),
  };
}

Table martialClub() {
  const Test bouts[] = {month(8), hoursFrom(20)};
  const auto boutNight = [&](std::int32_t weekday, std::int32_t opponent) {
    return row({bouts[0], bouts[1], day(weekday)}, {{opponent, 16, 46, S}});
  };
  return {
      row({hours(10, 21)}, {{NPCCASHIER6, 25, 46, S}}),
      // In month 8 the boxer is the first night's opponent instead.
      row({hours(10, 21), notMonth(8)}, {{NPCBOXER1F, 9, 46, N}}),
      // After a lost bout Alli stays away.
      row({bouts[0], bouts[1], questBelow(NPCALLI, 10)}, {{NPCALLI, 16, 42, S}}),
      // Every night but the fourth an audience watches.
      row({bouts[0], bouts[1], {Reads::Day, 4, 4, true}}, {{NPCHUGO, 15, 44, S},
                                                           {NPCGANGAN, 18, 41, N},
                                                           {NPCGANGBN, 18, 42, N},
                                                           {NPCGANGCN, 18, 46, N},
                                                           {NPCGANGDN, 18, 47, N},
                                                           {NPCTEEN2, 19, 44, N},
                                                           {NPCTEEN4, 19, 45, N}}),
      boutNight(1, NPCBOXER1F),
      boutNight(2, NPCBOXER2F),
      boutNight(3, NPCKICK2F),
      boutNight(5, NPCMASKF),
      boutNight(6, NPCBOBOF),
      boutNight(7, NPCNARAF),
  };
}

}  // namespace

const Table* clubPeople(std::int32_t area) {
  static const Table kFlatCove = flatCove(), kDanceClub = danceClub(), kBar = bar(), kSpa = spa(),
                     kYogaClub = yogaClub(), kGymClub = gymClub(), kMartialClub = martialClub();
  switch (area) {
    case BFLATCOVE:
      return &kFlatCove;
    case BDANCECLUB:
      return &kDanceClub;
    case BBAR:
      return &kBar;
    case BSPA:
      return &kSpa;
    case BYOGACLUB:
      return &kYogaClub;
    case BGYMCLUB:
      return &kGymClub;
    case BMARTIALCLUB:
      return &kMartialClub;
    default:
      return nullptr;
  }
}

}  // namespace sv::people
