// A data folder on a read-only disk, as a player meets it: the game will not
// start, and the panel names the real cause. The disk is made read-only for
// one child process, in a mount namespace of its own, so nothing else sees it.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../support/TestFolder.h"
#include "app/Program.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/text/TextField.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

constexpr char kNoMount[] = "<no read-only mount here>";

// Starts the game on `dataDir` with `readOnly` mounted read-only, in a child;
// returns what the refusal panel says, kNoMount when the mount could not be
// made, or "" when the game started.
std::string refusalOnReadOnlyDisk(const fs::path& readOnly, const fs::path& dataDir) {
  int out[2];
  if (::pipe(out) != 0) return "<no pipe>";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    auto say = [&](const std::string& text) {
      const ssize_t n = ::write(out[1], text.data(), text.size());
      ::_exit(n == static_cast<ssize_t>(text.size()) ? 0 : 1);
    };
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(readOnly.c_str(), readOnly.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, readOnly.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
      say(kNoMount);
    ProgramOptions program;
    std::string error;
    if (!parseProgramOptions({"--headless", "--data-dir", dataDir.string(), "--assets", SOLVANE_ASSETS}, program,
                             error))
      say("<" + error + ">");
    const RuntimeOptions options = runtimeOptionsFor(program);
    ManualClock clock;
    Runtime runtime(clock, std::make_unique<HeadlessSound>(options.assetsDir + "/sounds"), options);
    HeadlessRunner runner(runtime, clock);
    startGame(runtime);
    runner.step(3);
    const auto* text = dynamic_cast<const TextField*>(runtime.stage->findPath("refusalNotice.refusalText"));
    say(text ? text->text() : "");
  }
  ::close(out[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended badly";
  return said;
}

TEST(ReadOnlyDataFolder, EachRefusalNamesTheRealCause) {
  const fs::path dir = testing_support::freshTestFolder();
  const fs::path data = dir / "data";
  const struct {
    const char* what;
    std::function<void()> make;
    fs::path readOnly;
  } cases[] = {
      {"a lock file but no stores folder",
       [&] {
         fs::create_directories(data);
         std::ofstream(data / "solvane.lock") << "";
       },
       data},
      {"no lock file", [&] { fs::create_directories(data); }, data},
      {"no data folder yet, in a read-only folder", [&] { fs::create_directories(dir); }, dir},
  };
  log::setQuiet(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    c.make();
    const std::string said = refusalOnReadOnlyDisk(c.readOnly, data);
    if (said == kNoMount) GTEST_SKIP() << "no mount namespace for a read-only disk here";
    EXPECT_NE(said.find("Read-only file system"), std::string::npos) << said;
    EXPECT_EQ(said.find("No such file"), std::string::npos) << said;
    EXPECT_EQ(said.find("a link or a file"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(data / "stores"));
  }
  log::setQuiet(false);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sv
