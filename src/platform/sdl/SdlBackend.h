#pragma once
#include "app/Program.h"

namespace sv {

// Opens the game's window (resizable, the 1280 x 720 stage letterboxed in it,
// desktop full screen on request) and runs the game until it quits.
int runWindow(const ProgramOptions& options);

// The game's key code for an SDL key symbol, or -1 for keys the game ignores.
int gameKeyCode(int sdlKeycode);

}  // namespace sv
