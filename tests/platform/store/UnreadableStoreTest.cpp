// A store whose file is there but cannot be read (the disk fails an open or a
// read once): it starts empty like an absent one, but unlike absent or
// damaged it is left exactly as it is, nothing is saved over it, and the next
// opening reads it again.
#include <cerrno>
#include <set>
#include <string>

#include "StoreTestFolder.h"
#include "platform/store/LocalStore.h"
#include "platform/store/StoreFiles.h"

namespace sv {
namespace {

namespace files = store_files;
using storetest::listing;
using storetest::readBytes;
using storetest::writeBytes;

// Holds gen = 5 while the tests save 9, so a later read shows whether it got these bytes or a
// newer save.
const std::string kGame = R"({"format":1,"values":{"gen":{"t":"int","v":5}}})";

class UnreadableStoreTest : public storetest::StoreTest {
 protected:
  // The tests write files before the first StoreFolder exists, and an ofstream does not create
  // folders, so dir has to be made here.
  void SetUp() override { std::filesystem::create_directories(dir); }
  // Faults are set through free functions, not on a folder, so a count left over would fail a
  // Player.json read in the next test.
  void TearDown() override { files::clearReadFaults(); }
};

// One way for a read to go wrong: the errno to report and the step it strikes. The short read
// carries 0, as no system call fails there.
struct Fault {
  const char* what;
  int error;
  files::ReadStep step;
};
const Fault kFaults[] = {
    {"open fails with an I/O error", EIO, files::ReadStep::Open},
    {"open fails with a full disk", ENOSPC, files::ReadStep::Open},
    {"read fails with an I/O error", EIO, files::ReadStep::Read},
    {"read ends short of the file's size", 0, files::ReadStep::Short},
};

// All three states open empty, so only the flags and the outcome of a save tell them apart. Absent
// and damaged accept the save; unreadable refuses it, and neither counts as damaged nor as having
// lost anything.
TEST_F(UnreadableStoreTest, AbsentDamagedAndUnreadableAreThreeStates) {
  const struct {
    const char* what;
    const char* file;  // null: no file at all
    bool failRead, unreadable, damaged, flushes;
  } cases[] = {
      {"absent", nullptr, false, false, false, true},
      {"damaged", "{torn", false, false, true, true},
      {"unreadable", kGame.c_str(), true, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (c.file) writeBytes(file("Player.json"), c.file);
    // A single failure, used up by the open below, so that the second opening at the end of the
    // round gets the real bytes.
    if (c.failRead) files::failReadsOf("Player.json", 1, EIO);
    StoreFolder folder(dir);
    LocalStore& s = folder.open("Player");
    EXPECT_TRUE(s.keys().empty());
    EXPECT_EQ(s.unreadable(), c.unreadable);
    EXPECT_EQ(s.wasDamaged(), c.damaged);
    EXPECT_EQ(s.lostToDamage(), c.damaged);
    s.setInt("gen", 9);
    EXPECT_EQ(s.flush(), c.flushes);
    // Reads back through a fresh folder: 9 where the save went through, 5 where it was refused and
    // the old file stayed. The temporary folder lives to the end of the expression, so its store
    // can still be asked.
    EXPECT_EQ(StoreFolder(dir).open("Player").getInt("gen"), c.flushes ? 9 : 5);
  }
}

TEST_F(UnreadableStoreTest, NothingIsWrittenOverItAndTheNextOpeningReadsIt) {
  for (const Fault& f : kFaults) {
    SCOPED_TRACE(f.what);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    writeBytes(file("Player.json"), kGame);
    // Differs from kGame, so a backup taken during a refused save would show up as changed bytes.
    writeBytes(file("Player.json.bak"), "the save before");
    writeBytes(file("Item.json"), kGame);
    files::failReadsOf("Player.json", 1, f.error, f.step);
    {
      // Set up before the open, because the first message checked is logged while the store is
      // being opened. The block ends before the files are checked, so whatever closing the stores
      // does is covered too.
      log::Capture capture;
      StoreFolder folder(dir);
      LocalStore& player = folder.open("Player");
      LocalStore& item = folder.open("Item");
      EXPECT_TRUE(player.unreadable());
      EXPECT_TRUE(capture.contains("store Player: cannot read"));
      EXPECT_FALSE(item.unreadable());
      EXPECT_EQ(item.getInt("gen"), 5);

      player.setInt("gen", 9);
      item.setInt("gen", 9);
      EXPECT_FALSE(player.flush());
      // Tried in both orders, since the refusal must not depend on which argument is unreadable.
      // Item could be saved alone, but a pair goes to disk whole or not at all: its 9 stays in
      // memory and its file keeps 5.
      EXPECT_FALSE(folder.flushTogether(player, item));
      EXPECT_FALSE(folder.flushTogether(item, player));
      EXPECT_TRUE(capture.contains("store Player: its file could not be read, not saved over it"));
      EXPECT_TRUE(player.unreadable()) << "refused, so still unreadable";
    }
    // Not set aside, no backup taken, no half of a pair left behind.
    EXPECT_EQ(listing(dir), (std::set<std::string>{"Player.json", "Player.json.bak", "Item.json"}));
    EXPECT_EQ(readBytes(file("Player.json")), kGame);
    EXPECT_EQ(readBytes(file("Player.json.bak")), "the save before");
    EXPECT_EQ(readBytes(file("Item.json")), kGame);

    // The one fault was spent in the block above, so this opening reads the untouched file.
    StoreFolder again(dir);
    EXPECT_FALSE(again.open("Player").unreadable());
    EXPECT_EQ(again.open("Player").getInt("gen"), 5);
  }
}

// The allowance has to work on both save paths, alone and paired. Item has no file here, which
// does not stop the pair.
TEST_F(UnreadableStoreTest, OnceAllowedASaveReplacesItAndKeepsItAsTheBackup) {
  for (const bool paired : {false, true}) {
    SCOPED_TRACE(paired ? "paired save" : "single save");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    writeBytes(file("Player.json"), kGame);
    files::failReadsOf("Player.json", 1, EIO);
    StoreFolder folder(dir);
    LocalStore& player = folder.open("Player");
    LocalStore& item = folder.open("Item");
    player.setInt("gen", 9);
    player.allowWritingOverUnreadable(true);
    EXPECT_TRUE(paired ? folder.flushTogether(player, item) : player.flush());
    EXPECT_FALSE(player.unreadable());
    // The failed read left the store empty, so the old values were never in memory and this backup
    // is their only remaining copy.
    EXPECT_EQ(readBytes(file("Player.json.bak")), kGame);
    EXPECT_EQ(StoreFolder(dir).open("Player").getInt("gen"), 9);
  }
}

// The last call decides: an allowance taken back before the flush leaves the file protected as if
// it had never been given.
TEST_F(UnreadableStoreTest, AWithdrawnAllowanceRefusesAgain) {
  writeBytes(file("Player.json"), kGame);
  files::failReadsOf("Player.json", 1, EIO);
  StoreFolder folder(dir);
  LocalStore& player = folder.open("Player");
  player.allowWritingOverUnreadable(true);
  player.allowWritingOverUnreadable(false);
  player.setInt("gen", 9);
  EXPECT_FALSE(player.flush());
  EXPECT_EQ(readBytes(file("Player.json")), kGame);
}

// The fault seam itself: counted per file name, in any folder, and cleared.
TEST_F(UnreadableStoreTest, InjectedFaultsCountDownPerFile) {
  writeBytes(file("Player.json"), kGame);
  writeBytes(file("Item.json"), kGame);
  std::string data, error;
  files::failReadsOf("Player.json", 2, EIO);
  EXPECT_EQ(files::readFile(file("Item.json"), data, error), files::Read::Ok);
  // The whole name has to match: the backup's name merely starts with Player.json, so it is
  // reported missing and uses up neither of the two failures.
  EXPECT_EQ(files::readFile(file("Player.json.bak"), data, error), files::Read::Missing);
  EXPECT_EQ(files::readFile(file("Player.json"), data, error), files::Read::Failed);
  EXPECT_NE(error.find("Input/output error"), std::string::npos) << error;
  EXPECT_EQ(files::readFile(file("Player.json"), data, error), files::Read::Failed);
  EXPECT_EQ(files::readFile(file("Player.json"), data, error), files::Read::Ok);
  EXPECT_EQ(data, kGame);
  files::failReadsOf("Player.json", 5, EIO, files::ReadStep::Read);
  // A count of 0 cancels the five failures still pending for that name, even though they were set
  // for a particular step.
  files::failReadsOf("Player.json", 0, EIO);
  EXPECT_EQ(files::readFile(file("Player.json"), data, error), files::Read::Ok);
  files::failReadsOf("Item.json", 5, EIO);
  files::clearReadFaults();
  EXPECT_EQ(files::readFile(file("Item.json"), data, error), files::Read::Ok);
}

}  // namespace
}  // namespace sv
