// The Metro's firms, bank, mutual firm, eateries, city hall and museum at
// named moments: who the pass puts where, slot by slot, on the shipped maps,
// and the city hall dressed for the event of its month.
#include <cstdlib>
#include <functional>

#include "PeopleAreaFixture.h"
#include "platform/picture/Picture.h"

namespace sv::people_test {
namespace {

constexpr int N = NORTH, E = EAST, S = SOUTH, W = WEST;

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

// A Wednesday of month 1, 2004, at the hour.
std::function<void(Player&)> weekday(int hour, int job = 0) {
  return [=](Player& p) {
    p.day = 3;
    p.hour = hour;
    p.job = job;
  };
}

const std::vector<Who> kAdStaff = {
    {NPCMEETING1, 5, 15, S},    {NPCMEETING2, 5, 16, S},       {NPCFEMALEOFF2, 12, 16, S},
    {NPCMALEOFF1, 12, 19, S},   {NPCRECEPTIONIST1, 24, 14, S}, {NPCMALEOFF5, 11, 6, N},
    {NPCFEMALEOFF5, 19, 24, N}, {NPCFEMALEOFF6, 19, 27, N},    {NPCMALEOFF8, 19, 6, N}};
const std::vector<Who> kNewsStaff = {
    {NPCMEETING1, 5, 15, S},       {NPCMEETING2, 5, 16, S},  {NPCFEMALEOFF4, 11, 16, S}, {NPCMALEOFF2, 11, 19, S},
    {NPCRECEPTIONIST2, 24, 14, S}, {NPCMALEOFF7, 19, 24, N}, {NPCMALEOFF8, 19, 27, N},   {NPCFEMALEOFF7, 19, 6, N}};
const std::vector<Who> kModelOffice = {
    {NPCMEETING1, 5, 24, S},    {NPCMEETING2, 5, 25, S},  {NPCPHOTOGRAPHER, 9, 4, N},   {NPCRECEPTIONIST3, 17, 25, S},
    {NPCFEMALEOFF3, 11, 23, S}, {NPCMALEOFF4, 11, 26, S}, {NPCRECEPTIONIST1, 22, 14, S}};
const std::vector<Who> kModelStage = {{NPCTRAINER, 10, 6, N}, {NPCCATWALK, 17, 11, N}, {NPCRUNWAY, 25, 5, N},
                                      {NPCMODEL2, 25, 12, S}, {NPCMODEL1, 25, 13, S},  {NPCNAOMI, 25, 14, S}};
const std::vector<Who> kFashionStaff = {
    {NPCMEETING1, 5, 45, S},    {NPCMEETING2, 5, 46, S},       {NPCFEMALEOFF1, 11, 46, S},
    {NPCMALEOFF3, 11, 49, S},   {NPCRECEPTIONIST3, 18, 44, S}, {NPCFEMALEOFF8, 19, 38, N},
    {NPCFEMALEOFF6, 22, 36, N}, {NPCFEMALEOFF5, 19, 52, N},    {NPCFEMALEOFF7, 19, 55, N}};
const std::vector<Who> kClerks = {{NPCFEMALEOFF2, 10, 6, S}, {NPCFEMALEOFF3, 10, 8, S},    {NPCMALEOFF1, 8, 14, S},
                                  {NPCMALEOFF4, 8, 16, S},   {NPCMALEOFF2, 8, 18, S},      {NPCMALEOFF3, 1, 35, S},
                                  {NPCFEMALEOFF4, 1, 38, S}, {NPCRECEPTIONIST3, 16, 29, S}};
const Who kRadizidev{NPCRADIZIDEV, 10, 4, S};
const std::vector<Who> kSushiStaff = {{NPCCASHIER4, 11, 29, S}, {NPCMANAGER, 0, 22, S}, {NPCWORKER1, 6, 26, N}};
const std::vector<Who> kBurgerStaff = {
    {NPCCASHIER2, 11, 6, S}, {NPCCASHIER4, 11, 9, S}, {NPCMANAGER, 0, 2, S}, {NPCWORKER4, 6, 5, N}};

std::vector<Moment> moments() {
  return {
      {"ad agency, weekday 10:00, player its CEO", BADAGENCY, weekday(10, JOBADCEO), kAdStaff},
      {"ad agency, weekday 10:00, player on rung 4", BADAGENCY, weekday(10, 4),
       std::vector<Who>{{NPCCEOAD, 5, 24, S}} + kAdStaff},
      {"ad agency, Friday 18:00",
       BADAGENCY,
       [](Player& p) {
         p.day = 5;
         p.hour = 18;
       },
       {{NPCCEOAD, 5, 24, S}}},
      {"ad agency, Saturday 10:00",
       BADAGENCY,
       [](Player& p) {
         p.day = 6;
         p.hour = 10;
       },
       {}},
      {"law firm, weekday 20:00, player its CEO", BLAWFIRM, weekday(20, JOBLAWCEO), {{NPCALONSO, 26, 58, S}}},
      {"law firm, weekday opening",
       BLAWFIRM,
       weekday(9),
       {{NPCALONSO, 26, 58, S},
        {NPCCEOLAW, 5, 54, S},
        {NPCMEETING1, 5, 45, S},
        {NPCMEETING2, 5, 46, S},
        {NPCFEMALEOFF4, 11, 46, S},
        {NPCMALEOFF2, 11, 49, S},
        {NPCRECEPTIONIST2, 24, 44, S},
        {NPCMALEOFF5, 19, 36, N},
        {NPCMALEOFF7, 19, 39, N},
        {NPCFEMALEOFF6, 22, 39, N}}},
      {"newspaper, weekday 9:00, Anna never met", BNEWSPAPER, weekday(9),
       std::vector<Who>{{NPCANNA, 12, 8, S}} + kNewsStaff},
      {"newspaper, weekday 9:00, Anna met", BNEWSPAPER,
       [](Player& p) {
         weekday(9)(p);
         p.NPCPerception[NPCANNA - 1] = 1;
       },
       kNewsStaff},
      {"model agency, weekday 10:00", BMODELAGENCY, weekday(10),
       kModelOffice + kModelStage + std::vector<Who>{{NPCCEOMODEL, 25, 28, S}}},
      {"model agency, Monday of month 3 at 19:00, Anna met", BMODELAGENCY,
       [](Player& p) {
         p.month = 3;
         p.day = 1;
         p.hour = 19;
         p.NPCPerception[NPCANNA - 1] = 4;
       },
       kModelStage + std::vector<Who>{{NPCCEOMODEL, 25, 28, S}, {NPCANNA, 22, 12, S}}},
      {"model agency, Tuesday of month 3 at 19:00, Anna met", BMODELAGENCY,
       [](Player& p) {
         p.month = 3;
         p.day = 2;
         p.hour = 19;
         p.NPCPerception[NPCANNA - 1] = 4;
       },
       kModelStage + std::vector<Who>{{NPCCEOMODEL, 25, 28, S}}},
      {"model agency, weekday 20:00, player its CEO", BMODELAGENCY, weekday(20, JOBMODELCEO), kModelStage},
      {"fashion firm, weekday 10:00", BFASHIONFIRM, weekday(10),
       kFashionStaff + std::vector<Who>{{NPCASHA, 19, 40, N}, {NPCCEOFASHION, 5, 54, S}}},
      {"fashion firm while Asha is at stage 7", BFASHIONFIRM,
       [](Player& p) {
         weekday(10)(p);
         p.month = 6;
         p.NPCQuest[NPCASHA - 1] = 7;
       },
       kFashionStaff + std::vector<Who>{{NPCCEOFASHION, 5, 54, S}}},
      {"bank, weekday 10:00",
       BBANK,
       weekday(10),
       {{NPCFEMALEOFF4, 5, 2, S},
        {NPCFEMALEOFF1, 16, 4, S},
        {NPCFEMALEOFF2, 16, 5, S},
        {NPCFEMALEOFF3, 18, 1, S},
        {NPCMANAGER, 11, 17, S},
        {NPCMALEOFF1, 12, 8, S},
        {NPCCUSTOMER5, 18, 6, N},
        {NPCSTUDENT3, 27, 3, N}}},
      {"bank, Saturday 10:00",
       BBANK,
       [](Player& p) {
         p.day = 6;
         p.hour = 10;
       },
       {}},
      {"mutual firm, weekday 17:00",
       BMUTUALFIRM,
       weekday(17),
       {{NPCMALEOFF2, 17, 22, S},
        {NPCMALEOFF4, 17, 24, S},
        {NPCMALEOFF3, 17, 26, S},
        {NPCMALEOFF1, 17, 28, S},
        {NPCMALEOFF5, 12, 35, N},
        {NPCMALEOFF6, 12, 38, N},
        {NPCFEMALEOFF5, 15, 35, N},
        {NPCFEMALEOFF7, 15, 38, N}}},
      {"mutual firm, weekday 18:00", BMUTUALFIRM, weekday(18), {}},
      {"metro fast food at 3:00", BFASTFOODMETRO, weekday(3), kBurgerStaff},
      {"metro fast food at 8:00", BFASTFOODMETRO, weekday(8),
       kBurgerStaff + std::vector<Who>{{NPCCUSTOMER1, 16, 18, S}, {NPCSTUDENT6, 18, 18, N}}},
      {"sushi bar at noon", BSUSHI, weekday(12),
       kSushiStaff + std::vector<Who>{{NPCCUSTOMER6, 21, 33, W}, {NPCCUSTOMER7, 21, 31, E}}},
      {"sushi bar at 21:00, Patrick at 6", BSUSHI,
       [](Player& p) {
         weekday(21)(p);
         p.NPCQuest[NPCPATRICK - 1] = 6;
       },
       kSushiStaff + std::vector<Who>{{NPCPATRICK, 21, 22, S}}},
      {"sushi bar at 21:00, Patrick at 6, talked to today", BSUSHI,
       [](Player& p) {
         weekday(21)(p);
         p.NPCQuest[NPCPATRICK - 1] = 6;
         p.NPCTalk[NPCPATRICK - 1] = 1;
       },
       kSushiStaff},
      {"sushi bar at 19:00, Patrick at 6", BSUSHI,
       [](Player& p) {
         weekday(19)(p);
         p.NPCQuest[NPCPATRICK - 1] = 6;
       },
       kSushiStaff},
      {"city hall, Saturday 10:00 in month 1",
       BCITYHALL,
       [](Player& p) {
         p.day = 6;
         p.hour = 10;
       },
       {kRadizidev}},
      {"city hall, month 2 of 2004, Sarah at 4", BCITYHALL,
       [](Player& p) {
         weekday(10)(p);
         p.month = 2;
         p.NPCQuest[NPCSARAH - 1] = 4;
       },
       kClerks + std::vector<Who>{kRadizidev, {NPCCUSTOMER3, 21, 27, S}, {NPCSARAH, 20, 25, S}}},
      {"city hall, month 2 of 2005, Sarah at 4, liking 20", BCITYHALL,
       [](Player& p) {
         weekday(10)(p);
         p.year = 2005;
         p.month = 2;
         p.NPCQuest[NPCSARAH - 1] = 4;
         p.NPCPerception[NPCSARAH - 1] = 20;
       },
       kClerks + std::vector<Who>{kRadizidev, {NPCCUSTOMER3, 21, 27, S}}},
      {"city hall, month 2 of 2005, Sarah at 4, liking 21", BCITYHALL,
       [](Player& p) {
         weekday(10)(p);
         p.year = 2005;
         p.month = 2;
         p.NPCQuest[NPCSARAH - 1] = 4;
         p.NPCPerception[NPCSARAH - 1] = 21;
       },
       kClerks + std::vector<Who>{kRadizidev, {NPCCUSTOMER3, 21, 27, S}, {NPCSARAH, 20, 25, S}}},
      {"city hall, month 2, Sunday, Sarah at 5",
       BCITYHALL,
       [](Player& p) {
         p.day = 7;
         p.hour = 12;
         p.month = 2;
         p.NPCQuest[NPCSARAH - 1] = 5;
       },
       {kRadizidev, {NPCCUSTOMER3, 21, 27, S}}},
      {"city hall, month 3, Asha at 7", BCITYHALL,
       [](Player& p) {
         weekday(10)(p);
         p.month = 3;
         p.NPCQuest[NPCASHA - 1] = 7;
       },
       kClerks +
           std::vector<Who>{kRadizidev, {NPCFEMALEOFF7, 24, 28, N}, {NPCCUSTOMER8, 21, 32, N}, {NPCASHA, 24, 32, N}}},
      {"city hall entered at 18:00 in month 3",
       BCITYHALL,
       [](Player& p) {
         weekday(18)(p);
         p.month = 3;
         p.NPCQuest[NPCASHA - 1] = 7;
       },
       {}},
      {"city hall, month 4, Cecilia at 7", BCITYHALL,
       [](Player& p) {
         weekday(10)(p);
         p.month = 4;
         p.NPCQuest[NPCCECILIA - 1] = 7;
       },
       kClerks +
           std::vector<Who>{
               kRadizidev, {NPCCUSTOMER4, 21, 28, S}, {NPCCUSTOMER8, 24, 30, N}, {NPCCECILIA2, 24, 32, N}}},
      {"museum at 3:00", UMUSEUM, weekday(3), {{NPCSAMUEL, 5, 44, S}}},
      {"museum on a rainy Sunday evening",
       UMUSEUM,
       [](Player& p) {
         p.day = 7;
         p.hour = 19;
         p.raining = 1;
       },
       {{NPCSAMUEL, 5, 44, S}}},
  };
}

TEST_F(PeopleAreaTest, MetroFirmsEateriesCityHallAndMuseumAtNamedMoments) {
  for (const Moment& m : moments()) {
    SCOPED_TRACE(m.name);
    player() = Player{};
    player().year = 2004;
    player().month = 1;
    m.set(player());
    EXPECT_EQ(enter(m.building), m.expected);
  }
}

// The hall's event cells of each month, row 20 then rows 23 and 24, columns 25-33.
TEST_F(PeopleAreaTest, TheCityHallIsDressedForTheEventOfItsMonth) {
  using Cells = std::vector<std::tuple<int, int, int>>;
  const auto rowOf = [](int y, int x, std::vector<int> gids) {
    Cells out;
    for (int gid : gids) out.emplace_back(y, x++, gid);
    return out;
  };
  Cells month2 = rowOf(20, 26, {989, 990, 989, 990, 989, 990, 989, 990});
  Cells month3 = rowOf(20, 27, {1204, 1205, 1206, 1207, 1208, 1209});
  for (int x : {27, 29, 31}) {
    for (const auto& c : rowOf(23, x, {1173, 1174})) month3.push_back(c);
    month3.emplace_back(24, x + 1, 958);
  }
  Cells month4 = rowOf(20, 27, {1023, 1023, 1023, 1023, 1023, 1023});
  for (const auto& c : rowOf(23, 27, {1197, 1198, 1197, 1198, 1197, 1198})) month4.push_back(c);

  struct Case {
    int month, day, hour;
    const Cells* dressed;  // null: the map file's own cells
  };
  const Case cases[] = {{2, 3, 10, &month2}, {2, 7, 17, &month2}, {3, 6, 9, &month3},  {4, 1, 12, &month4},
                        {3, 3, 18, nullptr}, {1, 3, 10, nullptr}, {5, 3, 10, nullptr}, {4, 3, 8, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "month " << c.month << " day " << c.day << " " << c.hour << ":00");
    player() = Player{};
    player().year = 2004;
    player().month = c.month;
    player().day = c.day;
    player().hour = c.hour;
    enter(BCITYHALL);
    const TmxMap& shipped = shippedLayers(BCITYHALL, c.hour);
    Cells expected;
    for (int y = 20; y <= 24; ++y)
      for (int x = 25; x <= 33; ++x) expected.emplace_back(y, x, shipped.layers[2][y][x]);
    if (c.dressed)
      for (const auto& [y, x, gid] : *c.dressed) std::get<2>(expected[(y - 20) * 9 + (x - 25)]) = gid;
    Cells got;
    for (int y = 20; y <= 24; ++y)
      for (int x = 25; x <= 33; ++x) got.emplace_back(y, x, map().tileMapLayer3[y][x]);
    EXPECT_EQ(got, expected);
  }
}

TEST_F(PeopleAreaTest, EveryMetroPassFitsItsShippedMap) {
  const std::vector<std::function<void(Player&)>> states = {
      [](Player&) {},
      [](Player& p) {
        p.NPCPerception[NPCANNA - 1] = 2;
        p.NPCPerception[NPCSARAH - 1] = 25;
        p.NPCQuest[NPCSARAH - 1] = 4;
        p.NPCQuest[NPCASHA - 1] = 7;
        p.NPCQuest[NPCCECILIA - 1] = 7;
        p.NPCQuest[NPCPATRICK - 1] = 6;
      },
      [](Player& p) { p.job = JOBMODELCEO; },
  };
  for (int building : {BADAGENCY, BLAWFIRM, BNEWSPAPER, BMODELAGENCY, BFASHIONFIRM, BBANK, BMUTUALFIRM, BFASTFOODMETRO,
                       BSUSHI, BCITYHALL, UMUSEUM}) {
    SCOPED_TRACE(building);
    everyPassFitsTheShippedMap(building, states);
  }
}

// The model agency on a weekday morning, drawn through the real sheets: every
// person the pass places in view is drawn over the empty room. Set
// SOLVANE_PEOPLE_SHOT to a file path to keep the picture.
TEST(PeopleDrawn, TheModelAgencyOnAWeekdayMorningShowsEveryonePlaced) {
  log::setQuiet(true);
  ManualClock clock;
  RuntimeOptions options;
  options.assetsDir = SOLVANE_ASSETS;
  options.dataDir = ::testing::TempDir() + "sv-people-drawn";
  options.seeded = true;
  Runtime runtime(clock, std::make_unique<HeadlessSound>(), options);
  HeadlessRunner runner(runtime, clock);
  auto player = std::make_shared<Player>();
  player->building = BMODELAGENCY;
  player->year = 2004;
  player->month = 1;
  player->day = 3;
  player->hour = 10;
  player->alertInteractionY = -1;
  player->alertInteractionX = -1;
  auto tileMap = std::make_shared<TileMap>(runtime, runtime.stage, player, false);
  tileMap->loadBitmapAssets();
  tileMap->initializeTileMap();
  TmxMap room;
  std::string error;
  ASSERT_TRUE(readTmxFile(std::string(SOLVANE_ASSETS) + "/" + SVGainwright::mapFile(BMODELAGENCY, 10), room, error))
      << error;
  tileMap->tileMapLayer1 = room.layers[0];
  tileMap->tileMapLayer2 = room.layers[1];
  tileMap->tileMapLayer3 = room.layers[2];
  tileMap->anchorTileY = 14;  // the studio, the stage and the reception
  tileMap->anchorTileX = 4;
  const auto draw = [&] {
    tileMap->lightCycle = true;
    tileMap->loadTilesetAssets(true);
    for (int n = 0; n < 40 && tileMap->tilesetChainRunning(); ++n) runner.step(1);
    EXPECT_FALSE(tileMap->tilesetChainRunning());
  };
  draw();
  const Picture empty = *tileMap->canvasBD;
  // The people's sheets come one after another; a room whose own sheets are
  // still held is drawn again at once, so wait for them all first.
  for (int n = 0; n < 60 && runtime.loader.pending() > 0; ++n) runner.step(1);
  ASSERT_EQ(runtime.loader.pending(), 0u);

  tileMap->putCreatureTileMap(false, "", false);
  draw();
  const Picture& busy = *tileMap->canvasBD;
  if (const char* out = std::getenv("SOLVANE_PEOPLE_SHOT")) {
    EXPECT_TRUE(busy.writePng(out));
  }

  int inView = 0;
  for (int s = 1; s < TOTALCREATURE; ++s) {
    if (tileMap->creatureID[s] == 0) continue;
    const int y = tileMap->creatureTileY[s], x = tileMap->creatureTileX[s];
    for (int n = 0; n < TileMap::kViewCells; ++n) {
      if (tileMap->updateTileY[n] != y || tileMap->updateTileX[n] != x) continue;
      ++inView;
      // The figure rises over its own cell and the one above it.
      int changed = 0;
      for (int py = tileMap->updateDestY[n] - 64; py < tileMap->updateDestY[n] + 128; ++py)
        for (int px = tileMap->updateDestX[n]; px < tileMap->updateDestX[n] + 128; ++px)
          if (px >= 0 && py >= 0 && px < busy.width() && py < busy.height())
            changed += busy.getPixel(px, py) != empty.getPixel(px, py);
      EXPECT_GT(changed, 300) << "creature " << tileMap->creatureID[s] << " at " << y << "," << x << " is not drawn";
    }
  }
  EXPECT_GE(inView, 6);  // the studio, the stage and the reception
  log::setQuiet(false);
}

}  // namespace
}  // namespace sv::people_test
