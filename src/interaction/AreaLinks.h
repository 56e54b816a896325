// The district links: short runs of edge tiles that lead to the neighbouring
// district, each tile with the entrance key that tells the next map load on
// which lane the player arrives.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace sv::area_links {

// One lane of a link: consecutive tiles along one outer row or column.
struct Lane {
  std::int32_t from = 0, to = 0;  // district left, district entered
  bool alongRow = true;           // the tiles share row `line`; else column `line`
  int line = 0;                   // the edge row (0 or 29) or column (0 or 59)
  int first = 0, last = 0;        // the columns (or rows) of the lane, inclusive
  int firstKey = 1;               // the first tile's "entranceN"; the next tiles count on
  bool onFootOnly = false;        // a ridden vehicle does not cross
};

std::span<const Lane> lanes();

struct LinkTile {
  std::int32_t to = 0;  // 0: the tile is no link tile
  std::string key;      // "entrance1" .. "entrance6"
  bool onFootOnly = false;
};

// The link tile (y, x) of district `district`, if it is one.
LinkTile linkTileAt(int district, int y, int x);

}  // namespace sv::area_links
