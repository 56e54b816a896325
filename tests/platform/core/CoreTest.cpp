#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"

namespace sv {
namespace {

TEST(Random, SameSeedSameNumbersOtherSeedOtherNumbers) {
  Random a(42), b(42), c(43);
  int differ = 0;
  for (int i = 0; i < 100; ++i) {
    const double x = a.next();
    EXPECT_EQ(x, b.next());
    if (x != c.next()) ++differ;
  }
  EXPECT_GT(differ, 95);
}

TEST(Random, UniformInHalfOpenUnitInterval) {
  Random r(7);
  int bins[10] = {};
  const int n = 100000;
  for (int i = 0; i < n; ++i) {
    const double x = r.next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    ++bins[static_cast<int>(x * 10)];
  }
  for (int count : bins) EXPECT_NEAR(count, n / 10, n / 100);  // within 10 % of each bin's share
}

TEST(Random, ReseedRestartsTheSequence) {
  Random r(5);
  const double first = r.next();
  r.next();
  r.reseed(5);
  EXPECT_EQ(first, r.next());
}

TEST(Log, LinesReachCapturesAndTheFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("svlog-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "solvane.log";
  log::setQuiet(true);
  log::openFile(file.string());
  {
    log::Capture outer;
    {
      log::Capture inner;
      log::line("Could not parse the XML");
      EXPECT_TRUE(inner.contains("Could not parse the XML"));
    }
    log::line("second");
    EXPECT_TRUE(outer.contains("Could not parse the XML"));
    EXPECT_TRUE(outer.contains("second"));
  }
  log::closeFile();
  log::setQuiet(false);
  std::ifstream in(file);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(all.find("Could not parse the XML\nsecond\n"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(Paths, OverrideThenXdgThenHome) {
  const auto base = std::filesystem::temp_directory_path() / ("svpaths-" + std::to_string(::getpid()));
  const std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";

  EXPECT_EQ(dataDirectory((base / "given").string()), (base / "given").string());
  EXPECT_TRUE(std::filesystem::is_directory(base / "given"));

  setenv("XDG_DATA_HOME", (base / "xdg").c_str(), 1);
  EXPECT_EQ(dataDirectory(), (base / "xdg" / "solvane").string());

  unsetenv("XDG_DATA_HOME");
  setenv("HOME", (base / "home").c_str(), 1);
  EXPECT_EQ(dataDirectory(), (base / "home" / ".local" / "share" / "solvane").string());

  if (oldXdg.empty()) unsetenv("XDG_DATA_HOME"); else setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
  setenv("HOME", oldHome.c_str(), 1);
  std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace sv
