// The district family of tile sheets: outdoor floors, the district building
// fronts and the outdoor objects, each in a Day and a Dark version (floor
// sheet 2 has one version). Cells come from the tile catalogue.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "maptools/Catalogue.h"
#include "platform/picture/Picture.h"

namespace district {

// Every sheet name this family writes, Day and Dark names included.
std::vector<std::string> sheetNames();
// Draws one named sheet; an unknown name is logged and gives an empty picture.
sv::Picture drawSheet(const std::string& name, const maptools::Catalogue& catalogue);
// The catalogue tiles drawn on a sheet (name without Day or Dark).
std::vector<const maptools::Tile*> tilesOn(const std::string& sheetBase, const maptools::Catalogue& catalogue);

}  // namespace district
