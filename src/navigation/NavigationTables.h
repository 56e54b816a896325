// The fixed tables of the map screen, the city map and the taxi: which
// buildings each district offers, where every building leads out to, what
// each area's map shows, where the spot buttons walk to, and the taxi's
// destinations. Plain data and lookups, so they can be checked on their own.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "character/Player.h"

namespace sv::navigation {

// --- The district layers and their building clips ---

struct DistrictSetup {
  int district;
  const char* layer;    // the layer clip of MapPanel
  const char* titleID;  // Job.xml text of the district's name
};
// SVSTAR to SVPORT in order; null when `area` is not a district.
const DistrictSetup* districtSetup(int area);
const std::array<DistrictSetup, 9>& districtSetups();

struct MapBuilding {
  int district;
  int position;      // from 1, the order of the Right arrow
  const char* clip;  // the clip's name inside its district's layer
  int building;
};
const std::vector<MapBuilding>& mapBuildingList();
// The row of `district` at `position`; null when it has none.
const MapBuilding* mapBuildingAt(int district, int position);
// The row of `district` whose clip is named `clip`; null when none.
const MapBuilding* mapBuildingNamed(int district, const std::string& clip);
int mapBuildingCount(int district);

// --- Leaving a building: the district it opens onto, 0 for none ---
int exitDistrict(int building);
int exitDistrictCount();

// --- The location table: buttons and labels of each area's map ---

enum Button : unsigned { kWork = 1, kPay = 2, kWash = 4, kTrash = 8, kExit = 16 };

enum class LabelTest { Always, Home, StageDiffers, StageAtLeast };

struct Label {
  int slot = 0;  // 1-9: legend1 .. legend9
  const char* text = "";
  int x = 0, y = 0;
  LabelTest test = LabelTest::Always;
  int character = 0;  // whose story stage the two stage tests read
  int stage = 0;
};

struct LocationRow {
  std::vector<int> areas;  // empty: the default row
  unsigned buttons = 0;
  std::vector<Label> labels;
  bool washMoved = false;  // the wash button at (1010, 100)
};
// The row that holds `area`, or the default row.
const LocationRow& locationRow(int area);
const std::vector<LocationRow>& locationRows();
// The label's text for this player: empty while its condition does not hold.
std::string labelText(const Label& label, const Player& player);

// --- The spot buttons' targets ---
struct Tile {
  int y = -1, x = -1;
  bool found() const { return y >= 0; }
};
// `button` is "workButton", "payButton", "washButton" or "trashButton";
// `playerRow` the player's current row. Not found: the button has no spot here.
Tile hotspotTile(const std::string& button, int building, const Player& player, int playerRow);

// --- The taxi ---
inline constexpr std::int64_t kTaxiFare = 300;  // cents, shown as "$3.00"
struct TaxiDestination {
  const char* button;
  const char* label;
  int building;
  int district;
};
const std::array<TaxiDestination, 16>& taxiDestinations();

// --- Money of the details ---
// "$", the dollars and two-digit cents: 2345 "$23.45", 1050 "$10.50".
std::string money(std::int64_t cents);

}  // namespace sv::navigation
