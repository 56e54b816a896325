// The street doors, in the order the outdoor finder asks for them.
#include "interaction/DoorTable.h"

#include <array>

#include "engine/SharedConstants.h"

namespace sv::door_table {

namespace {

constexpr std::array<OutdoorDoor, 52> kDoors{{
    {508, false, BFASTFOODSTAR, "SFCUI", -1, 3},
    {510, false, BBOUTIQUE, "boutiqueUI", -1, 3},
    {512, false, BSHOESHOP, "shoeUI", -1, 3},
    {515, false, BCLOTHSHOP, "clothUI", -1, 3},
    {517, false, BJEWELLERY, "jewelUI", -1, 3},
    {532, false, BCOSMETIC, "cosmeticUI", -1, 3},
    {529, false, BBISTRO, "bistroUI", -1, 3},
    {536, false, BCINEMA, "cinemaUI", -1, 3},
    {538, false, BTHEATRE, "theatreUI", -1, 3},
    {540, false, BHYPERMARKET, "hyperUI", -1, 3},
    // One door id for both flat blocks of the old town: block A's is at column 5.
    {567, false, BFLATOLDA, "flatOUI", 5, 5},
    {567, false, BFLATOLDB, "flatOUI", -1, 5},
    {570, false, BFASTFOODOLD, "SFCUI", -1, 5},
    {572, false, BCAKESHOP, "cakeUI", -1, 5},
    {558, false, BDINER, "dinerUI", -1, 5},
    {560, false, B24HOURSHOP, "24HourUI", -1, 5},
    {574, false, BBARBERSHOP, "barberUI", -1, 5},
    {576, false, BPAWNSHOP, "pawnUI", -1, 5},
    {578, false, BCARSHOP, "carUI", -1, 5},
    {580, false, BMOTORSHOP, "motorUI", -1, 5},
    {584, false, BBAKERY, "bakeryUI", -1, 5},
    {626, false, BCHURCH, "churchUI", -1, 5},
    {630, false, BFLATCOVE, "flatCUI", -1, 5},
    {754, false, BDANCECLUB, "danceCUI", -1, 5},
    {755, false, BBAR, "barUI", -1, 5},
    {741, false, BSPA, "spaUI", -1, 5},
    {743, false, BYOGACLUB, "yogaUI", -1, 5},
    {757, false, BGYMCLUB, "gymUI", -1, 5},
    {759, false, BMARTIALCLUB, "martialUI", -1, 5},
    {788, false, BBUSINESSSCHOOL, "bSchoolUI", -1, 8},
    {776, false, BLAWSCHOOL, "lSchoolUI", -1, 8},
    {780, false, BARTSCHOOL, "aSchoolUI", -1, 8},
    {792, false, BTECHSCHOOL, "tSchoolUI", -1, 8},
    {752, false, BFASTFOODPARK, "SFCUI", -1, 8},
    {769, false, BBOOKSHOP, "bookUI", -1, 8},
    {768, false, BINTERNETCAFE, "internetUI", -1, 8},
    {785, false, BCOMPUTERSHOP, "computerUI", -1, 8},
    // These ids are also plain house fronts; only the one column is a door.
    {764, false, BAPARTMENT, "aptUI", 48, 8},
    {723, false, BTOWNHOUSEA, "tHouseAUI", 33, 8},
    {724, false, BTOWNHOUSEB, "tHouseBUI", 34, 8},
    {728, false, BCONDOMINIUM, "condoUI", -1, 8},
    {819, false, BADAGENCY, "adUI", -1, 8},
    {822, false, BLAWFIRM, "lawUI", -1, 8},
    {825, false, BNEWSPAPER, "newsUI", -1, 8},
    {828, false, BMODELAGENCY, "glitzUI", -1, 8},
    {830, false, BFASHIONFIRM, "GAAppUI", -1, 8},
    {834, false, BBANK, "bankUI", -1, 8},
    {835, false, BMUTUALFIRM, "investUI", -1, 8},
    {852, false, BFASTFOODMETRO, "SFCUI", -1, 8},
    {854, false, BSUSHI, "sushiUI", -1, 8},
    {860, false, BCITYHALL, "cHallUI", -1, 8},
    // The museum's entrance is an object of two cells.
    {1162, true, UMUSEUM, "museumUI", -1, 9},
}};

bool matches(const OutdoorDoor& door, int wallGid, int objectGid, int column) {
  if (door.onlyColumn >= 0 && door.onlyColumn != column) return false;
  if (door.onObjectLayer) return objectGid == door.gid || objectGid == door.gid + 1;
  return wallGid == door.gid;
}

}  // namespace

std::span<const OutdoorDoor> outdoorDoors() { return kDoors; }

const OutdoorDoor* outdoorDoorAt(int wallGid, int objectGid, int column) {
  // A wall door comes before the object on the same tile, as the finder asks.
  for (const OutdoorDoor& door : kDoors)
    if (!door.onObjectLayer && matches(door, wallGid, objectGid, column)) return &door;
  for (const OutdoorDoor& door : kDoors)
    if (door.onObjectLayer && matches(door, wallGid, objectGid, column)) return &door;
  return nullptr;
}

}  // namespace sv::door_table
