#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "character/RecordFields.h"

namespace sv::saved_ranges {

// Holds a loaded game to what play itself can produce. A place, time, figure
// or code the game could not run with refuses the slot: the reason comes
// back, and the records may be half clamped. Any other value beyond its
// bounds is clamped to them and its key named in `clamped`. Empty when sound.
std::string check(Player& p, Item& it, std::vector<std::string>& clamped);

// The lowest and highest value a loaded field keeps, by key and kind.
std::pair<std::int64_t, std::int64_t> boundsOf(std::string_view key, FieldKind kind);

}  // namespace sv::saved_ranges
