/*
 * Checks the way from command line to running game: arguments become ProgramOptions,
 * runtimeOptionsFor turns these into RuntimeOptions and tries to lock the data folder, and
 * startGame puts either the game or a refusal notice on the stage. The lock lives as long as the
 * options that hold it, so the tests keep one start alive while they try a second. Games are
 * driven by a HeadlessRunner over a ManualClock, frame by frame, and looked up by object path. The
 * log is shared by the whole process, so tests that start through runtimeOptionsFor close its file
 * before they delete their folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../platform/store/StoreTestFolder.h"
#include "../support/HeadlessGame.h"
#include "../support/TestFolder.h"
#include "app/Program.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "platform/runtime/Headless.h"
#include "platform/text/TextField.h"

namespace sv {
namespace {

// Options with a value take the next argument, while --headless and --stats stand alone. No
// argument asks for seeding by itself: giving --seed sets both seeded and seed.
TEST(ProgramOptions, ParsesEveryOption) {
  ProgramOptions o;
  std::string error;
  ASSERT_TRUE(parseProgramOptions({"--headless", "--frames", "30", "--script", "s.txt", "--screenshot", "o.png",
                                   "--seed", "99", "--data-dir", "/tmp/d", "--assets", "/tmp/a", "--stats"},
                                  o, error))
      << error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.screenshot, "o.png");
  EXPECT_TRUE(o.seeded);
  EXPECT_EQ(o.seed, 99u);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.assetsDir, "/tmp/a");
  EXPECT_TRUE(o.stats);
}

TEST(ProgramOptions, RefusesWhatItDoesNotUnderstand) {
  // Covers a missing value, a word for a number, a negative count, an unknown option and a number
  // with a tail: "1x" must not pass as 1.
  const std::vector<std::vector<std::string>> bad = {{"--frames"},     {"--frames", "ten"}, {"--frames", "-3"},
                                                     {"--seed", "1x"}, {"--bogus"},         {"--script"}};
  for (const auto& args : bad) {
    // Fresh for each case, so a message left by one refusal cannot satisfy the check of the next.
    ProgramOptions o;
    std::string error;
    EXPECT_FALSE(parseProgramOptions(args, o, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(HeadlessKeys, NamesMapToTheGamesCodes) {
  // Letters map to their capital's code whichever case is given. A single digit is the key with
  // that character, so "7" gives 55 and not 7, while "65" is read as the code itself.
  const std::vector<std::pair<std::string, int>> cases = {
      {"Backspace", 8}, {"Tab", 9},    {"Enter", 13}, {"Space", 32}, {"End", 35}, {"Home", 36}, {"Left", 37},
      {"Up", 38},       {"Right", 39}, {"Down", 40},  {"a", 'A'},    {"Z", 'Z'},  {"7", '7'},   {"65", 65}};
  for (const auto& [name, code] : cases) EXPECT_EQ(HeadlessRunner::keyCodeFromName(name), code) << name;
  EXPECT_EQ(HeadlessRunner::keyCodeFromName("Nope"), -1);
}

TEST(ProgramStart, ASecondCopyOnTheSameDataFolderSaysSoAndTouchesNoStore) {
  const auto dir = std::filesystem::temp_directory_path() / ("svtwice-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  ProgramOptions program;
  program.dataDir = (dir / "data").string();
  program.assetsDir = SOLVANE_ASSETS;
  log::setQuiet(true);
  // Stays in scope to the end of the test and so keeps the folder locked. No Runtime is made from
  // it, which means a stores folder found later could only come from the second copy.
  const RuntimeOptions first = runtimeOptionsFor(program);
  EXPECT_FALSE(first.otherCopyRunning);
  EXPECT_NE(first.folderLock, nullptr);
  {
    // The lock has to refuse a second holder even within one process, since both starts happen
    // here.
    const RuntimeOptions second = runtimeOptionsFor(program);
    EXPECT_TRUE(second.otherCopyRunning);
    EXPECT_EQ(second.folderLock, nullptr);
    ManualClock clock;
    Runtime runtime(clock, std::make_unique<HeadlessSound>(second.assetsDir + "/sounds"), second);
    HeadlessRunner runner(runtime, clock);
    startGame(runtime);
    runner.step(3);
    ASSERT_NE(runtime.stage->findPath("refusalNotice"), nullptr);
    const auto* text = dynamic_cast<const TextField*>(runtime.stage->findPath("refusalNotice.refusalTitle"));
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text().find("already running"), std::string::npos);
    EXPECT_EQ(runtime.stage->findPath("preloader"), nullptr);  // no game behind it
    // Setting a value is allowed, but the flush must report failure because this copy has no right
    // to the folder.
    runtime.stores.open("Profile").setInt("x", 1);
    EXPECT_FALSE(runtime.stores.open("Profile").flush());
    EXPECT_FALSE(runtime.quitRequested());
    // 32 is Space, as in the key table above; a key press on the notice asks to quit.
    runtime.stage->keyDown(32);
    EXPECT_TRUE(runtime.quitRequested());
  }
  // Checked after the second runtime is gone, so anything written while it shuts down would be
  // seen too.
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / "stores"));
  log::closeFile();
  log::setQuiet(false);
  std::filesystem::remove_all(dir);
}

// Only the copy that holds the folder begins a new log: a second copy started
// meanwhile adds its lines to the running one's log and moves nothing aside.
TEST(ProgramStart, ASecondCopyAddsToTheRunningLogAndRotatesNothing) {
  const auto dir = std::filesystem::temp_directory_path() / ("svtwicelog-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const auto current = dir / "data" / "solvane.log", previous = dir / "data" / "solvane.previous.log";
  std::filesystem::create_directories(dir / "data");
  // Stands for an earlier run's log. The first start must move it to the previous name, and a
  // second rotation would push it out of there.
  std::ofstream(current) << "the run before\n";
  ProgramOptions program;
  program.dataDir = (dir / "data").string();
  program.assetsDir = SOLVANE_ASSETS;
  log::setQuiet(true);
  {
    const RuntimeOptions first = runtimeOptionsFor(program);
    ASSERT_NE(first.folderLock, nullptr);
    // Written before the second start on purpose: if that start rotated the log, this line would
    // end up in the previous file and both checks on the files would fail.
    log::line("the first copy plays");
    const RuntimeOptions second = runtimeOptionsFor(program);
    ASSERT_TRUE(second.otherCopyRunning);
    log::closeFile();
  }
  log::setQuiet(false);
  EXPECT_EQ(storetest::readBytes(previous.string()), "the run before\n");
  const std::string now = storetest::readBytes(current.string());
  EXPECT_NE(now.find("the first copy plays"), std::string::npos) << now;
  EXPECT_NE(now.find("in use by another copy"), std::string::npos) << now;
  EXPECT_EQ(now.find("the run before"), std::string::npos) << now;
  std::filesystem::remove_all(dir);
}

// Gives an empty string when there is no notice or the object is not a text field, so a caller's
// search for words fails as an ordinary check instead of reading through null.
std::string titleOfRefusal(const Runtime& runtime) {
  const auto* title = dynamic_cast<const TextField*>(runtime.stage->findPath("refusalNotice.refusalTitle"));
  return title ? title->text() : std::string();
}

// A data folder the game cannot hold for itself alone, or whose stores would
// be written somewhere else: the game does not start, says why on screen and
// on stderr, and writes no store anywhere.
TEST(ProgramStart, AFolderTheGameCannotHoldAloneIsRefusedAndNothingIsWritten) {
  namespace fs = std::filesystem;
  const fs::path dir = testing_support::freshTestFolder();
  const fs::path data = dir / "data", elsewhere = dir / "elsewhere";
  // Each case plants one obstacle in a new folder and names the words that stderr must give as the
  // reason.
  const struct {
    const char* what;
    std::function<void()> plant;
    const char* reason;
  } cases[] = {
      {"the lock's name taken by a folder with a file in it",
       [&] {
         fs::create_directories(data / "solvane.lock");
         std::ofstream(data / "solvane.lock" / "theirs.txt") << "theirs";
       },
       "cannot lock"},
      {"the stores folder a link to another folder",
       [&] {
         fs::create_directories(data);
         fs::create_directory_symlink(elsewhere, data / "stores");
       },
       "is not a folder"},
  };
  log::setQuiet(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    // Made again in each round, because remove_all took it away, and before plant(), which may
    // link to it.
    fs::create_directories(elsewhere);
    c.plant();
    ProgramOptions program;
    std::string error;
    ASSERT_TRUE(parseProgramOptions(
        {"--headless", "--frames", "3", "--data-dir", data.string(), "--assets", SOLVANE_ASSETS}, program, error));
    {
      const RuntimeOptions options = runtimeOptionsFor(program);
      // Tells this refusal from the other one: the folder is unusable, but no other copy is
      // running.
      EXPECT_FALSE(options.otherCopyRunning);
      ManualClock clock;
      Runtime runtime(clock, std::make_unique<HeadlessSound>(options.assetsDir + "/sounds"), options);
      HeadlessRunner runner(runtime, clock);
      startGame(runtime);
      runner.step(3);
      EXPECT_NE(titleOfRefusal(runtime).find("cannot start"), std::string::npos);
      EXPECT_EQ(runtime.stage->findPath("preloader"), nullptr);  // no game behind it
      runtime.stage->keyDown(32);
      EXPECT_TRUE(runtime.quitRequested());
    }
    ::testing::internal::CaptureStderr();
    // The same start once more through the program's own entry, after the block above has let go
    // of its options and runtime. Quiet logging is still on, and the reason has to reach stderr
    // all the same.
    const int code = runHeadless(program);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    EXPECT_NE(said.find("not started"), std::string::npos) << said;
    EXPECT_TRUE(fs::is_empty(elsewhere));
    // Either the planted link still stands or there is no stores folder. The link is tested first
    // because exists() follows it to its target.
    EXPECT_TRUE(fs::is_symlink(data / "stores") || !fs::exists(data / "stores"));
  }
  log::closeFile();
  log::setQuiet(false);
  fs::remove_all(dir);
}

// A pipe left at the lock's name gives way: the game plays as ever and holds
// the folder, so a second copy started meanwhile refuses.
TEST(ProgramStart, APipeAtTheLocksNameGivesWayAndTheGameHoldsTheFolder) {
  namespace fs = std::filesystem;
  const fs::path dir = testing_support::freshTestFolder();
  fs::create_directories(dir);
  // The folder itself is the data folder here, so the pipe sits exactly where the lock file
  // belongs.
  ASSERT_EQ(::mkfifo((dir / "solvane.lock").c_str(), 0600), 0);
  log::setQuiet(true);
  {
    // This is the support class, not the fixture of the same name further down, hence the
    // qualified name.
    testing_support::HeadlessGame first(dir.string(), 5);
    EXPECT_NE(first.runtime->options.folderLock, nullptr);
    EXPECT_TRUE(first.runtime->options.lockFault.empty()) << first.runtime->options.lockFault;
    std::string error;
    // Plays the first copy as far as its dashboard, which shows that it runs as a full game and
    // not behind a notice.
    ASSERT_TRUE(first.runner->runScriptFile(std::string(SOLVANE_TEST_DATA) + "/scripts/replay.txt", &error)) << error;
    const auto game = first.game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->panel, DASHBOARDPANEL);
    {
      // The inner block ends the second copy before the first one quits, so the two never write
      // their ends at the same time.
      testing_support::HeadlessGame second(dir.string(), 5);
      EXPECT_TRUE(second.runtime->options.otherCopyRunning);
      EXPECT_EQ(second.game(), nullptr);
      second.runner->step(2);
      EXPECT_NE(titleOfRefusal(*second.runtime).find("already running"), std::string::npos);
    }
    first.runtime->requestQuit();  // the play time goes to the folder the first copy holds
  }
  // The pipe must have been replaced by a regular file, not merely passed over.
  EXPECT_TRUE(fs::is_regular_file(dir / "solvane.lock"));
  EXPECT_TRUE(fs::is_regular_file(dir / "stores" / "Profile.json"));
  log::closeFile();
  log::setQuiet(false);
  fs::remove_all(dir);
}

// Boots a seeded game in a folder of its own for each test. It builds RuntimeOptions directly
// instead of through runtimeOptionsFor, so neither the lock nor the log rotation takes part.
class HeadlessGame : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("svgame-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process that was killed may have left a folder behind under the same process id and test
    // name.
    std::filesystem::remove_all(dir_);
    RuntimeOptions options;
    options.assetsDir = SOLVANE_ASSETS;
    options.dataDir = (dir_ / "data").string();
    options.seeded = true;
    options.seed = 1;
    auto sound = std::make_unique<HeadlessSound>(options.assetsDir + "/sounds");
    // The runtime takes ownership of the sound on the next line; this plain pointer is kept for
    // counting and is good only while runtime_ lives.
    sound_ = sound.get();
    runtime_ = std::make_unique<Runtime>(clock_, std::move(sound), options);
    runner_ = std::make_unique<HeadlessRunner>(*runtime_, clock_);
    startGame(*runtime_);
  }
  void TearDown() override {
    // The runner works on the runtime, so it goes first, and the folder goes last.
    runner_.reset();
    runtime_.reset();
    std::filesystem::remove_all(dir_);
  }
  // The real start-up: the preloader reads the built assets, the maker's
  // logo fades in for two seconds, then the data lists load and the main
  // menu slides in.
  // Each frame waits for the loads already asked for, so the count of
  // frames does not depend on the disk.
  void bootToMenu() {
    ASSERT_NE(runtime_->stage->findPath("preloader"), nullptr);
    bool sawLogo = false;
    int frames = 0;
    // The limit of 3000 frames, 50 seconds of game time at 60 a second, turns a start that hangs
    // into a failure.
    for (; frames < 3000 && !runtime_->stage->findPath("mainMenuPanel"); ++frames) {
      runtime_->loader.waitIdle();
      runner_->step(1);
      // The logo comes and goes within the loop, so it has to be looked for after each frame.
      if (runtime_->stage->findPath("tallowmere")) sawLogo = true;
    }
    ASSERT_NE(runtime_->stage->findPath("mainMenuPanel"), nullptr) << "no main menu after " << frames << " frames";
    EXPECT_TRUE(sawLogo);
    EXPECT_EQ(runtime_->stage->findPath("preloader"), nullptr);
    EXPECT_EQ(runtime_->stage->findPath("tallowmere"), nullptr);
    // Two seconds of logo at 60 frames a second, after at least two frames of loading.
    EXPECT_GE(frames, 122);
  }
  // Takes the script as text, one command to a line, and gives false with a message in error when
  // a line is refused.
  bool run(const std::string& script, std::string* error = nullptr) {
    std::istringstream in(script);
    return runner_->runScript(in, error);
  }

  std::filesystem::path dir_;
  ManualClock clock_;
  HeadlessSound* sound_ = nullptr;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<HeadlessRunner> runner_;
};

TEST_F(HeadlessGame, VirtualClockAdvancesOneFrameAtATime) {
  // A frame at 60 a second is 16.67 ms, no whole number, yet 60 of them must add up to exactly
  // 1000. The same holds for 30 frames of 33.33 ms, while 20 frames of 50 ms come out even.
  ASSERT_TRUE(run("wait 60"));
  EXPECT_EQ(clock_.nowMs(), 1000);
  runtime_->stage->setFrameRate(30);
  ASSERT_TRUE(run("wait 30"));
  EXPECT_EQ(clock_.nowMs(), 2000);
  runtime_->stage->setFrameRate(20);
  ASSERT_TRUE(run("wait 20"));
  EXPECT_EQ(clock_.nowMs(), 3000);
}

TEST_F(HeadlessGame, TheMenuTurnsItsPageAndItsExitButtonAsksToQuit) {
  bootToMenu();
  EXPECT_EQ(sound_->count("PageTurnSound"), 1);
  // The panel is already on the stage while it slides in, so a second of frames passes before the
  // click.
  ASSERT_TRUE(run("wait 60\nclick mainMenuPanel.exitButton"));
  EXPECT_TRUE(runtime_->quitRequested());
}

TEST_F(HeadlessGame, ScreenshotWritesTheWholeStage) {
  bootToMenu();
  const auto shot = dir_ / "shot.png";
  ASSERT_TRUE(run("wait 60\nscreenshot " + shot.string()));
  // Read back from the PNG on disk, so writing the file is tested along with the drawing.
  Picture pic;
  ASSERT_TRUE(Picture::readPng(shot.string(), pic));
  EXPECT_EQ(pic.width(), 1280);
  EXPECT_EQ(pic.height(), 720);
  // The menu's paper card has slid in at the left, over the dusk sky.
  const std::uint32_t card = pic.getPixel(90, 300);
  // Bounds rather than exact colours: a bright card and a dark sky are enough to show that both
  // were drawn.
  EXPECT_GT(redOf(card), 200u);
  EXPECT_GT(greenOf(card), 190u);
  const std::uint32_t sky = pic.getPixel(640, 20);
  EXPECT_LT(redOf(sky), 120u);
}

TEST_F(HeadlessGame, BadScriptLinesAreReportedWithTheirNumber) {
  const std::vector<std::pair<std::string, std::string>> cases = {{"wait 1\nfly away", "line 2"},
                                                                  {"click nowhere.at.all", "no object named"},
                                                                  {"key Nope", "unknown key"},
                                                                  {"wait x", "wait needs"}};
  for (const auto& [script, expected] : cases) {
    std::string error;
    log::setQuiet(true);
    EXPECT_FALSE(run(script, &error));
    log::setQuiet(false);
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace sv
