#pragma once
#include <string>

namespace sv {

// The user's data folder: $XDG_DATA_HOME/solvane, else ~/.local/share/solvane.
// Created when missing. An explicit folder (from the command line) wins.
std::string dataDirectory(const std::string& overrideDir = {});

}  // namespace sv
