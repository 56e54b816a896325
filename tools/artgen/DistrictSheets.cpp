/*
 * Turns catalogue tiles into finished sheet pictures and registers a drawing callback for each
 * sheet name. A full name is split into a base and a night flag, the base is looked up in one
 * static list, and that entry's kind decides the picture height, the catalogue layer and the
 * painter. Day and night pictures come from the same paint pass, which fills a day and a lit layer
 * together. Callbacks run later against one shared catalogue, loaded once at registration.
 */
#include "artgen/DistrictSheets.h"

#include <algorithm>
#include <map>

#include "artgen/DistrictPaint.h"
#include "artgen/Sheets.h"
#include "platform/core/Log.h"

namespace district {

namespace {

using maptools::Family;
using maptools::Layer;

enum class Kind { Floor, Front, Object };

// The kind selects both the painter and the catalogue layer a tile must be on. With twoVersions
// set, a sheet is known only by its Day and Dark names, never by the bare base.
struct SheetInfo {
  std::string base;
  Kind kind;
  bool twoVersions;
};

// Built on the first call and constant afterwards, so the pointers infoOf hands out stay valid.
// The order here is also the order of sheetNames.
const std::vector<SheetInfo>& sheetInfos() {
  static const std::vector<SheetInfo> all = [] {
    std::vector<SheetInfo> v = {{"TTileOut1", Kind::Floor, true}, {"TTileOut2", Kind::Floor, false}};
    for (int n = 1; n <= 7; ++n) v.push_back({"TBuild" + std::to_string(n), Kind::Front, true});
    for (int n = 1; n <= 4; ++n) v.push_back({"TOut" + std::to_string(n), Kind::Object, true});
    return v;
  }();
  return all;
}

const SheetInfo* infoOf(const std::string& base) {
  for (const SheetInfo& s : sheetInfos())
    if (s.base == base) return &s;
  return nullptr;
}

// Splits "TBuild3Dark" into "TBuild3" and night = true.
std::string baseOf(const std::string& name, bool& night) {
  night = false;
  if (name.ends_with("Dark")) {
    night = true;
    return name.substr(0, name.size() - 4);
  }
  if (name.ends_with("Day")) return name.substr(0, name.size() - 3);
  return name;
}

bool onSheet(const maptools::Tile& t, const std::string& base) {
  const auto sheets = maptools::sheetsOfSlot(t.cell.sheet);
  return std::find(sheets.begin(), sheets.end(), base) != sheets.end();
}

Sheet paint(const SheetInfo& info, const maptools::Catalogue& catalogue) {
  const int height = info.kind == Kind::Front ? 1024 : 960;
  Sheet sheet(1024, height);
  const auto tiles = tilesOn(info.base, catalogue);
  if (info.kind == Kind::Floor) {
    // Every floor cell gets ground, so a stray id never shows a hole.
    const int first = info.base == "TTileOut1" ? 1 : 241;
    // Indexed by gid because the loop below walks cells, not tiles. If two tiles share a gid, the
    // later one wins.
    std::map<int, const maptools::Tile*> byGid;
    for (const auto* t : tiles) byGid[t->gid] = t;
    // Floor cells are placed by gid, 16 to a row: on TTileOut1, gid 18 gives o = 17, so column 1,
    // row 1, at pixel (64, 64).
    for (int o = 0; o < 240; ++o) {
      Brush b(sheet, (o % 16) * 64, (o / 16) * 64, 64, 64);
      const auto it = byGid.find(first + o);
      if (it != byGid.end()) paintFloor(b, it->second->name, it->first);
      else paintPlainGround(b, first + o);
    }
    return sheet;
  }
  for (const auto* t : tiles) {
    const int w = t->cell.cellWidth, h = t->cell.cellHeight;
    const int x = t->cell.column * w, y = t->cell.row * h;
    Brush b(sheet, x, y, w, h);
    if (info.kind == Kind::Front) {
      paintFront(b, info.base, t->name, t->gid);
      continue;
    }
    int part = 0, parts = 1;
    std::string whole;
    if (!multiCellObject(t->name, part, parts, whole)) {
      paintObject(b, info.base, t->name, t->gid);
      continue;
    }
    // Draw the whole thing once, then take this tile's slice of it.
    Sheet scratch(w * parts, h);
    // The scratch starts at its own origin, so the painter can cross cell borders that a brush on
    // the sheet would clip.
    Brush wide(scratch, 0, 0, w * parts, h);
    paintWideObject(wide, info.base, whole, t->gid);
    for (int yy = 0; yy < h; ++yy)
      for (int xx = 0; xx < w; ++xx) {
        // Both layers are cut at the same offset, or the night light would drift from the picture.
        // With 64-pixel cells, part 1 copies scratch columns 64 to 127.
        sheet.day.setPixel(x + xx, y + yy, scratch.day.getPixel(part * w + xx, yy));
        sheet.lit.setPixel(x + xx, y + yy, scratch.lit.getPixel(part * w + xx, yy));
      }
    // Outlined after the cut, so the brush sees just this cell's pixels.
    b.outline();
  }
  return sheet;
}

}  // namespace

std::vector<std::string> sheetNames() {
  std::vector<std::string> names;
  for (const SheetInfo& s : sheetInfos()) {
    if (s.twoVersions) {
      names.push_back(s.base + "Day");
      names.push_back(s.base + "Dark");
    } else {
      names.push_back(s.base);
    }
  }
  return names;
}

std::vector<const maptools::Tile*> tilesOn(const std::string& sheetBase, const maptools::Catalogue& catalogue) {
  const SheetInfo* info = infoOf(sheetBase);
  std::vector<const maptools::Tile*> out;
  // An unknown base gives an empty list, not an error.
  if (!info) return out;
  for (const auto* t : catalogue.tiles(Family::District)) {
    const bool layerFits = (info->kind == Kind::Floor && t->layer == Layer::Floor) ||
                           (info->kind == Kind::Front && t->layer == Layer::Wall) ||
                           (info->kind == Kind::Object && t->layer == Layer::Object);
    if (layerFits && onSheet(*t, sheetBase)) out.push_back(t);
  }
  return out;
}

sv::Picture drawSheet(const std::string& name, const maptools::Catalogue& catalogue) {
  bool night = false;
  const std::string base = baseOf(name, night);
  const SheetInfo* info = infoOf(base);
  // Rejects a suffix that does not fit the sheet as well as an unknown base: TBuild3 fails for
  // lacking Day or Dark, and TTileOut2Dark for having one.
  if (!info || (info->twoVersions == (base == name))) {
    sv::log::line("artgen: '" + name + "' is not a district sheet");
    return {};
  }
  const Sheet sheet = paint(*info, catalogue);
  if (night) return nightOf(sheet);
  return sheet.day;
}

}  // namespace district

void addDistrictSheets(SheetTable& table) {
  // One catalogue for every sheet; a catalogue that cannot be read leaves the
  // sheets with plain ground and empty cells, and says so once.
  static maptools::Catalogue catalogue;
  // The static initialiser makes the load and its error lines happen once, however often this
  // function is called. The catalogue itself is static because the callbacks use it after this
  // function has returned.
  static const bool loaded = [] {
    const bool ok = catalogue.load(SOLVANE_CATALOGUE);
    for (const auto& e : catalogue.errors()) sv::log::line("artgen: " + e);
    return ok;
  }();
  (void)loaded;
  for (const std::string& name : district::sheetNames())
    table[name] = [name] { return district::drawSheet(name, catalogue); };
}
