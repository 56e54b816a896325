// The player in sight indoors: the redraw paints each row's walls and objects
// after the creatures of the rows above, so what stands south of a tile rises
// over a player standing there. On no free tile of an interior may that hide
// more of the player's figure than its lower half.
#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "audit/Audit.h"
#include "platform/picture/Picture.h"
#include "world/TmxReader.h"

namespace audit {

// The player's figure in its 64 x 128 cell, whose bottom 64 rows sit on the
// tile: every pixel that some standing frame of some player sheet paints.
struct Figure {
  static constexpr int kWidth = 64, kHeight = 128;
  std::array<std::array<bool, kWidth>, kHeight> opaque{};
  int top = kHeight, bottom = 0;  // rows [top, bottom) hold the figure
  int pixels = 0;
  int lowerHalf = 0;  // pixels of its lower half, rows from (top + bottom) / 2
};

// From the standing frames (rows 0-3, columns 0-3) of the player sheets.
Figure figureOf(const std::vector<const sv::Picture*>& avatarSheets);

// The sheets one version of an interior draws with, as its tilesets name them
// (world/SheetGeometry.h: which id is drawn from which).
struct InteriorSheets {
  const sv::Picture* wall1 = nullptr;    // wall ids 481-544
  const sv::Picture* wall2 = nullptr;    // 545-928
  const sv::Picture* object1 = nullptr;  // object ids 929-1008
  const sv::Picture* object2 = nullptr;  // 1009-1088
  const sv::Picture* object3 = nullptr;  // 1089-1248
};

// How many of the figure's pixels the walls and objects of the rows below
// cover, with the player standing on (y, x).
int coveredPixels(const sv::TmxMap& map, const InteriorSheets& sheets, const Figure& figure, int y, int x);

// How many pixel rows the object on (y, x) rises over the room behind a cut-away
// wall on the row north of it (a wall drawn low, with floor north of it); 0
// when it keeps below that room's floor line, or no such wall stands there.
int risesBehindCutWall(const sv::TmxMap& map, const InteriorSheets& sheets, int y, int x);

// The rule: wholly hidden, or covered beyond its lower half. Empty when it
// keeps in sight, else why not.
std::string hiddenFigure(const Figure& figure, int covered);

// What the game writes into an interior's object layer at run time (the homes'
// furniture), laid over every version of its map.
struct FurnishedCell {
  int y = 0, x = 0;
  int object = 0;  // 0 clears the tile
};
struct Furnishing {
  std::string map;   // "BApartment"
  std::string what;  // for the messages: "bed 2"
  std::vector<FurnishedCell> cells;
};

// Every free tile of both versions of every interior of the table found in
// `assets` (tmx/, png/), as the map stands and with each furnishing of it.
// One line per tile where the figure does not keep in sight, and per piece
// that rises over the room behind a cut-away wall; `cellsChecked` counts the
// free tiles looked at.
std::vector<std::string> checkFigureCover(const std::filesystem::path& assets, const AreaTable& areas,
                                          int& cellsChecked, const std::vector<Furnishing>& furnishings = {});

}  // namespace audit
