// The camera anchor and the per-frame share of a walking or driving step.
#include <array>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {

namespace {

struct AnchorStep {
  std::string_view name;
  int dy, dx;
};
// The anchor follows the player's finished step by one tile.
constexpr std::array<AnchorStep, 8> kAnchorSteps{{{"north", -1, 0},
                                                  {"NE", -1, 1},
                                                  {"east", 0, 1},
                                                  {"SE", 1, 1},
                                                  {"south", 1, 0},
                                                  {"SW", 1, -1},
                                                  {"west", 0, -1},
                                                  {"NW", -1, -1}}};

// Row and column sign of a move in `dir`; {0, 0} for anything else.
struct Sign {
  int dy, dx;
};
Sign signOf(int dir) {
  switch (dir) {
    case NORTH:
      return {-1, 0};
    case NORTHEAST:
      return {-1, 1};
    case EAST:
      return {0, 1};
    case SOUTHEAST:
      return {1, 1};
    case SOUTH:
      return {1, 0};
    case SOUTHWEST:
      return {1, -1};
    case WEST:
      return {0, -1};
    case NORTHWEST:
      return {-1, -1};
    default:
      return {0, 0};
  }
}

// Pixels a frame at level 1, 2 or 3; 0 for any other level. Each times its
// frames a step makes one 64-px tile.
int pixelsAt(int level, int high) { return level >= 1 && level <= 3 ? high << (level - 1) : 0; }

}  // namespace

void TileMap::alignAnchorTile(const std::string& instruction) {
  anchorOffsetY = 0;
  anchorOffsetX = 0;
  if (instruction == "setup") {
    // The player on view row 5, column 10, wherever the map edge lies.
    anchorTileY = creatureTileY[0] - 5;
    anchorTileX = creatureTileX[0] - 10;
    return;
  }
  for (const AnchorStep& s : kAnchorSteps) {
    if (instruction == s.name) {
      anchorTileY += s.dy;
      anchorTileX += s.dx;
      return;
    }
  }
}

void TileMap::offsetWalk(int c, bool /*a*/, int performance1) {
  if (!validSlot(c)) {
    log::line("camera: walking offset for creature slot " + std::to_string(c) + " ignored");
    return;
  }
  const int s = pixelsAt(performance1, 4);
  const Sign d = signOf(direction[c]);
  offsetY[c] += d.dy * s;
  offsetX[c] += d.dx * s;
}

void TileMap::offsetVehicle(int c, bool /*a*/, int performance2) {
  if (!validSlot(c)) {
    log::line("camera: driving offset for creature slot " + std::to_string(c) + " ignored");
    return;
  }
  // Vehicles drive the four straight directions only.
  const int dir = direction[c];
  if (dir != NORTH && dir != EAST && dir != SOUTH && dir != WEST) return;
  const int s = pixelsAt(performance2, 8);
  const Sign d = signOf(dir);
  offsetY[c] += d.dy * s;
  offsetX[c] += d.dx * s;
}

}  // namespace sv
