/*
 * Exercises saved key/value stores through their public calls, comparing what they return with the
 * bytes and file names found in a scratch folder. Setters change a store in memory; flush writes
 * one store and flushTogether writes two. A StoreFolder hands out the same store again for a name
 * it has already opened, so a test that wants to know what reached the disk builds a second
 * StoreFolder on the same path. Tests about damaged files put the bytes in place before building
 * the folder, then check the returned store, the log and the directory.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "StoreTestFolder.h"
#include "platform/store/LocalStore.h"

namespace sv {
namespace {

using storetest::listing;
using storetest::readBytes;
using storetest::writeBytes;
using Ints = std::vector<std::int32_t>;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class LocalStoreTest : public storetest::StoreTest {};

TEST_F(LocalStoreTest, TypedValuesSurviveReopening) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  {
    // The inner block ends this folder before the next one is built, so the values read later must
    // come from disk.
    StoreFolder folder(dir);
    LocalStore& s = folder.open("Player");
    s.setBool("yes", true);
    s.setBool("no", false);
    s.setInt("zero", 0);
    s.setInt("min", kMin);
    s.setInt("max", kMax);
    s.setString("empty", "");
    // Mixes characters that JSON has to escape (quotes, backslash, newline, tab) with two-byte and
    // four-byte UTF-8 sequences, so both escaping and raw bytes are put through the round trip.
    s.setString("name", "Zo\xc3\xab \"the\" \\ \n\t\xf0\x9f\x8e\x88");
    s.setIntList("none", {});
    s.setIntList("sofas", {3, -7, kMin, kMax, 0});
    // A key holds one value of one type: the text set next takes the place of this integer.
    s.setInt("replaced", 5);
    s.setString("replaced", "now text");
    s.setInt("removed", 1);
    s.remove("removed");
    ASSERT_TRUE(s.flush());
  }
  StoreFolder folder(dir);
  const LocalStore& s = folder.open("Player");
  EXPECT_FALSE(s.wasDamaged());
  EXPECT_EQ(s.name(), "Player");
  // The getters return optionals, so comparing with false, 0 or an empty list also demands
  // presence: a key lost on the way would give an empty optional, which equals none of them.
  EXPECT_EQ(s.getBool("yes"), true);
  EXPECT_EQ(s.getBool("no"), false);
  EXPECT_EQ(s.getInt("zero"), 0);
  EXPECT_EQ(s.getInt("min"), kMin);
  EXPECT_EQ(s.getInt("max"), kMax);
  EXPECT_EQ(s.getString("empty"), "");
  EXPECT_EQ(s.getString("name"), "Zo\xc3\xab \"the\" \\ \n\t\xf0\x9f\x8e\x88");
  EXPECT_EQ(s.getIntList("none"), Ints{});
  EXPECT_EQ(s.getIntList("sofas"), (Ints{3, -7, kMin, kMax, 0}));
  EXPECT_EQ(s.getString("replaced"), "now text");
  EXPECT_FALSE(s.has("removed"));
  // Keys come back sorted, not in the order they were set, so "no" stands before "none".
  EXPECT_EQ(s.keys(), (std::vector<std::string>{"empty", "max", "min", "name", "no", "none", "replaced", "sofas",
                                                "yes", "zero"}));
}

TEST_F(LocalStoreTest, AbsentAndMistypedKeysReadAbsent) {
  StoreFolder folder(dir);
  LocalStore& s = folder.open("Options");
  s.setBool("b", true);
  s.setInt("i", 1);
  s.setString("s", "1");
  s.setIntList("l", {1});
  struct Case {
    const char* key;
    bool asBool, asInt, asString, asList;
  };
  // No getter converts: the integer 1 does not read as true, nor the text "1" as a number. So a
  // row has at most one true column, and has() must equal the OR of all four.
  const Case cases[] = {
      {"b", true, false, false, false},  {"i", false, true, false, false},   {"s", false, false, true, false},
      {"l", false, false, false, true},  {"absent", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(s.getBool(c.key).has_value(), c.asBool);
    EXPECT_EQ(s.getInt(c.key).has_value(), c.asInt);
    EXPECT_EQ(s.getString(c.key).has_value(), c.asString);
    EXPECT_EQ(s.getIntList(c.key).has_value(), c.asList);
    EXPECT_EQ(s.has(c.key), c.asBool || c.asInt || c.asString || c.asList);
  }
  s.clear();
  EXPECT_TRUE(s.keys().empty());
  // Tests the optional, not the bool inside it: a key still present with the value false would
  // fail here too.
  EXPECT_FALSE(s.getBool("b"));
}

TEST_F(LocalStoreTest, ChangesStayInMemoryUntilFlushAndOpenGivesTheSameStore) {
  StoreFolder folder(dir);
  LocalStore& s = folder.open("Player");
  s.setInt("coins", 10);
  ASSERT_TRUE(s.flush());
  s.setInt("coins", 99);
  EXPECT_EQ(&folder.open("Player"), &s);
  EXPECT_EQ(folder.open("Player").getInt("coins"), 99);
  // The first folder is still alive with 99 unflushed, so a second one can only find the 10
  // written earlier.
  StoreFolder other(dir);
  EXPECT_EQ(other.open("Player").getInt("coins"), 10);
}

TEST_F(LocalStoreTest, TextThatIsNotUtf8IsRefused) {
  log::Capture capture;
  StoreFolder folder(dir);
  LocalStore& s = folder.open("Player");
  // In order: a byte UTF-8 never uses, a two-byte sequence cut short, an overlong form of the
  // slash, a surrogate (U+D800), and U+110000, one past the last code point.
  const std::string bad[] = {"\xff", "a\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"};
  for (const std::string& b : bad) {
    // Each text is tried as a value and then as a key. A refused call must leave no entry behind,
    // which is why the store stays empty and can still be flushed.
    s.setString("name", b);
    s.setInt(b, 1);
  }
  EXPECT_TRUE(s.keys().empty());
  EXPECT_TRUE(capture.contains("not UTF-8"));
  EXPECT_TRUE(s.flush());
}

TEST_F(LocalStoreTest, InvalidNamesLiveInMemoryOnly) {
  // The 65 letters are one over the longest accepted name. The last entry needs its explicit
  // length, since a plain literal would end at the zero byte and become the valid name "nul".
  const std::string refused[] = {"", "a b", "../up", "x.json", "Player+Item", "a/b", "caf\xc3\xa9", std::string(65, 'a'),
                                 std::string("nul\0l", 5)};
  StoreFolder folder(dir);
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    // A fresh capture for each name, so the message found must come from this opening and not an
    // earlier one.
    log::Capture capture;
    LocalStore& s = folder.open(name);
    EXPECT_TRUE(capture.contains("refused"));
    EXPECT_EQ(&folder.open(name), &s);
    s.setInt("coins", 3);
    EXPECT_EQ(s.getInt("coins"), 3);
    EXPECT_FALSE(s.flush());
    // Pairing a refused store with a valid one must save neither; the empty listing after the loop
    // proves that Valid was not written either.
    EXPECT_FALSE(folder.flushTogether(s, folder.open("Valid")));
  }
  EXPECT_TRUE(listing(dir).empty());

  const std::string accepted[] = {"A", "Player2", "my_store-1", std::string(64, 'z')};
  for (const std::string& name : accepted) {
    SCOPED_TRACE(name);
    // A store without a single key still writes its file.
    EXPECT_TRUE(folder.open(name).flush());
    EXPECT_TRUE(std::filesystem::exists(file(name + ".json")));
  }
}

TEST_F(LocalStoreTest, BackupHoldsThePreviousVersion) {
  StoreFolder folder(dir);
  LocalStore& s = folder.open("Player");
  s.setInt("gen", 1);
  ASSERT_TRUE(s.flush());
  EXPECT_FALSE(std::filesystem::exists(file("Player.json.bak")));
  // Flushing 2 backs up 1, then flushing 3 backs up 2, so the backup ends at 2 and the store at 3.
  for (int gen = 2; gen <= 3; ++gen) {
    s.setInt("gen", gen);
    ASSERT_TRUE(s.flush());
  }
  // The backup is a whole store file: open it under another name to read it.
  std::filesystem::create_directory(root + "/old");
  std::filesystem::copy_file(file("Player.json.bak"), root + "/old/Old.json");
  StoreFolder old(root + "/old");
  EXPECT_EQ(old.open("Old").getInt("gen"), 2);
  EXPECT_EQ(StoreFolder(dir).open("Player").getInt("gen"), 3);
  EXPECT_EQ(listing(dir), (std::set<std::string>{"Player.json", "Player.json.bak"}));
}

TEST_F(LocalStoreTest, FailedFlushReturnsFalseAndKeepsTheOldFile) {
  struct Case {
    const char* what;
    std::function<void()> block, unblock;
  };
  const std::string moved = root + "/moved";
  // Each block puts an obstacle in the way of a save and its unblock takes it away again. The
  // folder at the backup path gets a child because an empty one could be deleted by a plain
  // remove.
  const Case cases[] = {
      {"temp path taken by a folder", [&] { std::filesystem::create_directory(file("Player.json.tmp")); },
       [&] { std::filesystem::remove(file("Player.json.tmp")); }},
      {"backup path taken by a full folder",
       [&] { std::filesystem::create_directories(file("Player.json.bak/x")); },
       [&] { std::filesystem::remove_all(file("Player.json.bak")); }},
      {"folder replaced by a file",
       [&] {
         std::filesystem::rename(dir, moved);
         writeBytes(dir, "not a folder");
       },
       [&] {
         // The plain file has to go first, as a directory cannot be renamed over it.
         std::filesystem::remove(dir);
         std::filesystem::rename(moved, dir);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir);
    StoreFolder folder(dir);
    LocalStore& s = folder.open("Player");
    s.setInt("gen", 1);
    ASSERT_TRUE(s.flush());
    const std::string before = readBytes(file("Player.json"));
    s.setInt("gen", 2);
    c.block();
    {
      log::Capture capture;
      EXPECT_FALSE(s.flush());
      EXPECT_TRUE(capture.contains("store Player: not saved"));
    }
    c.unblock();
    EXPECT_EQ(readBytes(file("Player.json")), before);
    EXPECT_FALSE(std::filesystem::exists(file("Player.json.tmp")));
    // The disk still has 1 while s keeps 2 in memory, so the retry below needs no new setInt.
    EXPECT_EQ(StoreFolder(dir).open("Player").getInt("gen"), 1);
    EXPECT_TRUE(s.flush());  // and it recovers once the way is clear
    EXPECT_EQ(StoreFolder(dir).open("Player").getInt("gen"), 2);
  }
}

TEST_F(LocalStoreTest, DamagedFileIsSetAsideAndReadsEmpty) {
  const std::string whole = R"({"format":1,"values":{"coins":{"t":"int","v":5},"hero":{"t":"string","v":"Ann"}}})";
  // Breaks the format level by level: the JSON itself, the root, the format number, the values
  // object, then single entries. One bad entry condemns the whole file. 2147483648 and -2147483649
  // lie just outside the 32-bit range and must be rejected, not wrapped.
  const std::string cases[] = {
      "",
      "not json at all",
      whole.substr(0, whole.size() / 2),
      "[1,2,3]",
      R"({"format":2,"values":{}})",
      R"({"values":{}})",
      R"({"format":1})",
      R"({"format":1,"values":[]})",
      R"({"format":1,"values":{"k":5}})",
      R"({"format":1,"values":{"k":{"t":"int"}}})",
      R"({"format":1,"values":{"k":{"t":"int","v":2147483648}}})",
      R"({"format":1,"values":{"k":{"t":"int","v":-2147483649}}})",
      R"({"format":1,"values":{"k":{"t":"int","v":1.5}}})",
      R"({"format":1,"values":{"k":{"t":"bool","v":1}}})",
      R"({"format":1,"values":{"k":{"t":"string","v":7}}})",
      R"({"format":1,"values":{"k":{"t":"ints","v":[1,"2"]}}})",
      R"({"format":1,"values":{"k":{"t":"float","v":1}}})",
      R"({"format":1,"values":{"k":{"t":5,"v":1}}})",
      "{\"format\":1,\"values\":{\"k\":{\"t\":\"string\",\"v\":\"\xff\"}}}",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    writeBytes(file("Player.json"), text);
    writeBytes(file("Item.json"), whole);
    log::Capture capture;
    StoreFolder folder(dir);
    LocalStore& s = folder.open("Player");
    EXPECT_TRUE(s.wasDamaged());
    EXPECT_TRUE(s.keys().empty());
    EXPECT_TRUE(capture.contains("store Player: damaged file"));
    // The damaged bytes are kept unchanged under a numbered name, which also frees Player.json for
    // the next save.
    EXPECT_EQ(readBytes(file("Player.damaged-1.json")), text);
    EXPECT_FALSE(std::filesystem::exists(file("Player.json")));
    EXPECT_FALSE(folder.open("Item").wasDamaged());  // the neighbour is fine
    EXPECT_EQ(folder.open("Item").getInt("coins"), 5);

    s.setInt("coins", 7);
    EXPECT_TRUE(s.flush());
    StoreFolder reopened(dir);
    const LocalStore& again = reopened.open("Player");
    // The damaged state does not outlive a good save: a new opening reports the store as whole.
    EXPECT_FALSE(again.wasDamaged());
    EXPECT_EQ(again.getInt("coins"), 7);
  }
}

TEST_F(LocalStoreTest, DamagedFilesTakeTheFirstFreeNumber) {
  std::filesystem::create_directories(dir);
  writeBytes(file("Player.damaged-1.json"), "older");
  writeBytes(file("Player.damaged-3.json"), "oldest");
  // With 1 and 3 taken, "first" fills the gap at 2 and "second" goes past 3 to 4; neither existing
  // file is overwritten.
  for (const char* garbage : {"first", "second"}) {
    writeBytes(file("Player.json"), garbage);
    EXPECT_TRUE(StoreFolder(dir).open("Player").wasDamaged());
  }
  EXPECT_EQ(readBytes(file("Player.damaged-1.json")), "older");
  EXPECT_EQ(readBytes(file("Player.damaged-2.json")), "first");
  EXPECT_EQ(readBytes(file("Player.damaged-3.json")), "oldest");
  EXPECT_EQ(readBytes(file("Player.damaged-4.json")), "second");
}

TEST_F(LocalStoreTest, UnusableFolderNeverCrashes) {
  writeBytes(root + "/file", "x");
  for (const std::string& where : {root + "/file", root + "/file/below", std::string()}) {
    SCOPED_TRACE(where);
    log::Capture capture;
    StoreFolder folder(where);
    // The trouble is already logged when the folder is built, before any store is opened.
    EXPECT_FALSE(capture.text().empty());
    LocalStore& s = folder.open("Player");
    // A folder that cannot be used is not a damaged store: it opens empty, works in memory, and
    // only saving fails.
    EXPECT_FALSE(s.wasDamaged());
    s.setInt("coins", 1);
    EXPECT_EQ(s.getInt("coins"), 1);
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(folder.flushTogether(s, folder.open("Item")));
  }
}

}  // namespace
}  // namespace sv
