#pragma once
// A data folder whose slot 1 holds a game saved by an earlier run, standing
// where a window test wants to play from (the port by default).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"

namespace sv::real_window {

// Where a saved game stands.
struct Spot {
  int area = SVPORT, y = 14, x = 34, facing = SOUTH;
  int hour = 10;
};

// `fullScreen` is the display option that earlier run left; `edit` sets
// whatever else the scene needs before the save.
inline void seedSave(const std::filesystem::path& dataDir, const Spot& spot = {},
                     const std::function<void(Player&)>& edit = {}, bool fullScreen = true) {
  log::setQuiet(true);
  ManualClock clock;
  RuntimeOptions options;
  options.assetsDir = SOLVANE_ASSETS;
  options.dataDir = dataDir.string();
  options.seeded = true;
  Runtime runtime(clock, std::make_unique<HeadlessSound>(), options);
  auto game = std::make_shared<SVGainwright>(runtime);
  if (!game->myPlayer) game->myPlayer = std::make_shared<Player>();
  if (!game->myItem) game->myItem = std::make_shared<Item>();
  game->setPlayerData(1);
  Player& p = *game->myPlayer;
  p.playerName = "Wren";
  p.character = 1;
  p.building = p.previousBuilding = spot.area;
  p.tileY = spot.y;
  p.tileX = spot.x;
  p.direction = spot.facing;
  p.hour = spot.hour;
  p.minute = 0;
  p.raining = 0;
  p.moneyType[1] = ITEMGAINWRIGHT;  // the firm's deed: no story call opens on arrival
  if (edit) edit(p);
  game->currentSaveSlot = 1;
  game->saveGameNow();
  ASSERT_FALSE(game->lastSaveFailed);
  if (!fullScreen) {
    game->myProfile.screen = false;
    game->saveProfileData();
  }
  game.reset();
  log::setQuiet(false);
}

inline void seedPortSave(const std::filesystem::path& dataDir, bool fullScreen = true) {
  seedSave(dataDir, {}, {}, fullScreen);
}

}  // namespace sv::real_window
