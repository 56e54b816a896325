#pragma once
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/runtime/Runtime.h"

namespace sv {

// Runs the runtime without a window: frames are stepped as fast as asked on a
// virtual clock, input comes from a script, and the stage can be written to
// PNG. Tests and scripted play use it. Every file load requested in one frame
// is delivered in the next, so runs are repeatable.
//
// Script commands, one a line ('#' starts a comment):
//   wait N                 step N frames
//   key NAME               press and release a key (held for one frame)
//   keydown NAME / keyup NAME
//   click PATH             press and release on the centre of a named object,
//                          PATH being dotted names from the stage, such as
//                          mainMenuPanel.startGameButton
//   click X Y              press and release at a stage point
//   down X Y / up X Y / move X Y
//   type TEXT              text input to the focused field
//   focuslost              the window lost focus
//   screenshot FILE        write the composited stage
// Key names: Enter, Space, Backspace, Tab, Escape, Left, Up, Right, Down,
// Home, End, PageUp, PageDown, Delete, F1, single letters and digits, or a
// number (the game's key code).
class HeadlessRunner {
 public:
  HeadlessRunner(Runtime& runtime, ManualClock& clock);

  void step(int frames = 1);
  bool runScript(std::istream& script, std::string* error = nullptr);
  bool runScriptFile(const std::string& path, std::string* error = nullptr);
  bool screenshot(const std::string& path);

  // Asked before every frame and every script line: once it says the run must
  // end (the process was told to), no frame more is stepped and a script
  // stops where it stands.
  void stopWhen(std::function<bool()> ended) { ended_ = std::move(ended); }
  bool stopped() const { return ended_ && ended_(); }

  // Centre of a named object in stage coordinates; false if it is absent.
  bool centreOf(const std::string& dottedPath, double& x, double& y) const;

  // Compositing is what a window does every frame; measuring turns it on
  // for each step and records how long the frames took.
  void setMeasuring(bool on) { measuring_ = on; }
  struct Stats {
    double medianMs = 0;
    double p99Ms = 0;
    long peakMemoryKiB = 0;
    std::size_t frames = 0;
  };
  Stats stats() const;

  static int keyCodeFromName(const std::string& name);  // -1 if unknown

 private:
  Runtime& runtime_;
  ManualClock& clock_;
  double pendingMs_ = 0;
  bool measuring_ = false;
  std::vector<double> frameMs_;
  std::function<bool()> ended_;
};

}  // namespace sv
