// Map blueprints: the text form of an area map that we author in
// assets/maps/*.txt (format in docs/MAPS.md), checked against the catalogue.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "maptools/Catalogue.h"

namespace maptools {

inline constexpr int kRows = 30;
inline constexpr int kColumns = 60;

using Grid = std::array<std::array<int, kColumns>, kRows>;

struct Blueprint {
  std::string name;          // the map file name without Day/Dark and ".tmx"
  Family family = Family::District;
  std::string wallSheet;     // TBuild1-7 in a district, TWall2-7 in a building
  std::string objectSheet;   // TOut3/TOut4 in a district, TIn3/TIn4 in a building
  bool oneVersion = false;   // one file at every hour, drawn with the Dark sheets
  std::array<Grid, 3> layers{};  // floor, wall, object; [row][column]
};

// Parses a blueprint. `source` names the file in messages, `name` is the map's
// name. Messages are "source:line:column: text" (line and column from 1).
bool parseBlueprint(std::string_view text, const std::string& source, const std::string& name,
                    const Catalogue& catalogue, Blueprint& out, std::vector<std::string>& errors);

// The concrete sheet (without Day/Dark) that an area with this blueprint
// loads for a tile's slot.
std::string sheetForSlot(const Blueprint& bp, const std::string& slot);

}  // namespace maptools
