// Reader of the game's map files (TMX with CSV layers). Of a file only the
// data text of its first three layers is read: 30 lines of at least 60
// comma-separated tile ids, each in its layer's range. Everything else (the
// map's attributes, tilesets, further layers, lines and values) is the
// editor's and is passed over. A file that does not give those 30 x 60 ids is
// refused with a message, so a damaged file never reaches the tile world
// half-read.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/WorldConstants.h"

namespace sv {

struct TmxTileset {
  std::int32_t firstGid = 0;
  std::string name;
  std::string image;  // the image source, or the external tileset file
};

struct TmxMap {
  using Layer = std::array<std::array<std::int32_t, TOTALTILECOL>, TOTALTILEROW>;
  std::array<Layer, 3> layers{};  // floor, walls, objects, [row][column]
  std::vector<TmxTileset> tilesets;
};

// Parses a map text. Returns false and leaves a one-line reason in `error`
// when the text does not give a whole map; `out` is then left empty. The
// tilesets with a valid first id are kept in `out.tilesets`. Never throws.
bool readTmx(std::string_view text, TmxMap& out, std::string& error);

// Reads a map file; the reason names the file. A failure is also logged.
bool readTmxFile(const std::string& path, TmxMap& out, std::string& error);

}  // namespace sv
