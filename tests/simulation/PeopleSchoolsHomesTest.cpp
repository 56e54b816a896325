// The Park's schools, eateries and shops, the apartment block, the townhouse
// and the condominium at named moments: who the pass puts where, slot by slot,
// on the shipped maps, the class of the hour after the schools' own people.
#include <functional>

#include "PeopleAreaFixture.h"

namespace sv::people_test {
namespace {

constexpr int N = NORTH, S = SOUTH;

struct Moment {
  const char* name;
  int building;
  std::function<void(Player&)> set;
  std::vector<Who> expected;
};

std::vector<Who> operator+(std::vector<Who> a, const std::vector<Who>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Who> desks(int west, int east, int reception) {
  return {{west, 5, 16, S}, {east, 5, 19, S}, {reception, 16, 20, S}};
}

const std::vector<Who> kFastFoodStaff = {
    {NPCCASHIER1, 11, 6, S}, {NPCCASHIER3, 11, 9, S}, {NPCMANAGER, 0, 2, S}, {NPCWORKER4, 6, 5, N}};
const std::vector<Who> kCafe = {{NPCRYUKU, 8, 9, S},
                                {NPCCASHIER1, 25, 5, S},
                                {NPCFEMALEOFF4, 8, 4, S},
                                {NPCSTUDENT5, 15, 2, N},
                                {NPCSTUDENT4, 18, 6, N}};
const std::vector<Who> kLettingDesks = {
    {NPCFEMALEOFF4, 22, 22, S}, {NPCFEMALEOFF3, 22, 25, S}, {NPCMANAGER, 22, 28, S}};
const std::vector<Who> kCondoDesks = {{NPCFEMALEOFF3, 22, 12, S}, {NPCFEMALEOFF2, 22, 15, S}, {NPCMANAGER, 22, 18, S}};
const Who kSarah{NPCSARAH, 21, 44, S};

void sarah(Player& p, int year, int stage, int liking) {
  p.year = year;
  p.hour = 20;
  p.NPCQuest[NPCSARAH - 1] = stage;
  p.NPCPerception[NPCSARAH - 1] = liking;
}

std::vector<Moment> moments() {
  const auto hour = [](int h) { return [h](Player& p) { p.hour = h; }; };
  return {
      {"business school on a weekday morning", BBUSINESSSCHOOL, hour(9),
       std::vector<Who>{{NPCJEREMY, 13, 13, S}} + desks(NPCFEMALEOFF1, NPCFEMALEOFF2, NPCRECEPTIONIST1) +
           std::vector<Who>{
               {NPCCEOAD, 20, 2, S}, {NPCSTUDENT1, 24, 1, N}, {NPCSTUDENT3, 24, 2, N}, {NPCSTUDENT5, 24, 5, N}}},
      {"business school at 20:00: Jeremy has gone", BBUSINESSSCHOOL, hour(20),
       desks(NPCFEMALEOFF1, NPCFEMALEOFF2, NPCRECEPTIONIST1) +
           std::vector<Who>{
               {NPCCEOAD, 20, 38, S}, {NPCSTUDENT1, 24, 34, N}, {NPCSTUDENT3, 24, 35, N}, {NPCSTUDENT5, 24, 38, N}}},
      {"business school before 8:00", BBUSINESSSCHOOL, hour(7), {}},
      {"law school at noon", BLAWSCHOOL, hour(12),
       desks(NPCFEMALEOFF3, NPCFEMALEOFF4, NPCRECEPTIONIST2) +
           std::vector<Who>{
               {NPCCEOLAW, 20, 10, S}, {NPCSTUDENT2, 24, 9, N}, {NPCSTUDENT4, 24, 10, N}, {NPCSTUDENT5, 24, 13, N}}},
      {"art school at 23:00, no class", BARTSCHOOL, hour(23), desks(NPCFEMALEOFF3, NPCFEMALEOFF2, NPCRECEPTIONIST2)},
      {"tech school on a rainy afternoon", BTECHSCHOOL,
       [](Player& p) {
         p.hour = 15;
         p.raining = 1;
       },
       desks(NPCFEMALEOFF2, NPCFEMALEOFF4, NPCRECEPTIONIST2) +
           std::vector<Who>{{NPCRECEPTIONIST3, 20, 10, S}, {NPCSTUDENT2, 24, 10, N}}},
      {"park fast food at 3:00", BFASTFOODPARK, hour(3), kFastFoodStaff},
      {"park fast food at 8:00", BFASTFOODPARK, hour(8),
       kFastFoodStaff + std::vector<Who>{{NPCSTUDENT4, 18, 1, N}, {NPCSTUDENT2, 18, 4, N}}},
      {"bookshop at opening",
       BBOOKSHOP,
       hour(8),
       {{NPCDARIUS, 1, 22, S}, {NPCCASHIER4, 25, 29, S}, {NPCCUSTOMER4, 14, 37, S}}},
      {"bookshop at 7:00", BBOOKSHOP, hour(7), {}},
      {"internet cafe at 10:00", BINTERNETCAFE, hour(10), kCafe},
      {"internet cafe at 10:00 with the ever errand", BINTERNETCAFE,
       [](Player& p) {
         p.hour = 10;
         p.noticeBoard = NOTICEEVER;
       },
       kCafe + std::vector<Who>{{NPCMAIA, 24, 17, S}}},
      {"internet cafe at 10:00 with the weed errand", BINTERNETCAFE,
       [](Player& p) {
         p.hour = 10;
         p.noticeBoard = NOTICEWEED;
       },
       kCafe},
      {"internet cafe before 8:00",
       BINTERNETCAFE,
       [](Player& p) {
         p.hour = 7;
         p.noticeBoard = NOTICEEVER;
       },
       {}},
      {"computer shop at 10:00",
       BCOMPUTERSHOP,
       hour(10),
       {{NPCMALEOFF3, 15, 24, S}, {NPCMALEOFF2, 11, 26, S}, {NPCCUSTOMER5, 24, 21, S}}},
      {"computer shop at 22:00", BCOMPUTERSHOP, hour(22), {}},
      {"apartment block at 8:00", BAPARTMENT, hour(8), kLettingDesks + std::vector<Who>{{NPCALONSO, 6, 33, S}}},
      {"apartment block at 23:00", BAPARTMENT, hour(23), kLettingDesks + std::vector<Who>{{NPCNED, 7, 53, S}}},
      {"apartment block at 3:00", BAPARTMENT, hour(3), {{NPCALONSO, 6, 33, S}}},
      {"apartment block, 2004 evening, Sarah liking 2", BAPARTMENT, [](Player& p) { sarah(p, 2004, 0, 2); },
       kLettingDesks + std::vector<Who>{kSarah}},
      {"apartment block, 2004 evening, Sarah never met", BAPARTMENT, [](Player& p) { sarah(p, 2004, 0, 0); },
       kLettingDesks},
      {"apartment block, 2005, stage 5, liking 20", BAPARTMENT, [](Player& p) { sarah(p, 2005, 5, 20); },
       kLettingDesks},
      {"apartment block, 2005, stage 5, liking 21", BAPARTMENT, [](Player& p) { sarah(p, 2005, 5, 21); },
       kLettingDesks + std::vector<Who>{kSarah}},
      {"apartment block, 2005, stage 6, liking 2", BAPARTMENT, [](Player& p) { sarah(p, 2005, 6, 2); },
       kLettingDesks + std::vector<Who>{kSarah}},
      {"apartment block, 2005, stage 6, liking 1", BAPARTMENT, [](Player& p) { sarah(p, 2005, 6, 1); }, kLettingDesks},
      {"townhouse at 19:00", BTOWNHOUSEA, hour(19), {}},
      {"townhouse on a weekend night",
       BTOWNHOUSEA,
       [](Player& p) {
         p.day = 6;
         p.hour = 22;
       },
       {{NPCMADAMLUZ, 25, 19, S}}},
      {"the townhouse's second unit, evening", BTOWNHOUSEB, hour(22), {}},
      {"condominium at 9:00", BCONDOMINIUM, hour(9), kCondoDesks},
      {"condominium at 10:00", BCONDOMINIUM, hour(10), kCondoDesks + std::vector<Who>{{NPCDAMIEN, 21, 3, S}}},
      {"condominium at 20:00", BCONDOMINIUM, hour(20), kCondoDesks},
  };
}

TEST_F(PeopleAreaTest, ParkSchoolsShopsAndHomesAtNamedMoments) {
  for (const Moment& m : moments()) {
    SCOPED_TRACE(m.name);
    player() = Player{};
    player().year = 2004;
    player().month = 1;
    player().day = 3;
    m.set(player());
    EXPECT_EQ(enter(m.building), m.expected);
  }
}

// Once Sarah's story reaches stage 9 the apartment's kitchen corner is furnished.
TEST_F(PeopleAreaTest, SarahsLaterStoryFurnishesTheApartmentKitchen) {
  const std::pair<int, int> cells[] = {{20, 41}, {20, 42}, {20, 43}, {20, 44}, {20, 45},
                                       {21, 41}, {22, 42}, {22, 43}, {22, 44}};
  for (int stage : {8, 9, 12}) {
    SCOPED_TRACE(stage);
    player() = Player{};
    player().hour = 12;
    player().NPCQuest[NPCSARAH - 1] = stage;
    enter(BAPARTMENT);
    const TmxMap& shipped = shippedLayers(BAPARTMENT, 12);
    int gid = 1125;
    for (const auto& [y, x] : cells) {
      EXPECT_EQ(map().tileMapLayer3[y][x], stage >= 9 ? gid : shipped.layers[2][y][x]) << y << "," << x;
      ++gid;
    }
  }
}

TEST_F(PeopleAreaTest, EverySchoolShopAndHomePassFitsItsShippedMap) {
  const std::vector<std::function<void(Player&)>> states = {
      [](Player&) {},
      [](Player& p) {
        p.noticeBoard = NOTICEEVER;
        p.NPCPerception[NPCSARAH - 1] = 30;
        p.NPCQuest[NPCSARAH - 1] = 9;
      },
  };
  for (int building : {BBUSINESSSCHOOL, BLAWSCHOOL, BARTSCHOOL, BTECHSCHOOL, BFASTFOODPARK, BBOOKSHOP, BINTERNETCAFE,
                       BCOMPUTERSHOP, BAPARTMENT, BTOWNHOUSEA, BCONDOMINIUM}) {
    SCOPED_TRACE(building);
    everyPassFitsTheShippedMap(building, states);
  }
}

}  // namespace
}  // namespace sv::people_test
