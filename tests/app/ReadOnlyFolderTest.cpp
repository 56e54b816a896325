// A data folder on a read-only disk, as a player meets it: the game will not
// start, and the panel names the real cause; or, where it holds all it needs,
// it starts and says from the first that nothing can be saved there. The disk
// is made read-only for one child process, in a mount namespace of its own,
// so nothing else sees it.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/store/StoreTestFolder.h"
#include "../support/HeadlessGame.h"
#include "../support/TestFolder.h"
#include "app/Program.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/text/TextField.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

constexpr char kNoMount[] = "<no read-only mount here>";
const std::string kReplay = std::string(SOLVANE_TEST_DATA) + "/scripts/replay.txt";

// Runs `body` in a child process and returns what it said.
std::string saidByChild(const std::function<std::string()>& body) {
  int out[2];
  if (::pipe(out) != 0) return "<no pipe>";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    const std::string text = body();
    const ssize_t n = ::write(out[1], text.data(), text.size());
    ::_exit(n == static_cast<ssize_t>(text.size()) ? 0 : 1);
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

// Makes `path` read-only for this process alone, in a mount namespace of its own.
bool mountReadOnly(const fs::path& path) {
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// Starts the game on `dataDir` with `readOnly` mounted read-only, in a child;
// returns what the refusal panel says, kNoMount when the mount could not be
// made, or "" when the game started.
std::string refusalOnReadOnlyDisk(const fs::path& readOnly, const fs::path& dataDir) {
  return saidByChild([&]() -> std::string {
    if (!mountReadOnly(readOnly)) return kNoMount;
    ProgramOptions program;
    std::string error;
    if (!parseProgramOptions({"--headless", "--data-dir", dataDir.string(), "--assets", SOLVANE_ASSETS}, program,
                             error))
      return "<" + error + ">";
    const RuntimeOptions options = runtimeOptionsFor(program);
    ManualClock clock;
    Runtime runtime(clock, std::make_unique<HeadlessSound>(options.assetsDir + "/sounds"), options);
    HeadlessRunner runner(runtime, clock);
    startGame(runtime);
    runner.step(3);
    const auto* text = dynamic_cast<const TextField*>(runtime.stage->findPath("refusalNotice.refusalText"));
    return text ? text->text() : "";
  });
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

// What an earlier run leaves in a data folder: a game saved in slot 1, the
// lock file and the log.
void playAndSave(const fs::path& data) {
  {
    testing_support::HeadlessGame g(data.string(), 1);
    std::string error;
    ASSERT_TRUE(g.runner->runScriptFile(kReplay, &error)) << error;
    std::istringstream save(
        "key Home\nwait 40\nclick mainMenuPanel.saveGameButton\nwait 40\nclick saveGamePanel.slot1\nwait 30");
    ASSERT_TRUE(g.runner->runScript(save, &error)) << error;
    ASSERT_FALSE(g.game()->lastSaveFailed);
    g.runtime->requestQuit();
  }
  log::closeFile();
  for (const char* file : {"solvane.lock", "solvane.log", "stores/Player.json", "stores/Item.json"})
    ASSERT_TRUE(fs::exists(data / file)) << file;
}

// Every folder and file below `dir`, and `dir` itself, kept from writing by its mode.
void takeWriteBits(const fs::path& dir) {
  const auto readOnly = [](const fs::path& path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  };
  for (const auto& entry : fs::recursive_directory_iterator(dir)) readOnly(entry.path());
  readOnly(dir);
}

void giveWriteBits(const fs::path& dir) {
  std::error_code ec;
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
  for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
}

// Root writes whatever the mode says; without these rights it is held to the
// mode like anyone. False when they cannot be given up.
bool giveUpFileRights() {
  if (::geteuid() != 0) return true;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
  if (::syscall(SYS_capget, &header, rights) != 0) return false;
  for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    const std::uint32_t bit = 1u << (right % 32);
    rights[right / 32].effective &= ~bit;
    rights[right / 32].permitted &= ~bit;
    rights[right / 32].inheritable &= ~bit;
  }
  return ::syscall(SYS_capset, &header, rights) == 0;
}

// A data folder an earlier run filled, then closed to writing by a read-only
// mount or by its mode, as a player meets it: the game starts, its menu says
// from the first that games cannot be saved there, why, and what to do, and a
// save tried all the same names the same cause.
TEST(ReadOnlyDataFolder, AFolderThatCannotBeWrittenSaysSoFromTheStart) {
  const fs::path dir = testing_support::freshTestFolder();
  const fs::path data = dir / "data";
  const struct {
    const char* what;
    bool mount;  // else the mode
    const char* card;
    const char* saveFailed;
  } cases[] = {
      {"no write bits", false, "gamesNotSavedNoPermission", "saveFailedNoPermission"},
      {"a read-only mount", true, "gamesNotSavedReadOnly", "saveFailedReadOnly"},
  };
  constexpr char kNoRights[] = "<the rights to write anything could not be given up>";
  constexpr char kApart = '\x1f';
  int ran = 0;
  std::string notHere;
  log::setQuiet(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    giveWriteBits(dir);
    fs::remove_all(dir);
    playAndSave(data);
    const std::string player = storetest::readBytes((data / "stores" / "Player.json").string());
    if (!c.mount) takeWriteBits(data);
    const std::string said = saidByChild([&]() -> std::string {
      if (c.mount && !mountReadOnly(data)) return kNoMount;
      if (!c.mount && !giveUpFileRights()) return kNoRights;
      testing_support::HeadlessGame g(data.string(), 1);
      auto text = [&](const std::string& path) {
        auto* field = dynamic_cast<const TextField*>(g.runtime->stage->findPath(path));
        return field ? field->text() : "<no " + path + ">";
      };
      for (int n = 0; n < 3000 && !g.runtime->stage->findPath("mainMenuPanel"); ++n) {
        g.runtime->loader.waitIdle();
        g.runner->step(1);
      }
      g.runner->step(40);
      std::string heard = text("mainMenuPanel.tipsText") + kApart;
      // A new game, then the pause menu and the save screen, where slot 2 is free.
      std::string error;
      if (!g.runner->runScriptFile(kReplay, &error)) return "<" + error + ">";
      std::istringstream toMenu("key Home\nwait 40");
      g.runner->runScript(toMenu);
      heard += text("mainMenuPanel.tipsText") + kApart;
      std::istringstream save("click mainMenuPanel.saveGameButton\nwait 40\nclick saveGamePanel.slot2\nwait 30");
      g.runner->runScript(save);
      heard += text("saveGamePanel.statusText") + kApart + (g.game()->lastSaveFailed ? "not saved" : "saved");
      // What the game's own text list holds for the two.
      for (const char* id : {c.card, c.saveFailed}) {
        g.game()->tempString1 = std::string("<no ") + id + ">";
        g.game()->queryUIText(id);
        heard += kApart + g.game()->tempString1;
      }
      g.runtime->requestQuit();
      return heard;
    });
    giveWriteBits(dir);
    if (said == kNoMount || said == kNoRights) {
      notHere += std::string(c.what) + ": " + said + "; ";
      continue;
    }
    ++ran;
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
      const std::size_t to = said.find(kApart, from);
      parts.push_back(said.substr(from, to == std::string::npos ? std::string::npos : to - from));
      if (to == std::string::npos) break;
      from = to + 1;
    }
    ASSERT_EQ(parts.size(), 6u) << said;
    const std::string& card = parts[4];
    EXPECT_NE(card.find("--data-dir"), std::string::npos) << card;
    EXPECT_EQ(parts[0], card) << "the first menu";
    EXPECT_EQ(parts[1], card) << "the pause menu";
    EXPECT_EQ(parts[2], parts[5]) << "the save screen";
    EXPECT_EQ(parts[3], "not saved");
    EXPECT_EQ(storetest::readBytes((data / "stores" / "Player.json").string()), player);
    EXPECT_FALSE(fs::exists(data / "stores" / "Player2.json"));
  }
  log::setQuiet(false);
  fs::remove_all(dir);
  if (ran == 0) GTEST_SKIP() << notHere;
}

}  // namespace
}  // namespace sv
