// The map screen's tables against the game's own data: every building clip
// has its place in the layout and its door in the building list, every
// building with an interior leads out and has its row, and the taxi's fares.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "engine/AreaNames.h"
#include "engine/SVGainwright.h"
#include "navigation/NavigationTables.h"
#include "platform/core/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"

namespace sv::navigation_test {
namespace {

using namespace navigation;

// Indexes the building list by ID. The nodes are handles into `doc`, so the caller must keep the
// document alive as long as the map. If an ID occurs twice, the later record wins.
std::map<std::string, pugi::xml_node> buildingRecords(pugi::xml_document& doc) {
  std::map<std::string, pugi::xml_node> out;
  EXPECT_TRUE(doc.load_file((std::string(SOLVANE_ASSETS) + "/xml/Building.xml").c_str()));
  for (const pugi::xml_node b : doc.document_element().children("building")) out[b.child("ID").child_value()] = b;
  return out;
}

// A building counts as having an interior when mapFile names a noon map for it; whether the file
// exists on disk is not checked. The loop relies on the building codes running without a break
// from BBEACHRESORT to BBAKERY.
std::vector<int> buildingsWithInteriors() {
  std::vector<int> out;
  for (int code = BBEACHRESORT; code <= BBAKERY; ++code)
    if (!SVGainwright::mapFile(code, 12).empty()) out.push_back(code);
  return out;
}

TEST(MapBuildingList, SixtySevenClipsInTheirDistrictsOrderEachInItsOwnLayerWithADoor) {
  // The sizes add up to the 67 clips of the whole list, so a clip moved to another district fails
  // here even though the total stays the same.
  const std::map<int, int> sizes{{SVSTAR, 14},  {SVOLD, 12},     {SVCOVE, 5},   {SVSUBURB, 2}, {SVPARK, 14},
                                 {SVFOREST, 1}, {SVDOWNTOWN, 4}, {SVMETRO, 11}, {SVPORT, 4}};
  EXPECT_EQ(mapBuildingList().size(), 67u);
  for (const auto& [district, size] : sizes) {
    EXPECT_EQ(mapBuildingCount(district), size) << areaConstantName(district);
    for (int position = 1; position <= size; ++position)
      EXPECT_NE(mapBuildingAt(district, position), nullptr) << areaConstantName(district) << " " << position;
    // Positions start at 1, and the one just past the last must give null, which shows the
    // district holds no further clip.
    EXPECT_EQ(mapBuildingAt(district, size + 1), nullptr);
  }
  // The clips by their scoped names in the layout the screen is built from.
  ManualClock clock;
  RuntimeOptions options;
  options.assetsDir = SOLVANE_ASSETS;
  Runtime runtime(clock, std::make_unique<HeadlessSound>(), options);
  // Nested children are listed by dotted path, so a clip is looked up as its district's layer, a
  // dot and its own name.
  const std::vector<std::string> names = runtime.screens.childNames("MapPanel");
  const std::set<std::string> present(names.begin(), names.end());
  pugi::xml_document doc;
  const auto records = buildingRecords(doc);
  for (const MapBuilding& b : mapBuildingList()) {
    const std::string path = std::string(districtSetup(b.district)->layer) + "." + b.clip;
    EXPECT_TRUE(present.count(path)) << "MapPanel lacks " << path;
    const auto r = records.find(areaConstantName(b.building));
    // This has to be an assertion that stops the test, since the iterator is dereferenced just
    // below.
    ASSERT_NE(r, records.end()) << areaConstantName(b.building) << " has no record";
    // empty() on a node is true when the element is absent; an element with blank text would still
    // pass.
    EXPECT_FALSE(r->second.child("sectorY").empty()) << areaConstantName(b.building);
    EXPECT_FALSE(r->second.child("sectorX").empty()) << areaConstantName(b.building);
  }
  // The same name in two districts is two clips: "port" is a layer and a clip of it.
  EXPECT_TRUE(present.count("port.port"));
  for (const char* path :
       {"buildingPopup.buildingText", "buildingPopup.dayText", "buildingPopup.hourText", "map.legend9", "avatar",
        "blue", "walkButton", "cityMapButton", "closeButton", "exitButton", "locationText", "cashText", "xpTitle"})
    EXPECT_TRUE(present.count(path)) << "MapPanel lacks " << path;
}

TEST(ExitDistrictTable, EveryBuildingWithAnInteriorLeadsOutToItsOwnDistrict) {
  pugi::xml_document doc;
  const auto records = buildingRecords(doc);
  const std::vector<int> inside = buildingsWithInteriors();
  // Together with the loop, the two equal counts check both directions: each interior has an exit,
  // and an extra row for a building without one would upset the count.
  EXPECT_EQ(exitDistrictCount(), 52);
  EXPECT_EQ(static_cast<int>(inside.size()), 52);
  for (const int building : inside) {
    const int district = exitDistrict(building);
    ASSERT_NE(district, 0) << areaConstantName(building);
    const auto r = records.find(areaConstantName(building));
    ASSERT_NE(r, records.end());
    // The record stores its district as the constant's name, so the code is turned into that name
    // before comparing.
    EXPECT_EQ(areaConstantName(district), r->second.child("location").child_value()) << areaConstantName(building);
  }
  // Zero means there is nowhere to leave to, and it is the answer both for a district itself and
  // for a building without an interior.
  struct Case {
    const char* name;
    int area, district;
  } cases[] = {{"bakery", BBAKERY, SVOLD}, {"museum", UMUSEUM, SVMETRO}, {"town house B", BTOWNHOUSEB, SVDOWNTOWN},
               {"bar", BBAR, SVPARK},      {"a district", SVOLD, 0},     {"no interior", BHOSPITAL, 0}};
  for (const Case& c : cases) EXPECT_EQ(exitDistrict(c.area), c.district) << c.name;
}

TEST(MapLocationTable, DistrictsHideEveryButtonAndEveryBuildingShowsItsExit) {
  for (int d = SVSTAR; d <= SVPORT; ++d) {
    const LocationRow& row = locationRow(d);
    EXPECT_EQ(row.buttons, 0u) << areaConstantName(d);
    EXPECT_FALSE(row.labels.empty()) << areaConstantName(d);
  }
  for (const int building : buildingsWithInteriors()) {
    const LocationRow& row = locationRow(building);
    // The default row lists no areas, so an empty list here means the lookup found no row for this
    // building.
    EXPECT_FALSE(row.areas.empty()) << areaConstantName(building) << " has only the default row";
    EXPECT_TRUE(row.buttons & kExit) << areaConstantName(building);
    // The spot buttons shown are exactly those with a spot here.
    Player p;
    // The spots can depend on the player, so the check fixes one: gender 1, day 1, standing on row
    // 20.
    p.gender = 1;
    p.day = 1;
    for (const auto& [flag, name] : {std::pair{kWork, "workButton"}, std::pair{kPay, "payButton"},
                                     std::pair{kWash, "washButton"}, std::pair{kTrash, "trashButton"}})
      EXPECT_EQ((row.buttons & flag) != 0, hotspotTile(name, building, p, 20).found())
          << areaConstantName(building) << " " << name;
  }
  // The hospital has no row of its own, so it stands for the fallback, which shows no buttons and
  // no labels.
  const LocationRow& fallback = locationRow(BHOSPITAL);
  EXPECT_EQ(fallback.buttons, 0u);
  EXPECT_TRUE(fallback.labels.empty());
  EXPECT_TRUE(locationRow(BCARSHOP).washMoved);
  EXPECT_TRUE(locationRow(BMOTORSHOP).washMoved);
  EXPECT_FALSE(locationRow(BPAWNSHOP).washMoved);
  // Every row's labels sit on the drawn map, one per slot.
  for (const LocationRow& row : locationRows()) {
    // insert() reports false for a slot already taken, so two labels of one row can't share a
    // slot. The bounds are half open: x runs from 160 to 1119 and y from 220 to 719.
    std::set<int> slots;
    for (const Label& l : row.labels) {
      EXPECT_TRUE(slots.insert(l.slot).second) << l.text;
      EXPECT_GE(l.slot, 1);
      EXPECT_LE(l.slot, 9);
      EXPECT_GE(l.x, 160) << l.text;
      EXPECT_LT(l.x, 1120) << l.text;
      EXPECT_GE(l.y, 220) << l.text;
      EXPECT_LT(l.y, 720) << l.text;
    }
  }
}

TEST(MapLocationTable, ConditionalLabelsFollowTheHomeAndTheStoryStages) {
  // Tells two kinds of blank apart: "<unused>" when the row has no label in that slot, and an
  // empty string when the label exists but its condition hides it.
  const auto slotText = [](int area, int slot, const Player& p) {
    for (const Label& l : locationRow(area).labels)
      if (l.slot == slot) return labelText(l, p);
    return std::string("<unused>");
  };
  Player p;
  p.building = BTHEATRE;
  // Only stage 16 hides the label. Stage 17 shows it again, so the condition is a single gap and
  // not a threshold. NPCQuest is indexed by the character's constant minus one.
  for (int stage : {0, 15, 17}) {
    p.NPCQuest[NPCCECILIA - 1] = stage;
    EXPECT_EQ(slotText(BTHEATRE, 2, p), "Cecilia") << stage;
  }
  p.NPCQuest[NPCCECILIA - 1] = 16;
  EXPECT_EQ(slotText(BTHEATRE, 2, p), "");
  // Another label in the same row stays while Cecilia's is hidden.
  EXPECT_EQ(slotText(BTHEATRE, 3, p), "Mark");
  for (int home : {BFLATOLDA, BAPARTMENT, BTOWNHOUSEA, BCONDOMINIUM}) {
    p.building = home;
    p.home = home;
    EXPECT_EQ(slotText(home, 1, p), "My Home") << areaConstantName(home);
    // Living elsewhere blanks the text but leaves the slot in the row, hence "" and not
    // "<unused>".
    p.home = BFLATOLDB;
    EXPECT_EQ(slotText(home, 1, p), "") << areaConstantName(home);
  }
  EXPECT_EQ(slotText(BTOWNHOUSEB, 1, p), "<unused>");
  p.building = BFLATOLDB;
  p.NPCQuest[NPCANNA - 1] = 0;
  EXPECT_EQ(slotText(BFLATOLDB, 2, p), "");
  // The player's home is still BFLATOLDB from the loop above, yet slot 1 reads "Gainwright" and
  // not "My Home".
  EXPECT_EQ(slotText(BFLATOLDB, 1, p), "Gainwright");
  p.NPCQuest[NPCANNA - 1] = 1;
  EXPECT_EQ(slotText(BFLATOLDB, 2, p), "Safe House");
  EXPECT_EQ(slotText(BNEWSPAPER, 3, p), "<unused>");
  EXPECT_EQ(slotText(BNEWSPAPER, 4, p), "Payment");
  // Aspire Park labels only the western of its two exits to South Metro.
  int metroLabels = 0;
  // Each match adds one, and the std::string makes the comparison go by content.
  for (const Label& l : locationRow(SVPARK).labels) metroLabels += std::string(l.text) == "South Metro";
  EXPECT_EQ(metroLabels, 1);
  for (int area : {BBAKERY, BBARBERSHOP, BCHURCH, BCOMPUTERSHOP, BTOWNHOUSEB})
    EXPECT_TRUE(locationRow(area).labels.empty()) << areaConstantName(area);
}

TEST(MapHotspotTable, TheJobTheDayTheGenderTheHomeAndTheVoucherChooseTheSpot) {
  // One set of inputs and the tile expected for it. `row` is the row the player stands on, `task`
  // fills the whole job schedule, and the result is given as y before x, with -1, -1 for no spot.
  struct Case {
    const char* name;
    const char* button;
    int building, job, day, task, gender, home, row, promotion;
    int y, x;
  };
  // Neighbouring cases often differ in one input, to show what decides. The account executive with
  // the same task goes to 20, 2 on day 1 but to 6, 14 on day 6. In the apartment the owner washes
  // at 16, 8 from row 20 and at 13, 16 from row 10, while a visitor on row 10 still gets 16, 8.
  const Case cases[] = {
      {"unemployed at the ad agency's hiring counter", "workButton", BADAGENCY, 0, 1, 0, 1, 0, 20, 0, 14, 19},
      {"account executive writing a proposal", "workButton", BADAGENCY, JOBACCOUNTEXEC, 1, WORKWRITEPROPOSAL, 1, 0, 20,
       0, 20, 2},
      {"account executive on Saturday", "workButton", BADAGENCY, JOBACCOUNTEXEC, 6, WORKWRITEPROPOSAL, 1, 0, 20, 0, 6,
       14},
      {"ad clerk at any task", "workButton", BADAGENCY, JOBADCLERK, 3, WORKINVOICE, 1, 0, 20, 0, 11, 14},
      {"law partner in court on Friday", "workButton", BLAWFIRM, JOBLAWPARTNER, 5, WORKCOURTSESSION, 1, 0, 20, 0, 28,
       46},
      {"law partner preparing a case", "workButton", BLAWFIRM, JOBLAWPARTNER, 2, WORKPREPARECASE, 1, 0, 20, 0, 12, 32},
      {"city hall court day, whatever the job", "workButton", BCITYHALL, 0, 5, WORKCOURTSESSION, 1, 0, 20, 0, 3, 35},
      {"city hall any other day", "workButton", BCITYHALL, JOBLAWPARTNER, 2, WORKPREPARECASE, 1, 0, 20, 0, 10, 14},
      {"supermodel's runway show", "workButton", BMODELAGENCY, JOBSUPERMODEL, 4, WORKRUNAWAYSHOW, 1, 0, 20, 0, 26, 5},
      {"model's psychiatrist", "workButton", BMODELAGENCY, JOBMODEL, 5, WORKPSYCHIATRISTSESSION, 1, 0, 20, 0, 19, 25},
      {"fashion director", "workButton", BFASHIONFIRM, JOBFASHIONDIRECTOR, 1, WORKCLIENTMEETING, 1, 0, 20, 0, 6, 44},
      {"any restaurant worker", "workButton", BFASTFOODPARK, 0, 1, 0, 1, 0, 20, 0, 2, 2},
      {"city hall voucher counter", "payButton", BCITYHALL, 0, 1, 0, 1, 0, 20, PROMOCINEMA, 12, 4},
      {"city hall without a counted voucher", "payButton", BCITYHALL, 0, 1, 0, 1, 0, 20, PROMOGYM, 18, 30},
      {"city hall without a voucher", "payButton", BCITYHALL, 0, 1, 0, 1, 0, 20, 0, 18, 30},
      {"apartment owner below the home", "washButton", BAPARTMENT, 0, 1, 0, 1, BAPARTMENT, 20, 0, 16, 8},
      {"apartment owner at home", "washButton", BAPARTMENT, 0, 1, 0, 1, BAPARTMENT, 10, 0, 13, 16},
      {"apartment visitor at home rows", "washButton", BAPARTMENT, 0, 1, 0, 1, BFLATOLDA, 10, 0, 16, 8},
      {"flat A owner at home", "washButton", BFLATOLDA, 0, 1, 0, 1, BFLATOLDA, 5, 0, 13, 11},
      {"condominium owner at home", "washButton", BCONDOMINIUM, 0, 1, 0, 2, BCONDOMINIUM, 14, 0, 13, 19},
      {"town house owner", "washButton", BTOWNHOUSEA, 0, 1, 0, 1, BTOWNHOUSEA, 27, 0, 9, 9},
      {"town house visitor", "washButton", BTOWNHOUSEA, 0, 1, 0, 1, 0, 20, 0, 27, 13},
      {"woman in the car shop", "washButton", BCARSHOP, 0, 1, 0, 2, 0, 20, 0, 1, 24},
      {"man in the car shop", "washButton", BCARSHOP, 0, 1, 0, 1, 0, 20, 0, 1, 21},
      {"museum bin", "trashButton", UMUSEUM, 0, 1, 0, 1, 0, 20, 0, 21, 41},
      {"no wash in the museum", "washButton", UMUSEUM, 0, 1, 0, 1, 0, 20, 0, -1, -1},
      {"no spots in town house B", "payButton", BTOWNHOUSEB, 0, 1, 0, 1, 0, 20, 0, -1, -1},
      {"no work at the boutique", "workButton", BBOUTIQUE, 0, 1, 0, 1, 0, 20, 0, -1, -1},
  };
  for (const Case& c : cases) {
    // A fresh player for each case keeps a job, home or voucher from leaking into the next one.
    Player p;
    p.job = c.job;
    p.day = c.day;
    // With the same task in each entry, the result does not depend on which part of the schedule
    // the lookup reads.
    p.jobSchedule.fill(c.task);
    p.gender = c.gender;
    p.home = c.home;
    p.building = c.building;
    p.promotion = c.promotion;
    const Tile t = hotspotTile(c.button, c.building, p, c.row);
    EXPECT_EQ(t.y, c.y) << c.name;
    EXPECT_EQ(t.x, c.x) << c.name;
  }
}

TEST(TaxiDestinations, SixteenRidesAtThreeDollarsWithTheirDistricts) {
  // The fare is held in cents, so 300 reads as three dollars.
  EXPECT_EQ(kTaxiFare, 300);
  EXPECT_EQ(money(kTaxiFare), "$3.00");
  std::set<std::string> buttons;
  for (const TaxiDestination& d : taxiDestinations()) {
    // Each button may stand for one ride only, so a repeated name fails here.
    EXPECT_TRUE(buttons.insert(d.button).second) << d.button;
    // The document is declared before the records and in the same scope, since they point into it.
    pugi::xml_document doc;
    const auto records = buildingRecords(doc);
    const auto r = records.find(areaConstantName(d.building));
    ASSERT_NE(r, records.end()) << d.button;
    EXPECT_EQ(areaConstantName(d.district), r->second.child("location").child_value()) << d.button;
  }
  // The sixth ride goes to the car shop although its button is called bakeryButton. Both are
  // pinned because the name alone would suggest another destination.
  EXPECT_EQ(taxiDestinations()[5].building, BCARSHOP);
  EXPECT_STREQ(taxiDestinations()[5].button, "bakeryButton");
}

TEST(WorkLines, MoneyAsTheMapShowsIt) {
  // Amounts are whole cents. The cases cover the padding: 5 must become "$0.05" with two digits
  // after the point, and 1050 must keep its final zero as "$10.50".
  struct MoneyCase {
    std::int64_t cents;
    const char* text;
  } amounts[] = {{2345, "$23.45"}, {1050, "$10.50"}, {1000, "$10.00"}, {0, "$0.00"}, {10500, "$105.00"}, {5, "$0.05"}};
  for (const MoneyCase& c : amounts) EXPECT_EQ(money(c.cents), c.text);
}

}  // namespace
}  // namespace sv::navigation_test
