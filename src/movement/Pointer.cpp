// Pointer input on the world: a press picks the tile under it, tests a walk
// there and lets the area's cursor tell what the tile offers; presses on the
// direction pad step, the cursor clip acts, the stop button stops.
#include <array>
#include <string>
#include <string_view>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/screens/PanelParts.h"
#include "world/GettingUp.h"
#include "world/TileMap.h"

namespace sv {
namespace {

constexpr double kTopBand = 128;  // presses above it belong to the dashboard's bar
constexpr double kCursorRestX = 1190, kCursorRestY = 410;
constexpr char kPadRelease[] = "padRelease";

struct PadButton {
  std::string_view name;
  int direction;
};
constexpr std::array<PadButton, 4> kPad{
    {{"topButton", NORTH}, {"rightButton", EAST}, {"bottomButton", SOUTH}, {"leftButton", WEST}}};

// The dashboard part the press landed on: the pressed object or the nearest
// named part holding it, so a press on a button's label counts as the button.
std::string pressedName(const PointerEvent& event, const DisplayObject* dashboard) {
  for (const DisplayObject* o = event.target; o != nullptr && o != dashboard; o = o->parent()) {
    if (o->name == "interaction" || o->name == "stopButton") return o->name;
    for (const PadButton& b : kPad)
      if (o->name == b.name) return o->name;
  }
  return event.target ? event.target->name : std::string();
}

// The outdoor floors no walk crosses: the same the path finder blocks.
bool blockedOutdoorFloor(int floor) {
  return (floor >= 1 && floor <= 2) || (floor >= 129 && floor <= 140) || (floor >= 145 && floor <= 146) ||
         (floor >= 241 && floor <= 246) || (floor >= 257 && floor <= 262) || (floor >= 273 && floor <= 278);
}

int levelOf(int totalWalkFrame) { return totalWalkFrame == 8 ? 2 : totalWalkFrame == 4 ? 3 : 1; }

}  // namespace

void SVGainwright::setDefaultCursor() {
  if (DisplayObject* cursor = panel_parts::find(dashboardPanel.get(), "interaction")) {
    cursor->x = kCursorRestX;
    cursor->y = kCursorRestY;
  }
}

void SVGainwright::releaseCursor(const PointerEvent&) {
  // Any release ends a held pad button, wherever the pointer went meanwhile.
  directionPress = 0;
}

void SVGainwright::detectCursor(const PointerEvent& event) {
  if (panel != DASHBOARDPANEL && panel != WORKPANEL && panel != SCHOOLPANEL) return;
  if (event.stageY < kTopBand || !myPlayer) return;
  const std::string name = pressedName(event, dashboardPanel.get());

  if (workScheduleShown || classScheduleShown) {
    if (name == "stopButton") stopActivityNow();
    return;
  }
  if (activity != 0) {
    if (name == "stopButton" && activity != ACTFAINTED) {
      stopActivityNow();
      return;
    }
    tempString1.clear();
    queryUIText(mobileVersion ? "stopMobUI" : "stopPCUI");
    panel_parts::setText(dashboardPanel.get(), "statusText", tempString1);
    sayNo();
    return;
  }

  bool pad = false;
  for (const PadButton& b : kPad) {
    if (name != b.name) continue;
    directionPress = b.direction;
    pad = true;
  }
  if (pad) {
    // The dashboard's own release handler goes with it when it is taken down;
    // this one stays, so a release is never missed while a button is held.
    const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
    const bool shared = !weakSelf.expired();
    runtime.stage->addPointerListener(PointerEventType::Up, kPadRelease, [this, weakSelf, shared](const PointerEvent&) {
      if (shared && weakSelf.expired()) return;
      directionPress = 0;
    });
  } else if (name == "interaction") {
    interactWithCursor();
  } else if (name == "stopButton" && myPlayer->vehicleUsed != 0) {
    // Riding, stop parks the vehicle once it stands between two tiles.
    if (tileMap && tileMap->action[0] != ANIMMOVE) stopActivityNow();
  } else if (myPlayer->vehicleUsed == 0) {
    pickTile(event);
  }

  if (directionPress == 0) return;
  const int vehicle = myPlayer->vehicleUsed;
  if (vehicle == 0) {
    if (myPlayer->building < BBEACHRESORT)
      runDPadOutdoor();
    else
      runDPadIndoor();
  } else if (vehicle >= TRANSSCOOTER && vehicle <= TRANSLUXURYCAR) {
    successiveMove = false;
    runVehicleNow();
  }
  setDefaultCursor();
}

void SVGainwright::pickTile(const PointerEvent& event) {
  if (!tileMap) return;
  TileMap& m = *tileMap;
  if (m.action[0] == ANIMWAIT) standUpFromSeat();

  cursorShown = true;
  const double wy = (m.anchorTileY - 1) * 64.0 + event.stageY;
  const double wx = (m.anchorTileX + 1) * 64.0 + event.stageX;
  worldY = static_cast<int>(wy);
  worldX = static_cast<int>(wx);
  // A press beyond the grid keeps the old target and cursor place.
  if (wy >= 0 && wx >= 0 && worldY < TOTALTILEROW * TILEHEIGHT && worldX < TOTALTILECOL * TILEWIDTH) {
    tileY = worldY / TILEHEIGHT;
    tileX = worldX / TILEWIDTH;
    targetTileY = tileY;
    targetTileX = tileX;
    i = worldX - tileX * TILEWIDTH;
    j = worldY - tileY * TILEHEIGHT;
    if (DisplayObject* cursor = panel_parts::find(dashboardPanel.get(), "interaction")) {
      cursor->x = static_cast<int>(event.stageX) - i;
      cursor->y = static_cast<int>(event.stageY) - j;
    }
  }
  panel_parts::setText(dashboardPanel.get(), "tileYText", "Y:" + std::to_string(targetTileY));
  panel_parts::setText(dashboardPanel.get(), "tileXText", "X:" + std::to_string(targetTileX));

  const bool outdoors = myPlayer->building < BBEACHRESORT;
  // While the player walks or holds a pose the prepared walk stands.
  if (m.action[0] == 0) {
    if (!TileMap::onGrid(targetTileY, targetTileX)) {
      log::line("pointer: target (" + std::to_string(targetTileY) + ", " + std::to_string(targetTileX) +
                ") is off the grid, no walk");
      pathPossible = false;
    } else if (outdoors && blockedOutdoorFloor(m.tileMapLayer1[targetTileY][targetTileX])) {
      pathPossible = false;
    } else {
      pathPossible = m.findPath(m.creatureTileY[0], m.creatureTileX[0], targetTileY, targetTileX);
    }
  }
  if (outdoors)
    findOutdoorCursor();
  else
    findIndoorCursor();
  cursorShown = false;
}

void SVGainwright::standUpFromSeat() {
  TileMap& m = *tileMap;
  const int y = m.creatureTileY[0], x = m.creatureTileX[0];
  if (!TileMap::onGrid(y, x)) {
    log::line("pointer: the seated player is off the grid at (" + std::to_string(y) + ", " + std::to_string(x) +
              "), left seated");
    return;
  }
  // Indoors the seat says which way it faces; outdoors the bench faces as its sitter does.
  const int seat = TileMap::cellAt(m.tileMapLayer3, y, x);
  const bool indoors = myPlayer->building >= BBEACHRESORT;
  int side = m.direction[0];
  if (indoors && isSeatObject(seat)) side = seatFacesSouth(seat) ? SOUTH : NORTH;
  if (side == NORTH || side == SOUTH)
    stepOffBeside(side, m.direction[0]);
  else
    stepOffTo(y, x, m.direction[0]);  // sideways there is no front to rise toward
  m.updateScreen(myPlayer->gender, levelOf(totalWalkFrame), true);
}

}  // namespace sv
