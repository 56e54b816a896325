// The data lists on any text: the first byte picks the list, the rest is its
// file, and a few lookups run over whatever was read. Each list asks for the
// next one, as the start-up chain does; the chain is run out before the next
// input (the lists after the fuzzed one, missing here, read as empty).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzFolder.h"
#include "FuzzLoads.h"
#include "engine/SVGainwright.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"

namespace {

struct Game {
  Game() {
    sv::RuntimeOptions options;
    options.assetsDir = sv::fuzz::scratchFolder() + "/assets";
    options.dataDir = sv::fuzz::scratchFolder() + "/data";
    options.seeded = true;
    runtime = std::make_unique<sv::Runtime>(clock, std::make_unique<sv::SilentSound>(), options);
    game = std::make_shared<sv::SVGainwright>(*runtime);
  }
  sv::ManualClock clock;
  std::unique_ptr<sv::Runtime> runtime;
  std::shared_ptr<sv::SVGainwright> game;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Game* g = new Game();  // one game for the run, as the start-up makes one
  if (size == 0) return 0;
  sv::SVGainwright& game = *g->game;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 7) {
    case 0:
      game.loadBuildingXMLData(text);
      break;
    case 1:
      game.loadItemXMLData(text);
      break;
    case 2:
      game.loadUITextXMLData(text);
      break;
    case 3:
      game.loadLayoutXMLData(text);
      break;
    case 4:
      game.loadLongTextXMLData(text);
      break;
    case 5:
      game.loadJournalXMLData(text);
      break;
    default:
      game.loadCharXMLData(text);
      break;
  }
  game.queryUIText("slotDamaged");
  game.queryLongText("saveTitle");
  sv::fuzz::settleLoads(g->runtime->loader);
  return 0;
}
