// The saved-game slot reader on any two records: the input is the Player
// store's file, a NUL byte, then the Item store's file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "engine/SVGainwright.h"
#include "lifecycle/SavedGames.h"
#include "platform/store/LocalStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string dir = sv::fuzz::scratchFolder() + "/slot";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto* split = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
  const std::size_t first = split ? static_cast<std::size_t>(split - data) : size;
  sv::fuzz::writeFile(dir + "/Player.json", data, first);
  if (split) sv::fuzz::writeFile(dir + "/Item.json", split + 1, size - first - 1);
  sv::StoreFolder folder(dir);
  const sv::saved_games::SlotRead read = sv::saved_games::readRecords(folder.open("Player"), folder.open("Item"));
  if (read.used && !read.damaged) {
    // A slot that reads is a game the rules can take: the place it loads.
    const sv::Player& p = read.player;
    if (p.tileY < 0 || p.tileY >= sv::TOTALTILEROW || p.tileX < 0 || p.tileX >= sv::TOTALTILECOL ||
        sv::SVGainwright::mapFile(p.building, p.hour).empty() || p.endurance < 1 || p.energy < 0 || p.hunger < 0)
      __builtin_trap();
  }
  return 0;
}
