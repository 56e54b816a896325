#pragma once
// Runs a test with eight-pixel lanes where the processor has them, and with
// four-pixel lanes only.
#include <gtest/gtest.h>

#include <string>

#include "platform/picture/PixelMath.h"

namespace sv::picture_test {

class LaneWidths : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { pixel::wideLanesAllowed() = GetParam(); }
  void TearDown() override { pixel::wideLanesAllowed() = true; }
};

inline std::string laneName(const testing::TestParamInfo<bool>& info) { return info.param ? "Wide" : "Narrow"; }

}  // namespace sv::picture_test
