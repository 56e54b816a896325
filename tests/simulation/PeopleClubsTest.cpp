// The Cove's flat block and the Park's clubs and venues at named moments:
// who the pass puts where, slot by slot, on the shipped maps.
#include <functional>

#include "PeopleAreaFixture.h"

namespace sv::people_test {
namespace {

constexpr int N = NORTH, E = EAST, S = SOUTH, W = WEST;

struct Moment {
  const char* name;
  int building;
  std::function<void(Player&)> set;
  std::vector<Who> expected;
};

void at(Player& p, int month, int day, int hour) {
  p.month = month;
  p.day = day;
  p.hour = hour;
}

const std::vector<Who> kDanceStaff = {{NPCCASHIER1, 21, 5, S},           {NPCCASHIER3, 13, 14, S},
                                      {NPCDANCE1, 7, 4, S, ANIMDANCE1},  {NPCDANCE2, 7, 8, S, ANIMDANCE1},
                                      {NPCDANCE3, 11, 4, S, ANIMDANCE1}, {NPCDANCE4, 11, 8, S, ANIMDANCE1}};
const std::vector<Who> kSpaDay = {
    {NPCMADAMZUE, 21, 47, S}, {NPCCASHIER2, 20, 33, S}, {NPCCUSTOMER8, 14, 32, N}, {NPCDEBBIE, 14, 43, S}};
const std::vector<Who> kAudience = {{NPCHUGO, 15, 44, S},   {NPCGANGAN, 18, 41, N}, {NPCGANGBN, 18, 42, N},
                                    {NPCGANGCN, 18, 46, N}, {NPCGANGDN, 18, 47, N}, {NPCTEEN2, 19, 44, N},
                                    {NPCTEEN4, 19, 45, N}};

std::vector<Who> operator+(std::vector<Who> a, const std::vector<Who>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Who kPrenny{NPCPRENNY, 11, 8, S};

std::vector<Moment> moments() {
  const auto cashierAndBoxer = std::vector<Who>{{NPCCASHIER6, 25, 46, S}, {NPCBOXER1F, 9, 46, N}};
  return {
      {"flat block at 3:00, no errand", BFLATCOVE, [](Player& p) { p.hour = 3; }, {kPrenny}},
      {"flat block with the weed errand",
       BFLATCOVE,
       [](Player& p) {
         p.hour = 3;
         p.noticeBoard = NOTICEWEED;
       },
       {kPrenny, {NPCMAIA, 16, 43, S}}},
      {"flat block at 21:00, Patrick at 8, not talked to",
       BFLATCOVE,
       [](Player& p) {
         p.hour = 21;
         p.NPCQuest[NPCPATRICK - 1] = 8;
       },
       {kPrenny, {NPCPATRICK, 20, 23, S}}},
      {"flat block at 21:00, Patrick at 8, talked to today",
       BFLATCOVE,
       [](Player& p) {
         p.hour = 21;
         p.NPCQuest[NPCPATRICK - 1] = 8;
         p.NPCTalk[NPCPATRICK - 1] = 1;
       },
       {kPrenny}},
      {"dance club at 15:00 with the meth errand",
       BDANCECLUB,
       [](Player& p) {
         p.hour = 15;
         p.noticeBoard = NOTICEMETH;
       },
       {}},
      {"dance club opening at 16:00", BDANCECLUB, [](Player& p) { p.hour = 16; }, kDanceStaff},
      {"dance club at 16:00 with the meth errand", BDANCECLUB,
       [](Player& p) {
         p.hour = 16;
         p.noticeBoard = NOTICEMETH;
       },
       kDanceStaff + std::vector<Who>{{NPCMAIA, 25, 10, S}}},
      {"dance club on a weekend night, Patrick at 2", BDANCECLUB,
       [](Player& p) {
         at(p, 5, 6, 22);
         p.NPCQuest[NPCPATRICK - 1] = 2;
       },
       kDanceStaff + std::vector<Who>{{NPCPATRICK, 16, 15, S}}},
      {"dance club at 21:00, Patrick at 4 has moved on", BDANCECLUB,
       [](Player& p) {
         p.hour = 21;
         p.NPCQuest[NPCPATRICK - 1] = 4;
       },
       kDanceStaff},
      {"spa at 21:00, Patrick at 4", BSPA,
       [](Player& p) {
         p.hour = 21;
         p.NPCQuest[NPCPATRICK - 1] = 4;
       },
       kSpaDay + std::vector<Who>{{NPCMAIA, 25, 39, S}, {NPCPATRICK, 5, 37, S}}},
      {"spa at 22:00",
       BSPA,
       [](Player& p) {
         p.hour = 22;
         p.NPCQuest[NPCPATRICK - 1] = 4;
       },
       {}},
      {"spa at noon, no errand", BSPA, [](Player& p) { p.hour = 12; },
       kSpaDay + std::vector<Who>{{NPCMAIA, 25, 39, S}}},
      {"spa at noon, Maia away on the ever errand", BSPA,
       [](Player& p) {
         p.hour = 12;
         p.noticeBoard = NOTICEEVER;
       },
       kSpaDay},
      {"spa at noon on a rainy day, Maia away on the weed errand", BSPA,
       [](Player& p) {
         p.hour = 12;
         p.raining = 1;
         p.noticeBoard = NOTICEWEED;
       },
       kSpaDay},
      {"bar on its event night, Damien and Anna known",
       BBAR,
       [](Player& p) {
         at(p, 8, 2, 21);
         p.NPCPerception[NPCDAMIEN - 1] = 2;
         p.NPCPerception[NPCANNA - 1] = 1;
       },
       {{NPCMALEOFF4, 13, 22, S},
        {NPCCUSTOMER7, 19, 21, S},
        {NPCDAMIEN, 22, 22, S},
        {NPCANNA, 12, 28, S},
        {NPCWORKER3, 16, 25, S},
        {NPCWORKER2, 17, 25, S}}},
      {"bar on Tuesday of month 7",
       BBAR,
       [](Player& p) {
         at(p, 7, 2, 21);
         p.NPCPerception[NPCDAMIEN - 1] = 2;
         p.NPCPerception[NPCANNA - 1] = 1;
       },
       {{NPCMALEOFF4, 13, 22, S}, {NPCCUSTOMER7, 19, 21, S}, {NPCDAMIEN, 22, 22, S}}},
      {"yoga club's event day, Anna unmet",
       BYOGACLUB,
       [](Player& p) { at(p, 7, 1, 12); },
       {{NPCCASHIER1, 25, 6, S},
        {NPCKICK2F, 16, 7, S},
        {NPCTRAINER, 15, 6, S},
        {NPCWANDERER, 16, 6, S},
        {NPCCUSTOMER3, 17, 6, S}}},
      {"yoga club's event day, Anna met",
       BYOGACLUB,
       [](Player& p) {
         at(p, 7, 1, 12);
         p.NPCPerception[NPCANNA - 1] = 3;
       },
       {{NPCCASHIER1, 25, 6, S},
        {NPCKICK2F, 16, 7, S},
        {NPCANNA, 25, 4, S},
        {NPCTRAINER, 15, 6, S},
        {NPCWANDERER, 16, 6, S},
        {NPCCUSTOMER3, 17, 6, S}}},
      {"yoga club at 19:00 on its event day",
       BYOGACLUB,
       [](Player& p) {
         at(p, 7, 1, 19);
         p.NPCPerception[NPCANNA - 1] = 3;
       },
       {{NPCCASHIER1, 25, 6, S}, {NPCKICK2F, 16, 7, S}}},
      {"gym at 20:00 in month 8",
       BGYMCLUB,
       [](Player& p) { at(p, 8, 3, 20); },
       {{NPCCASHIER1, 25, 26, S}, {NPCKICK2F, 17, 24, N}}},
      {"gym at 20:00 in month 9",
       BGYMCLUB,
       [](Player& p) { at(p, 9, 3, 20); },
       {{NPCCASHIER1, 25, 26, S}, {NPCKICK2F, 17, 24, N}, {NPCALLI, 8, 24, S}}},
      {"martial club at 15:00 in month 8",
       BMARTIALCLUB,
       [](Player& p) { at(p, 8, 1, 15); },
       {{NPCCASHIER6, 25, 46, S}}},
      {"martial club at 15:00 in month 7", BMARTIALCLUB, [](Player& p) { at(p, 7, 1, 15); }, cashierAndBoxer},
      {"first bout night at 20:00", BMARTIALCLUB,
       [](Player& p) {
         at(p, 8, 1, 20);
         p.NPCQuest[NPCALLI - 1] = 3;
       },
       std::vector<Who>{{NPCCASHIER6, 25, 46, S}, {NPCALLI, 16, 42, S}} + kAudience +
           std::vector<Who>{{NPCBOXER1F, 16, 46, S}}},
      {"first bout night at 22:00", BMARTIALCLUB,
       [](Player& p) {
         at(p, 8, 1, 22);
         p.NPCQuest[NPCALLI - 1] = 3;
       },
       std::vector<Who>{{NPCALLI, 16, 42, S}} + kAudience + std::vector<Who>{{NPCBOXER1F, 16, 46, S}}},
      {"the fourth night has no bout",
       BMARTIALCLUB,
       [](Player& p) {
         at(p, 8, 4, 20);
         p.NPCQuest[NPCALLI - 1] = 6;
       },
       {{NPCCASHIER6, 25, 46, S}, {NPCALLI, 16, 42, S}}},
      {"after a lost bout Alli stays away",
       BMARTIALCLUB,
       [](Player& p) {
         at(p, 8, 4, 20);
         p.NPCQuest[NPCALLI - 1] = 10;
       },
       {{NPCCASHIER6, 25, 46, S}}},
  };
}

TEST_F(PeopleAreaTest, CoveFlatsAndParkClubsAtNamedMoments) {
  for (const Moment& m : moments()) {
    SCOPED_TRACE(m.name);
    player() = Player{};
    player().year = 2004;
    m.set(player());
    EXPECT_EQ(enter(m.building), m.expected);
  }
}

// Each weekday of the bout week has its own opponent on (16, 46); the fourth none.
TEST_F(PeopleAreaTest, TheBoutWeekOpponentByWeekday) {
  const int opponents[8] = {0, NPCBOXER1F, NPCBOXER2F, NPCKICK2F, 0, NPCMASKF, NPCBOBOF, NPCNARAF};
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    player() = Player{};
    at(player(), 8, day, 21);
    enter(BMARTIALCLUB);
    EXPECT_EQ(map().tileMapLayer4[16][46], opponents[day]);
    EXPECT_EQ(map().tileMapLayer4[15][44], day == 4 ? 0 : NPCHUGO);
  }
}

// The opening-hour pass over the people already there takes the same tiles again.
TEST_F(PeopleAreaTest, TheOpeningHourRefillKeepsTheDanceClubWhole) {
  player().hour = 16;
  const std::vector<Who> first = enter(BDANCECLUB);
  log::Capture capture;
  map().putCreatureTileMap(false, "", false);
  EXPECT_EQ(people(), first);
  EXPECT_FALSE(capture.contains("population: refused")) << capture.text();
}

TEST_F(PeopleAreaTest, EveryClubPassFitsItsShippedMap) {
  const std::vector<std::function<void(Player&)>> states = {
      [](Player&) {},
      [](Player& p) {
        p.noticeBoard = NOTICEWEED;
        p.NPCQuest[NPCPATRICK - 1] = 8;
        p.NPCPerception[NPCDAMIEN - 1] = 5;
        p.NPCPerception[NPCANNA - 1] = 5;
      },
      [](Player& p) {
        p.noticeBoard = NOTICEMETH;
        p.NPCQuest[NPCPATRICK - 1] = 2;
        p.NPCQuest[NPCALLI - 1] = 3;
      },
      [](Player& p) {
        p.noticeBoard = NOTICEEVER;
        p.NPCQuest[NPCPATRICK - 1] = 5;
      },
  };
  for (int building : {BFLATCOVE, BDANCECLUB, BBAR, BSPA, BYOGACLUB, BGYMCLUB, BMARTIALCLUB}) {
    SCOPED_TRACE(building);
    everyPassFitsTheShippedMap(building, states);
  }
}

}  // namespace
}  // namespace sv::people_test
