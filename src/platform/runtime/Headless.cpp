/*
 * Drives a Runtime without a window, either by a number of frames or from a text script. Script
 * commands feed input straight to the stage, and those that need time to pass go through the same
 * frame stepping as direct callers. Each step waits for loads, runs one frame and then moves the
 * manual clock on, so the time the game sees does not depend on the machine's speed. Frame times
 * are recorded on the real clock, and only while measuring is on.
 */
#include "platform/runtime/Headless.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/display/Keys.h"

namespace sv {

// The clock must be the one the runtime was built with, or its timers and tweens would not see
// time pass. Both references must outlive the runner.
HeadlessRunner::HeadlessRunner(Runtime& runtime, ManualClock& clock) : runtime_(runtime), clock_(clock) {}

void HeadlessRunner::step(int frames) {
  for (int n = 0; n < frames && !stopped(); ++n) {
    // Loads finish between frames here, so a scripted run lands on the same
    // screen at the same frame whatever the disk's speed.
    runtime_.loader.waitIdle();
    // Started after the wait for loads, so disk time does not count as frame time.
    const auto start = std::chrono::steady_clock::now();
    runtime_.frame();
    if (measuring_) {
      runtime_.composite();
      frameMs_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Keep fractions so 60 frames are exactly one second.
    pendingMs_ += 1000.0 / std::max(1, runtime_.stage->frameRate());
    // The clock takes whole milliseconds. At 60 frames a second it moves 16 and keeps 0.67, then
    // moves 17 and keeps 0.33.
    const auto whole = static_cast<std::int64_t>(pendingMs_);
    pendingMs_ -= static_cast<double>(whole);
    // Time moves after the frame, so the first frame runs at the clock's starting time.
    clock_.advance(whole);
  }
}

bool HeadlessRunner::screenshot(const std::string& path) {
  std::string error;
  // Compositing here brings in changes made since the last frame, such as input that no step has
  // followed.
  if (!runtime_.composite().writePng(path, &error)) {
    log::line("screenshot " + path + " failed: " + error);
    return false;
  }
  return true;
}

// Takes the middle of the object's bounds and adds the offset of the object and of each parent
// below the stage. Bounds of 100 x 40 at (0, 0), placed at (10, 20) in a panel at (200, 100), give
// (260, 140). On failure x and y are left as they were.
bool HeadlessRunner::centreOf(const std::string& dottedPath, double& x, double& y) const {
  const DisplayObject* object = runtime_.stage->findPath(dottedPath);
  if (!object) return false;
  const Rect b = object->bounds();
  double gx = b.x + b.w / 2.0;
  double gy = b.y + b.h / 2.0;
  for (const DisplayObject* o = object; o && o != runtime_.stage.get(); o = o->parent()) {
    gx += o->x;
    gy += o->y;
  }
  x = gx;
  y = gy;
  return true;
}

// Tries names, which are case-sensitive, then single characters, then numbers. The order matters:
// "5" is the digit key with code 53, while "13" is taken as code 13.
int HeadlessRunner::keyCodeFromName(const std::string& name) {
  static const std::map<std::string, int> names = {
      {"Backspace", key::Backspace}, {"Tab", key::Tab},       {"Enter", key::Enter},   {"Shift", key::Shift},
      {"Control", key::Control},     {"Escape", key::Escape}, {"Space", key::Space},   {"PageUp", key::PageUp},
      {"PageDown", key::PageDown},   {"End", key::End},       {"Home", key::Home},     {"Left", key::Left},
      {"Up", key::Up},               {"Right", key::Right},   {"Down", key::Down},     {"Delete", key::Delete},
      {"F1", key::F1}};
  if (auto it = names.find(name); it != names.end()) return it->second;
  if (name.size() == 1) {
    const char c = name[0];
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  }
  // Fewer than six digits always fit an int, so stoi cannot throw here.
  if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
      name.size() < 6) {
    return std::stoi(name);
  }
  return -1;
}

bool HeadlessRunner::runScriptFile(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    if (error) *error = "cannot open script " + path;
    return false;
  }
  return runScript(in, error);
}

// Ends at the first bad line, with the effects of earlier lines kept. Being told to stop is not an
// error, so the result is then still true.
bool HeadlessRunner::runScript(std::istream& script, std::string* error) {
  auto fail = [&](int lineNo, const std::string& why) {
    const std::string text = "script line " + std::to_string(lineNo) + ": " + why;
    log::line(text);
    if (error) *error = text;
    return false;
  };
  Stage& stage = *runtime_.stage;
  std::string line;
  int lineNo = 0;
  while (!stopped() && std::getline(script, line)) {
    // Blank and comment lines count too, so a reported number matches the script's own line.
    ++lineNo;
    // Text to be typed may itself contain '#', so a line beginning with "type" is kept whole.
    if (auto hash = line.find('#'); hash != std::string::npos && line.rfind("type", 0) != 0) line.erase(hash);
    std::istringstream words(line);
    std::string command;
    if (!(words >> command)) continue;

    auto readPoint = [&](double& px, double& py) { return static_cast<bool>(words >> px >> py); };
    auto readKey = [&](int& code) {
      std::string name;
      if (!(words >> name)) return false;
      code = keyCodeFromName(name);
      return code >= 0;
    };

    if (command == "wait") {
      int frames = 0;
      if (!(words >> frames) || frames < 0) return fail(lineNo, "wait needs a frame count");
      step(frames);
    } else if (command == "key" || command == "keydown" || command == "keyup") {
      int code = 0;
      if (!readKey(code)) return fail(lineNo, "unknown key");
      // The three commands share these steps: "key" runs them all, and the other two leave out the
      // frame and one half of the press.
      if (command != "keyup") stage.keyDown(code);
      if (command == "key") step(1);
      if (command != "keydown") stage.keyUp(code);
    } else if (command == "click") {
      std::string first;
      if (!(words >> first)) return fail(lineNo, "click needs a name or x y");
      double px = 0, py = 0;
      char* end = nullptr;
      px = std::strtod(first.c_str(), &end);
      // Only a word that is a number to its last character is a coordinate; something like "3x" is
      // looked up as an object name.
      if (end != first.c_str() && *end == '\0') {
        if (!(words >> py)) return fail(lineNo, "click needs x y");
      } else if (!centreOf(first, px, py)) {
        return fail(lineNo, "no object named " + first);
      }
      stage.pointerMove(px, py);
      stage.pointerDown(px, py);
      // The button is held for one frame, so frame listeners run between press and release.
      step(1);
      stage.pointerUp(px, py);
    } else if (command == "down" || command == "up" || command == "move") {
      double px = 0, py = 0;
      if (!readPoint(px, py)) return fail(lineNo, command + " needs x y");
      if (command == "down") stage.pointerDown(px, py);
      if (command == "up") stage.pointerUp(px, py);
      if (command == "move") stage.pointerMove(px, py);
    } else if (command == "type") {
      std::string text;
      std::getline(words, text);
      // Removes just the space that separates the command from its text; further leading spaces
      // are typed.
      if (!text.empty() && text[0] == ' ') text.erase(0, 1);
      stage.textInput(text);
    } else if (command == "focuslost") {
      stage.focusLost();
    } else if (command == "screenshot") {
      std::string path;
      if (!(words >> path)) return fail(lineNo, "screenshot needs a file");
      if (!screenshot(path)) return fail(lineNo, "cannot write " + path);
    } else {
      return fail(lineNo, "unknown command " + command);
    }
  }
  return true;
}

HeadlessRunner::Stats HeadlessRunner::stats() const {
  Stats s;
  s.frames = frameMs_.size();
  if (!frameMs_.empty()) {
    // Sorts a copy, so the recorded times stay in frame order.
    std::vector<double> sorted = frameMs_;
    std::sort(sorted.begin(), sorted.end());
    // With an even count this is the upper of the two middle values.
    s.medianMs = sorted[sorted.size() / 2];
    // Nearest rank, turned into an index: 150 frames give 148.5, rounded up to 149, so index 148.
    // The check for an empty list above keeps the subtraction from wrapping.
    const auto p99 = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size()))) - 1;
    s.p99Ms = sorted[std::min(p99, sorted.size() - 1)];
  }
  rusage usage{};
  // This is the peak of the whole process since it started, not of the measured frames. It stays 0
  // if the call fails.
  if (getrusage(RUSAGE_SELF, &usage) == 0) s.peakMemoryKiB = usage.ru_maxrss;
  return s;
}

}  // namespace sv
