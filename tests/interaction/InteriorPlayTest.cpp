// Every building of the city that has an interior, played on the shipped maps:
// from the street in front of its door, through the door within its hours,
// onto the arrival tile its contract names, and back out by an exit to the
// same street. A building whose map is not drawn yet is skipped, saying so.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "../support/InteriorContractFile.h"
#include "AreaFixture.h"
#include "engine/AreaNames.h"

namespace sv::areas_test {
namespace {

struct Record {
  int district = 0;
  int openHour = 0, closeHour = 24;
  int doorY = -1, doorX = -1;  // the tile below the door, where the street meets it
};

Record recordOf(int building) {
  Record r;
  pugi::xml_document doc;
  if (!doc.load_file((std::string(SOLVANE_ASSETS) + "/xml/Building.xml").c_str())) return r;
  for (const pugi::xml_node b : doc.document_element().children("building")) {
    if (areaConstantName(building) != b.child("ID").child_value()) continue;
    for (int d = SVSTAR; d <= SVPORT; ++d)
      if (areaConstantName(d) == b.child("location").child_value()) r.district = d;
    r.openHour = b.child("openHour").text().as_int(0);
    r.closeHour = b.child("closeHour").text().as_int(24);
    r.doorY = b.child("sectorY").text().as_int(-1);
    r.doorX = b.child("sectorX").text().as_int(-1);
  }
  return r;
}

// Every building the area table gives an interior.
std::vector<int> enterableBuildings() {
  std::vector<int> out;
  for (int code = BBEACHRESORT; code <= BBAKERY; ++code)
    if (!SVGainwright::mapFile(code, 12).empty()) out.push_back(code);
  return out;
}

// "tmx/BMetro6Day.tmx" is the map BMetro6.
std::string mapNameOf(const std::string& file) {
  std::string name = file.substr(4, file.size() - 8);
  for (const std::string version : {"Day", "Dark"})
    if (name.ends_with(version)) name.resize(name.size() - version.size());
  return name;
}

class InteriorPlay : public AreaTest, public ::testing::WithParamInterface<int> {};

TEST_P(InteriorPlay, FromTheStreetThroughTheDoorIntoTheBuildingAndOut) {
  const int building = GetParam();
  const std::string name = areaConstantName(building);
  const Record r = recordOf(building);
  ASSERT_NE(r.district, 0) << name << " has no district in xml/Building.xml";
  // An hour it is open, noon where it can be.
  const int hour = r.openHour <= 12 && 12 < r.closeHour ? 12 : r.openHour;
  const std::string inside = SVGainwright::mapFile(building, hour), street = SVGainwright::mapFile(r.district, hour);
  const fs::path shipped(SOLVANE_ASSETS);
  if (!fs::is_regular_file(shipped / inside)) GTEST_SKIP() << name << "'s interior " << inside << " is not drawn yet";
  for (const std::string& file : {inside, street})
    fs::copy_file(shipped / file, dir_ / "assets" / file, fs::copy_options::overwrite_existing);
  const auto contract =
      testing_support::readInteriorContract((shipped / "maps" / (mapNameOf(inside) + ".contract")).string());
  ASSERT_TRUE(contract.read) << mapNameOf(inside) << " has no contract";
  const auto own = contract.buildings.find(name);
  ASSERT_NE(own, contract.buildings.end()) << name << " has no entries in its map's contract";

  player().day = 1;  // a Monday: the offices are open too
  player().hour = hour;
  if (building == BBAKERY) player().NPCQuest[NPCMADAMLUZ - 1] = 5;  // the story stage that opens the bakery
  // On the street in front of the door, as when leaving it.
  enter(r.district, building);
  ASSERT_EQ(py(), r.doorY);
  ASSERT_EQ(px(), r.doorX);

  // Through the door.
  game_->targetTileY = r.doorY - 1;
  game_->targetTileX = r.doorX;
  game_->findOutdoorCursor();
  ASSERT_EQ(game_->currentTarget, building) << status();
  game_->interactNowYes();
  settle();
  ASSERT_EQ(player().building, building) << status();
  bool onAnArrival = false;
  for (const auto& a : own->second.arrivals) onAnArrival = onAnArrival || (a.y == py() && a.x == px());
  EXPECT_TRUE(onAnArrival) << name << " arrives on " << py() << "," << px() << ", which its contract does not name";

  // Out by the nearest way out.
  std::vector<testing_support::InteriorTile> ways = own->second.exits;
  ways.insert(ways.end(), own->second.wallExits.begin(), own->second.wallExits.end());
  ASSERT_FALSE(ways.empty());
  const auto distance = [&](const testing_support::InteriorTile& t) {
    return std::abs(t.y - py()) + std::abs(t.x - px());
  };
  const auto exit = *std::min_element(ways.begin(), ways.end(),
                                      [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
  for (int attempt = 0; attempt < 2 && player().building == building; ++attempt) {
    game_->targetTileY = exit.y;
    game_->targetTileX = exit.x;
    game_->findIndoorCursor();
    ASSERT_EQ(game_->currentTarget, r.district) << "the way out " << exit.y << "," << exit.x << ": " << status();
    game_->interactNowYes();
    if (walking()) {
      ASSERT_TRUE(walkToEnd()) << "the walk to the way out never ends";
    }
    settle();
  }
  ASSERT_EQ(player().building, r.district) << status();
  EXPECT_EQ(py(), r.doorY);
  EXPECT_EQ(px(), r.doorX);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
}

INSTANTIATE_TEST_SUITE_P(EveryBuildingWithAnInterior, InteriorPlay, ::testing::ValuesIn(enterableBuildings()),
                         [](const ::testing::TestParamInfo<int>& info) { return areaConstantName(info.param); });

}  // namespace
}  // namespace sv::areas_test
