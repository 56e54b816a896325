// The tile world: the current area as four 30 x 60 layers, the 25 creature
// slots, the player's path, the camera and view tables, and beside them the
// world canvas, the tile sheets, their loading and the light of the hour.
//
// Like the main game object it is a public, mutable structure: the other
// subsystems read and write its layers, slots and path directly, and its
// operations share scratch fields (i, j, k, c1, tileY, tileX ...).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/Player.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/loader/AssetLoader.h"
#include "platform/picture/ColorTransform.h"
#include "platform/picture/Geometry.h"
#include "platform/picture/Picture.h"
#include "world/WorldConstants.h"

namespace sv {

class Runtime;

class TileMap : public DisplayObject {
 public:
  // Grids are [row][column], rows 0-29 from the top, columns 0-59 from the left.
  using Layer = std::array<std::array<std::int32_t, TOTALTILECOL>, TOTALTILEROW>;
  using Slots = std::array<std::int32_t, TOTALCREATURE>;
  using PathArray = std::array<std::int32_t, TOTALPATH>;

  // The view window: 22 columns by 14 rows.
  static constexpr int kViewCells = 308;
  using ViewTable = std::array<std::int32_t, kViewCells>;

  // Ours beside the shared table: the area map's cell size, and the player's creature id.
  static constexpr std::int32_t MAPTILEWIDTH = 16;
  static constexpr std::int32_t MAPTILEHEIGHT = 16;
  static constexpr std::int32_t PLAYERCREATURE = 10000;
  // A closed door's wall id plus this is the same door open.
  static constexpr std::int32_t openDoorOffset = 12;

  // Sheet sizes the renderers address.
  static constexpr int kSheetWidth = 1024;
  static constexpr int kSheet960 = 960;
  static constexpr int kSheet1024 = 1024;
  static constexpr int kCanvasWidth = 1408;
  static constexpr int kCanvasHeight = 896;

  // Draws and loads nothing; loadBitmapAssets makes the canvas and sheets.
  TileMap(Runtime& runtime, std::shared_ptr<Stage> stage, std::shared_ptr<Player> player, bool mobile);
  ~TileMap() override;

  Runtime& runtime;  // the loader and the editor-made bitmaps
  std::shared_ptr<Stage> stageRef;
  std::shared_ptr<Player> myPlayer;  // the main object's record; only read here
  bool mobileVersion = false;

  // --- Layers ---
  Layer tileMapLayer1{};  // floor gid 1-480
  Layer tileMapLayer2{};  // wall gid 481-928
  Layer tileMapLayer3{};  // object gid 929-1248
  Layer tileMapLayer4{};  // id of the creature standing there, 0 none

  // --- Creature slots: slot 0 is the player whenever an area is shown ---
  Slots creatureID{}, creatureTileY{}, creatureTileX{}, direction{}, action{}, myCurrentFrame{}, offsetY{}, offsetX{};

  // --- The player's path ---
  PathArray pathWayY{}, pathWayX{}, pathWayDir{};
  int currentPath = 0;
  bool pathPossible = false;
  // The side the player turns to on reaching the path's end (NORTH..WEST), set
  // by whoever knows what the walk was for; 0 leaves the walker's own choice.
  // Every new path starts without one.
  int arrivalFacing = 0;
  // The next arrival at a street door comes from the street (a taxi set the
  // player down), so it faces the door instead of away from it. Read and
  // cleared by the next placing of the player in a new area.
  bool arriveFacingDoor = false;
  Layer tileMapPath{};  // written by the path finder, read by no one

  // --- Camera and view window ---
  int anchorTileY = 0, anchorTileX = 0;
  int anchorOffsetY = 0, anchorOffsetX = 0;
  int totalUpdate = 0, updateTotalTileRow = 0, updateTotalTileCol = 0;
  ViewTable updateTileY{}, updateTileX{}, updateDestY{}, updateDestX{};

  // --- Hit-test tables: the top-left pixel of each tile on the world plane ---
  Layer tileMapRectY{}, tileMapRectX{};

  // --- Loading and lighting ---
  bool lightCycle = false;  // sheets loading or being tinted: the world stands still
  ColorTransform myLight;
  double redMulti = 1, greenMulti = 1, blueMulti = 1;
  LoadHandle pngLoader, pngLoader2;   // the last request of each loader
  std::string pngString, pngString2;  // the sheet each loader was asked for last

  // --- Canvas and sheets ---
  std::shared_ptr<Picture> canvasBD;
  std::shared_ptr<Bitmap> canvasBitmap;
  std::shared_ptr<Picture> backgroundBD;
  Rect backgroundRect;
  Point backgroundPoint;
  std::shared_ptr<Picture> tile1BD, tile2BD;
  Rect tileRect;
  Point tilePoint;
  std::shared_ptr<Picture> wall1BD, wall2BD;
  Rect wallRect;
  Point wallPoint;
  std::shared_ptr<Picture> object1BD, object2BD, object3BD;
  Rect objectRect;
  Point objectPoint;
  std::shared_ptr<Picture> avatarBD;
  Rect avatarRect;
  Point avatarPoint;
  std::shared_ptr<Picture> myNPC1BD, myNPC2BD, myNPC3BD, myNPC4BD, myNPC5BD;
  Rect myNPCRect;
  Point myNPCPoint;
  std::shared_ptr<Picture> mapBD;  // the area-map atlas while it is being drawn
  Rect mapTileRect, mapWallRect, mapObjectRect;
  Point mapPoint;
  Rect copy960Rect, copy1024Rect, copyAvatarRect;
  Point copy960Point, copy1024Point, copyAvatarPoint;
  // Unlit copies: a change of light starts from these, so tints never add up.
  std::shared_ptr<Picture> tile1CopyBD, tile2CopyBD, wall1CopyBD, wall2CopyBD, object1CopyBD, object2CopyBD,
      object3CopyBD;
  Rect loadingRect;
  Point loadingPoint;

  // --- Scratch fields shared by the operations ---
  int tileY = 0, tileX = 0, py = 0, px = 0, beginpy = 0, beginpx = 0, beginTileY = 0, beginTileX = 0;
  int sequence = 0, counter = 0, i = 0, j = 0, k = 0, c1 = 0, dir = 0;
  int rowT = 0, columnT = 0, rowW = 0, columnW = 0, row = 0, column = 0;
  int tileMem = 0, wallMem = 0, updateMapY = 0, updateMapX = 0;

  // --- Grid (world/TileMap.cpp) ---
  void initializeTileMap();  // once, after loadBitmapAssets
  void flushTileMap();       // empties the four layers and the 25 slots
  // Counts the flushes, and keeps where the player stood before the last one,
  // so a failed area load can put them back.
  std::uint64_t flushCount = 0;
  bool flushedPlayerValid = false;
  int flushedPlayerY = 0, flushedPlayerX = 0, flushedPlayerDirection = 0;
  // Bounds every index that comes from data (maps, saves, slots) must pass.
  static bool onGrid(int y, int x) { return y >= 0 && y < TOTALTILEROW && x >= 0 && x < TOTALTILECOL; }
  static bool validSlot(int slot) { return slot >= 0 && slot < TOTALCREATURE; }
  // A layer cell by (row, column): 0 off the grid.
  static int cellAt(const Layer& layer, int y, int x) { return onGrid(y, x) ? layer[y][x] : 0; }
  // Writes a cell; off the grid it logs and writes nothing. False when refused.
  static bool setCell(Layer& layer, int y, int x, int value);
  // The first slot from `from` up whose creatureID is 0, or -1 when all are
  // taken (the caller then places nothing).
  int firstFreeSlot(int from) const;
  // The sheet cell a layer's gid shows (the renderers copy from it); `sheet`
  // is null for 0 and for an id outside the layer's range, which draws nothing.
  struct SheetCell {
    const std::shared_ptr<Picture>* sheet = nullptr;
    int row = 0, column = 0;
  };
  SheetCell floorCell(int gid) const;              // 64 x 64 cells
  SheetCell wallCell(int gid, bool indoor) const;  // 64 x 256 cells
  SheetCell objectCell(int gid) const;             // 64 x 192 cells

  // --- Canvas and sheets (world/TileMapSheets.cpp) ---
  void loadBitmapAssets();  // once, after the constructor: canvas, sheets, the people sheets asked for
  void loadPNG();           // requests "png/" + pngString + ".png" on the first loader
  // The first loader's completion for the sheet it was asked for; a null image
  // is a sheet that could not be read, which leaves a placeholder of its size.
  void onPNGDataLoad(const std::string& sheetName, std::shared_ptr<Picture> image);
  void loadAvatarBitmap();  // the player's sheet for Player.character and Player.cloth
  void loadPNG2();          // requests "png/" + pngString2 + ".png" on the tileset loader
  void onPNGDataLoad2(const std::string& sheetName, std::shared_ptr<Picture> image);

  // --- Lighting (world/TileMapLighting.cpp) ---
  // true: the tileset chain of Player.building and the hour (a chain still
  // loading is superseded); false: the re-tint, done within the call, or left
  // to the end of a chain still loading, and lightCycle stays true until then.
  void loadTilesetAssets(bool loadAsset);
  void setLight();      // the preset for the area, the hour and the rain
  void copyLighting();  // asks the live sheets for the light, clears lightCycle, redraws
  // A live sheet (tile, wall, object) or the backdrop, with the cells under
  // `area` in the light asked for last: a change of light only records it,
  // and each 64 x 64 cell is lit from its unlit copy when first read. Every
  // reader of their pixels goes through here; any other picture is returned
  // as it is.
  const Picture& litSheet(const std::shared_ptr<Picture>& live, Rect area);
  const Picture& litSheet(const std::shared_ptr<Picture>& live);  // the whole picture
  bool tilesetChainRunning() const { return chainRunning_; }

  // --- Renderers: their bodies come with the renderers ---
  void updateScreen(int myGender, int myPerformance1, bool rCreatureOK);
  void renderWallLayer(bool indoor1);
  void renderObjectLayer();
  void renderCreatureLayer(int myGenderNow, int myPerformance2);
  // One sheet cell onto the canvas: drawn at once, or kept for the replay of
  // the redraw updateScreen is recording.
  void drawSheet(const std::shared_ptr<Picture>& sheet, Rect src, Point at);
  void loadMap();
  void renderMap();
  void renderWallLayerMap();
  void renderObjectLayerMap();
  // Told after the view was redrawn at the end of a tint, and after an
  // arrived atlas was drawn, for whoever shows them.
  std::function<void()> afterViewRedraw;
  std::function<void()> afterAreaMapDrawn;

  // --- Path finder and camera (movement/PathFinder.cpp, movement/Camera.cpp) ---
  bool findPath(int sourceY, int sourceX, int targetY, int targetX);
  void alignAnchorTile(const std::string& instruction);
  void offsetWalk(int c, bool a, int performance1);
  void offsetVehicle(int c, bool a, int performance2);

  // --- Area population (simulation/Population.cpp) ---
  void putCreatureTileMap(bool myUpdateNewArea, const std::string& myAlleyString, bool didWeMoveToNewSector);
  void putVehicleOnMap();
  void adjustVehicleOnMap();
  // The taxi at the district's stand in three free slots in a row (simulation/Taxi.cpp);
  // leaves i at the head's slot + 3, or at the first free slot when none is placed.
  void addTaxi();
  // The class of the school and hour from the first free slot (simulation/Population.cpp);
  // leaves i one past the last slot it filled.
  void addTeacherStudent();
  // One placement into slot `slot`: a slot past the last or a tile off the
  // grid is dropped (false). The slot's old occupant's mark is cleared first.
  bool placeCreature(int slot, int id, int y, int x, int facing, int pose);
  // The arrival tile and facing for entering `area` from `previousArea` by
  // `token` ("entrance1".."entrance6" for district links); false: no row.
  static bool arrivalTile(int area, int previousArea, const std::string& token, int& y, int& x, int& facing);

 private:
  struct SheetStep {
    std::string name;
    std::shared_ptr<Picture>* live;
    std::shared_ptr<Picture>* copy;
    int height;  // 960 for floors and objects, 1024 for walls
  };
  void planTilesetChain();
  void storeTilesetSheet(const SheetStep& step, std::shared_ptr<Picture> image);
  void finishTilesetChain();
  void drawLoadingPicture();
  // The backdrop of the area kind and the sheets' version, in the light of the sheets.
  void lightBackdrop();

  // A live picture lit cell by cell from its unlit copy. A light is asked for
  // as a generation; a cell holds it once its stamp says that generation.
  // Asking again for what the picture already is starts none, so a change of
  // light or of area lights only the sheets it changed.
  struct LazySheet {
    std::shared_ptr<Picture>* live = nullptr;
    const std::shared_ptr<Picture>* copy = nullptr;
    bool active = false;  // a light was asked for: reads light their cells
    ColorTransform light;
    std::uint64_t copySerial = 0, copyVersion = 0;  // what the generation lights from
    std::uint64_t liveSerial = 0, liveVersion = 0;  // the live picture as the cells left it
    std::uint32_t generation = 0;
    int columns = 0, rows = 0, unlit = 0;
    std::vector<std::uint32_t> litIn;  // per cell, the generation it was lit in
  };
  static constexpr int kLazySheets = 8;  // seven sheets and the backdrop
  std::array<LazySheet, kLazySheets> lazy_{};
  LazySheet* lazyOf(const Picture* live);
  // `live` is to become `copy` in `light`; nothing is lit yet.
  void askLight(std::shared_ptr<Picture>& live, const std::shared_ptr<Picture>& copy, const ColorTransform& light);
  static void newGeneration(LazySheet& s);
  // A key that changes exactly when what reads of `live` through litSheet() may change.
  std::uint64_t litKey(const Picture& live);
  // The backdrop art the lazy backdrop lights from, when it can be used as it is.
  std::shared_ptr<Picture> backdropArt_;
  std::uint64_t backdropArtSerial_ = 0, backdropArtVersion_ = 0;
  bool backdropArtOpaque_ = false;
  // Other art is drawn whole: what it was drawn from, so an unchanged one is not drawn again.
  struct BackdropDrawn {
    std::uint64_t artSerial = 0, artVersion = 0, serial = 0, version = 0;
    ColorTransform light;
    bool operator==(const BackdropDrawn&) const = default;
  };
  BackdropDrawn backdropDrawn_;

  // Dropped with us: a load that completes after we are gone finds it expired.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  bool initialized_ = false;
  // Which cells of the two floor sheets are wholly opaque, worked out as the
  // redraw meets them and kept while the sheet's version holds: the backdrop
  // under such a cell is never seen, so it is not copied (TileMapRender.cpp).
  struct OpaqueFloorCells {
    std::uint64_t serial = 0, version = 0;
    std::array<std::int8_t, 256> known{};  // 0 not yet looked at, 1 opaque, -1 not
  };
  std::array<OpaqueFloorCells, 2> opaqueFloors_{};
  bool floorHidesBackdrop(const std::shared_ptr<Picture>* sheet, int row, int column);
  void copyBackdrop();

  // The redraw is recorded as sheet copies in order, each under its group:
  // the backdrop, a tile's floor, a tile's walls, objects and creatures, the
  // marker. A view that only scrolled keeps the last canvas, shifted, and
  // draws again only where a group changed or the shift left a gap
  // (TileMapRedraw.cpp).
  struct SheetCopy {
    const std::shared_ptr<Picture>* sheet;
    std::uint64_t serial, key;  // what the sheet holds
    Rect src;
    Point at;
    std::uint32_t group;
  };
  struct CopySpan {
    std::uint32_t first = 0, count = 0, stamp = 0;  // valid in the redraw with that stamp
  };
  static constexpr std::uint32_t kBackdropGroup = 0;
  static constexpr std::uint32_t kTileGroups = TOTALTILEROW * TOTALTILECOL;
  static constexpr std::uint32_t kMarkerGroup = 1 + 2 * kTileGroups;
  static std::uint32_t floorGroup(int y, int x) { return 1 + static_cast<std::uint32_t>(y * TOTALTILECOL + x); }
  static std::uint32_t layerGroup(int y, int x) { return 1 + kTileGroups + static_cast<std::uint32_t>(y * TOTALTILECOL + x); }
  struct LastRedraw {
    bool reusable = false;  // every canvas pixel came from the recorded copies
    std::uint64_t canvasSerial = 0, canvasVersion = 0;
    long long tileY = 0, tileX = 0, left = 0, top = 0;
  };
  bool recording_ = false;
  bool groupRepeated_ = false;
  bool canvasCovered_ = false;  // set by copyBackdrop for the redraw being recorded
  std::uint32_t redrawStamp_ = 0, lastStamp_ = 0;
  std::uint32_t group_ = kBackdropGroup;  // the group copies are recorded under
  std::vector<SheetCopy> copies_, lastCopies_;
  std::vector<CopySpan> spans_, lastSpans_;
  LastRedraw last_;
  std::vector<std::uint64_t> dirty_;  // 16 x 16 blocks of the canvas, a row of words per block row
  void beginGroup(std::uint32_t group);
  void paintRecorded();
  bool markChanges(long long dx, long long dy);
  void markDirty(long long x, long long y, long long w, long long h);
  void shiftCanvas(long long dx, long long dy);
  void replayDirty();
  std::vector<SheetStep> chain_;
  std::size_t chainStep_ = 0;
  std::uint64_t chainId_ = 0;
  bool chainRunning_ = false;
  bool retintPending_ = false;  // a re-tint asked for while the chain ran
  bool darkSheets_ = false;     // the Dark version is what the sheets hold
  bool indoorSheets_ = false;   // the sheets are a building's (wall2 in use)
  // The sheet each unlit copy holds, so a chain can take it from there
  // instead of reading and decoding the file again. Empty: nothing usable.
  std::map<const std::shared_ptr<Picture>*, std::string> copyHolds_;
  bool reuseHeldSheet();
  bool holdsSheet(std::size_t step) const;
  // The chain's files, read all at once and taken in chain order.
  struct ReadAhead {
    LoadHandle handle;
    std::shared_ptr<Picture> image;
    bool arrived = false;
    bool awaited = false;  // the chain stands at this step, waiting for it
  };
  std::vector<ReadAhead> readAhead_;
  void readAheadTilesetChain();
};

}  // namespace sv
