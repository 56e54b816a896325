#pragma once
// A data folder whose slot 1 holds a game standing in the port, saved by an
// earlier run, for the window tests that play from a loaded game.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"

namespace sv::real_window {

// `fullScreen` is the display option that earlier run left.
inline void seedPortSave(const std::filesystem::path& dataDir, bool fullScreen = true) {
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
  p.building = p.previousBuilding = SVPORT;
  p.tileY = 14;
  p.tileX = 34;
  p.raining = 0;
  p.moneyType[1] = ITEMGAINWRIGHT;  // the firm's deed: no story call opens on arrival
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

}  // namespace sv::real_window
