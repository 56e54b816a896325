#pragma once
// One conversation on the real screen over a scratch assets folder that holds
// the shipped dialog files, topic list and screen layouts; a target writes the
// fuzzed file over one of them first. The talk is played with the keys a
// player would press until it closes (or 120 frames have passed), then
// dropped with all it asked for.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "FuzzLoads.h"
#include "dialog/Dialog.h"
#include "engine/SVGainwright.h"
#include "lifecycle/SavedRanges.h"
#include "platform/display/Keys.h"
#include "platform/picture/Picture.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"

namespace sv::fuzz {

class Conversation {
 public:
  Conversation() {
    namespace fs = std::filesystem;
    const fs::path shipped(SOLVANE_ASSETS_SOURCE);
    fs::create_directories(assets());
    fs::copy(shipped / "xml", assets() + "/xml", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy(shipped / "screens", assets() + "/screens",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    layouts_.load_file((shipped / "xml" / "Layout.xml").c_str());
    // Small stand-ins for the face sheets: a sheet-sized blank for each one
    // missing would be most of the work of every input.
    fs::create_directories(assets() + "/png");
    const Picture sheet(8, 8, false, 0xff808080);
    for (const char* name : {"Expression1B", "NPCMale1", "NPCMale2", "NPCFemale1", "NPCFemale2"})
      sheet.writePng(assets() + "/png/" + name + ".png");
    RuntimeOptions options;
    options.assetsDir = assets();
    options.dataDir = scratchFolder() + "/data";
    options.seeded = true;
    runtime_ = std::make_unique<Runtime>(clock_, std::make_unique<SilentSound>(), options);
  }

  static std::string assets() { return scratchFolder() + "/assets"; }

  // The speaker the first byte of an input picks.
  static const dialog::Speaker& speakerOf(std::uint8_t byte) {
    return dialog::kSpeakers[byte % dialog::kSpeakers.size()];
  }

  void play(const dialog::Speaker& speaker) {
    // A new game's records: figure 1, a man, in office clothes (Expression1B),
    // with what the character screen sets.
    Player player;
    Item item;
    player.playerName = "Robin";
    player.character = 1;
    player.genetic = 1;
    player.strength = player.agility = player.endurance = player.intelligence = player.mind = player.charisma = 50;
    SVGainwright::newGameRecords(player, item, 1);
    DialogSubject subjects;
    bool closed = false;
    auto screen = Dialog::create(*runtime_, speaker.id, subjects, player, item, &layouts_, "greet", true, false);
    screen->onExitDialog = [&closed] { closed = true; };
    // Space through the lines; in the menu, Right now and then, and Enter.
    for (int frame = 0; frame < kFrames && !closed; ++frame) {
      if (screen->running()) {
        const bool menu = screen->dialogSubjectPanel->visible;
        press(!menu ? key::Space : frame % 3 == 0 ? key::Right : key::Enter);
      }
      runtime_->loader.waitIdle();
      clock_.advance(kFrameMs);
      runtime_->frame();
    }
    screen.reset();
    // Whatever the file says, the talk leaves records a save takes back as they are.
    std::vector<std::string> clamped;
    if (!saved_ranges::check(player, item, clamped).empty() || !clamped.empty()) __builtin_trap();
    clock_.advance(kLongAfterMs);  // every tween and overlay runs out
    runtime_->frame();
    settleLoads(runtime_->loader);
  }

 private:
  static constexpr int kFrames = 120;
  static constexpr int kFrameMs = 16;
  static constexpr int kLongAfterMs = 60'000;

  void press(int keyCode) {
    runtime_->stage->keyDown(keyCode);
    runtime_->stage->keyUp(keyCode);
  }

  ManualClock clock_;
  pugi::xml_document layouts_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace sv::fuzz
