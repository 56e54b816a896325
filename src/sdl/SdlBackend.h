#pragma once
#include "app/Program.h"

namespace sv {

// Opens the game's window (resizable, the 1280 x 720 stage letterboxed in it,
// desktop full screen on request) and runs the game until it quits.
int runWindow(const ProgramOptions& options);

// Starts the game in the window's runtime; --fullscreen overrides the stored
// window option for this run (a later toggle in the game still applies).
void startWindowGame(Runtime& runtime, const ProgramOptions& options);

// The game's key code for an SDL key symbol, or -1 for keys the game ignores.
int gameKeyCode(int sdlKeycode);

// Whether the letterboxed stage, shown in an output of this many pixels, is
// scaled smoothly: yes, unless the scale is a whole number.
bool smoothStageScaling(int outputWidth, int outputHeight);

}  // namespace sv
