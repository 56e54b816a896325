#pragma once
// The progress of the eight achievements as the achievements screen shows it,
// worked out from the records alone so it can be checked without a screen.
#include <array>
#include <cstdint>
#include <string>

#include "character/Player.h"
#include "character/Settings.h"

namespace sv::achievements {

constexpr int kCount = 8;
// Slot order on the screen: the key is also the line's Job.xml ID.
inline constexpr std::array<const char*, kCount> kKeys{"aFish", "aCook", "aScrap", "aCEO",
                                                       "a100K", "a1M",   "a10M",   "a20H"};

// Cents held in every occupied slot of money, jewellery, vehicles and scrap.
// Kept wide and clamped: past $21,474,836.47 it would no longer fit 32 bits,
// and a hand-edited save could push it past 64.
std::int64_t netWorth(const Player& player);

struct Progress {
  std::int64_t percent = 0;  // whole percent toward the goal, toward zero
  bool won = false;          // "100%)." shows
  bool lit = false;          // the icon at full alpha
};

// Slot 1-8 as the screen shows it; any other slot is an empty Progress.
Progress progressOf(int slot, const Achievement& a, const Player& player, const Profile& profile);

// What follows the line's own text: "42%)." or "100%).".
std::string lineEnding(const Progress& p);

// The icon's Layout ID: "aCEO1" to "aCEO6" by the player's figure, else the key.
std::string iconID(const std::string& key, int character);

}  // namespace sv::achievements
