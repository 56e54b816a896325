// The table of pictures artgen draws, and the families of sheets that add to it.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/picture/Picture.h"

using SheetTable = std::map<std::string, std::function<sv::Picture()>>;

void addDistrictSheets(SheetTable& table);  // outdoor floors, building fronts, outdoor objects
void addBuildingSheets(SheetTable& table);  // indoor floors, inner walls, furniture
void addPeopleSheets(SheetTable& table);    // the people sheets and the player's figures
void addItemSheets(SheetTable& table);      // item icons, progress sheet, loading picture, backdrop
void addInterfaceSheets(SheetTable& table);  // the interface sheet, character faces, player expressions
void addAtlasSheets(SheetTable& table);     // the area-map atlases, the tile sheets drawn small
void addHomeSheets(SheetTable& table);      // the furniture shop's pictures and the wardrobe's outfits
void addJournalSheets(SheetTable& table);   // the document pages and the help pictures
