#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"

namespace sv {

// What the command line asks for.
struct ProgramOptions {
  bool headless = false;
  int frames = -1;  // headless: frames to run after the script (-1: 120 if there is no script)
  std::string script;
  std::string screenshot;
  std::uint64_t seed = 0;
  bool seeded = false;
  std::string dataDir;
  std::string assetsDir;
  bool stats = false;
  bool checksum = false;
  bool fullScreen = false;
  bool help = false;
};

// Returns false with a message for arguments it does not understand.
bool parseProgramOptions(const std::vector<std::string>& args, ProgramOptions& out, std::string& error);
std::string programUsage();

// The game's entry, shared by both backends: builds the first screen.
void startGame(Runtime& runtime);

// A digest of the game's state: every field of Player and Item, the four
// layers of the tile grid and the creatures' slots. Two runs of the same
// script with the same seed end with the same one. 0 before there is a game.
std::uint64_t gameChecksum(Runtime& runtime);

// Runs without a window; returns the process exit code.
int runHeadless(const ProgramOptions& options);

RuntimeOptions runtimeOptionsFor(const ProgramOptions& options);

// Why `dir` is not the game's built assets (missing, or without the folders
// every build makes, or with one of them holding none of its files), in words
// for the player; empty when it is. Such a start is refused as a second copy
// is: a notice in the window, or a line on standard error and a failing exit
// headless; it touches no data folder.
std::string assetsFault(const std::string& dir);

}  // namespace sv
