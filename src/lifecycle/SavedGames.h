#pragma once
// Reading a saved-game slot from its two stores, apart from any screen, so
// the load and save screens, the tests and the fuzz target share one reader.
#include <cstddef>
#include <string>
#include <vector>

#include "character/Item.h"
#include "character/Player.h"
#include "platform/store/LocalStore.h"

namespace sv::saved_games {

struct SlotRead {
  bool used = false;                 // the Player record holds the sentinel key
  bool damaged = false;              // used, but not a game that can be played
  bool unreadable = false;           // a store of the slot is on disk but could not be read this run
  bool previous = false;             // the slot is damaged; this is the game it held before its last save
  std::string problem;               // why it is damaged
  std::size_t filled = 0;            // keys or list values the slot lacked, given new-game values
  std::vector<std::string> clamped;  // keys whose values were brought within bounds
  // Today's shift, kept beside the records: started late, broken off.
  bool lateWork = false;
  bool workBreak = false;
  Player player;
  Item item;
};

// The game the two records hold, in scratch records. Missing keys take the
// new-game values without rolling any refill; nothing outside is changed.
SlotRead readRecords(const LocalStore& players, const LocalStore& items);

}  // namespace sv::saved_games
