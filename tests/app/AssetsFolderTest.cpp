// A start over a folder that is not the game's built assets is refused with
// a message naming the folder, before anything is opened or written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../support/TestFolder.h"
#include "app/Program.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

// Each case holds a recipe rather than a path, because the table is built before any test has its
// folder. Both tests run the recipes, each below its own fresh folder.
struct FolderCase {
  const char* what;
  std::function<fs::path(const fs::path& dir)> make;  // the folder given as --assets
  const char* says;                                   // empty: the folder is taken
};

const FolderCase kFolders[] = {
    {"missing", [](const fs::path& dir) { return dir / "nowhere"; }, "does not exist"},
    {"a file",
     [](const fs::path& dir) {
       // The stream is a temporary, so the file is written and closed at the end of this
       // statement, before its path is returned.
       std::ofstream(dir / "assets.txt") << "not a folder";
       return dir / "assets.txt";
     },
     "is not a folder"},
    {"an empty folder",
     [](const fs::path& dir) {
       fs::create_directories(dir / "empty");
       return dir / "empty";
     },
     "has no xml folder"},
    {"the source's assets, never built: no pictures",
     [](const fs::path& dir) {
       // The tmx and sounds folders are missing too, but the case expects the message about png.
       for (const char* part : {"xml", "screens", "maps"}) fs::create_directories(dir / "src" / part);
       return dir / "src";
     },
     "has no png folder"},
    {"the five folders with nothing in them",
     [](const fs::path& dir) {
       // With every folder present, the refusal has to come from looking inside them.
       for (const char* part : {"xml", "screens", "png", "tmx", "sounds"}) fs::create_directories(dir / "bare" / part);
       return dir / "bare";
     },
     "its xml folder holds no .xml file"},
    {"the built assets but for the sounds, their folder emptied",
     [](const fs::path& dir) {
       // This also creates the "silent" folder, which must exist before the links below are put in
       // it. The name ending in .wav checks that a matching name alone is not enough.
       fs::create_directories(dir / "silent" / "sounds" / "notASound.wav");  // a folder, not a sound
       // The sounds entry is skipped because that name is already taken here, and create_symlink
       // would throw.
       for (const auto& part : fs::directory_iterator(SOLVANE_ASSETS))
         if (part.path().filename() != "sounds")
           fs::create_symlink(part.path(), dir / "silent" / part.path().filename());
       return dir / "silent";
     },
     "its sounds folder holds no .wav file"},
    {"the built assets", [](const fs::path&) { return fs::path(SOLVANE_ASSETS); }, ""},
};

TEST(AssetsFolder, OnlyTheBuiltAssetsAreTaken) {
  const fs::path dir = testing_support::freshTestFolder();
  fs::create_directories(dir);
  for (const FolderCase& c : kFolders) {
    SCOPED_TRACE(c.what);
    const fs::path folder = c.make(dir);
    const std::string fault = assetsFault(folder.string());
    // An empty text marks the accepted folder, for which the fault must be empty too.
    if (*c.says == 0) {
      EXPECT_EQ(fault, "");
      continue;
    }
    EXPECT_NE(fault.find(c.says), std::string::npos) << fault;
    EXPECT_NE(fault.find(folder.string()), std::string::npos) << "names the folder: " << fault;
  }
  // remove_all deletes symbolic links without following them, so the built assets stay in place.
  fs::remove_all(dir);
}

// Headless, the refusal is a line on standard error and a failing exit code;
// no store is written.
TEST(AssetsFolder, AHeadlessStartOverAWrongFolderFailsAndSaysWhy) {
  const fs::path dir = testing_support::freshTestFolder();
  fs::create_directories(dir / "data");
  for (const FolderCase& c : kFolders) {
    // The accepted folder is left out, as this test is about refusals only.
    if (*c.says == 0) continue;
    SCOPED_TRACE(c.what);
    const fs::path folder = c.make(dir);
    ProgramOptions options;
    std::string error;
    ASSERT_TRUE(parseProgramOptions(
        {"--headless", "--frames", "3", "--data-dir", (dir / "data").string(), "--assets", folder.string()}, options,
        error));
    ::testing::internal::CaptureStderr();
    const int code = runHeadless(options);
    // This ends the capture, which must happen in each round: GoogleTest allows one capture of
    // standard error at a time.
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_NE(said.find("; not started"), std::string::npos) << said;
    EXPECT_NE(said.find(folder.string()), std::string::npos) << said;
    // All cases share the data folder, so a store written by one would also fail those after it.
    EXPECT_FALSE(fs::exists(dir / "data" / "stores" / "Profile.json")) << "no game started";
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sv
