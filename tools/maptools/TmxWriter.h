// Writes a blueprint as a TMX map: orthogonal, 60 x 30 tiles of 64 pixels,
// three CSV layers and tilesets that point at the PNG sheets of the area.
#pragma once
#include <string>
#include <vector>

#include "maptools/Blueprint.h"

namespace maptools {

struct TilesetRef {
  int firstGid = 0;
  std::string image;  // sheet file name, such as "TTileOut1Day"
  int tileWidth = 64, tileHeight = 64;
  int tileCount = 0, columns = 16;
  int imageWidth = 1024, imageHeight = 960;
};

// The tilesets of an area, for the Day or the Dark sheets.
std::vector<TilesetRef> tilesetsFor(const Blueprint& bp, bool dark);

std::string writeTmx(const Blueprint& bp, bool dark);

// The files a blueprint compiles to: {file name, dark?}.
std::vector<std::pair<std::string, bool>> outputsOf(const Blueprint& bp);

}  // namespace maptools
