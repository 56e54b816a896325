#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace sv {

class StoreFolder;

// Why a save wrote nothing, as the disk answered it; each is mended its own
// way, so the player is told which.
enum class WriteFault { None, ReadOnly, NoPermission, NoRoom, DiskError, Other };
// From an errno value: 0 is None, any the four kinds do not name is Other.
WriteFault writeFaultOf(int error);

// What a paired save did, as the player must be told it.
enum class PairSave {
  Saved,     // both new
  NotSaved,  // both old
  // Both old: an earlier save of theirs is neither finished nor undone, and
  // could not be settled now; a later start settles it.
  NotSettled,
  // Both new in memory, one of them on disk so far: its journal finishes it
  // at the next start, and a save before then finishes it first.
  FinishedAtNextStart,
};

// A named record the game keeps between runs (options, achievements, unlocks,
// one half of a save slot). Changes stay in memory until flush().
//
// On disk it is <folder>/<name>.json, written as
//   {"format":1,"values":{"coins":{"t":"int","v":5},"hero":{"t":"string","v":"Ann"},
//                         "muted":{"t":"bool","v":false},"sofas":{"t":"ints","v":[3,7]}}}
// A file that does not read back exactly like this, or is no regular file
// of at most 4 MiB (a link, a pipe, a device), is damaged: it is moved aside
// to <name>.damaged-<n>.json and the store starts empty. A file that is there
// but cannot be read (an I/O error) is unreadable: it is left as it is, the
// store starts empty, and nothing is written over it this run, so the next
// run reads it again.
class LocalStore {
 public:
  LocalStore(const LocalStore&) = delete;
  LocalStore& operator=(const LocalStore&) = delete;

  // An absent key, or one holding another type, reads as nullopt.
  std::optional<bool> getBool(const std::string& key) const;
  std::optional<std::int32_t> getInt(const std::string& key) const;
  std::optional<std::string> getString(const std::string& key) const;
  std::optional<std::vector<std::int32_t>> getIntList(const std::string& key) const;

  // A key replaces whatever it held. Keys and strings must be UTF-8; anything
  // else is logged and not stored, since it could not be saved.
  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, std::int32_t value);
  void setString(const std::string& key, std::string value);
  void setIntList(const std::string& key, std::vector<std::int32_t> value);

  void remove(const std::string& key);
  void clear();
  bool has(const std::string& key) const;
  std::vector<std::string> keys() const;  // sorted
  const std::string& name() const { return name_; }

  // Saves atomically: the old file stays whole (and becomes <name>.json.bak)
  // until the new one is complete. False, with a log line, on any failure,
  // and for an unreadable store unless writing over it was allowed.
  bool flush();
  // Its file is on disk but could not be read at this opening: the store
  // reads empty and refuses to be saved over what it could not read.
  bool unreadable() const { return unreadable_; }
  // For a player who chose to replace what could not be read: while allowed,
  // a save may write over the unreadable file (which becomes the .bak).
  void allowWritingOverUnreadable(bool allowed) { overwriteAllowed_ = allowed; }
  bool wasDamaged() const { return damaged_; }
  // True while the record reads empty because its file was damaged and set
  // aside, at this opening or an earlier run's, and nothing was saved since.
  bool lostToDamage() const { return lost_; }

 private:
  friend class StoreFolder;
  using Value = std::variant<bool, std::int32_t, std::string, std::vector<std::int32_t>>;

  LocalStore(StoreFolder* folder, std::string dir, std::string name);
  void load();
  void holdUnsettled();  // its paired save is neither finished nor undone: unreadable, its file not read
  bool loadCopy(const std::string& path);  // a read-only look at another file; false when unreadable
  bool hasDamagedCopy() const;
  void set(const std::string& key, Value value);
  std::string serialize() const;
  void setAside(const std::string& reason);
  bool mayWrite() const;  // false, with a log line, for an unreadable store not allowed to be replaced
  void saved();           // its file now holds what it holds in memory

  StoreFolder* folder_;  // null: refused name, lives only in memory
  std::string dir_;
  std::string name_;
  std::map<std::string, Value> values_;
  bool damaged_ = false;
  bool lost_ = false;
  bool unreadable_ = false;
  bool overwriteAllowed_ = false;
};

// The folder holding the stores, made when missing; a link standing in its
// place is refused, never followed. Opening it finishes or undoes any paired
// save that a crash interrupted, so every store reads as either before or after.
// When a file of that save cannot be read at this opening, nothing of it is
// touched and both its stores are unreadable until a later opening settles it.
class StoreFolder {
 public:
  explicit StoreFolder(std::string dir);
  ~StoreFolder();
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;

  // The same object for the same name. Names are [A-Za-z0-9_-]{1,64}; any
  // other is logged and gets a store that lives in memory and never saves.
  LocalStore& open(const std::string& name);

  // Saves both or neither: whenever the program dies, the next StoreFolder
  // sees both old or both new. Both must come from this folder. A paired
  // save of either that is still unsettled is finished or undone first, so
  // the pair kept as their backups is always one save's.
  PairSave savePair(LocalStore& a, LocalStore& b);
  // True only when savePair saved both.
  bool flushTogether(LocalStore& a, LocalStore& b) { return savePair(a, b) == PairSave::Saved; }

  // The record <name> held before its last save (its backup), as a store
  // that lives in memory only and never saves; null when there is none or it
  // cannot be read. Nothing on disk changes.
  std::unique_ptr<LocalStore> readBackup(const std::string& name) const;

  const std::string& dir() const { return dir_; }
  // Why the folder given could not be used (it is a link or a file, or
  // cannot be made); empty when it is in use or none was given. A folder
  // refused keeps its stores in memory only: nothing is written through it.
  const std::string& fault() const { return fault_; }
  // True when the fault is that a link or a file stands at the folder's name,
  // false when the folder could not be made or opened (a read-only disk, no
  // permission): the two are mended differently.
  bool faultIsNotAFolder() const { return notAFolder_; }
  // False, with a log line beginning with `what`, once the folder is no
  // longer the one opened (replaced by a link since): nothing is then read or
  // written through it.
  bool stillInPlace(const std::string& what) const;
  // What stopped the last flush or flushTogether that failed: the first
  // error the disk gave it, Other when the store refused it on its own (a
  // file it could not read, a folder replaced). Asked right after the failure.
  WriteFault lastWriteFault() const;
  // Whether a save may write in the folder now: None, ReadOnly or
  // NoPermission (Other when the folder cannot even be asked). Nothing is
  // written to find out; a folder given none lives in memory and says None.
  WriteFault writable() const;

 private:
  friend class LocalStore;
  bool openFolder(std::string& error);
  PairSave commitPair(LocalStore& a, LocalStore& b);
  void recover();
  // Finishes or undoes the unsettled paired saves of these stores; false
  // when one cannot be settled now, its files left for a later start.
  bool settle(const std::set<std::string>& names);
  enum class Settling { Settled, Held, JournalUnread };
  // `listed`: the regular files the folder held just before. A file listed
  // that then will not open is no evidence about what it holds.
  Settling recoverJournal(const std::string& journal, const std::set<std::string>& listed,
                          std::set<std::string>& keep);

  std::string dir_;
  std::string fault_;
  bool notAFolder_ = false;
  std::uint64_t device_ = 0, inode_ = 0;  // of the folder as opened
  std::map<std::string, std::unique_ptr<LocalStore>> stores_;
  std::map<std::string, std::unique_ptr<LocalStore>> refused_;
  // Stores of a paired save neither finished nor undone: at this opening it
  // could not be settled, or since then a save of theirs was half done.
  std::set<std::string> held_;
};

}  // namespace sv
