// Wall time of the two loads a player waits for: from the end of the maker's
// logo (runMovie) to the main menu, and an area entry from loadTMXFile to the
// tinted, drawn view with the player placed. Real assets, headless frames.
#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BenchRuntime.h"
#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"
#include "world/TileMap.h"

namespace sv {
namespace {

struct Session : BenchRuntime {
  Session() : BenchRuntime("area-load", SOLVANE_BENCH_ASSETS) {
    game = std::make_shared<SVGainwright>(*runtime);
    if (game->preloader) game->preloader->removeFromParent();
    if (!game->myPlayer) game->myPlayer = std::make_shared<Player>();
    if (!game->myItem) game->myItem = std::make_shared<Item>();
    if (!game->myAchievement) game->myAchievement = std::make_shared<Achievement>();
    if (!game->myUnlock) game->myUnlock = std::make_shared<Unlock>();
    // Preloading ends and arms the logo's timer; the benchmark runs the movie itself.
    for (int n = 0; n < 2000 && game->movieTimer == 0; ++n) runner->step(1);
    runtime->timers.stop(game->movieTimer);
  }
  std::shared_ptr<SVGainwright> game;
};

// The sheets an entry at noon reads: the port's six, the food court's seven.
const std::vector<std::string>& portSheets() {
  static const std::vector<std::string> names{"TTileOut1Day", "TTileOut2", "TBuild7Day",
                                              "TOut1Day",     "TOut2Day",  "TOut4Day"};
  return names;
}
const std::vector<std::string>& foodCourtSheets() {
  static const std::vector<std::string> names{"TTileIn1Day", "TTileIn2", "TWall1Day", "TWall3Day",
                                              "TIn1Day",     "TIn2Day",  "TIn3Day"};
  return names;
}

// The plain way to the same pixels: each file read and decoded with libpng,
// one after another on this thread, into a fresh buffer. False if one failed.
bool decodeSheetsWithLibpng(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    std::ifstream file(std::string(SOLVANE_BENCH_ASSETS) + "/png/" + name + ".png", std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    image.format = PNG_FORMAT_BGRA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    if (!ok) return false;
    benchmark::DoNotOptimize(pixels.data());
  }
  return true;
}

double medianOf(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Seconds of one decode of an entry's sheets, port and food court in turn
// as BM_AreaEntryToDrawnView/0 enters them; the median of `rounds`.
double baselineEntrySeconds(int rounds, bool& ok) {
  std::vector<double> times;
  for (int n = 0; n < rounds; ++n) {
    const auto t0 = std::chrono::steady_clock::now();
    ok = decodeSheetsWithLibpng(n % 2 == 0 ? portSheets() : foodCourtSheets()) && ok;
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  return medianOf(std::move(times));
}

void BM_StartupToMainMenu(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<Session>();
    state.ResumeTiming();
    session->game->runMovie();
    int frames = 0;
    while (session->game->panel != MAINMENUPANEL && frames < 1000) {
      session->runner->step(1);
      ++frames;
    }
    if (session->game->panel != MAINMENUPANEL) state.SkipWithError("the menu never opened");
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AreaEntryToDrawnView(benchmark::State& state) {
  Session session;
  SVGainwright& game = *session.game;
  game.runMovie();
  while (game.panel != MAINMENUPANEL) session.runner->step(1);
  session.runner->step(60);  // the menu's slide-in
  game.removeMainMenuPanel();
  game.setPlayerData(1);
  Player& player = *game.myPlayer;
  player.character = 1;
  player.cloth = 1;
  player.gender = 1;
  // 0: the port and the food court in turn, so every entry reads its sheets;
  // an area code: the same area again, its sheets still held.
  const int arg = static_cast<int>(state.range(0));
  const auto enter = [&](int area) {
    game.removeDashboardPanel();
    game.tileMap->flushTileMap();
    player.previousBuilding = SVMETRO;
    player.building = area;
    player.hour = 12;
    game.tempString5 = "goInsideBuilding";
    game.moveToNewSector = true;
    game.loadTMXFile();
    int frames = 0;
    while ((game.pendingMapLoad.serial != 0 || game.tileMap->lightCycle) && frames < 1000) {
      session.runner->step(1);
      ++frames;
    }
    return game.panel == DASHBOARDPANEL;
  };
  // Held sheets are only held after a first entry, which is not timed.
  if (arg != 0 && !enter(arg)) state.SkipWithError("the area never opened");
  int turn = 0;
  std::vector<double> entries;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const int area = arg != 0 ? arg : (turn++ % 2 == 0 ? SVPORT : BFASTFOODMETRO);
    if (!enter(area)) state.SkipWithError("the area never opened");
    entries.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  if (arg == 0) {
    // Against reading and decoding the same sheets one after another with
    // libpng, timed right after in this process: medians of each, so the
    // quotient holds on a machine that is busy with other work.
    bool ok = true;
    const double baseline = baselineEntrySeconds(static_cast<int>(entries.size()), ok);
    if (!ok) state.SkipWithError("the baseline could not decode a sheet");
    if (baseline > 0) state.counters["x_baseline"] = medianOf(entries) / baseline;
  }
}
BENCHMARK(BM_AreaEntryToDrawnView)
    ->Arg(0)
    ->Arg(BFASTFOODMETRO)
    ->Arg(SVPORT)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The baseline of the cold entry above: the sheets it reads, decoded one
// after another with libpng (port and food court in turn, as /0 enters them).
void BM_Baseline_DecodeAreaPngs(benchmark::State& state) {
  int turn = 0;
  for (auto _ : state) {
    if (!decodeSheetsWithLibpng(turn++ % 2 == 0 ? portSheets() : foodCourtSheets()))
      state.SkipWithError("a sheet could not be decoded");
  }
}
BENCHMARK(BM_Baseline_DecodeAreaPngs)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

// One frame of play on the dashboard over the port while the player walks:
// the game loop, the creature update and redraw, then the whole stage composited.
void BM_DashboardFrameWhileWalking(benchmark::State& state) {
  Session session;
  SVGainwright& game = *session.game;
  game.runMovie();
  while (game.panel != MAINMENUPANEL) session.runner->step(1);
  session.runner->step(60);
  game.removeMainMenuPanel();
  game.myPlayer->character = 1;
  game.myPlayer->gender = 1;
  game.myPlayer->cloth = 1;
  game.tileMap->loadAvatarBitmap();
  game.nextIntro5();                // the new game itself, in the port
  game.myPlayer->dialogHook = 997;  // the partner's first call counts as made: straight to the dashboard
  for (int n = 0; n < 600 && !(game.panel == DASHBOARDPANEL && game.dashboardWired); ++n) session.runner->step(1);
  if (game.panel != DASHBOARDPANEL) state.SkipWithError("no dashboard");
  TileMap& map = *game.tileMap;
  const int homeY = map.creatureTileY[0], homeX = map.creatureTileX[0];
  bool out = true;
  long frames = 0, scrolled = 0;
  for (auto _ : state) {
    if (map.action[0] != ANIMWALK) {
      // Back and forth along the quay, so the view scrolls every frame.
      const int y = homeY - (out ? 4 : 0), x = homeX + (out ? 6 : 0);
      walkTo(game, map, y, x);
      out = !out;
    }
    const int viewX = map.anchorTileX * TILEWIDTH - map.anchorOffsetX;
    const int viewY = map.anchorTileY * TILEHEIGHT - map.anchorOffsetY;
    session.runner->step(1);
    benchmark::DoNotOptimize(session.runtime->composite());
    ++frames;
    scrolled += viewX != map.anchorTileX * TILEWIDTH - map.anchorOffsetX ||
                viewY != map.anchorTileY * TILEHEIGHT - map.anchorOffsetY;
  }
  // The share of the frames timed in which the view moved: about 800 frames
  // in the player faints and the view stands still, so a run is
  // kept to the frames before that whatever a frame costs.
  state.counters["scrolled_share"] = frames ? static_cast<double>(scrolled) / frames : 0;
}
BENCHMARK(BM_DashboardFrameWhileWalking)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
