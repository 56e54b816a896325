// Compositing a full stage of a typical screen: the demonstration panel with
// its texts, buttons and picture over rain, as the window does every frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Program.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"

namespace {

struct DemoStage {
  sv::ManualClock clock;
  std::unique_ptr<sv::Runtime> runtime;
  std::unique_ptr<sv::HeadlessRunner> runner;

  explicit DemoStage(bool withRain) {
    sv::log::setQuiet(true);
    sv::RuntimeOptions options;
    options.assetsDir = SOLVANE_BENCH_ASSETS;
    options.dataDir = (std::filesystem::temp_directory_path() / "solvane-bench").string();
    options.seeded = true;
    runtime = std::make_unique<sv::Runtime>(clock, std::make_unique<sv::HeadlessSound>(), options);
    runner = std::make_unique<sv::HeadlessRunner>(*runtime, clock);
    sv::startGame(*runtime);
    runner->step(300);  // past the preloader and the logo, and the demo fade-in
    if (!withRain) {
      if (auto* rain = runtime->stage->findChild("rain")) rain->visible = false;
    }
  }
};

void BM_CompositeDemoStage(benchmark::State& state) {
  DemoStage stage(state.range(0) != 0);
  if (!stage.runtime->stage->findChild("demoPanel")) {
    state.SkipWithError("the demonstration screen is not up");
    return;
  }
  for (auto _ : state) {
    const sv::Picture& frame = stage.runtime->composite();
    benchmark::DoNotOptimize(frame.data());
  }
  state.SetLabel(state.range(0) ? "with rain" : "without rain");
}
BENCHMARK(BM_CompositeDemoStage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FrameAndCompositeDemoStage(benchmark::State& state) {
  DemoStage stage(true);
  for (auto _ : state) {
    stage.runner->step(1);
    benchmark::DoNotOptimize(stage.runtime->composite().data());
  }
}
BENCHMARK(BM_FrameAndCompositeDemoStage)->Unit(benchmark::kMicrosecond);

}  // namespace
