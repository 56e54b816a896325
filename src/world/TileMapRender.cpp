// The world redraw: background, floors, then cell by cell walls, objects and
// the creatures on them, and last the interaction marker.
//
// Every picture stands with its bottom 64 pixels on its own tile, and cells are
// painted in row order from the top, so the tall parts of a lower row cover
// the rows above it.
#include <array>
#include <climits>
#include <string>

#include "platform/core/Log.h"
#include "world/SheetGeometry.h"
#include "world/TileMap.h"

namespace sv {

namespace {

constexpr int kViewCols = 22;
constexpr int kPersonHeight = 128;
constexpr int kMarkerColumn = 15;  // floor gid 16, row 0 of the first floor sheet

bool inView(int n) { return n >= 0 && n < TileMap::kViewCells; }

// The tile of a view cell; an anchor from a damaged save may sit anywhere, so
// the sum saturates instead of overflowing (it is off the grid either way).
int viewTile(int anchor, int step) {
  const long long tile = static_cast<long long>(anchor) + step;
  return tile > INT_MAX ? INT_MAX : static_cast<int>(tile);
}

// The walk cell (0-11) for each frame of a step, by performance level.
constexpr std::array<int, 16> kWalk1{0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 9, 10, 11};
constexpr std::array<int, 8> kWalk2{0, 1, 3, 4, 6, 7, 9, 10};
constexpr std::array<int, 4> kWalk3{0, 3, 6, 9};

// A frame counter outside its table (a level changed mid-step, a bad save)
// shows the first cell rather than reading past the table.
int walkCell(int level, int frame) {
  if (level == 2) return frame >= 0 && frame < 8 ? kWalk2[frame] : 0;
  if (level == 3) return frame >= 0 && frame < 4 ? kWalk3[frame] : 0;
  return frame >= 0 && frame < 16 ? kWalk1[frame] : 0;
}

// Four-frame animations; anything else shows frame 0.
int fourFrame(int frame) { return frame >= 0 && frame < 4 ? frame : 0; }

// Avatar row of a facing: diagonals take the east or west rows. An unplaced
// creature (facing 0, or a value from a damaged save) faces south.
int facingRow(int facing) {
  switch (facing) {
    case NORTH:
      return 0;
    case EAST:
    case NORTHEAST:
    case SOUTHEAST:
      return 1;
    case WEST:
    case NORTHWEST:
    case SOUTHWEST:
      return 3;
    default:
      return 2;
  }
}

enum Vehicle { kScooter, kSmallCar, kSedan, kLuxCar, kTaxi, kNoVehicle };

struct VehicleCells {
  int row;
  bool onAvatar;  // the scooter carries its rider, on the avatar sheet
  // Column of head, tail 1, tail 2 for north, east, south, west; -1 draws nothing.
  int part[4][3];
};

constexpr VehicleCells kVehicles[] = {
    {4, true, {{8, -1, -1}, {10, 9, -1}, {11, -1, -1}, {12, 13, -1}}},
    {1, false, {{0, -1, -1}, {3, 2, 1}, {4, -1, -1}, {5, 6, 7}}},
    {1, false, {{8, -1, -1}, {11, 10, 9}, {12, -1, -1}, {13, 14, 15}}},
    {2, false, {{0, -1, -1}, {3, 2, 1}, {4, -1, -1}, {5, 6, 7}}},
    {2, false, {{8, -1, -1}, {11, 10, 9}, {12, -1, -1}, {13, 14, 15}}},
};

Vehicle vehicleOfTransport(int vehicleUsed) {
  switch (vehicleUsed) {
    case TRANSSCOOTER:
      return kScooter;
    case TRANSSMALLCAR:
      return kSmallCar;
    case TRANSSEDANCAR:
      return kSedan;
    case TRANSLUXURYCAR:
      return kLuxCar;
    default:
      return kNoVehicle;
  }
}

Vehicle vehicleAtRest(int action) {
  switch (action) {
    case ANIMSCOOTER:
      return kScooter;
    case ANIMSMALLCAR:
      return kSmallCar;
    case ANIMSEDANCAR:
      return kSedan;
    case ANIMLUXCAR:
      return kLuxCar;
    default:
      return kNoVehicle;
  }
}

// The block of a person on its people sheet, or -1 for an id with no picture.
int personBlock(int id) {
  if (id < 1 || id > 160) return -1;
  if (id <= 32) {
    if (id <= 8) return id - 1;
    if (id == NPCZACH) return 21;
    if (id <= 22) return id - 2;
    if (id <= 24) return id - 1;
    if (id >= 31) return id - 1;
    return -1;
  }
  // The ids of the people constants; the gaps between them have no cell.
  if ((id >= 33 && id <= 58) || (id >= 65 && id <= 92) || (id >= 97 && id <= 125) || (id >= 129 && id <= 138))
    return (id - 1) % 32;
  return -1;
}

// Copies one creature cell of `sheet` onto the canvas at the current view cell.
void drawCell(TileMap& t, const std::shared_ptr<Picture>& sheet, Rect& rect, Point& point, int column, int row,
              int height, bool shifted, int slot) {
  if (!sheet || column < 0 || row < 0) return;
  rect.x = TILEWIDTH * column;
  rect.y = height * row;
  rect.w = TILEWIDTH;
  rect.h = height;
  point.x = t.updateDestX[t.i] + t.anchorOffsetX;
  point.y = t.updateDestY[t.i] + t.anchorOffsetY - (height - TILEHEIGHT);
  if (shifted) {
    point.x += t.offsetX[slot];
    point.y += t.offsetY[slot];
  }
  t.drawSheet(sheet, rect, point);
}

// One part (0 head, 1 tail 1, 2 tail 2) of a vehicle body facing `facing`.
void drawVehiclePart(TileMap& t, Vehicle v, int part, int facing, bool shifted, int slot) {
  if (v == kNoVehicle || facing < NORTH || facing > WEST) return;  // vehicles face only the four ways
  const VehicleCells& cells = kVehicles[v];
  const int column = cells.part[facing - 1][part];
  if (column < 0) return;
  if (cells.onAvatar)
    drawCell(t, t.avatarBD, t.avatarRect, t.avatarPoint, column, cells.row, kPersonHeight, shifted, slot);
  else
    drawCell(t, t.object2BD, t.objectRect, t.objectPoint, column, cells.row, sheets::kObjectCellHeight, shifted, slot);
}

void drawPlayer(TileMap& t, int slot, int gender, int level) {
  const int act = t.action[slot];
  const int facing = t.direction[slot];
  const int frame = t.myCurrentFrame[slot];
  auto avatar = [&](int column, int row, bool shifted) {
    drawCell(t, t.avatarBD, t.avatarRect, t.avatarPoint, column, row, kPersonHeight, shifted, slot);
  };
  switch (act) {
    case 0:
      avatar(fourFrame(frame), facingRow(facing), false);
      return;
    case ANIMWALK:
      avatar(4 + walkCell(level, frame), facingRow(facing), true);
      return;
    case ANIMWAIT:
      avatar(fourFrame(frame), facing == NORTH ? 4 : 5, false);
      return;
    case ANIMWORK:
      avatar(fourFrame(frame), facing == NORTH ? 6 : 7, false);
      return;
    case ANIMDANCE1:
    case ANIMDANCE2:
      avatar(4 + fourFrame(frame), 4, false);
      return;
    case ANIMSLEEP:
      avatar(4 + fourFrame(frame), 7, false);
      return;
    case ANIMMASSAGE:
      drawCell(t, t.myNPC5BD, t.myNPCRect, t.myNPCPoint, (gender == 1 ? 0 : 4) + fourFrame(frame), 5, kPersonHeight,
               false, slot);
      return;
    case ANIMPOSE1:
    case ANIMPOSE2:
    case ANIMPOSE3:
    case ANIMPOSE4:
      drawCell(t, t.myNPC5BD, t.myNPCRect, t.myNPCPoint, 4 * (act - ANIMPOSE1) + fourFrame(frame), gender == 1 ? 6 : 7,
               kPersonHeight, false, slot);
      return;
    case ANIMMOVE:
      drawVehiclePart(t, vehicleOfTransport(t.myPlayer->vehicleUsed), 0, facing, true, slot);
      return;
    default:
      drawVehiclePart(t, vehicleAtRest(act), 0, facing, false, slot);  // nothing for turn, punch, hit
      return;
  }
}

void drawPerson(TileMap& t, int slot, int id) {
  const int act = t.action[slot];
  if (act != 0 && act != ANIMDANCE1 && act != ANIMDANCE2) return;
  const int block = personBlock(id);
  if (block < 0) return;
  const std::shared_ptr<Picture>* sheets[] = {&t.myNPC1BD, &t.myNPC2BD, &t.myNPC3BD, &t.myNPC4BD, &t.myNPC5BD};
  const int sheet = (id - 1) / 32;
  drawCell(t, *sheets[sheet], t.myNPCRect, t.myNPCPoint, 4 * (block % 4) + fourFrame(t.myCurrentFrame[slot]), block / 4,
           kPersonHeight, false, slot);
}

}  // namespace

void TileMap::updateScreen(int myGender, int myPerformance1, bool rCreatureOK) {
  if (!canvasBD || !backgroundBD || !initialized_) {
    log::line("tile world: redraw asked for before the canvas and the grid were made, nothing drawn");
    return;
  }
  // Picture locking is a no-op here: the canvas is shown once the frame is composited.
  for (i = 0; i < kViewCells; ++i) {
    updateTileY[i] = viewTile(anchorTileY, i / kViewCols);
    updateTileX[i] = viewTile(anchorTileX, i % kViewCols);
  }
  recording_ = true;
  groupRepeated_ = false;
  canvasCovered_ = false;
  ++redrawStamp_;
  copies_.clear();
  if (spans_.size() != kMarkerGroup + 1) spans_.assign(kMarkerGroup + 1, {});
  beginGroup(kBackdropGroup);
  copyBackdrop();

  // Floors. A run of equal gids is decoded once.
  tileMem = 0;
  wallMem = 0;
  const std::shared_ptr<Picture>* floorSheet = nullptr;
  for (i = 0; i < kViewCells; ++i) {
    tileY = updateTileY[i];
    tileX = updateTileX[i];
    if (!onGrid(tileY, tileX)) continue;
    const int gid = tileMapLayer1[tileY][tileX];
    if (gid == 0) continue;
    beginGroup(floorGroup(tileY, tileX));
    if (gid != tileMem) {
      const SheetCell cell = floorCell(gid);
      if (!cell.sheet) continue;  // outside the floor ids: nothing to show
      floorSheet = cell.sheet;
      rowT = cell.row;
      columnT = cell.column;
      tileMem = gid;
    }
    tileRect.x = TILEWIDTH * columnT;
    tileRect.y = TILEHEIGHT * rowT;
    tilePoint.x = updateDestX[i] + anchorOffsetX;
    tilePoint.y = updateDestY[i] + anchorOffsetY;
    drawSheet(*floorSheet, tileRect, tilePoint);
  }

  const bool indoor = myPlayer->building >= BBEACHRESORT;
  for (i = 0; i < kViewCells; ++i) {
    tileY = updateTileY[i];
    tileX = updateTileX[i];
    if (!onGrid(tileY, tileX)) continue;
    beginGroup(layerGroup(tileY, tileX));
    if (tileMapLayer2[tileY][tileX] != 0) renderWallLayer(indoor);
    const int object = tileMapLayer3[tileY][tileX];
    const int occupant = tileMapLayer4[tileY][tileX];
    if (object != 0 && occupant == 0) {
      renderObjectLayer();
    } else if (object != 0) {
      for (c1 = 0; c1 < TOTALCREATURE && creatureID[c1] != occupant; ++c1) {
      }
      // Seen from the front, a creature facing away sits behind the object.
      if (c1 < TOTALCREATURE && direction[c1] == NORTH) {
        if (rCreatureOK) renderCreatureLayer(myGender, myPerformance1);
        renderObjectLayer();
      } else {
        // A mark left behind with no creature in any slot must not blank out
        // the object under it: the object is drawn all the same.
        renderObjectLayer();
        if (rCreatureOK) renderCreatureLayer(myGender, myPerformance1);
      }
    } else if (occupant != 0 && rCreatureOK) {
      renderCreatureLayer(myGender, myPerformance1);
    }
  }

  // The interaction marker, over everything, on the first view cell of the marked tile.
  const int markY = myPlayer->alertInteractionY;
  const int markX = myPlayer->alertInteractionX;
  if (markY != -1 && markX != -1 && onGrid(markY, markX)) {
    for (i = 0; i < kViewCells; ++i) {
      if (updateTileY[i] != markY || updateTileX[i] != markX) continue;
      tileRect.x = TILEWIDTH * kMarkerColumn;
      tileRect.y = 0;
      tilePoint.x = updateDestX[i] + anchorOffsetX;
      tilePoint.y = updateDestY[i] + anchorOffsetY;
      beginGroup(kMarkerGroup);
      drawSheet(tile1BD, tileRect, tilePoint);
      break;
    }
  }
  recording_ = false;
  paintRecorded();
}

bool TileMap::floorHidesBackdrop(const std::shared_ptr<Picture>* sheet, int row, int column) {
  const int slot = sheet == &tile1BD ? 0 : sheet == &tile2BD ? 1 : -1;
  if (slot < 0 || !*sheet || row < 0 || row >= 16 || column < 0 || column >= 16) return false;
  if (tileRect.w != TILEWIDTH || tileRect.h != TILEHEIGHT) return false;
  // Read only: looking must not count as a change. The cell is lit first,
  // and what is known holds while the sheet's lit content does.
  const Picture& picture = litSheet(*sheet, {TILEWIDTH * column, TILEHEIGHT * row, TILEWIDTH, TILEHEIGHT});
  OpaqueFloorCells& cells = opaqueFloors_[static_cast<std::size_t>(slot)];
  const std::uint64_t key = litKey(picture);
  if (cells.serial != picture.serial() || cells.version != key) {
    cells.serial = picture.serial();
    cells.version = key;
    cells.known.fill(0);
  }
  std::int8_t& known = cells.known[static_cast<std::size_t>(row * 16 + column)];
  if (known == 0) {
    const int x0 = TILEWIDTH * column, y0 = TILEHEIGHT * row;
    bool opaque = x0 + TILEWIDTH <= picture.width() && y0 + TILEHEIGHT <= picture.height();
    for (int y = y0; opaque && y < y0 + TILEHEIGHT; ++y) {
      const std::uint32_t* p = picture.row(y) + x0;
      std::uint32_t all = 0xffffffffu;
      for (int x = 0; x < TILEWIDTH; ++x) all &= p[x];
      opaque = (all >> 24) == 0xff;
    }
    known = opaque ? 1 : -1;
  }
  return known > 0;
}

// The backdrop goes under the floors, but only where a floor will not cover
// it whole: an opaque floor cell replaces every pixel it lands on, so what
// lay there before cannot show. The canvas ends as it would with the whole
// backdrop copied first.
void TileMap::copyBackdrop() {
  const Rect whole{0, 0, canvasBD->width(), canvasBD->height()};
  const bool plain = backgroundRect == whole && backgroundPoint.x == 0 && backgroundPoint.y == 0 &&
                     backgroundBD->width() == whole.w && backgroundBD->height() == whole.h;
  // The view cells stand in rows of kViewCols, a tile apart.
  const int left = updateDestX[0] + anchorOffsetX, top = updateDestY[0] + anchorOffsetY;
  bool grid = plain;
  for (int n = 0; grid && n < kViewCells; ++n)
    grid = updateDestX[n] + anchorOffsetX == left + TILEWIDTH * (n % kViewCols) &&
           updateDestY[n] + anchorOffsetY == top + TILEHEIGHT * (n / kViewCols);
  std::array<bool, kViewCells> hidden{};
  bool anyHidden = false;
  for (int n = 0; grid && n < kViewCells; ++n) {
    const int y = updateTileY[n], x = updateTileX[n];
    if (!onGrid(y, x)) continue;
    const SheetCell cell = floorCell(tileMapLayer1[y][x]);
    if (!cell.sheet) continue;
    hidden[static_cast<std::size_t>(n)] = floorHidesBackdrop(cell.sheet, cell.row, cell.column);
    anyHidden = anyHidden || hidden[static_cast<std::size_t>(n)];
  }
  // An opaque backdrop over the whole canvas, or under every cell no opaque
  // floor covers, leaves nothing of the last canvas showing.
  canvasCovered_ = plain && !backgroundBD->transparent();
  if (!anyHidden) {
    drawSheet(backgroundBD, backgroundRect, backgroundPoint);
    return;
  }
  const auto copy = [this](Rect r) {
    r = r.intersect({0, 0, canvasBD->width(), canvasBD->height()});
    if (!r.empty()) drawSheet(backgroundBD, r, {r.x, r.y});
  };
  // Round the block of view cells, then the cells no opaque floor covers.
  const int right = left + TILEWIDTH * kViewCols, bottom = top + TILEHEIGHT * (kViewCells / kViewCols);
  copy({0, 0, whole.w, top});
  copy({0, bottom, whole.w, whole.h - bottom});
  copy({0, top, left, bottom - top});
  copy({right, top, whole.w - right, bottom - top});
  for (int n = 0; n < kViewCells; ++n)
    if (!hidden[static_cast<std::size_t>(n)])
      copy({left + TILEWIDTH * (n % kViewCols), top + TILEHEIGHT * (n / kViewCols), TILEWIDTH, TILEHEIGHT});
}

void TileMap::renderWallLayer(bool indoor1) {
  if (!inView(i) || !onGrid(tileY, tileX)) return;
  const int gid = tileMapLayer2[tileY][tileX];
  if (!sheets::isWall(gid)) return;  // outside the wall ids: nothing to show
  // Indoors set 1 is the common wall sheet; in a district every set is the building sheet.
  const SheetCell cell = wallCell(gid, indoor1);
  if (gid != wallMem) {
    rowW = cell.row;
    columnW = cell.column;
    wallMem = gid;
  }
  const std::shared_ptr<Picture>& sheet = *cell.sheet;
  if (!sheet) return;  // no building sheets loaded yet: nothing to show
  wallRect.x = TILEWIDTH * columnW;
  wallRect.y = sheets::kWallCellHeight * rowW;
  wallPoint.x = updateDestX[i] + anchorOffsetX;
  wallPoint.y = updateDestY[i] + anchorOffsetY - sheets::kWallLift;
  drawSheet(sheet, wallRect, wallPoint);
}

void TileMap::renderObjectLayer() {
  if (!inView(i) || !onGrid(tileY, tileX)) return;
  const SheetCell cell = objectCell(tileMapLayer3[tileY][tileX]);
  if (!cell.sheet) return;  // outside the object ids: nothing to show
  row = cell.row;
  column = cell.column;
  objectRect.x = TILEWIDTH * column;
  objectRect.y = sheets::kObjectCellHeight * row;
  objectPoint.x = updateDestX[i] + anchorOffsetX;
  objectPoint.y = updateDestY[i] + anchorOffsetY - sheets::kObjectLift;
  drawSheet(*cell.sheet, objectRect, objectPoint);
}

void TileMap::renderCreatureLayer(int myGenderNow, int myPerformance2) {
  if (!canvasBD || !inView(i) || !onGrid(tileY, tileX)) return;
  for (j = 0; j < TOTALCREATURE; ++j) {
    const int id = creatureID[j];
    if (id == 0 || creatureTileY[j] != tileY || creatureTileX[j] != tileX) continue;
    const int act = action[j];
    if (id == PLAYERCREATURE) {
      drawPlayer(*this, j, myGenderNow, myPerformance2);
    } else if (id == NPCMIRROR1 || id == NPCMIRROR2) {
      const int part = id == NPCMIRROR1 ? 1 : 2;
      if (act == ANIMMOVE)
        drawVehiclePart(*this, vehicleOfTransport(myPlayer->vehicleUsed), part, direction[j], true, j);
      else
        drawVehiclePart(*this, vehicleAtRest(act), part, direction[j], false, j);
    } else if (id >= NPCTAXI1 && id <= NPCTAXI3) {
      if (act == ANIMMOVE || act == ANIMTAXI)
        drawVehiclePart(*this, kTaxi, id - NPCTAXI1, direction[j], act == ANIMMOVE, j);
    } else {
      drawPerson(*this, j, id);
    }
  }
}

}  // namespace sv
