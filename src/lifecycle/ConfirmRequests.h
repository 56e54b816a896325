#pragma once
// What the confirmation screen is asked, besides the two the world knows by
// their own codes (a save slot 1-3, ACTLEAVECITY): a number no target uses.
#include <cstdint>

namespace sv::confirm_requests {

// A new game while one runs: the running game would be lost unsaved.
inline constexpr std::int32_t kNewGame = 7000;
// Leaving the program while the running game has changed since its last save.
inline constexpr std::int32_t kExit = 7001;

}  // namespace sv::confirm_requests
