/*
 * Tests a seeded random generator, the log and the choice of the data folder through their public
 * calls. The log, the environment variables and the working directory belong to the whole process,
 * so a test that changes one puts it back before the next test runs. Log tests silence the log,
 * open a file, write, close it and only then read the file back. Scratch folders lie under the
 * system's temporary directory with the process id in their names, so test processes running side
 * by side do not share one, and they are removed at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    // c draws on every pass, whether or not it differs, so all three generators stay at the same
    // position. A few chance matches out of the 100 are tolerated.
    if (x != c.next()) ++differ;
  }
  EXPECT_GT(differ, 95);
}

TEST(Random, UniformInHalfOpenUnitInterval) {
  // The fixed seed gives the same 100000 draws on every run, so the tolerance on the bins cannot
  // fail now and then by chance.
  Random r(7);
  int bins[10] = {};
  const int n = 100000;
  for (int i = 0; i < n; ++i) {
    const double x = r.next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    // 0.37 falls in bin 3. The two range checks above must be ASSERTs: a draw of exactly 1.0 would
    // index bins[10], one past the end.
    ++bins[static_cast<int>(x * 10)];
  }
  // Each bin expects 10000 draws and may hold 9000 to 11000.
  for (int count : bins) EXPECT_NEAR(count, n / 10, n / 100);  // within 10 % of each bin's share
}

TEST(Random, ReseedRestartsTheSequence) {
  Random r(5);
  const double first = r.next();
  // A second draw moves the generator further on, so the reseed has to go back to the start and
  // not just one step.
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
    // Captures nest: a line logged while both are alive reaches both, and the outer one goes on
    // collecting after the inner one has ended.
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
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  // Must stop the test on a mismatch, since the checks below index both lines.
  ASSERT_EQ(lines.size(), 2u);
  // Only the end is compared, because the line begins with a time that differs on each run.
  EXPECT_TRUE(lines[0].ends_with(" Could not parse the XML")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with(" second")) << lines[1];
  std::filesystem::remove_all(dir);
}

// Reads without skipping whitespace, so newlines stay in the result. A file that cannot be opened
// gives an empty string.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Each line of the file begins with the wall-clock time it was written at.
TEST(Log, FileLinesBeginWithTheirTime) {
  const auto dir = std::filesystem::temp_directory_path() / ("svlogtime-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  log::setQuiet(true);
  const std::time_t before = std::time(nullptr);
  log::openFile((dir / "solvane.log").string());
  log::line("one");
  log::closeFile();
  const std::time_t after = std::time(nullptr);
  log::setQuiet(false);
  const std::string text = fileText(dir / "solvane.log");
  std::tm when{};
  // strptime returns the first character it did not consume, here the one after the seconds, or
  // null if the text does not begin with such a time.
  const char* rest = ::strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &when);
  ASSERT_NE(rest, nullptr) << text;
  // The log writes local time and strptime leaves this field alone. Left at 0 it would mean winter
  // time, and mktime would be an hour off in summer; -1 lets it work that out from the date.
  when.tm_isdst = -1;
  const std::time_t stamped = std::mktime(&when);
  EXPECT_GE(stamped, before - 1);
  EXPECT_LE(stamped, after);
  EXPECT_STREQ(rest + 4, " one\n") << text;  // the milliseconds, then the line
  std::filesystem::remove_all(dir);
}

// Each run starts a new log and keeps the one before: never more than two runs.
TEST(Log, ARunStartsANewLogAndKeepsOnlyTheRunBefore) {
  const auto dir = std::filesystem::temp_directory_path() / ("svlogruns-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto current = dir / "solvane.log", previous = dir / "solvane.previous.log";
  EXPECT_EQ(log::previousFile(current.string()), previous.string());
  log::setQuiet(true);
  // The second start moves "first run" to the previous file; the third replaces that with "second
  // run", so "first run" is gone from both.
  for (const char* run : {"first run", "second run", "third run"}) {
    log::startFile(current.string());
    log::line(run);
    log::closeFile();
  }
  log::setQuiet(false);
  EXPECT_NE(fileText(current).find("third run"), std::string::npos);
  EXPECT_EQ(fileText(current).find("second run"), std::string::npos);
  EXPECT_NE(fileText(previous).find("second run"), std::string::npos);
  EXPECT_EQ(fileText(previous).find("first run"), std::string::npos);
  // A default-made directory iterator is the end, so this counts the entries: the current log and
  // one previous log, with no third file left by the moves.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
  std::filesystem::remove_all(dir);
}

// One run's log stays small whatever it meets: a line that comes again at
// once is counted, not written again, and past a few MiB the file takes no
// more of the run's lines; the next run has its own room again.
TEST(Log, ARepeatedLineIsCountedAndARunWritesAFewMiBAtMost) {
  const auto dir = std::filesystem::temp_directory_path() / ("svlogbound-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "solvane.log";
  log::setQuiet(true);
  log::openFile(file.string());
  {
    log::Capture capture;
    for (int n = 0; n < 1000; ++n) log::line("ui: no text for the key");
    log::line("something else");
    log::line("ui: no text for the key");
    log::line("ui: no text for the key");
    EXPECT_EQ(std::count(capture.text().begin(), capture.text().end(), '\n'), 1003) << "captures see every line";
  }
  log::closeFile();
  std::vector<std::string> lines;
  {
    std::ifstream in(file);
    // Cuts off the time stamp: 19 characters of date and time, 4 of milliseconds and a space make
    // 24. The min keeps substr from throwing on a shorter line.
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(std::min<std::size_t>(l.size(), 24)));
  }
  // Of the 1000 equal lines the first is written and 999 are counted. The count goes out when a
  // different line arrives, or at closeFile for the last pair. A line that returns after another
  // one is written afresh.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"ui: no text for the key", "(the line above 999 more times)", "something else",
                                      "ui: no text for the key", "(the line above once more)"}));

  log::openFile(file.string());
  const std::string longLine(200, 'x');
  // The number in front makes each line differ from the one before; equal lines would only be
  // counted and never fill the file.
  for (int n = 0; n < 40000; ++n) log::line(std::to_string(n) + longLine);  // about 8 MiB
  log::closeFile();
  const auto capped = std::filesystem::file_size(file);
  EXPECT_LE(capped, (std::uintmax_t{5} << 20)) << "one run wrote " << capped << " bytes";
  EXPECT_GE(capped, (std::uintmax_t{3} << 20));
  const std::string text = fileText(file);
  // The last line is missing and a notice stands in the file, so a full log keeps its beginning
  // and drops what comes later.
  EXPECT_EQ(text.find("39999" + longLine), std::string::npos);
  EXPECT_NE(text.find("as much as one run may"), std::string::npos);
  // Opening again gives a fresh allowance, even though the run before had used its own up.
  log::openFile(file.string());
  log::line("the next run");
  log::closeFile();
  log::setQuiet(false);
  EXPECT_NE(fileText(file).find("the next run"), std::string::npos);
  std::filesystem::remove_all(dir);
}

// What is logged before the data folder is known reaches its log.
TEST(Log, LinesBeforeTheFileOpensAreKeptForIt) {
  const auto dir = std::filesystem::temp_directory_path() / ("svlogearly-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  log::setQuiet(true);
  log::line("not kept: nobody asked");
  // Keeping starts with this call, so the line above is lost while the next one waits for a file.
  log::keepUntilFileOpens();
  log::line("found the data folder");
  log::startFile((dir / "solvane.log").string());
  log::line("then this");
  log::closeFile();
  log::line("after the file");
  // This second start moves the first log to solvane.previous.log, where the checks look for the
  // kept lines. The new log must stay empty: the kept lines were used up by the first file, and
  // the line logged between the files was not kept.
  log::startFile((dir / "solvane.log").string());
  log::closeFile();
  log::setQuiet(false);
  const std::string kept = fileText(dir / "solvane.previous.log");
  EXPECT_EQ(kept.find("not kept"), std::string::npos) << kept;
  EXPECT_LT(kept.find("found the data folder"), kept.find("then this")) << kept;
  // A missing text gives npos, the largest value, which would pass as the right side of the
  // comparison above, so its presence is checked separately.
  EXPECT_NE(kept.find("then this"), std::string::npos) << kept;
  EXPECT_EQ(fileText(dir / "solvane.log"), "") << "kept lines go to one file only";
  std::filesystem::remove_all(dir);
}

TEST(Paths, OverrideThenXdgThenHome) {
  const auto base = std::filesystem::temp_directory_path() / ("svpaths-" + std::to_string(::getpid()));
  // Copied into strings at once, because the pointer from getenv may no longer hold after setenv
  // or unsetenv.
  const std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";

  // A folder given by the caller is used exactly as it stands and created if absent; "solvane" is
  // appended only to the places found through the environment.
  EXPECT_EQ(findDataFolder((base / "given").string()).dir, (base / "given").string());
  EXPECT_TRUE(std::filesystem::is_directory(base / "given"));

  setenv("XDG_DATA_HOME", (base / "xdg").c_str(), 1);
  EXPECT_EQ(findDataFolder().dir, (base / "xdg" / "solvane").string());

  unsetenv("XDG_DATA_HOME");
  setenv("HOME", (base / "home").c_str(), 1);
  EXPECT_EQ(findDataFolder().dir, (base / "home" / ".local" / "share" / "solvane").string());

  if (oldXdg.empty())
    unsetenv("XDG_DATA_HOME");
  else
    setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
  setenv("HOME", oldHome.c_str(), 1);
  std::filesystem::remove_all(base);
}

TEST(Log, NeverWritesThroughALinkPlantedAsTheLogFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("svloglink-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto outside = dir / "outside.txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // link to it is made.
  std::ofstream(outside) << "not yours";
  std::filesystem::create_symlink(outside, dir / "solvane.log");
  log::setQuiet(true);
  log::openFile((dir / "solvane.log").string());
  log::line("a line for the log");
  log::closeFile();
  log::setQuiet(false);
  std::ifstream in(outside);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "not yours");
  std::filesystem::remove_all(dir);
}

// Environment variables for one test, put back afterwards.
class DataFolderEnvironment : public ::testing::Test {
 protected:
  // An unset variable is saved as nullopt, apart from an empty one, so that TearDown can restore
  // either state exactly.
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME", "TMPDIR"}) {
      const char* v = std::getenv(name);
      saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    // temp_directory_path reads TMPDIR, so the base is settled here, before a test points TMPDIR
    // elsewhere.
    base_ = std::filesystem::temp_directory_path() / ("svenv-" + std::to_string(::getpid()));
    std::filesystem::create_directories(base_);
  }
  // Runs even when an ASSERT has ended the test early, so a failure does not pass a changed
  // environment on to later tests.
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    std::filesystem::remove_all(base_);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  std::filesystem::path base_;
};

TEST_F(DataFolderEnvironment, ARelativeXdgDataHomeIsIgnored) {
  setenv("HOME", (base_ / "home").c_str(), 1);
  for (const char* relative : {"relative/data", "./data", "data"}) {
    setenv("XDG_DATA_HOME", relative, 1);
    EXPECT_EQ(findDataFolder().dir, (base_ / "home" / ".local" / "share" / "solvane").string()) << relative;
    // The relative path is resolved against the working directory, where nothing may have been
    // created.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(relative) / "solvane")) << relative;
  }
}

TEST_F(DataFolderEnvironment, ARelativeHomeIsIgnoredAsAnUnsetOneIs) {
  setenv("TMPDIR", base_.c_str(), 1);
  const auto started = std::filesystem::current_path();
  std::filesystem::create_directories(base_ / "cwd");
  // Works from an empty folder, so anything created through a relative path would show up in it.
  std::filesystem::current_path(base_ / "cwd");
  const struct {
    const char* home;
    const char* xdg;  // null: unset
  } cases[] = {{"home", nullptr}, {"./home", nullptr}, {"relative/home", nullptr}, {"home", "data"}};
  for (const auto& c : cases) {
    setenv("HOME", c.home, 1);
    if (c.xdg)
      setenv("XDG_DATA_HOME", c.xdg, 1);
    else
      unsetenv("XDG_DATA_HOME");
    // The handle lives for one pass only; its temporary folder goes with it before the next case.
    const DataFolder folder = findDataFolder();
    EXPECT_TRUE(folder.temporary) << c.home;
    EXPECT_EQ(std::filesystem::path(folder.dir).parent_path(), base_) << c.home;  // a private folder of this run
    EXPECT_TRUE(std::filesystem::is_empty(base_ / "cwd")) << c.home;
  }
  // Steps out of the folder before TearDown removes it.
  std::filesystem::current_path(started);
}

TEST_F(DataFolderEnvironment, WithNoHomeAFreshPrivateFolderIsMade) {
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  setenv("TMPDIR", base_.c_str(), 1);
  // Planted where a fixed name would be: it must not be used.
  std::filesystem::create_directories(base_ / "solvane");
  // Both handles are held together, so the first folder still exists while the second is made and
  // their names have to differ.
  const DataFolder firstFolder = findDataFolder(), secondFolder = findDataFolder();
  const std::string first = firstFolder.dir, second = secondFolder.dir;
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  EXPECT_NE(first, (base_ / "solvane").string());
  for (const std::string& dir : {first, second}) {
    EXPECT_EQ(std::filesystem::path(dir).parent_path(), base_);
    const auto perms = std::filesystem::status(dir).permissions();
    // No permission bit for group or others may be set; mode 0700 passes, 0750 does not.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none)
        << dir;
  }
}

// The folder made for a run goes with the last copy of its handle, with all
// in it, but a link in it is removed without following it, and a folder
// swapped in under its name is not the one made: it stays.
TEST_F(DataFolderEnvironment, TheTemporaryFolderGoesAtTheEndAndNothingOutsideIt) {
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  setenv("TMPDIR", (base_ / "tmp").c_str(), 1);
  std::filesystem::create_directories(base_ / "tmp");
  const auto outside = base_ / "outside";
  std::filesystem::create_directories(outside / "inner");
  std::ofstream(outside / "inner" / "theirs.txt") << "theirs";
  for (const bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "swapped for a link" : "as made");
    DataFolder folder = findDataFolder();
    ASSERT_TRUE(folder.temporary);
    EXPECT_TRUE(folder.error.empty());
    const std::filesystem::path dir = folder.dir;
    std::filesystem::create_directories(dir / "stores" / "deeper");
    std::ofstream(dir / "stores" / "Player.json") << "{}";
    // Two links, one nested and one at the top, lead out of the folder. Removal that followed
    // either would delete theirs.txt, which is checked below.
    std::filesystem::create_directory_symlink(outside, dir / "stores" / "link");
    std::filesystem::create_directory_symlink(outside / "inner", dir / "link");
    log::setQuiet(true);
    log::openFile((dir / "solvane.log").string());
    log::line("a line of the run");
    if (swapped) {
      // The real folder moves away with its open log, and a link to the outside folder takes over
      // its name.
      std::filesystem::rename(dir, base_ / "moved");
      std::filesystem::create_directory_symlink(outside, dir);
    }
    // A copy of the handle (the run's options are copied) keeps the folder.
    std::shared_ptr<const TemporaryFolder> copy = folder.temporary;
    // The copy is now the last owner, so the folder must survive this reset; the next one sets off
    // the removal.
    folder.temporary.reset();
    EXPECT_TRUE(std::filesystem::exists(dir));
    copy.reset();
    log::line("after the run's folder went");
    log::setQuiet(false);
    EXPECT_EQ(fileText(outside / "inner" / "theirs.txt"), "theirs");
    if (swapped) {
      EXPECT_TRUE(std::filesystem::is_symlink(dir));
      EXPECT_TRUE(std::filesystem::exists(base_ / "moved" / "stores" / "Player.json"));
      const std::string log = fileText(base_ / "moved" / "solvane.log");
      // The open log moved along with its folder, so its lines are looked for under "moved".
      EXPECT_NE(log.find("a line of the run"), std::string::npos) << log;
      EXPECT_EQ(log.find("after the run's folder went"), std::string::npos) << "the log was closed first: " << log;
      std::filesystem::remove(dir);
    } else {
      // symlink_status does not follow links, so even a dangling link left under the name would
      // count as existing.
      EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir)));
    }
    log::closeFile();
  }
  // A folder given or found in HOME is the player's: never removed.
  setenv("HOME", (base_ / "home").c_str(), 1);
  // Holds the path beyond the handle's scope, so the check below runs after the handle is gone.
  std::string home;
  {
    const DataFolder found = findDataFolder();
    EXPECT_FALSE(found.temporary);
    home = found.dir;
  }
  EXPECT_TRUE(std::filesystem::is_directory(home));
}

TEST_F(DataFolderEnvironment, AFolderThatCannotBeMadeSaysWhy) {
  std::ofstream(base_ / "file") << "a file, not a folder";
  // The parent is a plain file, so creation fails whatever rights the user has. A given folder
  // that cannot be made is reported in error, with its path, and is not replaced by a temporary
  // one.
  const DataFolder folder = findDataFolder((base_ / "file" / "data").string());
  EXPECT_FALSE(folder.temporary);
  EXPECT_NE(folder.error.find("cannot create " + (base_ / "file" / "data").string()), std::string::npos)
      << folder.error;
}

}  // namespace
}  // namespace sv
