#include "artgen/AtlasSheets.h"

#include <map>

#include "artgen/BuildingSheets.h"
#include "artgen/DistrictSheets.h"
#include "artgen/Sheets.h"
#include "platform/core/Log.h"

namespace atlas {

namespace {

constexpr int kTile = 64;
constexpr int kSmall = kTile / kScale;  // 16
constexpr int kBlockW = 1024 / kScale;  // one shrunk sheet is 256 wide
constexpr int kWallTop = 256, kObjectTop = 768;

struct Parsed {
  bool indoor = false;
  bool dark = false;
  bool ok = false;
};

Parsed parse(const std::string& name) {
  for (const char* place : {"MapOut", "MapIn"})
    for (const char* light : {"Day", "Dark"})
      if (name == std::string(place) + light)
        return {std::string(place) == "MapIn", std::string(light) == "Dark", true};
  return {};
}

bool isDistrictSheet(const std::string& sheet) {
  return sheet.starts_with("TTileOut") || sheet.starts_with("TBuild") || sheet.starts_with("TOut");
}

}  // namespace

std::vector<std::string> sheetNames() { return {"MapOutDay", "MapOutDark", "MapInDay", "MapInDark"}; }

sv::Rect cellOf(int gid) {
  if (gid >= 1 && gid <= 480) {
    const int o = gid <= 240 ? gid - 1 : gid - 241;
    const int left = gid <= 240 ? 0 : kBlockW;
    return {left + kSmall * (o % 16), kSmall * (o / 16), kSmall, kSmall};
  }
  if (gid >= 481 && gid <= 928) {
    const int set = (gid - 481) / 64, w = (gid - 481) % 64;
    return {kBlockW * (set % 4) + kSmall * (w % 16), kWallTop + kBlockW * (set / 4) + 4 * kSmall * (w / 16), kSmall,
            4 * kSmall};
  }
  if (gid >= 929 && gid <= 1248) {
    const int set = (gid - 929) / 80, w = (gid - 929) % 80;
    return {kBlockW * set + kSmall * (w % 16), kObjectTop + 3 * kSmall * (w / 16), kSmall, 3 * kSmall};
  }
  return {};
}

std::vector<Block> blocksOf(const std::string& atlasName) {
  const Parsed p = parse(atlasName);
  if (!p.ok) return {};
  const std::string v = p.dark ? "Dark" : "Day";
  const sv::Rect floorRegion{0, 0, 1024, 960}, wallRegion{0, 0, 1024, 1024}, objectRegion{0, 0, 1024, 960};
  std::vector<Block> blocks;
  // Floor sheet 2 has one version for day and night.
  blocks.push_back({(p.indoor ? "TTileIn1" : "TTileOut1") + v, floorRegion, {0, 0}});
  blocks.push_back({p.indoor ? "TTileIn2" : "TTileOut2", floorRegion, {kBlockW, 0}});
  // The world shows every wall set from the one wall sheet the area loaded;
  // an atlas shared by all areas gives each set its own sheet instead: set n
  // is TBuildn outdoors (each district's doors sit in the set of its building
  // sheet) and TWalln indoors (set 1 the common wall sheet, sets 2-7 the
  // building groups' sheets).
  for (int s = 0; s < 7; ++s) {
    const std::string sheet = (p.indoor ? "TWall" : "TBuild") + std::to_string(s + 1) + v;
    blocks.push_back({sheet, wallRegion, {kBlockW * (s % 4), kWallTop + kBlockW * (s / 4)}});
  }
  // Object sets 3 and 4 share the world's third sheet; here set 3 takes
  // TOut3/TIn3 and set 4 TOut4/TIn4, where the ids of those sheets lie.
  for (int s = 0; s < 4; ++s) {
    const std::string sheet = (p.indoor ? "TIn" : "TOut") + std::to_string(s + 1) + v;
    blocks.push_back({sheet, objectRegion, {kBlockW * s, kObjectTop}});
  }
  return blocks;
}

sv::Picture shrink(const sv::Picture& src, sv::Rect region, int factor) {
  if (factor < 1 || region.empty()) return {};
  const int w = region.w / factor, h = region.h / factor;
  sv::Picture out(w, h, true, 0);
  const std::uint32_t n = static_cast<std::uint32_t>(factor * factor);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t a = 0, r = 0, g = 0, b = 0;
      for (int j = 0; j < factor; ++j)
        for (int i = 0; i < factor; ++i) {
          const std::uint32_t c = src.getPixel(region.x + x * factor + i, region.y + y * factor + j);
          const std::uint32_t ca = sv::alphaOf(c);
          a += ca;
          r += ca * sv::redOf(c);
          g += ca * sv::greenOf(c);
          b += ca * sv::blueOf(c);
        }
      if (a == 0) continue;
      // Rounded to the nearest in integers, so the bytes never depend on the machine.
      out.setPixel(x, y, sv::argb((a + n / 2) / n, (r + a / 2) / a, (g + a / 2) / a, (b + a / 2) / a));
    }
  }
  return out;
}

sv::Picture assemble(const std::string& atlasName, const SheetSource& draw) {
  const auto blocks = blocksOf(atlasName);
  if (blocks.empty()) {
    sv::log::line("artgen: '" + atlasName + "' is not an area-map atlas");
    return {};
  }
  sv::Picture out(kSide, kSide, true, 0);
  for (const Block& block : blocks) {
    const sv::Picture sheet = draw(block.sheet);
    if (sheet.width() < block.region.w || sheet.height() < block.region.h)
      sv::log::line("artgen: " + atlasName + ": sheet " + block.sheet + " is " + std::to_string(sheet.width()) + " x " +
                    std::to_string(sheet.height()) + ", smaller than the region the world copies");
    const sv::Picture small = shrink(sheet, block.region, kScale);
    out.copyPixels(small, small.bounds(), block.at);
  }
  return out;
}

sv::Picture drawSheet(const std::string& name, const maptools::Catalogue& catalogue) {
  sv::Picture out = assemble(name, [&catalogue](const std::string& sheet) {
    return isDistrictSheet(sheet) ? district::drawSheet(sheet, catalogue) : indoor::drawSheet(sheet);
  });
  const Parsed p = parse(name);
  if (!p.ok || !p.indoor) return out;
  // An indoor id pinned to another group's sheet than the one its set's block
  // shows (a set-4 wall of the clubs' TWall2) takes its own cell from its sheet.
  std::map<std::string, sv::Picture> sheets;
  for (const maptools::Tile* t : catalogue.tiles(maptools::Family::Building)) {
    if (!t->pinned || t->layer == maptools::Layer::Floor) continue;
    const bool wall = t->layer == maptools::Layer::Wall;
    const int set = wall ? (t->gid - 481) / 64 : (t->gid - 929) / 80;
    if (t->cell.sheet == (wall ? "TWall" : "TIn") + std::to_string(set + 1)) continue;
    const std::string sheet = t->cell.sheet + (p.dark ? "Dark" : "Day");
    auto it = sheets.find(sheet);
    if (it == sheets.end()) it = sheets.emplace(sheet, indoor::drawSheet(sheet)).first;
    const sv::Rect world{t->cell.column * t->cell.cellWidth, t->cell.row * t->cell.cellHeight, t->cell.cellWidth,
                         t->cell.cellHeight};
    const sv::Picture small = shrink(it->second, world, kScale);
    const sv::Rect cell = cellOf(t->gid);
    out.copyPixels(small, small.bounds(), {cell.x, cell.y});
  }
  return out;
}

}  // namespace atlas

void addAtlasSheets(SheetTable& table) {
  // Its own catalogue, as the district family reads one for its sheets.
  static maptools::Catalogue catalogue;
  static const bool loaded = [] {
    const bool ok = catalogue.load(SOLVANE_CATALOGUE);
    for (const auto& e : catalogue.errors()) sv::log::line("artgen: " + e);
    return ok;
  }();
  (void)loaded;
  for (const std::string& name : atlas::sheetNames())
    table[name] = [name] { return atlas::drawSheet(name, catalogue); };
}
