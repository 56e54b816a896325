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

// Where the letterboxed stage is drawn in an output of this many pixels: the
// largest box of the stage's shape that fits, centred.
struct StageBox {
  int x = 0, y = 0, width = 0, height = 0;
};
StageBox stageBox(int outputWidth, int outputHeight);

// The stage point under a pointer at (windowX, windowY) in a window of
// windowWidth x windowHeight points drawn at outputWidth x outputHeight
// pixels (a high-density display has more pixels than points). False when
// the window has no size yet.
bool stagePoint(int windowWidth, int windowHeight, int outputWidth, int outputHeight, double windowX, double windowY,
                double& stageX, double& stageY);

// Whether the letterboxed stage, shown in an output of this many pixels, is
// scaled smoothly: yes, unless the scale is a whole number.
bool smoothStageScaling(int outputWidth, int outputHeight);

// A rectangle of the screen, in points.
struct ScreenArea {
  int x = 0, y = 0, width = 0, height = 0;
};
// The frame a window manager draws round the window, in points.
struct WindowBorders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// Where the window opens on a screen whose usable part is `usable`: at the
// stage's size where that fits with the frame round it, else as large as the
// usable part allows (the stage scaled into it with bars), placed so that the
// frame lies inside it. An unknown usable part (no size) leaves the stage's
// size.
ScreenArea fittedWindow(const ScreenArea& usable, const WindowBorders& borders);

}  // namespace sv
