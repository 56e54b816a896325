/*
 * Turns a parsed blueprint into TMX text. tilesetsFor lays the area's sheets over the fixed id
 * blocks, and writeTmx lists those tilesets and then the three layers as CSV. outputsOf gives each
 * file name with the dark flag that the caller passes on to writeTmx. Nothing here touches the
 * disk or checks the blueprint, which must already be filled in.
 */
#include "maptools/TmxWriter.h"

#include <map>
#include <sstream>

namespace maptools {

namespace {

// Sheets with one picture by day and by night.
bool hasVersions(const std::string& sheet) { return sheet != "TTileOut2" && sheet != "TTileIn2"; }

// The two sheets without versions keep their plain name, so the Day and Dark maps share the same
// image.
std::string fileOf(const std::string& sheet, bool dark) {
  return hasVersions(sheet) ? sheet + (dark ? "Dark" : "Day") : sheet;
}

}  // namespace

// The blocks must stay in this order and without gaps: each first id plus its tile count is the
// next first id, as 1 + 240 = 241 and 865 + 64 = 929.
std::vector<TilesetRef> tilesetsFor(const Blueprint& bp, bool dark) {
  const bool out = bp.family == Family::District;
  std::vector<TilesetRef> sets;
  auto floor = [&](int first, const std::string& sheet) {
    sets.push_back({first, fileOf(sheet, dark), 64, 64, 240, 16, 1024, 960});
  };
  auto wall = [&](int first, const std::string& sheet) {
    sets.push_back({first, fileOf(sheet, dark), 64, 256, 64, 16, 1024, 1024});
  };
  auto object = [&](int first, const std::string& sheet) {
    sets.push_back({first, fileOf(sheet, dark), 64, 192, 80, 16, 1024, 960});
  };
  floor(1, out ? "TTileOut1" : "TTileIn1");
  floor(241, out ? "TTileOut2" : "TTileIn2");
  // Seven wall sets: outdoors all on the district's building sheet; indoors
  // set 1 on the common wall sheet and sets 2-7 on the group's.
  for (int set = 0; set < 7; ++set)
    wall(481 + 64 * set, out ? bp.wallSheet : (set == 0 ? std::string("TWall1") : bp.wallSheet));
  object(929, out ? "TOut1" : "TIn1");
  object(1009, out ? "TOut2" : "TIn2");
  object(1089, bp.objectSheet);
  object(1169, bp.objectSheet);
  return sets;
}

std::vector<std::pair<std::string, bool>> outputsOf(const Blueprint& bp) {
  // A single-version map is always written with the dark sheets.
  if (bp.oneVersion) return {{bp.name + ".tmx", true}};
  return {{bp.name + "Day.tmx", false}, {bp.name + "Dark.tmx", true}};
}

std::string writeTmx(const Blueprint& bp, bool dark) {
  std::ostringstream o;
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << kColumns
    << "\" height=\"" << kRows << "\" tilewidth=\"64\" tileheight=\"64\" infinite=\"0\" nextlayerid=\"4\""
    << " nextobjectid=\"1\">\n";
  std::map<std::string, int> uses;  // a sheet shared by several id blocks gets a numbered name
  for (const auto& t : tilesetsFor(bp, dark)) {
    // Counts from 1, and only repeats get a number: "TBuild6Day", then "TBuild6Day 2".
    const int n = ++uses[t.image];
    o << " <tileset firstgid=\"" << t.firstGid << "\" name=\"" << t.image << (n > 1 ? " " + std::to_string(n) : "") << "\" tilewidth=\"" << t.tileWidth
      << "\" tileheight=\"" << t.tileHeight << "\" tilecount=\"" << t.tileCount << "\" columns=\"" << t.columns
      << "\">\n"
      << "  <image source=\"../png/" << t.image << ".png\" width=\"" << t.imageWidth << "\" height=\""
      << t.imageHeight << "\"/>\n"
      << " </tileset>\n";
  }
  static const char* names[] = {"Floor", "Walls", "Objects"};
  for (int li = 0; li < 3; ++li) {
    o << " <layer id=\"" << li + 1 << "\" name=\"" << names[li] << "\" width=\"" << kColumns << "\" height=\""
      << kRows << "\">\n  <data encoding=\"csv\">\n";
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) {
        o << bp.layers[li][r][c];
        // A comma follows each cell, also at row ends, except the very last of the layer.
        if (c + 1 < kColumns || r + 1 < kRows) o << ',';
      }
      o << '\n';
    }
    o << "</data>\n </layer>\n";
  }
  o << "</map>\n";
  return o.str();
}

}  // namespace maptools
