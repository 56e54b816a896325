// The name of each area's constant: the key of its Building.xml record and of
// its texts, and what logs print.
#pragma once
#include <string>

namespace sv {

// "SVPORT" for 209, "BBAKERY" for 1076; empty for a code that names no area.
std::string areaConstantName(int areaCode);

}  // namespace sv
