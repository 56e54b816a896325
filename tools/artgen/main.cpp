// Draws the game's pictures into a folder: artgen OUTDIR
// Deterministic: the same source always writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "artgen/Draw.h"

namespace {

using art::Vec;

// The maker's badge: a harbour at dusk in a round frame.
sv::Picture drawAdBD() {
  const int size = 256;
  sv::Picture pic(size, size, true, 0);
  const double c = size / 2.0;
  art::fillCircle(pic, c, c, 124, 0xff125f78);  // frame
  sv::Picture scene(size, size, true, 0);
  art::fillGradient(scene, 0, 0, size, 150, 0xfff6b26b, 0xfff9e0b0);  // sky
  art::fillCircle(scene, c, 132, 34, 0xffffe9a8);                    // low sun
  art::fillGradient(scene, 0, 150, size, size - 150, 0xff2f7f86, 0xff125f78);  // sea
  for (int i = 0; i < 5; ++i) {
    const double y = 162 + i * 16;
    art::fillRoundRect(scene, c - 60 + i * 9, y, 120 - i * 18, 3, 1.5, 0x66ffe9a8);  // sun glitter
  }
  // Sailboat.
  art::fillPolygon(scene, {{86, 170}, {170, 170}, {158, 186}, {98, 186}}, 0xff5a3a28);
  art::fillPolygon(scene, {{130, 70}, {130, 164}, {176, 164}}, 0xfff4efe4);
  art::fillPolygon(scene, {{124, 86}, {124, 164}, {90, 164}}, 0xffe8dcc4);
  art::fillRoundRect(scene, 126, 64, 4, 108, 2, 0xff3b2a1e);
  // Keep only the round window of the scene.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double dx = x + 0.5 - c, dy = y + 0.5 - c;
      const double d = std::sqrt(dx * dx + dy * dy);
      const double cover = std::clamp(114.0 - d + 0.5, 0.0, 1.0);
      if (cover > 0) art::blend(pic, x, y, scene.getPixel(x, y), cover);
    }
  return pic;
}

const std::map<std::string, std::function<sv::Picture()>>& sheets() {
  static const std::map<std::string, std::function<sv::Picture()>> all = {
      {"AdBD", drawAdBD},
  };
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen OUTDIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  for (const auto& [name, draw] : sheets()) {
    std::string error;
    if (!draw().writePng((out / (name + ".png")).string(), &error)) {
      std::fprintf(stderr, "artgen: %s: %s\n", name.c_str(), error.c_str());
      return 1;
    }
  }
  return 0;
}
