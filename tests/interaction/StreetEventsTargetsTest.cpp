// Chance meetings on a completed street tile: the ring in the park, the
// snatch at the Metro, and the flu in the rain that an umbrella keeps off.
#include <cmath>
#include <functional>
#include <string>

#include "CursorFixture.h"

namespace sv::cursor_test {
namespace {

class StreetEventsTest : public CursorTest {
 protected:
  void SetUp() override {
    CursorTest::SetUp();
    game_->parseDataList(readAsset("xml/Job.xml"), game_->jobList, game_->totalJob, "xml/Job.xml");
    game_->runtime.random.reseed(20261226);
  }

  // A dry weekday noon in `district`, on foot, with nothing struck today.
  void standIn(int district, int y, int x) {
    Player& p = player();
    p.building = district;
    p.hour = 12;
    p.minute = 0;
    p.raining = 0;
    p.vehicleUsed = 0;
    p.randomEvent = 0;
    p.sickness = SICKNONE;
    p.sicknessPeriod = 0;
    p.attitude = 50;
    p.agility = 50;
    p.endurance = 50;
    p.hygiene = 500;
    p.energy = 1000;
    p.gender = 2;
    p.economy = 160;
    p.moneyValue[0] = 200000;
    game_->myItem->equipType = {};
    game_->panel = DASHBOARDPANEL;
    game_->NPCIDDialog = 0;
    game_->streetEventCue.clear();
    placePlayer(y, x, NORTH);
  }

  // How many of `tiles` completed tiles strike, each from the player as they
  // stood before the first (a strike spends time, money and the day's chance).
  int strikes(int tiles, const std::function<void()>& before = {}) {
    const Player start = player();
    int struck = 0;
    for (int t = 0; t < tiles; ++t) {
      player() = start;
      game_->streetEventCue.clear();
      if (before) before();
      game_->runHotspot();
      if (!game_->streetEventCue.empty()) ++struck;
    }
    return struck;
  }
};

constexpr int kTiles = 4000;

// A per-tile chance of n in `of`, told by many tiles (about four standard deviations wide).
void expectChance(int struck, int n, int of) {
  const double expected = static_cast<double>(kTiles) * n / of;
  EXPECT_NEAR(struck, expected, 4 * std::sqrt(expected * (1 - static_cast<double>(n) / of)) + 1)
      << "expected about " << n << " in " << of;
}

TEST_F(StreetEventsTest, TheRingTurnsUpByTheAttitudeOnTheParksPathsByDay) {
  const struct { int attitude, in50; } chances[] = {{10, 0}, {40, 0}, {50, 6}, {70, 16}, {90, 26}};
  for (const auto& c : chances) {
    SCOPED_TRACE(c.attitude);
    standIn(SVPARK, 10, 20);
    player().attitude = c.attitude;
    expectChance(strikes(kTiles), c.in50, 50);
  }

  // Where and when it cannot: off the paths, from 19:00, in rain, riding, or after another event today.
  const struct {
    const char* what;
    int y, x;
    std::function<void(Player&)> state;
  } never[] = {
      {"row 5", 5, 20, [](Player&) {}},
      {"column 46", 10, 46, [](Player&) {}},
      {"19:00", 10, 20, [](Player& p) { p.hour = 19; }},
      {"06:00", 10, 20, [](Player& p) { p.hour = 6; }},
      {"rain", 10, 20, [](Player& p) { p.raining = 1; }},
      {"on a scooter", 10, 20, [](Player& p) { p.vehicleUsed = TRANSSCOOTER; }},
      {"in the Metro", 10, 20, [](Player& p) { p.building = SVMETRO; }},
  };
  for (const auto& n : never) {
    SCOPED_TRACE(n.what);
    standIn(SVPARK, n.y, n.x);
    player().attitude = 90;
    n.state(player());
    EXPECT_EQ(strikes(500, [&] { n.state(player()); }), 0);
  }
  standIn(SVPARK, 10, 20);
  player().attitude = 90;
  player().randomEvent = 1;
  for (int t = 0; t < 200; ++t) game_->runHotspot();
  EXPECT_TRUE(game_->streetEventCue.empty()) << "one chance event a day";

  // At 18:59 it still can; the find costs a quarter of an hour of waiting.
  standIn(SVPARK, 19, 45);
  player().attitude = 90;
  player().hour = 18;
  player().minute = 59;
  for (int t = 0; t < 200 && game_->streetEventCue.empty(); ++t) game_->runHotspot();
  EXPECT_EQ(game_->streetEventCue, "ringEvent");
  EXPECT_EQ(player().randomEvent, 1);
  EXPECT_EQ(game_->NPCIDDialog, NPCRANDOM);
  EXPECT_EQ(player().hour * 60 + player().minute, 19 * 60 + 14);
}

TEST_F(StreetEventsTest, TheThiefPicksWealthyWomenAtTheTowersAndTheQuickKeepTheirCash) {
  const struct { int attitude, in50; } chances[] = {{20, 31}, {30, 21}, {60, 11}, {80, 1}, {81, 0}};
  for (const auto& c : chances) {
    SCOPED_TRACE(c.attitude);
    standIn(SVMETRO, 14, 10);
    player().attitude = c.attitude;
    player().agility = 80;
    expectChance(strikes(kTiles), c.in50, 50);
  }
  const struct {
    const char* what;
    std::function<void(Player&)> state;
  } never[] = {
      {"exactly 1000 dollars", [](Player& p) { p.moneyValue[0] = 100000; }},
      {"a man", [](Player& p) { p.gender = 1; }},
      {"economy 140", [](Player& p) { p.economy = 140; }},
      {"rain", [](Player& p) { p.raining = 1; }},
      {"19:00", [](Player& p) { p.hour = 19; }},
      {"row 13", [](Player&) {}},
  };
  for (const auto& n : never) {
    SCOPED_TRACE(n.what);
    standIn(SVMETRO, std::string(n.what) == "row 13" ? 13 : 14, 10);
    player().attitude = 0;
    player().agility = 80;
    EXPECT_EQ(strikes(300, [&] { n.state(player()); }), 0);
  }

  // 100001 cents can be snatched; riding does not protect; agility 69 loses all but a cent.
  for (const int agility : {70, 69}) {
    SCOPED_TRACE(agility);
    standIn(SVMETRO, 14, 30);
    player().attitude = 0;
    player().agility = agility;
    player().moneyValue[0] = 100001;
    player().vehicleUsed = TRANSSMALLCAR;
    for (int t = 0; t < 200 && game_->streetEventCue.empty(); ++t) game_->runHotspot();
    EXPECT_EQ(game_->streetEventCue, agility >= 70 ? "snatchEvent1" : "snatchEvent2");
    EXPECT_EQ(player().moneyValue[0], agility >= 70 ? 100001 : 1);
    EXPECT_EQ(player().randomEvent, 1);
  }
}

TEST_F(StreetEventsTest, TheRainBringsTheFluToTheUnwashedAndTheUmbrellaTurnsItAway) {
  const struct { int endurance, in100; } chances[] = {{0, 80}, {40, 40}, {79, 1}, {80, 0}, {95, 0}};
  for (const auto& c : chances) {
    SCOPED_TRACE(c.endurance);
    standIn(SVSTAR, 10, 20);
    player().raining = 1;
    player().hygiene = 0;
    player().endurance = c.endurance;
    expectChance(strikes(kTiles), c.in100, 100);
  }

  const struct {
    const char* what;
    std::function<void(Player&)> state;
  } never[] = {
      {"hygiene 1", [](Player& p) { p.hygiene = 1; }},
      {"dry weather", [](Player& p) { p.raining = 0; }},
      {"already ill", [](Player& p) { p.sickness = SICKFLU; }},
      {"another event struck today", [](Player& p) { p.randomEvent = 1; }},
  };
  for (const auto& n : never) {
    SCOPED_TRACE(n.what);
    standIn(SVFOREST, 10, 20);
    player().raining = 1;
    player().hygiene = 0;
    player().endurance = 0;
    int struck = 0;
    for (int t = 0; t < 300; ++t) {
      n.state(player());
      game_->streetEventCue.clear();
      game_->runHotspot();
      if (!game_->streetEventCue.empty()) ++struck;
    }
    EXPECT_EQ(struck, 0);
  }

  // The flu itself: 48 hours of it, and a day's chance spent.
  standIn(SVPARK, 10, 20);
  player().raining = 1;
  player().hygiene = 0;
  player().endurance = 0;
  for (int t = 0; t < 100 && game_->streetEventCue.empty(); ++t) game_->runHotspot();
  EXPECT_EQ(game_->streetEventCue, "fluEvent");
  EXPECT_EQ(player().sickness, SICKFLU);
  EXPECT_EQ(player().sicknessPeriod, 48);
  EXPECT_EQ(player().randomEvent, 1);
  EXPECT_EQ(game_->NPCIDDialog, NPCRANDOM);
  EXPECT_EQ(player().hour, 12) << "the flu costs no time";

  // With an umbrella among the equipment the scene is the umbrella's, and the player stays well.
  standIn(SVPARK, 10, 20);
  player().raining = 1;
  player().hygiene = 0;
  player().endurance = 0;
  game_->myItem->equipType[6] = ITEMUMBRELLA;
  for (int t = 0; t < 100 && game_->streetEventCue.empty(); ++t) game_->runHotspot();
  EXPECT_EQ(game_->streetEventCue, "umbrellaEvent");
  EXPECT_EQ(player().sickness, SICKNONE);
  EXPECT_EQ(player().randomEvent, 1);
}

TEST_F(StreetEventsTest, NothingIsRolledInsideBuildings) {
  standIn(BHYPERMARKET, 10, 20);
  player().raining = 1;  // wet coats inside still bring nothing
  player().hygiene = 0;
  player().endurance = 0;
  EXPECT_EQ(strikes(300), 0);
  EXPECT_EQ(player().sickness, SICKNONE);
}

}  // namespace
}  // namespace sv::cursor_test
