// The people of the nine districts: story characters at their places and
// hours, passers-by by season and weather, the night market, the fires of the
// forest and the dated events the news reports the day after.
#include "simulation/PeopleForms.h"

namespace sv::people {

namespace {

using namespace forms;

// Describes who stands where in each district as tables of rows, each pairing conditions with
// people and their tiles. The builders read no game state, so the conditions are stored as data
// and one table serves every hour and season. districtPeople builds all the tables on its first
// call and then hands out pointers to them. Row order matters: a drawRow makes a draw that the
// drawIs rows after it share, so such a group must stay together and ahead of the next draw.
Table star() {
  // Shared by the performers and the tourists who gather round them. The tourists' other spots
  // exclude the same hours with a literal notHours(15, 17), so both must change together: if this
  // ran to 18 alone, a drawn pair would be listed at two places in that hour.
  const Test busking = hours(15, 17);
  // With draw 2 in a dry month 3, the second tourist pair stands at 22, 38 and 22, 39 at hour 16,
  // but at 19, 11 and 19, 14 at hour 12. Tile 22, 39 also belongs to the third pair, which is
  // possible because draws 2 and 3 exclude each other. In month 4 NPCDANCE4 performs on day 7
  // only, which leaves that dancer free for the fight on day 1. Anna has her own row in each event
  // because only she depends on met(NPCANNA); the others appear regardless.
  Table t{
      row({notMonth(4), questNot(NPCCECILIA, 3), questNot(NPCCECILIA, 10), questNot(NPCCECILIA, 13),
           questNot(NPCCECILIA, 16), dry(), busking, perceptionAtLeast(NPCCECILIA, 2)},
          {{NPCCECILIA, 20, 39, S}}),
      // In month 4 a street dancer takes the busker's spot, another every two days.
      orElse({month(4), dry(), busking, days(1, 2)}, {{NPCDANCE1, 20, 39, S}}),
      orElse({month(4), dry(), busking, days(3, 4)}, {{NPCDANCE2, 20, 39, S}}),
      orElse({month(4), dry(), busking, days(5, 6)}, {{NPCDANCE3, 20, 39, S}}),
      orElse({month(4), dry(), busking, day(7)}, {{NPCDANCE4, 20, 39, S}}),
      // Tourists, one pair of three; the second and third gather round the busker.
      drawRow(3, {months(2, 7), dry(), hours(7, 18), drawIs(1)}, {{NPCTOURIST1, 14, 9, N}, {NPCTOURIST4, 14, 7, N}}),
      row({months(2, 7), dry(), busking, drawIs(2)}, {{NPCTOURIST2, 22, 38, N}, {NPCTOURIST3, 22, 39, N}}),
      row({months(2, 7), dry(), hours(7, 18), notHours(15, 17), drawIs(2)},
          {{NPCTOURIST2, 19, 11, N}, {NPCTOURIST3, 19, 14, N}}),
      row({months(2, 7), dry(), busking, drawIs(3)}, {{NPCTOURIST5, 20, 42, N}, {NPCTOURIST6, 22, 39, N}}),
      row({months(2, 7), dry(), hours(7, 18), notHours(15, 17), drawIs(3)},
          {{NPCTOURIST5, 16, 18, N}, {NPCTOURIST6, 16, 17, N}}),
      drawRow(3, {dry(), hours(15, 18), drawIs(1)}, {{NPCTEEN1, 21, 42, S}, {NPCTEEN2, 22, 42, S}}),
      row({dry(), hours(15, 18), drawIs(2)}, {{NPCTEEN3, 21, 42, S}, {NPCTEEN4, 22, 42, S}}),
      row({dry(), hours(15, 18), drawIs(3)}, {{NPCTEEN5, 21, 42, S}, {NPCTEEN6, 22, 42, S}}),
      // The protest in front of the fried-chicken restaurant.
      row({month(1), day(2), hours(8, 18), met(NPCANNA)}, {{NPCANNA, 16, 31, S}}),
      row({month(1), day(2), hours(8, 18)},
          {{NPCGANGAN, 15, 32, N}, {NPCGANGBN, 15, 33, N}, {NPCGANGCN, 15, 34, N}, {NPCGANGDN, 15, 35, N}}),
      // The fight on the square.
      row({month(4), day(1), hours(15, 17), met(NPCANNA)}, {{NPCANNA, 18, 35, S}}),
      row({month(4), day(1), hours(15, 17)}, {{NPCDANCE4, 23, 35, N}, {NPCWANDERER, 24, 35, N}}),
      // The nude tourist.
      row({month(5), day(1), hours(12, 18), met(NPCANNA)}, {{NPCANNA, 18, 35, S}}),
      row({month(5), day(1), hours(12, 18)}, {{NPCNUDE, 21, 37, N}}),
  };
  return t;
}

Table old() {
  // At hour 18 the teens' last hour overlaps the workers' first, so both groups can be present;
  // their tiles are far apart.
  return {
      row({hoursFrom(18), dry()}, {{NPCWORKER3, 12, 47, S}, {NPCWORKER2, 13, 47, S}}),
      drawRow(3, {dry(), hours(15, 18), drawIs(1)}, {{NPCTEEN1, 10, 12, S}, {NPCTEEN2, 11, 12, S}}),
      row({dry(), hours(15, 18), drawIs(2)}, {{NPCTEEN3, 10, 12, S}, {NPCTEEN4, 11, 12, S}}),
      row({dry(), hours(15, 18), drawIs(3)}, {{NPCTEEN5, 10, 12, S}, {NPCTEEN6, 11, 12, S}}),
  };
}

Table cove() {
  // The hours meet without overlapping, 14 then 15, so the villagers never stand here together.
  // From 19 to 6, or in rain, the table places nobody.
  return {
      row({hours(7, 14), dry()}, {{NPCVILLAGER1, 24, 40, S}}),
      orElse({hours(15, 18), dry()}, {{NPCVILLAGER2, 28, 35, S}}),
  };
}

Table park() {
  // Customers and tourists use two separate draws, so either customer pair can meet either tourist
  // pair. All their tiles lie along 6, and no pairing shares one with another or with Zach at 6,
  // 40. The stalls ignore the weather, but these visitors need it dry, so a rainy market has
  // sellers only.
  return {
      row({dry()}, {{NPCBUM, 10, 36, S}}),
      drawRow(3, {dry(), hours(15, 18), drawIs(1)}, {{NPCTEEN1, 7, 8, S}, {NPCTEEN2, 8, 8, S}}),
      row({dry(), hours(15, 18), drawIs(2)}, {{NPCTEEN3, 24, 4, S}, {NPCTEEN4, 25, 4, S}}),
      row({dry(), hours(15, 18), drawIs(3)}, {{NPCTEEN5, 24, 4, S}, {NPCTEEN6, 25, 4, S}}),
      // The night market opens in any weather.
      row({hours(18, 23)}, {{NPCCASHIER2, 4, 34, S},
                            {NPCCASHIER4, 4, 37, S},
                            {NPCZACH, 6, 40, S},
                            {NPCCASHIER3, 4, 44, S},
                            {NPCCASHIER5, 4, 48, S},
                            {NPCCASHIER6, 4, 51, S}}),
      drawRow(2, {dry(), hoursFrom(18), drawIs(1)}, {{NPCCUSTOMER3, 6, 33, N}, {NPCCUSTOMER4, 6, 38, N}}),
      row({dry(), hoursFrom(18), drawIs(2)}, {{NPCCUSTOMER5, 6, 47, N}, {NPCCUSTOMER8, 6, 49, N}}),
      drawRow(2, {months(2, 7), dry(), hoursFrom(18), drawIs(1)}, {{NPCTOURIST2, 6, 42, N}, {NPCTOURIST3, 6, 43, N}}),
      row({months(2, 7), dry(), hoursFrom(18), drawIs(2)}, {{NPCTOURIST5, 6, 36, N}, {NPCTOURIST6, 6, 35, N}}),
      row({hours(20, 23), dry()}, {{NPCMARIA, 7, 22, S}}),
      row({month(1), day(5), hours(8, 12), met(NPCANNA)}, {{NPCANNA, 24, 36, N}}),
      // The fight at the night market.
      row({month(2), day(1), hours(20, 23), met(NPCANNA)}, {{NPCANNA, 4, 31, S}}),
      row({month(2), day(1), hours(20, 23)}, {{NPCWORKER3, 8, 35, N}, {NPCWANDERER, 9, 35, N}}),
      // The body in the lake, and the wild taxi ride.
      row({month(2), day(3), hours(3, 6), met(NPCANNA)}, {{NPCANNA, 11, 32, S}}),
      row({month(6), day(1), hours(0, 5), met(NPCANNA)}, {{NPCANNA, 26, 51, S}}),
  };
}

Table forest() {
  // Built ahead of the table because campfire changes a row in place; the table receives a copy at
  // the return, so the fire has to be added before that.
  Row britney = row({drawAtLeast(75), dry(), perceptionAtLeast(NPCBRITNEY, 2), questNot(NPCBRITNEY, 7), hoursFrom(20)},
                    {{NPCBRITNEY, 9, 28, S}, {NPCTEEN6, 9, 27, N}});
  campfire(britney, 8, 27);
  // This row names no people and exists to carry the fire at 18, 14. Keeping it separate ties the
  // fire to the party nights alone, whether or not Anna has been met.
  Row party = row({months(3, 5), day(5), hours(20, 23)}, {});
  campfire(party, 18, 14);
  // The forest draw is made on every entry.
  Row forestDraw;
  // One draw serves Britney, Anna and Ned, who all need 75 or more. It sits in a row without
  // conditions and must stay ahead of theirs, since they read its result.
  forestDraw.draw = 100;
  // Britney's and Ned's hours overlap at 20 and 21, Anna's and Ned's at 18 on day 7; the orElse
  // chain makes the listed order their precedence. Party nights add up by month: month 3 has only
  // NPCTEEN5 and NPCTEEN6 besides Anna, month 4 adds NPCTEEN1 and NPCWANDERER, month 5 adds
  // NPCTEEN3 and NPCTEEN4 instead. The party rows do not test for dry weather.
  return {
      row({dry(), hours(7, 18)}, {{NPCRUDOLFO, 8, 30, S}}),
      row({months(2, 7), dry(), hours(7, 18)}, {{NPCTOURIST1, 7, 32, N}, {NPCTOURIST4, 7, 33, N}}),
      row({dry(), perceptionAtLeast(NPCBUM, 2)}, {{NPCBUM, 5, 29, S}}),
      forestDraw,
      britney,
      orElse({drawAtLeast(75), dry(), day(7), hours(8, 18), perceptionAtLeast(NPCANNA, 5), questIs(NPCANNA, 0)},
             {{NPCANNA, 15, 14, S}}),
      orElse({drawAtLeast(75), dry(), perceptionAtLeast(NPCNED, 2), hours(18, 21)}, {{NPCNED, 12, 26, S}}),
      // The campfire parties of spring.
      row({months(3, 5), day(5), hours(20, 23), met(NPCANNA)}, {{NPCANNA, 22, 14, S}}),
      row({months(3, 5), day(5), hours(20, 23)}, {{NPCTEEN5, 18, 15, S}, {NPCTEEN6, 19, 15, S}}),
      row({month(4), day(5), hours(20, 23)}, {{NPCTEEN1, 18, 13, S}, {NPCWANDERER, 19, 13, S}}),
      row({month(5), day(5), hours(20, 23)}, {{NPCTEEN3, 18, 13, S}, {NPCTEEN4, 19, 13, S}}),
      party,
      // The missing student, searched for and found.
      row({month(10), day(3), hours(12, 18), met(NPCANNA)}, {{NPCANNA, 18, 11, S}}),
      row({month(10), day(3), hours(12, 18)},
          {{NPCWORKER3, 16, 14, S}, {NPCWORKER1, 17, 13, S}, {NPCWORKER2, 17, 14, S}}),
      row({month(10), day(6), hours(12, 18), met(NPCANNA)}, {{NPCANNA, 18, 11, S}}),
      row({month(10), day(6), hours(12, 18)}, {{NPCWORKER3, 16, 14, S}, {NPCTEEN5, 17, 13, S}, {NPCTEEN6, 17, 14, S}}),
  };
}

Table downtown() {
  // The three pairs share one draw, so one pair at most is out on an evening. Patrick is here only
  // at stage 7 and until he has been talked to; stage 8 moves him to the Cove's flat block.
  return {
      drawRow(3, {dry(), hoursFrom(18), drawIs(1)}, {{NPCMALEOFF1, 20, 35, S}, {NPCMALEOFF4, 20, 38, S}}),
      row({dry(), hoursFrom(18), drawIs(2)}, {{NPCFEMALEOFF1, 21, 28, S}, {NPCFEMALEOFF4, 21, 31, S}}),
      row({dry(), hoursFrom(18), drawIs(3)}, {{NPCMEETING1, 22, 21, S}, {NPCCEOAD, 22, 24, S}}),
      row({hours(20, 23), dry(), talkIs(NPCPATRICK, 0), questIs(NPCPATRICK, 7)}, {{NPCPATRICK, 23, 18, S}}),
  };
}

Table port() {
  // Manny needs dry weather, while the protest goes ahead in rain too. The month 11 row holds Anna
  // alone, so a player who has not met her finds nobody added that day.
  return {
      row({hours(0, 5), dry()}, {{NPCMANNY, 14, 13, S}}),
      // The dock workers' protest.
      row({month(9), day(1), hours(8, 18), met(NPCANNA)}, {{NPCANNA, 12, 5, S}}),
      row({month(9), day(1), hours(8, 18)}, {{NPCWORKER3, 15, 8, S}, {NPCWORKER1, 16, 8, S}, {NPCWORKER2, 16, 9, S}}),
      row({month(11), day(2), hours(12, 18), met(NPCANNA)}, {{NPCANNA, 5, 5, S}}),
  };
}

}  // namespace

// The tables are function statics, built once and kept until the program ends, so callers may hold
// the pointer but must not delete it.
const Table* districtPeople(std::int32_t area) {
  // The suburb and the metro streets have nobody of their own.
  static const Table kStar = star(), kOld = old(), kCove = cove(), kNobody{}, kPark = park(), kForest = forest(),
                     kDowntown = downtown(), kPort = port();
  switch (area) {
    case SVSTAR:
      return &kStar;
    case SVOLD:
      return &kOld;
    case SVCOVE:
      return &kCove;
    case SVSUBURB:
      // An empty table, not null: the area is a known district that has nobody to place.
      return &kNobody;
    case SVPARK:
      return &kPark;
    case SVFOREST:
      return &kForest;
    case SVDOWNTOWN:
      return &kDowntown;
    case SVMETRO:
      return &kNobody;
    case SVPORT:
      return &kPort;
    default:
      // Null means the area is not a district, which a caller can tell apart from an empty one;
      // clubPeople answers the same way for areas outside its own list.
      return nullptr;
  }
}

}  // namespace sv::people
