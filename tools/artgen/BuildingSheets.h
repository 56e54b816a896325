// The indoor sheets: floors, the common and group walls, and furniture.
#pragma once
#include <string>
#include <vector>

#include "artgen/BuildingKit.h"

namespace indoor {

// Every indoor sheet name the game loads from "png/".
std::vector<std::string> sheetNames();
// Draws one sheet by name; an unknown name logs a line and gives an empty picture.
sv::Picture drawSheet(const std::string& name);

// The painters behind drawSheet, one per kind of sheet.
void paintFloors(Sheet& sheet, bool second);  // TTileIn1 (false) or TTileIn2 (true)
void paintWalls(Sheet& sheet, int group);     // TWall1 .. TWall7
void paintObjects(Sheet& sheet, int number);  // TIn1 .. TIn4

}  // namespace indoor
