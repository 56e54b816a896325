// The map screen on the shipped maps: what it shows on opening in a district
// and inside a building, picking and walking to a building, the spot walks,
// leaving the building and the city map, and the faults it must not repeat.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "../support/Contrast.h"
#include "NavigationFixture.h"
#include "interaction/DoorTable.h"
#include "interaction/IndoorTargets.h"
#include "platform/display/Keys.h"
#include "world/VehicleCells.h"

namespace sv::navigation_test {
namespace {

using namespace navigation;

int doorY(SVGainwright& g, int building) {
  g.targetBuilding = building;
  g.sourceY = g.sourceX = -1;
  g.findBlueCoordinate();
  return g.sourceY;
}

// The drawn map's window on the map screen.
constexpr int kLeft = 160, kTop = 240, kRight = 1120, kBottom = 720;

// Each map that has labels in turn, with every label shown: the player stands
// in (and rents) its first area, Cecilia not met and Anna's story begun.
void forEachLabelledMap(Player& p, const std::function<void(const LocationRow&, const std::string& where)>& visit) {
  p.NPCQuest[NPCCECILIA - 1] = 0;
  p.NPCQuest[NPCANNA - 1] = 1;
  for (const LocationRow& row : locationRows()) {
    if (row.areas.empty()) continue;
    const int area = row.areas.front();
    p.building = area;
    p.home = area;
    visit(row, areaConstantName(area));
  }
}

class DistrictOpening : public NavigationTest, public ::testing::WithParamInterface<int> {};

TEST_P(DistrictOpening, SelectsLightsAndMarksTheDefaultBuildingWithTheDistrictsTitle) {
  const int district = GetParam();
  const DistrictSetup& setup = *districtSetup(district);
  const MapBuilding& first = *mapBuildingAt(district, 1);
  arrive(district);
  // The screen's own sounds: the selection's and the refusal.
  const auto plays = [&] { return sound().count("TypeSound") + refusals(); };
  const auto sounds = plays();
  openMap();
  EXPECT_EQ(game_->targetBuilding, first.building);
  EXPECT_EQ(game_->highlightItem, 1);
  EXPECT_TRUE(lit(std::string(setup.layer) + "." + first.clip));
  EXPECT_EQ(mapText("locationText"), jobText(setup.titleID));
  EXPECT_EQ(mapText("buildingPopup.buildingText").rfind(buildingName(first.building), 0), 0u)
      << mapText("buildingPopup.buildingText");
  EXPECT_FALSE(mapText("buildingPopup.hourText").empty());
  if (game_->buildingOpenHour == 0 && game_->buildingCloseHour == 24) {
    // The port's hospital: a place that never closes says so.
    game_->tempString1.clear();
    game_->queryUIText("openDayNight");
    EXPECT_FALSE(game_->tempString1.empty());
    EXPECT_EQ(mapText("buildingPopup.hourText"), game_->tempString1);
  }
  EXPECT_TRUE(shown("cityMapButton"));
  for (const char* b : {"workButton", "payButton", "washButton", "trashButton", "exitButton", "walkButton"})
    EXPECT_FALSE(shown(b)) << b;
  // The door marker on the tile above the door.
  const int y = game_->sourceY, x = game_->sourceX;
  EXPECT_EQ(mapChild("blue")->x, 16 * x + 160);
  EXPECT_EQ(mapChild("blue")->y, 16 * y + 224);
  EXPECT_TRUE(shown("blue"));
  // The layer and the popup slide down; the other layers stay out of view.
  runMs(400);
  EXPECT_EQ(mapChild(setup.layer)->y, 90);
  EXPECT_EQ(mapChild("buildingPopup")->y, 0);
  for (const DistrictSetup& other : districtSetups()) {
    if (other.district != district) {
      EXPECT_EQ(mapChild(other.layer)->y, -200) << other.layer;
    }
  }
  // Each district's own labels, from its row.
  const LocationRow& row = locationRow(district);
  EXPECT_EQ(mapText("map.legend1"), row.labels.front().text);
  EXPECT_EQ(plays(), sounds) << "opening plays no sound";
}

INSTANTIATE_TEST_SUITE_P(EveryDistrict, DistrictOpening,
                         ::testing::Values(SVSTAR, SVOLD, SVCOVE, SVSUBURB, SVPARK, SVFOREST, SVDOWNTOWN, SVMETRO,
                                           SVPORT),
                         [](const auto& info) { return areaConstantName(info.param); });

TEST_F(NavigationTest, InsideABuildingTheInformationLinesShowAndNothingIsSelected) {
  arrive(BCARSHOP, SVOLD);
  game_->highlightItem = 7;
  openMap();
  runMs(400);
  EXPECT_EQ(game_->targetBuilding, BCARSHOP);
  EXPECT_EQ(game_->highlightItem, 7);
  for (const DistrictSetup& d : districtSetups()) EXPECT_EQ(mapChild(d.layer)->y, -200) << d.layer;
  EXPECT_EQ(mapChild("buildingPopup")->y, -200);
  EXPECT_EQ(mapText("locationText"), "");
  EXPECT_FALSE(shown("blue"));
  EXPECT_FALSE(shown("cityMapButton"));
  EXPECT_EQ(mapText("buildingText"), buildingName(BCARSHOP));
  EXPECT_EQ(mapText("cashTitle"), jobText("cashID"));
  EXPECT_EQ(mapText("cashText"), "$500.00");
  for (const char* b : {"payButton", "washButton", "trashButton", "exitButton"}) EXPECT_TRUE(shown(b)) << b;
  EXPECT_FALSE(shown("workButton"));
  EXPECT_EQ(mapText("map.legend4"), "Ned");
  // The car shop moves the wash button; the next opening elsewhere has it back.
  EXPECT_EQ(mapChild("washButton")->x, 1010);
  EXPECT_EQ(mapChild("washButton")->y, 100);
  key(key::Space);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(game_->mapPanel, nullptr);
  EXPECT_EQ(game_->keyPress, 0);
  settle();
  game_->exitBuildingNow();  // nothing: no map screen is open
  EXPECT_EQ(player().building, BCARSHOP);
  arrive(BPAWNSHOP, SVOLD);
  openMap();
  EXPECT_NE(mapChild("washButton")->x, 1010);
  EXPECT_EQ(mapText("map.legend4"), "");
}

TEST_F(NavigationTest, TheMapButtonAndEndOpenTheMapWhereTheWorldStandsAndEveryWayOutUnwiresIt) {
  arrive(SVPORT);
  const double canvasY = map().canvasBitmap->y;
  double x = 0, y = 0;
  ASSERT_TRUE(runner_->centreOf("dashboardPanel.mapButton", x, y));
  runtime_->stage->pointerDown(x, y);
  runtime_->stage->pointerUp(x, y);
  ASSERT_EQ(game_->panel, MAPPANEL);
  EXPECT_EQ(game_->dashboardPanel->parent(), nullptr);
  EXPECT_EQ(map().canvasBitmap->y, canvasY);
  EXPECT_TRUE(runtime_->stage->hasKeyListener(KeyEventType::Down, "runKeyboardUI"));
  // All 76 handlers are on the screen while it is open ...
  const std::shared_ptr<DisplayObject> screen = game_->mapPanel;
  int wired = 0;
  const auto count = [&] {
    wired = 0;
    for (const MapBuilding& b : mapBuildingList())
      wired += screen->child(districtSetup(b.district)->layer)
                   .child(b.clip)
                   .hasPointerListener(PointerEventType::Down, "showBuilding");
    for (const char* name : {"workButton", "payButton", "washButton", "trashButton"})
      wired += screen->child(name).hasPointerListener(PointerEventType::Down, "gotoHotspot");
    for (const auto& [name, id] : {std::pair{"exitButton", "exitBuilding"}, std::pair{"walkButton", "walkOutside"},
                                   std::pair{"cityMapButton", "gotoCityMap"}, std::pair{"closeButton", "closeMap"}})
      wired += screen->child(name).hasPointerListener(PointerEventType::Down, id);
    return wired;
  };
  EXPECT_EQ(count(), 75);
  // ... and none once it has closed; the dashboard is back with its own.
  press(mapChild("closeButton"));
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(screen->parent(), nullptr);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(map().canvasBitmap->y, canvasY);
  settle();
  EXPECT_TRUE(game_->dashboardWired);
  key(key::End);
  EXPECT_EQ(game_->panel, MAPPANEL);
  EXPECT_EQ(map().canvasBitmap->y, canvasY);
}

// The player's click, through the stage: the middle of each of the port's
// buildings picks it and offers the walk, though the building's blank
// information lines lie across the same rows.
TEST_F(NavigationTest, AClickInTheMiddleOfAPortBuildingPicksItAndOffersTheWalk) {
  arrive(SVPORT);
  const auto click = [&](const std::string& path) {
    double x = 0, y = 0;
    ASSERT_TRUE(runner_->centreOf(path, x, y)) << path;
    runtime_->stage->pointerDown(x, y);
    runtime_->stage->pointerUp(x, y);
  };
  click("dashboardPanel.mapButton");
  ASSERT_EQ(game_->panel, MAPPANEL);
  runMs(400);
  ASSERT_FALSE(shown("walkButton"));
  for (const char* clip : {"hospital", "policeStation", "port", "ferry"}) {
    SCOPED_TRACE(clip);
    const MapBuilding& row = *mapBuildingNamed(SVPORT, clip);
    click(std::string("mapPanel.port.") + clip);
    EXPECT_EQ(game_->targetBuilding, row.building);
    EXPECT_EQ(game_->highlightItem, row.position);
    EXPECT_TRUE(lit(std::string("port.") + clip));
    EXPECT_TRUE(shown("walkButton"));
    // The lit name still reads.
    const auto l = testing_support::legibility(mapScreen(), mapChild(std::string("port.") + clip)->child<TextField>("label"));
    EXPECT_GE(l.ratio, 4.5);
  }
}

TEST_F(NavigationTest, TheMarkerStandsOnThePlayersTileInTheOutfitWorn) {
  arrive(SVPORT);
  struct Case {
    int y, x;
    double left, top;
  } cases[] = {{0, 0, 144, 176}, {10, 20, 464, 336}};
  for (const Case& c : cases) {
    placePlayer(c.y, c.x, SOUTH);
    openMap();
    EXPECT_EQ(mapChild("avatar")->x, c.left);
    EXPECT_EQ(mapChild("avatar")->y, c.top);
    ASSERT_NE(game_->frameBD[1], nullptr);
    EXPECT_EQ(game_->frameBD[1]->width(), 40);
    EXPECT_EQ(game_->frameBD[1]->height(), 80);
    game_->closeMapNow();
    EXPECT_EQ(game_->frameBD[1], nullptr) << "the marker's picture goes with the screen";
    settle();
  }
}

TEST_F(NavigationTest, TheMarkerIsTheFigureOfTheCharacterInTheOutfitWorn) {
  arrive(SVPORT);
  // Each pixel of the sheet tells where it lies, so the copy tells what was copied.
  game_->animationBD = std::make_shared<Picture>(1024, 1024, true, 0);
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1024; ++x)
      game_->animationBD->setPixel(x, y,
                                   0xff000000u | (static_cast<std::uint32_t>(y) << 12) | static_cast<std::uint32_t>(x));
  const auto origin = [&](const std::string& id) {
    for (int n = 0; n < game_->totalLayout; ++n) {
      const pugi::xml_node r = game_->dataRecord(game_->layoutList, n);
      if (id == r.child("ID").child_value())
        return 0xff000000u | (r.child("sourceY").text().as_uint() << 12) | r.child("sourceX").text().as_uint();
    }
    return 0u;
  };
  struct Case {
    int character, cloth;
    const char* id;  // empty: nothing is copied
  } cases[] = {{5, 3, "f2Leather"}, {1, 1, "m1Casual"}, {6, 4, "f3Office"},
               {3, 2, "m3Fitness"}, {5, 0, ""},         {7, 1, ""}};
  for (const Case& c : cases) {
    player().character = c.character;
    player().cloth = c.cloth;
    openMap();
    ASSERT_NE(game_->frameBD[1], nullptr);
    EXPECT_EQ(game_->frameBD[1]->getPixel(0, 0), *c.id ? origin(c.id) : 0u) << c.character << " " << c.cloth;
    if (*c.id) {
      EXPECT_NE(origin(c.id), 0u) << c.id << " is not in the sprite index";
    }
    game_->closeMapNow();
    settle();
  }
}

TEST_F(NavigationTest, TheRightArrowStepsThroughStarHillAndBackToTheFirst) {
  arrive(SVSTAR);
  openMap();
  const int before = sound().count("TypeSound");
  for (int press = 1; press <= 14; ++press) {
    key(key::Right);
    const int position = press % 14 + 1;
    const MapBuilding& row = *mapBuildingAt(SVSTAR, position);
    EXPECT_EQ(game_->highlightItem, position);
    EXPECT_EQ(game_->targetBuilding, row.building);
    EXPECT_TRUE(lit(std::string("star.") + row.clip)) << row.clip;
    const MapBuilding& previous = *mapBuildingAt(SVSTAR, (position + 12) % 14 + 1);
    EXPECT_FALSE(lit(std::string("star.") + previous.clip)) << previous.clip;
    EXPECT_EQ(mapText("buildingPopup.buildingText").rfind(buildingName(row.building), 0), 0u);
    EXPECT_EQ(mapChild("blue")->y, 16 * doorY(*game_, row.building) + 224);
    EXPECT_TRUE(shown("walkButton"));
  }
  EXPECT_EQ(sound().count("TypeSound"), before + 14);
  // Other keys do nothing; Backspace leaves no district.
  for (int code : {key::Left, key::Up, key::Down, key::Backspace}) key(code);
  EXPECT_EQ(game_->panel, MAPPANEL);
  EXPECT_EQ(game_->highlightItem, 1);
}

TEST_F(NavigationTest, InTheForestTheRightArrowDoesNothingButEnterStillWalksToTheCampsite) {
  arrive(SVFOREST);
  openMap();
  const int before = sound().count("TypeSound");
  key(key::Right);
  EXPECT_EQ(sound().count("TypeSound"), before);
  EXPECT_FALSE(shown("walkButton"));
  press(mapChild("forest.campSite"));
  EXPECT_TRUE(shown("walkButton"));
  EXPECT_EQ(sound().count("TypeSound"), before + 1);
}

TEST_F(NavigationTest, APressOnAClipPicksItsBuildingAndOnlyTheCurrentDistrictAnswers) {
  arrive(SVSUBURB);
  openMap();
  press(mapChild("suburb.busSuburb"));
  EXPECT_EQ(game_->highlightItem, 2);
  EXPECT_EQ(game_->targetBuilding, BBUSSUBURB);
  EXPECT_TRUE(lit("suburb.busSuburb"));
  EXPECT_FALSE(lit("suburb.suburbHouse"));
  key(key::Right);
  EXPECT_EQ(game_->targetBuilding, BSUBURBHOUSE);
  key(key::Right);
  EXPECT_EQ(game_->targetBuilding, BBUSSUBURB);
  // A clip of another district's layer, out of view but still wired, is not this map's.
  const int sounds = sound().count("TypeSound");
  const int y = game_->sourceY, x = game_->sourceX;
  press(mapChild("metro.cityHall"));
  press(mapChild("port.port"));
  EXPECT_EQ(game_->targetBuilding, BBUSSUBURB);
  EXPECT_EQ(game_->highlightItem, 2);
  EXPECT_EQ(game_->sourceY, y);
  EXPECT_EQ(game_->sourceX, x);
  EXPECT_EQ(sound().count("TypeSound"), sounds);
  // A press reported by something that is no building clip shows the selection again.
  PointerEvent stray;
  stray.currentTarget = stray.target = mapChild("locationText");
  game_->showBuilding(stray);
  EXPECT_EQ(game_->targetBuilding, BBUSSUBURB);
  EXPECT_EQ(sound().count("TypeSound"), sounds + 1);
}

TEST_F(NavigationTest, EnterRightAfterOpeningWalksToTheFirstDoorAndEndsOnIt) {
  arrive(SVOLD);
  game_->targetBuilding = BFLATOLDA;
  game_->findBlueCoordinate();
  const int y = game_->sourceY, x = game_->sourceX;
  openMap();
  ASSERT_FALSE(shown("walkButton"));
  key(key::Enter);
  ASSERT_EQ(game_->panel, DASHBOARDPANEL) << "a walk closes the screen";
  EXPECT_EQ(game_->mapPanel, nullptr);
  EXPECT_EQ(game_->keyPress, 0);
  ASSERT_TRUE(walkToEnd());
  EXPECT_EQ(py(), y);
  EXPECT_EQ(px(), x);
  // Standing on the door already: a path of no step, the facing kept.
  map().direction[0] = WEST;
  openMap();
  key(key::Enter);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_FALSE(walking());
  EXPECT_EQ(map().direction[0], WEST);
  EXPECT_EQ(py(), y);
}

TEST_F(NavigationTest, APickedBuildingIsWalkedToByTheWalkButton) {
  arrive(SVOLD);
  openMap();
  press(mapChild("old.carShop"));
  ASSERT_EQ(game_->targetBuilding, BCARSHOP);
  const int y = game_->sourceY, x = game_->sourceX;
  press(mapChild("walkButton"));
  ASSERT_EQ(game_->panel, DASHBOARDPANEL);
  ASSERT_TRUE(walkToEnd());
  EXPECT_EQ(py(), y);
  EXPECT_EQ(px(), x);
  EXPECT_EQ(player().building, SVOLD);
}

TEST_F(NavigationTest, AWalkWithNoPathLeavesTheScreenOpenAndSaysWhy) {
  arrive(SVOLD);
  // Walled in on every side.
  const int y = py(), x = px();
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if ((dy || dx) && TileMap::onGrid(y + dy, x + dx)) map().tileMapLayer3[y + dy][x + dx] = 1000;
  openMap();
  const auto played = sound().events().size();
  key(key::Enter);
  EXPECT_EQ(game_->panel, MAPPANEL);
  EXPECT_NE(game_->mapPanel, nullptr);
  EXPECT_FALSE(game_->pathPossible);
  EXPECT_EQ(mapText("walkText"), uiText("mapNoPath"));
  EXPECT_EQ(refusals(), 1);
  EXPECT_EQ(sound().events().size(), played + 1);  // the refusal, and nothing else
  // Picking another building clears the reason.
  press(mapChild("old.carShop"));
  EXPECT_EQ(mapText("walkText"), "");
}

TEST_F(NavigationTest, AWalkWhileAVehicleIsStillRiddenIsRefusedAndTheDriverStays) {
  arrive(SVOLD);
  openMap();
  player().vehicleUsed = TRANSSMALLCAR;  // caught mid-step when the screen opened
  const int y = py(), x = px();
  key(key::Enter);
  EXPECT_EQ(game_->panel, MAPPANEL);
  EXPECT_FALSE(walking());
  EXPECT_EQ(py(), y);
  EXPECT_EQ(px(), x);
  EXPECT_EQ(refusals(), 1);
}

TEST_F(NavigationTest, InsideABuildingEnterWalksToNoDoorOfAnotherMap) {
  arrive(SVOLD);
  openMap();
  press(mapChild("old.carShop"));  // the last lookup: a door of the district's map
  game_->closeMapNow();
  settle();
  arrive(BPAWNSHOP, SVOLD);
  const int y = py(), x = px();
  openMap();
  game_->sourceY = 16;  // as the last lookup left them
  game_->sourceX = 20;
  key(key::Enter);
  key(key::Right);
  EXPECT_EQ(game_->panel, MAPPANEL);
  EXPECT_FALSE(walking());
  EXPECT_EQ(py(), y);
  EXPECT_EQ(px(), x);
}

TEST_F(NavigationTest, TheSpotButtonsWalkToTheCounterAndAFailedOneKeepsTheScreen) {
  if (!shipped(BADAGENCY)) GTEST_SKIP() << "the agency's map is not drawn yet";
  arrive(BADAGENCY, SVMETRO);
  player().job = 0;
  openMap();
  press(mapChild("workButton"));
  ASSERT_EQ(game_->panel, DASHBOARDPANEL) << "no path from " << py() << "," << px();
  EXPECT_EQ(game_->targetTileY, 14);
  EXPECT_EQ(game_->targetTileX, 19);
  ASSERT_TRUE(walkToEnd());
  EXPECT_EQ(py(), 14);
  EXPECT_EQ(px(), 19);
  // A spot press while standing on it: the screen closes, the facing is kept.
  map().direction[0] = EAST;
  openMap();
  press(mapChild("workButton"));
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_FALSE(walking());
  EXPECT_EQ(map().direction[0], EAST) << "no step sets no facing of -1";
  // Walled in: the screen stays as it was.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dy || dx) map().tileMapLayer3[14 + dy][19 + dx] = 1000;
  openMap();
  press(mapChild("payButton"));
  EXPECT_EQ(game_->panel, MAPPANEL);
  EXPECT_EQ(game_->targetTileY, 14);
  EXPECT_EQ(game_->targetTileX, 16);
  press(mapChild("closeButton"));
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(py(), 14);
}

TEST_F(NavigationTest, LeavingTheBakeryAtNightPutsThePlayerAtItsDoorWithTheClockUnchanged) {
  player().hour = 23;
  player().NPCQuest[NPCMADAMLUZ - 1] = 5;
  arrive(BBAKERY, SVOLD);
  useArea(SVOLD);
  game_->napCounter = 12;
  game_->hungryCounter = 7;
  openMap();
  key(key::Backspace);  // the walk button is hidden inside: Backspace is the exit
  EXPECT_EQ(game_->mapPanel, nullptr);
  settle();
  EXPECT_EQ(player().building, SVOLD);
  EXPECT_EQ(player().previousBuilding, BBAKERY);
  EXPECT_EQ(player().hour, 23);
  EXPECT_EQ(player().minute, 0);
  EXPECT_EQ(game_->napCounter, 0);
  EXPECT_EQ(game_->hungryCounter, 0);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  game_->targetBuilding = BBAKERY;
  game_->findBlueCoordinate();
  EXPECT_EQ(py(), game_->sourceY);
  EXPECT_EQ(px(), game_->sourceX);
  EXPECT_EQ(game_->shownArea, SVOLD);
}

TEST_F(NavigationTest, TheCityMapNamesTheDistrictsAndClosesToTheDashboard) {
  arrive(BPAWNSHOP, SVOLD);
  openMap();
  key(key::End);  // also inside, where its button is hidden
  ASSERT_EQ(game_->panel, CITYMAPPANEL);
  ASSERT_NE(game_->cityMapPanel, nullptr);
  EXPECT_EQ(game_->mapPanel, nullptr);
  DisplayObject& city = *game_->cityMapPanel;
  EXPECT_EQ(city.child<TextField>("titleText").text(), jobText("SVMap"));
  for (const DistrictSetup& d : districtSetups())
    EXPECT_EQ(city.child(d.layer).child<TextField>("districtTitle").text(), jobText(d.titleID)) << d.layer;
  key(key::Enter);
  EXPECT_EQ(game_->panel, CITYMAPPANEL);
  key(key::Space);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(game_->cityMapPanel, nullptr);
  EXPECT_EQ(player().building, BPAWNSHOP);
  settle();
  // By its button, from a district.
  arrive(SVPARK);
  openMap();
  press(mapChild("cityMapButton"));
  ASSERT_EQ(game_->panel, CITYMAPPANEL);
  press(game_->cityMapPanel->findChild("closeButton"));
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_FALSE(runtime_->stage->hasKeyListener(KeyEventType::Down, "runKeyboardUI"))
      << "the city map's key handler goes with it; the dashboard's comes back when its fade ends";
  settle();
  EXPECT_TRUE(runtime_->stage->hasKeyListener(KeyEventType::Down, "runKeyboardUI"));
}

TEST_F(NavigationTest, AnAreaMapArrivingAfterTheScreenClosedIsDropped) {
  const fs::path shipped(SOLVANE_ASSETS);
  for (const char* sheet : {"MapOutDay.png", "MapOutDark.png"})
    fs::copy_file(shipped / "png" / sheet, dir_ / "assets" / "png" / sheet, fs::copy_options::overwrite_existing);
  arrive(SVPORT);
  const int probeX = 500, probeY = 500;
  constexpr std::uint32_t kMark = 0xff123456;
  const std::uint32_t world = map().canvasBD->getPixel(probeX, probeY);
  // Open: the drawn map replaces what the canvas showed there.
  openMap();
  map().canvasBD->setPixel(probeX, probeY, kMark);
  for (int n = 0; n < 60 && runtime_->loader.pending() != 0; ++n) frames(1);
  frames(2);
  EXPECT_NE(map().canvasBD->getPixel(probeX, probeY), kMark) << "the atlas was drawn while the screen was open";
  game_->closeMapNow();
  EXPECT_EQ(map().canvasBD->getPixel(probeX, probeY), world) << "the world is drawn again on closing";
  settle();
  // Closed before the atlas came: nothing is drawn over the world.
  openMap();
  game_->closeMapNow();
  map().canvasBD->setPixel(probeX, probeY, kMark);
  for (int n = 0; n < 60 && runtime_->loader.pending() != 0; ++n) frames(1);
  EXPECT_EQ(map().canvasBD->getPixel(probeX, probeY), kMark);
  EXPECT_EQ(map().mapBD, nullptr);
}

TEST_F(NavigationTest, TheDetailLinesOfATenantAStudentAndAnEmployee) {
  struct Case {
    const char* name;
    int building, from, job;
    std::int64_t rentDue, billDue, tuition, payDue, cash;
    int xp;
    std::array<const char*, 10> lines;  // title and value of month, due, bill, xp, cash
  };
  const Case cases[] = {
      {"tenant of the condominium",
       BCONDOMINIUM,
       SVDOWNTOWN,
       0,
       2500,
       0,
       0,
       0,
       10000,
       0,
       {"mRentID", "$105.00", "rentID", "$25.00", "billID", "$0.00", "", "", "cashID", "$100.00"}},
      {"visitor in flat block B",
       BFLATOLDB,
       SVOLD,
       0,
       400,
       150,
       0,
       0,
       50000,
       0,
       {"mRentID", "$28.00", "rentID", "$4.00", "billID", "$1.50", "", "", "cashID", "$500.00"}},
      {"student at the law school",
       BLAWSCHOOL,
       SVPARK,
       0,
       0,
       0,
       12345,
       0,
       2000,
       0,
       {"", "", "", "", "tutDueID", "$123.45", "", "", "cashID", "$20.00"}},
      {"model at her agency",
       BMODELAGENCY,
       SVMETRO,
       JOBMODEL,
       0,
       0,
       0,
       3200,
       100,
       60,
       {"mPayID", "$512.00", "mPayDueID", "$32.00", "", "", "expID", "60(60%)", "cashID", "$1.00"}},
      {"newspaper: cash only",
       BNEWSPAPER,
       SVMETRO,
       JOBMODEL,
       0,
       0,
       0,
       3200,
       100,
       60,
       {"", "", "", "", "", "", "", "", "cashID", "$1.00"}},
      {"ad clerk visiting the law firm",
       BLAWFIRM,
       SVMETRO,
       JOBADCLERK,
       0,
       0,
       0,
       800,
       100,
       10,
       {"", "", "", "", "", "", "", "", "cashID", "$1.00"}},
  };
  const char* fields[] = {"monthlyRentTitle", "monthlyRentText", "dueRentTitle", "dueRentText", "dueBillTitle",
                          "dueBillText",      "xpTitle",         "xpText",       "cashTitle",   "cashText"};
  for (const Case& c : cases) {
    if (!shipped(c.building)) {
      ADD_FAILURE() << c.name << ": no map";
      continue;
    }
    Player& p = player();
    p.job = c.job;
    if (c.job == JOBMODEL)
      p.jobSchedule = {WORKPHOTOSHOOTSESSION, WORKPHOTOSHOOTSESSION, WORKPHOTOSHOOTSESSION, WORKPHOTOSHOOTSESSION,
                       WORKPSYCHIATRISTSESSION};
    p.dueRent = c.rentDue;
    p.dueBill = c.billDue;
    p.lawTuitionDue = c.tuition;
    p.duePay = c.payDue;
    p.moneyValue[0] = c.cash;
    p.jobExperience = c.xp;
    arrive(c.building, c.from);
    openMap();
    for (std::size_t n = 0; n < 10; ++n) {
      const bool title = n % 2 == 0;
      const std::string want = title && *c.lines[n] ? jobText(c.lines[n]) : c.lines[n];
      EXPECT_EQ(mapText(fields[n]), want) << c.name << " " << fields[n];
    }
    game_->closeMapNow();
    settle();
  }
  // Outdoors every line and the header are empty.
  arrive(SVMETRO);
  openMap();
  for (const char* f : fields) EXPECT_EQ(mapText(f), "") << f;
  for (const char* f : {"buildingText", "dayText", "hourText"}) EXPECT_EQ(mapText(f), "") << f;
}

// A player of every job, Monday task and gender: each picks a spot of its own.
std::vector<Player> spotChoosers() {
  std::vector<Player> players;
  for (int job = 0; job <= 20; ++job)
    for (int task : {0, WORKWRITEPROPOSAL, WORKREADPROPOSAL, WORKPREPARECASE, WORKCOURTSESSION, WORKPHYSICALTRAINING,
                     WORKPHOTOSHOOTSESSION, WORKCATWALKREHEARSAL, WORKRUNAWAYSHOW, WORKDESIGNCLOTH})
      for (int gender : {1, 2}) {
        Player p;
        p.job = job;
        p.day = 1;
        p.jobSchedule.fill(task);
        p.gender = gender;
        players.push_back(p);
      }
  return players;
}

// Every spot a button walks to is free floor of its building's shipped map,
// for every job, task, gender, home and voucher that chooses a spot.
TEST_F(NavigationTest, EverySpotTileIsFreeFloorOfItsBuildingsMap) {
  std::vector<Player> players = spotChoosers();
  Player voucher;
  voucher.promotion = PROMONIGHT;
  players.push_back(voucher);
  for (int building = BBEACHRESORT; building <= BBAKERY; ++building) {
    if (!shipped(building)) continue;
    const int district = exitDistrict(building);
    arrive(building, district);
    std::vector<std::pair<Player, int>> asked;
    for (const Player& p : players) asked.emplace_back(p, 20);
    Player owner;
    owner.home = building;
    owner.gender = 1;
    asked.emplace_back(owner, 10);
    for (const auto& [p, row] : asked) {
      for (const char* button : {"workButton", "payButton", "washButton", "trashButton"}) {
        const Tile t = hotspotTile(button, building, p, row);
        if (!t.found()) continue;
        ASSERT_TRUE(TileMap::onGrid(t.y, t.x));
        EXPECT_NE(map().tileMapLayer1[t.y][t.x], 0)
            << areaConstantName(building) << " " << button << " " << t.y << "," << t.x << " has no floor";
        EXPECT_EQ(map().tileMapLayer2[t.y][t.x], 0)
            << areaConstantName(building) << " " << button << " " << t.y << "," << t.x << " is a wall";
        EXPECT_EQ(map().tileMapLayer3[t.y][t.x], 0)
            << areaConstantName(building) << " " << button << " " << t.y << "," << t.x << " holds an object";
      }
    }
  }
}

// Every door the map screen walks to is open ground of its district's map,
// reached from the district's arrival tile.
TEST_F(NavigationTest, EveryBuildingsDoorIsOpenGroundThePlayerCanWalkTo) {
  for (const DistrictSetup& d : districtSetups()) {
    arrive(d.district);
    const int fromY = py(), fromX = px();
    for (int position = 1; position <= mapBuildingCount(d.district); ++position) {
      const MapBuilding& b = *mapBuildingAt(d.district, position);
      game_->targetBuilding = b.building;
      game_->findBlueCoordinate();
      const int y = game_->sourceY, x = game_->sourceX;
      ASSERT_TRUE(TileMap::onGrid(y, x)) << b.clip;
      EXPECT_EQ(map().tileMapLayer2[y][x], 0) << d.layer << "." << b.clip << " door " << y << "," << x;
      EXPECT_EQ(map().tileMapLayer3[y][x], 0) << d.layer << "." << b.clip << " door " << y << "," << x;
      EXPECT_TRUE(map().findPath(fromY, fromX, y, x))
          << d.layer << "." << b.clip << " door " << y << "," << x << " from " << fromY << "," << fromX;
    }
  }
}

// Every map's labels as the screen draws them, measured by the real text
// layout: inside the window the frame leaves open, clear of its edge, and never
// run together. Each label is shown, the home and story ones included.
TEST_F(NavigationTest, EveryMapsLabelsStandInsideTheFrameAndApartFromEachOther) {
  constexpr int kFrameClear = 4;  // nothing touches the frame's line
  constexpr int kWordGap = 16;    // one tile: two labels on a line read as two, not one
  int measured = 0;
  forEachLabelledMap(player(), [&](const LocationRow& row, const std::string& where) {
    game_->mapPanel = runtime_->screens.createClip("MapPanel");
    ASSERT_NE(game_->mapPanel, nullptr);
    game_->applyLocationRow();
    struct Drawn {
      std::string text;
      int x, y, w, h;
    };
    std::vector<Drawn> drawn;
    for (int slot = 1; slot <= 9; ++slot) {
      auto* field = dynamic_cast<TextField*>(mapChild("map.legend" + std::to_string(slot)));
      ASSERT_NE(field, nullptr) << slot;
      if (field->text().empty()) continue;
      drawn.push_back({field->text(), static_cast<int>(field->x), static_cast<int>(field->y), field->textWidth(),
                       field->textHeight()});
    }
    EXPECT_EQ(drawn.size(), row.labels.size()) << where << ": every label of the row is drawn";
    for (const Drawn& d : drawn) {
      ++measured;
      EXPECT_GT(d.w, 0) << where << " " << d.text;
      EXPECT_TRUE(d.x >= kLeft + kFrameClear && d.y >= kTop + kFrameClear && d.x + d.w <= kRight - kFrameClear &&
                  d.y + d.h <= kBottom - kFrameClear)
          << where << ": \"" << d.text << "\" at (" << d.x << ", " << d.y << ") " << d.w << "x" << d.h
          << " reaches the frame";
    }
    for (std::size_t a = 0; a < drawn.size(); ++a)
      for (std::size_t b = a + 1; b < drawn.size(); ++b) {
        const Drawn &l = drawn[a], &r = drawn[b];
        const bool shareALine = l.y < r.y + r.h && r.y < l.y + l.h;
        const bool apart = l.x + l.w + kWordGap <= r.x || r.x + r.w + kWordGap <= l.x;
        EXPECT_TRUE(!shareALine || apart) << where << ": \"" << l.text << "\" at (" << l.x << ", " << l.y << ") and \""
                                          << r.text << "\" at (" << r.x << ", " << r.y << ") run together";
      }
  });
  EXPECT_GT(measured, 150);
}

// A walk to a door picked on a district's map is set to end facing that door
// (the walker's own turn at the end is played in ArrivingPlayTest.cpp).
TEST_F(NavigationTest, EveryDoorWalkEndsFacingTheDoorPicked) {
  int doors = 0;
  for (const DistrictSetup& d : districtSetups()) {
    arrive(d.district);
    const int fromY = py(), fromX = px(), facing = map().direction[0];
    for (int position = 1; position <= mapBuildingCount(d.district); ++position) {
      const MapBuilding& b = *mapBuildingAt(d.district, position);
      const std::string what = std::string(d.layer) + "." + b.clip;
      placePlayer(fromY, fromX, facing);
      openMap();
      press(mapChild(what));
      const int y = game_->sourceY, x = game_->sourceX;
      press(mapChild("walkButton"));
      ASSERT_EQ(game_->panel, DASHBOARDPANEL) << what;
      const int side = map().arrivalFacing;
      const bool hasDoor =
          std::any_of(door_table::outdoorDoors().begin(), door_table::outdoorDoors().end(),
                      [&](const door_table::OutdoorDoor& door) { return door.building == b.building; });
      if (!hasDoor) {
        EXPECT_EQ(side, 0) << what << " has no street door: the walker chooses";
      } else {
        ++doors;
        const vehicle_cells::Step s = vehicle_cells::stepOf(side);
        ASSERT_NE(s.word, nullptr) << what << " door walk faces nothing";
        const door_table::OutdoorDoor* door = door_table::outdoorDoorAt(
            map().tileMapLayer2[y + s.dy][x + s.dx], map().tileMapLayer3[y + s.dy][x + s.dx], x + s.dx);
        ASSERT_NE(door, nullptr) << what;
        EXPECT_EQ(door->building, b.building) << what;
      }
    }
  }
  EXPECT_EQ(doors, 48);
}

// A spot walk is set to end facing what its button stands for: the trash
// button a bin, the wash button a basin, shower or bath, the work and pay
// buttons a counter, desk or person the finder acts on, never a seat or a
// bystander who only happens to stand beside it.
TEST_F(NavigationTest, EverySpotWalkEndsFacingWhatItsButtonStandsFor) {
  // The indoor finder's tests by number; a rented flat's wash spot is before the home's door.
  constexpr int kBareFloor = 2, kClosedDoor = 3, kSeat = 7, kBasin = 17, kTrashBin = 19, kShowerOrBath = 27,
                kBystander = 37;
  std::vector<Player> players = spotChoosers();
  int spots = 0;
  for (int building = BBEACHRESORT; building <= BBAKERY; ++building) {
    if (!shipped(building)) continue;
    arrive(building, exitDistrict(building));
    const int fromY = py(), fromX = px();
    std::set<std::pair<std::string, std::pair<int, int>>> seen;
    for (const Player& asked : players)
      for (const char* button : {"workButton", "payButton", "washButton", "trashButton"}) {
        const Tile t = hotspotTile(button, building, asked, fromY);
        // A spot the player arrives on is no walk: the facing stays as it was.
        if (!t.found() || (t.y == fromY && t.x == fromX) || !seen.insert({button, {t.y, t.x}}).second) continue;
        const std::string what =
            areaConstantName(building) + " " + button + " " + std::to_string(t.y) + "," + std::to_string(t.x);
        Player& p = player();
        p.job = asked.job;
        p.day = asked.day;
        p.jobSchedule = asked.jobSchedule;
        p.gender = asked.gender;
        placePlayer(fromY, fromX, NORTH);
        openMap();
        game_->gotoHotspotNow(button);
        if (game_->panel == MAPPANEL) {
          // Someone of the room stands in the way at this hour: no walk, nothing to face.
          game_->closeMapNow();
          continue;
        }
        const int side = map().arrivalFacing;
        const vehicle_cells::Step s = vehicle_cells::stepOf(side);
        ASSERT_NE(s.word, nullptr) << what << " faces nothing on arrival";
        const int first = indoor_targets::firstIndoorTest(map(), t.y + s.dy, t.x + s.dx);
        const int test = first != 0 ? first : indoor_targets::firstFacilityTest(map(), t.y + s.dy, t.x + s.dx);
        ++spots;
        if (std::string(button) == "trashButton")
          EXPECT_EQ(test, kTrashBin) << what;
        else if (std::string(button) == "washButton")
          EXPECT_TRUE(test == kBasin || test == kShowerOrBath || test == kClosedDoor) << what << " faces test " << test;
        else
          EXPECT_TRUE(test != 0 && test != kBareFloor && test != kSeat && test != kBystander)
              << what << " faces test " << test;
      }
  }
  EXPECT_GT(spots, 150);
}

// The marker stood on every label of every map in turn (the Port's "South
// Metro", the Cove's "Old District", Flat A's "My Home" among them): each
// label then stands clear of it, inside the map, and reads white on its dark
// plate whatever floor lies beneath.
TEST_F(NavigationTest, EveryLabelReadsBesideTheMarkerOnAnyFloor) {
  arrive(SVPARK);
  Player& p = player();
  int judged = 0;
  forEachLabelledMap(p, [&](const LocationRow& row, const std::string& where) {
    for (const Label& label : row.labels) {
      const std::string text = labelText(label, p);
      if (text.empty()) continue;
      // The tile whose marker stands over the label's middle.
      game_->mapPanel = runtime_->screens.createClip("MapPanel");
      game_->applyLocationRow();
      auto* unmoved = dynamic_cast<TextField*>(mapChild("map.legend" + std::to_string(label.slot)));
      ASSERT_NE(unmoved, nullptr);
      const int cx = label.x + unmoved->textWidth() / 2, cy = label.y + unmoved->textHeight() / 2;
      game_->mapPanel.reset();
      placePlayer(std::clamp((cy - 216) / 16, 0, TOTALTILEROW - 1), std::clamp((cx - 164) / 16, 0, TOTALTILECOL - 1),
                  SOUTH);
      openMap();
      const DisplayObject& marker = *mapChild("avatar");
      for (int slot = 1; slot <= 9; ++slot) {
        const std::string name = "legend" + std::to_string(slot);
        const auto& field = mapScreen().child("map").child<TextField>(name);
        if (field.text().find_first_not_of(' ') == std::string::npos) continue;
        ++judged;
        const int x = static_cast<int>(field.x), y = static_cast<int>(field.y);
        const int w = field.textWidth(), h = field.textHeight();
        const std::string what = where + " \"" + field.text() + "\" with the marker on \"" + text + "\"";
        const bool clear = x + w <= marker.x || marker.x + 40 <= x || y + h <= marker.y || marker.y + 80 <= y;
        EXPECT_TRUE(clear) << what << ": the marker at (" << marker.x << ", " << marker.y << ") covers it at (" << x
                           << ", " << y << ")";
        EXPECT_TRUE(x >= kLeft && y >= kTop && x + w <= kRight && y + h <= kBottom) << what << " leaves the map";
        const auto l = testing_support::legibility(mapScreen(), field);
        EXPECT_TRUE(l.known) << what << ": nothing of its own lies beneath it, so the floor decides";
        if (l.known) {
          EXPECT_GE(l.ratio, 4.5) << what;
        }
      }
      game_->closeMapNow();
    }
  });
  EXPECT_GT(judged, 600);
}

}  // namespace
}  // namespace sv::navigation_test
