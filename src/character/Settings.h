#pragma once
#include <cstdint>

namespace sv {

// Options and play time, kept in the store "Profile".
struct Profile {
  bool soundOn = false;
  bool musicOn = false;
  bool voiceOn = false;
  std::int32_t totalMinute = 0;
  std::int32_t highPerformance = 0;  // 1 high, 2 medium, 3 low
  bool dPad = false;
  bool screen = false;  // full screen
};

// Achievement counters and flags, kept in the store "Achievement".
struct Achievement {
  std::int32_t aFish = 0;  // grams
  std::int32_t aCook = 0;
  std::int32_t aScrap = 0;
  bool aCEO = false;
  bool a100K = false;
  bool a1M = false;
  bool a10M = false;
  bool a20H = false;
};

// Furniture bought (flags) and placed (choices), kept in the store "Unlock".
struct Unlock {
  bool tvSet1 = false, tvSet2 = false, tvSet3 = false;
  bool bed1 = false, bed2 = false;
  bool dresser = false;
  bool kitchen1 = false, kitchen2 = false, kitchen3 = false;
  bool fridge1 = false, fridge2 = false;
  bool dining1 = false;
  bool art1 = false;
  bool desk1 = false, desk2 = false;
  bool exercise1 = false, exercise2 = false, exercise3 = false;
  bool toilet1 = false, toilet2 = false;
  std::int32_t tvSetChoice = 0;
  std::int32_t bedChoice = 0;
  std::int32_t dresserChoice = 0;
  std::int32_t kitchenChoice = 0;
  std::int32_t fridgeChoice = 0;
  std::int32_t diningChoice = 0;
  std::int32_t artChoice = 0;
  std::int32_t deskChoice = 0;
  std::int32_t exerciseChoice = 0;
  std::int32_t toiletChoice = 0;
};

}  // namespace sv
