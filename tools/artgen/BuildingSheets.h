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

// Star Hill and Old District interiors (InteriorArtShops.cpp).
void paintInteriorFloorsShops(Sheet& sheet, bool second);
void paintInteriorWallsShops(Sheet& sheet, int group);
void paintInteriorShops(Sheet& sheet, int number);

// Cove, club and Park interiors (InteriorArtClubs.cpp).
void paintInteriorFloorsClubs(Sheet& sheet, bool second);
void paintInteriorWallsClubs(Sheet& sheet, int group);
void paintInteriorClubs(Sheet& sheet, int number);

// Schools and Metro offices (InteriorArtOffices.cpp).
void paintInteriorFloorsOffices(Sheet& sheet, bool second);
void paintInteriorWallsOffices(Sheet& sheet, int group);
void paintInteriorOffices(Sheet& sheet, int number);

// Homes, city hall and museum (InteriorArtHomes.cpp).
void paintInteriorFloorsHomes(Sheet& sheet, bool second);
void paintInteriorWallsHomes(Sheet& sheet, int group);
void paintInteriorHomes(Sheet& sheet, int number);

}  // namespace indoor
