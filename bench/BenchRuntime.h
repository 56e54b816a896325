// The headless platform a benchmark runs on: a virtual clock, recording sound,
// a data folder of its own and, unless the built assets are given, an empty
// assets folder. Whatever the benchmark builds on it must go before it does,
// so hold this as the first member.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"
#include "world/TileMap.h"
#include "world/TmxReader.h"

namespace sv {

struct BenchRuntime {
  explicit BenchRuntime(const std::string& name, const std::string& assetsDir = {})
      : dir(std::filesystem::temp_directory_path() / ("sv-" + name + "-bench")) {
    log::setQuiet(true);
    RuntimeOptions options;
    if (assetsDir.empty()) {
      std::filesystem::create_directories(dir / "assets");
      options.assetsDir = (dir / "assets").string();
    } else {
      options.assetsDir = assetsDir;
    }
    options.dataDir = (dir / "data").string();
    options.seeded = true;
    runtime = std::make_unique<Runtime>(clock, std::make_unique<HeadlessSound>(), options);
    runner = std::make_unique<HeadlessRunner>(*runtime, clock);
  }
  ~BenchRuntime() {
    runner.reset();
    runtime.reset();
    std::filesystem::remove_all(dir);
  }
  BenchRuntime(const BenchRuntime&) = delete;
  BenchRuntime& operator=(const BenchRuntime&) = delete;

  std::filesystem::path dir;
  ManualClock clock;
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<HeadlessRunner> runner;
};

// Sends the player walking to a tile, as a click on it does; false when no
// path leads there.
inline bool walkTo(SVGainwright& game, TileMap& map, int y, int x) {
  if (!map.findPath(map.creatureTileY[0], map.creatureTileX[0], y, x)) return false;
  game.targetTileY = y;
  game.targetTileX = x;
  game.currentTarget = 0;
  game.pathPossible = true;
  game.interactNowYes();
  return true;
}

// The first three layers of a map file into the tile world; the reason in
// `failure` when the file does not read.
inline bool loadLayers(TileMap& map, const std::string& file, std::string& failure) {
  TmxMap area;
  std::string error;
  if (!readTmxFile(file, area, error)) {
    failure = "the map " + file + " did not load: " + error;
    return false;
  }
  for (int y = 0; y < TOTALTILEROW; ++y)
    for (int x = 0; x < TOTALTILECOL; ++x) {
      map.tileMapLayer1[y][x] = area.layers[0][y][x];
      map.tileMapLayer2[y][x] = area.layers[1][y][x];
      map.tileMapLayer3[y][x] = area.layers[2][y][x];
    }
  return true;
}

}  // namespace sv
