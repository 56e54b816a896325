// A data folder someone else has been at: planted links, pipes, devices and
// folders under the store's names, a failing disk sync, a second copy of the
// game. Whatever stands there, a save writes only inside the folder, a start
// never hangs or eats memory, and what the player saved is what they get.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "StoreTestFolder.h"
#include "platform/store/FolderLock.h"
#include "platform/store/LocalStore.h"
#include "platform/store/StoreFiles.h"

namespace sv {
namespace {

namespace files = store_files;
namespace fs = std::filesystem;
using storetest::listing;
using storetest::readBytes;
using storetest::writeBytes;

// Keeps a file with known text in root but not in the store's folder; if its text changes, a write
// has gone through a planted link.
class HostileFolderTest : public storetest::StoreTest {
 protected:
  void SetUp() override {
    fs::create_directories(dir);
    outside = root + "/outside.txt";
    writeBytes(outside, "not yours");
  }
  // Turns the forced sync failures off again, also after a test that stopped at an ASSERT, so that
  // they do not reach the next one.
  void TearDown() override { files::failFolderSyncsAfter(-1); }
  std::string outside;
};

TEST_F(HostileFolderTest, PlantedLinksAreReplacedNotWrittenThrough) {
  // The first name is used by a store's own flush(), the others by flushTogether().
  for (const char* planted : {"Player.json.tmp", "Player.json.pair.tmp", "Item.json.pair.tmp", "Player+Item.commit"}) {
    SCOPED_TRACE(planted);
    StoreFolder folder(dir);
    LocalStore& player = folder.open("Player");
    LocalStore& item = folder.open("Item");
    // Planted once the folder is open, so only the writes themselves stand guard.
    fs::remove(file(planted));
    fs::create_symlink(outside, file(planted));
    player.setInt("gen", 1);
    item.setInt("gen", 1);
    // Chooses the save that goes through the planted name; the other kind would succeed without
    // ever meeting the link.
    ASSERT_TRUE(std::string(planted) == "Player.json.tmp" ? player.flush() : folder.flushTogether(player, item));
    EXPECT_EQ(readBytes(outside), "not yours");
    // Reads through a second StoreFolder, so the value comes from the disk and not from player's
    // memory.
    EXPECT_EQ(StoreFolder(dir).open("Player").getInt("gen"), 1);
    // Clears the name for the next round; remove() takes away an entry itself and does not follow
    // a link.
    fs::remove(file(planted));
  }
}

TEST_F(HostileFolderTest, AStoreThatIsNoPlainFileIsDamagedAndStartsAtOnce) {
  const struct {
    const char* what;
    std::function<void()> plant;
  } cases[] = {
      {"link to a good store elsewhere",
       [&] {
         // A well-formed store, so that following the link would show up as a key and as a store
         // that is not damaged.
         writeBytes(outside, R"({"format":1,"values":{"gen":{"t":"int","v":9}}})");
         fs::create_symlink(outside, file("Player.json"));
       }},
      {"link to an endless device", [&] { fs::create_symlink("/dev/zero", file("Player.json")); }},
      {"pipe nobody writes to", [&] { ASSERT_EQ(::mkfifo(file("Player.json").c_str(), 0600), 0); }},
      {"folder", [&] { fs::create_directory(file("Player.json")); }},
      {"file larger than any store",
       [&] { writeBytes(file("Player.json"), std::string(files::kMaxStoreBytes + 1, ' ')); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty folder, so the name Player.damaged-1.json expected below is
    // free again.
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.plant();
    log::Capture capture;
    StoreFolder folder(dir);
    // Getting past this line is part of the test: reading /dev/zero has no end, and a plain open
    // of a pipe for reading waits for a writer.
    const LocalStore& player = folder.open("Player");
    EXPECT_TRUE(player.wasDamaged());
    EXPECT_TRUE(player.keys().empty());
    EXPECT_TRUE(capture.contains("damaged file"));
    // Moved aside, the entry itself: nothing at the store's name any more.
    EXPECT_FALSE(files::exists(file("Player.json")));
    EXPECT_TRUE(files::exists(file("Player.damaged-1.json")));
  }
  EXPECT_NE(readBytes(outside).find("\"v\":9"), std::string::npos);  // the link's target untouched
}

TEST_F(HostileFolderTest, RecoveryRemovesNonRegularTempEntriesWithoutFollowingThem) {
  fs::create_directory(root + "/elsewhere");
  writeBytes(root + "/elsewhere/keep.txt", "keep");
  fs::create_symlink(outside, file("Player.json.pair.tmp"));
  fs::create_directory_symlink(root + "/elsewhere", file("Item.json.tmp"));
  ASSERT_EQ(::mkfifo(file("Other.json.tmp").c_str(), 0600), 0);
  // A folder with something in it, under the journal's name: a plain remove() refuses one that is
  // not empty, so recovery has to clear its contents too.
  fs::create_directories(file("Player+Item.commit/inner"));
  writeBytes(file("Player.json"), R"({"format":1,"values":{"gen":{"t":"int","v":4}}})");
  {
    log::Capture capture;
    StoreFolder folder(dir);
    // Checked before a store is opened, so the clearing is done by StoreFolder's constructor.
    EXPECT_TRUE(capture.contains("store: removed Player.json.pair.tmp"));
    EXPECT_EQ(folder.open("Player").getInt("gen"), 4);
  }
  // The exact set: the four planted entries are gone, nothing was moved aside, and the real store
  // is still there.
  EXPECT_EQ(listing(dir), (std::set<std::string>{"Player.json"}));
  EXPECT_EQ(readBytes(outside), "not yours");
  EXPECT_EQ(readBytes(root + "/elsewhere/keep.txt"), "keep");
}

TEST_F(HostileFolderTest, ASaveWhoseRenamesAreDoneIsASaveEvenIfTheSyncFails) {
  StoreFolder folder(dir);
  LocalStore& player = folder.open("Player");
  LocalStore& item = folder.open("Item");
  player.setInt("gen", 1);
  item.setInt("gen", 1);
  ASSERT_TRUE(folder.flushTogether(player, item));
  files::failFolderSyncsAfter(1);  // the journal's sync works, the one after the renames fails
  player.setInt("gen", 2);
  item.setInt("gen", 2);
  {
    log::Capture capture;
    // The renames have already put the new data under the stores' names, so the save counts as
    // made and the failed sync is only a warning.
    EXPECT_TRUE(folder.flushTogether(player, item));
    EXPECT_TRUE(capture.contains("stores Player and Item: warning: saved but not synced"));
    player.setInt("gen", 3);
    // The argument is how many folder syncs still succeed: with 0 the very next one fails, and -1
    // ends the failures.
    files::failFolderSyncsAfter(0);
    EXPECT_TRUE(player.flush());
    EXPECT_TRUE(capture.contains("store Player: warning: saved but not synced"));
  }
  files::failFolderSyncsAfter(-1);
  StoreFolder again(dir);
  // Player was saved alone after the pair, so settling the pair's journal must not bring its 2
  // back over the 3.
  EXPECT_EQ(again.open("Player").getInt("gen"), 3);
  EXPECT_EQ(again.open("Item").getInt("gen"), 2);
  EXPECT_FALSE(files::exists(file("Player+Item.commit")));  // the next start settled the journal
}

TEST_F(HostileFolderTest, ADamagedStoreStaysLostUntilSavedAndItsBackupCanBeRead) {
  {
    StoreFolder folder(dir);
    LocalStore& player = folder.open("Player");
    LocalStore& item = folder.open("Item");
    EXPECT_EQ(folder.readBackup("Player"), nullptr);  // nothing saved before
    // Two saves, because the first has no earlier file to keep: after the second the store holds 2
    // and its backup 1.
    for (int gen : {1, 2}) {
      player.setInt("gen", gen);
      item.setInt("gen", gen);
      ASSERT_TRUE(folder.flushTogether(player, item));
    }
  }
  // Torn only after the block has closed the folder, so the damage is met by the next start and
  // not by an open store.
  writeBytes(file("Player.json"), "{torn");
  for (int run = 0; run < 2; ++run) {  // the run that sets it aside, and the next
    SCOPED_TRACE(run);
    StoreFolder folder(dir);
    // By the second run the damaged file has been moved aside, so the loss must be known from what
    // is left on disk and not from a failed read.
    EXPECT_TRUE(folder.open("Player").lostToDamage());
    EXPECT_FALSE(folder.open("Item").lostToDamage());
    const auto before = folder.readBackup("Player");
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->getInt("gen"), 1);
    EXPECT_FALSE(before->flush());  // a look, never a store that saves
  }
  // Neither the two starts nor the refused flush has touched the backup.
  EXPECT_NE(readBytes(file("Player.json.bak")).find("\"v\":1"), std::string::npos);
  {
    StoreFolder folder(dir);
    LocalStore& player = folder.open("Player");
    // A save that succeeds is what ends the loss, at once in this store and also for the next
    // start.
    player.setInt("gen", 3);
    ASSERT_TRUE(player.flush());
    EXPECT_FALSE(player.lostToDamage());
  }
  EXPECT_FALSE(StoreFolder(dir).open("Player").lostToDamage());
  // Valid JSON, but an array and not the object a store is kept as.
  writeBytes(file("Item.json.bak"), "[]");
  EXPECT_EQ(StoreFolder(dir).readBackup("Item"), nullptr);  // an unreadable backup offers nothing
}

TEST_F(HostileFolderTest, OneCopyAtATimeHoldsTheFolder) {
  std::unique_ptr<FolderLock> first, second;
  std::string error;
  ASSERT_EQ(FolderLock::acquire(root, first, error), FolderLock::Result::Held) << error;
  // A second claim is refused even within one process, so the test needs no other program to hold
  // the lock.
  EXPECT_EQ(FolderLock::acquire(root, second, error), FolderLock::Result::Busy);
  EXPECT_EQ(second, nullptr);
  // Destroying the lock object is what lets the folder go.
  first.reset();
  EXPECT_EQ(FolderLock::acquire(root, second, error), FolderLock::Result::Held) << error;
  second.reset();
  // A link planted as the lock file is removed, not followed: the lock is
  // taken on a file of its own and nothing elsewhere is opened.
  fs::remove(root + "/solvane.lock");
  fs::create_symlink(outside, root + "/solvane.lock");
  EXPECT_EQ(FolderLock::acquire(root, first, error), FolderLock::Result::Held) << error;
  EXPECT_EQ(readBytes(outside), "not yours");
  first.reset();
  // With no folder to lock the answer is neither Held nor Busy, so a caller can tell this from
  // another copy running.
  EXPECT_EQ(FolderLock::acquire("", first, error), FolderLock::Result::Unavailable);
}

TEST_F(HostileFolderTest, ALockEntryThatIsNoFileGivesWayUnlessSomethingIsInIt) {
  const std::string elsewhere = root + "/elsewhere";
  fs::create_directory(elsewhere);
  writeBytes(elsewhere + "/keep.txt", "keep");
  const std::string lock = dir + "/solvane.lock";
  const struct {
    const char* what;
    std::function<void()> plant;
    // True where the entry is to be removed and the lock taken, false where it must be left as it
    // is and the claim refused.
    bool held;
  } cases[] = {
      {"link to a file elsewhere", [&] { fs::create_symlink(outside, lock); }, true},
      {"link to a folder elsewhere", [&] { fs::create_directory_symlink(elsewhere, lock); }, true},
      {"link to nothing", [&] { fs::create_symlink(root + "/nothing", lock); }, true},
      {"pipe", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, true},
      {"empty folder", [&] { fs::create_directory(lock); }, true},
      // What someone keeps in a folder is not the game's to delete.
      {"folder with a file in it",
       [&] {
         fs::create_directory(lock);
         writeBytes(lock + "/theirs.txt", "theirs");
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // remove_all deletes a link and not its target, so the folder elsewhere keeps its file from
    // case to case.
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.plant();
    std::unique_ptr<FolderLock> first, second;
    std::string error;
    log::Capture capture;
    const FolderLock::Result got = FolderLock::acquire(dir, first, error);
    if (c.held) {
      ASSERT_EQ(got, FolderLock::Result::Held) << error;
      EXPECT_TRUE(capture.contains("removed " + lock));
      EXPECT_TRUE(files::isRegularFile(lock));
      // A real claim: the next copy finds the folder taken.
      EXPECT_EQ(FolderLock::acquire(dir, second, error), FolderLock::Result::Busy);
    } else {
      EXPECT_EQ(got, FolderLock::Result::Unavailable);
      EXPECT_EQ(first, nullptr);
      // The refusal has to say what stands in the way.
      EXPECT_NE(error.find("a folder"), std::string::npos) << error;
      EXPECT_EQ(readBytes(lock + "/theirs.txt"), "theirs");
    }
  }
  EXPECT_EQ(readBytes(outside), "not yours");
  EXPECT_EQ(listing(elsewhere), (std::set<std::string>{"keep.txt"}));
  // Creating the lock file through the dangling link would have made this entry.
  EXPECT_FALSE(files::exists(root + "/nothing"));
}

TEST_F(HostileFolderTest, AStoresFolderThatIsALinkIsNeverWrittenThrough) {
  const std::string elsewhere = root + "/elsewhere";
  const std::string good = R"({"format":1,"values":{"gen":{"t":"int","v":9}}})";
  const struct {
    const char* what;
    std::function<void()> plant;
  } cases[] = {
      {"link to a folder of stores elsewhere", [&] { fs::create_directory_symlink(elsewhere, dir); }},
      {"link to nothing", [&] { fs::create_directory_symlink(root + "/nothing", dir); }},
      {"file", [&] { writeBytes(dir, good); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before left a link here, to a folder or to nothing; it is removed without touching
    // what it points at.
    fs::remove_all(dir);
    fs::remove_all(elsewhere);
    fs::create_directory(elsewhere);
    writeBytes(elsewhere + "/Player.json", good);
    c.plant();
    log::Capture capture;
    StoreFolder folder(dir);
    // The constructor does not throw: it leaves its reason in fault(), and open() still gives a
    // store, which stays empty and refuses to save.
    EXPECT_NE(folder.fault(), "");
    EXPECT_TRUE(capture.contains("is not a folder"));
    LocalStore& player = folder.open("Player");
    // Following the link, or reading the file, would have given 9.
    EXPECT_EQ(player.getInt("gen"), std::nullopt);  // not read through the link either
    player.setInt("gen", 1);
    EXPECT_FALSE(player.flush());
    EXPECT_FALSE(folder.flushTogether(player, folder.open("Item")));
    EXPECT_EQ(listing(elsewhere), (std::set<std::string>{"Player.json"}));
    EXPECT_EQ(readBytes(elsewhere + "/Player.json"), good);
    // Making the missing folder through its link would have created this.
    EXPECT_FALSE(files::exists(root + "/nothing"));
  }
}

TEST_F(HostileFolderTest, AStoresFolderSwappedForALinkWhileOpenIsNoLongerWritten) {
  const std::string elsewhere = root + "/elsewhere";
  fs::create_directory(elsewhere);
  StoreFolder folder(dir);
  EXPECT_EQ(folder.fault(), "");
  LocalStore& player = folder.open("Player");
  LocalStore& item = folder.open("Item");
  player.setInt("gen", 1);
  // Shows that the folder could be written before the swap, so the refusals below come from the
  // swap alone.
  ASSERT_TRUE(player.flush());
  // The real folder lives on under another name while its old path now leads elsewhere, so a check
  // made only at opening would not notice.
  fs::rename(dir, root + "/moved");
  fs::create_directory_symlink(elsewhere, dir);
  log::Capture capture;
  player.setInt("gen", 2);
  EXPECT_FALSE(player.flush());
  EXPECT_FALSE(folder.flushTogether(player, item));
  // A store first opened after the swap is refused like those opened before it.
  EXPECT_FALSE(folder.open("Other").flush());
  EXPECT_TRUE(capture.contains("no longer the folder opened"));
  // Not even a temporary file or a journal may have been left behind the link.
  EXPECT_TRUE(listing(elsewhere).empty());
}

}  // namespace
}  // namespace sv
