// The area-map atlases: every floor, wall and object tile of one family at a
// quarter of the world's scale (16 pixels a tile), cut from the tile sheets
// themselves so the map screen shows the very pictures the world does.
//
// Layout of a 1024 x 1024 atlas, each block a whole tile sheet shrunk by 4:
//   y    0-239   floor sheet 1 at x 0, floor sheet 2 at x 256
//   y  256-767   wall sets 1-7, 256 x 256 each: sets 1-4 across y 256, 5-7 across y 512
//   y  768-1007  object sets 1-4, 256 x 240 each, across
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "maptools/Catalogue.h"
#include "platform/picture/Picture.h"

namespace atlas {

inline constexpr int kSide = 1024;
inline constexpr int kScale = 4;  // a 64-pixel tile becomes 16

// "MapOutDay", "MapOutDark", "MapInDay", "MapInDark".
std::vector<std::string> sheetNames();

// The atlas rectangle that holds the picture of a gid: 16 x 16 for a floor,
// 16 x 64 for a wall, 16 x 48 for an object; empty for ids outside 1-1248.
sv::Rect cellOf(int gid);

// One tile sheet of an atlas: which sheet, the region of it the world copies
// (its top-left 1024 x 960 or 1024 x 1024), and where its shrunk picture lies.
struct Block {
  std::string sheet;
  sv::Rect region;
  sv::Point at;
};
// The thirteen blocks of an atlas; empty for a name that is no atlas.
std::vector<Block> blocksOf(const std::string& atlasName);

// `region` of `src` made `factor` times smaller: each output pixel is the
// average of its factor x factor source pixels, colours weighted by their
// alpha so transparent pixels lend no colour to an edge. Pixels outside the
// source read as transparent.
sv::Picture shrink(const sv::Picture& src, sv::Rect region, int factor);

// Builds an atlas from the sheets `draw` gives by name. A sheet of the wrong
// size is logged and its block keeps what it has of it (the rest transparent).
using SheetSource = std::function<sv::Picture(const std::string&)>;
sv::Picture assemble(const std::string& atlasName, const SheetSource& draw);

// Draws one atlas from the district or building sheets; an unknown name is
// logged and gives an empty picture.
sv::Picture drawSheet(const std::string& name, const maptools::Catalogue& catalogue);

}  // namespace atlas
