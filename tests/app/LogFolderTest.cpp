// The log of the data folder stays bounded whatever stands in the folder: the
// game started again and again keeps this run and the one before, never more,
// leaves what was planted at the log's names as it found it, and a start that
// is refused moves no log aside and takes no lock.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "../support/TestFolder.h"
#include "app/Program.h"
#include "platform/core/Log.h"
#include "platform/store/FolderLock.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int count(const std::string& text, const std::string& needle) {
  int n = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

// One start of the program over `data`, as far as the log is concerned: it
// finds and locks the folder, logs a line of its own, and ends.
void runOnce(const fs::path& data, int run, const std::string& assets = SOLVANE_ASSETS) {
  ProgramOptions program;
  program.dataDir = data.string();
  program.assetsDir = assets;
  {
    const RuntimeOptions options = runtimeOptionsFor(program);
    log::line("run " + std::to_string(run) + " plays");
  }
  log::closeFile();
}

struct Shape {
  const char* what;
  std::function<void(const fs::path& data, const fs::path& outside)> plant;
  bool logFile;  // whether a run can have a log file at all
  // What must still stand as planted after the runs, below the data folder.
  const char* kept;
};

const Shape kShapes[] = {
    {"nothing there", [](const fs::path&, const fs::path&) {}, true, nullptr},
    {"an empty folder at the log's name",
     [](const fs::path& data, const fs::path&) { fs::create_directories(data / "solvane.log"); }, true, nullptr},
    {"a folder with a file in it at the log's name",
     [](const fs::path& data, const fs::path&) {
       fs::create_directories(data / "solvane.log");
       std::ofstream(data / "solvane.log" / "theirs.txt") << "theirs";
     },
     false, "solvane.log/theirs.txt"},
    {"an empty folder at the older log's name",
     [](const fs::path& data, const fs::path&) { fs::create_directories(data / "solvane.previous.log"); }, true,
     nullptr},
    {"a folder with a file in it at the older log's name",
     [](const fs::path& data, const fs::path&) {
       fs::create_directories(data / "solvane.previous.log");
       std::ofstream(data / "solvane.previous.log" / "theirs.txt") << "theirs";
     },
     true, "solvane.previous.log/theirs.txt"},
    {"a link at the log's name",
     [](const fs::path& data, const fs::path& outside) { fs::create_symlink(outside, data / "solvane.log"); }, true,
     nullptr},
    {"a link at the older log's name",
     [](const fs::path& data, const fs::path& outside) { fs::create_symlink(outside, data / "solvane.previous.log"); },
     true, nullptr},
    {"a pipe at the log's name",
     [](const fs::path& data, const fs::path&) { ASSERT_EQ(::mkfifo((data / "solvane.log").c_str(), 0600), 0); }, true,
     nullptr},
};

TEST(LogFolder, EveryShapeOfTheFolderKeepsTwoRunsAtMost) {
  const fs::path dir = testing_support::freshTestFolder();
  const fs::path data = dir / "data", outside = dir / "outside.txt";
  log::setQuiet(true);
  constexpr int kRuns = 6;
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.what);
    fs::remove_all(dir);
    fs::create_directories(data);
    std::ofstream(outside) << "not the game's";
    shape.plant(data, outside);
    for (int run = 1; run <= kRuns; ++run) runOnce(data, run);

    std::string logged;  // every run's line found in either file
    for (const char* name : {"solvane.log", "solvane.previous.log"})
      if (fs::is_regular_file(fs::symlink_status(data / name))) logged += readAll(data / name);
    for (int run = 1; run <= kRuns - 2; ++run)
      EXPECT_EQ(count(logged, "run " + std::to_string(run) + " plays"), 0) << "run " << run << " is kept: " << logged;
    EXPECT_LE(count(logged, " plays"), 2) << logged;
    if (shape.logFile) {
      const std::string now = readAll(data / "solvane.log");
      EXPECT_EQ(count(now, " plays"), 1) << now;
      EXPECT_NE(now.find("run " + std::to_string(kRuns) + " plays"), std::string::npos) << now;
    }
    EXPECT_EQ(readAll(outside), "not the game's");
    if (shape.kept) {
      EXPECT_EQ(readAll(data / shape.kept), "theirs");
    }
  }
  log::setQuiet(false);
  fs::remove_all(dir);
}

// A wrong assets folder or a second copy: the start is refused, the log of
// the run before stays where it is, and the folder's lock stays free.
TEST(LogFolder, ARefusedStartMovesNoLogAsideAndTakesNoLock) {
  const fs::path dir = testing_support::freshTestFolder();
  const fs::path data = dir / "data";
  log::setQuiet(true);
  for (const bool secondCopy : {false, true}) {
    SCOPED_TRACE(secondCopy ? "a second copy" : "a wrong assets folder");
    fs::remove_all(dir);
    fs::create_directories(dir / "notAssets" / "xml");
    fs::create_directories(data);
    std::ofstream(data / "solvane.log") << "the run before\n";
    std::ofstream(data / "solvane.previous.log") << "the run before that\n";
    std::unique_ptr<FolderLock> running;
    std::string error;
    if (secondCopy) {
      ASSERT_EQ(FolderLock::acquire(data.string(), running, error), FolderLock::Result::Held) << error;
    }
    ProgramOptions program;
    program.dataDir = data.string();
    program.assetsDir = secondCopy ? std::string(SOLVANE_ASSETS) : (dir / "notAssets").string();
    {
      const RuntimeOptions options = runtimeOptionsFor(program);
      EXPECT_EQ(options.folderLock, nullptr);
      running.reset();
      std::unique_ptr<FolderLock> after;
      EXPECT_EQ(FolderLock::acquire(data.string(), after, error), FolderLock::Result::Held)
          << "the refused start holds the folder: " << error;
    }
    log::closeFile();
    EXPECT_EQ(readAll(data / "solvane.previous.log"), "the run before that\n");
    EXPECT_EQ(readAll(data / "solvane.log").rfind("the run before\n", 0), 0u) << readAll(data / "solvane.log");
  }
  log::setQuiet(false);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sv
