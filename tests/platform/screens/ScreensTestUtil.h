#pragma once
// Where the screen fixtures live, and a quiet log for the screens tests.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace sv::screenstest {

// An assets folder of fixtures: <root>/screens/*.xml and <root>/png/*.png.
inline std::string fixtureRoot(const std::string& name) { return std::string(SOLVANE_TEST_DATA) + "/screens/" + name; }

// The assets we ship, as they are in the source tree (without generated art).
inline std::string shippedAssets() { return std::string(SOLVANE_TEST_DATA) + "/../../assets"; }

inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The first captured line holding `needle`, or "" if none does.
inline std::string lineWith(const log::Capture& capture, const std::string& needle) {
  for (const std::string& line : lines(capture.text()))
    if (line.find(needle) != std::string::npos) return line;
  return {};
}

class QuietTest : public testing::Test {
 protected:
  QuietTest() { log::setQuiet(true); }
  ~QuietTest() override { log::setQuiet(false); }
};

}  // namespace sv::screenstest
