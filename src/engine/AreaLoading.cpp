// Map files and area loading: choosing an area's file for the hour, applying it
// to the tile world, and finishing the entry (the player, the people, the
// ridden vehicle, the home's furniture, the dashboard) or the 07:00 / 19:00
// reload of the area already shown.
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/AreaNames.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"
#include "world/TmxReader.h"
#include "world/VehicleCells.h"

namespace sv {

namespace {

struct AreaFile {
  std::int32_t area;
  const char* base;  // "tmx/" + base + "Day.tmx" / "Dark.tmx"
};

// Buildings that share an interior share a file.
constexpr AreaFile kAreaFiles[] = {
    {SVSTAR, "SVStar"},
    {SVOLD, "SVOld"},
    {SVCOVE, "SVCove"},
    {SVSUBURB, "SVSuburb"},
    {SVPARK, "SVPark"},
    {SVFOREST, "SVForest"},
    {SVDOWNTOWN, "SVDowntown"},
    {SVMETRO, "SVMetro"},
    {SVPORT, "SVPort"},
    {BFASTFOODSTAR, "BStar1"},
    {BBISTRO, "BStar1"},
    {BBOUTIQUE, "BStar2"},
    {BSHOESHOP, "BStar2"},
    {BCLOTHSHOP, "BStar2"},
    {BJEWELLERY, "BStar2"},
    {BCOSMETIC, "BStar2"},
    {BCINEMA, "BCinema"},
    {BTHEATRE, "BCinema"},
    {BHYPERMARKET, "BHyper"},
    {BFLATOLDA, "BFlatOldA"},
    {BFLATOLDB, "BFlatOldB"},
    {BFASTFOODOLD, "BOld1"},
    {BCAKESHOP, "BOld1"},
    {BDINER, "BOld1"},
    {B24HOURSHOP, "BOld1"},
    {BBARBERSHOP, "BOld2"},
    {BPAWNSHOP, "BOld2"},
    {BCARSHOP, "BOld2"},
    {BMOTORSHOP, "BOld2"},
    {BCHURCH, "BChurch"},
    {BFLATCOVE, "BFlatCove"},
    {BDANCECLUB, "BChina1"},
    {BBAR, "BChina1"},
    {BSPA, "BChina1"},
    {BYOGACLUB, "BChina2"},
    {BGYMCLUB, "BChina2"},
    {BMARTIALCLUB, "BChina2"},
    {BBUSINESSSCHOOL, "BSchool1"},
    {BLAWSCHOOL, "BSchool2"},
    {BARTSCHOOL, "BSchool3"},
    {BTECHSCHOOL, "BSchool4"},
    {BFASTFOODPARK, "BPark1"},
    {BBOOKSHOP, "BPark1"},
    {BINTERNETCAFE, "BPark2"},
    {BCOMPUTERSHOP, "BPark2"},
    {BAPARTMENT, "BApartment"},
    {BTOWNHOUSEA, "BTownHouseA"},
    {BTOWNHOUSEB, "BTownHouseA"},
    {BCONDOMINIUM, "BCondo"},
    {BADAGENCY, "BMetro1"},
    {BLAWFIRM, "BMetro1"},
    {BNEWSPAPER, "BMetro2"},
    {BMODELAGENCY, "BMetro3"},
    {BFASHIONFIRM, "BMetro3"},
    {BBANK, "BMetro4"},
    {BMUTUALFIRM, "BMetro4"},
    {BFASTFOODMETRO, "BMetro6"},
    {BSUSHI, "BMetro6"},
    {BCITYHALL, "BCityHall"},
    {UMUSEUM, "UMuseum"},  // one file at every hour
    {BBAKERY, "BBakery"},
};

bool isHome(int area) { return area == BFLATOLDA || area == BAPARTMENT || area == BCONDOMINIUM || area == BTOWNHOUSEA; }

std::int32_t* vehicleFacing(Player& player) {
  switch (player.vehicleUsed) {
    case TRANSSCOOTER: return &player.scooterDirection;
    case TRANSSMALLCAR: return &player.smallCarDirection;
    case TRANSSEDANCAR: return &player.sedanCarDirection;
    case TRANSLUXURYCAR: return &player.luxuryCarDirection;
    default: return nullptr;
  }
}

std::int32_t* vehicleSector(Player& player) {
  switch (player.vehicleUsed) {
    case TRANSSCOOTER: return &player.scooterSector;
    case TRANSSMALLCAR: return &player.smallCarSector;
    case TRANSSEDANCAR: return &player.sedanCarSector;
    case TRANSLUXURYCAR: return &player.luxuryCarSector;
    default: return nullptr;
  }
}

bool holdsCreature(const TileMap& map, int id) {
  for (int s = 1; s < TOTALCREATURE; ++s)
    if (map.creatureID[s] == id) return true;
  return false;
}

}  // namespace

std::string SVGainwright::mapFile(int areaCode, int hour) {
  for (const AreaFile& entry : kAreaFiles) {
    if (entry.area != areaCode) continue;
    if (areaCode == UMUSEUM) return "tmx/UMuseum.tmx";
    const bool day = hour >= 7 && hour <= 18;
    return std::string("tmx/") + entry.base + (day ? "Day.tmx" : "Dark.tmx");
  }
  return {};
}

void SVGainwright::loadTMXFile() {
  if (!myPlayer || !tileMap) return;
  MapLoad load;
  load.area = myPlayer->building;
  load.previousArea = myPlayer->previousBuilding;
  load.file = mapFile(load.area, myPlayer->hour);
  // The clock asks for a reload of the area shown without emptying the grid;
  // every change of area empties it first.
  load.reload = dayNightCycle && load.area == shownArea && tileMap->flushCount == shownFlushCount;
  if (load.reload && pendingMapLoad.serial != 0 && !pendingMapLoad.reload) {
    // An entry is on its way with the file of its own hour; it wins.
    log::line("Map reload skipped: an area load is pending");
    dayNightCycle = false;
    return;
  }
  if (!load.reload) dayNightCycle = false;  // a pending reload is superseded
  if (load.file.empty()) {
    onMapLoadFailed(load, "no map file for area " + std::to_string(load.area));
    return;
  }
  load.serial = ++mapLoadSerial;
  pendingMapLoad = load;

  const std::uint64_t serial = load.serial;
  SVGainwright* self = this;
  mapLoader.cancel();
  mapLoader = runtime.loader.loadText(
      load.file,
      [self, serial](std::string text) {
        if (serial != self->pendingMapLoad.serial) return;  // a later request replaced it
        self->onTMXDataLoad(text);
      },
      [self, serial](const std::string& error) {
        if (serial != self->pendingMapLoad.serial) return;
        const MapLoad failed = self->pendingMapLoad;
        self->pendingMapLoad = MapLoad{};
        self->onMapLoadFailed(failed, error);
      },
      [self](std::size_t loaded, std::size_t total) { self->showLoaderProgress(loaded, total); }, weak_from_this());
}

void SVGainwright::showLoaderProgress(std::uint64_t bytesLoaded, std::uint64_t bytesTotal) {
  if (!preloader || bytesTotal == 0) return;
  auto* status = dynamic_cast<TextField*>(preloader->findChild("statusText"));
  if (!status) return;
  const long percent = std::lround(static_cast<double>(bytesLoaded) * 100.0 / static_cast<double>(bytesTotal));
  status->setText(std::to_string(percent) + " %");
}

void SVGainwright::onTMXDataLoad(const std::string& text) {
  const MapLoad load = pendingMapLoad;
  pendingMapLoad = MapLoad{};
  if (!myPlayer || !tileMap) return;

  // 1-2. Only a whole, valid map reaches the grid.
  TmxMap map;
  std::string error;
  if (!readTmx(text, map, error)) {
    onMapLoadFailed(load, error);
    return;
  }
  tileMap->tileMapLayer1 = map.layers[0];
  tileMap->tileMapLayer2 = map.layers[1];
  tileMap->tileMapLayer3 = map.layers[2];
  shownArea = load.area;
  shownFlushCount = tileMap->flushCount;

  // 3. The sheets of the area and the hour; the view is drawn once they are tinted.
  tileMap->lightCycle = true;
  tileMap->loadTilesetAssets(true);

  Player& player = *myPlayer;
  if (!load.reload) {
    // 4. An entry.
    if (player.building >= BBEACHRESORT) {
      targetBuilding = player.building;
      writeBuildingDayHour();
    }
    checkWorkHere();
    tileMap->putCreatureTileMap(true, tempString5, moveToNewSector);
    player.tileY = tileMap->creatureTileY[0];
    player.tileX = tileMap->creatureTileX[0];
    player.direction = tileMap->direction[0];

    // 5. Riding in: the pose, and the body behind the player. A restored
    // driver already has the body from the population pass.
    if (const int pose = vehicle_cells::restPose(player.vehicleUsed); pose != 0) {
      tileMap->action[0] = pose;
      if (std::int32_t* facing = vehicleFacing(player)) *facing = player.direction;
      const bool car = player.vehicleUsed != TRANSSCOOTER;
      const std::array<std::int32_t, 2> segments{NPCMIRROR1, NPCMIRROR2};
      for (int d = 1; d <= (car ? 2 : 1); ++d) {
        const int id = segments[d - 1];
        if (holdsCreature(*tileMap, id)) continue;
        // d tiles behind the player.
        const vehicle_cells::Step ahead = vehicle_cells::stepOf(player.direction);
        if (!ahead.word) break;  // no straight facing: nowhere behind
        const int y = player.tileY - ahead.dy * d, x = player.tileX - ahead.dx * d;
        i = tileMap->firstFreeSlot(0);
        if (i < 0 || !TileMap::onGrid(y, x)) {
          log::line("No room for the vehicle's body behind the player");
          i = 0;
          break;
        }
        tileMap->placeCreature(i, id, y, x, player.direction, pose);
      }
    }

    // 6.
    if (isHome(player.building)) setFurniture();
    moveToNewSector = false;
    dayNightCycle = false;
    // 7.
    if (load.fallback) dashboardNotice = "areaUnavailable";
    runDashboardPanel();
    return;
  }

  // The reload: the same area at day or night. Creatures stay; only the cells
  // play keeps open are put back.
  dayNightCycle = false;
  if (player.building < BBEACHRESORT) tileMap->putVehicleOnMap();
  struct PaidDoor {
    std::int32_t building;
    bool Player::*flag;
    int y, x;
  };
  static constexpr std::array<PaidDoor, 5> kPaidDoors{{{BDANCECLUB, &Player::danceDailyOK, 20, 1},
                                                       {BSPA, &Player::spaDailyOK, 20, 31},
                                                       {BYOGACLUB, &Player::yogaDailyOK, 25, 9},
                                                       {BGYMCLUB, &Player::gymDailyOK, 25, 29},
                                                       {BINTERNETCAFE, &Player::roomDailyOK, 4, 2}}};
  for (const PaidDoor& door : kPaidDoors)
    if (player.building == door.building && player.*door.flag)
      tileMap->tileMapLayer2[door.y][door.x] += TileMap::openDoorOffset;
  if (player.building == BAPARTMENT && player.NPCQuest[NPCSARAH - 1] >= 9) {
    for (int c = 0; c < 5; ++c) tileMap->tileMapLayer3[20][41 + c] = 1125 + c;
    tileMap->tileMapLayer3[21][41] = 1130;
    for (int c = 0; c < 3; ++c) tileMap->tileMapLayer3[22][42 + c] = 1131 + c;
  }
  if (player.hour == 7 && player.building == BINTERNETCAFE) tileMap->tileMapLayer2[23][2] -= TileMap::openDoorOffset;
  if (isHome(player.building)) setFurniture();
  moveToNewSector = false;
}

void SVGainwright::onMapLoadFailed(const MapLoad& load, const std::string& reason) {
  log::line("Could not load the map " + (load.file.empty() ? std::string("of ") + areaConstantName(load.area) : load.file) +
            ": " + reason);
  if (!load.file.empty()) runtime.damagedFiles.report(load.file);
  dayNightCycle = false;
  if (!myPlayer || !tileMap) return;
  Player& player = *myPlayer;
  if (load.reload) {
    // The old layers are still in place; play goes on with them.
    moveToNewSector = false;
    return;
  }
  // An entry: the grid was emptied for it. Go back where the player came from,
  // on the tile they left, unless that is the failed area itself or there is
  // nowhere to go back to (a new game, a loaded game, a failed way back).
  const int back = load.previousArea;
  const bool canReturn = !load.fallback && moveToNewSector && back != load.area && !mapFile(back, player.hour).empty();
  if (!canReturn) {
    log::line("No area to return to; back to the main menu");
    moveToNewSector = false;
    gameRunning = false;
    tempString5.clear();
    runMainMenuPanel();
    // The player is told why play did not begin, where the menu's tip would be.
    if (mainMenuPanel)
      if (auto* tips = dynamic_cast<TextField*>(mainMenuPanel->findChild("tipsText"))) {
        tempString1.clear();
        queryUIText("mapLoadFailed");
        tips->setText(tempString1);
      }
    return;
  }
  player.building = back;
  player.previousBuilding = back;
  if (std::int32_t* sector = vehicleSector(player)) *sector = back;
  if (tileMap->flushedPlayerValid) {
    player.tileY = tileMap->flushedPlayerY;
    player.tileX = tileMap->flushedPlayerX;
    player.direction = tileMap->flushedPlayerDirection;
    moveToNewSector = false;  // put back on the saved tile
  } else {
    player.previousBuilding = load.area;  // arrive as from the failed area
  }
  tempString5.clear();
  tileMap->flushTileMap();
  loadTMXFile();
  pendingMapLoad.fallback = pendingMapLoad.serial != 0;
}

}  // namespace sv
