// The real binary told to end by SIGTERM, SIGINT or SIGHUP (a logout, a
// shutdown, Ctrl-C), in a window and headless: it is gone within a couple of
// seconds, with nothing asked, even with the close question up; the saved
// games are as they were, the data folder's lock is free, and a folder made
// for the run is gone.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/TestFolder.h"
#include "PortSave.h"
#include "platform/store/FolderLock.h"
// Last: Xlib's macros (None, Status ...) would clash with the game's names.
#include "RealWindow.h"

namespace sv {
namespace {

namespace fs = std::filesystem;
using namespace real_window;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The files of the saved games (the slots' Player and Item stores, their
// backups and journals) by name.
std::map<std::string, std::string> savedGames(const fs::path& data) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(data / "stores", ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("Player", 0) == 0 || name.rfind("Item", 0) == 0) files[name] = readAll(e.path());
  }
  return files;
}

std::string namesOf(const std::map<std::string, std::string>& files) {
  std::string names;
  for (const auto& [name, bytes] : files) names += name + " (" + std::to_string(bytes.size()) + " bytes) ";
  return names;
}

// The game binary among this test's children (the display server is one too).
pid_t gamePid() {
  std::error_code ec;
  const fs::path binary = fs::canonical(SOLVANE_BINARY, ec);
  for (const auto& e : fs::directory_iterator("/proc", ec)) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::istringstream stat(readAll(e.path() / "stat"));
    std::string pid, comm, state;
    long parent = 0;
    // pid (comm) state ppid: the game's name has no space in it.
    if (!(stat >> pid >> comm >> state >> parent) || parent != ::getpid()) continue;
    std::error_code exe;
    if (fs::read_symlink(e.path() / "exe", exe) == binary) return static_cast<pid_t>(std::stol(name));
  }
  return -1;
}

// Whether some copy of the game holds the folder.
bool locked(const fs::path& data) {
  std::unique_ptr<FolderLock> lock;
  std::string error;
  return FolderLock::acquire(data.string(), lock, error) == FolderLock::Result::Busy;
}

enum class Where { Headless, WindowMenu, WindowAsking };

struct EndCase {
  const char* name;
  int signal;
  Where where;
  bool temporaryFolder;  // no home: the run makes its own data folder
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndSignal : public ::testing::TestWithParam<EndCase> {
 protected:
  void SetUp() override {
    dir_ = testing_support::freshTestFolder();
    fs::create_directories(dir_ / "tmp");
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_P(EndSignal, TheGameEndsAtOnceAndLeavesEverythingAsItShould) {
  const EndCase& c = GetParam();
  const fs::path data = dir_ / "data";
  std::vector<std::string> args{SOLVANE_BINARY, "--assets", SOLVANE_ASSETS, "--seed", "3"};
  // A relative home counts as none.
  std::vector<std::string> env{"TMPDIR=" + (dir_ / "tmp").string(), "HOME=relative", "XDG_DATA_HOME="};
  if (!c.temporaryFolder) {
    seedPortSave(data);
    ASSERT_FALSE(HasFatalFailure());
    args.insert(args.end(), {"--data-dir", data.string()});
  }
  const auto saved = savedGames(data);
  std::unique_ptr<VirtualDisplay> display;
  if (c.where == Where::Headless) {
    args.insert(args.end(), {"--headless", "--frames", "100000000"});
  } else {
    display = std::make_unique<VirtualDisplay>(1280, 720, dir_);
    ASSERT_TRUE(display->ok()) << "no virtual display: is Xvfb installed (scripts/setup-deps)?";
    for (const std::string& e : windowGameEnvironment(*display)) env.push_back(e);
  }
  Child game(args, env, (dir_ / "game.log").string());
  ASSERT_TRUE(game.started());

  // The screens the game reports, in its output.
  const fs::path output = dir_ / "game.log";
  const auto reported = [&](const std::string& screen) {
    return waitFor([&] { return readAll(output).find("\nscreen: " + screen) != std::string::npos; }, kDeadlineMs);
  };
  ASSERT_TRUE(reported("main menu")) << "no menu\n" << readAll(output);
  // The folder the run plays in, held since before the menu. Only looked at
  // now: trying its lock while the game was still to take it would be the
  // other copy that keeps the game from starting.
  fs::path folder = data;
  if (c.temporaryFolder) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir_ / "tmp", ec)) folder = e.path();
  }
  ASSERT_TRUE(fs::exists(folder) && locked(folder)) << folder << "\n" << readAll(output);
  if (c.where != Where::Headless) {
    Window window = 0;
    ASSERT_TRUE(waitFor([&] { return (window = findWindow(display->x(), "Solvane")) != 0; }, 20000));
    Display* d = display->x();
    if (c.where == Where::WindowAsking) {
      // Load slot 1 (Right from New game, Resume being hidden), take a step,
      // then close the window: play is unsaved, so the game asks.
      pressKey(d, window, XK_Right);
      pressKey(d, window, XK_Return);
      ASSERT_TRUE(reported("load")) << "the load screen did not open\n" << readAll(output);
      pressKey(d, window, XK_Return);
      ASSERT_TRUE(reported("dashboard")) << "the game did not load\n" << readAll(output);
      pressKey(d, window, XK_Left);
      sendCloseRequest(d, window);
      ASSERT_TRUE(reported("question")) << "the close did not ask\n" << readAll(output);
      ASSERT_TRUE(game.running());
      grab(d, window).writePng(shotPath("end-signal-asking.png").string());
    }
  }

  ASSERT_TRUE(game.running());
  const pid_t pid = gamePid();
  ASSERT_GT(pid, 0);
  const auto sent = real_window::Clock::now();
  ::kill(pid, c.signal);
  const auto code = game.exitWithin(3000);
  const double took = std::chrono::duration<double>(real_window::Clock::now() - sent).count();
  ASSERT_TRUE(code.has_value()) << "still running 3 s after the signal\n" << readAll(dir_ / "game.log");
  EXPECT_LT(took, 2.0);
  EXPECT_EQ(*code, 128 + c.signal) << "ended by the signal it was sent\n" << readAll(dir_ / "game.log");
  if (c.temporaryFolder) {
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << folder << " is left behind";
  } else {
    EXPECT_FALSE(locked(data)) << "the lock is still held";
    const auto after = savedGames(data);
    EXPECT_TRUE(after == saved) << "before: " << namesOf(saved) << "\nafter: " << namesOf(after);
    EXPECT_FALSE(saved.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, EndSignal,
                         ::testing::Values(EndCase{"HeadlessTermWithNoHome", SIGTERM, Where::Headless, true},
                                           EndCase{"HeadlessIntOverSavedGames", SIGINT, Where::Headless, false},
                                           EndCase{"HeadlessHupWithNoHome", SIGHUP, Where::Headless, true},
                                           EndCase{"WindowHupWithNoHome", SIGHUP, Where::WindowMenu, true},
                                           EndCase{"WindowIntOverSavedGames", SIGINT, Where::WindowMenu, false},
                                           EndCase{"WindowTermWhileTheCloseQuestionIsUp", SIGTERM, Where::WindowAsking,
                                                   false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace sv
