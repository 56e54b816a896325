// What the cursor's finders offer the player, held to the maps: what a finder
// row offers by tile id stands in a map of each area where the row offers it
// (a row offered everywhere: somewhere, by one of its ids), with a free side a
// player walks to from that area's ways in. So does every tile a talk opens
// at: the information boards, the museum's plaques and the story doors.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "audit/Audit.h"

namespace audit {

enum class Layer { Floor, Wall, Object };

struct Offer {
  bool outdoors = false;  // the street finder (districts) or the indoor one (buildings)
  std::string row;        // the finder row's name, as the game's table of rows names it
  Layer layer = Layer::Object;
  int low = 0, high = 0;           // the ids the row takes; a story door takes any interior door id
  std::vector<std::string> areas;  // where its answer offers something; empty: any area of its finder
  std::string cue;                 // the opening cue of the talk it starts, if it starts one
  int y = -1, x = -1;              // a row of one tile (a story door): that tile only
};

// A finder row that offers nothing a map places: bare ground, the people, the
// cells the game writes at run time, and rows another check holds to the maps.
struct UnplacedRow {
  bool outdoors;
  const char* row;
  const char* why;
};

const std::vector<Offer>& finderOffers();
const std::vector<UnplacedRow>& unplacedFinderRows();

// "object 1027-1028", "wall 878", for the messages.
std::string idName(const Offer& offer);

// Holds every offer to the maps of the area table found in `assets` (tmx/,
// and maps/ for the contracts that name the ways in). One line per offer that
// stands nowhere a player reaches it, for each area and each version of its map;
// `filesFound` counts the map files where an offer was found.
std::vector<std::string> checkOffers(const std::filesystem::path& assets, const AreaTable& areas,
                                     const std::vector<Offer>& offers, int& filesFound);

// The people a talk opens with stand on the district contract's walk tiles:
// every walk, road and sector tile there must be reached on foot from the
// district's doors, in both versions. One line per tile that is not.
std::vector<std::string> checkStreetSpots(const std::filesystem::path& assets, const AreaTable& areas);

}  // namespace audit
