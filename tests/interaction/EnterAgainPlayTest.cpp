// Enter pressed again on what it has just used, played by the whole program
// from a game saved, edited to the moment and loaded from the menu. Each
// target is pressed three times, the records read after every press: the
// second and third press do what the cursor, asked afresh about its tile,
// would have them do; and a target that gives once (a notice a day, a bin, a
// forage spot, a day pass) stands after them as it stood after the first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "../support/HeadlessGame.h"
#include "../support/SavedMoment.h"
#include "../support/TestFolder.h"
#include "character/RecordFields.h"
#include "engine/AreaNames.h"
#include "platform/core/Log.h"
#include "platform/store/LocalStore.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;
  int area, y, x, facing;  // where the player stands, facing the target
  bool once;               // a second press gives nothing the first did not
  void (*edit)(LocalStore& player, LocalStore& item);
};

void setAt(LocalStore& store, const char* key, std::size_t n, int value) {
  std::vector<std::int32_t> list = store.getIntList(key).value_or(std::vector<std::int32_t>{});
  ASSERT_LT(n, list.size()) << key;
  list[n] = value;
  store.setIntList(key, list);
}

// The forage record of (area, y, x) made to hold `item`.
void growAt(LocalStore& item, int area, int y, int x, int what) {
  const auto sectors = item.getIntList("mushroomSector").value_or(std::vector<std::int32_t>{});
  const auto ys = item.getIntList("mushroomY").value_or(std::vector<std::int32_t>{});
  const auto xs = item.getIntList("mushroomX").value_or(std::vector<std::int32_t>{});
  for (std::size_t n = 0; n < sectors.size() && n < ys.size() && n < xs.size(); ++n)
    if (sectors[n] == area && ys[n] == y && xs[n] == x) return setAt(item, "mushroomType", n, what);
  ADD_FAILURE() << "no forage record at " << y << "," << x << " of " << area;
}

void PrintTo(const Target& t, std::ostream* out) { *out << t.name; }

const Target kTargets[] = {
    {"TheJobBoardOfStarHillsRestaurantWithEveryoneMet", BFASTFOODSTAR, 27, 19, NORTH, true,
     [](LocalStore& player, LocalStore&) {
       player.setIntList("NPCPerception", std::vector<std::int32_t>(Player::kCharacterSlots, 50));
       player.setInt("noticeBoard", 0);
     }},
    {"TheMushroomTrayOfTheCoveFlats", BFLATCOVE, 6, 11, NORTH, true,
     [](LocalStore&, LocalStore& item) { growAt(item, BFLATCOVE, 5, 11, ITEMRAWOYSTER); }},
    {"AForageSpotOfThePark", SVPARK, 10, 4, NORTH, true,
     [](LocalStore&, LocalStore& item) { growAt(item, SVPARK, 9, 4, ITEMRAWBEETLE); }},
    {"TheShoeShopsBin", BSHOESHOP, 1, 22, WEST, true,
     [](LocalStore& player, LocalStore& item) {
       player.setInt("morale", 500);
       const auto bins = item.getIntList("trashBuilding").value_or(std::vector<std::int32_t>{});
       for (std::size_t n = 0; n < bins.size(); ++n)
         if (bins[n] == BSHOESHOP) return setAt(item, "trashType", n, ITEMNEWSPAPER);
       ADD_FAILURE() << "no bin record of the shoe shop";
     }},
    {"TheGymsCounterSellingTheDayPass", BGYMCLUB, 27, 26, NORTH, true,
     [](LocalStore& player, LocalStore&) { player.setBool("gymDailyOK", false); }},
    {"AParkBench", SVPARK, 12, 22, NORTH, false, [](LocalStore&, LocalStore&) {}},
    {"TheDoorOfFlatA", SVOLD, 16, 5, NORTH, false, [](LocalStore&, LocalStore&) {}},
};

using Snapshot = std::map<std::string, std::string>;

template <class Record>
void addFields(Snapshot& out, const char* prefix, std::span<const FieldInfo<Record>> fields, const Record& r) {
  for (const FieldInfo<Record>& f : fields) {
    std::ostringstream value;
    std::visit(
        [&](const auto& ref) {
          using T = std::decay_t<decltype(ref)>;
          if constexpr (std::is_same_v<T, std::span<const std::int32_t>> ||
                        std::is_same_v<T, std::span<const std::int64_t>>) {
            for (const auto v : ref) value << v << ' ';
          } else if constexpr (std::is_same_v<T, const std::vector<std::int32_t>*>) {
            for (const auto v : *ref) value << v << ' ';
          } else {
            value << *ref;
          }
        },
        f.cref(r));
    out[std::string(prefix) + std::string(f.name)] = value.str();
  }
}

std::string statusOf(const SVGainwright& g) {
  const auto* t =
      g.dashboardPanel ? dynamic_cast<const TextField*>(g.dashboardPanel->findChild("statusText")) : nullptr;
  return t ? t->text() : "<no status line>";
}

Snapshot snapshot(const SVGainwright& g) {
  Snapshot s;
  addFields(s, "Player.", playerFields(), *g.myPlayer);
  addFields(s, "Item.", itemFields(), *g.myItem);
  const TileMap& m = *g.tileMap;
  s["tile"] = std::to_string(m.creatureTileY[0]) + "," + std::to_string(m.creatureTileX[0]);
  s["facing"] = std::to_string(m.direction[0]);
  s["pose"] = std::to_string(m.action[0]);
  s["activity"] = std::to_string(g.activity);
  s["panel"] = std::to_string(g.panel);
  s["currentTarget"] = std::to_string(g.currentTarget);
  s["status"] = statusOf(g);
  return s;
}

// The keys whose values differ, with both values; `skip` names keys left out.
std::string differences(const Snapshot& a, const Snapshot& b, std::initializer_list<const char*> skip = {}) {
  std::string out;
  for (const auto& [key, value] : a) {
    bool skipped = false;
    for (const char* k : skip) skipped = skipped || key == k;
    const auto it = b.find(key);
    if (skipped || (it != b.end() && it->second == value)) continue;
    out += "\n  " + key + ": " + value + " | " + (it == b.end() ? "<none>" : it->second);
  }
  return out;
}

class EnterAgain : public testing_support::SavedMomentTest<::testing::TestWithParam<Target>> {
 protected:
  // Whatever the press began runs to its end, back on the dashboard.
  static void settle(testing_support::HeadlessGame& g) {
    const auto game = g.game();
    frames(g, 2);
    for (int n = 0; n < 1200; ++n) {
      const bool busy = game->activity != 0 || game->panel != DASHBOARDPANEL || !game->dashboardWired ||
                        game->tileMap->lightCycle || game->tileMap->action[0] == ANIMWALK;
      if (!busy) break;
      frames(g, 1);
    }
    frames(g, 70);
  }

  // A game played to the port, saved, and edited to the moment.
  void saveTheMoment(const Target& t) {
    ASSERT_NO_FATAL_FAILURE(testing_support::saveReplayedGame(data()));
    StoreFolder folder((dir_ / "data" / "stores").string());
    LocalStore& player = folder.open("Player");
    LocalStore& item = folder.open("Item");
    for (const auto& [key, value] : {std::pair<const char*, int>{"building", t.area},
                                     {"previousBuilding", t.area},
                                     {"tileY", t.y},
                                     {"tileX", t.x},
                                     {"direction", t.facing},
                                     {"day", 2},
                                     {"hour", 10},
                                     {"minute", 0},
                                     {"energy", 800},
                                     {"hunger", 800},
                                     {"hygiene", 800}})
      player.setInt(key, value);
    t.edit(player, item);
    ASSERT_TRUE(player.flush());
    ASSERT_TRUE(item.flush());
  }

  // The saved moment loaded, and Enter pressed three times; the records after
  // each press. `afresh`: before each press after the first the cursor's
  // tile is asked again, as moving the cursor off and back would.
  std::vector<Snapshot> pressThrice(bool afresh) {
    std::vector<Snapshot> out;
    testing_support::HeadlessGame g(data(), 1);
    testing_support::loadSlotOne(g);
    settle(g);
    const auto game = g.game();
    EXPECT_EQ(game->panel, DASHBOARDPANEL);
    EXPECT_EQ(game->myPlayer->building, GetParam().area);
    out.push_back(snapshot(*game));
    for (int press = 1; press <= 3; ++press) {
      if (afresh && press > 1) {
        if (game->myPlayer->building < BBEACHRESORT)
          game->findOutdoorCursor();
        else
          game->findIndoorCursor();
      }
      play(g, "key Enter\nwait 2");
      settle(g);
      out.push_back(snapshot(*game));
    }
    g.runtime->requestQuit();
    return out;
  }
};

TEST_P(EnterAgain, DoesWhatTheCursorShowsNow) {
  const Target& t = GetParam();
  ASSERT_NO_FATAL_FAILURE(saveTheMoment(t));
  const std::vector<Snapshot> again = pressThrice(false);
  const std::vector<Snapshot> afresh = pressThrice(true);
  ASSERT_EQ(again.size(), 4u);
  ASSERT_EQ(afresh.size(), 4u);
  EXPECT_NE(differences(again[0], again[1], {"status"}), "") << "the first press did nothing";
  EXPECT_EQ(differences(again[1], afresh[1]), "") << "one press, played twice";
  for (int press = 2; press <= 3; ++press) {
    EXPECT_EQ(differences(afresh[static_cast<std::size_t>(press)], again[static_cast<std::size_t>(press)]), "")
        << "press " << press << " against the cursor asked afresh (left | right: afresh | again)";
    if (t.once) {
      EXPECT_EQ(differences(again[1], again[static_cast<std::size_t>(press)], {"status"}), "")
          << "press " << press << " against one press (left | right: one | " << press << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(RepeatableTargets, EnterAgain, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv
