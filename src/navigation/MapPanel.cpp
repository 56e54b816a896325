// The map screen: the current area drawn small under it, the player's mark,
// the exits and places named, and the ways on from there: a walk to a chosen
// door or to one of the building's spots, out of the building, or the city map.
#include <array>
#include <memory>
#include <string>

#include "engine/AreaNames.h"
#include "engine/SVGainwright.h"
#include "interaction/DoorTable.h"
#include "interaction/IndoorTargets.h"
#include "navigation/Handlers.h"
#include "navigation/NavigationTables.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Keys.h"
#include "platform/text/TextField.h"
#include "world/Sides.h"
#include "world/TileMap.h"

namespace sv {

namespace {

constexpr int kTile = 16;  // pixels a tile of the drawn map
constexpr int kMarkerW = 40, kMarkerH = 80;
constexpr int kSlideMs = 200;
constexpr double kParkedY = -200;
constexpr double kLayerY = 90;

constexpr char kKeyDown[] = "runKeyboardUI";
constexpr char kShowBuilding[] = "showBuilding";

// The screen's buttons and their pointer-down handlers: wired at opening and
// unwired at the teardown from this one list.
struct MapControl {
  const char* child;
  const char* id;
  void (SVGainwright::*handler)(const PointerEvent&);
};
const std::array<MapControl, 8> kControls{{
    {"workButton", "gotoHotspot", &SVGainwright::gotoHotspot},
    {"payButton", "gotoHotspot", &SVGainwright::gotoHotspot},
    {"washButton", "gotoHotspot", &SVGainwright::gotoHotspot},
    {"trashButton", "gotoHotspot", &SVGainwright::gotoHotspot},
    {"exitButton", "exitBuilding", &SVGainwright::exitBuilding},
    {"walkButton", "walkOutside", &SVGainwright::walkOutside},
    {"cityMapButton", "gotoCityMap", &SVGainwright::gotoCityMap},
    {"closeButton", "closeMap", &SVGainwright::closeMap},
}};
constexpr std::array<const char*, 5> kRowButtons{"workButton", "payButton", "washButton", "trashButton", "exitButton"};
constexpr std::array<unsigned, 5> kRowFlags{navigation::kWork, navigation::kPay, navigation::kWash, navigation::kTrash,
                                            navigation::kExit};

constexpr std::array<const char*, 9> kLegends{"legend1", "legend2", "legend3", "legend4", "legend5",
                                              "legend6", "legend7", "legend8", "legend9"};
constexpr std::array<const char*, 24> kMarkers{
    "m1Casual", "m1Fitness", "m1Leather", "m1Office", "m2Casual", "m2Fitness", "m2Leather", "m2Office",
    "m3Casual", "m3Fitness", "m3Leather", "m3Office", "f1Casual", "f1Fitness", "f1Leather", "f1Office",
    "f2Casual", "f2Fitness", "f2Leather", "f2Office", "f3Casual", "f3Fitness", "f3Leather", "f3Office"};

void setText(DisplayObject* parent, const char* child, const std::string& text) {
  if (!parent) return;
  if (auto* field = dynamic_cast<TextField*>(parent->findChild(child))) field->setText(text);
}

void setVisible(DisplayObject* parent, const char* child, bool visible) {
  if (DisplayObject* o = parent ? parent->findChild(child) : nullptr) o->visible = visible;
}

bool outdoors(const Player& p) { return p.building < BBEACHRESORT; }

// The labels' box: the text and the dark plate behind it, which keeps white
// words readable on the lightest floor.
constexpr int kPlatePadX = 4, kPlatePadY = 2;
constexpr int kMapLeft = 160, kMapTop = 240, kMapRight = 1120, kMapBottom = 720;  // the drawn map's window
// No label touches the frame's line; two labels on a line stay a tile apart,
// and so does a label moved beside the marker.
constexpr int kFrameClear = 4;
constexpr int kLabelGap = 16;

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool meets(const Box& o, int gapX, int gapY) const {
    return x < o.x + o.w + gapX && o.x < x + w + gapX && y < o.y + o.h + gapY && o.y < y + h + gapY;
  }
  bool insideMap() const {
    return x >= kMapLeft + kFrameClear && y >= kMapTop + kFrameClear && x + w <= kMapRight - kFrameClear &&
           y + h <= kMapBottom - kFrameClear;
  }
};

Box textBox(const TextField& t) {
  return {static_cast<int>(t.x), static_cast<int>(t.y), t.textWidth(), t.textHeight()};
}

// Each label stays clear of the player's marker: one the marker would cover
// moves beside it (right, left, below or above), to the first place inside
// the map that meets no other label; then every shown label gets its plate.
void placeLabels(DisplayObject* labels, const DisplayObject* avatar) {
  if (!labels) return;
  std::array<TextField*, kLegends.size()> fields{};
  for (std::size_t n = 0; n < kLegends.size(); ++n) {
    auto* t = dynamic_cast<TextField*>(labels->findChild(kLegends[n]));
    if (t && t->text().find_first_not_of(' ') != std::string::npos) fields[n] = t;
  }
  if (avatar) {
    const Box marker{static_cast<int>(avatar->x), static_cast<int>(avatar->y), kMarkerW, kMarkerH};
    for (TextField* t : fields) {
      if (!t || !textBox(*t).meets(marker, 0, 0)) continue;
      const Box at = textBox(*t);
      const Box tries[] = {
          {marker.x + marker.w + kLabelGap / 2, at.y, at.w, at.h},
          {marker.x - kLabelGap / 2 - at.w, at.y, at.w, at.h},
          {at.x, marker.y + marker.h + kPlatePadY * 2, at.w, at.h},
          {at.x, marker.y - kPlatePadY * 2 - at.h, at.w, at.h},
      };
      for (const Box& b : tries) {
        bool free = b.insideMap() && !b.meets(marker, kPlatePadX, kPlatePadY);
        // Two plates never touch, and two labels on a line stay a tile apart.
        for (TextField* other : fields)
          if (free && other && other != t) free = !b.meets(textBox(*other), kLabelGap, 2 * kPlatePadY);
        if (!free) continue;
        t->x = b.x;
        t->y = b.y;
        break;
      }
    }
  }
  for (std::size_t n = 0; n < kLegends.size(); ++n) {
    auto* plate = dynamic_cast<Shape*>(labels->findChild(std::string("plate") + std::to_string(n + 1)));
    if (!plate) continue;
    plate->visible = fields[n] != nullptr;
    if (!fields[n]) continue;
    const Box b = textBox(*fields[n]);
    plate->x = b.x - kPlatePadX;
    plate->y = b.y - kPlatePadY;
    plate->width = b.w + 2 * kPlatePadX;
    plate->height = b.h + 2 * kPlatePadY;
  }
}

// A walk the map cannot lead says why, as the dashboard does; the screen stays for another choice.
void refuseMapWalk(SVGainwright& game) {
  game.tempString1.clear();
  game.queryUIText("mapNoPath");
  setText(game.mapPanel.get(), "walkText", game.tempString1);
  game.sayNo();
}

// The clip of a row of the building list, inside its own district's layer.
DisplayObject* buildingClip(DisplayObject* panel, const navigation::MapBuilding& row) {
  const navigation::DistrictSetup* d = navigation::districtSetup(row.district);
  DisplayObject* layer = panel && d ? panel->findChild(d->layer) : nullptr;
  return layer ? layer->findChild(row.clip) : nullptr;
}

// The side of (y, x) whose tile `rank` rates highest, the first of equals in
// the order north, east, south, west; 0 when it rates none above 0.
template <class Rank>
int bestSide(int y, int x, Rank&& rank) {
  int best = 0, bestRank = 0;
  for (const Side& side : kFourSides) {
    if (!TileMap::onGrid(y + side.dy, x + side.dx)) continue;
    const int r = rank(y + side.dy, x + side.dx);
    if (r > bestRank) {
      best = side.direction;
      bestRank = r;
    }
  }
  return best;
}

// The side of the doorstep (y, x) that holds the street door of `building`.
int doorSide(const TileMap& m, int y, int x, int building) {
  return bestSide(y, x, [&](int ty, int tx) {
    const door_table::OutdoorDoor* door =
        door_table::outdoorDoorAt(m.tileMapLayer2[ty][tx], m.tileMapLayer3[ty][tx], tx);
    return door && door->building == building ? 1 : 0;
  });
}

// The indoor finder's tests by number that a spot is never for: the bare
// floor, a seat and a bystander only happen to be beside it.
constexpr int kBareFloor = 2, kSeat = 7, kBystander = 37;
constexpr int kBasin = 17, kTrashBin = 19, kShowerOrBath = 27;

// The side of the spot (y, x) that holds what its button stands for: the bin
// or the basin where there is one, else whatever else the finder acts on.
int spotSide(const TileMap& m, int y, int x, const std::string& button) {
  return bestSide(y, x, [&](int ty, int tx) {
    const int first = indoor_targets::firstIndoorTest(m, ty, tx);
    const int test = first != 0 ? first : indoor_targets::firstFacilityTest(m, ty, tx);
    if (test == 0 || test == kBareFloor || test == kSeat || test == kBystander) return 0;
    const bool own = button == "trashButton"  ? test == kTrashBin
                     : button == "washButton" ? test == kBasin || test == kShowerOrBath
                                              : false;
    return own ? 2 : 1;
  });
}

// Sets the player off from where they stand to the target tile and returns to
// the dashboard; without a path the screen stays and says why. A path of no step keeps
// the player standing, facing as before; a walk turns at its end to `facing`, so
// Enter acts on what was picked at once.
void walkFromMap(SVGainwright& g, int facing) {
  TileMap& m = *g.tileMap;
  g.pathPossible = m.findPath(m.creatureTileY[0], m.creatureTileX[0], g.targetTileY, g.targetTileX);
  if (!g.pathPossible) return refuseMapWalk(g);
  if (m.pathWayDir[0] >= 0) {
    m.action[0] = ANIMWALK;
    m.direction[0] = m.pathWayDir[0];
    m.myCurrentFrame[0] = 0;
    m.arrivalFacing = facing;
  }
  m.currentPath = 0;
  g.pathPossible = false;
  g.pleaseStopWalk = false;
  g.removeMapPanel();
  g.runDashboardPanel();
}

}  // namespace

// --- Opening ---

void SVGainwright::runMapPanel() {
  if (!myPlayer || !tileMap) return;
  const Player& p = *myPlayer;
  TileMap& m = *tileMap;
  // 1.
  panel = MAPPANEL;
  mapPanel = runtime.screens.createClip("MapPanel");
  if (!mapPanel) {
    log::line("map screen: no MapPanel layout, back to the dashboard");
    panel = 0;
    runDashboardPanel();
    return;
  }
  mapPanel->name = "mapPanel";
  mapPanel->x = mapPanel->y = 0;
  runtime.stage->addChild(mapPanel);
  // 2. The marker stands on the player's tile, its feet on the tile's bottom edge.
  DisplayObject* avatar = mapPanel->findChild("avatar");
  if (avatar) {
    avatar->x = (m.creatureTileX[0] + 9) * kTile;
    avatar->y = (m.creatureTileY[0] + 11) * kTile;
  }
  // 3.
  createFrameSlot(1, kMarkerW, kMarkerH, avatar);
  frameRect = {0, 0, kMarkerW, kMarkerH};
  framePoint = {0, 0};
  if (p.character >= 1 && p.character <= 6 && p.cloth >= 1 && p.cloth <= 4)
    showFrame(1, kMarkers[static_cast<std::size_t>((p.character - 1) * 4 + p.cloth - 1)]);
  // 4.
  requestAreaMap();
  // 5.
  initCurrentBuilding();
  // 6.
  applyLocationRow();
  // 7.
  setVisible(mapPanel.get(), "cityMapButton", outdoors(p));
  setVisible(mapPanel.get(), "walkButton", false);
  // 8. Every clip of the nine layers, and the buttons.
  for (const navigation::MapBuilding& row : navigation::mapBuildingList())
    if (DisplayObject* clip = buildingClip(mapPanel.get(), row))
      clip->addPointerListener(PointerEventType::Down, kShowBuilding,
                               navigation::call(*this, &SVGainwright::showBuilding));
  for (const MapControl& c : kControls)
    if (DisplayObject* b = mapPanel->findChild(c.child))
      b->addPointerListener(PointerEventType::Down, c.id, navigation::call(*this, c.handler));
  runtime.stage->addKeyListener(KeyEventType::Down, kKeyDown, navigation::call(*this, &SVGainwright::runKeyboardUI));
  // 9.
  runtime.stage->setFocus(mapPanel.get());
}

void SVGainwright::requestAreaMap() {
  if (!myPlayer || !tileMap || !mapPanel) return;
  const Player& p = *myPlayer;
  const bool day = p.hour >= 7 && p.hour <= 18;
  std::string sheet;
  if (p.building >= BBEACHRESORT)
    sheet = p.building != UMUSEUM && day ? "MapInDay" : "MapInDark";
  else
    sheet = day ? "MapOutDay" : "MapOutDark";
  // The load belongs to this opening of the screen: once it has closed (or
  // another opened) the atlas is dropped, so it never paints over the world.
  const std::weak_ptr<DisplayObject> opening = mapPanel;
  const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
  SVGainwright* raw = this;
  const bool shared = !weakSelf.expired();
  runtime.loader.loadPicture(
      "png/" + sheet + ".png",
      [raw, weakSelf, shared, opening](std::shared_ptr<Picture> image) {
        if (shared && weakSelf.expired()) return;
        const auto screen = opening.lock();
        if (!screen || screen != raw->mapPanel || raw->panel != MAPPANEL || !raw->tileMap || !image) return;
        raw->tileMap->mapBD = std::move(image);
        raw->tileMap->renderMap();
      },
      [sheet](const std::string&) { log::line("map screen: the area map " + sheet + " could not be loaded"); }, {},
      opening);
}

void SVGainwright::initCurrentBuilding() {
  if (!myPlayer || !mapPanel) return;
  const Player& p = *myPlayer;
  DisplayObject* screen = mapPanel.get();
  // 1.
  DisplayObject* popup = screen->findChild("buildingPopup");
  if (popup) popup->y = kParkedY;
  for (const navigation::DistrictSetup& d : navigation::districtSetups())
    if (DisplayObject* layer = screen->findChild(d.layer)) layer->y = kParkedY;
  setVisible(screen, "blue", false);
  setVisible(screen, "walkButton", false);
  // 2.
  const navigation::DistrictSetup* district = navigation::districtSetup(p.building);
  const navigation::MapBuilding* first = district ? navigation::mapBuildingAt(p.building, 1) : nullptr;
  targetBuilding = first ? first->building : p.building;
  // 3.
  writeBuildingDayHour();
  writeDetails();
  // 4.
  if (district) {
    if (popup) runtime.tweens.to(popup->shared_from_this(), TweenProperty::Y, 0, kSlideMs, Ease::ExpoIn);
    if (DisplayObject* layer = screen->findChild(district->layer))
      runtime.tweens.to(layer->shared_from_this(), TweenProperty::Y, kLayerY, kSlideMs, Ease::ExpoIn);
    queryJob(district->titleID);
    setText(screen, "locationText", tempString1);
    highlightItem = 1;
    setHighMap();
    // 5.
    findBlueCoordinate();
    if (DisplayObject* blue = screen->findChild("blue")) {
      blue->x = (sourceX + 10) * kTile;
      blue->y = (sourceY + 14) * kTile;
      blue->visible = true;
    }
  } else {
    setText(screen, "locationText", "");
  }
}

void SVGainwright::applyLocationRow() {
  if (!myPlayer || !mapPanel) return;
  const navigation::LocationRow& row = navigation::locationRow(myPlayer->building);
  DisplayObject* screen = mapPanel.get();
  for (std::size_t n = 0; n < kRowButtons.size(); ++n)
    setVisible(screen, kRowButtons[n], (row.buttons & kRowFlags[n]) != 0);
  DisplayObject* labels = screen->findChild("map");
  for (int slot = 1; slot <= 9; ++slot) {
    DisplayObject* field = labels ? labels->findChild(kLegends[static_cast<std::size_t>(slot - 1)]) : nullptr;
    if (!field) continue;
    std::string text;
    for (const navigation::Label& label : row.labels) {
      if (label.slot != slot) continue;
      field->x = label.x;
      field->y = label.y;
      text = navigation::labelText(label, *myPlayer);
    }
    if (auto* t = dynamic_cast<TextField*>(field)) t->setText(text);
  }
  placeLabels(labels, screen->findChild("avatar"));
  if (row.washMoved)
    if (DisplayObject* wash = screen->findChild("washButton")) {
      wash->x = 1010;
      wash->y = 100;
    }
}

// --- Closing ---

void SVGainwright::closeMap(const PointerEvent&) { closeMapNow(); }

void SVGainwright::closeMapNow() {
  if (panel != MAPPANEL || !mapPanel) return;
  removeMapPanel();
  runDashboardPanel();
}

void SVGainwright::removeMapPanel() {
  // 1. 2.
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  keyPress = 0;
  // 3.
  removeFrameSlot(1);
  frameRect = Rect{};
  framePoint = Point{};
  Stage& stage = *runtime.stage;
  if (mapPanel) {
    // 4.
    for (const navigation::MapBuilding& row : navigation::mapBuildingList())
      if (DisplayObject* clip = buildingClip(mapPanel.get(), row))
        clip->removePointerListener(PointerEventType::Down, kShowBuilding);
    for (const MapControl& c : kControls)
      if (DisplayObject* b = mapPanel->findChild(c.child)) b->removePointerListener(PointerEventType::Down, c.id);
  }
  // 5.
  stage.removeKeyListener(KeyEventType::Down, kKeyDown);
  // 6.
  if (mapPanel) {
    if (stage.focus() && mapPanel->contains(stage.focus())) stage.setFocus(nullptr);
    if (DisplayObject* popup = mapPanel->findChild("buildingPopup")) runtime.tweens.kill(*popup);
    for (const navigation::DistrictSetup& d : navigation::districtSetups())
      if (DisplayObject* layer = mapPanel->findChild(d.layer)) runtime.tweens.kill(*layer);
    mapPanel->removeFromParent();
  }
  mapPanel.reset();
  panel = 0;
  // The small map was drawn into the world's canvas: the world comes back at once.
  if (tileMap && myPlayer && !tileMap->lightCycle)
    tileMap->updateScreen(myPlayer->gender, myProfile.highPerformance, true);
}

// --- Picking a building ---

void SVGainwright::setHighMap() {
  if (!myPlayer || !mapPanel) return;
  const navigation::MapBuilding* row = navigation::mapBuildingAt(myPlayer->building, highlightItem);
  if (!row) return;
  color.redOffset = color.greenOffset = color.blueOffset = 50;
  if (DisplayObject* clip = buildingClip(mapPanel.get(), *row)) clip->setColorTransform(color);
}

void SVGainwright::removeHighMap() {
  if (!myPlayer || !mapPanel) return;
  const navigation::MapBuilding* row = navigation::mapBuildingAt(myPlayer->building, highlightItem);
  if (!row) return;
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  if (DisplayObject* clip = buildingClip(mapPanel.get(), *row)) clip->setColorTransform(color);
}

void SVGainwright::showBuilding(const PointerEvent& event) {
  if (panel != MAPPANEL || !mapPanel || !myPlayer || !event.currentTarget) return;
  // Names repeat between districts, and the other layers are only parked out
  // of view: a clip answers only from the current district's own layer.
  const int district = myPlayer->building;
  const navigation::DistrictSetup* setup = navigation::districtSetup(district);
  if (!setup) return;
  DisplayObject* pressed = event.currentTarget;
  for (const navigation::DistrictSetup& d : navigation::districtSetups()) {
    DisplayObject* layer = mapPanel->findChild(d.layer);
    if (d.district != district && layer && layer->contains(pressed)) return;
  }
  // 1. - 3.
  removeHighMap();
  if (const navigation::MapBuilding* row = navigation::mapBuildingNamed(district, pressed->name)) {
    highlightItem = row->position;
    targetBuilding = row->building;
  }
  setHighMap();
  showBuildingNow();
}

void SVGainwright::showBuildingNow() {
  if (!mapPanel) return;
  // 1. - 3.
  setVisible(mapPanel.get(), "walkButton", true);
  setText(mapPanel.get(), "walkText", "");
  writeBuildingDayHour();
  findBlueCoordinate();
  // 4.
  if (DisplayObject* blue = mapPanel->findChild("blue")) {
    blue->x = (sourceX + 10) * kTile;
    blue->y = (sourceY + 14) * kTile;
    blue->visible = true;
  }
  // 5.
  playSound("TypeSound");
}

void SVGainwright::findBlueCoordinate() {
  const std::string name = areaConstantName(targetBuilding);
  if (name.empty()) return;
  // Every record, so a later duplicate wins; a missing coordinate reads as 0.
  for (int n = 0; n < totalBuilding; ++n) {
    const pugi::xml_node record = dataRecord(buildingXML, n);
    if (name != record.child("ID").child_value()) continue;
    sourceX = record.child("sectorX").text().as_int(0);
    sourceY = record.child("sectorY").text().as_int(0);
  }
}

// --- Walking there ---

void SVGainwright::walkOutside(const PointerEvent&) { walkOutsideNow(); }

void SVGainwright::walkOutsideNow() {
  if (panel != MAPPANEL || !mapPanel || !myPlayer || !tileMap) return;
  // Only to a door of the district the player stands in: inside a building,
  // or with a selection of another area, there is no door of this map to go to.
  if (!outdoors(*myPlayer) || !navigation::districtSetup(myPlayer->building)) return;
  bool ofThisArea = false;
  for (const navigation::MapBuilding& row : navigation::mapBuildingList())
    ofThisArea = ofThisArea || (row.district == myPlayer->building && row.building == targetBuilding);
  if (!ofThisArea) return;
  // A vehicle caught mid-step is still ridden: walking the driver off would
  // leave it driving on its own, so the walk is refused.
  if (myPlayer->vehicleUsed != 0) {
    sayNo();
    return;
  }
  // 1. 2.
  targetTileY = sourceY;
  targetTileX = sourceX;
  // 3. 4.
  walkFromMap(*this, doorSide(*tileMap, targetTileY, targetTileX, targetBuilding));
}

void SVGainwright::gotoHotspot(const PointerEvent& event) {
  if (!event.currentTarget) return;
  gotoHotspotNow(event.currentTarget->name);
}

void SVGainwright::gotoHotspotNow(const std::string& button) {
  if (panel != MAPPANEL || !mapPanel || !myPlayer || !tileMap) return;
  TileMap& m = *tileMap;
  // 1. 2.
  const navigation::Tile tile = navigation::hotspotTile(button, myPlayer->building, *myPlayer, m.creatureTileY[0]);
  if (!tile.found()) {
    pathPossible = false;
    return;
  }
  targetTileY = tile.y;
  targetTileX = tile.x;
  if (myPlayer->vehicleUsed != 0) {
    pathPossible = false;
    sayNo();
    return;
  }
  // 3. - 5.
  walkFromMap(*this, spotSide(*tileMap, targetTileY, targetTileX, button));
}

// --- Leaving the building, the city map ---

void SVGainwright::exitBuilding(const PointerEvent&) { exitBuildingNow(); }

void SVGainwright::exitBuildingNow() {
  if (panel != MAPPANEL || !myPlayer || !tileMap) return;
  Player& p = *myPlayer;
  // 1.
  const int district = navigation::exitDistrict(p.building);
  if (district == 0) return;
  // 2. - 6.
  removeMapPanel();
  currentTarget = district;
  napCounter = 0;
  hungryCounter = 0;
  tileMap->flushTileMap();
  p.previousBuilding = p.building;
  p.building = currentTarget;
  currentTarget = 0;
  moveToNewSector = true;
  // 7.
  loadTMXFile();
}

void SVGainwright::gotoCityMap(const PointerEvent&) { gotoCityMapNow(); }

void SVGainwright::gotoCityMapNow() {
  if (panel != MAPPANEL) return;
  removeMapPanel();
  runCityMapPanel();
}

void SVGainwright::runCityMapPanel() {
  // 1. 2.
  panel = CITYMAPPANEL;
  cityMapPanel = runtime.screens.createClip("CityMapPanel");
  if (!cityMapPanel) {
    log::line("city map: no CityMapPanel layout, back to the dashboard");
    panel = 0;
    runDashboardPanel();
    return;
  }
  cityMapPanel->name = "cityMapPanel";
  runtime.stage->addChild(cityMapPanel);
  // 3.
  queryJob("SVMap");
  setText(cityMapPanel.get(), "titleText", tempString1);
  for (const navigation::DistrictSetup& d : navigation::districtSetups()) {
    queryJob(d.titleID);
    setText(cityMapPanel->findChild(d.layer), "districtTitle", tempString1);
  }
  // 4.
  if (DisplayObject* b = cityMapPanel->findChild("closeButton"))
    b->addPointerListener(PointerEventType::Down, "closeCityMap", navigation::call(*this, &SVGainwright::closeCityMap));
  runtime.stage->addKeyListener(KeyEventType::Down, kKeyDown, navigation::call(*this, &SVGainwright::runKeyboardUI));
  runtime.stage->setFocus(cityMapPanel.get());
}

void SVGainwright::closeCityMap(const PointerEvent&) { closeCityMapNow(); }

void SVGainwright::closeCityMapNow() {
  if (panel != CITYMAPPANEL) return;
  Stage& stage = *runtime.stage;
  // 1. 2.
  if (cityMapPanel) {
    if (DisplayObject* b = cityMapPanel->findChild("closeButton"))
      b->removePointerListener(PointerEventType::Down, "closeCityMap");
    if (stage.focus() && cityMapPanel->contains(stage.focus())) stage.setFocus(nullptr);
    cityMapPanel->removeFromParent();
  }
  stage.removeKeyListener(KeyEventType::Down, kKeyDown);
  cityMapPanel.reset();
  panel = 0;
  keyPress = 0;
  // 3.
  runDashboardPanel();
}

// --- Keys ---

void SVGainwright::runMapPanelKey(int code) {
  if (!mapPanel || !myPlayer) return;
  const int district = myPlayer->building;
  switch (code) {
    case key::Right: {
      // Only a district with more than one building to step through.
      if (!navigation::districtSetup(district) || navigation::mapBuildingCount(district) < 2) return;
      removeHighMap();
      const int next =
          highlightItem >= navigation::mapBuildingCount(district) || highlightItem < 1 ? 1 : highlightItem + 1;
      highlightItem = next;
      targetBuilding = navigation::mapBuildingAt(district, next)->building;
      setHighMap();
      showBuildingNow();
      break;
    }
    case key::Enter:
      walkOutsideNow();
      break;
    case key::End:
      gotoCityMapNow();
      break;
    case key::Backspace: {
      DisplayObject* walk = mapPanel->findChild("walkButton");
      if (!walk || !walk->visible) exitBuildingNow();
      break;
    }
    case key::Space:
      closeMapNow();
      break;
    default:
      break;
  }
}

void SVGainwright::runCityMapKey(int code) {
  if (code == key::Space) closeCityMapNow();
}

}  // namespace sv
