#pragma once
// A fresh folder of the running test's own under the temp folder: named by
// the process and the test, so parallel runs and parameterised cases never
// share one. Anything left from an earlier run is removed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace sv::testing_support {

inline std::filesystem::path freshTestFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string id = "sv-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name();
  for (char& c : id)
    if (c == '/') c = '_';
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / id;
  std::filesystem::remove_all(dir);
  return dir;
}

}  // namespace sv::testing_support
