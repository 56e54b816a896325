#pragma once
// Runs a test with eight-pixel lanes where the processor has them, and with
// four-pixel lanes only.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Lanes.h"

namespace sv::picture_test {

class LaneWidths : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { lanes::wideAllowed() = GetParam(); }
  void TearDown() override { lanes::wideAllowed() = true; }
};

inline std::string laneName(const testing::TestParamInfo<bool>& info) { return info.param ? "Wide" : "Narrow"; }

}  // namespace sv::picture_test
