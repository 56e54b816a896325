#include "audit/FigureCover.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "audit/InteriorContract.h"
#include "world/SheetGeometry.h"

namespace audit {

namespace fs = std::filesystem;

namespace {

// A pixel this opaque hides what is under it.
constexpr std::uint32_t kOpaque = 128;
// How far a piece against a cut-away wall may reach over the room behind it.
constexpr int kRiseAllowed = 0;

bool opaqueAt(const sv::Picture* sheet, int x, int y) {
  if (!sheet || x < 0 || y < 0 || x >= sheet->width() || y >= sheet->height()) return false;
  return sv::alphaOf(sheet->getPixel(x, y)) >= kOpaque;
}

// A tall picture of the tile `rowsBelow` rows south of the player's, and
// where the figure's cell row 0 falls in it.
struct Over {
  const sv::Picture* sheet = nullptr;
  int x = 0, y = 0;  // the sheet cell's top-left corner
  int offset = 0;    // the cell row under the figure's row 0
  int height = 0;
};

// The figure's cell stands with its bottom tile on the player's; a cell of
// `height` lifted by `lift` on the tile `rowsBelow` rows south starts that
// many tiles lower, less its lift.
Over placed(const sv::Picture* sheet, const sv::sheets::Cell& c, int height, int lift, int rowsBelow) {
  const int figureTop = sv::TILEHEIGHT - Figure::kHeight, pictureTop = sv::TILEHEIGHT * rowsBelow - lift;
  return {sheet, sv::TILEWIDTH * c.column, height * c.row, figureTop - pictureTop, height};
}

bool wallOver(int gid, const InteriorSheets& s, int rowsBelow, Over& out) {
  const sv::sheets::Cell c = sv::sheets::wallCell(gid, true);
  if (c.sheet < 0) return false;
  out = placed(c.sheet == 0 ? s.wall1 : s.wall2, c, sv::sheets::kWallCellHeight, sv::sheets::kWallLift, rowsBelow);
  return true;
}

bool objectOver(int gid, const InteriorSheets& s, int rowsBelow, Over& out) {
  const sv::sheets::Cell c = sv::sheets::objectCell(gid);
  if (c.sheet < 0) return false;
  const sv::Picture* sheet = c.sheet == 0 ? s.object1 : c.sheet == 1 ? s.object2 : s.object3;
  out = placed(sheet, c, sv::sheets::kObjectCellHeight, sv::sheets::kObjectLift, rowsBelow);
  return true;
}

bool closedDoor(int wall) { return isInteriorDoor(wall) && !indoorFree(1, wall, 0); }

}  // namespace

Figure figureOf(const std::vector<const sv::Picture*>& avatarSheets) {
  Figure f;
  for (const sv::Picture* sheet : avatarSheets)
    for (int facing = 0; facing < 4; ++facing)
      for (int frame = 0; frame < 4; ++frame)
        for (int y = 0; y < Figure::kHeight; ++y)
          for (int x = 0; x < Figure::kWidth; ++x)
            if (opaqueAt(sheet, frame * Figure::kWidth + x, facing * Figure::kHeight + y)) f.opaque[y][x] = true;
  for (int y = 0; y < Figure::kHeight; ++y)
    for (int x = 0; x < Figure::kWidth; ++x)
      if (f.opaque[y][x]) {
        ++f.pixels;
        f.top = std::min(f.top, y);
        f.bottom = std::max(f.bottom, y + 1);
      }
  const int middle = (f.top + f.bottom) / 2;
  for (int y = middle; y < f.bottom; ++y)
    for (int x = 0; x < Figure::kWidth; ++x) f.lowerHalf += f.opaque[y][x];
  return f;
}

int coveredPixels(const sv::TmxMap& map, const InteriorSheets& sheets, const Figure& figure, int y, int x) {
  // Walls rise three rows over the rows north of them, objects two; a door the
  // player may open shows either way.
  std::vector<Over> over;
  constexpr int kWallRows = sv::sheets::kWallLift / sv::TILEHEIGHT;
  constexpr int kObjectRows = sv::sheets::kObjectLift / sv::TILEHEIGHT;
  for (int d = 1; d <= kWallRows && y + d < sv::TOTALTILEROW; ++d) {
    Over o;
    const int wall = map.layers[1][y + d][x];
    if (wallOver(wall, sheets, d, o)) over.push_back(o);
    if (closedDoor(wall) && wallOver(wall + 12, sheets, d, o)) over.push_back(o);
    if (d <= kObjectRows && objectOver(map.layers[2][y + d][x], sheets, d, o)) over.push_back(o);
  }
  int covered = 0;
  for (int fy = figure.top; fy < figure.bottom; ++fy)
    for (int fx = 0; fx < Figure::kWidth; ++fx) {
      if (!figure.opaque[fy][fx]) continue;
      for (const Over& o : over) {
        const int cy = o.offset + fy;
        if (cy >= 0 && cy < o.height && opaqueAt(o.sheet, o.x + fx, o.y + cy)) {
          ++covered;
          break;
        }
      }
    }
  return covered;
}

int risesBehindCutWall(const sv::TmxMap& map, const InteriorSheets& sheets, int y, int x) {
  if (y < 2 || y >= sv::TOTALTILEROW || x < 0 || x >= sv::TOTALTILECOL) return 0;
  // A room behind: floor two rows north, with no wall of its own.
  if (map.layers[0][y - 2][x] == 0 || map.layers[1][y - 2][x] != 0) return 0;
  Over wall, piece;
  if (!wallOver(map.layers[1][y - 1][x], sheets, 1, wall) || !objectOver(map.layers[2][y][x], sheets, 2, piece))
    return 0;
  // Both placed as over a figure standing two rows north: the figure's lower
  // tile is that room's tile, cell rows [kTile, 2 kTile) of the figure's cell.
  const auto paints = [](const Over& o, int fy, int fx) {
    const int cy = o.offset + fy;
    return cy >= 0 && cy < o.height && opaqueAt(o.sheet, o.x + fx, o.y + cy);
  };
  constexpr int kTile = sv::TILEHEIGHT, kRoomTile = Figure::kHeight - kTile;
  for (int fy = kRoomTile; fy < Figure::kHeight; ++fy)
    for (int fx = 0; fx < Figure::kWidth; ++fx)
      if (paints(wall, fy, fx)) return 0;  // a wall standing up there: no cut, the room is behind it anyway
  int rising = 0;
  for (int fy = kRoomTile; fy < Figure::kHeight; ++fy) {
    bool row = false;
    for (int fx = 0; fx < Figure::kWidth && !row; ++fx) row = paints(piece, fy, fx);
    if (row && rising == 0) rising = Figure::kHeight - fy;
  }
  return rising;
}

std::string hiddenFigure(const Figure& figure, int covered) {
  if (covered >= figure.pixels) return "wholly hidden";
  if (covered > figure.lowerHalf)
    return std::to_string(covered * 100 / figure.pixels) + "% hidden, more than its lower half";
  return {};
}

std::vector<std::string> checkFigureCover(const fs::path& assets, const AreaTable& areas, int& cellsChecked,
                                          const std::vector<Furnishing>& furnishings) {
  std::vector<std::string> problems;
  cellsChecked = 0;
  std::map<std::string, sv::Picture> pictures;  // by path, read once
  const auto picture = [&](const fs::path& path) -> const sv::Picture* {
    auto it = pictures.find(path.string());
    if (it == pictures.end()) {
      sv::Picture p(1, 1);
      std::error_code ec;
      if (!fs::is_regular_file(path, ec) || !sv::Picture::readPng(path.string(), p)) return nullptr;
      it = pictures.emplace(path.string(), std::move(p)).first;
    }
    return &it->second;
  };

  std::vector<const sv::Picture*> avatars;
  for (const char* body : {"M1", "M2", "M3", "F1", "F2", "F3"})
    for (const char outfit : {'D', 'F', 'L', 'O'})
      if (const sv::Picture* p = picture(assets / "png" / (std::string("Avatar") + body + outfit + ".png")))
        avatars.push_back(p);
  if (avatars.empty()) return {"figure cover: no player sheet png/Avatar*.png to measure the player by"};
  const Figure figure = figureOf(avatars);

  for (const AreaMap& area : areas) {
    if (!area.interior) continue;
    for (const std::string& file : area.files) {
      sv::TmxMap map;
      std::string error;
      const fs::path path = assets / "tmx" / file;
      std::error_code ec;
      // A file that is missing or broken is reported by the map checks.
      if (!fs::is_regular_file(path, ec) || !sv::readTmxFile(path.string(), map, error)) continue;
      InteriorSheets sheets;
      for (const sv::TmxTileset& set : map.tilesets) {
        const sv::Picture* p = set.image.empty() ? nullptr : picture(path.parent_path() / set.image);
        if (set.firstGid == sv::sheets::kWallFirst) sheets.wall1 = p;
        if (set.firstGid == sv::sheets::kWall2First) sheets.wall2 = p;
        if (set.firstGid == sv::sheets::kObjectFirst) sheets.object1 = p;
        if (set.firstGid == sv::sheets::kObject2First) sheets.object2 = p;
        if (set.firstGid == sv::sheets::kObject3First) sheets.object3 = p;
      }
      const std::string version = file.substr(0, file.size() - 4);
      // The map as it is, then with each furnishing the game may write into it:
      // there only the tiles it changes and the rows north of them.
      const auto check = [&](const sv::TmxMap& m, const Furnishing* with) {
        for (int y = 0; y < sv::TOTALTILEROW; ++y)
          for (int x = 0; x < sv::TOTALTILECOL; ++x) {
            if (!indoorFree(m.layers[0][y][x], m.layers[1][y][x], m.layers[2][y][x])) continue;
            if (with && std::none_of(with->cells.begin(), with->cells.end(),
                                     [&](const FurnishedCell& c) { return c.x == x && c.y >= y && c.y <= y + 2; }))
              continue;
            ++cellsChecked;
            const std::string why = hiddenFigure(figure, coveredPixels(m, sheets, figure, y, x));
            if (!why.empty())
              problems.push_back("figure cover " + version + " " + std::to_string(y) + "," + std::to_string(x) +
                                 (with ? " with " + with->what : std::string()) + ": a player standing here is " + why +
                                 " by what stands south of it");
          }
        // A piece against a wall cut away for the room north of it stays below
        // that room's floor line.
        for (int y = 2; y < sv::TOTALTILEROW; ++y)
          for (int x = 0; x < sv::TOTALTILECOL; ++x) {
            if (with && std::none_of(with->cells.begin(), with->cells.end(),
                                     [&](const FurnishedCell& c) { return c.x == x && c.y == y; }))
              continue;
            const int rising = risesBehindCutWall(m, sheets, y, x);
            if (rising > kRiseAllowed)
              problems.push_back("tall piece " + version + " " + std::to_string(y) + "," + std::to_string(x) +
                                 (with ? " with " + with->what : std::string()) + ": object " +
                                 std::to_string(m.layers[2][y][x]) + " rises " + std::to_string(rising) +
                                 " px over the room behind the cut-away wall north of it");
          }
      };
      check(map, nullptr);
      for (const Furnishing& f : furnishings) {
        if (f.map != area.name) continue;
        sv::TmxMap furnished = map;
        for (const FurnishedCell& c : f.cells)
          if (c.y >= 0 && c.y < sv::TOTALTILEROW && c.x >= 0 && c.x < sv::TOTALTILECOL)
            furnished.layers[2][c.y][c.x] = c.object;
        check(furnished, &f);
      }
    }
  }
  return problems;
}

}  // namespace audit
