// Changing area: the step that takes the player from one district or building
// to another, and the district links that start it at the map edges.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/SVGainwright.h"
#include "interaction/AreaLinks.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {

namespace area_links {

namespace {

// Both ways of every link; a second lane of the same link counts its keys on from 4.
constexpr std::array<Lane, 28> kLanes{{
    {SVSTAR, SVSUBURB, true, 29, 26, 28, 1, false},
    {SVSTAR, SVOLD, false, 59, 26, 28, 1, false},
    {SVOLD, SVSTAR, false, 0, 26, 28, 1, false},
    {SVOLD, SVPARK, true, 29, 28, 30, 1, false},
    {SVOLD, SVPARK, true, 29, 56, 58, 4, false},
    {SVOLD, SVCOVE, false, 59, 17, 19, 1, false},
    {SVCOVE, SVOLD, false, 0, 17, 19, 1, false},
    {SVCOVE, SVFOREST, true, 29, 21, 22, 1, true},  // the forest path takes no vehicle
    {SVSUBURB, SVSTAR, true, 0, 26, 28, 1, false},
    {SVSUBURB, SVDOWNTOWN, true, 29, 23, 25, 1, false},
    {SVSUBURB, SVPARK, false, 59, 14, 15, 1, false},
    {SVPARK, SVOLD, true, 0, 28, 30, 1, false},
    {SVPARK, SVOLD, true, 0, 56, 58, 4, false},
    {SVPARK, SVSUBURB, false, 0, 14, 15, 1, false},
    {SVPARK, SVFOREST, false, 59, 26, 27, 1, true},
    {SVPARK, SVMETRO, true, 29, 31, 33, 1, false},
    {SVPARK, SVMETRO, true, 29, 56, 58, 4, false},
    {SVFOREST, SVPARK, false, 0, 26, 27, 1, false},
    {SVFOREST, SVCOVE, true, 0, 21, 22, 1, false},
    {SVDOWNTOWN, SVSUBURB, true, 0, 23, 25, 1, false},
    {SVDOWNTOWN, SVMETRO, false, 59, 15, 17, 1, false},
    {SVMETRO, SVDOWNTOWN, false, 0, 15, 17, 1, false},
    {SVMETRO, SVPARK, true, 0, 31, 33, 1, false},
    {SVMETRO, SVPARK, true, 0, 56, 58, 4, false},
    {SVMETRO, SVPORT, false, 59, 6, 8, 1, false},
    {SVMETRO, SVPORT, false, 59, 15, 17, 4, false},
    {SVPORT, SVMETRO, false, 0, 6, 8, 1, false},
    {SVPORT, SVMETRO, false, 0, 15, 17, 4, false},
}};

}  // namespace

std::span<const Lane> lanes() { return kLanes; }

LinkTile linkTileAt(int district, int y, int x) {
  for (const Lane& lane : kLanes) {
    if (lane.from != district) continue;
    const int along = lane.alongRow ? x : y;
    const int across = lane.alongRow ? y : x;
    if (across != lane.line || along < lane.first || along > lane.last) continue;
    return {lane.to, "entrance" + std::to_string(lane.firstKey + along - lane.first), lane.onFootOnly};
  }
  return {};
}

}  // namespace area_links

void SVGainwright::loadNewBuilding() {
  if (!myPlayer || !tileMap) {
    log::line("area change: no player or tile world, nothing changed");
    currentTarget = 0;
    return;
  }
  Player& p = *myPlayer;
  // Refused before anything is taken down: an area without a map, or whose
  // map is not among the assets, would leave the player nowhere.
  const std::string file = mapFile(currentTarget, p.hour);
  std::error_code missing;
  if (file.empty() ||
      !std::filesystem::is_regular_file(std::filesystem::path(runtime.options.assetsDir) / file, missing)) {
    log::line("area change to " + std::to_string(currentTarget) +
              " refused: " + (file.empty() ? std::string("that area has no map") : file + " is not there"));
    currentTarget = 0;
    tempString5.clear();
    tempString1.clear();
    queryUIText("areaUnavailable");
    writeCursorStatus();
    return;
  }
  // 1.
  napCounter = 0;
  hungryCounter = 0;
  // 2. While building still names the area left, so its rain and sound go with it.
  removeDashboardPanel();
  // 3. The flush keeps where the player stood, for the way back if the new map fails.
  tileMap->flushTileMap();
  // 4.
  p.previousBuilding = p.building;
  p.building = currentTarget;
  currentTarget = 0;
  // 5. The ridden vehicle goes along.
  switch (p.vehicleUsed) {
    case TRANSSCOOTER:
      p.scooterSector = p.building;
      break;
    case TRANSSMALLCAR:
      p.smallCarSector = p.building;
      break;
    case TRANSSEDANCAR:
      p.sedanCarSector = p.building;
      break;
    case TRANSLUXURYCAR:
      p.luxuryCarSector = p.building;
      break;
    default:
      break;
  }
  // 6.
  moveToNewSector = true;
  // 7.
  loadTMXFile();
}

void SVGainwright::runHotspot() {
  if (!myPlayer || !tileMap) return;
  const Player& p = *myPlayer;
  if (p.building >= BBEACHRESORT) return;  // buildings have no links
  const TileMap& m = *tileMap;
  if (m.creatureID[0] != TileMap::PLAYERCREATURE) return;
  const area_links::LinkTile link = area_links::linkTileAt(p.building, m.creatureTileY[0], m.creatureTileX[0]);
  if (link.to != 0 && (!link.onFootOnly || p.vehicleUsed == 0)) {
    tempString5 = link.key;
    currentTarget = link.to;
    loadNewBuilding();
    return;
  }
  runStreetEventsNow();
}

}  // namespace sv
