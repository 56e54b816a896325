// content_audit --src SRC --assets ASSETS
// Prints what the code asks for against what the built assets hold; exits 1
// when anything the code can reach is missing or out of order, 2 on bad use.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "audit/Audit.h"
#include "audit/DialogCheck.h"
#include "audit/FigureCover.h"
#include "audit/OfferCheck.h"
#include "engine/AreaNames.h"
#include "engine/SVGainwright.h"
#include "home/HomeLayout.h"
#include "platform/core/Log.h"
#include "simulation/PeopleTables.h"

namespace {

// The game's own area table: every file it requests for some area at some
// hour, grouped by map ("BMetro6Day.tmx" and "BMetro6Dark.tmx" are BMetro6).
audit::AreaTable areaTable() {
  audit::AreaTable table;
  std::vector<int> codes;
  for (int code = sv::SVSTAR; code <= sv::SVPORT; ++code) codes.push_back(code);
  for (int code = sv::BBEACHRESORT; code <= sv::BBAKERY; ++code) codes.push_back(code);
  for (int code : codes)
    for (int hour = 0; hour < 24; ++hour) {
      const std::string path = sv::SVGainwright::mapFile(code, hour);
      if (path.empty()) continue;
      const std::string file = path.substr(path.find('/') + 1);
      std::string name = file.substr(0, file.size() - 4);
      for (const char* version : {"Day", "Dark"})
        if (name.size() > std::strlen(version) && name.ends_with(version))
          name.resize(name.size() - std::strlen(version));
      auto map = std::find_if(table.begin(), table.end(), [&](const audit::AreaMap& m) { return m.name == name; });
      if (map == table.end()) map = table.insert(table.end(), audit::AreaMap{name, {}, {}, code >= sv::BBEACHRESORT});
      if (std::find(map->files.begin(), map->files.end(), file) == map->files.end()) map->files.push_back(file);
      const std::string area = sv::areaConstantName(code);
      if (std::find(map->areas.begin(), map->areas.end(), area) == map->areas.end()) map->areas.push_back(area);
    }
  return table;
}

// Every furniture variant the homes may show, each laid alone over its home's map.
std::vector<audit::Furnishing> homeFurniture(const audit::AreaTable& areas) {
  std::vector<audit::Furnishing> out;
  for (int building : {sv::BFLATOLDA, sv::BAPARTMENT, sv::BCONDOMINIUM, sv::BTOWNHOUSEA}) {
    const std::string area = sv::areaConstantName(building);
    const auto map = std::find_if(areas.begin(), areas.end(), [&](const audit::AreaMap& m) {
      return std::find(m.areas.begin(), m.areas.end(), area) != m.areas.end();
    });
    if (map == areas.end()) continue;
    const int home = sv::home::homeIndex(building);
    for (int c = 0; c < sv::home::kCategories; ++c) {
      const auto& category = sv::home::furnitureCategories()[static_cast<std::size_t>(c)];
      for (int v = 0; v <= category.variants; ++v) {
        audit::Furnishing f{map->name, std::string(category.name) + " " + std::to_string(v), {}};
        const auto cells = sv::home::categoryCells(c, home);
        const auto ids = sv::home::variantIds(c, v);
        for (std::size_t n = 0; n < cells.size(); ++n)
          f.cells.push_back({cells[n].first, cells[n].second, n < ids.size() ? ids[n] : 0});
        out.push_back(std::move(f));
      }
    }
  }
  return out;
}

// The objects the people tables write into an interior as the story goes on
// (Sarah's kitchen), each row's edits laid over its map together.
std::vector<audit::Furnishing> storyEdits(const audit::AreaTable& areas) {
  std::vector<audit::Furnishing> out;
  for (int code = sv::BBEACHRESORT; code <= sv::BBAKERY; ++code) {
    const sv::people::Table* table = sv::people::peopleTable(code);
    if (!table) continue;
    const std::string area = sv::areaConstantName(code);
    const auto map = std::find_if(areas.begin(), areas.end(), [&](const audit::AreaMap& m) {
      return std::find(m.areas.begin(), m.areas.end(), area) != m.areas.end();
    });
    if (map == areas.end()) continue;
    for (std::size_t n = 0; n < table->size(); ++n) {
      audit::Furnishing f{map->name, "the tile edits of " + area + " row " + std::to_string(n + 1), {}};
      for (const sv::people::Edit& e : (*table)[n].edits)
        if (e.layer == 3) f.cells.push_back({e.y, e.x, e.gid});
      if (!f.cells.empty()) out.push_back(std::move(f));
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string src, assets, pending;
  bool bad = argc % 2 == 0;
  for (int a = 1; a + 1 < argc; a += 2) {
    if (std::strcmp(argv[a], "--src") == 0)
      src = argv[a + 1];
    else if (std::strcmp(argv[a], "--assets") == 0)
      assets = argv[a + 1];
    else if (std::strcmp(argv[a], "--pending") == 0)
      pending = argv[a + 1];
    else
      bad = true;
  }
  if (src.empty() || assets.empty() || bad) {
    std::fprintf(stderr, "usage: content_audit --src SRC --assets ASSETS [--pending FILE]\n");
    return 2;
  }
  std::error_code ec;
  for (const std::string& dir : {src, assets}) {
    if (!std::filesystem::is_directory(dir, ec)) {
      std::fprintf(stderr, "content_audit: %s is not a folder (build the assets target first)\n", dir.c_str());
      return 2;
    }
  }
  // Every problem is in the report with its reason; the readers' own log
  // lines would only repeat it.
  sv::log::setQuiet(true);
  const audit::AreaTable areas = areaTable();
  audit::Report report = audit::check(audit::scanTree(src), assets, areas);
  // What the finders offer, and where the talks open, against where the maps place it.
  int offerFiles = 0;
  for (std::string& problem : audit::checkOffers(assets, areas, audit::finderOffers(), offerFiles))
    report.problems.push_back(std::move(problem));
  for (std::string& problem : audit::checkStreetSpots(assets, areas)) report.problems.push_back(std::move(problem));
  // The player in sight on every free tile indoors, over the built pictures,
  // with the homes' furniture and the story's tile edits; and no piece rising
  // over the room behind a cut-away wall.
  int figureCells = 0;
  std::vector<audit::Furnishing> laidOver = homeFurniture(areas);
  for (audit::Furnishing& f : storyEdits(areas)) laidOver.push_back(std::move(f));
  for (std::string& problem : audit::checkFigureCover(assets, areas, figureCells, laidOver))
    report.problems.push_back(std::move(problem));
  // The conversations' files against the rules the conversation screen relies on.
  for (std::string& problem : audit::checkDialogs(assets)) report.problems.push_back(std::move(problem));
  if (!pending.empty()) audit::applyPending(report, audit::readPending(pending));
  std::fputs(audit::format(report).c_str(), stdout);
  std::fputs(audit::dialogStats(assets).c_str(), stdout);
  std::printf("  finder offers: %zu checked, found where a player reaches them in %d map files\n",
              audit::finderOffers().size(), offerFiles);
  std::printf("  figure cover: %d free interior tiles checked\n", figureCells);
  return report.failed() ? 1 : 0;
}
