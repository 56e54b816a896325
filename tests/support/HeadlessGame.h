#pragma once
// The whole program over the built assets, started as `solvane --headless
// --seed S --data-dir DIR [--assets DIR]` starts it: the runtime, its frame runner on a
// manual clock, and the game on the stage from its start-up on.
#include <cstdint>
#include <memory>
#include <string>

#include "app/Program.h"
#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/runtime/Headless.h"
#include "platform/sound/Sound.h"

namespace sv::testing_support {

class HeadlessGame {
 public:
  // `loaderThreads` 0: the loader's workers as the program picks them.
  HeadlessGame(const std::string& dataDir, std::uint64_t seed, const std::string& assetsDir = SOLVANE_ASSETS,
               int loaderThreads = 0) {
    sv::ProgramOptions program;
    program.headless = true;
    program.assetsDir = assetsDir;
    program.dataDir = dataDir;
    program.seed = seed;
    program.seeded = true;
    sv::RuntimeOptions options = sv::runtimeOptionsFor(program);
    options.loaderThreads = loaderThreads;
    runtime = std::make_unique<sv::Runtime>(clock, std::make_unique<sv::HeadlessSound>(options.assetsDir + "/sounds"),
                                            std::move(options));
    runner = std::make_unique<sv::HeadlessRunner>(*runtime, clock);
    sv::startGame(*runtime);
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // The game the start-up put on the stage, or null.
  std::shared_ptr<sv::SVGainwright> game() const {
    for (int n = 0; n < runtime->stage->numChildren(); ++n)
      if (auto* g = dynamic_cast<sv::SVGainwright*>(runtime->stage->childAt(n)))
        return std::static_pointer_cast<sv::SVGainwright>(g->shared_from_this());
    return nullptr;
  }

  // Declared in the order they are made; they go in the reverse.
  sv::ManualClock clock;
  std::unique_ptr<sv::Runtime> runtime;
  std::unique_ptr<sv::HeadlessRunner> runner;
};

}  // namespace sv::testing_support
