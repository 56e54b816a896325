// Where the player arrives in an area: inside a building on the tile just
// within its entrance, in a district in front of the door they came out of,
// or two tiles in from the edge on the lane of the district link they crossed.
#include <string>
#include <vector>

#include "world/TileMap.h"

namespace sv {

namespace {

struct Spot {
  int y, x, facing;
};

struct BuildingArrival {
  int building;
  Spot spot;
};

// Into a building, whatever the area left.
const BuildingArrival kIntoBuilding[] = {
    {BFASTFOODSTAR, {28, 10, NORTH}},   {BBOUTIQUE, {28, 10, NORTH}},      {BSHOESHOP, {28, 25, NORTH}},
    {BCLOTHSHOP, {28, 35, NORTH}},      {BJEWELLERY, {28, 45, NORTH}},     {BCOSMETIC, {28, 55, NORTH}},
    {BBISTRO, {28, 50, NORTH}},         {BCINEMA, {28, 10, NORTH}},        {BTHEATRE, {28, 35, NORTH}},
    {BHYPERMARKET, {28, 4, NORTH}},     {BFLATOLDA, {28, 30, NORTH}},      {BFLATOLDB, {28, 30, NORTH}},
    {BBAKERY, {18, 33, NORTH}},         {BFASTFOODOLD, {28, 10, NORTH}},   {BCAKESHOP, {28, 25, NORTH}},
    {BDINER, {28, 40, NORTH}},          {B24HOURSHOP, {28, 55, NORTH}},    {BBARBERSHOP, {28, 5, NORTH}},
    {BPAWNSHOP, {28, 15, NORTH}},       {BCARSHOP, {18, 30, NORTH}},       {BMOTORSHOP, {18, 50, NORTH}},
    {BCHURCH, {28, 14, NORTH}},         {BFLATCOVE, {28, 24, NORTH}},      {BDANCECLUB, {28, 6, NORTH}},
    {BBAR, {28, 25, NORTH}},            {BSPA, {28, 36, NORTH}},           {BYOGACLUB, {28, 6, NORTH}},
    {BGYMCLUB, {28, 26, NORTH}},        {BMARTIALCLUB, {28, 46, NORTH}},   {BBUSINESSSCHOOL, {28, 20, NORTH}},
    {BLAWSCHOOL, {28, 20, NORTH}},      {BARTSCHOOL, {28, 20, NORTH}},     {BTECHSCHOOL, {28, 20, NORTH}},
    {BFASTFOODPARK, {28, 10, NORTH}},   {BBOOKSHOP, {28, 30, NORTH}},      {BINTERNETCAFE, {28, 10, NORTH}},
    {BCOMPUTERSHOP, {28, 25, NORTH}},   {BAPARTMENT, {28, 35, NORTH}},     {BTOWNHOUSEA, {28, 15, NORTH}},
    {BTOWNHOUSEB, {28, 45, NORTH}},     {BCONDOMINIUM, {28, 25, NORTH}},   {BADAGENCY, {28, 16, NORTH}},
    {BLAWFIRM, {28, 46, NORTH}},        {BNEWSPAPER, {28, 16, NORTH}},     {BMODELAGENCY, {28, 15, NORTH}},
    {BFASHIONFIRM, {28, 46, NORTH}},    {BBANK, {28, 5, NORTH}},           {BMUTUALFIRM, {28, 25, NORTH}},
    {BFASTFOODMETRO, {28, 10, NORTH}},  {BSUSHI, {28, 30, NORTH}},         {BCITYHALL, {28, 30, NORTH}},
    {UMUSEUM, {20, 29, SOUTH}},
};

struct DoorArrival {
  int district, building;
  Spot spot;
};

// Into a district from a building: the tile in front of its street door.
const DoorArrival kFromBuilding[] = {
    {SVSTAR, BFASTFOODSTAR, {13, 33, SOUTH}},    {SVSTAR, BBOUTIQUE, {13, 35, SOUTH}},
    {SVSTAR, BSHOESHOP, {13, 37, SOUTH}},        {SVSTAR, BCLOTHSHOP, {13, 38, SOUTH}},
    {SVSTAR, BJEWELLERY, {13, 40, SOUTH}},       {SVSTAR, BCOSMETIC, {13, 42, SOUTH}},
    {SVSTAR, BBISTRO, {13, 44, SOUTH}},          {SVSTAR, BCINEMA, {16, 47, SOUTH}},
    {SVSTAR, BTHEATRE, {16, 49, SOUTH}},         {SVSTAR, BHYPERMARKET, {24, 46, SOUTH}},
    {SVOLD, BFLATOLDA, {16, 5, SOUTH}},          {SVOLD, BFLATOLDB, {16, 20, SOUTH}},
    {SVOLD, BBAKERY, {14, 34, SOUTH}},           {SVOLD, BFASTFOODOLD, {25, 5, SOUTH}},
    {SVOLD, BCAKESHOP, {25, 7, SOUTH}},          {SVOLD, BDINER, {25, 9, SOUTH}},
    {SVOLD, B24HOURSHOP, {25, 11, SOUTH}},       {SVOLD, BBARBERSHOP, {25, 13, SOUTH}},
    {SVOLD, BPAWNSHOP, {25, 15, SOUTH}},         {SVOLD, BCARSHOP, {23, 17, SOUTH}},
    {SVOLD, BMOTORSHOP, {23, 19, SOUTH}},        {SVCOVE, BCHURCH, {15, 15, SOUTH}},
    {SVCOVE, BFLATCOVE, {26, 15, SOUTH}},        {SVSUBURB, BSUBURBHOUSE, {6, 32, SOUTH}},
    {SVPARK, BDANCECLUB, {5, 9, SOUTH}},         {SVPARK, BBAR, {5, 10, SOUTH}},
    {SVPARK, BSPA, {5, 12, SOUTH}},              {SVPARK, BYOGACLUB, {5, 14, SOUTH}},
    {SVPARK, BGYMCLUB, {5, 16, SOUTH}},          {SVPARK, BMARTIALCLUB, {5, 18, SOUTH}},
    {SVPARK, BHIGHSCHOOL, {23, 7, SOUTH}},       {SVPARK, BBUSINESSSCHOOL, {24, 21, SOUTH}},
    {SVPARK, BLAWSCHOOL, {24, 25, SOUTH}},       {SVPARK, BARTSCHOOL, {24, 29, SOUTH}},
    {SVPARK, BTECHSCHOOL, {24, 33, SOUTH}},      {SVPARK, BFASTFOODPARK, {24, 37, SOUTH}},
    {SVPARK, BBOOKSHOP, {24, 38, SOUTH}},        {SVPARK, BINTERNETCAFE, {24, 41, SOUTH}},
    {SVPARK, BCOMPUTERSHOP, {24, 42, SOUTH}},    {SVPARK, BAPARTMENT, {19, 48, SOUTH}},
    {SVDOWNTOWN, BTOWNHOUSEA, {10, 33, SOUTH}},  {SVDOWNTOWN, BTOWNHOUSEB, {10, 34, SOUTH}},
    {SVDOWNTOWN, BCONDOMINIUM, {11, 50, SOUTH}}, {SVMETRO, BADAGENCY, {5, 17, SOUTH}},
    {SVMETRO, BLAWFIRM, {5, 20, SOUTH}},         {SVMETRO, BNEWSPAPER, {5, 23, SOUTH}},
    {SVMETRO, BMODELAGENCY, {5, 26, SOUTH}},     {SVMETRO, BFASHIONFIRM, {5, 28, SOUTH}},
    {SVMETRO, BBANK, {14, 16, SOUTH}},           {SVMETRO, BMUTUALFIRM, {14, 17, SOUTH}},
    {SVMETRO, BFASTFOODMETRO, {14, 26, SOUTH}},  {SVMETRO, BSUSHI, {14, 28, SOUTH}},
    {SVMETRO, BCITYHALL, {5, 44, SOUTH}},        {SVMETRO, UMUSEUM, {10, 44, NORTH}},
};

// A district link seen from the district entered: the lanes in the order of
// their entrance keys. Crossing row 29 arrives on row 2 facing south, row 0 on
// row 27 facing north, column 59 on column 2 facing east, column 0 on column
// 57 facing west; lanes run in increasing column (or row) order.
enum class Edge { kTop, kBottom, kLeft, kRight };  // the edge of the entered map the player appears at

struct LinkArrival {
  int district, from;
  Edge edge;
  std::vector<int> lanes;  // columns for kTop/kBottom, rows for kLeft/kRight
};

const std::vector<LinkArrival>& links() {
  static const std::vector<LinkArrival> kLinks = {
      {SVSTAR, SVSUBURB, Edge::kBottom, {26, 27, 28}},
      {SVSTAR, SVOLD, Edge::kRight, {26, 27, 28}},
      {SVOLD, SVPARK, Edge::kBottom, {28, 29, 30, 56, 57, 58}},
      {SVOLD, SVSTAR, Edge::kLeft, {26, 27, 28}},
      {SVOLD, SVCOVE, Edge::kRight, {17, 18, 19}},
      {SVCOVE, SVOLD, Edge::kLeft, {17, 18, 19}},
      {SVCOVE, SVFOREST, Edge::kBottom, {21, 22}},
      {SVSUBURB, SVSTAR, Edge::kTop, {26, 27, 28}},
      {SVSUBURB, SVPARK, Edge::kRight, {14, 15}},
      {SVSUBURB, SVDOWNTOWN, Edge::kBottom, {23, 24, 25}},
      {SVPARK, SVOLD, Edge::kTop, {28, 29, 30, 56, 57, 58}},
      {SVPARK, SVSUBURB, Edge::kLeft, {14, 15}},
      {SVPARK, SVFOREST, Edge::kRight, {26, 27}},
      {SVPARK, SVMETRO, Edge::kBottom, {31, 32, 33, 56, 57, 58}},
      {SVFOREST, SVCOVE, Edge::kTop, {21, 22}},
      {SVFOREST, SVPARK, Edge::kLeft, {26, 27}},
      {SVDOWNTOWN, SVSUBURB, Edge::kTop, {23, 24, 25}},
      {SVDOWNTOWN, SVMETRO, Edge::kRight, {15, 16, 17}},
      {SVMETRO, SVPARK, Edge::kTop, {31, 32, 33, 56, 57, 58}},
      {SVMETRO, SVDOWNTOWN, Edge::kLeft, {15, 16, 17}},
      {SVMETRO, SVPORT, Edge::kRight, {6, 7, 8, 15, 16, 17}},
      {SVPORT, SVMETRO, Edge::kLeft, {6, 7, 8, 15, 16, 17}},
  };
  return kLinks;
}

// "entrance3" -> 3; 0 for anything else.
int entranceNumber(const std::string& token) {
  static const std::string kPrefix = "entrance";
  if (token.size() != kPrefix.size() + 1 || token.compare(0, kPrefix.size(), kPrefix) != 0) return 0;
  const char digit = token.back();
  return digit >= '1' && digit <= '6' ? digit - '0' : 0;
}

}  // namespace

bool TileMap::arrivalTile(int area, int previousArea, const std::string& token, int& y, int& x, int& facing) {
  auto take = [&](const Spot& spot) {
    y = spot.y;
    x = spot.x;
    facing = spot.facing;
    return true;
  };
  if (area >= BBEACHRESORT) {
    for (const BuildingArrival& row : kIntoBuilding)
      if (row.building == area) return take(row.spot);
    return false;
  }
  for (const DoorArrival& row : kFromBuilding)
    if (row.district == area && row.building == previousArea) return take(row.spot);
  for (const LinkArrival& link : links()) {
    if (link.district != area || link.from != previousArea) continue;
    // A token that names no lane of this link takes its first lane: the
    // player still arrives on the link rather than in a corner of the map.
    const int n = entranceNumber(token);
    const int lane = link.lanes[n >= 1 && n <= static_cast<int>(link.lanes.size()) ? n - 1 : 0];
    switch (link.edge) {
      case Edge::kTop: return take({2, lane, SOUTH});
      case Edge::kBottom: return take({27, lane, NORTH});
      case Edge::kLeft: return take({lane, 2, EAST});
      case Edge::kRight: return take({lane, 57, WEST});
    }
  }
  // The port's landing: a new game, and any other way in but the Metro link.
  if (area == SVPORT) return take({19, 4, NORTH});
  return false;
}

}  // namespace sv
