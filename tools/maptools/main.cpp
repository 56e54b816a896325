// The map compiler: mapc CATALOGUE OUTDIR BLUEPRINT...
// Checks every blueprint against the tile catalogue and writes its TMX files
// (NameDay.tmx and NameDark.tmx) into OUTDIR. Any error stops it before a
// single file is written, so a bad blueprint never leaves half a map set.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "maptools/Blueprint.h"
#include "maptools/Catalogue.h"
#include "maptools/TmxWriter.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: mapc CATALOGUE OUTDIR BLUEPRINT...\n");
    return 2;
  }
  maptools::Catalogue catalogue;
  if (!catalogue.load(argv[1])) {
    for (const auto& e : catalogue.errors()) std::fprintf(stderr, "%s\n", e.c_str());
    return 1;
  }
  std::vector<maptools::Blueprint> maps;
  std::vector<std::string> errors;
  for (int a = 3; a < argc; ++a) {
    const fs::path path = argv[a];
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      errors.push_back(path.string() + ":1:1: cannot be read");
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    maptools::Blueprint bp;
    if (maptools::parseBlueprint(text.str(), path.string(), path.stem().string(), catalogue, bp, errors))
      maps.push_back(std::move(bp));
  }
  if (!errors.empty()) {
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    return 1;
  }
  std::error_code ec;
  fs::create_directories(argv[2], ec);
  for (const auto& bp : maps) {
    for (const auto& [file, dark] : maptools::outputsOf(bp)) {
      const fs::path target = fs::path(argv[2]) / file;
      const fs::path temp = fs::path(target).concat(".tmp");
      {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << maptools::writeTmx(bp, dark);
        if (!out.flush()) {
          std::fprintf(stderr, "%s: cannot be written\n", temp.string().c_str());
          return 1;
        }
      }
      fs::rename(temp, target, ec);
      if (ec) {
        std::fprintf(stderr, "%s: cannot be written: %s\n", target.string().c_str(), ec.message().c_str());
        return 1;
      }
    }
  }
  std::printf("mapc: %zu map(s) written to %s\n", maps.size(), argv[2]);
  return 0;
}
